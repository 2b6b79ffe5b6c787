// The envelope list window (form Trans).
#include "envelope/envelopewindow.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "common/field.h"
#include "common/messageline.h"
#include "components/lookup.h"
#include "components/lookupdialog.h"
#include "envelope/orientation.h"
#include "qtext.h"

namespace orva::app {

namespace {

// The picture that F2 shows on the zone and Tn fields, with one file for each language.
const BiText bufferPicture{"b_Puffer.bmp", "b Tampon.bmp"};

// Columns of the list lines and the edit line, left to right.
enum Column { cN, cOri, cArt, cBau, cFneu, cLt, cBh, cAnz, cAab, cA, cKu, cNu, cTn, cBemt, cCount };

// One entry per Column, giving the object-name prefix of that column's list cells, its heading in
// both languages, and its minimum width in characters.
struct ColumnSpec {
  const char* listName;  // the list lines' control, numbered by line
  BiText heading;
  int widthChars;
};

// The array is indexed by Column, so its entries must stay in the enum's order. cFneu has an empty
// heading.
const std::array<ColumnSpec, cCount> columns{{
    {"lblN", {"N", "N"}, 4},
    {"lblOri", {"Ori", "Ori"}, 4},
    {"lblArt", {"Art", "Art"}, 4},
    {"txtBau", {"Bauteil", "Elément"}, 26},
    {"lblFneu", {"", ""}, 2},
    {"lblLt", {"L [m]", "L [m]"}, 8},
    {"lblBh", {"B,H [m]", "B,H [m]"}, 8},
    {"lblAnz", {"Anz", "Nbre"}, 6},
    {"lblAab", {"A_ [m2]", "A_ [m2]"}, 8},
    {"lblA", {"A [m2]", "A [m2]"}, 8},
    {"lblKu", {"U", "U"}, 6},
    {"lblNu", {"Zone", "Zone"}, 4},
    {"lblTn", {"Tn", "Tn"}, 6},
    {"lblBemt", {"Bem", "Rem"}, 8},
}};

// Grid row 0 holds the headings, rows 1 to linesAbove hold the lines above the cursor, this row
// holds the edit line, and the lines below follow it.
constexpr int editGridRow = 1 + EnvelopeWindow::linesAbove;

QFont fixedFont() {
  return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

// The width is that of `chars` digit zeros in the widget's font plus 10 pixels. For example, 4
// gives the width of "0000" plus 10.
int charWidth(const QWidget& w, int chars) {
  return w.fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 10;
}

// Greying is done by disabling the widget. The palette change sets the light grey that a disabled
// field's base is painted with.
void setGrey(QWidget& w, bool grey) {
  QPalette p = w.palette();
  p.setColor(QPalette::Disabled, QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
  w.setPalette(p);
  w.setEnabled(!grey);
}

// A null colour restores the default palette and stops background filling; any other colour fills
// the label's window area.
void setBoxColour(QLabel& l, const QColor* colour) {
  if (!colour) {
    l.setAutoFillBackground(false);
    l.setPalette(QPalette());
    return;
  }
  QPalette p = l.palette();
  p.setColor(QPalette::Window, *colour);
  l.setPalette(p);
  l.setAutoFillBackground(true);
}

}  // namespace

EnvelopeWindow::EnvelopeWindow(AppContext& context, QWidget* parent)
    : EditWindow(context, parent,
                 {"Trans",
                  {"      Hülle      ", "      Enveloppe      "},
                  {"5_Heizwaerme.hlp", "5 Chaleur.hlp"},
                  true,
                  {}}) {
  // F2 on Art reaches the lookup through this callable, which ignores its arguments and runs the
  // Arten table. A cancelled dialog yields an empty string, which pickComponent treats as no
  // choice.
  chooseComponent = [this](const std::vector<std::string>&, const QString&) {
    return runLookup(this->context(), *this, LookupRequest::Arten).value_or(std::string());
  };
  // The cursor is loaded before buildLayout and refresh, because refresh reads cursor_.row and the
  // rows around it.
  LoadEnvelope(state(), cursor_);
  // What the window shows before its first activation is measured against the project as opened.
  cursor_.checksum = EnvelopeChecksum(state().data);
  buildLayout();
  refresh();
}

// Each row field gets a fixed width from its character count, is registered with EditWindow, and
// is stored at its RowField index. Entering and leaving are routed to enterField and leaveField
// with that index.
Field* EnvelopeWindow::addRowField(const char* name, RowField rf, int widthChars) {
  auto* f = new Field(name, this);
  f->setFont(fixedFont());
  f->setFixedWidth(charWidth(*f, widthChars));
  f->setFocusMark(true);
  addField(f);
  // fields_ is indexed by RowField, so the texts array in refresh must list the fields in this
  // same order.
  fields_[static_cast<std::size_t>(rf)] = f;
  connect(f, &Field::entered, this, [this, rf] { enterField(rf); });
  connect(f, &Field::left, this, [this, f, rf] { leaveField(f, rf); });
  // Enter moves on as Tab does, so that a row is typed without leaving the keyboard's home.
  connect(f, &QLineEdit::returnPressed, this, [f] {
    if (QWidget* w = f->nextInFocusChain()) w->setFocus(Qt::TabFocusReason);
  });
  return f;
}

void EnvelopeWindow::buildLayout() {
  const QFont fixed = fixedFont();
  auto* outer = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(0);
  outer->addLayout(grid);

  // The name, remark and cFneu columns stay left-aligned; every other column is right-aligned like
  // the numbers it holds.
  for (int c = 0; c < cCount; ++c) {
    auto* h = new QLabel(this);
    h->setFont(fixed);
    if (c != cBau && c != cBemt && c != cFneu) h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    headings_.push_back({h, columns[c].heading});
    grid->addWidget(h, 0, c);
  }
  for (int i = 0; i < linesAbove + linesBelow; ++i) {
    const int gridRow = i < linesAbove ? 1 + i : editGridRow + 1 + (i - linesAbove);
    for (int c = 0; c < cCount; ++c) {
      auto* l = new QLabel(this);
      // Cell names join the column prefix and the list line index, for example lblN0 or txtBau2.
      l->setObjectName(QString::fromLatin1(columns[c].listName) + QString::number(i));
      l->setFont(fixed);
      l->setMinimumWidth(charWidth(*l, columns[c].widthChars));
      // A long component name is cut at its column instead of widening the window.
      if (c == cBau) l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
      if (c != cBau && c != cBemt && c != cFneu) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      list_[i].cells[c] = l;
      grid->addWidget(l, gridRow, c);
    }
  }

  lblNa_ = new QLabel(this);
  lblNa_->setObjectName(QStringLiteral("lblNa"));
  lblNa_->setFont(fixed);
  lblNa_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(lblNa_, editGridRow, cN);
  // The computed values sit in read-only line edits that take no focus, so Tab never stops on
  // them.
  const auto readOnly = [&](const char* name, int chars) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setFont(fixed);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setFixedWidth(charWidth(*e, chars));
    return e;
  };
  grid->addWidget(addRowField("txtOri", RowField::Ori, 3), editGridRow, cOri);
  grid->addWidget(addRowField("txtArt", RowField::Art, 3), editGridRow, cArt);
  txtBaua_ = readOnly("txtBaua", columns[cBau].widthChars);
  // The fixed width from readOnly is turned into a minimum, so the name box can grow with the
  // stretching cBau column.
  txtBaua_->setMinimumWidth(txtBaua_->width());
  txtBaua_->setMaximumWidth(QWIDGETSIZE_MAX);
  grid->addWidget(txtBaua_, editGridRow, cBau);
  lblFneucal_ = new QLabel(this);
  lblFneucal_->setObjectName(QStringLiteral("lblFneucal"));
  lblFneucal_->setFont(fixed);
  grid->addWidget(lblFneucal_, editGridRow, cFneu);
  grid->addWidget(addRowField("txtLt", RowField::Lt, 7), editGridRow, cLt);
  grid->addWidget(addRowField("txtBh", RowField::Bh, 7), editGridRow, cBh);
  grid->addWidget(addRowField("txtAnz", RowField::Anz, 5), editGridRow, cAnz);
  grid->addWidget(addRowField("txtAab", RowField::Aab, 7), editGridRow, cAab);
  txtA_ = readOnly("txtA", 7);
  grid->addWidget(txtA_, editGridRow, cA);
  txtKu_ = readOnly("txtKu", 5);
  grid->addWidget(txtKu_, editGridRow, cKu);
  grid->addWidget(addRowField("txtNu", RowField::Nu, 3), editGridRow, cNu);
  grid->addWidget(addRowField("txtTn", RowField::Tn, 5), editGridRow, cTn);
  grid->addWidget(addRowField("txtBemt", RowField::Bemt, 7), editGridRow, cBemt);
  grid->setColumnStretch(cBau, 1);
  // The remark takes at most 7 characters. The event filter installed here records how the focus
  // leaves this field, which leaveField needs.
  fields_[std::size_t(RowField::Bemt)]->setMaxLength(7);
  fields_[std::size_t(RowField::Bemt)]->installEventFilter(this);

  // Tab runs through the row and from its remark to the next row's orientation.
  for (std::size_t i = 0; i + 1 < fields_.size(); ++i) setTabOrder(fields_[i], fields_[i + 1]);
  // The navigator's order starts at Art and leaves out the orientation field. The rule sends a
  // backward step from Art to the orientation field and returns null in every other case.
  std::vector<QWidget*> order;
  for (std::size_t i = 1; i < fields_.size(); ++i) order.push_back(fields_[i]);
  navigator_.setOrder(order);
  navigator_.setRule([this](QWidget* from, int step) -> QWidget* {
    return from == fields_[std::size_t(RowField::Art)] && step < 0 ? fields_[0] : nullptr;
  });

  // In the orientation field, Up and Down move between rows, F5 deletes and F6 inserts a row, and
  // F7 opens the copy panel.
  Field* ori = fields_[std::size_t(RowField::Ori)];
  ori->setKeyHelp(copyHelp);
  ori->setKeyAction(Qt::Key_Up, [this] { oriUpDown(-1); });
  ori->setKeyAction(Qt::Key_Down, [this] { oriUpDown(1); });
  ori->setKeyAction(Qt::Key_F5, [this] {
    // Committing first stores an orientation just typed before the row it belongs to is deleted or
    // shifted.
    commitFocused();
    runEdit([this] { return DeleteRow(state(), cursor_, lines_); });
  });
  ori->setKeyAction(Qt::Key_F6, [this] {
    commitFocused();
    runEdit([this] { return InsertRow(state(), cursor_, lines_); });
  });
  ori->setKeyAction(Qt::Key_F7, [this] { showCopyPanel(); });
  fields_[std::size_t(RowField::Art)]->setKeyAction(Qt::Key_F2, [this] { pickComponent(); });
  Field* lt = fields_[std::size_t(RowField::Lt)];
  // F2, F3 and F4 in the length field fill it with a sum of the bridge's widths, heights or
  // perimeters.
  lt->setKeyAction(Qt::Key_F2, [this] { sumBridge(BridgeSum::Widths); });
  lt->setKeyAction(Qt::Key_F3, [this] { sumBridge(BridgeSum::Heights); });
  lt->setKeyAction(Qt::Key_F4, [this] { sumBridge(BridgeSum::Perimeters); });
  fields_[std::size_t(RowField::Aab)]->setKeyAction(Qt::Key_F2, [this] { sumDeduction(); });
  for (RowField rf : {RowField::Nu, RowField::Tn}) {
    fields_[std::size_t(rf)]->setKeyAction(Qt::Key_F2, [this] { showHelpFile(bufferPicture); });
  }

  // Buttons take the focus only by the mouse, so that Tab stays within the row.
  const auto button = [&](const char* name, BiText caption, BiText tip,
                          std::function<void()> action) {
    // This lambda builds each toolbar button, keeping its caption for applyLanguage and routing
    // its click through commitFocused.
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::ClickFocus);
    b->setAutoDefault(false);
    // Each caption is kept with its button so applyLanguage can relabel it. Both tooltips are kept
    // as properties for the same purpose; the tooltip is set now only when the German text is not
    // empty.
    buttons_.push_back({b, std::move(caption)});
    if (!tip.de.empty()) b->setToolTip(toQt(state(), tip));
    b->setProperty("tipDe", toQt(tip.de));
    b->setProperty("tipFr", toQt(tip.fr));
    // Every button commits the focused field before acting, so a value typed and not yet left is
    // not lost when the mouse is used.
    connect(b, &QPushButton::clicked, this, [this, action = std::move(action)] {
      commitFocused();
      action();
    });
    return b;
  };
  auto* buttonRow = new QHBoxLayout;
  const auto scrollButton = [&](const char* name, const char* caption, BiText tip, Scroll where) {
    buttonRow->addWidget(
        button(name, {caption, caption}, std::move(tip), [this, where] { scroll(where); }));
  };
  scrollButton("cmdMoveUpUpUp", "|▲", {"zur Zeile 0", "à la ligne 0"}, Scroll::First);
  scrollButton("cmdMoveUpUp", "▲▲", {"10 Zeilen zurück", "10 lignes en arrière"}, Scroll::TenUp);
  scrollButton("cmdMoveUp", "▲", {"1 Zeile zurück", "1 ligne en arrière"}, Scroll::Up);
  scrollButton("cmdMoveDo", "▼", {"1 Zeile vor", "1 ligne en avant"}, Scroll::Down);
  scrollButton("cmdMoveDoDo", "▼▼", {"10 Zeilen vor", "10 lignes en avant"}, Scroll::TenDown);
  scrollButton("cmdMoveDoDoDo", "▼|", {"zur letzten Zeile", "à la dernière ligne"}, Scroll::Last);
  buttonRow->addSpacing(16);
  // After the insert the focus returns to the orientation field, ready for typing the new row.
  buttonRow->addWidget(button("cmdIns", {">", ">"},
                              {"Leere Zeile einfügen (F6)", "Insérer une ligne vide (F6)"}, [this] {
                                runEdit([this] { return InsertRow(state(), cursor_, lines_); });
                                fields_[0]->setFocus(Qt::OtherFocusReason);
                              }));
  buttonRow->addWidget(
      button("cmdDel", {"x", "x"}, {"Zeile löschen (F5)", "Supprimer la ligne (F5)"},
             [this] { runEdit([this] { return DeleteRow(state(), cursor_, lines_); }); }));
  buttonRow->addSpacing(16);
  buttonRow->addWidget(button("cmdOri1", {"Ori+1", "Ori+1"}, {}, [this] {
    runEdit([this] { return TurnAllRows(state(), cursor_, lines_); });
  }));
  // The two half-step buttons are kept as members because refresh enables each of them according
  // to CanRotateHalf.
  cmdOri22P_ = button("cmdOri22P", {"Ori+½", "Ori+½"}, {}, [this] {
    runEdit([this] { return RotateHalfStep(state(), cursor_, 1, lines_); });
  });
  buttonRow->addWidget(cmdOri22P_);
  cmdOri22M_ = button("cmdOri22M", {"Ori-½", "Ori-½"}, {}, [this] {
    runEdit([this] { return RotateHalfStep(state(), cursor_, -1, lines_); });
  });
  buttonRow->addWidget(cmdOri22M_);
  buttonRow->addWidget(button("cmdOrimir", {"OriSym", "OriSym"}, {}, [this] {
    runEdit([this] { return MirrorAllRows(state(), cursor_, lines_); });
  }));
  buttonRow->addSpacing(16);

