// The identification window frmObjekt.
#include "building/identificationwindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/field.h"
#include "qtext.h"
#include "shell/help.h"

namespace orva::app {

namespace {

// Rows of the window: the label's Obj index and the indexes that share its row.
struct Line {
  // One index fills the whole row; two indexes are placed side by side, label and field each.
  std::vector<int> indexes;
  bool groupStart = false;  // a new party begins: a little space above
};

// Fields are made only for the Obj indexes listed here, in this order, which is also the tab
// order. groupStart rows get a spacer before them.
const std::vector<Line>& lines() {
  static const std::vector<Line> l{
      {{0}, false},      {{1}, false},     {{2, 3}, false}, {{6}, true},   {{7}, false},
      {{8}, false},      {{9, 11}, false}, {{12}, true},    {{13}, false}, {{14}, false},
      {{15, 17}, false}, {{18}, true},     {{19}, false},   {{20}, false}, {{21, 23}, false},
      {{24}, true},      {{25}, false},    {{26}, false},   {{27}, false}, {{28}, false},
      {{29}, false},
  };
  return l;
}

// A linear search; an index absent from ObjFields() falls back to the first entry, so that list
// must not be empty.
const ObjField& objField(int index) {
  for (const ObjField& f : ObjFields()) {
    if (f.index == index) return f;
  }
  return ObjFields().front();
}

}  // namespace

IdentificationWindowUi::IdentificationWindowUi(AppContext& context, QWidget* parent)
    : EditWindow(
          context, parent,
          {"frmObjekt", {"      Objekt      ", "      Objet      "}, helpInfoFile, true, {}}) {
  // The defaults are offered before the reference text, so opening alone changes nothing.
  window_ = OpenIdentification(state());

  // The width of a '0' in this 9-point fixed font serves as the unit for field widths and spacer
  // heights.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSize(9);
  const int digit = QFontMetrics(fixed).horizontalAdvance(QLatin1Char('0'));
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(2);
  grid->setHorizontalSpacing(8);
  const auto caption = [this](const BiText& text) { return captionLabel(text); };
  int row = 0;
  std::vector<QWidget*> order;
  for (const Line& line : lines()) {
    // A spacer row one digit tall separates the groups.
    if (line.groupStart) grid->setRowMinimumHeight(row++, digit);
    int column = 0;
    for (int index : line.indexes) {
      const ObjField& field = objField(index);
      // Fields are named "txtObj(n)", e.g. "txtObj(6)" for index 6.
      auto* f = new Field(QStringLiteral("txtObj(%1)").arg(index).toLatin1().constData(), this);
      f->setFont(fixed);
      f->setMaxLength(field.maxLength);
      f->setFocusMark(true);
      addField(f);
      // Each keystroke is written to the state at once; leaving a field runs change detection
      // against window_.
      connect(f, &QLineEdit::textEdited, this,
              [this, index](const QString& text) { TypeObjField(state(), index, fromQt(text)); });
      connect(f, &Field::left, this, [this] { DetectIdentificationChange(state(), window_); });
      fields_.push_back({index, f});
      order.push_back(f);
      QLabel* label = caption(field.label);
      label->setBuddy(f);
      const bool pair = line.indexes.size() > 1;
      // A long text takes the whole width; telephone and e-mail (or file number and canton)
      // stand side by side.
      if (!pair) {
        grid->addWidget(label, row, 0);
        grid->addWidget(f, row, 1, 1, 3);
        // A lone field spans columns 1 to 3 and gets 60 digits of width. In a pair, each field
        // gets 28 digits and the column advances by 2, so the second label sits in column 2 and
        // its field in column 3.
        f->setMinimumWidth(60 * digit);
      } else {
        grid->addWidget(label, row, column);
        grid->addWidget(f, row, column + 1);
        f->setMinimumWidth(28 * digit);
        column += 2;
      }
    }
    ++row;
  }
  // One more digit-high spacer sits above the project-kind combo box.
  grid->setRowMinimumHeight(row++, digit);
  art_ = new QComboBox(this);
  art_->setObjectName(QStringLiteral("cboArtVorhaben"));
  // The filter lets eventFilter() store the chosen kind whenever the combo box loses focus.
  art_->installEventFilter(this);
  QLabel* artLabel = caption(artVorhabenLabel);
  artLabel->setBuddy(art_);
  grid->addWidget(artLabel, row, 0);
  grid->addWidget(art_, row, 1);
  order.push_back(art_);
  // Column 3 takes the spare width, so full-width fields and right-hand paired fields grow with
  // the window.
  grid->setColumnStretch(3, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addWidget(keyHelpLine());
  // The tab chain follows creation order, ending with the combo box.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  order.pop_back();  // Up and Down in the combo box choose its items
  navigator_.setOrder(order);
  // applyLanguage() must fill the combo box before refresh() can select an item in it.
  applyLanguage();
  refresh();
}

std::string IdentificationWindowUi::caption() const {
  return IdentificationCaption(state());
}

// Rebuilds the items in the current language while keeping the selected position. On the first
// call the box is empty (index −1), so the project's ArtVorhaben is used. The signal blocker keeps
// clear() and addItem() from emitting index changes.
void IdentificationWindowUi::applyLanguage() {
  const int chosen = art_->currentIndex();
  const QSignalBlocker quiet(art_);
  art_->clear();
  for (const std::string& item : ArtVorhabenItems(state())) art_->addItem(toQt(item));
  art_->setCurrentIndex(chosen >= 0 ? chosen : state().data.project.ArtVorhaben);
}

// Only fields whose text differs are rewritten, so refreshing does not move the cursor in a field
// that is being read.
void IdentificationWindowUi::refresh() {
  const Project& p = state().data.project;
  for (auto& [index, f] : fields_) {
    const QString text = toQt(p.Obj[std::size_t(index)]);
    if (f->text() != text) {
      f->setText(text);
      f->setCursorPosition(0);  // a long text shows its beginning
    }
  }
  // An ArtVorhaben outside 0..artVorhabenMax shows as item 0; for example, −1 selects the first
  // item.
  const int kind = p.ArtVorhaben >= 0 && p.ArtVorhaben <= artVorhabenMax ? p.ArtVorhaben : 0;
  art_->setCurrentIndex(kind);
}

// The combo box's choice is stored after the base close handling, whichever field had focus.
void IdentificationWindowUi::closeEvent(QCloseEvent* event) {
  EditWindow::closeEvent(event);
  StoreArtVorhaben(state(), window_, art_->currentIndex());
}

// Every event still goes on to EditWindow; only a focus-out of the combo box also stores the
// choice.
bool IdentificationWindowUi::eventFilter(QObject* watched, QEvent* event) {
  if (watched == art_ && event->type() == QEvent::FocusOut) {
    StoreArtVorhaben(state(), window_, art_->currentIndex());
  }
  return EditWindow::eventFilter(watched, event);
}

}  // namespace orva::app
