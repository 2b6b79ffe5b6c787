// The balance window (form Bilanz).
#include "balance/balancewindow.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "balance/recompute.h"
#include "common/messageline.h"
#include "qtext.h"

namespace orva::app {

namespace {

// Columns 0, 1 and 2 hold caption, symbol and unit, so zone 1 sits in column 3, zone z in column 3
// + z − 1, and the total comes after all zoneMax zone columns.
constexpr int firstZoneColumn = 3;
constexpr int totalColumn = firstZoneColumn + zoneMax;

// Cell index 0 is the building total and goes to the rightmost column; any index z ≥ 1 is zone z,
// so z = 2 lands in column 4.
int gridColumn(int z) {
  return z == 0 ? totalColumn : firstZoneColumn + z - 1;
}

// Switching off restores the default palette and stops background filling. Switching on paints the
// Window colour from balanceHighlightRgb with black text. Auto-fill is what makes a QLabel draw
// that background.
void setHighlight(QLabel& l, bool on) {
  if (!on) {
    l.setAutoFillBackground(false);
    l.setPalette(QPalette());
    return;
  }
  QPalette p = l.palette();
  p.setColor(QPalette::Window,
             QColor(balanceHighlightRgb[0], balanceHighlightRgb[1], balanceHighlightRgb[2]));
  p.setColor(QPalette::WindowText, Qt::black);
  l.setPalette(p);
  l.setAutoFillBackground(true);
}

}  // namespace

// The stem is the objectName prefix for a row's labels. A value outside the enum falls through to
// the empty string.
const char* balanceRowName(BalanceRowId id) {
  switch (id) {
    case BalanceRowId::Zone:
      return "lblNu";
    case BalanceRowId::KeyFigures:
      return "lbSchluessel";
    case BalanceRowId::AE:
      return "lblAE";
    case BalanceRowId::AwAE:
      return "lblAwAE";
    case BalanceRowId::Tau:
      return "lblTau";
    case BalanceRowId::Etag:
      return "lblEtag";
    case BalanceRowId::Climate:
      return "lblKlima";
    case BalanceRowId::AnnualBalance:
      return "lbJahresbilanz";
    case BalanceRowId::QT:
      return "lblQT";
    case BalanceRowId::Qv:
      return "lblQv";
    case BalanceRowId::Qug:
      return "lblQug";
    case BalanceRowId::Qh:
      return "lblQh";
    case BalanceRowId::Qw:
      return "lblQw";
    case BalanceRowId::SystemRequirement:
      return "lbSystem";
    case BalanceRowId::Category:
      return "lblGek";
    case BalanceRowId::AthAE:
      return "lblAthAE";
    case BalanceRowId::Fli:
      return "lblFli";
    case BalanceRowId::Qhli:
      return "lblQhli";
    case BalanceRowId::Comparison:
      return "lblVergleich";
    case BalanceRowId::Standard:
      return "lblVorschrift";
    case BalanceRowId::Deviations:
      return "lblAbweichungen";
    case BalanceRowId::HeatingPower:
      return "lbHeizleistung";
    case BalanceRowId::Phspez:
      return "lblPh";
    case BalanceRowId::Phli:
      return "lblPhli";
  }
  return "";
}

// The callback is stored before build() creates every label once; values are filled in later by
// refresh().
BalanceWindow::BalanceWindow(AppContext& context, QWidget* parent, std::function<void()> balanced)
    : EditWindow(
          context, parent,
          {"Bilanz", {"      Bilanz      ", "      Bilan      "}, balanceHelpFile, false, {}}),
      balanced_(std::move(balanced)) {
  build();
}

// Lays out one grid row per table row, plus spacer rows before sections. It keeps one RowLabels
// per table row, in table order, for refresh() and cell().
void BalanceWindow::build() {
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  QFont bold = font();
  bold.setBold(true);
  auto* outer = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(3);
  outer->addLayout(grid);

  // The structure of the table does not depend on the results.
  const BalanceTable shape = BuildBalanceTable(state());
  // An empty name leaves the label without an objectName, which is how captions of non-section
  // rows stay unnamed.
  const auto newLabel = [this](const QString& name) {
    auto* l = new QLabel(this);
    if (!name.isEmpty()) l->setObjectName(name);
    l->setMargin(1);
    return l;
  };
  int gridRow = 0;
  for (const BalanceRow& row : shape.rows) {
    RowLabels labels;
    const QString stem = QString::fromLatin1(balanceRowName(row.id));
    const bool section = row.kind == BalanceRowKind::Section;
    // Only a section's caption carries the stem as its name; other rows put the stem on their
    // value or text labels.
    labels.caption = newLabel(section ? stem : QString());
    if (section || row.kind == BalanceRowKind::Header) labels.caption->setFont(bold);
    // Every section except the first gets an 8-pixel spacer row of its own above it, which is why
    // gridRow advances here.
    if (section && gridRow > 0) grid->setRowMinimumHeight(gridRow++, 8);
    // A section caption spans all totalColumn + 1 columns; other captions take column 0 only.
    grid->addWidget(labels.caption, gridRow, 0, 1, section ? totalColumn + 1 : 1);
    if (!section) {
      labels.symbol = newLabel(QString());
      labels.unit = newLabel(QString());
      labels.symbol->setFont(fixed);
      labels.unit->setFont(fixed);
      grid->addWidget(labels.symbol, gridRow, 1);
      grid->addWidget(labels.unit, gridRow, 2);
    }
    // A text row is a single label named by the bare stem, covering the zoneMax + 1 value columns.
    if (row.kind == BalanceRowKind::Text) {
      labels.text = newLabel(stem);
      grid->addWidget(labels.text, gridRow, firstZoneColumn, 1, zoneMax + 1);
    } else if (!section) {
      // Value and header rows get zoneMax + 1 labels named stem plus column, e.g. "lblQT0" for the
      // total and "lblQT3" for zone 3, placed by gridColumn().
      for (int z = 0; z <= zoneMax; ++z) {
        QLabel* l = newLabel(stem + QString::number(z));
        l->setFont(row.kind == BalanceRowKind::Header ? bold : fixed);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The minimum width fits seven digits of the label's font plus 4 pixels, so columns do not
        // jump as numbers change.
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 4);
        labels.cells[std::size_t(z)] = l;
        grid->addWidget(l, gridRow, gridColumn(z));
      }
    }
    // cell() looks rows up by the numeric BalanceRowId, so it finds the right labels only when the
    // table lists rows in enum order.
    rows_.push_back(labels);
    ++gridRow;
  }
  // The caption column absorbs any extra width, keeping the value columns tight.
  grid->setColumnStretch(0, 1);
  meld_ = new MessageLine(MessageLine::Kind::Error, this);
  outer->addSpacing(6);
  outer->addWidget(meld_);
  outer->addWidget(keyHelpLine());
}