  // The copy panel is opened by F7 and hidden by refresh whenever cursor_.copyPanel is false. The
  // texts of N0 and N1 go unparsed to CopyRows.
  copyPanel_ = new QWidget(this);
  auto* copyRow = new QHBoxLayout(copyPanel_);
  copyRow->setContentsMargins(0, 0, 0, 0);
  auto* n0 = new QLabel(QStringLiteral("N0"), copyPanel_);
  txtKop0_ = new Field("txtKop0", copyPanel_);
  auto* n1 = new QLabel(QStringLiteral("N1"), copyPanel_);
  txtKop1_ = new Field("txtKop1", copyPanel_);
  for (Field* f : {txtKop0_, txtKop1_}) {
    f->setFixedWidth(charWidth(*f, 4));
    addField(f);
  }
  copyRow->addWidget(n0);
  copyRow->addWidget(txtKop0_);
  copyRow->addWidget(n1);
  copyRow->addWidget(txtKop1_);
  QPushButton* kop = button("cmdKop", {"Kopieren", "Copier"}, {}, [this] {
    runEdit([this] {
      return CopyRows(state(), cursor_, context().asker, fromQt(txtKop0_->text()),
                      fromQt(txtKop1_->text()), lines_);
    });
    // When CopyRows has cleared cursor_.copyPanel, the focus returns to the orientation field.
    if (!cursor_.copyPanel) fields_[0]->setFocus(Qt::OtherFocusReason);
  });
  // Moving the button into the panel makes it hide and show together with N0 and N1.
  kop->setParent(copyPanel_);
  copyRow->addWidget(kop);
  // Enter in N0 moves to N1, and Enter in N1 clicks Kopieren, so a copy can be made entirely from
  // the keyboard.
  connect(txtKop1_, &QLineEdit::returnPressed, kop, &QPushButton::click);
  connect(txtKop0_, &QLineEdit::returnPressed, txtKop1_, [this] { txtKop1_->setFocus(); });
  buttonRow->addWidget(copyPanel_);
  buttonRow->addStretch(1);
  outer->addLayout(buttonRow);

