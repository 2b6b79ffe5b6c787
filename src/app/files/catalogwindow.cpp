// The material catalog window.
#include "catalogwindow.h"

#include <QEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "common/field.h"
#include "common/listfont.h"
#include "filechooser.h"
#include "files/catalogedit.h"
#include "qtext.h"
#include "text/number.h"
#include "windowparts.h"

namespace orva::app {

namespace {

// Greys every disabled line edit of the window. This marks the range fields as unusable until a
// catalog B is open.
const char* const rangeDisabledStyle = "QLineEdit:disabled { background: rgb(192,192,192); }";

}  // namespace

// catalogB_ starts as an empty catalog that openCatalogB fills. The range fields and Save start
// disabled.
CatalogWindow::CatalogWindow(AppContext& context, QWidget* parent)
    : EditWindow(
          context, parent,
          {"frmBaukat",
           {"      Konfigurieren Baustoffkatalog", "      Configurer le catalogue des matériaux"},
           {"2_Administration.hlp", "2 Administration.hlp"},
           false,
           {}}),
      catalogB_(std::make_unique<Catalog>()) {
  // Builds a fresh Qt file dialog, parented to this window, for each request.
  chooser_ = [this](const FileDialogRequest& request) {
    return QtFileChooser(this).choose(request);
  };
  heading_ = makeListHeading(this, QStringLiteral("lblTabko"));
  // In line with the text of the list below, inside its frame.
  heading_->setContentsMargins(3, 0, 0, 0);
  list_ = makeList(this, "lstBaukat");
  // The filter below turns Delete and Insert on the list into catalog edits.
  list_->installEventFilter(this);

  co_ = new Field("txtCo", this);
  mat_ = new Field("txtMat", this);
  mat_->setMaxLength(100);
  rho_ = new Field("txtRho", this);
  la_ = new Field("txtLa", this);
  matbem_ = new Field("txtMatbem", this);
  coBvon_ = new Field("txtCoBvon", this);
  coBbis_ = new Field("txtCoBbis", this);
  coAvon_ = new Field("txtCoAvon", this);
  for (Field* f : {co_, mat_, rho_, la_, matbem_, coBvon_, coBbis_, coAvon_}) addField(f);
  for (Field* f : {co_, rho_, la_, coBvon_, coBbis_, coAvon_}) f->setMaximumWidth(90);
  coAbis_ = new QLabel(this);
  coAbis_->setObjectName(QStringLiteral("lblCoAbis"));
  coAbis_->setMinimumWidth(50);
  datei_ = new QLabel(this);
  datei_->setObjectName(QStringLiteral("lblDatei"));
  // An ignored width lets a long file name or message be cut off instead of widening the window.
  datei_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("lblMeld"));
  message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  def_ = new QPushButton(this);
  def_->setObjectName(QStringLiteral("cmdDef"));
  save_ = new QPushButton(this);
  save_->setObjectName(QStringLiteral("cmdSave"));
  open_ = new QPushButton(this);
  open_->setObjectName(QStringLiteral("cmdOpen"));

  auto label = [this](const BiText& text, QWidget* buddy) { return captionLabel(text, buddy); };
  auto* grid = new QGridLayout(this);
  grid->addWidget(heading_, 0, 0, 1, 8);
  grid->addWidget(list_, 1, 0, 1, 8);
  grid->addWidget(label({"Code", "Code"}, co_), 2, 0);
  grid->addWidget(label({"Baustoff", "Matériau"}, mat_), 2, 1);
  grid->addWidget(label({"rho [kg/m3]", "rho [kg/m3]"}, rho_), 2, 3);
  grid->addWidget(label({"lamda [W/mK]", "lamda [W/mK]"}, la_), 2, 4);
  grid->addWidget(label({"Bemerkung", "Remarque"}, matbem_), 2, 5);
  grid->addWidget(co_, 3, 0);
  grid->addWidget(mat_, 3, 1, 1, 2);
  grid->addWidget(rho_, 3, 3);
  grid->addWidget(la_, 3, 4);
  grid->addWidget(matbem_, 3, 5, 1, 2);
  grid->addWidget(def_, 3, 7);
  grid->addWidget(open_, 4, 0, 1, 2);
  grid->addWidget(datei_, 4, 2, 1, 6);
  grid->addWidget(label({"Code(B) von", "Code(B) de"}, coBvon_), 5, 0);
  grid->addWidget(coBvon_, 5, 1);
  grid->addWidget(label({"bis", "à"}, coBbis_), 5, 2, Qt::AlignRight);
  grid->addWidget(coBbis_, 5, 3);
  grid->addWidget(label({"Code von", "Code de"}, coAvon_), 5, 4, Qt::AlignRight);
  grid->addWidget(coAvon_, 5, 5);
  grid->addWidget(coAbis_, 5, 6);
  grid->addWidget(save_, 5, 7);
  grid->addWidget(message_, 6, 0, 1, 8);
  grid->addWidget(keyHelpLine(), 7, 0, 1, 8);
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(5, 1);
  setTabOrder(list_, co_);
  setTabOrder(co_, mat_);
  setTabOrder(mat_, rho_);
  setTabOrder(rho_, la_);
  setTabOrder(la_, matbem_);
  setTabOrder(matbem_, def_);
  setTabOrder(def_, open_);
  setTabOrder(open_, coBvon_);
  setTabOrder(coBvon_, coBbis_);
  setTabOrder(coBbis_, coAvon_);
  setTabOrder(coAvon_, save_);

