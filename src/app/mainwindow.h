// The main window frmSelect: title, summary panel, status line and the menu bar of the program.
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "appcontext.h"
#include "shell/summary.h"
#include "text/bitext.h"

class QAction;
class QFileDialog;
class QLabel;
class QMenu;

namespace orva::app {

// Openers that are no menu item of their own.
inline const std::string printWindowOpener = "printWindow";  // after the printer dialog
inline const std::string graphWindowOpener = "graphWindow";  // every Grafik item without its own
inline const std::string catalogOpener = "loadCatalog";      // Ctrl+Alt+B

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  using Opener = std::function<void()>;
  using AutosaveSaver = std::function<void(ProgramState&)>;

  // `saveAutosave` writes the project to the autosave file when the user quits with unsaved
  // changes; without it the changes are lost.
  MainWindow(ProgramState& state, Asker& asker, AutosaveSaver saveAutosave = {},
             QWidget* parent = nullptr);
  ~MainWindow() override;

  AppContext& context() { return context_; }

  // Makes a menu item (by its objectName) or one of the openers above available. A menu item
  // is enabled once it has an opener and the project allows it. Windows that an opener shows
  // are children of this window with the Qt::Window flag, so that New and Exit close them.
  void registerOpener(const std::string& name, Opener opener);

  // Captions in the current language, summary panel, status line and menu enabling.
  void refresh();

  void closeSecondaryWindows();

  // The menu commands that are no window of their own.
  void newProject();
  void printEntry();
  void showManual();
  void showMainHelp();

  // The open dialog of the manual, configured but not shown.
  std::unique_ptr<QFileDialog> makeManualDialog();

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  enum class Rule { none, projectAndLimitGraph, balanceGraphs, exports, bufferGraph };
  struct OpenerItem {
    QAction* action;
    std::string name;
    Rule rule;
    int graphKind;  // 0 = no graph item
  };

  void buildPanel();
  void buildMenus();
  QMenu* addMenu(QWidget* parentMenu, const char* name, BiText caption);
  QAction* addAction(QWidget* menu, const char* name, BiText caption, const QKeySequence& key = {});
  void addOpenerItem(QWidget* menu, const char* name, BiText caption, Rule rule = Rule::none,
                     int graphKind = 0, const QKeySequence& key = {});
  void applyLanguage();
  void updateMenus();
  bool allowed(Rule rule) const;
  Opener opener(const std::string& name, int graphKind) const;
  void open(const std::string& name, int graphKind);
  QLabel* label(const char* name);

  AppContext context_;
  Summary summary_;
  std::map<std::string, Opener> openers_;
  std::vector<OpenerItem> openerItems_;
  std::vector<std::pair<QAction*, BiText>> menuCaptions_;
  std::vector<std::pair<QLabel*, BiText>> labelCaptions_;
  QLabel* titel_ = nullptr;
  QLabel* titel2_ = nullptr;
  QLabel* standard_ = nullptr;
  QLabel* meteo_ = nullptr;
  QLabel* ebf_ = nullptr;
  QLabel* qh_ = nullptr;
  QLabel* qheff_ = nullptr;
  QLabel* datum_ = nullptr;
  QLabel* datei_ = nullptr;
};

}  // namespace orva::app