  // Area boxes per orientation code with the legend of the codes.
  auto* areas = new QGridLayout;
  areas->setHorizontalSpacing(4);
  areaCaption_ = new QLabel(this);
  areas->addWidget(areaCaption_, 0, 0, 1, 11);
  // Codes 1 to 10 use grid rows 1 and 2, with the code above its box; codes 11 and up use rows 3
  // and 4, again from column 0. For example, code 13 sits in column 2. ato_ is indexed by code,
  // and slot 0 is unused.
  for (int o = 1; o <= oriMax; ++o) {
    const int gridRow = o <= 10 ? 1 : 3;
    const int col = o <= 10 ? o - 1 : o - 11;
    auto* code = new QLabel(QString::number(o), this);
    code->setAlignment(Qt::AlignCenter);
    areas->addWidget(code, gridRow, col);
    auto* box = new QLabel(this);
    box->setObjectName(QStringLiteral("lblAto") + QString::number(o));
    box->setFont(fixed);
    box->setFrameShape(QFrame::Box);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setMinimumWidth(charWidth(*box, 6));
    ato_[std::size_t(o)] = box;
    areas->addWidget(box, gridRow + 1, col);
  }
  // The Aw box shares rows 3 and 4 of the area grid, at column 9.
  auto* awCaption = new QLabel(QStringLiteral("Aw -> e"), this);
  awCaption->setAlignment(Qt::AlignCenter);
  areas->addWidget(awCaption, 3, 9);
  lblAw_ = new QLabel(this);
  lblAw_->setObjectName(QStringLiteral("lblAw"));
  lblAw_->setFont(fixed);
  lblAw_->setFrameShape(QFrame::Box);
  lblAw_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  areas->addWidget(lblAw_, 4, 9);
  auto* legend = new QVBoxLayout;
  // Five names are listed here, and the loop reads one for each entry of legend_.
  const char* legendNames[] = {"lbl1_4", "lbl5_8", "lbl11_14", "lbl15_18", "lbOu"};
  for (std::size_t i = 0; i < legend_.size(); ++i) {
    legend_[i] = new QLabel(this);
    legend_[i]->setObjectName(QString::fromLatin1(legendNames[i]));
    legend_[i]->setFont(fixed);
    legend->addWidget(legend_[i]);
  }
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(areas);
  bottom->addSpacing(24);
  bottom->addLayout(legend);
  bottom->addStretch(1);
  outer->addLayout(bottom);

