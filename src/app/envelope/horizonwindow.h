// The horizon window (frmHorizont): up to six horizon profiles entered azimuth by azimuth, their
// graph, mean angle and Fs1, printing of the window and the export of all profiles.
#pragma once

#include <QWidget>
#include <array>

#include "common/editwindow.h"
#include "common/fieldnavigator.h"
#include "envelope/horizon.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace orva::app {

class Field;

// Draws a profile's graph from the core's lines and texts, scaled from twips to the widget.
class HorizonGraphView : public QWidget {
 public:
  explicit HorizonGraphView(QWidget* parent);
  void show(const HorizonGraph& graph);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double readableScale() const;

  HorizonGraph graph_;
};

class HorizonProfileWindow : public EditWindow {
  Q_OBJECT

 public:
  HorizonProfileWindow(AppContext& context, QWidget* parent);

  const orva::HorizonWindow& shown() const { return window_; }
  // Copies every profile in use to the clipboard (the Export button).
  void exportProfiles();
  void print();

 protected:
  std::string caption() const override;
  void applyLanguage() override;
  void refresh() override;
  void activated() override;

 private:
  Field* addProfileField(const char* name, HorizonField field, int widthChars);
  void leave(HorizonField field);
  void commitFocused();

  orva::HorizonWindow window_;
  FieldNavigator navigator_;
  std::array<Field*, 6> fields_{};  // by HorizonField
  QScrollBar* hsbAzi_ = nullptr;
  QLabel* lblObco_ = nullptr;
  QLabel* lblGrNr_ = nullptr;
  QLabel* lblOri_ = nullptr;
  QLabel* lblAlpham_ = nullptr;
  QLabel* lblFs1_ = nullptr;
  QPushButton* cmdNext_ = nullptr;
  QPushButton* cmdPrint_ = nullptr;
  QPushButton* cmdExport_ = nullptr;
  HorizonGraphView* graph_ = nullptr;
  bool showing_ = false;  // the window writes its fields; no edit of the user
};

}  // namespace orva::app
