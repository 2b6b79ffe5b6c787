// The picture viewer frmBmp: shows a help picture, pages through a picture series, prints.
#pragma once

#include <QScrollArea>
#include <QWidget>
#include <string>

#include "appcontext.h"

class QLabel;
class QPushButton;

namespace orva::app {

// A scroll area whose bars keep their own steps; QScrollArea would set the page step to the
// viewport size on every resize.
class PictureScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  using QScrollArea::QScrollArea;
  static constexpr int pageStep = 150;   // px
  static constexpr int singleStep = 15;  // px
  void keepSteps();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

class PictureViewer : public QWidget {
  Q_OBJECT

 public:
  PictureViewer(AppContext& context, QWidget* parent);

  // Shows the picture; on an error tells the user, keeps what was shown and returns false.
  bool load(const std::string& path);

  const std::string& file() const { return file_; }

  static constexpr int minPictureWidth = 760;   // px
  static constexpr int minPictureHeight = 533;  // px

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // A window not placed before opens at the picture's size, as far as the screen allows.
  void fitTo(const QSize& picture);
  void page(int step);
  void print();

  AppContext& context_;
  std::string file_;
  PictureScrollArea* scroll_ = nullptr;
  QLabel* picture_ = nullptr;
  QPushButton* prev_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* print_ = nullptr;
  int buttonsHeight_ = 0;  // px below the picture
  QSize minimumWindow_;    // shows 760 x 533 px of any picture, with or without bars
  bool placed_ = false;    // a size remembered from an earlier opening wins
};

}  // namespace orva::app