  meld_ = new MessageLine(MessageLine::Kind::Error, this);
  melo_ = new MessageLine(MessageLine::Kind::Warning, this);
  outer->addWidget(meld_);
  outer->addWidget(melo_);
  outer->addWidget(keyHelpLine());

  // Keyboard paging through the list from any field of the row.
  const auto key = [this](QKeySequence seq, Scroll where) {
    // The shortcuts are window-wide, so paging works from any field; each one commits the focused
    // field first.
    auto* s = new QShortcut(seq, this);
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, [this, where] {
      commitFocused();
      scroll(where);
    });
  };
  key(QKeySequence(Qt::Key_PageUp), Scroll::TenUp);
  key(QKeySequence(Qt::Key_PageDown), Scroll::TenDown);
  key(QKeySequence(Qt::CTRL | Qt::Key_Home), Scroll::First);
  key(QKeySequence(Qt::CTRL | Qt::Key_End), Scroll::Last);
}

std::string EnvelopeWindow::caption() const {
  return EnvelopeCaption(state());
}

// Tooltips are read back from the tipDe or tipFr properties, so switching language also swaps
// them, including those left unset at build time.
void EnvelopeWindow::applyLanguage() {
  for (auto& [label, text] : headings_) label->setText(toQt(state(), text));
  for (auto& [b, text] : buttons_) {
    b->setText(toQt(state(), text));
    const QVariant tip = b->property(state().french() ? "tipFr" : "tipDe");
    b->setToolTip(tip.toString());
  }
  areaCaption_->setText(toQt(state(), BiText{"Flächen des beheizten Volumens mit b>0",
                                             "Surfaces du volume chauffé avec b>0"}));
}