// For a text row the column is ignored. For a value or header row it must lie in 0..zoneMax. A
// section row has neither, so the result is null.
QLabel* BalanceWindow::cell(BalanceRowId id, int column) const {
  const RowLabels& r = rows_[static_cast<std::size_t>(id)];
  return r.text ? r.text : r.cells[std::size_t(column)];
}

std::string BalanceWindow::caption() const {
  return BalanceCaption(state());
}

void BalanceWindow::applyLanguage() {
  // Captions change with the language and the unit; the numbers follow on the next balance.
  refresh();
}

void BalanceWindow::activated() {
  runBalance();
}

// Status goes to the message line first, then any failure is reported. The callback runs only
// after refresh(), so the main window's summary reads the same results the table shows.
void BalanceWindow::runBalance() {
  const BalanceOutcome outcome = RecomputeBalance(state());
  meld_->showText(toQt(state(), outcome.status));
  if (outcome.failure) reportFailure(*outcome.failure);
  refresh();
  if (balanced_) balanced_();
}

// The table is rebuilt from the current state on every call. The loop stops at the shorter of
// rows_ and table_.rows, so a table with a different row count cannot overrun the labels.
void BalanceWindow::refresh() {
  table_ = BuildBalanceTable(state());
  const int zones = table_.zoneCount;
  for (std::size_t i = 0; i < rows_.size() && i < table_.rows.size(); ++i) {
    const BalanceRow& row = table_.rows[i];
    RowLabels& labels = rows_[i];
    labels.caption->setText(toQt(state(), row.caption));
    if (labels.symbol) labels.symbol->setText(toQt(row.symbol));
    if (labels.unit) labels.unit->setText(toQt(row.unit));
    if (labels.text) {
      labels.text->setText(toQt(state(), row.text));
      // Text rows carry one highlight flag for the whole label and skip the per-zone loop below.
      setHighlight(*labels.text, row.textHighlighted);
      labels.text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
      continue;
    }
    for (int z = 0; z <= zoneMax; ++z) {
      QLabel* l = labels.cells[std::size_t(z)];
      // Section rows have no cell labels, so their slots are null.
      if (!l) continue;
      // Columns above zoneCount are hidden; with zoneCount = 2, columns 0, 1 and 2 stay visible
      // and the rest are hidden.
      l->setVisible(z <= zones);
      const BalanceCell& c = row.cells[std::size_t(z)];
      // A cell without text keeps whatever it showed before, but its highlight is always updated.
      if (c.text) l->setText(toQt(*c.text));
      setHighlight(*l, c.highlighted);
    }
  }
}

}  // namespace orva::app
