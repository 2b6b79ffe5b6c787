// The standard-use window and the monthly Fs4 window.
#include "building/standardwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/field.h"
#include "common/messageline.h"
#include "qtext.h"
#include "text/evalinput.h"
#include "text/number.h"
#include "windowparts.h"

namespace orva::app {

namespace {

// One line of the standard-use table; each zone column gets a field for it.
struct Row {
  const char* name;  // control name without the zone
  StandardField field;
  BiText label;
  BiText unit;  // empty: the unit label of the usage standard's unit
};

// The order here is both the grid order and the order Tab follows down each zone's column.
const std::vector<Row>& rows() {
  static const std::vector<Row> r{
      {"txtGek", StandardField::Gek, {"Gebäudekategorie", "Catégorie d'ouvrages"}, {"", ""}},
      {"txtTi", StandardField::Ti, {"Innentemperatur", "Température intérieure"}, {"[°C]", "[°C]"}},
      {"txtAp0",
       StandardField::Ap,
       {"Personenfläche", "Surface par personne"},
       {"[m2/P]", "[m2/P]"}},
      {"txtQp", StandardField::Qp, {"Wärmeabgabe", "Dégagement de chaleur"}, {"[W/P]", "[W/P]"}},
      {"txtTp", StandardField::tp, {"Präsenzzeit", "Durée de présence"}, {"[h/d]", "[h/d]"}},
      {"txtQe0", StandardField::Eel, {"Elektrizitätsbedarf", "Besoin en électricité"}, {"", ""}},
      {"txtFe",
       StandardField::fel,
       {"Reduktionsfaktor El.", "Facteur de réduction él."},
       {"[-]", "[-]"}},
      {"txtNv",
       StandardField::q,
       {"Aussenluftvol.strom", "Débit d'air neuf"},
       {"[m3/hm2]", "[m3/hm2]"}},
      {"txtVpinf", StandardField::qinf, {"Infiltration", "Infiltration"}, {"[m3/hm2]", "[m3/hm2]"}},
      {"txtEtav",
       StandardField::etav,
       {"Wärmerückgewinnung", "Récupération de chaleur"},
       {"[-]", "[-]"}},
      {"txtFv",
       StandardField::fv,
       {"Lüftungseffektivität", "Efficacité de ventilation"},
       {"[-]", "[-]"}},
      {"txtFg",
       StandardField::dTi,
       {"Regelungszuschlag", "Supplément de régulation"},
       {"[K]", "[K]"}},
      {"txtCah", StandardField::CAE, {"Wärmespeicherfähigk.", "Capacité thermique"}, {"", ""}},
      {"txtFhg",
       StandardField::fli,
       {"Grenzwert-Wahlfaktor", "Facteur de choix val. lim."},
       {"[-]", "[-]"}},
      {"txtA0", StandardField::a0, {"a0", "a0"}, {"[-]", "[-]"}},
      {"txtTau0", StandardField::tau0, {"tau0   [h]", "tau0   [h]"}, {"", ""}},
      {"txtMex", StandardField::m, {"m", "m"}, {"[-]", "[-]"}},
      {"txtGammahm", StandardField::gamma0, {"gamma0", "gamma0"}, {"[-]", "[-]"}},
      {"txtFs", StandardField::Fs4, {"Verschattungsfaktor", "Facteur d'ombre"}, {"Fs4", "Fs4"}},
  };
  return r;
}

// Captions for the extra rows: the thermally active flow under fv, the var boxes, and the zone
// line of the monthly window.
const BiText qthLabel{"Therm. wirks. Vol.strom", "Débit therm. actif"};
const BiText qthUnit{"[m3/hm2]", "[m3/hm2]"};
const BiText varLabel{"var", "var"};
const BiText zoneLabel{"Zone", "Zone"};

// Builds a control name such as "txtTi(3)" from base "txtTi" and zone 3.
QString zoneName(const char* base, int zone) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(zone);
}

// Skipping unchanged text keeps the cursor where it is during a refresh.
void setIfChanged(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

// Locked fields take the window's background, as the table fills them.
void lockedLooksLikeWindow(QWidget* w) {
  // The Disabled-group Base colour is set to the Window colour, so a disabled field blends into
  // the background.
  QPalette p = w->palette();
  p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Window));
  w->setPalette(p);
}

}  // namespace

