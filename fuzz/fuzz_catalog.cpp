// libFuzzer target: any material catalog file reads without harm.
#include "files/catalogfile.h"
#include "fuzzfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orva;
  const std::string path = fuzz::writeInput("Baukat.txt", data, size);
  auto state = fuzz::freshState();
  ReadCatalog(path, state->data.materials);
  // Code 0 is "no material" and is never filled from a file.
  fuzz::require(state->data.materials[0].Name.empty(), "material 0 stays empty");
  return 0;
}
