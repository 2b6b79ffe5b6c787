// The zones window "Volum".
#include "building/volumeswindow.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/field.h"
#include "common/fieldnavigator.h"
#include "common/messageline.h"
#include "qtext.h"

namespace orva::app {

namespace {

// Captions that read the same in both languages still use BiText, so captionLabel can treat every
// caption alike.
const BiText lengthCaption{"L [m]", "L [m]"};
const BiText widthCaption{"B [m]", "B [m]"};
const BiText heightCaption{"H [m]", "H [m]"};
const BiText areaCaption{"A [m2]", "A [m2]"};
const BiText fvCaption{"fv", "fv"};
const BiText aeCaption{"AE [m2]", "AE [m2]"};
const BiText volumeCaption{"V [m3]", "V [m3]"};
const BiText nuZoneCaption{"Nu-Zone", "Zone ch."};
const BiText zonesCaption{"Nu-Zonen (beheizt)", "Zones thermiques (chauffées)"};
const BiText buffersCaption{"Pu-Zonen (unbeheizt)", "Zones tampon (non chauffées)"};

// Skipping unchanged text means a refresh does not reset the cursor and selection of a field being
// edited, since QLineEdit::setText replaces them even for identical text.
void setIfChanged(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

void setIfChanged(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

// These six fields make up the edit line of the floor rows. Their position comes from window_.row,
// not from fields_, and focusOf applies this.
bool isFloor(VolumesField f) {
  return f == VolumesField::Gesch || f == VolumesField::L || f == VolumesField::B ||
         f == VolumesField::H || f == VolumesField::Anz || f == VolumesField::Nu;
}

// Builds an indexed object name. For example, "txtBez" and 3 give "txtBez(3)".
QString arrayName(const char* base, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(index);
}

}  // namespace

VolumesWindowUi::VolumesWindowUi(AppContext& context, QWidget* parent)
    : EditWindow(
          context, parent,
          {"Volum", {"      Volumen      ", "      Volume      "}, volumesHelpFile, true, {}}) {
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // Every width below is a count of characters times the width of '0' in the fixed font, plus 12
  // for the field frame. For example, 9 characters give 9 * digit + 12.
  const int digit = QFontMetrics(fixed).horizontalAdvance(QLatin1Char('0'));
  const auto caption = [this](const BiText& text) { return captionLabel(text); };
  const auto fixedLabel = [&](const char* name) {
    auto* l = new QLabel(this);
    if (name) l->setObjectName(QString::fromLatin1(name));
    l->setFont(fixed);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
  };

  // Counts of zones.
  nux_ = addVolumesField("txtNux", VolumesField::Nux, 0);
  pux_ = addVolumesField("txtPux", VolumesField::Pux, 0);
  auto* counts = new QHBoxLayout;
  counts->addWidget(caption(volumesCaptions::zoneCount));
  counts->addWidget(nux_);
  counts->addSpacing(3 * digit);
  counts->addWidget(caption(volumesCaptions::bufferCount));
  counts->addWidget(pux_);
  counts->addStretch();
  for (Field* f : {nux_, pux_}) f->setFixedWidth(5 * digit + 12);

  // Floor rows: headers, 10 lines above the edit line, the edit line, 3 lines below.
  auto* floorGrid = new QGridLayout;
  floorGrid->setHorizontalSpacing(4);
  floorGrid->setVerticalSpacing(1);
  // Column 0 holds the row number and has no caption, so its entry is null and the loop starts at
  // 1.
  const BiText* headers[] = {
      nullptr,        &volumesCaptions::storey, &lengthCaption,         &widthCaption,
      &heightCaption, &volumesCaptions::count,  &volumesCaptions::zone, &areaCaption};
  for (int c = 1; c < 8; ++c) {
    QLabel* head = caption(*headers[c]);
    // Numbers stand right-aligned under their captions.
    if (c > 1) head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    floorGrid->addWidget(head, 0, c);
  }
  // Gives the width in characters of each of the 8 columns, in the order of ListLine::cells.
  const int widths[] = {4, 17, 9, 9, 9, 7, 5, 9};  // characters
  // Builds one read-only list line of 8 fixed-font labels. Only the storey column is left-aligned.
  const auto listLine = [&](ListLine& line, int gridRow) {
    for (int c = 0; c < 8; ++c) {
      QLabel* cell = fixedLabel(nullptr);
      if (c == 1) cell->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      cell->setIndent(4);
      floorGrid->addWidget(cell, gridRow, c);
      line.cells[std::size_t(c)] = cell;
    }
    // The number label gets its grid row as its name, so the lines above are named lblZeile(1) to
    // lblZeile(10).
    line.cells[0]->setObjectName(QStringLiteral("lblZeile(%1)").arg(gridRow));
  };
  for (int i = 0; i < linesAbove; ++i) listLine(list_[std::size_t(i)], 1 + i);
  const int editRow = 1 + linesAbove;
  rowNumber_ = fixedLabel("lblN");
  floorGrid->addWidget(rowNumber_, editRow, 0);
  // The order of this table sets both the grid columns 1 to 6 and the tab order built at the end
  // of the constructor.
  const std::pair<const char*, VolumesField> floorFields[] = {
      {"txtGesch", VolumesField::Gesch}, {"txtL", VolumesField::L},
      {"txtB", VolumesField::B},         {"txtH", VolumesField::H},
      {"txtAnz", VolumesField::Anz},     {"txtNu", VolumesField::Nu}};
  int c = 1;
  for (const auto& [name, field] : floorFields) {
    Field* f = addVolumesField(name, field, 0);
    f->setFont(fixed);
    if (field != VolumesField::Gesch) f->setAlignment(Qt::AlignRight);
    f->setFixedWidth(widths[c] * digit + 12);
    floor_[field] = f;
    floorGrid->addWidget(f, editRow, c++);
  }
  floor_[VolumesField::Gesch]->setMaxLength(16);
  // The floor area is computed and only shown, so it takes no focus and is not registered in
  // fields_.
  area_ = new Field("txtEb", this);
  area_->setReadOnly(true);
  area_->setFocusPolicy(Qt::NoFocus);
  area_->setFont(fixed);
  area_->setAlignment(Qt::AlignRight);
  area_->setFixedWidth(widths[7] * digit + 12);
  floorGrid->addWidget(area_, editRow, 7);
  for (int i = 0; i < linesBelow; ++i) {
    listLine(list_[std::size_t(linesAbove + i)], editRow + 1 + i);
  }
  // Minimum column widths keep the label columns of the list lines aligned with the fields of the
  // edit line.
  for (int col = 0; col < 8; ++col) floorGrid->setColumnMinimumWidth(col, widths[col] * digit + 12);

  Field* storey = floor_[VolumesField::Gesch];
  // Only the storey field has these keys. F5 deletes the current row and F6 inserts one, the same
  // as the x and > buttons.
  storey->setKeyAction(Qt::Key_F5, [this] { rowOperation(false); });
  storey->setKeyAction(Qt::Key_F6, [this] { rowOperation(true); });

  // Row buttons, without focus so that the field being edited keeps it.
  auto* buttons = new QGridLayout;
  // Each button gets the same fixed width. Clicking it runs the given action with this window as
  // context.
  const auto button = [&](const char* name, const QString& text, auto action) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedWidth(5 * digit + 16);
    connect(b, &QPushButton::clicked, this, action);
    return b;
  };
  buttons->addWidget(
      button("cmdFirst", QStringLiteral("|<"), [this] { scroll(FloorScroll::First); }), 0, 0);
  buttons->addWidget(
      button("cmdUp10", QStringLiteral("<<"), [this] { scroll(FloorScroll::TenUp); }), 1, 0);
  buttons->addWidget(button("cmdUp", QStringLiteral("<"), [this] { scroll(FloorScroll::Up); }), 2,
                     0);
  buttons->addWidget(button("cmdIns", QStringLiteral(">"), [this] { rowOperation(true); }), 3, 0);
  buttons->addWidget(button("cmdDel", QStringLiteral("x"), [this] { rowOperation(false); }), 4, 0);
  buttons->addWidget(button("cmdDown", QStringLiteral(">"), [this] { scroll(FloorScroll::Down); }),
                     5, 0);
  buttons->addWidget(
      button("cmdDown10", QStringLiteral(">>"), [this] { scroll(FloorScroll::TenDown); }), 6, 0);
  buttons->addWidget(button("cmdLast", QStringLiteral(">|"), [this] { scroll(FloorScroll::Last); }),
                     7, 0);
  // The plain '<' and '>' texts set above are replaced afterwards for the scroll buttons. cmdIns
  // is in neither list and keeps its '>'.
  for (const char* name : {"cmdFirst", "cmdUp10", "cmdUp"}) {
    findChild<QPushButton*>(QString::fromLatin1(name))
        ->setText(
            findChild<QPushButton*>(QString::fromLatin1(name))->text().replace('<', QChar(0x25B2)));
  }
  for (const char* name : {"cmdDown", "cmdDown10", "cmdLast"}) {
    findChild<QPushButton*>(QString::fromLatin1(name))
        ->setText(
            findChild<QPushButton*>(QString::fromLatin1(name))->text().replace('>', QChar(0x25BC)));
  }
  // The stretch in row 8 keeps the eight buttons packed at the top.
  buttons->setRowStretch(8, 1);

  // Thermal zones.
  auto* zoneBox = new QWidget(this);
  auto* zoneGrid = new QGridLayout(zoneBox);
  zoneGrid->setContentsMargins(0, 0, 0, 0);
  zoneGrid->setVerticalSpacing(1);
  zoneGrid->addWidget(caption(zonesCaption), 0, 0, 1, 5);
  zoneGrid->addWidget(caption(volumesCaptions::zone), 1, 0);
  zoneGrid->addWidget(caption(volumesCaptions::description), 1, 1);
  zoneGrid->addWidget(caption(fvCaption), 1, 2);
  zoneGrid->addWidget(caption(aeCaption), 1, 3);
  zoneGrid->addWidget(caption(volumeCaption), 1, 4);
  // Row 0 is the title and row 1 the headers, so zone z sits in grid row z + 1. The total (z = 0)
  // goes below the last zone, in row zoneMax + 2.
  for (int z = 0; z <= zoneMax; ++z) {
    auto& l = zoneLabels_[std::size_t(z)];
    l[0] = z == 0 ? caption(volumesCaptions::total) : fixedLabel(nullptr);
    if (z > 0) l[0]->setText(QString::number(z));
    // The temporary byte array lives until the end of the full expression, which is after
    // fixedLabel has copied the name.
    l[1] = fixedLabel(arrayName("lblEbf", z).toLatin1().constData());
    l[2] = fixedLabel(arrayName("lblVnet", z).toLatin1().constData());
    const int gridRow = z == 0 ? zoneMax + 2 : z + 1;
    zoneGrid->addWidget(l[0], gridRow, 0);
    // The total row has only labels, with no description or fv field.
    if (z > 0) {
      auto& f = zoneFields_[std::size_t(z)];
      f[0] = addVolumesField(arrayName("txtBez", z).toLatin1().constData(), VolumesField::Bez, z);
      f[1] = addVolumesField(arrayName("txtFv", z).toLatin1().constData(), VolumesField::Fv, z);
      f[0]->setMaxLength(16);
      f[0]->setFixedWidth(17 * digit + 12);
      f[1]->setFixedWidth(6 * digit + 12);
      zoneGrid->addWidget(f[0], gridRow, 1);
      zoneGrid->addWidget(f[1], gridRow, 2);
    }
    zoneGrid->addWidget(l[1], gridRow, 3);
    zoneGrid->addWidget(l[2], gridRow, 4);
  }
  zoneGrid->setRowStretch(zoneMax + 3, 1);

  // Buffer zones, shown as 91..97.
  bufferTable_ = new QWidget(this);
  auto* bufferGrid = new QGridLayout(bufferTable_);
  bufferGrid->setContentsMargins(0, 0, 0, 0);
  bufferGrid->setVerticalSpacing(1);
  bufferGrid->addWidget(caption(buffersCaption), 0, 0, 1, 7);
  bufferGrid->addWidget(caption(volumesCaptions::zone), 1, 0);
  bufferGrid->addWidget(caption(volumesCaptions::description), 1, 1);
  bufferGrid->addWidget(caption(nuZoneCaption), 1, 2);
  bufferGrid->addWidget(caption(volumesCaptions::nue), 1, 3);
  bufferGrid->addWidget(caption(volumesCaptions::niu), 1, 4);
  bufferGrid->addWidget(caption(fvCaption), 1, 5);
  bufferGrid->addWidget(caption(volumeCaption), 1, 6);
  const std::pair<const char*, VolumesField> bufferFields[] = {{"txtPubez", VolumesField::Pubez},
                                                               {"txtNupu", VolumesField::Nupu},
                                                               {"txtNepu", VolumesField::Nepu},
                                                               {"txtNipu", VolumesField::Nipu},
                                                               {"txtFvpu", VolumesField::Fvpu}};
  // As with the zones, p = 0 is the total row, placed below the last buffer zone.
  for (int p = 0; p <= bufferMax; ++p) {
    auto& l = bufferLabels_[std::size_t(p)];
    l[0] = p == 0 ? caption(volumesCaptions::total) : fixedLabel(nullptr);
    if (p > 0) l[0]->setText(QString::number(bufferZoneBase + p));
    l[1] = fixedLabel(arrayName("lblVpu", p).toLatin1().constData());
    const int gridRow = p == 0 ? bufferMax + 2 : p + 1;
    bufferGrid->addWidget(l[0], gridRow, 0);
    if (p > 0) {
      // Column 0 is the description, 17 characters wide with at most 16 typed. The four numeric
      // columns are 6 characters wide.
      for (std::size_t k = 0; k < 5; ++k) {
        Field* f = addVolumesField(arrayName(bufferFields[k].first, p).toLatin1().constData(),
                                   bufferFields[k].second, p);
        f->setFixedWidth((k == 0 ? 17 : 6) * digit + 12);
        if (k == 0) f->setMaxLength(16);
        bufferGrid->addWidget(f, gridRow, int(k) + 1);
        bufferFields_[std::size_t(p)][k] = f;
      }
    }
    bufferGrid->addWidget(l[1], gridRow, 6);
  }
  bufferGrid->setRowStretch(bufferMax + 3, 1);

  error_ = new MessageLine(MessageLine::Kind::Error, this);

  // From top to bottom: the counts, the floor rows with their buttons, the two zone tables side by
  // side, the error line and the key help line.
  auto* upper = new QHBoxLayout;
  upper->addLayout(floorGrid);
  upper->addSpacing(digit);
  upper->addLayout(buttons);
  upper->addStretch();
  auto* tables = new QHBoxLayout;
  tables->addWidget(zoneBox, 0, Qt::AlignTop);
  tables->addSpacing(3 * digit);
  tables->addWidget(bufferTable_, 0, Qt::AlignTop);
  tables->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(counts);
  layout->addLayout(upper);
  layout->addSpacing(digit);
  layout->addLayout(tables);
  layout->addStretch();
  layout->addWidget(error_);
  layout->addWidget(keyHelpLine());

  // The tab order: counts, the row from storey to zone, the zones, the buffer zones.
  std::vector<QWidget*> chain{nux_, pux_};
  for (const auto& [name, field] : floorFields) chain.push_back(floor_[field]);
  for (int z = 1; z <= zoneMax; ++z) {
    for (Field* f : zoneFields_[std::size_t(z)]) chain.push_back(f);
  }
  for (int p = 1; p <= bufferMax; ++p) {
    for (Field* f : bufferFields_[std::size_t(p)]) chain.push_back(f);
  }
  // Each field is linked pairwise to the next one, so Tab walks the chain in order.
  for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

// Registers one editable field. fields_ records which value and index it edits, F2 is added for
// the buffer picture where that applies, and the base class shows its key help. The event filter
// on the field lets this window handle arrow and Enter keys.
Field* VolumesWindowUi::addVolumesField(const char* name, VolumesField field, int index) {
  auto* f = new Field(name, this);
  fields_[f] = {field, index};
  f->setKeyHelp(VolumesHelpLine(field));
  if (ShowsBufferPicture(field)) {
    f->setKeyAction(Qt::Key_F2, [this] { showHelpFile(bufferPictureFile); });
  }
  addField(f);
  f->installEventFilter(this);
  connect(f, &Field::entered, this, [this, f] { fieldEntered(f); });
  connect(f, &Field::left, this, [this, f] { fieldLeft(f); });
  return f;
}

// Floor fields are stored with index 0, so their real position is the row the edit line currently
// shows. std::map::at throws for a field that was never registered.
VolumesFocus VolumesWindowUi::focusOf(const Field* field) const {
  VolumesFocus at = fields_.at(field);
  if (isFloor(at.field)) at.index = window_.row;
  return at;
}

// Reverses focusOf. The index of a floor field is ignored. Buffer columns other than Pubez are not
// in floor_, so they give null, and out-of-range indexes also give null.
Field* VolumesWindowUi::fieldAt(VolumesFocus at) const {
  switch (at.field) {
    case VolumesField::Nux:
      return nux_;
    case VolumesField::Pux:
      return pux_;
    case VolumesField::Bez:
    case VolumesField::Fv:
      if (at.index < 1 || at.index > zoneMax) return nullptr;
      return zoneFields_[std::size_t(at.index)][at.field == VolumesField::Bez ? 0 : 1];
    case VolumesField::Pubez:
      if (at.index < 1 || at.index > bufferMax) return nullptr;
      return bufferFields_[std::size_t(at.index)][0];
    default:
      if (auto it = floor_.find(at.field); it != floor_.end()) return it->second;
      return nullptr;
  }
}

std::string VolumesWindowUi::caption() const {
  return VolumesCaption(state());
}

// Runs the window's activation rule on the shared state through commitEdit.
void VolumesWindowUi::activated() {
  commitEdit([this] { return ActivateVolumes(state(), window_, lines_); });
}

// Filters only fields registered in fields_; any other object goes to the base class.
bool VolumesWindowUi::eventFilter(QObject* watched, QEvent* event) {
  auto* field = qobject_cast<Field*>(watched);
  if (!field || !fields_.count(field)) return EditWindow::eventFilter(watched, event);
  if (event->type() == QEvent::FocusOut) {
    // Records why the focus left, so fieldLeft can tell a Tab exit from any other exit.
    lastFocusOut_ = static_cast<QFocusEvent*>(event)->reason();
  } else if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The Enter key on the keypad carries KeypadModifier, so it counts as unmodified. Any other
    // modifier leaves the key to the field.
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) {
      return false;
    }
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
      moveByKey(field, key->key() == Qt::Key_Up);
      return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Enter leaves a field as Tab does.
      focusNextChild();
      return true;
    }
  }
  return false;
}