void EnvelopeWindow::activated() {
  // A failure from activation is reported, but the window is refreshed regardless.
  const EnvelopeFailure failure = ActivateEnvelope(state(), cursor_, lines_);
  if (failure) reportFailure(*failure);
  refresh();
}

// Every edit goes through EditWindow::commitEdit, which receives the failure the edit returns.
void EnvelopeWindow::runEdit(const std::function<EnvelopeFailure()>& edit) {
  commitEdit([&] { return edit(); });
}

void EnvelopeWindow::commitFocused() {
  // Only a Field has something to commit. A focused button or a read-only box leaves nothing to
  // store.
  if (auto* f = qobject_cast<Field*>(focusWidget())) f->commit();
}

void EnvelopeWindow::enterField(RowField rf) {
  if (!EnterRowField(state(), cursor_, rf)) {
    if (rf == RowField::Ori) refresh();  // the cursor may have moved on
    return;
  }
  // Once the field may be entered, the list is recomputed and the field's text is selected, so
  // typing replaces it.
  runEdit([this] { return RecomputeList(state(), cursor_, lines_); });
  fields_[std::size_t(rf)]->selectAll();
}

void EnvelopeWindow::leaveField(Field* field, RowField rf) {
  if (rf == RowField::Bemt) {
    // bemLeft_ holds the focus reason recorded by eventFilter. Only a Tab or a programmatic move
    // counts as leaving the row forward; a mouse click or Shift+Tab does not.
    LeaveLastField(cursor_, bemLeft_ == Qt::TabFocusReason || bemLeft_ == Qt::OtherFocusReason);
  }
  // Only what was typed is stored: a field shown and left unchanged keeps the row as it is.
  if (!field->isModified()) return;
  const std::string typed = fromQt(field->text());
  if (const auto problem = UnreadableInput(state(), rf, typed)) {
    // Nothing is stored; the text stays for correcting until the window shows the row again.
    lines_.setWarning(*problem);
    showMessages(state(), lines_, *meld_, *melo_);
    return;
  }
  // The typed text, already found readable, is stored through EnterField, which also reports
  // messages into lines_.
  runEdit([&] { return EnterField(state(), cursor_, rf, typed, lines_); });
}

