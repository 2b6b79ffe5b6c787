// libFuzzer target: any settings file reads without harm, and settings that were read are saved
// in a form that reads back to the same file.
#include "files/settingsfile.h"
#include "fuzzfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orva;
  const std::string path = fuzz::writeInput("Usero.txt", data, size);
  auto state = fuzz::freshState();
  if (ReadSettings(path, state->settings, state->Language)) return 0;
  const std::string saved = (fuzz::folder() / "saved.txt").string();
  fuzz::require(!SaveSettings(saved, state->settings, state->Language), "settings are saved");
  auto again = fuzz::freshState();
  fuzz::require(!ReadSettings(saved, again->settings, again->Language), "saved settings read");
  const std::string resaved = (fuzz::folder() / "resaved.txt").string();
  fuzz::require(!SaveSettings(resaved, again->settings, again->Language), "settings are saved");
  fuzz::require(fuzz::readBytes(saved) == fuzz::readBytes(resaved),
                "saved settings read back to the same file", fuzz::readBytes(saved));
  return 0;
}
