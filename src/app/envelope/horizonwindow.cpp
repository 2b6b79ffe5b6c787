// The horizon window (frmHorizont).
#include "envelope/horizonwindow.h"

#include <QClipboard>
#include <QDate>
#include <QFontInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "common/field.h"
#include "printing.h"
#include "qtext.h"

namespace orva::app {

namespace {

// The part of the drawing surface the graph uses, in twips: the scale labels left of -90°, the
// elevations up to 90° and the azimuth labels under the base line.
const QRectF graphArea(700, 0, 9900, 5250);
// Label height in twips. readableScale divides the font's pixel size by it, and paintEvent caps
// the label font at it. With a 16-pixel font, readableScale gives 16 × 0.9 / 190 ≈ 0.0758 pixels
// per twip.
constexpr double labelTwips = 190;

}  // namespace

HorizonGraphView::HorizonGraphView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("picHorizont"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void HorizonGraphView::show(const HorizonGraph& graph) {
  graph_ = graph;
  update();
}

// The scale at which the labels, 190 twips high so that those of the azimuths 10° apart never
// touch, are as large as the window's own text.
double HorizonGraphView::readableScale() const {
  return QFontInfo(font()).pixelSize() * 0.9 / labelTwips;
}

QSize HorizonGraphView::sizeHint() const {
  return (graphArea.size() * readableScale() * 1.3).toSize();
}

QSize HorizonGraphView::minimumSizeHint() const {
  return (graphArea.size() * readableScale()).toSize();
}

// Maps the twips of graphArea onto the widget with one scale for both axes, centred, so the graph
// keeps its proportions.
void HorizonGraphView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The smaller ratio fits the whole area. In a 990 × 1000 widget the scale is min(0.1, 0.19) =
  // 0.1, so the graph is 525 pixels high and sits 237.5 pixels down.
  const double scale = std::min(width() / graphArea.width(), height() / graphArea.height());
  painter.translate((width() - graphArea.width() * scale) / 2,
                    (height() - graphArea.height() * scale) / 2);
  painter.scale(scale, scale);
  // Moves the area's corner to the origin, so a core x of 700 twips lands on the left edge of the
  // graph.
  painter.translate(-graphArea.topLeft());
  // A pixel of the graph's lines grows with the screen's text, as at 200 %.
  const double pixel = std::max(1.0, fontMetrics().height() / 16.0);
  for (const HorizonGraphLine& l : graph_.lines) {
    QPen pen(QColor(l.r, l.g, l.b));
    // The pen is in twips after painter.scale, so dividing by scale yields width × pixel device
    // pixels. Width 2 at scale 0.1 is 20 twips, which is 2 pixels.
    pen.setWidthF(l.width * pixel / scale);
    if (l.width <= 1 && l.g == 0) pen.setColor(QColor(150, 150, 150));  // the grid stays quiet
    painter.setPen(pen);
    painter.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
  }
  QFont f = font();
  // The window's text size in twips, capped at labelTwips. A 16-pixel font gives 144 twips at
  // scale 0.1; at scale 0.05 it would give 288 and is held at 190.
  f.setPixelSize(int(std::min(labelTwips, QFontInfo(font()).pixelSize() * 0.9 / scale)));
  painter.setFont(f);
  painter.setPen(Qt::black);
  for (const HorizonGraphText& t : graph_.texts) {
    // Azimuth labels stand centred under their line; the others start where the core puts them.
    const bool underBase = t.y > 4680;
    // A 1200-twip box starting at x − 600 centres the text on x. The text is top-aligned in a box
    // 280 twips high, so it hangs below y.
    const QRectF box = underBase ? QRectF(t.x - 600, t.y, 1200, 280) : QRectF(t.x, t.y, 1200, 280);
    painter.drawText(box, (underBase ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop,
                     toQt(t.text));
  }
}

// Builds the form beside the graph with the key help line beneath, wires the controls, and ends
// with refresh, which fills the fields from window_.
HorizonProfileWindow::HorizonProfileWindow(AppContext& context, QWidget* parent)
    : EditWindow(context, parent, {"frmHorizont", {"", ""}, horizonHelpFile, false, {}}) {
  namespace c = horizonCaptions;
  window_ = OpenHorizonWindow(state());
  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  outer->addLayout(top, 1);
  auto* form = new QGridLayout;
  top->addLayout(form);

  const auto caption = [this](const BiText& text) { return captionLabel(text); };
  const auto value = [&](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    return l;
  };
  int r = 0;
  lblObco_ = value("lblObco");
  QFont bold = font();
  bold.setBold(true);
  lblObco_->setFont(bold);
  form->addWidget(lblObco_, r++, 0, 1, 3);
  form->addWidget(caption(c::GrNr), r, 0);
  lblGrNr_ = value("lblGrNr");
  lblGrNr_->setFont(bold);
  form->addWidget(lblGrNr_, r++, 1);
  form->addWidget(caption(c::Titel), r, 0);
  form->addWidget(addProfileField("txtTitel", HorizonField::Titel, 22), r++, 1, 1, 2);
  form->addWidget(caption(c::Ori), r, 0);
  form->addWidget(addProfileField("txtOri", HorizonField::Ori, 3), r, 1);
  lblOri_ = value("lblOri");
  form->addWidget(lblOri_, r++, 2);
  form->addWidget(caption(c::Azi), r, 0);
  form->addWidget(addProfileField("txtAzi", HorizonField::Azi, 4), r, 1);
  hsbAzi_ = new QScrollBar(Qt::Horizontal, this);
  hsbAzi_->setObjectName(QStringLiteral("hsbAzi"));
  // The bar runs from -90 to 90, while window_.azimuthIndex runs 90 higher. The handler below adds
  // 90 and refresh subtracts it.
  hsbAzi_->setRange(-90, 90);
  hsbAzi_->setPageStep(10);
  hsbAzi_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) * 20);
  form->addWidget(hsbAzi_, r++, 2);
  form->addWidget(caption(c::Dhor), r, 0);
  form->addWidget(addProfileField("txtDhor", HorizonField::Dhor, 7), r++, 1);
  form->addWidget(caption(c::Hhor), r, 0);
  form->addWidget(addProfileField("txtHhor", HorizonField::Hhor, 7), r++, 1);
  form->addWidget(caption(c::Alpha), r, 0);
  form->addWidget(addProfileField("txtAlpha", HorizonField::Alpha, 7), r++, 1);
  form->addWidget(caption(c::Alpham), r, 0);
  lblAlpham_ = value("lblAlpham");
  form->addWidget(lblAlpham_, r++, 1);
  form->addWidget(caption(c::Fs1), r, 0);
  lblFs1_ = value("lblFs1");
  lblFs1_->setFont(bold);
  form->addWidget(lblFs1_, r++, 1);
  form->setRowStretch(r++, 1);