// When the rule offers a default, the field shows it fully selected, so typing replaces it.
void VolumesWindowUi::fieldEntered(Field* field) {
  const VolumesFocus at = focusOf(field);
  if (OfferVolumesDefault(state(), at)) {
    field->setText(toQt(VolumesFieldText(state(), at)));
    field->selectAll();
  }
}

// Commits the typed text through LeaveVolumesField. After a Tab exit, it may also move the focus
// where the rule says.
void VolumesWindowUi::fieldLeft(Field* field) {
  // moveByKey already committed this field before moving the focus, so this second leave is
  // ignored once.
  if (skipLeave_ == field) {
    skipLeave_ = nullptr;
    return;
  }
  const VolumesFocus at = focusOf(field);
  // focusNextChild, used for Enter, also reports TabFocusReason, so Enter counts as a normal exit
  // here.
  const bool normally = lastFocusOut_ == Qt::TabFocusReason;
  // The reason is reset so a later leave without a recorded focus-out is not taken as a Tab exit.
  lastFocusOut_ = Qt::OtherFocusReason;
  const std::string typed = fromQt(field->text());
  std::string shown;
  commitEdit([&] {
    VolumesOutcome outcome = LeaveVolumesField(state(), window_, at, typed, lines_);
    shown = std::move(outcome.shown);
    return outcome.failure;
  });
  // The rule's own text: an evaluated length keeps its two decimals.
  if (focusOf(field) == at) field->setText(toQt(shown));
  if (!normally) return;
  // The rule may send the focus somewhere other than the next tab stop. The move is deferred
  // because Qt is still in the middle of the current focus change.
  if (const auto target = FocusAfterLeaving(state(), window_, at, true)) {
    refresh();
    focusLater(*target);
  }
}