  // Entering a field selects what its column shows of it.
  const std::vector<std::pair<Field*, int>> selections{
      {co_, 9}, {rho_, 9}, {la_, 9}, {mat_, 50}, {matbem_, 25}};
  for (const auto& [f, n] : selections) {
    // Structured bindings cannot be captured by a lambda before C++20, hence the copies f = f and
    // n = n.
    connect(f, &Field::entered, this, [f = f, n = n] { f->setSelection(0, n); });
  }
  // Unreadable text is kept, and zero or less clears the field. A value above materialMax loads
  // materialMax itself, so "-3" clears the field and any larger code shows the last material.
  connect(co_, &Field::left, this, [this] {
    const std::optional<double> v = ParseNumber(fromQt(co_->text()), state().decimalSeparator);
    if (!v) return;
    if (*v <= 0) {
      co_->clear();
      return;
    }
    takeCode(*v > materialMax ? materialMax : ToInt16(*v).value_or(0));
  });
  for (Field* f : {coBvon_, coBbis_, coAvon_}) {
    connect(f, &QLineEdit::textEdited, this, [this, f] {
      // A value that rangeValue puts above materialMax, including anything over 32000, is replaced
      // by a single space.
      if (rangeValue(f) > materialMax) f->setText(QStringLiteral(" "));
    });
  }
  connect(coAvon_, &Field::left, this, [this] {
    // Shown only when positive; otherwise coAbis_ keeps its previous text.
    const int last =
        LastTargetCode({rangeValue(coBvon_), rangeValue(coBbis_), rangeValue(coAvon_)});
    if (last > 0) coAbis_->setText(QString::number(last));
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // When CodeOfListLine yields 0, the fields stay unchanged. Double-click and activation load a
    // line the same way.
    if (const int code = CodeOfListLine(fromQt(item->text()))) takeCode(code);
  });
  connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    if (const int code = CodeOfListLine(fromQt(item->text()))) takeCode(code);
  });
  connect(def_, &QPushButton::clicked, this, &CatalogWindow::define);
  connect(save_, &QPushButton::clicked, this, &CatalogWindow::save);
  connect(open_, &QPushButton::clicked, this, &CatalogWindow::openCatalogB);
  setStyleSheet(QString::fromLatin1(rangeDisabledStyle));
  // The range fields stay disabled until openCatalogB loads a catalog B.
  setRangeEnabled(false);
  save_->setEnabled(false);
  resize(820, 520);
}

std::string CatalogWindow::caption() const {
  return state().ProgramTag + state().text({"      Konfigurieren Baustoffkatalog",
                                            "      Configurer le catalogue des matériaux"});
}

void CatalogWindow::applyLanguage() {
  const ProgramState& s = state();
  def_->setText(QStringLiteral("&OK"));
  save_->setText(toQt(s, {"&Speichern", "&Enregistrer"}));
  open_->setText(toQt(s, {"Baustoffkatalog &B öffnen...", "Ouvrir catalogue &B..."}));
  // The heading is spaced to stand over the columns of the list lines. The caption of OK is the
  // same in both languages.
  heading_->setText(toQt(s, {"Code Baustoffbezeichnung                                  rho   "
                             "lamda  Bemerkung",
                             "Code Matériau                                             rho   "
                             "lamda  Remarque"}));
}

// Rebuilds the list from the materials, keeping the scroll position and the current row. The row
// is restored only if the list still has it; after the last line is deleted, nothing is selected.
void CatalogWindow::refresh() {
  const int top = list_->verticalScrollBar()->value();
  const int row = list_->currentRow();
  list_->clear();
  for (const std::string& line : CatalogListLines(state().data.materials))
    list_->addItem(toQt(line));
  if (row >= 0 && row < list_->count()) list_->setCurrentRow(row);
  list_->verticalScrollBar()->setValue(top);
  // Save follows saveEnabled_, which edits set and a successful save clears.
  save_->setEnabled(saveEnabled_);
}

// Returns the list to where it stood when the window last lost activation, overriding the position
// refresh kept.
void CatalogWindow::activated() {
  refresh();
  list_->verticalScrollBar()->setValue(scroll_);
}

void CatalogWindow::changeEvent(QEvent* event) {
  // Records the scroll position only on deactivation; the base class still sees every change.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
    scroll_ = list_->verticalScrollBar()->value();
  }
  EditWindow::changeEvent(event);
}

