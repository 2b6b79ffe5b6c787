// The component list window.
#include "componentlistwindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "common/field.h"
#include "common/listfont.h"
#include "components/componentlist.h"
#include "componentwindows.h"
#include "qtext.h"

namespace orva::app {

namespace {

// Key under which the list's scroll position is saved when the window loses activation, and from
// which activated() reads it back.
const char* const scrollKey = "frmBauteile.scroll";

}  // namespace

ComponentListWindow::ComponentListWindow(AppContext& context, QWidget* parent)
    : EditWindow(
          context, parent,
          {"frmBauteile",
           {"      Bauteile-Verzeichnis      ", "      Liste des éléments d'enveloppe      "},
           {"3_Bauteil.hlp", "3 Elément.hlp"},
           false,
           {10320, 3300}}) {
  heading_ = makeListHeading(this, QStringLiteral("lblTabko"));
  // In line with the text of the list below, inside its frame.
  heading_->setContentsMargins(3, 0, 0, 0);
  list_ = makeList(this, "lstBauteile");
  artLabel_ = new QLabel(QStringLiteral(" Art"), this);
  artLabel_->setObjectName(QStringLiteral("lblAr"));
  art_ = new Field("txtAr", this);
  art_->setMaximumWidth(80);
  artLabel_->setBuddy(art_);
  addField(art_);
  wahl_ = new QPushButton(this);
  wahl_->setObjectName(QStringLiteral("cmdWahl"));
  wahl_->setDefault(true);
  delete_ = new QPushButton(this);
  delete_->setObjectName(QStringLiteral("cmdDelete"));

  auto* layout = new QGridLayout(this);
  layout->addWidget(heading_, 0, 0, 1, 5);
  layout->addWidget(list_, 1, 0, 1, 5);
  layout->addWidget(artLabel_, 2, 0);
  layout->addWidget(art_, 2, 1);
  layout->addWidget(wahl_, 2, 2);
  layout->addWidget(delete_, 2, 3);
  // Column 4 takes all spare width, which keeps the Art field and the buttons at their natural
  // size on the left.
  layout->setColumnStretch(4, 1);
  layout->addWidget(keyHelpLine(), 3, 0, 1, 5);
  layout->setRowStretch(1, 1);
  setTabOrder(list_, art_);
  setTabOrder(art_, wahl_);
  setTabOrder(wahl_, delete_);

  connect(wahl_, &QPushButton::clicked, this, &ComponentListWindow::choose);
  connect(art_, &QLineEdit::returnPressed, this, &ComponentListWindow::choose);
  connect(list_, &QListWidget::itemActivated, this, [this] { choose(); });
  connect(delete_, &QPushButton::clicked, this, &ComponentListWindow::deleteUnused);
  resize(760, 420);
}

// Converts the window's pixel width to twips before asking ComponentListNameWidth, so the name
// column follows the window width.
int ComponentListWindow::nameWidth() const {
  return ComponentListNameWidth(width() * twipsPerPixel);
}

void ComponentListWindow::applyLanguage() {
  wahl_->setText(toQt(state(), {"&Wahl", "&Choix"}));
  delete_->setText(toQt(state(), {"&Ueberzählige", "&Inutiles"}));
}

void ComponentListWindow::refresh() {
  const int w = nameWidth();
  // Recorded so that resizeEvent rebuilds the list only when the name width actually changes.
  builtWidth_ = w;
  // The scroll position and current row are read before clear(), which would reset both.
  const int top = list_->verticalScrollBar()->value();
  const int row = list_->currentRow();
  heading_->setText(toQt(ComponentListHeading(state(), w)));
  list_->clear();
  for (const ComponentListLine& line : ComponentListLines(state(), w)) {
    auto* item = new QListWidgetItem(toQt(line.text), list_);
    // Each item carries its component index under Qt::UserRole alongside the displayed text.
    item->setData(Qt::UserRole, line.index);
  }
  // The old row is restored only while it is still in range; for example, row 7 is dropped when
  // the rebuilt list has 5 lines.
  if (row >= 0 && row < list_->count()) list_->setCurrentRow(row);
  list_->verticalScrollBar()->setValue(top);
  delete_->setEnabled(HasUnusedComponents(state().data));
}

void ComponentListWindow::activated() {
  refresh();
  // Runs after refresh(), so the remembered position, or 0 if none was stored, replaces the one
  // refresh() kept.
  list_->verticalScrollBar()->setValue(rememberedValue(*this, scrollKey, 0));
}

void ComponentListWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
    rememberValue(*this, scrollKey, list_->verticalScrollBar()->value());
  }
  EditWindow::changeEvent(event);
}

void ComponentListWindow::resizeEvent(QResizeEvent* event) {
  EditWindow::resizeEvent(event);
  // A negative builtWidth_ means no list has been built yet; otherwise a rebuild happens only when
  // the name width changed, not on every resize.
  if (builtWidth_ >= 0 && nameWidth() != builtWidth_) refresh();
}

void ComponentListWindow::choose() {
  QListWidgetItem* item = list_->currentItem();
  // With no current item, an empty string goes to ChosenComponent together with the typed Art text
  // and the decimal separator.
  const std::string selected = item ? fromQt(item->text()) : std::string();
  const int chosen = ChosenComponent(fromQt(art_->text()), selected, state().decimalSeparator);
  // Art is reset to a single space before the editor opens with the chosen index.
  art_->setText(QStringLiteral(" "));
  openComponentEditor(context(), *this, chosen);
}

void ComponentListWindow::deleteUnused() {
  // The deletion runs inside commitEdit and can ask questions through the context's asker.
  commitEdit([this] { DeleteUnusedComponents(state(), context().asker); });
}

}  // namespace orva::app
