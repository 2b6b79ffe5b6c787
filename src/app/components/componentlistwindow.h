// frmBauteile: the project's components, one line each, from which the editor opens.
#pragma once

#include "common/editwindow.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace orva::app {

class Field;

class ComponentListWindow : public EditWindow {
  Q_OBJECT

 public:
  ComponentListWindow(AppContext& context, QWidget* parent);

  // Opens the chosen component (typed number, else the selected line) in the editor.
  void choose();
  void deleteUnused();

 protected:
  void applyLanguage() override;
  void refresh() override;
  void activated() override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int nameWidth() const;

  QLabel* heading_ = nullptr;
  QListWidget* list_ = nullptr;
  QLabel* artLabel_ = nullptr;
  Field* art_ = nullptr;
  QPushButton* wahl_ = nullptr;
  QPushButton* delete_ = nullptr;
  int builtWidth_ = -1;
};

}  // namespace orva::app