void VolumesWindowUi::moveByKey(Field* field, bool up) {
  // What was typed goes into the row the field shows before the row changes.
  lastFocusOut_ = Qt::OtherFocusReason;
  field->commit();
  const auto target = FocusOnKey(state(), window_, focusOf(field), up);
  if (!target) return;
  refresh();
  Field* to = fieldAt(*target);
  if (!to || !canTakeFocus(to)) return;
  // Moving within a floor column keeps the same field on another row. No focus-in follows, so the
  // entry step is run by hand.
  if (to == field) {
    fieldEntered(field);
    field->selectAll();
    return;
  }
  // setFocus makes the old field leave again. skipLeave_ stops that leave from writing its text
  // into the row that is now shown.
  skipLeave_ = field;
  to->setFocus(Qt::OtherFocusReason);
  skipLeave_ = nullptr;
}

// The zero-delay timer runs after the current event has been handled, so the focus is set once Qt
// has finished its own focus change.
void VolumesWindowUi::focusLater(VolumesFocus at) {
  QTimer::singleShot(0, this, [this, at] {
    Field* to = fieldAt(at);
    if (!to || !canTakeFocus(to)) return;
    // A field that already has the focus gets no focus-in event, so the default offer is run
    // directly.
    if (to->hasFocus()) {
      fieldEntered(to);
      to->selectAll();
    } else {
      to->setFocus(Qt::OtherFocusReason);
    }
  });
}

