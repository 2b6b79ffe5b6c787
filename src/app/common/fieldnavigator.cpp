// Up and Down between the fields of an edit window.
#include "fieldnavigator.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

namespace orva::app {

// Null counts as unable to take the focus. Visibility is judged against the field's own window, so
// a field on a hidden page or in a hidden row is skipped even while the window is not yet shown.
// Only a line edit can be ruled out by being read-only; other widgets are judged by the first
// checks alone.
bool canTakeFocus(const QWidget* w) {
  if (!w || !w->isEnabled() || !w->isVisibleTo(w->window()) || w->focusPolicy() == Qt::NoFocus) {
    return false;
  }
  const auto* edit = qobject_cast<const QLineEdit*>(w);
  return !edit || !edit->isReadOnly();
}

// The filter is removed from the old fields before it is installed on the new ones, so a field
// dropped from the order no longer reacts to Up and Down.
void FieldNavigator::setOrder(std::vector<QWidget*> fields) {
  for (QWidget* w : order_) w->removeEventFilter(this);
  order_ = std::move(fields);
  for (QWidget* w : order_) w->installEventFilter(this);
}

// The window's rule is asked first, and a target it names that cannot take the focus falls back to
// the order. From the position of `from`, the scan steps by `step` past fields that cannot take
// the focus; with order {a, b, c}, b disabled and Down from a, it lands on c. Running off either
// end, or a `from` missing from the order, gives false.
bool FieldNavigator::move(QWidget* from, int step) {
  if (rule_) {
    if (QWidget* target = rule_(from, step); target && canTakeFocus(target)) {
      target->setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  auto it = std::find(order_.begin(), order_.end(), from);
  if (it == order_.end()) return false;
  auto i = std::distance(order_.begin(), it) + step;
  for (; i >= 0 && i < std::ssize(order_); i += step) {
    if (canTakeFocus(order_[std::size_t(i)])) {
      order_[std::size_t(i)]->setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  return false;
}

bool FieldNavigator::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() == Qt::NoModifier &&
        (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
      // Up and Down without modifiers are consumed even when move finds nowhere to go, so the
      // field itself never acts on them.
      move(static_cast<QWidget*>(watched), key->key() == Qt::Key_Up ? -1 : 1);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orva::app