// ---- Monthly Fs4

MonthlyFs4Window::MonthlyFs4Window(AppContext& context, QWidget* parent, int zone,
                                   std::function<void()> closed)
    : EditWindow(context, parent,
                 {"Monat",
                  {"      Verschattungsfaktor Fs4      ", "      Facteur d'ombres Fs4      "},
                  standardHelpFile,
                  false,
                  {}}),
      zone_(zone),
      closed_(std::move(closed)) {
  // The width of a '0' in the fixed font sizes the month fields: six digits plus 10 pixels.
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const int digit = QFontMetrics(fixed).horizontalAdvance(QLatin1Char('0'));
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(2);
  zoneLine_ = new QLabel(this);
  zoneLine_->setObjectName(QStringLiteral("lblZone"));
  zoneLine_->setFont(fixed);
  // Row 0 holds the month numbers 1 to 12 and row 1 their day counts, read from monthDaysOfYear at
  // indexes 1..12.
  for (int m = 1; m <= 12; ++m) {
    auto* month = new QLabel(QString::number(m), this);
    month->setAlignment(Qt::AlignCenter);
    grid->addWidget(month, 0, m);
    auto* days = new QLabel(QString::number(monthDaysOfYear[std::size_t(m)]), this);
    days->setAlignment(Qt::AlignCenter);
    grid->addWidget(days, 1, m);
  }
  // The year heading gets its text in applyLanguage(); its day count beneath is
  // monthlyFs4YearDays.
  year_ = new QLabel(this);
  year_->setAlignment(Qt::AlignCenter);
  grid->addWidget(year_, 0, 13);
  auto* yearDays = new QLabel(QString::number(monthlyFs4YearDays), this);
  yearDays->setAlignment(Qt::AlignCenter);
  grid->addWidget(yearDays, 1, 13);
  // The table help uses the same file for both languages.
  const BiText table{monthlyFs4TableFile, monthlyFs4TableFile};
  // Nine orientation rows by twelve months. Fs4FieldOf turns (orientation, month) into field
  // number k, which names the field "txtFs(k)" and indexes cells_.
  for (int o = 1; o <= 9; ++o) {
    auto* label = new QLabel(toQt(MonthlyFs4RowLabel(o)), this);
    label->setFont(fixed);
    grid->addWidget(label, 1 + o, 0);
    for (int m = 1; m <= 12; ++m) {
      const int k = Fs4FieldOf({o, m});
      auto* f = new Field(zoneName("txtFs", k).toLatin1().constData(), this);
      f->setFont(fixed);
      f->setFixedWidth(6 * digit + 10);
      f->setKeyHelp(monthlyFs4HelpLine);
      f->setKeyAction(Qt::Key_F2, [this, table] { showHelpFile(table); });
      addField(f);
      // Typing writes the text to the state. On leaving, the field is overwritten with
      // MonthlyFs4Text, so it shows the state's version of the value.
      connect(f, &QLineEdit::textEdited, this,
              [this, k](const QString& text) { TypeMonthlyFs4(state(), zone_, k, fromQt(text)); });
      connect(f, &Field::left, this,
              [this, f, k] { f->setText(toQt(MonthlyFs4Text(state(), zone_, k))); });
      grid->addWidget(f, 1 + o, m);
      cells_[std::size_t(k)] = f;
    }
  }
  // Up and Down keep the month and change the orientation; Tab runs along the months.
  std::vector<QWidget*> order;
  // The order runs month by month, orientation 1 to 9 within each, e.g. (1,1), (2,1) … (9,1),
  // (1,2).
  for (int m = 1; m <= 12; ++m) {
    for (int o = 1; o <= 9; ++o) order.push_back(cells_[std::size_t(Fs4FieldOf({o, m}))]);
  }
  navigator_.setOrder(order);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(zoneLine_);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addWidget(keyHelpLine());
  refresh();
}

std::string MonthlyFs4Window::caption() const {
  return MonthlyFs4Caption(state());
}

void MonthlyFs4Window::applyLanguage() {
  year_->setText(toQt(state(), monthlyFs4YearLabel));
  refresh();
}