// The text typed into any registered field is committed first, so the insert or delete works on
// the current data. The focus then always returns to the storey field.
void VolumesWindowUi::rowOperation(bool insert) {
  auto* focused = qobject_cast<Field*>(focusWidget());
  if (focused && fields_.count(focused) && focused->hasFocus()) {
    lastFocusOut_ = Qt::OtherFocusReason;
    focused->commit();
  }
  commitEdit([this, insert] {
    return insert ? InsertFloorRow(state(), window_, lines_)
                  : DeleteFloorRow(state(), window_, lines_);
  });
  Field* storey = floor_[VolumesField::Gesch];
  storey->setFocus(Qt::OtherFocusReason);
  storey->selectAll();
}

void VolumesWindowUi::scroll(FloorScroll how) {
  auto* focused = qobject_cast<Field*>(focusWidget());
  // Only a floor field is committed here. Fields outside the floor rows keep their text unchanged.
  const bool inRow = focused && fields_.count(focused) && isFloor(fields_.at(focused).field);
  if (inRow && focused->hasFocus()) {
    lastFocusOut_ = Qt::OtherFocusReason;
    focused->commit();
  }
  // Nothing moves when the scroll rule reports no change, for example when the list is already at
  // the first row.
  if (!ScrollFloorRows(state(), window_, how)) return;
  refresh();
  // A focused floor field stays focused and now shows the new row. Otherwise the focus goes to the
  // storey field.
  Field* target = inRow ? focused : floor_[VolumesField::Gesch];
  if (target->hasFocus()) {
    fieldEntered(target);
    target->selectAll();
  } else {
    target->setFocus(Qt::OtherFocusReason);
  }
}

