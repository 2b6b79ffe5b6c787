// The two message lines of an edit window: the red error line lblMeld and the orange warning
// line lblMelo.
#pragma once

#include <QLabel>

#include "model/messagelines.h"
#include "model/program.h"

namespace orva::app {

class MessageLine : public QLabel {
 public:
  enum class Kind { Error, Warning };

  explicit MessageLine(Kind kind, QWidget* parent = nullptr);

  // An empty line takes the window's background; a line with text its own colour.
  void showText(const QString& text);

 private:
  Kind kind_;
};

// Shows the core's two lines in the current language.
void showMessages(const ProgramState& state, const MessageLines& lines, MessageLine& error,
                  MessageLine& warning);

}  // namespace orva::app
