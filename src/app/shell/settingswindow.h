// The program settings window frmBenutz: language, print fonts, margins, folders and the default
// address texts, saved to Usero.txt on request.
#pragma once

#include <QFont>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/editwindow.h"
#include "common/fieldnavigator.h"
#include "shell/filecommands.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace orva::app {

class SettingsWindowUi : public EditWindow {
  Q_OBJECT

 public:
  // `chooser` answers the folder dialogs; without one the platform's dialog asks.
  SettingsWindowUi(AppContext& context, QWidget* parent, FileChooser* chooser = nullptr);
  ~SettingsWindowUi() override;

  // The font dialog: the chosen font, or nullopt when cancelled. `title` is the title font (any
  // font), otherwise the normal print font (fixed pitch only). Tests replace it.
  std::function<std::optional<QFont>(const QFont& current, bool title)> chooseFont;

  void refresh() override;

 protected:
  std::string caption() const override;
  void applyLanguage() override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void pickFont(bool title);
  void pickFolder(bool predecessor);
  void storeLanguage();
  void save();

  std::unique_ptr<FileChooser> ownChooser_;
  FileChooser* chooser_;
  QComboBox* language_ = nullptr;
  std::map<std::string, Field*> fields_;
  std::map<int, Field*> addresses_;
  QLabel* message_ = nullptr;
  QPushButton* save_ = nullptr;
  std::int16_t marginOnEntry_ = 0;
  FieldNavigator navigator_;
};

// The program's language changed: the main window and every open window show it at once.
void showLanguageEverywhere(QWidget& anyWindow);

}  // namespace orva::app
