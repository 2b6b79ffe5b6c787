// Questions the core asks the user through whatever front end runs it.
#pragma once

#include <string>

#include "text/bitext.h"

namespace orva {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct Question {
  std::string title;  // already in the current language
  BiText text;
  Buttons buttons = Buttons::Ok;
  Answer defaultAnswer = Answer::Ok;
  bool errorIcon = false;
};

// The window front end answers with a message box; tests answer from a script.
class Asker {
 public:
  virtual ~Asker() = default;
  virtual Answer ask(const Question& question) = 0;
};

}  // namespace orva
