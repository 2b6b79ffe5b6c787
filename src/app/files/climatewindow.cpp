// The climate window frmMeteo.
#include "files/climatewindow.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cfloat>
#include <cmath>

#include "common/field.h"
#include "filechooser.h"
#include "qtext.h"
#include "shell/configwindows.h"
#include "text/number.h"

namespace orva::app {

namespace {

// Six captions, one per grid row r; each one stands left of the cells ClimateCell(r, m) of that
// row.
const char* const rowLabels[climateGridRows] = {"Te  [°C]",   "GH [MJ/m2]", "GS [MJ/m2]",
                                                "GE [MJ/m2]", "GW[MJ/m2]",  "GN [MJ/m2]"};

// Reads a typed number with the program's decimal separator. Text that does not parse gives 0. A
// value beyond the float range, such as 1e40, also gives 0 rather than an infinite float.
float typedValue(const ProgramState& state, const QString& text) {
  const double v = ParseNumber(fromQt(text), state.decimalSeparator).value_or(0);
  return std::fabs(v) <= FLT_MAX ? static_cast<float>(v) : 0.f;
}

}  // namespace

// The grid is a working copy of the project's climate. Edits change only grid_, and the project
// changes only when define() succeeds.
ClimateWindowUi::ClimateWindowUi(AppContext& context, QWidget* parent, FileChooser* chooser)
    : EditWindow(context, parent, {"frmMeteo", {"", ""}, settingsHelpFile, false, {}}),
      chooser_(chooser) {
  // Without a given chooser, the window makes and owns a Qt one. chooser_ then points into
  // ownChooser_, so it lives exactly as long as the window.
  if (!chooser_) {
    ownChooser_ = std::make_unique<QtFileChooser>(this);
    chooser_ = ownChooser_.get();
  }
  grid_ = GridFromClimate(state().data.climate);
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // The width of one digit in the fixed font; field widths below are counted in digits.
  const int digit = QFontMetrics(fixed).horizontalAdvance(QLatin1Char('0'));
  const auto caption = [this](const BiText& text) { return captionLabel(text); };
  // Each field is registered with the edit window through addField before its signals are wired.
  const auto field = [this](const char* name) {
    auto* f = new Field(name, this);
    addField(f);
    // The message of the last command goes once the user edits again.
    connect(f, &Field::entered, this, [this, f] {
      showMessage(QString(), false);
      // Selects the first nine characters, so the next keystrokes replace a typical number.
      f->setSelection(0, 9);
    });
    return f;
  };

  station_ = field("txtStation");
  station_->setMaxLength(25);
  remark_ = field("txtBemmet");
  remark_->setMaxLength(76);
  height_ = field("txtHumst");
  temin_ = field("txtTemin");
  // Every keystroke writes straight into grid_. Nothing is checked until define() runs
  // DefineClimate.
  connect(station_, &QLineEdit::textEdited, this,
          [this](const QString& t) { grid_.Station = fromQt(t); });
  connect(remark_, &QLineEdit::textEdited, this,
          [this](const QString& t) { grid_.Bemmet = fromQt(t); });
  connect(height_, &QLineEdit::textEdited, this,
          [this](const QString& t) { grid_.H = typedValue(state(), t); });
  connect(temin_, &QLineEdit::textEdited, this,
          [this](const QString& t) { grid_.Temin = typedValue(state(), t); });
  // 26 digits leave room for the 25 characters the station field accepts.
  station_->setMinimumWidth(26 * digit);
  remark_->setMinimumWidth(60 * digit);
  for (Field* f : {height_, temin_}) f->setFixedWidth(7 * digit + 12);

  auto* head = new QGridLayout;
  head->addWidget(caption({"Station", "Station"}), 0, 0);
  head->addWidget(station_, 0, 1);
  head->addWidget(caption({"h    [m]", "h    [m]"}), 0, 2);
  head->addWidget(height_, 0, 3);
  head->addWidget(caption({"Te min [°C]", "Te min [°C]"}), 0, 4);
  head->addWidget(temin_, 0, 5);
  head->addWidget(caption({"Bem.", "Remarque"}), 1, 0);
  // The remark spans columns 1 to 5. The empty column 6 takes all extra width, so the fields stay
  // packed to the left.
  head->addWidget(remark_, 1, 1, 1, 5);
  head->setColumnStretch(6, 1);

  auto* cells = new QGridLayout;
  cells->setHorizontalSpacing(3);
  cells->setVerticalSpacing(2);
  // The header over slot 0 reads "a" and the other slots are numbered 1 to monthSlots−1.
  for (int m = 0; m < monthSlots; ++m) {
    auto* h = new QLabel(m == 0 ? QStringLiteral("a") : QString::number(m), this);
    h->setAlignment(Qt::AlignCenter);
    cells->addWidget(h, 0, 1 + m);
  }
  for (int r = 0; r < climateGridRows; ++r) {
    auto* label = new QLabel(QString::fromUtf8(rowLabels[r]), this);
    label->setFont(fixed);
    cells->addWidget(label, 1 + r, 0);
    for (int m = 0; m < monthSlots; ++m) {
      // i is the one index shared by grid_.Var, cells_ and the field's object name "txtVar(i)".
      const int i = ClimateCell(r, m);
      Field* f = field(QStringLiteral("txtVar(%1)").arg(i).toLatin1().constData());
      f->setFont(fixed);
      f->setAlignment(Qt::AlignRight);
      f->setFixedWidth(7 * digit + 10);
      connect(f, &QLineEdit::textEdited, this,
              [this, i](const QString& t) { grid_.Var[std::size_t(i)] = typedValue(state(), t); });
      cells->addWidget(f, 1 + r, 1 + m);
      cells_[std::size_t(i)] = f;
    }
  }
  // Up and Down run along a month's column.
  std::vector<QWidget*> order{station_, height_, temin_, remark_};
  // The arrow order lists every row of month slot 0, then every row of slot 1, and so on.
  for (int m = 0; m < monthSlots; ++m) {
    for (int r = 0; r < climateGridRows; ++r)
      order.push_back(cells_[std::size_t(ClimateCell(r, m))]);
  }
  navigator_.setOrder(order);
  // Tab runs along the rows, year first, as the cells are numbered.
  std::vector<QWidget*> tabs{station_, height_, temin_, remark_};
  // cells_ is indexed by ClimateCell, so this order follows that numbering.
  for (Field* f : cells_) tabs.push_back(f);

  const auto button = [this](const char* name) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  calc_ = button("cmdGvcalc");
  ok_ = button("cmdDef");
  save_ = button("cmdSave");
  // Saving stays off until a successful define() has taken the grid into the project.
  save_->setEnabled(false);
  connect(calc_, &QPushButton::clicked, this, [this] { calc(); });
  connect(ok_, &QPushButton::clicked, this, [this] { define(); });
  connect(save_, &QPushButton::clicked, this, [this] { save(); });
  tabs.insert(tabs.end(), {calc_, ok_, save_});
  // Chains each widget to the next, so Tab visits the list in order.
  for (std::size_t i = 1; i < tabs.size(); ++i) setTabOrder(tabs[i - 1], tabs[i]);

  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("lblMeld"));
  message_->setMargin(2);
  file_ = new QLabel(this);
  file_->setObjectName(QStringLiteral("lblDatei"));
  file_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* commands = new QHBoxLayout;
  commands->addWidget(calc_);
  commands->addWidget(ok_);
  commands->addWidget(save_);
  commands->addSpacing(2 * digit);
  commands->addWidget(message_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addSpacing(digit);
  layout->addLayout(cells);
  layout->addSpacing(digit);
  layout->addLayout(commands);
  layout->addWidget(file_);
  layout->addStretch();
  layout->addWidget(keyHelpLine());
  // Fills every field from grid_; later calls also drop anything typed but not kept in grid_.
  refresh();
}

ClimateWindowUi::~ClimateWindowUi() = default;

std::string ClimateWindowUi::caption() const {
  static const BiText title{"      Konfigurieren Meteodaten      ",
                            "      Configurer données météorologiques"};
  // The program tag comes first, then the padded title in the current language.
  return state().ProgramTag + state().text(title);
}

void ClimateWindowUi::applyLanguage() {
  calc_->setText(QStringLiteral("&Calc"));
  ok_->setText(QStringLiteral("&OK"));
  // Only the save caption differs between the languages; &Calc and &OK stay as they are.
  save_->setText(toQt(state(), BiText{"&Speichern...", "Enregi&strer..."}));
}

void ClimateWindowUi::refresh() {
  const char sep = state().decimalSeparator;
  station_->setText(toQt(grid_.Station));
  remark_->setText(toQt(grid_.Bemmet));
  // Numbers are written with the same separator typedValue reads, so text and value round-trip.
  height_->setText(toQt(NumberText(grid_.H, sep)));
  temin_->setText(toQt(NumberText(grid_.Temin, sep)));
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    cells_[i]->setText(toQt(NumberText(grid_.Var[i], sep)));
  }
}