bool EnvelopeWindow::focusNextPrevChild(bool next) {
  // Tab from the remark goes on to the next row's orientation.
  if (next && focusWidget() == fields_[std::size_t(RowField::Bemt)]) {
    fields_[0]->setFocus(Qt::TabFocusReason);
    return true;
  }
  return EditWindow::focusNextPrevChild(next);
}

bool EnvelopeWindow::eventFilter(QObject* watched, QEvent* event) {
  // The filter is installed only on the remark field. It records the focus-out reason before
  // leaveField runs, and passes every event on.
  if (watched == fields_[std::size_t(RowField::Bemt)] && event->type() == QEvent::FocusOut) {
    bemLeft_ = static_cast<QFocusEvent*>(event)->reason();
  }
  return EditWindow::eventFilter(watched, event);
}

void EnvelopeWindow::wheelEvent(QWheelEvent* event) {
  // One wheel notch is 120 units. For example, a delta of 240 gives two steps up, while a delta of
  // 60 gives zero and the event is left alone.
  const int steps = event->angleDelta().y() / 120;
  if (steps == 0) return;
  commitFocused();
  for (int i = 0; i < std::abs(steps); ++i) {
    // Scrolling stops at the first step that ScrollRows refuses, such as at the first row.
    if (!ScrollRows(state(), cursor_, steps > 0 ? Scroll::Up : Scroll::Down)) break;
  }
  refresh();
  event->accept();
}

void EnvelopeWindow::scroll(Scroll where) {
  // The window is refreshed only when the cursor moved, but the focused field's text is reselected
  // either way.
  if (ScrollRows(state(), cursor_, where)) refresh();
  if (auto* f = qobject_cast<Field*>(focusWidget())) f->selectAll();
}

