// The main window frmSelect: layout, summary panel and the commands of its own.
#include "mainwindow.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QShortcut>
#include <QVBoxLayout>

#include "qtext.h"
#include "shell/brand.h"
#include "shell/help.h"
#include "shell/newexit.h"
#include "showhelp.h"
#include "windowparts.h"

namespace orva::app {

namespace {

// The calm backdrop in place of a background picture.
class Backdrop : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // The gradient runs from the top-left corner to a point at 35% of the width on the bottom edge,
  // so it falls mostly downward. In a 1000 × 700 window it ends at (350, 700). The whole rectangle
  // is repainted on every paint.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, width() * 0.35, height());
    gradient.setColorAt(0, QColor(246, 249, 244));
    gradient.setColorAt(1, QColor(214, 228, 216));
    painter.fillRect(rect(), gradient);
  }
};

const BiText titleText{"   KENNWERTE  ENERGIE  VON  GEBÄUDEN",
                       "   VALEURS ÉNERGÉTIQUES DES BÂTIMENTS"};
const BiText title2Text{"Komplexe  Gebäude     nach  SIA 380/1:2007/2009/2016,  EN ISO 13790",
                        "Bâtiments  complexes     selon  SIA 380/1:2007/2009/2016,  EN ISO 13790"};

QFont scaledFont(const QFont& base, double factor, bool bold) {
  QFont f(base);
  f.setPointSizeF(base.pointSizeF() * factor);
  f.setBold(bold);
  return f;
}

}  // namespace

// Order matters: the panel and the menus must exist before refresh() at the end, which fills their
// captions, the summary values and the menu enabling.
MainWindow::MainWindow(ProgramState& state, Asker& asker, AutosaveSaver saveAutosave,
                       QWidget* parent)
    : QMainWindow(parent), context_(state, asker) {
  context_.saveAutosave = std::move(saveAutosave);
  setObjectName(QStringLiteral("frmSelect"));
  buildPanel();
  buildMenus();

  // F1 is a window shortcut, so it also works when no menu item has focus.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, &MainWindow::showMainHelp);
  // Ctrl+Alt+B reaches the catalog opener, which has no menu item of its own, with graph kind 0.
  auto* catalog = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B), this);
  connect(catalog, &QShortcut::activated, this, [this] { open(catalogOpener, 0); });

  resize(1024, 700);
  refresh();
}

MainWindow::~MainWindow() = default;

