// A file chooser that answers from a script and remembers the dialogs it was shown.
#pragma once

#include <deque>
#include <vector>

#include "shell/filecommands.h"

namespace orva::test {

class ScriptedChooser : public FileChooser {
 public:
  explicit ScriptedChooser(std::deque<std::optional<std::string>> answers = {})
      : answers_(std::move(answers)) {}
  std::optional<std::string> choose(const FileDialogRequest& request) override {
    shown.push_back(request);
    if (answers_.empty()) return std::nullopt;
    auto a = answers_.front();
    answers_.pop_front();
    return a;
  }
  std::vector<FileDialogRequest> shown;

 private:
  std::deque<std::optional<std::string>> answers_;
};

}  // namespace orva::test
