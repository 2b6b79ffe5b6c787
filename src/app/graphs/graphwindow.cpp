// The graph window and its opener.
#include "graphwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <cmath>

#include "balance/recompute.h"
#include "graphs/graphexport.h"
#include "mainwindow.h"
#include "placement.h"
#include "qtext.h"
#include "qtsurface.h"
#include "showhelp.h"
#include "windowparts.h"

namespace orva::app {

namespace {

// The key for the window's size and place in state.placements; the constructor reads it and
// closeEvent writes it.
const std::string placementName = "frmGrafik";
constexpr double buttonWidth = 975, buttonHeight = 255;  // twips
constexpr double designedButtonTop = 8160;               // twips

// Converts twips to whole pixels, rounding to the nearest: for example, at 15 twips per pixel, 975
// twips give 65 px.
int px(double twips) {
  return static_cast<int>(std::lround(twips / twipsPerPixel));
}

// Buttons start at the designed top, and placeButtons later moves them with the window's height.
// TabFocus keeps a mouse click from taking focus away.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, double left) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(px(left), px(designedButtonTop), px(buttonWidth), px(buttonHeight));
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

}  // namespace

GraphWindow::GraphWindow(AppContext& context, std::function<void()> balanceRan, QWidget* parent)
    : QWidget(parent),
      context_(context),
      balanceRan_(std::move(balanceRan)),
      arrays_(std::make_unique<graphs::WorkingArrays>()) {
  setObjectName(QStringLiteral("frmGrafik"));
  makeSecondaryWindow(*this);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The window opens at the drawing surface's designed size in pixels.
  resize(px(graphs::surfaceWidth), px(graphs::surfaceHeight));

  meld_ = new QLabel(this);
  meld_->setObjectName(QStringLiteral("lblMeld"));
  meld_->setGeometry(px(2520), 0, px(6375), px(180));
  meld_->setAutoFillBackground(true);
  // The message line is exactly one text line high.
  meld_->setMinimumHeight(meld_->fontMetrics().height());
  meld_->resize(meld_->width(), meld_->fontMetrics().height());

  zoom_ = button(this, "cmdZoom", QStringLiteral("+"), 1080);
  next_ = button(this, "cmdNext", QStringLiteral(">"), 2280);
  print_ = button(this, "cmdPrint", QString(), 3480);
  export_ = button(this, "cmdExport", QStringLiteral("&Export"), 4680);
  // Export stays hidden until Ctrl+Alt+E has been pressed; each redraw then decides its
  // visibility.
  export_->hide();
  addEscapeButton(*this, [this] { close(); });
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, [this] {
    showHelp(context_, *this, helpFilePath(context_.state, {"5_Heizwaerme.hlp", "5 Chaleur.hlp"}));
  });
  auto* hidden = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E), this);
  connect(hidden, &QShortcut::activated, this, &GraphWindow::enableExport);
  connect(zoom_, &QPushButton::clicked, this, &GraphWindow::zoom);
  connect(next_, &QPushButton::clicked, this, &GraphWindow::next);
  connect(print_, &QPushButton::clicked, this, &GraphWindow::print);
  connect(export_, &QPushButton::clicked, this, &GraphWindow::exportData);

  const auto& placements = context_.state.placements;
  if (auto it = placements.find(placementName); it != placements.end()) {
    // Only the height is restored, and only when the window was made taller than designed.
    restorePlacement(*this, it->second, {1e12, graphs::surfaceHeight});
  }
  // Sets the captions only; nothing is drawn until openKind or a resize or activation calls
  // redraw.
  applyLanguage();
}

GraphWindow::~GraphWindow() = default;

void GraphWindow::applyLanguage() {
  const ProgramState& s = context_.state;
  print_->setText(toQt(s, {"&Drucken", "Im&primer"}));
  QFont bold = zoom_->font();
  // When not zoomed the button shows a bold "+"; when zoomed it shows a plain "-".
  bold.setBold(!view_.ZoomBold);
  zoom_->setFont(bold);
  zoom_->setText(view_.ZoomBold ? QStringLiteral("-") : QStringLiteral("+"));
}

// Resets zoom and item to the defaults and takes the graph kind the menu stored in the state. The
// true argument to PrepareView marks the first opening.
void GraphWindow::openKind() {
  view_ = graphs::GraphView{};
  view_.kind = context_.state.app.GraphKind;
  graphs::PrepareView(context_.state, view_, true);
  applyLanguage();
  redraw();
}

graphs::Date GraphWindow::today() const {
  const QDate d = QDate::currentDate();
  return {d.day(), d.month(), d.year()};
}