// The label has no parent yet; adding it to a layout later gives it the layout's widget as parent.
QLabel* MainWindow::label(const char* name) {
  auto* l = new QLabel;
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

// Each caption label goes into labelCaptions_ so applyLanguage() can reword it. Each value label
// is kept in a member so refresh() can fill it; nothing here sets those values.
void MainWindow::buildPanel() {
  auto* backdrop = new Backdrop;
  setCentralWidget(backdrop);
  // close() runs closeEvent(), so Escape asks the same exit question as closing the window.
  addEscapeButton(*backdrop, [this] { close(); });
  // Every font below is scaled from the window font as it is when the panel is built.
  const QFont base = font();

  titel_ = label("lblTitel");
  titel_->setFont(scaledFont(base, 2.0, true));
  QPalette green = titel_->palette();
  green.setColor(QPalette::WindowText, QColor(22, 120, 48));
  titel_->setPalette(green);
  titel2_ = label("lblTitel2");
  titel2_->setFont(scaledFont(base, 1.15, false));

  auto* panel = new QFrame;
  panel->setObjectName(QStringLiteral("fraZusfassung"));
  // The id selector styles the frame alone, so the labels inside it get no border or background of
  // their own.
  panel->setStyleSheet(QStringLiteral(
      "#fraZusfassung { background: rgba(255, 255, 255, 215); border: 1px solid #b4c6b7;"
      " border-radius: 6px; }"));
  panel->setMaximumWidth(680);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(24, 16, 24, 20);
  grid->setHorizontalSpacing(32);
  grid->setVerticalSpacing(13);
  QLabel* zusfassung = label("lbZusfassung");
  zusfassung->setFont(scaledFont(base, 1.3, true));
  labelCaptions_.push_back({zusfassung, {"Zusammenfassung", "Résumé"}});
  // The heading spans both columns of row 0, so the rows below start at grid row 1.
  grid->addWidget(zusfassung, 0, 0, 1, 2);

  // The caption label's object name, the value label's object name, the caption in both languages,
  // and the member that receives the value label.
  struct Row {
    const char* caption;
    const char* value;
    BiText text;
    QLabel** field;
  };
  const Row rows[] = {
      {"lbStandard", "lblStandard", {"Standard", "Standard"}, &standard_},
      {"lbMeteo", "lblMeteo", {"Station", "Station"}, &meteo_},
      {"lbEbf", "lblEbf", {"AE", "AE"}, &ebf_},
      {"lbQh", "lblQh", {"Qh   Qh,li", "Qh   Qh,li"}, &qh_},
      {"lbQheff", "lblQheff", {"Qh,eff", "Qh,eff"}, &qheff_},
      {"lbDatum", "lblDatum", {"Speicherdatum", "Enregistrement"}, &datum_},
  };
  // The six rows take grid rows 1 to 6, caption in column 0 and value in column 1.
  int r = 1;
  for (const Row& row : rows) {
    QLabel* caption = label(row.caption);
    caption->setFont(scaledFont(base, 1.1, false));
    QPalette muted = caption->palette();
    muted.setColor(QPalette::WindowText, QColor(70, 84, 74));
    caption->setPalette(muted);
    labelCaptions_.push_back({caption, row.text});
    QLabel* value = label(row.value);
    value->setFont(scaledFont(base, 1.2, true));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    *row.field = value;
    grid->addWidget(caption, r, 0);
    grid->addWidget(value, r, 1);
    ++r;
  }
  // Only the value column stretches, so long values take the spare width and the captions stay
  // narrow.
  grid->setColumnStretch(1, 1);

  QLabel* marke = label("lblMarke");
  // The brand word and the maker line are set once and are not in labelCaptions_, so a change of
  // language leaves them as they are.
  marke->setText(toQt(brandWord));
  marke->setFont(scaledFont(base, 2.6, true));
  QPalette brand = marke->palette();
  brand.setColor(QPalette::WindowText, QColor(128, 160, 136));
  marke->setPalette(brand);
  marke->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  QLabel* hersteller = label("lblHersteller");
  hersteller->setText(toQt(makerIdentification).trimmed());
  // The maker line shares the brand colour but keeps the base font size.
  hersteller->setPalette(brand);
  hersteller->setAlignment(Qt::AlignRight);

  QLabel* dateiinfo = label("lbDateiinfo");
  dateiinfo->setFont(scaledFont(base, 1.0, true));
  labelCaptions_.push_back({dateiinfo, {"Datei-Info", "Info fichier"}});
  datei_ = label("lblDatei");
  // A long path is cut at the window's edge instead of widening the window.
  datei_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  QLabel* hlz = label("lblHlz");
  labelCaptions_.push_back({hlz, {"F1 =  Hilfe", "F1 = Aide"}});

  auto* separator = new QFrame;
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);
  auto* statusRow = new QHBoxLayout;
  statusRow->setSpacing(12);
  statusRow->addWidget(dateiinfo);
  // The file path takes all the width between "Datei-Info" and the help hint.
  statusRow->addWidget(datei_, 1);
  statusRow->addWidget(hlz);

  auto* brandColumn = new QVBoxLayout;
  brandColumn->setSpacing(0);
  // The stretch above the brand pushes the word and the maker line to the bottom of the middle
  // row.
  brandColumn->addStretch();
  brandColumn->addWidget(marke);
  brandColumn->addWidget(hersteller);
  auto* middle = new QHBoxLayout;
  // The panel is aligned to the top; with stretch 3 against 1 it grows up to its 680 px maximum
  // before the gap to the brand column widens.
  middle->addWidget(panel, 3, Qt::AlignTop);
  middle->addStretch(1);
  middle->addLayout(brandColumn);

  auto* layout = new QVBoxLayout(backdrop);
  layout->setContentsMargins(32, 22, 32, 12);
  layout->setSpacing(6);
  layout->addWidget(titel_);
  layout->addWidget(titel2_);
  layout->addSpacing(34);
  // Only the middle row stretches, so extra height goes there and the separator and status row
  // stay at the bottom.
  layout->addLayout(middle, 1);
  layout->addSpacing(10);
  layout->addWidget(separator);
  layout->addLayout(statusRow);
}

void MainWindow::applyLanguage() {
  const ProgramState& state = context_.state;
  // The main title is the program tag followed by the text of the current language; the second
  // title has no tag.
  titel_->setText(toQt(state.ProgramTag + state.text(titleText)));
  titel2_->setText(toQt(state, title2Text));
  // Labels come from buildPanel() and menu actions from buildMenus(); both lists are reworded on
  // every refresh.
  for (auto& [l, text] : labelCaptions_) l->setText(toQt(state, text));
  for (auto& [action, text] : menuCaptions_) action->setText(toQt(state, text));
}

