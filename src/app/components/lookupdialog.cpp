// The lookup tables dialog.
#include "lookupdialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/fieldnavigator.h"
#include "common/listfont.h"
#include "files/catalogwindow.h"
#include "placement.h"
#include "qtext.h"
#include "windowparts.h"

namespace orva::app {

// The constructor builds the widgets, wires the signals, sets the captions in the current language
// and fills the table before sizing the dialog; showEvent may later change that size from the
// stored placement.
LookupDialog::LookupDialog(AppContext& context, QWidget* parent, LookupRequest request)
    : QDialog(parent), context_(context), request_(request) {
  setObjectName(QStringLiteral("frmMulti"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(2);
  // Four heading labels always exist. fill shows only as many of them as the current table has
  // headings and hides the rest.
  for (int k = 0; k < 4; ++k) {
    titles_[k] = makeListHeading(this, QStringLiteral("lblTit%1").arg(k));
    layout->addWidget(titles_[k]);
  }
  list_ = makeList(this, "lstKlima");
  layout->addWidget(list_, 1);

  auto* buttons = new QHBoxLayout;
  wahl_ = new QPushButton(this);
  wahl_->setObjectName(QStringLiteral("cmdWahl"));
  // cmdWahl is the default button, so Enter anywhere in the dialog chooses the selected line.
  wahl_->setDefault(true);
  def_ = new QPushButton(this);
  def_->setObjectName(QStringLiteral("cmdDef"));
  buttons->addWidget(wahl_);
  buttons->addWidget(def_);
  buttons->addSpacing(24);

  // The angle row holds the inputs a and b and the label that shows the angle worked out from
  // them. fill hides the whole row for tables without the angle calculator.
  angleRow_ = new QWidget(this);
  auto* angle = new QHBoxLayout(angleRow_);
  angle->setContentsMargins(0, 0, 0, 0);
  a_ = new QLineEdit(angleRow_);
  a_->setObjectName(QStringLiteral("txtD"));
  b_ = new QLineEdit(angleRow_);
  b_->setObjectName(QStringLiteral("txtH"));
  angle_ = new QLabel(angleRow_);
  angle_->setObjectName(QStringLiteral("lblWinkel"));
  angle_->setMinimumWidth(48);
  for (QLineEdit* e : {a_, b_}) e->setMaximumWidth(70);
  auto* la = new QLabel(QStringLiteral("  a"), angleRow_);
  la->setBuddy(a_);
  auto* lb = new QLabel(QStringLiteral("  b"), angleRow_);
  lb->setBuddy(b_);
  angle->addWidget(la);
  angle->addWidget(a_);
  angle->addWidget(lb);
  angle->addWidget(b_);
  angle->addWidget(new QLabel(QStringLiteral("  x°"), angleRow_));
  angle->addWidget(angle_);
  buttons->addWidget(angleRow_);
  buttons->addStretch(1);
  layout->addLayout(buttons);

  auto* navigator = new FieldNavigator(this);
  navigator->setOrder({a_, b_});

  addEscapeButton(*this, [this] { reject(); });
  connect(wahl_, &QPushButton::clicked, this, &LookupDialog::choose);
  connect(list_, &QListWidget::itemActivated, this, [this] { choose(); });
  connect(def_, &QPushButton::clicked, this, &LookupDialog::defineMaterial);
  connect(a_, &QLineEdit::textChanged, this, &LookupDialog::updateAngle);
  connect(b_, &QLineEdit::textChanged, this, &LookupDialog::updateAngle);

  const ProgramState& s = context_.state;
  wahl_->setText(toQt(s, {"&Wahl", "&Choix"}));
  def_->setText(toQt(s, {"&Def. Baustoff", "&Déf. matériau"}));
  fill();
  // The Codes table opens 600 pixels wide and every other table 640, both 480 high.
  resize(request == LookupRequest::Codes ? 600 : 640, 480);
}

// The table is rebuilt from BuildLookupList on every call, so the same method serves both the
// first filling and the refill after a material is defined.
void LookupDialog::fill() {
  const ProgramState& s = context_.state;
  const LookupList table = BuildLookupList(s, request_);
  setWindowTitle(toQt(s, table.caption));
  for (int k = 0; k < 4; ++k) {
    const bool has = k < int(table.headings.size());
    titles_[k]->setText(has ? toQt(s, table.headings[std::size_t(k)]) : QString());
    titles_[k]->setVisible(has);
  }
  // The current row survives the rebuild, clamped into the new list. For example, row 7 in a list
  // now 5 lines long becomes row 4. The initial -1 of an empty list becomes 0.
  const int row = list_->currentRow();
  list_->clear();
  for (const std::string& line : table.lines) list_->addItem(toQt(line));
  list_->setCurrentRow(std::clamp(row, 0, std::max(0, list_->count() - 1)));
  angleRow_->setVisible(table.angleCalculator);
  def_->setVisible(table.defineMaterial);
  // A failure while building the table is shown as a message with only an Ok button; both language
  // slots carry the one text already chosen.
  if (table.failure) {
    const std::string text = s.text(*table.failure);
    context_.asker.ask({s.ProgramTag, {text, text}, Buttons::Ok, Answer::Ok, true});
  }
}

void LookupDialog::showEvent(QShowEvent* event) {
  // The stored placement is applied on the first show only, so later shows leave the dialog where
  // it is.
  if (!placed_) {
    placed_ = true;
    const WindowPlacement& p = context_.state.placements["frmMulti"];
    // Stored sizes are in twips. Only a stored height above 8400 twips replaces the height set by
    // the constructor.
    if (p.Height > 8400) resize(width(), int(p.Height / twipsPerPixel));
    // A stored left of 0 counts as unset, and the table's own default left is used. The top is
    // taken from storage only when a left or top was stored; otherwise the vertical position Qt
    // chose is kept.
    const int left =
        p.Left != 0 ? int(p.Left / twipsPerPixel)
                    : int(BuildLookupList(context_.state, request_).defaultLeft / twipsPerPixel);
    if (p.Left != 0 || p.Top != 0) {
      move(left, int(p.Top / twipsPerPixel));
    } else {
      move(left, y());
    }
    list_->setFocus();
  }
  QDialog::showEvent(event);
}

// Accept, reject and Escape all end in done, so every way of closing saves the position and height
// in twips for the next opening.
void LookupDialog::done(int result) {
  WindowPlacement& p = context_.state.placements["frmMulti"];
  p.Left = float(x() * twipsPerPixel);
  p.Top = float(y() * twipsPerPixel);
  p.Height = float(height() * twipsPerPixel);
  QDialog::done(result);
}

void LookupDialog::choose() {
  // With no current line the dialog stays open and chosen_ stays empty.
  QListWidgetItem* item = list_->currentItem();
  if (!item) return;
  chosen_ = fromQt(item->text());
  accept();
}

void LookupDialog::updateAngle() {
  angle_->setText(
      toQt(AngleText(fromQt(a_->text()), fromQt(b_->text()), context_.state.decimalSeparator)));
}

// The table is rebuilt once openCatalogWindow returns, so a material defined there can appear in
// the list.
void LookupDialog::defineMaterial() {
  openCatalogWindow(context_, *this, true);
  fill();
}

// The dialog lives on the stack and exec blocks until it closes, so chosen() is read before the
// dialog is destroyed. A dialog closed without a choice gives nullopt.
std::optional<std::string> runLookup(AppContext& context, QWidget& owner, LookupRequest request) {
  LookupDialog dialog(context, &owner, request);
  dialog.exec();
  return dialog.chosen();
}

}  // namespace orva::app
