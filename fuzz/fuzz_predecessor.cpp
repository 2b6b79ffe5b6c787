// libFuzzer target: predecessor projects with their surfaces condensed (the question answered
// Yes) keep the model within its capacities and can be saved and opened as projects.
#include <cstring>
#include <vector>

#include "fuzzfiles.h"

// The input follows "SOVIK" in the first line, so that every input takes the predecessor path.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orva;
  static const char tag[] = "SOVIK";
  std::vector<std::uint8_t> file(tag, tag + sizeof tag - 1);
  file.insert(file.end(), data, data + size);
  const std::string path = fuzz::writeInput("input.ds", file.data(), file.size());
  auto state = fuzz::freshState();
  state->app.OpenPath = path;
  fuzz::FixedAsker asker(Answer::Yes);
  const FileOutcome outcome = ReadProjectHead(*state, path, asker);
  fuzz::requireCountsInCapacity(state->data);
  if (outcome.ok) {
    fuzz::require(state->app.FilePath.empty(), "an import has no project file yet");
    fuzz::require(state->data.project.Valid == flagFalse, "an import has no valid balance");
    fuzz::requireSavedProjectReadsBack(state->data);
  }
  return 0;
}
