// The text viewer frmHlp.
#include "textviewer.h"

#include <QCloseEvent>
#include <QDate>
#include <QFont>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/fileerror.h"
#include "placement.h"
#include "qtext.h"
#include "qtpagewriter.h"
#include "windowparts.h"

namespace orva::app {

namespace {

constexpr double normalSize = 9;               // pt
constexpr double zoomedSize = 10;              // pt
// Used only when zooming in: the window is widened to at least this width. At 15 twips per pixel
// that is int(11500/15+0.5) = 767 px.
constexpr double zoomedMinWidth = 11500;       // twips
// Handed to restorePlacement when the window opens.
constexpr PlacementLimits limits{7500, 4500};  // twips
const char* const windowName = "frmHlp";

}  // namespace

TextViewer::TextViewer(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
  setObjectName(QString::fromLatin1(windowName));
  makeSecondaryWindow(*this);

  // No wrapping and permanent scroll bars keep the help texts' columns intact.
  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("txtHlp"));
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  zoom_ = new QPushButton(this);
  zoom_->setObjectName(QStringLiteral("cmdZoom"));
  zoom_->setFixedWidth(40);
  print_ = new QPushButton(toQt(context_.state, BiText{"Drucken", "Imprimer"}), this);
  print_->setObjectName(QStringLiteral("cmdPrint"));
  // Esc closes the window, and makeSecondaryWindow has it deleted on close.
  addEscapeButton(*this, [this] { close(); });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(zoom_);
  buttons->addWidget(print_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(text_, 1);
  layout->addLayout(buttons);

  connect(zoom_, &QPushButton::clicked, this, &TextViewer::toggleZoom);
  connect(print_, &QPushButton::clicked, this, &TextViewer::print);

  // The font size is set only after text_ and zoom_ exist, since setFontSize uses both. A
  // remembered size of 1 or below falls back to 9 pt. The default size is applied before
  // restorePlacement so a remembered geometry can replace it.
  const WindowPlacement& remembered = placement();
  setFontSize(remembered.FontSize > 1 ? remembered.FontSize : normalSize);
  resize(720, 560);
  restorePlacement(*this, remembered, limits);
}

// Every text viewer shares the one placement stored under "frmHlp".
WindowPlacement& TextViewer::placement() {
  return context_.state.placements[windowName];
}

bool TextViewer::load(const std::string& path) {
  // The path and caption are set before reading, so file() reports the path even after a failure.
  file_ = path;
  setWindowTitle(helpCaption(context_.state, path));
  if (auto error = LoadHelpText(path, help_)) {
    Question q;
    q.title = context_.state.ProgramTag;
    // The error message is built in both languages, index 0 and 1. The caller then gets false and
    // has to discard the viewer.
    q.text = {FileErrorMessage(openErrorPrefixAscii, path, *error, 0),
              FileErrorMessage(openErrorPrefixAscii, path, *error, 1)};
    context_.asker.ask(q);
    return false;
  }
  text_->setPlainText(toQt(help_.display));
  return true;
}

void TextViewer::setFontSize(double size) {
  fontSize_ = size;
  // Where Lucida Console is missing, the hint picks another fixed-pitch font, which keeps the
  // columns of the help texts aligned.
  QFont font(QStringLiteral("Lucida Console"));
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSizeF(size);
  text_->setFont(font);
  // The 9.5 threshold separates the 9 and 10 pt sizes: "-" offers zooming out, "+" zooming in.
  zoom_->setText(size > 9.5 ? QStringLiteral("-") : QStringLiteral("+"));
}

void TextViewer::toggleZoom() {
  // Zooming out keeps the current window width; only zooming in widens the window.
  if (fontSize_ > 9.5) {
    setFontSize(normalSize);
    return;
  }
  setFontSize(zoomedSize);
  const int minWidth = int(zoomedMinWidth / twipsPerPixel + 0.5);
  if (width() < minWidth) resize(minWidth, height());
}

void TextViewer::print() {
  QPrinter& printer = context_.printer();
  // A cancelled printer dialog or an inactive writer ends the call with nothing printed.
  if (!context_.choosePrinter(printer, this)) return;
  QtPageWriter writer(printer);
  if (!writer.isActive()) return;
  // The date is formatted as two-digit day, two-digit month and four-digit year, separated by
  // dots.
  const std::string date = fromQt(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
  PrintHelpText(writer, help_, context_.state.settings, context_.state.ProgramTag, date);
  writer.endDocument();
}

void TextViewer::closeEvent(QCloseEvent* event) {
  WindowPlacement& remembered = placement();
  rememberPlacement(*this, remembered);
  // The font size is stored with the placement, so the next viewer opens at the same zoom.
  remembered.FontSize = float(fontSize_);
  QWidget::closeEvent(event);
}

}  // namespace orva::app
