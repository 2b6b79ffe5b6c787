// frmBaukat: the material catalog in use, its edits, catalog B and saving it as the program's.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/editwindow.h"
#include "files/catalogfile.h"
#include "shell/filecommands.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace orva::app {

class Field;

class CatalogWindow : public EditWindow {
  Q_OBJECT

 public:
  CatalogWindow(AppContext& context, QWidget* parent);

  // The file dialog of cmdOpen; tests choose without a dialog.
  using Chooser = std::function<std::optional<std::string>(const FileDialogRequest&)>;
  void setChooser(Chooser chooser) { chooser_ = std::move(chooser); }

  void define();
  void save();
  void openCatalogB();

 protected:
  std::string caption() const override;
  void applyLanguage() override;
  void refresh() override;
  void activated() override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void takeCode(int code);
  void setRangeEnabled(bool on);
  int rangeValue(const Field* f) const;

  std::unique_ptr<Catalog> catalogB_;
  Chooser chooser_;
  bool saveEnabled_ = false;
  int scroll_ = 0;
  QLabel* heading_ = nullptr;
  QListWidget* list_ = nullptr;
  Field* co_ = nullptr;
  Field* mat_ = nullptr;
  Field* rho_ = nullptr;
  Field* la_ = nullptr;
  Field* matbem_ = nullptr;
  Field* coBvon_ = nullptr;
  Field* coBbis_ = nullptr;
  Field* coAvon_ = nullptr;
  QLabel* coAbis_ = nullptr;
  QLabel* datei_ = nullptr;
  QLabel* message_ = nullptr;
  QPushButton* def_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* open_ = nullptr;
};

// Opens frmBaukat; `modal` from the lookup dialog's "&Def. Baustoff", which waits until it closes.
void openCatalogWindow(AppContext& context, QWidget& from, bool modal);

}  // namespace orva::app
