// The project a sub-command works on: read as the program opens it, recomputed as the balance
// window recomputes it.
#include "session.h"

#include <filesystem>
#include <iostream>

#include "balance/recompute.h"
#include "files/projectfile.h"
#include "shell/question.h"
#include "shell/summary.h"
#include "textout.h"

namespace orva::cli {

namespace {

// Questions of a reader answered the way a batch wants them: take everything, report messages.
class BatchAsker : public Asker {
 public:
  explicit BatchAsker(std::int16_t language) : language_(language) {}
  Answer ask(const Question& question) override {
    if (question.buttons == Buttons::Ok) {
      std::cerr << question.text.get(language_) << "\n";
      return Answer::Ok;
    }
    return Answer::Yes;
  }

 private:
  std::int16_t language_;
};

std::string defaultProgramFolder() {
  std::error_code ec;
  const auto self = std::filesystem::canonical("/proc/self/exe", ec);
  return ec ? std::string(".") : self.parent_path().string();
}

}  // namespace

std::unique_ptr<ProgramState> openProject(const std::string& path, const Options& options,
                                          std::string* tag) {
  auto state = std::make_unique<ProgramState>();
  state->ProgramTag = programTag;
  state->Language = options.language;
  // Start-up sets the days of the months; the balance counts with them.
  state->MonthDays = monthDaysOfYear;
  state->programFolder =
      options.programFolder.empty() ? defaultProgramFolder() : options.programFolder;
  state->app.OpenPath = path;
  BatchAsker asker(options.language);
  const FileOutcome outcome = ReadProjectHead(*state, path, asker, tag);
  if (!outcome.ok) {
    std::cerr << (outcome.error ? FileMessage(openPrefix, path, *outcome.error, options.language)
                                : outcome.message)
              << "\n";
    return nullptr;
  }
  // The main window refreshes its summary after opening, which sets the display unit.
  RefreshSummary(*state);
  return state;
}

std::optional<BalanceOutcome> recompute(ProgramState& state) {
  BalanceOutcome outcome = RecomputeBalance(state);
  if (outcome.failure) {
    std::cerr << FailureText(*outcome.failure, state.Language) << "\n";
    return std::nullopt;
  }
  return outcome;
}

}  // namespace orva::cli
