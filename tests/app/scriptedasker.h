// A test asker: records every question and answers from a script.
#pragma once

#include <deque>
#include <vector>

#include "shell/question.h"

class ScriptedAsker : public orva::Asker {
 public:
  orva::Answer ask(const orva::Question& question) override {
    asked.push_back(question);
    if (answers.empty()) {
      ++unscripted;
      return question.defaultAnswer;
    }
    const orva::Answer a = answers.front();
    answers.pop_front();
    return a;
  }

  std::vector<orva::Question> asked;
  std::deque<orva::Answer> answers;
  int unscripted = 0;  // questions nobody expected
};