// Captions come first so the window title and summary appear in the current language.
// updateMenus() comes last so enabling follows the state just read.
void MainWindow::refresh() {
  applyLanguage();
  summary_ = RefreshSummary(context_.state);
  setWindowTitle(toQt(summary_.caption));
  standard_->setText(toQt(summary_.standard));
  meteo_->setText(toQt(summary_.meteo));
  ebf_->setText(toQt(summary_.ebf));
  qh_->setText(toQt(summary_.qh));
  qheff_->setText(toQt(summary_.qheff));
  datum_->setText(toQt(summary_.datum));
  datei_->setText(toQt(context_.state.app.StatusLine));
  // The tooltip repeats the full path, which the label cuts at the window's edge.
  datei_->setToolTip(datei_->text());
  updateMenus();
}

void MainWindow::closeSecondaryWindows() {
  // Children before their parents, so that a window closing its own children finds them gone.
  const QList<QWidget*> children = findChildren<QWidget*>();
  // QPointer turns null when an earlier close deletes a window, so such a window is skipped
  // instead of touched again.
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : children) {
    // Only top-level windows and dialogs count; any other child widget is left alone, and hidden
    // windows are skipped below.
    if (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog) windows.append(w);
  }
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if (*it && (*it)->isVisible()) (*it)->close();
  }
}

void MainWindow::newProject() {
  // Secondary windows close first so none of them is left showing the old project. refresh() then
  // shows the new one.
  closeSecondaryWindows();
  NewProject(context_.state, context_.asker, NewMode::Menu);
  refresh();
}

void MainWindow::printEntry() {
  ProgramState& state = context_.state;
  // When printing is refused, the user gets a message and no printer dialog.
  if (PrintRefused(state)) {
    Question q;
    q.title = state.ProgramTag;
    q.text = printRefusedText;
    context_.asker.ask(q);
    return;
  }
  QPrinter& printer = context_.printer();
  if (!context_.choosePrinter(printer, this)) return;
  // The copy count is kept in the state for the print window opened next.
  state.app.Copies = std::int16_t(printer.copyCount());
  // The documents print themselves that many times; the printer must not repeat them.
  printer.setCopyCount(1);
  open(printWindowOpener, 0);
}

// The dialog is non-native so the name filters and the hidden filter details behave the same on
// every platform. The filter of the current language comes first and is selected.
std::unique_ptr<QFileDialog> MainWindow::makeManualDialog() {
  const ProgramState& state = context_.state;
  // Qt separates patterns at blanks, even inside a set, so the blank after the French names'
  // first character is matched as "none of the visible ASCII characters '!' to '~'". The
  // patterns stay out of sight.
  const QString german = QStringLiteral("Hilfe-Dateien  *.hlp,  *.bmp (?_*.??p)");
  // For example, "2_Administration.hlp" matches the German filter and "2 Administration.hlp" the
  // French one.
  const QString french = QStringLiteral("Fichiers d'aide  *.hlp,  *.bmp (?[!!-~]*.??p)");
  auto dialog = std::make_unique<QFileDialog>(
      this, toQt(state.ProgramTag + state.text(BiText{"      Handbuch", "      Manuel"})));
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setOption(QFileDialog::HideNameFilterDetails);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setDirectory(toQt(state.programFolder));
  dialog->setNameFilters(state.french() ? QStringList{french, german}
                                        : QStringList{german, french});
  dialog->selectNameFilter(dialog->nameFilters().first());
  return dialog;
}

void MainWindow::showManual() {
  auto dialog = makeManualDialog();
  // A cancelled dialog, or one with no selected file, shows nothing.
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
  showHelp(context_, *this, fromQt(dialog->selectedFiles().first()));
}

void MainWindow::showMainHelp() {
  showHelp(context_, *this, helpFilePath(context_.state, helpInfoFile));
}

// The window refreshes whenever it becomes active again, for example after a secondary window
// changed the project. Losing activation refreshes nothing.
void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) refresh();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  refresh();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Secondary windows close before the question, so their own close handlers, such as remembering
  // their placement, run even when the user then stays.
  closeSecondaryWindows();
  switch (AskExit(context_.state, context_.asker)) {
    case ExitChoice::Stay:
      event->ignore();
      return;
    case ExitChoice::SaveAutosaveAndQuit:
      // The autosave flag is set before saving so the saved state carries it. Without a saver, the
      // flag is set and nothing is written.
      context_.state.app.AutosaveMode = flagTrue;
      if (context_.saveAutosave) context_.saveAutosave(context_.state);
      break;
    case ExitChoice::Quit:
      break;
  }
  event->accept();
}

}  // namespace orva::app
