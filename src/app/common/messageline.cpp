// The two message lines of an edit window.
#include "messageline.h"

#include "qtext.h"

namespace orva::app {

// The object name follows the kind. The constructor ends by showing an empty text, so a new line
// starts without its colour.
MessageLine::MessageLine(Kind kind, QWidget* parent) : QLabel(parent), kind_(kind) {
  setObjectName(kind == Kind::Error ? QStringLiteral("lblMeld") : QStringLiteral("lblMelo"));
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  setWordWrap(true);
  setMargin(2);
  showText(QString());
}

// An empty text restores the default palette and turns off background filling, so the line blends
// into the window. Otherwise the error kind gets white on red and the warning kind black on
// orange, filled behind the text.
void MessageLine::showText(const QString& text) {
  setText(text);
  if (text.isEmpty()) {
    setAutoFillBackground(false);
    setPalette(QPalette());
    return;
  }
  QPalette p = palette();
  p.setColor(QPalette::Window, kind_ == Kind::Error ? QColor(255, 0, 0) : QColor(255, 192, 128));
  p.setColor(QPalette::WindowText, kind_ == Kind::Error ? QColor(255, 255, 255) : QColor(0, 0, 0));
  setPalette(p);
  setAutoFillBackground(true);
}

// Each of the core's lines is put into the current language, and an empty one clears its label's
// colour through showText.
void showMessages(const ProgramState& state, const MessageLines& lines, MessageLine& error,
                  MessageLine& warning) {
  error.showText(toQt(state, lines.error));
  warning.showText(toQt(state, lines.warning));
}

}  // namespace orva::app