// A zone outside 1..zoneMax shows no name. The field with focus is skipped, so a refresh never
// overwrites text being typed.
void MonthlyFs4Window::refresh() {
  const std::string name =
      zone_ >= 1 && zone_ <= zoneMax ? state().data.zones[std::size_t(zone_)].Nubez : "";
  zoneLine_->setText(toQt(state(), zoneLabel) + toQt(MonthlyFs4ZoneNumber(zone_)) +
                     QStringLiteral("   ") + toQt(name));
  for (int k = 1; k <= monthlyFs4Fields; ++k) {
    Field* f = cells_[std::size_t(k)];
    if (!f->hasFocus()) setIfChanged(f, toQt(MonthlyFs4Text(state(), zone_, k)));
  }
}

// The callback runs after the base close, which lets the standard window record the monthly
// window's closing in the state.
void MonthlyFs4Window::closeEvent(QCloseEvent* event) {
  EditWindow::closeEvent(event);
  if (closed_) closed_();
}

// ---- Standard use

StandardWindowUi::StandardWindowUi(AppContext& context, QWidget* parent)
    : EditWindow(context, parent,
                 {"Standard",
                  {"      Standard      ", "      Standard      "},
                  standardHelpFile,
                  true,
                  {}}) {
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const int digit = QFontMetrics(fixed).horizontalAdvance(QLatin1Char('0'));
  const auto caption = [this](const BiText& text) { return captionLabel(text); };
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
  constexpr int firstZoneColumn = 2;
  // Rows 0 and 1 hold each zone's number and name; zone z uses column 2 + z − 1.
  for (int z = 1; z <= zoneMax; ++z) {
    zoneHeads_[std::size_t(z)] = new QLabel(QString::number(z), this);
    zoneHeads_[std::size_t(z)]->setAlignment(Qt::AlignCenter);
    zoneNames_[std::size_t(z)] = new QLabel(this);
    zoneNames_[std::size_t(z)]->setObjectName(zoneName("lblNubez", z));
    zoneNames_[std::size_t(z)]->setAlignment(Qt::AlignCenter);
    grid->addWidget(zoneHeads_[std::size_t(z)], 0, firstZoneColumn + z - 1);
    grid->addWidget(zoneNames_[std::size_t(z)], 1, firstZoneColumn + z - 1);
  }
  int gridRow = 2;
  for (const Row& row : rows()) {
    grid->addWidget(caption(row.label), gridRow, 0);
    QLabel* unit = caption(row.unit);
    // The Eel and CAE unit labels are kept because their text comes from the state in
    // applyLanguage(); the other units are fixed captions.
    if (row.field == StandardField::Eel) eelUnit_ = unit;
    if (row.field == StandardField::CAE) caeUnit_ = unit;
    grid->addWidget(unit, gridRow, 1);
    for (int z = 1; z <= zoneMax; ++z) {
      auto* f = new Field(zoneName(row.name, z).toLatin1().constData(), this);
      f->setFont(fixed);
      f->setAlignment(Qt::AlignRight);
      f->setFixedWidth(8 * digit + 12);
      lockedLooksLikeWindow(f);
      addField(f);
      // cells_ maps a field back to its zone and row for fieldLeft(); columns_ maps each zone's
      // rows to fields for refresh() and navigation.
      cells_[f] = {z, row.field};
      columns_[std::size_t(z)][row.field] = f;
      f->installEventFilter(this);
      // Typing updates the state; entering fills lines_ and shows the messages; leaving validates
      // through fieldLeft().
      connect(f, &QLineEdit::textEdited, this, [this, z, field = row.field](const QString& text) {
        TypeStandardField(state(), z, field, fromQt(text));
      });
      connect(f, &Field::entered, this, [this, z, field = row.field] {
        EnterStandardField(state(), z, field, lines_);
        showMessageLines();
      });
      connect(f, &Field::left, this, [this, f] { fieldLeft(f); });
      // Only these four rows get an F2 action; pressF2() asks the state what F2 opens for that
      // zone and field.
      if (row.field == StandardField::CAE || row.field == StandardField::etav ||
          row.field == StandardField::fv || row.field == StandardField::Fs4) {
        f->setKeyAction(Qt::Key_F2, [this, z, field = row.field] { pressF2(z, field); });
      }
      grid->addWidget(f, gridRow, firstZoneColumn + z - 1);
    }
    ++gridRow;
    // Directly under the category row comes a row of category names, wrapped to the field width.
    if (row.field == StandardField::Gek) {
      for (int z = 1; z <= zoneMax; ++z) {
        auto* name = new QLabel(this);
        name->setObjectName(zoneName("lblGekbez", z));
        name->setAlignment(Qt::AlignCenter);
        name->setWordWrap(true);
        name->setFixedWidth(8 * digit + 12);
        // Room for a category name on two lines, whatever the scale.
        name->setMinimumHeight(2 * name->fontMetrics().lineSpacing());
        categoryNames_[std::size_t(z)] = name;
        grid->addWidget(name, gridRow, firstZoneColumn + z - 1);
      }
      ++gridRow;
    }
    // Directly under the fv row comes a label-only row showing each zone's qth.
    if (row.field == StandardField::fv) {
      grid->addWidget(caption(qthLabel), gridRow, 0);
      grid->addWidget(caption(qthUnit), gridRow, 1);
      for (int z = 1; z <= zoneMax; ++z) {
        auto* q = new QLabel(this);
        q->setObjectName(zoneName("lblVpth", z));
        q->setFont(fixed);
        q->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        q->setIndent(6);
        qth_[std::size_t(z)] = q;
        grid->addWidget(q, gridRow, firstZoneColumn + z - 1);
      }
      ++gridRow;
    }
  }
  // The var boxes under the Fs4 fields.
  grid->addWidget(caption(varLabel), gridRow, 1);
  // The var boxes sit under the last table row. A click writes the state and refreshes the whole
  // window, since enabled states and texts can depend on the flag.
  for (int z = 1; z <= zoneMax; ++z) {
    auto* box = new QCheckBox(this);
    box->setObjectName(zoneName("chkFs", z));
    box->installEventFilter(this);
    connect(box, &QCheckBox::clicked, this, [this, z](bool checked) {
      ClickFs4Var(state(), z, checked);
      refresh();
    });
    var_[std::size_t(z)] = box;
    grid->addWidget(box, gridRow, firstZoneColumn + z - 1, Qt::AlignCenter);
  }
  // The column after the last zone takes the spare width, keeping zone columns at their fixed
  // size.
  grid->setColumnStretch(firstZoneColumn + zoneMax, 1);

  error_ = new MessageLine(MessageLine::Kind::Error, this);
  warning_ = new MessageLine(MessageLine::Kind::Warning, this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addWidget(error_);
  layout->addWidget(warning_);
  // Some help lines hold a whole table; they wrap instead of widening the window.
  keyHelpLine()->setWordWrap(true);
  layout->addWidget(keyHelpLine());

  // Tab and Up/Down run down a zone's column, then on to the next zone.
  std::vector<QWidget*> order;
  for (int z = 1; z <= zoneMax; ++z) {
    for (const Row& row : rows()) order.push_back(columns_[std::size_t(z)][row.field]);
    order.push_back(var_[std::size_t(z)]);
  }
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  navigator_.setOrder(order);
}

std::string StandardWindowUi::caption() const {
  return StandardCaption(state());
}

void StandardWindowUi::applyLanguage() {
  eelUnit_->setText(toQt(EelUnitLabel(state())));
  caeUnit_->setText(toQt(CaeUnitLabel(state())));
}

// Any open monthly window is closed first; ActivateStandard fills lines_, and refresh() then shows
// the fields and those messages.
void StandardWindowUi::activated() {
  closeMonthly();
  ActivateStandard(state(), window_, lines_);
  refresh();
}

void StandardWindowUi::closeEvent(QCloseEvent* event) {
  EditWindow::closeEvent(event);
  closeMonthly();
}

// Only checkboxes are handled. Focusing one shows the var help line; leaving it restores the plain
// F1 line and tells the state through LeaveFs4Var. All events still pass to EditWindow.
bool StandardWindowUi::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QCheckBox*>(watched);
  if (box && event->type() == QEvent::FocusIn) {
    keyHelpLine()->setText(toQt(state(), fs4VarHelpLine));
  } else if (box && event->type() == QEvent::FocusOut) {
    keyHelpLine()->setText(toQt(state(), BiText{" F1 = Hilfe", " F1 = Aide"}));
    LeaveFs4Var(state(), window_);
  }
  return EditWindow::eventFilter(watched, event);
}

