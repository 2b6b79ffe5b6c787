// libFuzzer target: any file opened as a project keeps the model within its capacities, and
// whatever opened can be saved and opened again unchanged.
#include "fuzzfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orva;
  const std::string path = fuzz::writeInput("input.do", data, size);
  auto state = fuzz::freshState();
  fuzz::FixedAsker asker(Answer::No);
  const FileOutcome outcome = ReadProjectHead(*state, path, asker);
  fuzz::requireCountsInCapacity(state->data);
  if (outcome.ok) {
    fuzz::requireSavedProjectReadsBack(state->data);
  } else {
    fuzz::require(outcome.message.rfind(openErrorPrefix + path + ": ", 0) == 0,
                  "a read error names the file", outcome.message);
  }
  return 0;
}
