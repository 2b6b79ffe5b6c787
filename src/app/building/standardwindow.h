// The standard-use window "Standard" (one column per zone) and its monthly Fs4 window "Monat".
#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "building/standarduse.h"
#include "common/editwindow.h"
#include "common/fieldnavigator.h"

class QCheckBox;
class QLabel;

namespace orva::app {

class MessageLine;

// Edits one zone's monthly Fs4 values in a grid of fields. The zone is fixed when the window is
// built, and closing the window runs the stored callback.
class MonthlyFs4Window : public EditWindow {
  Q_OBJECT

 public:
  // `closed` runs when the window closes, for the change check of the standard-use window.
  MonthlyFs4Window(AppContext& context, QWidget* parent, int zone, std::function<void()> closed);

  int zone() const { return zone_; }
  void refresh() override;

 protected:
  std::string caption() const override;
  void applyLanguage() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  int zone_;
  std::function<void()> closed_;
  std::array<Field*, monthlyFs4Fields + 1> cells_{};  // [1..108]
  QLabel* zoneLine_ = nullptr;
  QLabel* year_ = nullptr;
  FieldNavigator navigator_;
};

class StandardWindowUi : public EditWindow {
  Q_OBJECT

 public:
  StandardWindowUi(AppContext& context, QWidget* parent);

  // The monthly Fs4 window while it is open.
  MonthlyFs4Window* monthlyWindow() const { return monthly_; }

  void refresh() override;

 protected:
  std::string caption() const override;
  void applyLanguage() override;
  void activated() override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Locates one edit field of the window: the zone column it sits in and the standard-use value it
  // holds.
  struct Cell {
    int zone;
    StandardField field;
  };

  void fieldLeft(Field* field);
  void pressF2(int zone, StandardField field);
  void openMonthly(int zone);
  void closeMonthly();
  void showMessageLines();

  StandardWindow window_;
  MessageLines lines_;
  MessageLine* error_ = nullptr;
  MessageLine* warning_ = nullptr;
  // Maps each edit field back to its zone and value, the reverse of columns_, so a field handler
  // can find what it edits.
  std::map<const Field*, Cell> cells_;
  // Holds one map per zone index from 0 to zoneMax, from a standard-use value to the field showing
  // it in that zone's column.
  std::array<std::map<StandardField, Field*>, zoneMax + 1> columns_{};
  std::array<QLabel*, zoneMax + 1> zoneHeads_{};
  std::array<QLabel*, zoneMax + 1> zoneNames_{};
  std::array<QLabel*, zoneMax + 1> categoryNames_{};
  std::array<QLabel*, zoneMax + 1> qth_{};
  std::array<QCheckBox*, zoneMax + 1> var_{};
  QLabel* eelUnit_ = nullptr;
  QLabel* caeUnit_ = nullptr;
  // QPointer turns null once the monthly window is destroyed, so monthlyWindow() then returns null
  // rather than a dangling pointer.
  QPointer<MonthlyFs4Window> monthly_;
  FieldNavigator navigator_;
};

}  // namespace orva::app