// cells_.at throws for a field not registered in the constructor. The text is copied before
// commitEdit runs the leave logic.
void StandardWindowUi::fieldLeft(Field* field) {
  const Cell cell = cells_.at(field);
  const std::string text = fromQt(field->text());
  commitEdit(
      [&] { return LeaveStandardField(state(), window_, cell.zone, cell.field, text, lines_); });
}

// The state decides the target, so the same key can show a picture, a table or the monthly window,
// or do nothing.
void StandardWindowUi::pressF2(int zone, StandardField field) {
  switch (StandardF2Target(state(), zone, field)) {
    case StandardF2::HeatCapacityPicture:
      showHelpFile(heatCapacityPictureFile);
      break;
    case StandardF2::VentilationPicture:
      showHelpFile(ventilationPictureFile);
      break;
    case StandardF2::MonthlyFs4:
      openMonthly(zone);
      break;
    case StandardF2::FsTable:
      showHelpFile(fsTableHelpFile);
      break;
    case StandardF2::None:
      break;
  }
}

// Any previous monthly window is closed first, so only one is open at a time. It is parented to
// the root window. The QPointer makes the close callback do nothing if this window no longer
// exists.
void StandardWindowUi::openMonthly(int zone) {
  closeMonthly();
  // A window of its own beside this one; this window closes it when it is activated again.
  const QPointer<StandardWindowUi> self(this);
  monthly_ = new MonthlyFs4Window(context(), &rootWindow(*this), zone, [self] {
    if (self) CloseMonthlyFs4(self->state(), self->window_);
  });
  monthly_->show();
  monthly_->activateWindow();
}

