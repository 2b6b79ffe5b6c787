// The balance window (form Bilanz): runs the balance whenever it is activated and shows the
// results per zone and for the building.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "balance/balancetable.h"
#include "common/editwindow.h"

class QGridLayout;
class QLabel;

namespace orva::app {

class MessageLine;

class BalanceWindow : public EditWindow {
  Q_OBJECT

 public:
  // `balanced` runs after every balance, so that the main window's summary shows its results.
  BalanceWindow(AppContext& context, QWidget* parent, std::function<void()> balanced = {});

  // The recompute and balance of an activation, then the display.
  void runBalance();

  // The label of a value row's column (0 = Total) or of a text row (column ignored).
  QLabel* cell(BalanceRowId id, int column) const;

 protected:
  std::string caption() const override;
  void applyLanguage() override;
  void refresh() override;
  void activated() override;

 private:
  struct RowLabels {
    QLabel* caption = nullptr;
    QLabel* symbol = nullptr;
    QLabel* unit = nullptr;
    std::array<QLabel*, zoneMax + 1> cells{};  // Values and Header rows
    QLabel* text = nullptr;                    // Text rows
  };

  void build();

  std::function<void()> balanced_;
  BalanceTable table_;
  std::vector<RowLabels> rows_;
  MessageLine* meld_ = nullptr;
};

// The objectName stem of a row's labels: "lblQT" + column for the values, "lblKlima" for text.
const char* balanceRowName(BalanceRowId id);

}  // namespace orva::app
