// The print window: proof kind, level checks and the document buttons.
#include "reports/printwindow.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "mainwindow.h"
#include "placement.h"
#include "qtext.h"
#include "qtpagewriter.h"
#include "reports/documents.h"
#include "showhelp.h"
#include "windowparts.h"

namespace orva::app {

namespace {

// Under this name the window's placement is remembered in the state.
const char* const windowName = "frmDrucken";
// The two file names differ only in their second character, an underscore in German and a blank in
// French.
const BiText helpFile{"2_Administration.hlp", "2 Administration.hlp"};
// At 15 twips per pixel, these limits are 400 × 267 px.
constexpr PlacementLimits limits{6000, 4000};  // twips

// Index i is level i, both for the radio button "optLevel<i>" and for the job's Level.
const BiText levelCaptions[5] = {{"Baustoffkatalog", "Catalogue matériaux"},
                                 {"amtlicher Einzelbauteilnachweis", "Justification ponctuelle"},
                                 {"amtlicher Systemnachweis", "Justification globale"},
                                 {"Optimierung / Messwert", "Optimisation/Comparaison"},
                                 {"Minergie", "Minergie"}};

QPushButton* button(QWidget* parent, const char* name) {
  auto* b = new QPushButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setMinimumWidth(150);
  return b;
}

QLabel* label(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

}  // namespace

PrintWindow::PrintWindow(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
  setObjectName(QString::fromLatin1(windowName));
  makeSecondaryWindow(*this);
  // The time stamp is taken once, when the window is made. Every document printed from this window
  // carries the same job.
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
  job_ = OpenPrintJob(context_.state, fromQt(stamp));
  makeWriter_ = [this] { return defaultWriter(); };

  nachart_ = label(this, "lblNachart");
  QFont bold = nachart_->font();
  bold.setBold(true);
  nachart_->setFont(bold);
  auto* kinds = new QVBoxLayout;
  kinds->addWidget(nachart_);
  for (int i = 0; i < 5; ++i) {
    levels_[std::size_t(i)] = new QRadioButton(this);
    levels_[std::size_t(i)]->setObjectName(QStringLiteral("optLevel%1").arg(i));
    kinds->addWidget(levels_[std::size_t(i)]);
    // A click on radio button i runs the level check for level i.
    connect(levels_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { chooseLevel(i); });
  }
  kinds->addStretch();

  energie_ = button(this, "cmdEnergie");
  QFont big = energie_->font();
  big.setBold(true);
  energie_->setFont(big);
  titel_ = button(this, "cmdTitel");
  bauteile_ = button(this, "cmdBauteile");
  heizwaerme_ = button(this, "cmdHeizwaerme");
  baukat_ = button(this, "cmdBaukat");
  lblTitel_ = label(this, "lblTitel");
  lblBauteile_ = label(this, "lblBauteile");
  lblHeizwaerme_ = label(this, "lblHeizwaerme");
  lblBaukat_ = label(this, "lblBaukat");
  auto* documents = new QGridLayout;
  // The proof button spans all four columns. Each document button sits in row 1 with its "ok"
  // label below it in row 2.
  documents->addWidget(energie_, 0, 0, 1, 4);
  const std::pair<QPushButton*, QLabel*> columns[] = {{titel_, lblTitel_},
                                                      {bauteile_, lblBauteile_},
                                                      {heizwaerme_, lblHeizwaerme_},
                                                      {baukat_, lblBaukat_}};
  for (int c = 0; c < 4; ++c) {
    documents->addWidget(columns[c].first, 1, c);
    documents->addWidget(columns[c].second, 2, c);
  }

  meld_ = label(this, "lblMeld");
  meld_->setWordWrap(true);
  meld_->setAutoFillBackground(true);
  meld_->setFrameShape(QFrame::Panel);
  meld_->setFrameShadow(QFrame::Sunken);
  // The message area keeps room for three lines even when it is empty.
  meld_->setMinimumHeight(3 * meld_->fontMetrics().height());
  meld_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  hlz_ = label(this, "lblHlz");
  addEscapeButton(*this, [this] { close(); })->setObjectName(QStringLiteral("cmdExit"));

  auto* top = new QHBoxLayout;
  top->addLayout(kinds);
  top->addSpacing(24);
  auto* right = new QVBoxLayout;
  right->addLayout(documents);
  right->addStretch();
  top->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(meld_);
  layout->addWidget(hlz_, 0, Qt::AlignRight);

  connect(energie_, &QPushButton::clicked, this, &PrintWindow::printProof);
  connect(titel_, &QPushButton::clicked, this, [this] { printDocument(Document::Title); });
  connect(bauteile_, &QPushButton::clicked, this, [this] { printDocument(Document::Components); });
  connect(heizwaerme_, &QPushButton::clicked, this, [this] { printDocument(Document::Heat); });
  connect(baukat_, &QPushButton::clicked, this, [this] { printDocument(Document::Catalog); });

  applyCaptions();
  resize(640, 340);
  // The remembered placement is applied after the default size, so it wins where it exceeds the
  // limits.
  restorePlacement(*this, context_.state.placements[windowName], limits);
}

void PrintWindow::applyCaptions() {
  const ProgramState& s = context_.state;
  nachart_->setText(toQt(s, {"Nachweisart", "Type d'imprimé"}));
  for (int i = 0; i < 5; ++i) levels_[std::size_t(i)]->setText(toQt(s, levelCaptions[i]));
  energie_->setText(toQt(s, {"Drucken  &Nachweis", "Imprimer &justificatif"}));
  titel_->setText(toQt(s, {"&1 Titelblatt", "&1 Titre"}));
  bauteile_->setText(toQt(s, {"&2 Bauteile", "&2 Eléments"}));
  heizwaerme_->setText(toQt(s, {"&3 Heizwärme", "&3 Chaleur"}));
  baukat_->setText(toQt(s, {"&Baustoffkat.", "&Matériaux"}));
  hlz_->setText(toQt(s, {" F1 = Hilfe", " F1 = Aide"}));
}

// The window title includes the project's short name. Each activation re-runs the check for a
// remembered level from 1 to 4, so the message and buttons follow project changes made elsewhere.
// Level 0 is not checked again.
void PrintWindow::activated() {
  const ProgramState& s = context_.state;
  setWindowTitle(toQt(s.ProgramTag + s.text({"      Drucken      ", "      Imprimer      "}) +
                      s.data.project.ShortName));
  applyCaptions();
  if (job_.Level >= 1 && job_.Level <= 4) chooseLevel(job_.Level);
}

void PrintWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) activated();
}

void PrintWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  activated();
}

void PrintWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    showHelp(context_, *this, helpFilePath(context_.state, helpFile));
    return;
  }
  QWidget::keyPressEvent(event);
}

void PrintWindow::closeEvent(QCloseEvent* event) {
  rememberPlacement(*this, context_.state.placements[windowName]);
  QWidget::closeEvent(event);
}

void PrintWindow::chooseLevel(int level) {
  levelChosen_ = true;
  job_.Level = std::int16_t(level);
  levels_[std::size_t(level)]->setChecked(true);
  const LevelCheck check = CheckLevel(context_.state, level);
  meld_->setText(toQt(context_.state, check.message));
  // The palette starts from the window's palette each time, so a red from an earlier failed check
  // is cleared by a clean one.
  QPalette palette = this->palette();
  if (!check.clean()) {
    palette.setColor(QPalette::Window, Qt::red);
    // A failed check clears the document word. A clean check at level 0 leaves it as it was.
    job_.DocWord.clear();
  } else if (level > 0) {
    job_.DocWord = context_.state.text(check.docWord);
  }
  meld_->setPalette(palette);
  bauteile_->setEnabled(check.cmdBauteile);
  heizwaerme_->setEnabled(check.cmdHeizwaerme);
  titel_->setEnabled(check.cmdTitel);
  // The proof button follows the title page's enabling. The catalog can always be printed.
  energie_->setEnabled(check.cmdTitel);
  baukat_->setEnabled(true);
}

std::unique_ptr<PageWriter> PrintWindow::defaultWriter() {
  auto writer = std::make_unique<QtPageWriter>(context_.printer());
  // The writer prints on the shared printer and is fitted to the job's columns in the normal font.
  writer->fitWidth(DocumentColumns(job_), NormalFont(context_.state.settings));
  return writer;
}

bool PrintWindow::report(const std::optional<std::string>& failure) {
  if (!failure) return true;
  Question q;
  q.title = context_.state.ProgramTag;
  // The failure text is shown as given, in both languages.
  q.text = {*failure, *failure};
  q.errorIcon = true;
  context_.asker.ask(q);
  return false;
}

void PrintWindow::markOk(QLabel* label) {
  // Each successful copy adds another " ok", so two copies read "ok ok". Nothing in this window
  // clears it.
  label->setText(label->text() + QStringLiteral(" ok"));
}

void PrintWindow::printDocument(Document document) {
  ProgramState& state = context_.state;
  // Each copy gets its own writer, which is released before any message appears. With no copies
  // nothing is printed, and the first failure stops the remaining copies.
  for (int copy = 0; copy < job_.Copies; ++copy) {
    std::unique_ptr<PageWriter> writer = makeWriter_();
    PrintFailure failure;
    QLabel* label = nullptr;
    switch (document) {
      case Document::Title:
        failure = PrintTitleDocument(state, job_, *writer);
        label = lblTitel_;
        break;
      case Document::Components:
        failure = PrintComponentProtocol(state, job_, *writer);
        label = lblBauteile_;
        break;
      case Document::Heat:
        failure = PrintHeatProtocol(state, job_, *writer);
        label = lblHeizwaerme_;
        break;
      case Document::Catalog:
        failure = PrintCatalog(state, job_, *writer);
        label = lblBaukat_;
        break;
    }
    writer.reset();
    if (!report(failure)) return;
    markOk(label);
  }
}

void PrintWindow::printProof() {
  ProgramState& state = context_.state;
  for (int copy = 0; copy < job_.Copies; ++copy) {
    std::unique_ptr<PageWriter> writer = makeWriter_();
    const PrintFailure failure = PrintProof(state, job_, *writer);
    writer.reset();
    if (!report(failure)) return;
    markOk(lblTitel_);
    markOk(lblBauteile_);
    // The proof includes the heat document only above level 1, so only then is it marked.
    if (job_.Level > 1) markOk(lblHeizwaerme_);
  }
}

void registerPrintWindow(MainWindow& window) {
  // The opener captures the main window by reference. Each print window is its child, so
  // closeSecondaryWindows() finds it.
  window.registerOpener(printWindowOpener, [&window] {
    // A new printer choice starts a new print window with its copies and time stamp.
    for (auto* open : window.findChildren<PrintWindow*>()) open->close();
    auto* print = new PrintWindow(window.context(), &window);
    print->show();
    print->raise();
    print->activateWindow();
  });
}

}  // namespace orva::app