// Only a visible monthly window is closed, but the pointer is cleared either way.
void StandardWindowUi::closeMonthly() {
  if (monthly_ && monthly_->isVisible()) monthly_->close();
  monthly_ = nullptr;
}

void StandardWindowUi::showMessageLines() {
  showMessages(state(), lines_, *error_, *warning_);
}

// Zones above ZoneCount are hidden along with all their controls and are not updated; with
// ZoneCount = 2, only zones 1 and 2 are shown and filled.
void StandardWindowUi::refresh() {
  const ProgramState& s = state();
  const int zones = s.data.project.ZoneCount;
  for (int z = 1; z <= zoneMax; ++z) {
    const bool shown = z <= zones;
    const ZoneStandard& zs = s.data.zoneStandards[std::size_t(z)];
    zoneHeads_[std::size_t(z)]->setVisible(shown);
    zoneNames_[std::size_t(z)]->setVisible(shown);
    categoryNames_[std::size_t(z)]->setVisible(shown);
    qth_[std::size_t(z)]->setVisible(shown);
    var_[std::size_t(z)]->setVisible(shown);
    for (auto& [field, f] : columns_[std::size_t(z)]) f->setVisible(shown);
    if (!shown) continue;
    zoneNames_[std::size_t(z)]->setText(toQt(s.data.zones[std::size_t(z)].Nubez));
    categoryNames_[std::size_t(z)]->setText(toQt(CategoryNameOf(s, z)));
    qth_[std::size_t(z)]->setText(toQt(NumberText(zs.qth, s.decimalSeparator)));
    // Any Fs4Var value other than flagFalse counts as checked.
    var_[std::size_t(z)]->setChecked(zs.Fs4Var != flagFalse);
    var_[std::size_t(z)]->setEnabled(Fs4VarEnabled(zs));
    for (auto& [field, f] : columns_[std::size_t(z)]) {
      if (field == StandardField::Fs4) {
        // Variable values are edited month by month; F2 still reaches them from here.
        f->setReadOnly(!StandardFieldEnabled(zs, field));
      } else {
        // Other fields are disabled outright, showing the window colour set by
        // lockedLooksLikeWindow().
        f->setEnabled(StandardFieldEnabled(zs, field));
      }
      f->setKeyHelp(StandardHelpLine(s, z, field));
      // Help lines are set for every field, but text only where it changed.
      setIfChanged(f, toQt(StandardFieldText(s, z, field)));
    }
  }
  // The focused field's help line may have changed with its zone.
  if (auto* f = qobject_cast<Field*>(focusWidget()); f && cells_.count(f)) {
    keyHelpLine()->setText(toQt(s, f->keyHelp()));
  }
  // Messages are redrawn from lines_ after every refresh.
  showMessageLines();
}

}  // namespace orva::app
