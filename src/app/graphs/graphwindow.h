// The graph window: one of the eight result graphs, zoomed, stepped with ">", printed and
// exported to the clipboard.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "appcontext.h"
#include "graphs/graph.h"

class QLabel;
class QPushButton;

namespace orva::app {

class MainWindow;

class GraphWindow : public QWidget {
  Q_OBJECT

 public:
  // `balanceRan` tells the owner that the balance ran, so that its summary follows.
  GraphWindow(AppContext& context, std::function<void()> balanceRan, QWidget* parent = nullptr);
  ~GraphWindow() override;

  // Shows the graph of AppState.GraphKind from its first item, as the menu opens it.
  void openKind();
  // Runs the balance and draws the graph again from scratch.
  void redraw();

  const graphs::GraphView& view() const { return view_; }
  const QImage& image() const { return image_; }
  // The hidden key combination (Ctrl+Alt+E) that lets the export button show.
  void enableExport();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void zoom();
  void next();
  void print();
  void exportData();
  void placeButtons();
  double outerHeight() const;  // twips, as the window's designed height counts
  void applyLanguage();
  graphs::Date today() const;

  AppContext& context_;
  std::function<void()> balanceRan_;
  graphs::GraphView view_;
  std::unique_ptr<graphs::WorkingArrays> arrays_;
  graphs::GraphOutcome outcome_;
  QImage image_;
  bool exportOn_ = false;
  bool drawing_ = false;
  std::string lastFailure_;
  QLabel* meld_ = nullptr;
  QPushButton* zoom_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* export_ = nullptr;
};

// Registers the graph window as the opener of the "&Grafik" items of `main`.
void registerGraphWindow(MainWindow& main);

}  // namespace orva::app