// Rows outside 0 to volumeRowMax show empty. For example, with the edit line on row 3, the lines
// above cover rows -7 to 2, and rows -7 to -1 stay blank.
void VolumesWindowUi::showListLine(const ListLine& line, int row) {
  if (row < 0 || row > volumeRowMax) {
    for (QLabel* cell : line.cells) setIfChanged(cell, QString());
    return;
  }
  const VolumeRow& r = state().data.volumeRows[std::size_t(row)];
  const auto text = [&](VolumesField f) { return toQt(VolumesFieldText(state(), {f, row})); };
  setIfChanged(line.cells[0], QString::number(row));
  setIfChanged(line.cells[1], text(VolumesField::Gesch));
  setIfChanged(line.cells[2], text(VolumesField::L));
  setIfChanged(line.cells[3], text(VolumesField::B));
  setIfChanged(line.cells[4], text(VolumesField::H));
  setIfChanged(line.cells[5], text(VolumesField::Anz));
  setIfChanged(line.cells[6], text(VolumesField::Nu));
  // A row whose length L is 0 shows no area.
  setIfChanged(line.cells[7], r.L == 0 ? QString() : toQt(FloorAreaText(r)).trimmed());
}

void VolumesWindowUi::refresh() {
  const ProgramState& s = state();
  const Project& p = s.data.project;
  for (Field* f : {nux_, pux_}) setIfChanged(f, toQt(VolumesFieldText(s, fields_.at(f))));
  const int row = window_.row;
  setIfChanged(rowNumber_, QString::number(row));
  for (auto& [field, edit] : floor_) setIfChanged(edit, toQt(VolumesFieldText(s, {field, row})));
  const VolumeRow& current = s.data.volumeRows[std::size_t(row)];
  setIfChanged(area_, current.L == 0 ? QString() : toQt(FloorAreaText(current)).trimmed());
  for (int i = 0; i < linesAbove; ++i) showListLine(list_[std::size_t(i)], row - linesAbove + i);
  for (int i = 0; i < linesBelow; ++i) {
    showListLine(list_[std::size_t(linesAbove + i)], row + 1 + i);
  }

  const VolumesView view = ViewVolumes(s);
  for (int z = 0; z <= zoneMax; ++z) {
    // The total rows are shown only when the view says so. A zone row is shown only while its
    // number is within the project's zone count.
    const bool shown = z == 0 ? view.zoneTotal : z <= p.ZoneCount;
    auto& l = zoneLabels_[std::size_t(z)];
    for (QLabel* label : l) label->setVisible(shown);
    if (z > 0) {
      for (Field* f : zoneFields_[std::size_t(z)]) {
        f->setVisible(shown);
        if (shown) setIfChanged(f, toQt(VolumesFieldText(s, fields_.at(f))));
      }
    }
    // Hidden rows keep their old label text until they are shown again.
    if (!shown) continue;
    setIfChanged(l[1], toQt(view.Ebf[std::size_t(z)]));
    setIfChanged(l[2], toQt(view.Vnet[std::size_t(z)]));
  }
  // The whole buffer table hides when the project has no buffer zones.
  bufferTable_->setVisible(p.BufferCount > 0);
  for (int b = 0; b <= bufferMax; ++b) {
    const bool shown = b == 0 ? view.bufferTotal : b <= p.BufferCount;
    auto& l = bufferLabels_[std::size_t(b)];
    for (QLabel* label : l) label->setVisible(shown);
    if (b > 0) {
      for (Field* f : bufferFields_[std::size_t(b)]) {
        f->setVisible(shown);
        if (shown) setIfChanged(f, toQt(VolumesFieldText(s, fields_.at(f))));
      }
    }
    if (shown) setIfChanged(l[1], toQt(view.Vpu[std::size_t(b)]));
  }
  error_->showText(toQt(s, lines_.error));
}

}  // namespace orva::app
