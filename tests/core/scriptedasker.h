// An asker that answers from a script and remembers what it was asked.
#pragma once

#include <deque>
#include <vector>

#include "shell/question.h"

namespace orva::test {

class ScriptedAsker : public Asker {
 public:
  explicit ScriptedAsker(std::deque<Answer> answers = {}) : answers_(std::move(answers)) {}
  Answer ask(const Question& question) override {
    asked.push_back(question);
    if (answers_.empty()) return question.defaultAnswer;
    const Answer a = answers_.front();
    answers_.pop_front();
    return a;
  }
  std::vector<Question> asked;

 private:
  std::deque<Answer> answers_;
};

}  // namespace orva::test