void EnvelopeWindow::oriUpDown(int step) {
  Field* ori = fields_[0];
  // A changed orientation is stored before the move, so that the row it was typed for keeps it.
  if (ori->isModified()) leaveField(ori, RowField::Ori);
  const bool moved =
      step < 0 ? ScrollRows(state(), cursor_, Scroll::Up) : OriFieldDown(state(), cursor_);
  if (moved) refresh();
  ori->selectAll();
}

void EnvelopeWindow::showCopyPanel() {
  cursor_.copyPanel = true;
  copyPanel_->setVisible(true);
  txtKop0_->setFocus(Qt::OtherFocusReason);
}

void EnvelopeWindow::pickComponent() {
  const LookupList list = BuildLookupList(state(), LookupRequest::Arten);
  const std::string line = chooseComponent(list.lines, toQt(state(), list.caption));
  Field* art = fields_[std::size_t(RowField::Art)];
  if (line.empty()) return;
  // The chosen line is turned into its component number and set as if typed, with the field marked
  // as modified so leaveField stores it.
  const std::int16_t number = ComponentNumberOfLine(line);
  art->setText(QString::number(number));
  art->setModified(true);
  // Moving the focus to Lt leaves Art, which stores the number through leaveField. The check below
  // stores it only while the field is still marked as modified.
  fields_[std::size_t(RowField::Lt)]->setFocus(Qt::OtherFocusReason);
  // The focus may not move while the window is not active; the number is stored all the same.
  if (art->isModified()) leaveField(art, RowField::Art);
}

void EnvelopeWindow::sumBridge(BridgeSum kind) {
  runEdit([this, kind]() -> EnvelopeFailure {
    // When SumBridgeLength changes nothing, the list is not recomputed and no failure is returned.
    if (!SumBridgeLength(state(), cursor_.row, kind)) return std::nullopt;
    return RecomputeList(state(), cursor_, lines_);
  });
  fields_[std::size_t(RowField::Lt)]->selectAll();
}

void EnvelopeWindow::sumDeduction() {
  runEdit([this]() -> EnvelopeFailure {
    if (!SumDeduction(state(), cursor_.row)) return std::nullopt;
    return RecomputeList(state(), cursor_, lines_);
  });
  fields_[std::size_t(RowField::Aab)]->selectAll();
}

void EnvelopeWindow::applyLocks() {
  // The row is copied before LockFields, because locking may rewrite Lt, Bh or Aab. Any such
  // change is detected by comparing with the copy and triggers a recompute.
  const EnvelopeRow before = state().data.envelopeRows[cursor_.row];
  const RowLocks locks = LockFields(state(), cursor_.row);
  const EnvelopeRow& after = state().data.envelopeRows[cursor_.row];
  if (after.Lt != before.Lt || after.Bh != before.Bh || after.Aab != before.Aab) {
    if (const EnvelopeFailure f = RecomputeList(state(), cursor_, lines_)) reportFailure(*f);
  }
  setGrey(*fields_[std::size_t(RowField::Lt)], locks.Lt);
  setGrey(*fields_[std::size_t(RowField::Bh)], locks.Bh);
  setGrey(*fields_[std::size_t(RowField::Aab)], locks.Aab);
  setGrey(*fields_[std::size_t(RowField::Tn)], locks.Tn);
}

void EnvelopeWindow::showLine(ListLine& line, int row) {
  // Rows past envelopeRowMax show empty texts. Negative rows still take their texts from
  // EnvelopeLine but get no tooltips.
  const bool beyond = row > envelopeRowMax;
  const EnvelopeLineTexts t = beyond ? EnvelopeLineTexts{} : EnvelopeLine(state(), row);
  // The pointers follow the Column enum, so texts[c] fills the cell in column c.
  const std::array<const std::string*, cCount> texts{&t.N,  &t.Ori, &t.Art, &t.Bau, &t.Fneu,
                                                     &t.Lt, &t.Bh,  &t.Anz, &t.Aab, &t.A,
                                                     &t.Ku, &t.Nu,  &t.Tn,  &t.Bemt};
  for (int c = 0; c < cCount; ++c) line.cells[c]->setText(toQt(*texts[c]));
  const bool used = row >= 0 && !beyond && state().data.envelopeRows[row].Art != 0;
  const ProjectData& d = state().data;
  line.cells[cBau]->setToolTip(used ? toQt(ComponentTip(d, d.envelopeRows[row])) : QString());
  line.cells[cKu]->setToolTip(used ? toQt(UTip(d, d.envelopeRows[row])) : QString());
}

