// The text field of the edit windows.
#include "field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include "qtext.h"
#include "text/evalinput.h"

namespace orva::app {

Field::Field(const char* name, QWidget* parent) : QLineEdit(parent) {
  setObjectName(QString::fromLatin1(name));
  connect(this, &QLineEdit::textEdited, this, [this] { editedSinceEntered_ = true; });
}

void Field::setKeyAction(int key, std::function<void()> action) {
  keyActions_[key] = std::move(action);
}

void Field::setEvaluation(int decimals, char decimalSeparator) {
  decimals_ = decimals;
  separator_ = decimalSeparator;
}

void Field::commit() {
  if (decimals_ && editedSinceEntered_) {
    setText(toQt(EvalInput(fromQt(text()), *decimals_, separator_)));
  }
  editedSinceEntered_ = false;
  emit left();
}

void Field::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  editedSinceEntered_ = false;
  if (focusMark_) setMarked(true);
  selectAll();
  // A mouse click places the cursor after the focus arrives; select again once it has.
  if (event->reason() == Qt::MouseFocusReason) {
    QTimer::singleShot(0, this, [this] {
      if (hasFocus()) selectAll();
    });
  }
  emit entered();
}

void Field::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (focusMark_) setMarked(false);
  // A context menu takes the focus for a moment; the user has not left the field. A window
  // that is going away has taken what was typed when it closed, or is being destroyed.
  if (event->reason() == Qt::PopupFocusReason || window()->isHidden()) return;
  commit();
}

void Field::keyPressEvent(QKeyEvent* event) {
  if (auto it = keyActions_.find(event->key());
      it != keyActions_.end() && event->modifiers() == Qt::NoModifier) {
    it->second();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void Field::setMarked(bool on) {
  QPalette p = palette();
  p.setColor(QPalette::Base, on ? QColor(0, 255, 255) : QPalette().color(QPalette::Base));
  setPalette(p);
}

}  // namespace orva::app