// A red background with white text appears only for a non-empty error. Any other message uses the
// window's own palette with no filled background.
void ClimateWindowUi::showMessage(const QString& text, bool error) {
  message_->setText(text);
  QPalette p = palette();
  if (error && !text.isEmpty()) {
    p.setColor(QPalette::Window, QColor(255, 0, 0));
    p.setColor(QPalette::WindowText, QColor(255, 255, 255));
  }
  message_->setPalette(p);
  message_->setAutoFillBackground(error && !text.isEmpty());
}

void ClimateWindowUi::calc() {
  // CalcClimate works on grid_ with the project's climate and month lengths. Saving is switched
  // off because the grid no longer matches what was defined.
  CalcClimate(grid_, state().data.climate, state().MonthDays);
  refresh();
  save_->setEnabled(false);
}

void ClimateWindowUi::define() {
  // The check's message is shown whether it passed or failed. On failure grid_ keeps the user's
  // values, so they can be corrected.
  const ClimateCheck check = DefineClimate(state(), grid_);
  showMessage(toQt(state(), check.message), check.error);
  if (check.error) return;
  // What was taken over is what the window shows: whole h and Te min.
  grid_ = GridFromClimate(state().data.climate);
  refresh();
  // Only a grid that passed the check may be saved.
  save_->setEnabled(true);
}

void ClimateWindowUi::save() {
  // An empty result means nothing was saved, and the button stays as it was. Any result, success
  // or failure, switches saving off until the next define().
  const std::optional<ClimateSaveResult> result = SaveClimateCommand(state(), *chooser_);
  if (!result) return;
  save_->setEnabled(false);
  if (result->failure) {
    // On failure the file label keeps its earlier text.
    reportFailure(*result->failure);
    return;
  }
  file_->setText(toQt(result->label));
}

}  // namespace orva::app
