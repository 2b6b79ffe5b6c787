// The picture viewer frmBmp.
#include "pictureviewer.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "files/fileerror.h"
#include "placement.h"
#include "qtext.h"
#include "shell/help.h"
#include "windowparts.h"

namespace orva::app {

namespace {

// At 15 twips per pixel, these limits are 500 × 300 px. A remembered size must exceed them to be
// restored.
constexpr PlacementLimits limits{7500, 4500};  // twips
const char* const windowName = "frmBmp";
const BiText invalidPicture{"Ungültiges Bild", "Image incorrecte"};

}  // namespace

void PictureScrollArea::keepSteps() {
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
    bar->setPageStep(pageStep);
    bar->setSingleStep(singleStep);
  }
}

// The base handler runs first so the fixed steps are set after QScrollArea has updated its bars on
// a layout request.
bool PictureScrollArea::event(QEvent* event) {
  const bool handled = QScrollArea::event(event);
  if (event->type() == QEvent::LayoutRequest) keepSteps();
  return handled;
}

// This catches resizes of the picture label, which the scroll area watches, so a new picture keeps
// the same steps.
bool PictureScrollArea::eventFilter(QObject* watched, QEvent* event) {
  const bool handled = QScrollArea::eventFilter(watched, event);
  if (event->type() == QEvent::Resize) keepSteps();
  return handled;
}

void PictureScrollArea::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  keepSteps();
}

PictureViewer::PictureViewer(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
  setObjectName(QString::fromLatin1(windowName));
  makeSecondaryWindow(*this);

  picture_ = new QLabel;
  picture_->setObjectName(QStringLiteral("picBmp"));
  picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture_->setBackgroundRole(QPalette::Base);
  picture_->setAutoFillBackground(true);
  scroll_ = new PictureScrollArea(this);
  scroll_->setObjectName(QStringLiteral("scrBmp"));
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidget(picture_);
  // The steps are set once before any layout or resize event.
  scroll_->keepSteps();

  prev_ = new QPushButton(QStringLiteral("<"), this);
  prev_->setObjectName(QStringLiteral("cmdPrev"));
  next_ = new QPushButton(QStringLiteral(">"), this);
  next_->setObjectName(QStringLiteral("cmdNext"));
  for (QPushButton* b : {prev_, next_}) b->setFixedWidth(40);
  // The print caption is set once in the language current when the window is made.
  print_ = new QPushButton(toQt(context_.state, BiText{"Drucken", "Im&primer"}), this);
  print_->setObjectName(QStringLiteral("cmdPrint"));
  addEscapeButton(*this, [this] { close(); });

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(8, 6, 8, 8);
  buttons->addWidget(prev_);
  buttons->addWidget(next_);
  buttons->addSpacing(12);
  buttons->addWidget(print_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(scroll_, 1);
  layout->addLayout(buttons);

  connect(prev_, &QPushButton::clicked, this, [this] { page(-1); });
  connect(next_, &QPushButton::clicked, this, [this] { page(1); });
  connect(print_, &QPushButton::clicked, this, &PictureViewer::print);

  // Room for the smallest picture even when the bars of a larger one appear.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  buttonsHeight_ = buttons->sizeHint().height();
  // For example, with a 16 px bar and 40 px of buttons, the minimum window is 776 × 589.
  minimumWindow_ = QSize(minPictureWidth + bar, minPictureHeight + bar + buttonsHeight_);
  resize(minimumWindow_);
  const WindowPlacement& remembered = context_.state.placements[windowName];
  // This is the same test that restorePlacement() uses for width and height, so fitTo() is skipped
  // only when a remembered size will be applied.
  placed_ = remembered.Width > limits.minWidth || remembered.Height > limits.minHeight;
  restorePlacement(*this, remembered, limits);
}

bool PictureViewer::load(const std::string& path) {
  QImageReader reader(toQt(path));
  const QImage image = reader.read();
  if (image.isNull()) {
    // A missing file gives the not-found text; any other read failure gives the invalid-picture
    // text. file_ and the shown picture are left unchanged.
    const BiText& description =
        !QFileInfo::exists(toQt(path)) || reader.error() == QImageReader::FileNotFoundError
            ? fileErrors::notFound
            : invalidPicture;
    Question q;
    q.title = context_.state.ProgramTag;
    // The wording of the open errors is German in both languages, as the core words them.
    q.text = {"Fehler beim Oeffnen: " + description.de, "Fehler beim Oeffnen: " + description.fr};
    context_.asker.ask(q);
    return false;
  }
  file_ = path;
  setWindowTitle(helpCaption(context_.state, path));
  picture_->setPixmap(QPixmap::fromImage(image));
  // A smaller picture gets a label of the minimum size, so a 400 × 300 picture sits at the
  // top-left of a 760 × 533 area.
  const QSize shown(std::max(image.width(), minPictureWidth),
                    std::max(image.height(), minPictureHeight));
  picture_->resize(shown);
  // The window is fitted only before it is first shown, so paging never resizes a window already
  // on screen.
  if (!isVisible() && !placed_) fitTo(shown);
  scroll_->keepSteps();
  // The paging buttons are visible only for a picture that belongs to a series.
  const bool series = PictureSeriesOf(path).has_value();
  prev_->setVisible(series);
  next_->setVisible(series);
  return true;
}

void PictureViewer::fitTo(const QSize& picture) {
  // Bars are needed only when the screen is too small for the picture; the smallest picture
  // keeps its room beside them.
  QSize size = picture + QSize(0, buttonsHeight_);
  // For example, a 1200 × 900 picture with 40 px of buttons is 1200 × 940. Against a 1920 × 1040
  // available area, the room is 1728 × 936; the height is too large, so the room is used whole.
  // expandedTo() then keeps the minimum.
  if (const QScreen* s = screen()) {
    const QSize room = s->availableGeometry().size() * 0.9;
    if (size.width() > room.width() || size.height() > room.height()) size = room;
  }
  resize(size.expandedTo(minimumWindow_));
}

void PictureViewer::page(int step) {
  const auto series = PictureSeriesOf(file_);
  // Outside a series the buttons do nothing.
  if (!series) return;
  const std::string path = PicturePage(file_, NextPicturePage(*series, step));
  // The state's help file follows only a page that loaded.
  if (load(path)) context_.state.app.HelpFile = path;
}

void PictureViewer::print() {
  QPrinter& printer = context_.printer();
  if (!context_.choosePrinter(printer, this)) return;
  // The whole window is printed as shown, buttons included.
  printWindowImage(printer, *this);
}

void PictureViewer::closeEvent(QCloseEvent* event) {
  // Size and position are kept in the state for the next viewer opened in this run.
  rememberPlacement(*this, context_.state.placements[windowName]);
  QWidget::closeEvent(event);
}

}  // namespace orva::app
