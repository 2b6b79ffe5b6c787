// Up and Down between the fields of an edit window in the window's own order.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QWidget;

namespace orva::app {

class FieldNavigator : public QObject {
 public:
  // A window's own rule for a field: the target of Up (step -1) or Down (+1), or null to take
  // the next field of the order that can take the focus.
  using Rule = std::function<QWidget*(QWidget* from, int step)>;

  explicit FieldNavigator(QObject* parent = nullptr) : QObject(parent) {}

  // The fields in screen order; a field may appear in one navigator only.
  void setOrder(std::vector<QWidget*> fields);
  void setRule(Rule rule) { rule_ = std::move(rule); }

  // Moves the focus from `from` one step; false when there is nowhere to go.
  bool move(QWidget* from, int step);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QWidget*> order_;
  Rule rule_;
};

// A field that can take the focus now: enabled, shown and not read-only.
bool canTakeFocus(const QWidget* w);

}  // namespace orva::app