void EnvelopeWindow::refresh() {
  ProgramState& s = state();
  const int row = cursor_.row;
  // Locks are applied first, because they may change the row and recompute the list before
  // anything is shown.
  applyLocks();
  // For example, with the cursor on row 5 and linesAbove 3, the upper lines show rows 2, 3 and 4,
  // and the lower lines start at row 6.
  for (int i = 0; i < linesAbove; ++i) showLine(list_[i], row - linesAbove + i);
  for (int i = 0; i < linesBelow; ++i) showLine(list_[linesAbove + i], row + 1 + i);

  const EnvelopeLineTexts t = EnvelopeLine(s, row);
  lblNa_->setText(toQt(t.N));
  // There are nine texts, in the RowField order of fields_. The orientation field always shows
  // copyHelp as its key help.
  const std::array<const std::string*, 9> texts{&t.Ori, &t.Art, &t.Lt, &t.Bh,  &t.Anz,
                                                &t.Aab, &t.Nu,  &t.Tn, &t.Bemt};
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    fields_[i]->setText(toQt(*texts[i]));
    fields_[i]->setKeyHelp(i == 0 ? copyHelp : FieldHelp(s, row, static_cast<RowField>(i)));
  }
  // The key help line is changed only for a focused Field that has German help text; otherwise it
  // keeps what it showed.
  if (auto* f = qobject_cast<Field*>(focusWidget()); f && f->hasFocus()) {
    f->selectAll();
    if (!f->keyHelp().de.empty()) keyHelpLine()->setText(toQt(s, f->keyHelp()));
  }
  static_cast<QLineEdit*>(txtBaua_)->setText(toQt(t.Bau));
  // Setting the cursor to 0 keeps the start of a long component name in view.
  static_cast<QLineEdit*>(txtBaua_)->setCursorPosition(0);
  static_cast<QLineEdit*>(txtA_)->setText(toQt(t.A));
  static_cast<QLineEdit*>(txtKu_)->setText(toQt(t.Ku));
  lblFneucal_->setText(toQt(t.Fneu));
  const EnvelopeRow& r = s.data.envelopeRows[row];
  const bool used = r.Art != 0;
  txtBaua_->setToolTip(used ? toQt(ComponentTip(s.data, r)) : QString());
  txtKu_->setToolTip(used ? toQt(UTip(s.data, r)) : QString());

  // The per-orientation areas come from zone 0. The box of the project's main orientation is
  // painted yellow, and every other box is reset.
  const ThermalZone& building = s.data.zones[0];
  const QColor yellow(255, 255, 128);
  for (int o = 1; o <= oriMax; ++o) {
    QLabel& box = *ato_[std::size_t(o)];
    box.setText(toQt(AreaOriText(building.AreaOri[std::size_t(o)])));
    setBoxColour(box, o == s.data.project.MainOri ? &yellow : nullptr);
  }
  lblAw_->setText(toQt(AreaOriText(building.Aw[0])));
  const int rot = s.data.project.Rot22;
  const LegendLine lines[] = {LegendLine::Codes1To4, LegendLine::Codes5To8, LegendLine::Codes11To14,
                              LegendLine::Codes15To18, LegendLine::UpDown};
  for (std::size_t i = 0; i < legend_.size(); ++i) {
    legend_[i]->setText(toQt(s, OrientationLegend(rot, lines[i])));
  }
  // Each half-step button is enabled only while CanRotateHalf allows a turn from the current
  // Rot22.
  cmdOri22P_->setEnabled(CanRotateHalf(rot, 1));
  cmdOri22M_->setEnabled(CanRotateHalf(rot, -1));
  copyPanel_->setVisible(cursor_.copyPanel);
  showMessages(s, lines_, *meld_, *melo_);
  // A field locked by the edit just made may be where the focus was going: move on from it.
  QTimer::singleShot(0, this, [this] {
    // The zero-delay timer runs after the pending focus change has happened. A focus widget that
    // has just been disabled then passes the focus to the next child.
    QWidget* f = focusWidget();
    if (f && !f->isEnabled()) focusNextChild();
  });
}

}  // namespace orva::app
