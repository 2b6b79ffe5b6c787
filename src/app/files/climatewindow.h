// The climate window frmMeteo: the project's climate data as a grid, derived, checked, taken
// over and saved as a station file.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "common/editwindow.h"
#include "common/fieldnavigator.h"
#include "files/climateedit.h"
#include "shell/filecommands.h"

class QLabel;
class QPushButton;

namespace orva::app {

class ClimateWindowUi : public EditWindow {
  Q_OBJECT

 public:
  // `chooser` answers the save dialog; without one the platform's dialog asks.
  ClimateWindowUi(AppContext& context, QWidget* parent, FileChooser* chooser = nullptr);
  ~ClimateWindowUi() override;

  const ClimateGrid& grid() const { return grid_; }
  void refresh() override;

 protected:
  std::string caption() const override;
  void applyLanguage() override;

 private:
  void calc();
  void define();
  void save();
  void showMessage(const QString& text, bool error);

  ClimateGrid grid_;
  std::unique_ptr<FileChooser> ownChooser_;
  FileChooser* chooser_;
  Field* station_ = nullptr;
  Field* remark_ = nullptr;
  Field* height_ = nullptr;
  Field* temin_ = nullptr;
  std::array<Field*, climateGridCells> cells_{};
  QLabel* message_ = nullptr;
  QLabel* file_ = nullptr;
  QPushButton* calc_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* save_ = nullptr;
  FieldNavigator navigator_;
};

}  // namespace orva::app