void GraphWindow::redraw() {
  // Calls that arrive while a drawing is under way, for example from a resize the balance callback
  // causes, are ignored.
  if (drawing_) return;
  drawing_ = true;
  ProgramState& state = context_.state;
  meld_->clear();
  // The window's background is the white of the surface: an empty line shows nothing.
  QPalette white = meld_->palette();
  white.setColor(QPalette::Window, Qt::white);
  meld_->setPalette(white);

  // Each drawing runs the balance again, and balanceRan_ lets the owner refresh its summary with
  // the new result.
  const BalanceOutcome balance = RecomputeBalance(state);
  if (balanceRan_) balanceRan_();
  graphs::PrepareView(state, view_, false);
  // The view's height follows the window as it is now, in twips, so a taller window draws a taller
  // graph.
  view_.height = outerHeight();

  const double ratio = devicePixelRatioF();
  // The image has device pixels: a window of 800×600 at ratio 2 gives a 1600×1200 image that still
  // paints as 800×600.
  image_ = QImage(size() * ratio, QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio);
  image_.fill(Qt::white);
  {
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter maps logical pixels to the image's device pixels itself.
    QtSurface surface(painter, 1 / twipsPerPixel);
    outcome_ = graphs::DrawGraph(state, view_, *arrays_, surface, today());
  }
  setWindowTitle(toQt(graphs::GraphCaption(state, view_.kind)));

  // A failure of the balance takes precedence over a failure of the drawing.
  const std::string failure = balance.failure ? *balance.failure : outcome_.failure.value_or("");
  const BiText& message = outcome_.message;
  // The red background is set only when the message is non-empty in the current language.
  if (!state.text(message).empty()) {
    meld_->setText(toQt(state, message));
    QPalette red = meld_->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    meld_->setPalette(red);
  }
  // Every drawing decides the buttons anew: a fault of an earlier item does not stick.
  print_->setEnabled(!outcome_.disablePrint);
  export_->setEnabled(outcome_.exportEnabled);
  export_->setVisible(outcome_.exportAvailable && exportOn_);
  next_->setVisible(outcome_.nextVisible);
  next_->setEnabled(outcome_.nextEnabled);
  placeButtons();
  update();
  drawing_ = false;
  // Closing the message box activates the window again, which draws again: the same failure
  // is told once, not in an endless row of boxes.
  if (!failure.empty() && failure != lastFailure_) {
    lastFailure_ = failure;
    context_.asker.ask({state.ProgramTag, {failure, failure}, Buttons::Ok, Answer::Ok, true});
  } else if (failure.empty()) {
    // Clearing the remembered failure lets a failure that comes back later be reported again.
    lastFailure_.clear();
  }
}

double GraphWindow::outerHeight() const {
  // The client height in twips plus the frame, to compare with the designed outer height.
  return height() * twipsPerPixel + graphs::windowFrameHeight;
}

void GraphWindow::placeButtons() {
  // The designed rule puts their top at the outer height less 840, in the surface's
  // coordinates: at the designed size that is their designed place.
  const double outer = outerHeight();
  // Example: an outer height of 9000 twips gives a top of 8160, the designed top. Below 2280 the
  // designed top is kept.
  const double top = outer >= 2280 ? outer - 840 : designedButtonTop;
  // Only the vertical position changes; each button keeps its designed left edge.
  for (QPushButton* b : {zoom_, next_, print_, export_}) b->move(b->x(), px(top));
}

void GraphWindow::zoom() {
  view_.ZoomBold = !view_.ZoomBold;
  // Zoom is either 1 or 1.25; the bold flag and the caption follow it through applyLanguage.
  view_.Zoom = view_.ZoomBold ? 1.25 : 1;
  applyLanguage();
  redraw();
}

void GraphWindow::next() {
  // Steps the view to the next item and redraws, which also sets the ">" button's state again.
  graphs::NextItem(context_.state, view_);
  redraw();
}

void GraphWindow::print() {
  QPrinter& printer = context_.printer();
  // Returns without printing if no printer is chosen or painting cannot start.
  if (!context_.choosePrinter(printer, this)) return;
  QPainter painter;
  if (!painter.begin(&printer)) return;
  // The graph itself at the printer's resolution, as wide as the page allows.
  const QRect page = painter.viewport();
  // fit is the page pixels per twip that fit the whole surface. natural is the true size, at 1440
  // twips per inch: 600 dpi gives about 0.417. The smaller one is used, so the graph is never
  // printed larger than true size.
  const double fit =
      std::min(page.width() / graphs::surfaceWidth, page.height() / graphs::surfaceHeight);
  const double natural = printer.logicalDpiX() / 1440.0;
  QtSurface surface(painter, std::min(fit, natural));
  // A copy, so printing leaves the window's view unchanged; the outcome of the print is discarded.
  graphs::GraphView view = view_;
  graphs::DrawGraph(context_.state, view, *arrays_, surface, today());
  painter.end();
}

void GraphWindow::exportData() {
  // Built from the working arrays the last drawing filled, so it matches the graph on screen.
  const std::string text = graphs::GraphExportText(context_.state, view_.kind, *arrays_, today());
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(toQt(text));
}

void GraphWindow::enableExport() {
  // Once enabled, export stays available for this window's lifetime.
  exportOn_ = true;
  redraw();
}

void GraphWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // WA_OpaquePaintEvent requires the widget to paint every pixel, so white fills any area the
  // image leaves uncovered.
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(QPoint(0, 0), image_);
}

void GraphWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A resize before the window is shown draws nothing.
  if (isVisible()) redraw();
}

void GraphWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Coming back to the window from another one runs the balance and draws again, so the graph
  // follows edits made elsewhere.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) redraw();
}

void GraphWindow::closeEvent(QCloseEvent* event) {
  // The size and place are remembered on each close, for the next window the constructor builds.
  rememberPlacement(*this, context_.state.placements[placementName]);
  QWidget::closeEvent(event);
}

void registerGraphWindow(MainWindow& main) {
  // The opener keeps one window across calls. The QPointer becomes null if the window is
  // destroyed, and the next call then builds a new one.
  auto window = std::make_shared<QPointer<GraphWindow>>();
  main.registerOpener(graphWindowOpener, [&main, window] {
    if (!*window) {
      *window = new GraphWindow(
          main.context(), [&main] { main.refresh(); }, &main);
    }
    GraphWindow* w = *window;
    // Every opening starts the graph afresh from the kind the menu chose, even when the window is
    // already showing.
    w->openKind();
    w->show();
    w->raise();
    w->activateWindow();
  });
}

}  // namespace orva::app
