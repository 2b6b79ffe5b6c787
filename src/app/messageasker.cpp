// The core's questions shown as message boxes.
#include "messageasker.h"

#include <QApplication>
#include <QMessageBox>

#include "qtext.h"

namespace orva::app {

namespace {

// A value outside the switch falls back to an Ok button alone.
QMessageBox::StandardButtons standardButtons(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return QMessageBox::Ok;
    case Buttons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

// A value outside the switch falls back to Ok as the default button.
QMessageBox::StandardButton standardButton(Answer answer) {
  switch (answer) {
    case Answer::Ok:
      return QMessageBox::Ok;
    case Answer::Cancel:
      return QMessageBox::Cancel;
    case Answer::Yes:
      return QMessageBox::Yes;
    case Answer::No:
      return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

// The core breaks lines with a carriage return, which a label does not show as a break.
QString messageText(const std::string& text) {
  QString t = toQt(text);
  // "\r\n" is replaced first so it becomes one break. Otherwise "a\r\nb" would become "a\n\nb".
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

}  // namespace

// The text is chosen in the current language, and the box opens over the window that is active at
// the time of asking.
Answer MessageAsker::ask(const Question& question) {
  QMessageBox box(question.errorIcon ? QMessageBox::Critical : QMessageBox::NoIcon,
                  toQt(question.title), messageText(state_.text(question.text)),
                  standardButtons(question.buttons), QApplication::activeWindow());
  box.setDefaultButton(standardButton(question.defaultAnswer));
  // exec() returns the standard button that was clicked.
  switch (box.exec()) {
    case QMessageBox::Ok:
      return Answer::Ok;
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    default:
      break;
  }
  // Closed without a button: the harmless answer.
  return question.buttons == Buttons::YesNo ? Answer::No
         : question.buttons == Buttons::Ok  ? Answer::Ok
                                            : Answer::Cancel;
}

}  // namespace orva::app