  auto* buttons = new QHBoxLayout;
  const auto button = [&](const char* name) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  cmdNext_ = button("cmdNext");
  cmdPrint_ = button("cmdPrint");
  cmdExport_ = button("cmdExport");
  // Hidden until the Ctrl+Alt shortcut below shows it.
  cmdExport_->hide();
  buttons->addStretch(1);
  form->addLayout(buttons, r++, 0, 1, 3);

  graph_ = new HorizonGraphView(this);
  top->addWidget(graph_, 1);
  outer->addWidget(keyHelpLine());

  // Needs the Field pointers, so it must follow the addProfileField calls. Title and orientation
  // are not part of this order.
  navigator_.setOrder(
      {fields_[std::size_t(HorizonField::Azi)], fields_[std::size_t(HorizonField::Dhor)],
       fields_[std::size_t(HorizonField::Hhor)], fields_[std::size_t(HorizonField::Alpha)]});
  // For one of the fields, a forward step yields nullptr. A backward step yields the field
  // HorizonFieldAbove names, or the same field when it names none. Any other widget yields
  // nullptr.
  navigator_.setRule([this](QWidget* from, int step) -> QWidget* {
    // Up only as the window always moved: alpha -> H -> D -> azimuth.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (fields_[i] != from) continue;
      if (step > 0) return nullptr;
      const auto above = HorizonFieldAbove(static_cast<HorizonField>(i));
      return above ? fields_[std::size_t(*above)] : from;
    }
    return nullptr;
  });

  // refresh sets the bar's value, which can emit valueChanged; showing_ keeps that from recursing.
  // The focused field is committed first, and a bar value of -30 becomes azimuth index 60.
  connect(hsbAzi_, &QScrollBar::valueChanged, this, [this](int azimuth) {
    if (showing_) return;
    commitFocused();
    ShowHorizonAzimuth(state(), window_, azimuth + 90);
    refresh();
  });
  // textEdited fires on the user's typing but not on refresh's setText, so the title is stored on
  // every keystroke without an echo.
  connect(fields_[std::size_t(HorizonField::Titel)], &QLineEdit::textEdited, this,
          [this](const QString& text) { SetHorizonTitle(state(), window_, fromQt(text)); });
  connect(cmdNext_, &QPushButton::clicked, this, [this] {
    commitFocused();
    NextHorizon(state(), window_);
    refresh();
  });
  connect(cmdPrint_, &QPushButton::clicked, this, [this] { print(); });
  connect(cmdExport_, &QPushButton::clicked, this, [this] { exportProfiles(); });
  auto* exportKey =
      new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key(horizonExportKey)), this);
  exportKey->setContext(Qt::WindowShortcut);
  connect(exportKey, &QShortcut::activated, this, [this] { cmdExport_->show(); });
  refresh();
}

