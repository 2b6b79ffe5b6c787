// The text field of the edit windows: selects its text when entered, names its keys in the
// key-help line, runs its F-key actions, and evaluates a typed number expression when left.
#pragma once

#include <QLineEdit>
#include <functional>
#include <map>
#include <optional>

#include "text/bitext.h"

namespace orva::app {

class Field : public QLineEdit {
  Q_OBJECT

 public:
  explicit Field(const char* name, QWidget* parent = nullptr);

  // The key-help line's text while this field has the focus; empty = the window's default.
  void setKeyHelp(BiText text) { keyHelp_ = std::move(text); }
  const BiText& keyHelp() const { return keyHelp_; }

  // F2, F3, F5, F6 ... run `action` while this field has the focus.
  void setKeyAction(int key, std::function<void()> action);
  bool hasKeyAction(int key) const { return keyActions_.count(key) != 0; }

  // Painted cyan while it has the focus.
  void setFocusMark(bool on) { focusMark_ = on; }

  // When left, the text is replaced by its value as a typed expression, rounded to `decimals`
  // ("" when it is none); the separator is the one numbers are typed with.
  void setEvaluation(int decimals, char decimalSeparator);

  // Leaves the field as losing the focus does: evaluates and signals `left`. For a window that
  // closes or acts while the focus is still here.
  void commit();

 signals:
  void entered();
  // The focus went elsewhere (another field, another window); the text is final.
  void left();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void setMarked(bool on);

  BiText keyHelp_;
  std::map<int, std::function<void()>> keyActions_;
  bool focusMark_ = false;
  std::optional<int> decimals_;
  char separator_ = '.';
  bool editedSinceEntered_ = false;
};

}  // namespace orva::app
