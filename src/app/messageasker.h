// The core's questions shown as message boxes.
#pragma once

#include "model/program.h"
#include "shell/question.h"

namespace orva::app {

class MessageAsker : public Asker {
 public:
  explicit MessageAsker(const ProgramState& state) : state_(state) {}
  Answer ask(const Question& question) override;

 private:
  const ProgramState& state_;
};

}  // namespace orva::app