bool CatalogWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Both keys are consumed, so the list never handles them itself, and without a current item
    // the line is empty. The new saveEnabled_ comes from the edit, which receives the old value.
    if (key == Qt::Key_Delete || key == Qt::Key_Insert) {
      QListWidgetItem* item = list_->currentItem();
      const std::string line = item ? fromQt(item->text()) : std::string();
      commitEdit([this, key, line] {
        saveEnabled_ = key == Qt::Key_Delete
                           ? DeleteMaterial(state(), line, context().asker, saveEnabled_)
                           : InsertMaterial(state(), line, context().asker, saveEnabled_);
      });
      return true;
    }
  }
  return EditWindow::eventFilter(watched, event);
}

// Fills the five edit fields from the material with that code, formatting lambda with the
// program's decimal separator.
void CatalogWindow::takeCode(int code) {
  const Material& m = state().data.materials[std::size_t(code)];
  const char sep = state().decimalSeparator;
  co_->setText(QString::number(code));
  mat_->setText(toQt(m.Name));
  rho_->setText(QString::number(m.Rho));
  la_->setText(toQt(NumberText(m.Lambda, sep)));
  matbem_->setText(toQt(m.Remark));
}

// Unreadable text gives 0. A magnitude over 32000 gives materialMax + 1 when positive and 0 when
// negative, so "40000" reads as too large and "-40000" as no code. Otherwise the result is the
// 16-bit conversion, or 0 when that fails.
int CatalogWindow::rangeValue(const Field* f) const {
  const std::optional<double> v = ParseNumber(fromQt(f->text()), state().decimalSeparator);
  if (!v || std::fabs(*v) > 32000) return v && *v > 0 ? materialMax + 1 : 0;
  return ToInt16(*v).value_or(0);
}

void CatalogWindow::setRangeEnabled(bool on) {
  for (Field* f : {coBvon_, coBbis_, coAvon_}) f->setEnabled(on);
}

// Has two modes. A nonzero code defines that one material; otherwise the three range fields copy a
// range from catalog B. Only a successful edit clears its fields and enables Save.
void CatalogWindow::define() {
  const char sep = state().decimalSeparator;
  // The code is read through rangeValue, so one over 32000 arrives as materialMax + 1. Zero or
  // unreadable text takes the range branch.
  const int code = rangeValue(co_);
  if (code != 0) {
    MaterialFields fields;
    fields.Co = code;
    fields.Mat = fromQt(mat_->text());
    fields.Rho = ParseNumber(fromQt(rho_->text()), sep).value_or(0);
    fields.La = ParseNumber(fromQt(la_->text()), sep).value_or(0);
    fields.Matbem = fromQt(matbem_->text());
    commitEdit([this, fields] {
      if (!DefineMaterial(state(), fields, context().asker)) return;
      for (Field* f : {co_, mat_, rho_, la_, matbem_}) f->clear();
      saveEnabled_ = true;
    });
    return;
  }
  const CatalogRange range{rangeValue(coBvon_), rangeValue(coBbis_), rangeValue(coAvon_)};
  commitEdit([this, range] {
    if (!CopyCatalogRange(state(), *catalogB_, range, context().asker)) return;
    for (Field* f : {coBvon_, coBbis_, coAvon_}) f->clear();
    coAbis_->clear();
    saveEnabled_ = true;
  });
}

// A blank message leaves the previous one shown. Only a completed save disables Save until the
// next edit.
void CatalogWindow::save() {
  const CatalogSaveResult r = SaveProgramCatalog(state(), context().asker);
  if (!r.message.empty()) message_->setText(toQt(r.message));
  if (r.saved) saveEnabled_ = false;
  save_->setEnabled(saveEnabled_);
}

void CatalogWindow::openCatalogB() {
  const ProgramState& s = state();
  FileDialogRequest request;
  request.title = s.text(
      {"Oeffnen anderer bestehender Baustoffkatalog", "Ouvrir autre catalogue matériaux existant"});
  request.filterName = s.text({"Baustoffkataloge  *at.txt", "Catalogues matériaux  *at.txt"});
  request.pattern = "*at.txt";
  // The pattern in the path makes the chooser propose the program folder without a file name.
  request.initialPath = s.programFolder + "/*at.txt";
  const std::optional<std::string> path = chooser_(request);
  // Cancelling keeps the current catalog B and file label.
  if (!path) return;
  const std::optional<std::string> shown = OpenCatalogB(s, *path, *catalogB_, context().asker);
  // A failed open disables the range fields and clears the file label.
  setRangeEnabled(shown.has_value());
  datei_->setText(shown ? toQt(*shown) : QString());
}

// When not modal, raises a visible catalog window instead of opening a second one; hidden windows
// are not reused. When modal, always opens a new application-modal window and returns only when
// that window object is destroyed.
void openCatalogWindow(AppContext& context, QWidget& from, bool modal) {
  QWidget& root = rootWindow(from);
  if (!modal) {
    for (CatalogWindow* w : root.findChildren<CatalogWindow*>()) {
      if (w->isVisible()) {
        w->raise();
        w->activateWindow();
        return;
      }
    }
  }
  QPointer<CatalogWindow> window = new CatalogWindow(context, &root);
  if (!modal) {
    window->show();
    return;
  }
  window->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  // Connected before show, so the loop quits however the window comes to be destroyed.
  QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
  window->show();
  window->activateWindow();
  loop.exec();
}

}  // namespace orva::app
