// The program settings window frmBenutz.
#include "shell/settingswindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/field.h"
#include "filechooser.h"
#include "mainwindow.h"
#include "qtext.h"
#include "shell/configwindows.h"
#include "text/number.h"
#include "windowparts.h"

namespace orva::app {

namespace {

// Captions for the twelve address slots, indexed like Settings::Arpv: 0 to 5 are the architect's
// block and 6 to 11 the author's. The layout below places only base+0..2, base+3 and base+5, so
// the empty entries 4 and 10 are never shown.
const BiText arpvLabels[12] = {
    {"Architekt", "Auteur du projet"},
    {"Sachbearbeitung", "Personne en charge"},
    {"Adresse", "Adresse"},
    {"Tel", "Tel"},
    {"", ""},
    {"E-mail", "E-mail"},
    {"Verfasser", "Auteur du justificatif"},
    {"Sachbearbeitung", "Personne en charge"},
    {"Adresse", "Adresse"},
    {"Tel", "Tel"},
    {"", ""},
    {"E-mail", "E-mail"},
};

// Returns nullopt when the user cancels, otherwise the chosen font. With `title` false the dialog
// offers only monospaced fonts.
std::optional<QFont> runFontDialog(QWidget* parent, const QFont& current, bool title) {
  bool ok = false;
  // The documents align their columns by character positions: the normal font has fixed pitch.
  const QFontDialog::FontDialogOptions options =
      title ? QFontDialog::FontDialogOptions() : QFontDialog::MonospacedFonts;
  const QFont font = QFontDialog::getFont(&ok, current, parent, QString(), options);
  if (!ok) return std::nullopt;
  return font;
}

}  // namespace

// Refreshes the main window directly when the root is one, then sends a LanguageChange event to
// the root.
void showLanguageEverywhere(QWidget& anyWindow) {
  QWidget& root = rootWindow(anyWindow);
  if (auto* main = qobject_cast<MainWindow*>(&root)) main->refresh();
  // Qt hands the event on to every child, the secondary windows among them.
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(&root, &change);
}

// Without a `chooser` the window builds and owns a QtFileChooser, so chooser_ is never null after
// construction.
SettingsWindowUi::SettingsWindowUi(AppContext& context, QWidget* parent, FileChooser* chooser)
    : EditWindow(context, parent, {"frmBenutz", {"", ""}, settingsHelpFile, false, {}}),
      chooser_(chooser) {
  if (!chooser_) {
    ownChooser_ = std::make_unique<QtFileChooser>(this);
    chooser_ = ownChooser_.get();
  }
  // Default for the replaceable font dialog; pickFont reaches the dialog only through this member.
  chooseFont = [this](const QFont& current, bool title) {
    return runFontDialog(this, current, title);
  };
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSize(9);
  // Every width in the window is a multiple of the width of '0' in the 9 pt fixed font, plus
  // padding. For example, at 7 px a margin field is 8*7+12 = 68 px wide.
  const int digit = QFontMetrics(fixed).horizontalAdvance(QLatin1Char('0'));
  const auto caption = [this](const BiText& text) { return captionLabel(text); };
  std::vector<QWidget*> order;
  // Registers a Field with the edit window, by name in fields_, and in `order`, which later sets
  // the tab order and the navigator. Fields made without this helper get none of the three.
  const auto field = [&](const char* name) {
    auto* f = new Field(name, this);
    addField(f);
    fields_[name] = f;
    order.push_back(f);
    return f;
  };

  // Index 0 is German and 1 is French. The event filter lets a FocusOut of the combo store the
  // choice.
  language_ = new QComboBox(this);
  language_->setObjectName(QStringLiteral("cboSprak"));
  language_->addItems({QStringLiteral("deutsch"), QString::fromUtf8("français")});
  language_->installEventFilter(this);
  order.push_back(language_);

  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(3);
  grid->setHorizontalSpacing(8);
  int row = 0;
  grid->addWidget(caption({"Sprache", "Langue"}), row, 0);
  grid->addWidget(language_, row++, 1, Qt::AlignLeft);

  // Font name, bold and size; only F2 changes them.
  for (const bool title : {false, true}) {
    const char* const names[3] = {title ? "txtFona1" : "txtFona0", title ? "txtFobo1" : "txtFobo0",
                                  title ? "txtFosi1" : "txtFosi0"};
    auto* line = new QHBoxLayout;
    for (int k = 0; k < 3; ++k) {
      // Only the font name (k == 0) goes through field(), so only it gets a tab stop and
      // navigation. The bold and size fields get no focus and sit in fields_ only so refresh() can
      // fill them.
      Field* f = k == 0 ? field(names[k]) : new Field(names[k], this);
      f->setReadOnly(true);
      if (k > 0) {
        f->setFocusPolicy(Qt::NoFocus);
        fields_[names[k]] = f;
      }
      // Widths are 30, 10 and 6 digits plus 12 px for name, bold and size. At a 7 px digit that
      // gives 222, 82 and 54 px.
      f->setFixedWidth((k == 0 ? 30 : k == 1 ? 10 : 6) * digit + 12);
      line->addWidget(f);
    }
    line->addStretch();
    Field* name = fields_[names[0]];
    name->setKeyHelp(fontFieldHelp);
    // F2 in the name field opens the font dialog for that same font, normal or title.
    name->setKeyAction(Qt::Key_F2, [this, title] { pickFont(title); });
    grid->addWidget(caption(title ? BiText{"Titelschrift", "Caractères titres"}
                                  : BiText{"Normale Schrift", "Caractères normaux"}),
                    row, 0);
    grid->addLayout(line, row++, 1);
  }

  Field* rando = field("txtRando");
  Field* randl = field("txtRandL");
  Field* pglen = field("txtPglen");
  for (Field* f : {rando, randl, pglen}) f->setFixedWidth(8 * digit + 12);
  // Each keystroke is written through TypeMargin straight into the setting. Whether the text was
  // acceptable is checked only when the field is left.
  connect(rando, &QLineEdit::textEdited, this, [this](const QString& t) {
    TypeMargin(state().settings.Rando, fromQt(t), state().decimalSeparator);
  });
  connect(randl, &QLineEdit::textEdited, this, [this](const QString& t) {
    TypeMargin(state().settings.RandL, fromQt(t), state().decimalSeparator);
  });
  connect(pglen, &QLineEdit::textEdited, this, [this](const QString& t) {
    // The page length follows each keystroke and is never restored on leaving.
    state().settings.Pglen = TypePageLength(fromQt(t), state().decimalSeparator);
  });
  // A margin typed beyond the limit keeps the margin the field was entered with, not one the
  // typing passed on its way; the field then shows the margin that holds.
  for (auto [f, margin] :
       {std::pair{rando, &Settings::Rando}, std::pair{randl, &Settings::RandL}}) {
    // A single member serves both margin fields: entering either field overwrites it with that
    // field's current margin.
    connect(f, &Field::entered, this,
            [this, margin] { marginOnEntry_ = state().settings.*margin; });
    connect(f, &Field::left, this, [this, f, margin] {
      // The probe re-checks the final text without touching the setting a second time. Only a
      // failed check restores the margin saved on entry.
      std::int16_t probe = 0;
      if (!TypeMargin(probe, fromQt(f->text()), state().decimalSeparator)) {
        state().settings.*margin = marginOnEntry_;
      }
      refresh();
    });
  }
  // The page length field only refreshes on leaving, which reformats the value set by the last
  // keystroke.
  connect(pglen, &Field::left, this, [this] { refresh(); });
  grid->addWidget(caption({"Rand oben", "Marge en haut"}), row, 0);
  grid->addWidget(rando, row++, 1, Qt::AlignLeft);
  grid->addWidget(caption({"Rand links", "Marge à gauche"}), row, 0);
  grid->addWidget(randl, row++, 1, Qt::AlignLeft);
  grid->addWidget(caption({"Seitenhöhe ", "Hauteur de la page"}), row, 0);
  grid->addWidget(pglen, row++, 1, Qt::AlignLeft);

  // The false pass is the ORVA data folder (PathK) and the true pass is the Sovik folder (PathW).
  // Typing stores the raw text, and F2 opens the folder dialog.
  for (const bool predecessor : {false, true}) {
    Field* f = field(predecessor ? "txtPathW" : "txtPathK");
    f->setMinimumWidth(60 * digit);
    f->setKeyHelp(folderFieldHelp);
    f->setKeyAction(Qt::Key_F2, [this, predecessor] { pickFolder(predecessor); });
    connect(f, &QLineEdit::textEdited, this, [this, predecessor](const QString& t) {
      (predecessor ? state().settings.PathW : state().settings.PathK) = fromQt(t);
    });
    grid->addWidget(caption(predecessor ? BiText{"Pfad Sovik-Daten", "Chemin d'accès Sovik"}
                                        : BiText{"Pfad ORVA-Daten ", "Chemin d'accès ORVA"}),
                    row, 0);
    grid->addWidget(f, row++, 1);
  }

  // Default address texts: the architect's block, then the author's; telephone and e-mail on
  // one line.
  grid->setRowMinimumHeight(row++, digit);
  // Only the indices for which ArpvHasField holds get a field. addresses_ maps the Arpv index to
  // its field, and the field's length is capped by ArpvMaxLength.
  for (int i = 0; i < 12; ++i) {
    if (!ArpvHasField(i)) continue;
    // Named after the Arpv index; for example, index 7, the author's "Sachbearbeitung", becomes
    // "txtArpv(7)".
    Field* f = field(QStringLiteral("txtArpv(%1)").arg(i).toLatin1().constData());
    f->setFont(fixed);
    f->setMaxLength(ArpvMaxLength(i));
    connect(f, &QLineEdit::textEdited, this,
            [this, i](const QString& t) { state().settings.Arpv[std::size_t(i)] = fromQt(t); });
    addresses_[i] = f;
  }
  // For each block (0 and 6), slots base..base+2 get one row with a caption each. Telephone
  // (base+3) and e-mail (base+5) share the next row, captioned by the base+3 label, with the
  // e-mail caption inline. For base 6 that gives rows for 6, 7 and 8, then 9 and 11 on one line.
  for (const int base : {0, 6}) {
    if (base == 6) grid->setRowMinimumHeight(row++, digit / 2);
    for (int i = base; i < base + 3; ++i) {
      addresses_[i]->setMinimumWidth(60 * digit);
      grid->addWidget(caption(arpvLabels[i]), row, 0);
      grid->addWidget(addresses_[i], row++, 1);
    }
    auto* line = new QHBoxLayout;
    for (int i : {base + 3, base + 5}) {
      addresses_[i]->setMinimumWidth(28 * digit);
      if (i == base + 5) line->addWidget(caption(arpvLabels[i]));
      line->addWidget(addresses_[i]);
    }
    grid->addWidget(caption(arpvLabels[base + 3]), row, 0);
    grid->addLayout(line, row++, 1);
  }
  grid->setColumnStretch(1, 1);

  save_ = new QPushButton(this);
  save_->setObjectName(QStringLiteral("cmdSpeichern"));
  connect(save_, &QPushButton::clicked, this, [this] { save(); });
  order.push_back(save_);
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("lblMeld"));
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  message_->setWordWrap(true);
  auto* commands = new QHBoxLayout;
  commands->addWidget(save_);
  commands->addWidget(message_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(digit);
  layout->addLayout(commands);
  layout->addStretch();
  layout->addWidget(keyHelpLine());

  // Tab in screen order: language first.
  std::vector<QWidget*> tabs{language_};
  for (QWidget* w : order) {
    if (w != language_) tabs.push_back(w);
  }
  // Chains neighbouring pairs: n widgets take n-1 setTabOrder calls.
  for (std::size_t i = 1; i < tabs.size(); ++i) setTabOrder(tabs[i - 1], tabs[i]);
  // The navigator gets only the Field widgets, in tab order; the combo and the save button are
  // left out.
  std::vector<QWidget*> fieldsOnly;
  for (QWidget* w : tabs) {
    if (qobject_cast<Field*>(w)) fieldsOnly.push_back(w);
  }
  navigator_.setOrder(fieldsOnly);
  // Fills every field from the settings once the window is built.
  refresh();
}

SettingsWindowUi::~SettingsWindowUi() = default;

std::string SettingsWindowUi::caption() const {
  return SettingsCaption(state());
}

// The "&" sets the mnemonic letter. refresh() then renders the bold/regular words in the new
// language.
void SettingsWindowUi::applyLanguage() {
  save_->setText(toQt(state(), BiText{"&Speichern", "Enregi&strer"}));
  refresh();
}

// A focused field is never overwritten, so text being typed stays as typed. A field that already
// shows the text is left alone.
void SettingsWindowUi::refresh() {
  const Settings& s = state().settings;
  const auto show = [this](const char* name, const std::string& text) {
    Field* f = fields_.at(name);
    if (!f->hasFocus() && f->text() != toQt(text)) f->setText(toQt(text));
  };
  const char sep = state().decimalSeparator;
  show("txtFona0", s.Fona0);
  // The bold flag is shown as a word in the current language; any value other than flagFalse
  // counts as bold.
  show("txtFobo0", state().text(s.Fobo0 != flagFalse ? boldText : regularText));
  show("txtFosi0", NumberText(s.Fosi0, sep));
  show("txtFona1", s.Fona1);
  show("txtFobo1", state().text(s.Fobo1 != flagFalse ? boldText : regularText));
  show("txtFosi1", NumberText(s.Fosi1, sep));
  // Margins are shown as plain integers, while the page length uses the program's decimal
  // separator.
  show("txtRando", std::to_string(s.Rando));
  show("txtRandL", std::to_string(s.RandL));
  show("txtPglen", NumberText(s.Pglen, sep));
  show("txtPathK", s.PathK);
  show("txtPathW", s.PathW);
  for (auto& [i, f] : addresses_) {
    const QString text = toQt(s.Arpv[std::size_t(i)]);
    if (!f->hasFocus() && f->text() != text) f->setText(text);
  }
  // Any nonzero Language selects index 1 (French).
  if (!language_->hasFocus()) language_->setCurrentIndex(state().Language != 0 ? 1 : 0);
}

// Builds the dialog's starting font from the stored name, bold flag and size. A size of 0 or below
// keeps Qt's default size.
void SettingsWindowUi::pickFont(bool title) {
  Settings& s = state().settings;
  QFont current(toQt(title ? s.Fona1 : s.Fona0));
  current.setBold((title ? s.Fobo1 : s.Fobo0) != flagFalse);
  const float size = title ? s.Fosi1 : s.Fosi0;
  if (size > 0) current.setPointSizeF(size);
  const std::optional<QFont> chosen = chooseFont(current, title);
  if (!chosen) return;
  (title ? s.Fona1 : s.Fona0) = fromQt(chosen->family());
  (title ? s.Fobo1 : s.Fobo0) = toFlag(chosen->bold());
  (title ? s.Fosi1 : s.Fosi0) = LimitFontSize(static_cast<float>(chosen->pointSizeF()), title);
  // F2 was pressed in the name field, so it still has focus and refresh() would skip it. The name
  // is therefore set here directly.
  Field* name = fields_.at(title ? "txtFona1" : "txtFona0");
  name->setText(toQt(title ? s.Fona1 : s.Fona0));
  refresh();
}

// On cancel nothing changes. Otherwise FolderOfChosenFile reduces the chosen path to its folder.
// The field is set directly because it holds focus while F2 runs.
void SettingsWindowUi::pickFolder(bool predecessor) {
  const std::optional<std::string> path =
      chooser_->choose(FolderDialogRequest(state(), predecessor));
  if (!path) return;
  std::string& folder = predecessor ? state().settings.PathW : state().settings.PathK;
  folder = FolderOfChosenFile(*path);
  fields_.at(predecessor ? "txtPathW" : "txtPathK")->setText(toQt(folder));
}

// Only index 1 maps to 1; any other index maps to 0. Nothing happens unless the choice differs, so
// repeated calls from focus-out, close and save broadcast a change at most once.
void SettingsWindowUi::storeLanguage() {
  const std::int16_t chosen = language_->currentIndex() == 1 ? 1 : 0;
  if (chosen == state().Language) return;
  state().Language = chosen;
  showLanguageEverywhere(*this);
}

void SettingsWindowUi::save() {
  // The language is stored first, so the settings are saved with the language now shown in the
  // combo.
  storeLanguage();
  const SettingsSaveResult result = SaveSettingsCommand(state());
  message_->setText(toQt(result.message));
}

void SettingsWindowUi::closeEvent(QCloseEvent* event) {
  EditWindow::closeEvent(event);
  // Closing commits the language choice too, whether or not it was saved.
  storeLanguage();
}

bool SettingsWindowUi::eventFilter(QObject* watched, QEvent* event) {
  // The language is committed when the combo loses focus, not on each index change. The event
  // always goes on to the base filter.
  if (watched == language_ && event->type() == QEvent::FocusOut) storeLanguage();
  return EditWindow::eventFilter(watched, event);
}

}  // namespace orva::app