// The width is widthChars zeros plus 10 pixels. Numeric fields are fixed at that width and
// right-aligned, while the title may grow. Only the numeric fields recompute when left.
Field* HorizonProfileWindow::addProfileField(const char* name, HorizonField field, int widthChars) {
  auto* f = new Field(name, this);
  f->setMinimumWidth(f->fontMetrics().horizontalAdvance(QString(widthChars, QLatin1Char('0'))) +
                     10);
  if (field != HorizonField::Titel) {
    f->setMaximumWidth(f->minimumWidth());
    f->setAlignment(Qt::AlignRight);
  }
  addField(f);
  fields_[std::size_t(field)] = f;
  if (field != HorizonField::Titel) {
    connect(f, &Field::left, this, [this, field] { leave(field); });
    // Enter recomputes only when the text has changed, so pressing it on an untouched field does
    // nothing.
    connect(f, &QLineEdit::returnPressed, this, [this, f, field] {
      if (f->isModified()) leave(field);
    });
  }
  return f;
}

std::string HorizonProfileWindow::caption() const {
  return HorizonCaption(state());
}

void HorizonProfileWindow::applyLanguage() {
  namespace c = horizonCaptions;
  cmdNext_->setText(toQt(state(), c::Next));
  cmdPrint_->setText(toQt(state(), c::Print));
  cmdExport_->setText(toQt(state(), c::Export));
}

void HorizonProfileWindow::activated() {
  ComputeHorizon(state(), window_);
  refresh();
}

// Commits an edit in progress before a command changes window_. A focused widget that is not a
// Field is ignored.
void HorizonProfileWindow::commitFocused() {
  if (auto* f = qobject_cast<Field*>(focusWidget())) f->commit();
}

// Ignored while refresh writes the fields. Copies all five numeric texts, not only the one just
// left, into window_.fields before the core evaluates the field.
void HorizonProfileWindow::leave(HorizonField field) {
  if (showing_) return;
  HorizonFields& typed = window_.fields;
  const auto text = [this](HorizonField f) { return fromQt(fields_[std::size_t(f)]->text()); };
  typed.Ori = text(HorizonField::Ori);
  typed.Azi = text(HorizonField::Azi);
  typed.Dhor = text(HorizonField::Dhor);
  typed.Hhor = text(HorizonField::Hhor);
  typed.Alpha = text(HorizonField::Alpha);
  // Only the azimuth field moves; leaving another field keeps the azimuth the bar shows.
  if (field != HorizonField::Azi) typed.Azi = std::to_string(window_.azimuthIndex - 90);
  LeaveHorizonField(state(), window_, field);
  refresh();
}

void HorizonProfileWindow::refresh() {
  // Set for the whole refresh, so the scroll bar handler and leave ignore the changes it makes.
  showing_ = true;
  const HorizonFields& f = window_.fields;
  // The order must match HorizonField, since texts[i] goes to fields_[i].
  const std::array<const std::string*, 6> texts{&f.Titel, &f.Ori,  &f.Azi,
                                                &f.Dhor,  &f.Hhor, &f.Alpha};
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const QString t = toQt(*texts[i]);
    // Writing only changed text keeps the cursor of the other fields; the focused field is then
    // selected whole.
    if (fields_[i]->text() != t) fields_[i]->setText(t);
    if (fields_[i]->hasFocus()) fields_[i]->selectAll();
  }
  hsbAzi_->setValue(window_.azimuthIndex - 90);
  lblObco_->setText(toQt(state().data.project.ShortName));
  lblGrNr_->setText(toQt(window_.labels.GrNr));
  lblOri_->setText(toQt(window_.labels.Ori));
  lblAlpham_->setText(toQt(window_.labels.Alpham));
  lblFs1_->setText(toQt(window_.labels.Fs1));
  graph_->show(HorizonGraphOf(state().data.horizons[std::size_t(window_.profile)]));
  showing_ = false;
}

void HorizonProfileWindow::exportProfiles() {
  const QDate today = QDate::currentDate();
  QGuiApplication::clipboard()->setText(
      toQt(HorizonExportText(state(), today.day(), today.month(), today.year())));
}

void HorizonProfileWindow::print() {
  // Commits first so the printed image shows the edited value. A cancelled printer choice ends
  // without printing.
  commitFocused();
  QPrinter& printer = context().printer();
  if (!context().choosePrinter(printer, this)) return;
  printWindowImage(printer, *this);
}

}  // namespace orva::app
