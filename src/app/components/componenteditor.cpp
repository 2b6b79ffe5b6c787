// The component editor window.
#include "componenteditor.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

#include "common/field.h"
#include "common/messageline.h"
#include "components/compute.h"
#include "componentwindows.h"
#include "lookupdialog.h"
#include "qtext.h"
#include "text/evalinput.h"
#include "text/number.h"

namespace orva::app {

namespace {

// Help files and pictures opened by F2 and F3 through showHelpFile; each pair holds the German and
// then the French file name.
const BiText uTableHelp{"a_U.hlp", "a U.hlp"};
const BiText opaqueHelp{"a_Opak.hlp", "a Opaque.hlp"};
const BiText bufferPicture{"b_Puffer.bmp", "b Tampon.bmp"};
const BiText windowPicture{"b_Fenster.bmp", "b_Fenster.bmp"};
const BiText groundPicture{"b_Erdreich ISO13370.bmp", "b_Erdreich ISO13370.bmp"};

// Key-help lines that a field shows in place of the window's default while it has the focus; each
// names the F-keys that the field's key actions handle.
const BiText codeKeys{" F1 = Hilfe      F2 = Baustoffcodes", " F1 = Aide      F2 = Code matériaux"};
const BiText tableKeys{" F1 = Hilfe      F2 = Tabelle", " F1 = Aide      F2 = Tableau"};
const BiText uKeys{" F1 = Hilfe      F2 = U-Wert-Tabelle", " F1 = Aide      F2 = Tableau d'aide U"};
const BiText gKeys{" F1 = Hilfe      F2 = Tabelle für g(90°)",
                   " F1 = Aide      F2 = Tableau pour g(90°)"};
const BiText fsKeys{" F1 = Hilfe      F2 = Verschattungsfaktoren",
                    " F1 = Aide      F2 = Facteurs d'ombrage"};
const BiText opaqueKeys{" F1 = Hilfe      F2 = Pu-Zonen-Konzept      F3 = Daten Opakteile/TWD",
                        " F1 = Aide      F2 = Conception zone tampon      F3 = Données surfaces "
                        "opaques/isolants transparents"};
const BiText windowKeys{" F1 = Hilfe      F3 = Fensterberechnung",
                        " F1 = Aide      F3 = Calcul des fenêtres"};
const BiText deqbKeys{" F1 = Hilfe      F2 = Aequivalente Dicken",
                      " F1 = Aide      F2 = Epaisseurs équivalentes"};
const BiText drandKeys{" F1 = Hilfe      F3 = Skizze Randdämmung",
                       " F1 = Aide      F3 = Esquisse isolation périphérique"};

// Offset in the number of a section-2 field's name: layer 3 is txtCo3 in section 1 and txtCo23 in
// section 2.
constexpr int section2CodeBase = 20;

// Fixed-width text of `v` for the value labels, through FormatField with the given width and
// decimals; for example, the R column uses width 6 with 3 decimals.
QString formatted(float v, int width, int decimals) {
  return toQt(FormatField(v, width, decimals));
}

}  // namespace

// The frame of a window component drawn to scale: 800 twips per metre from the lower right
// corner, shrunk only when the opening is larger than the view.
class WindowSketchView : public QWidget {
 public:
  // The minimum size keeps room for a sketch even when the page layout would squeeze it.
  explicit WindowSketchView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picSkizze"));
    setMinimumSize(180, 180);
  }
  // Replacing the rectangles schedules a repaint.
  void setRects(std::vector<SketchRect> rects) {
    rects_ = std::move(rects);
    update();
  }
  const std::vector<SketchRect>& rects() const { return rects_; }

 protected:
  // The bounding box of all rectangles is taken first, and its width and height are kept at least
  // 1 so the scale never divides by zero. The scale starts at one pixel per twipsPerPixel twips
  // and is lowered only when the extent plus a 4-pixel margin on each side would not fit. In a
  // 180-pixel-wide view, an extent of 4000 twips allows at most 172/4000 = 0.043 pixels per twip.
  void paintEvent(QPaintEvent*) override {
    if (rects_.empty()) return;
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (const SketchRect& r : rects_) {
      left = std::min(left, r.x);
      top = std::min(top, r.y);
      right = std::max(right, r.x + r.width);
      bottom = std::max(bottom, r.y + r.height);
    }
    const double extentW = std::max(right - left, 1.0), extentH = std::max(bottom - top, 1.0);
    double scale = 1.0 / twipsPerPixel;
    scale = std::min({scale, (width() - 8) / extentW, (height() - 8) / extentH});
    QPainter p(this);
    const QColor grey(sketchColour[0], sketchColour[1], sketchColour[2]);
    p.setPen(QPen(grey.darker(130), 1));
    p.setBrush(grey);
    // Anchored at the lower right corner, as the form places it.
    const double ox = width() - 4 - right * scale, oy = height() - 4 - bottom * scale;
    for (const SketchRect& r : rects_) {
      p.drawRect(QRectF(ox + r.x * scale, oy + r.y * scale, r.width * scale, r.height * scale));
    }
  }

 private:
  std::vector<SketchRect> rects_;
};

// The component shown first is the one remembered under frmKwert.current, or 1 when none is
// stored; `request` waits until the next activation, in takeRequest. The pages for layers, for
// window rows and for neither share one stack, and refresh picks one per type. Navigation and the
// F-key help are set up last because both reach across the head, the pages, the ground row and the
// foot, whose fields must all exist.
ComponentEditor::ComponentEditor(AppContext& context, QWidget* parent, int request)
    : EditWindow(
          context, parent,
          {"frmKwert",
           {"      Definition Bauteil      ", "      Définition élément de construction      "},
           {"3_Bauteil.hlp", "3 Elément.hlp"},
           true,
           {}}),
      current_(rememberedValue(*this, "frmKwert.current", 1)),
      request_(request) {
  // lookUp calls this to open the table dialog for a request; it gives the chosen line, or nothing
  // when the dialog is closed without a choice.
  lookup_ = [this](QWidget& owner, LookupRequest r) {
    return runLookup(this->context(), owner, r);
  };
  meld_ = new MessageLine(MessageLine::Kind::Error, this);
  melo_ = new MessageLine(MessageLine::Kind::Warning, this);

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(4);
  layout->addWidget(buildHead());
  middle_ = new QStackedWidget(this);
  layerPage_ = buildLayers();
  windowPage_ = buildWindowRows();
  emptyPage_ = new QWidget(this);
  middle_->addWidget(layerPage_);
  middle_->addWidget(windowPage_);
  middle_->addWidget(emptyPage_);
  layout->addWidget(middle_, 1);
  groundRow_ = buildGroundRow();
  layout->addWidget(groundRow_);
  layout->addWidget(buildFoot());
  layout->addWidget(meld_);
  layout->addWidget(melo_);
  layout->addWidget(keyHelpLine());
  // The window never shrinks below what its rows need, whichever type is shown.
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  buildNavigation();
  setKeyHelps();
}

// The reference is taken fresh on each call, so lambdas that run after a switch of component act
// on the record now shown.
Component& ComponentEditor::component() const {
  return state().data.components[current_];
}

// ---- Building the screen

QLabel* ComponentEditor::caption(const BiText& text, QWidget* buddy) {
  return captionLabel(text, buddy);
}

// A sunken panel for computed values, aligned right as numbers are; the layer table turns its name
// columns to left alignment.
QLabel* ComponentEditor::valueLabel(const char* name) {
  auto* l = new QLabel(this);
  l->setObjectName(QString::fromLatin1(name));
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setMinimumWidth(56);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

// Builds an edit field tied to `id`. Typing marks the field dirty, entering lets the core propose
// a value, and leaving commits through commitField.
Field* ComponentEditor::editField(const char* name, FieldId id) {
  auto* f = new Field(name, this);
  f->setMinimumWidth(56);
  addField(f);
  // For a field that the core stores on every change, the record follows the typing before the
  // field is left.
  connect(f, &QLineEdit::textEdited, this, [this, f, id](const QString& text) {
    dirty_[f] = true;
    if (StoresOnChange(id.field)) {
      TypeIntoField(component(), id, fromQt(text), state().decimalSeparator);
    }
  });
  // When EnterField changes the record, the field shows the new value selected and counts as
  // dirty, so leaving commits it even if nothing was typed.
  connect(f, &Field::entered, this, [this, f, id] {
    dirty_[f] = false;
    if (EnterField(component(), id)) {
      dirty_[f] = true;
      refresh();
      f->selectAll();
    }
    // These are the values before any edit in this field; offerCarryOver compares them with the
    // values after the commit.
    for (CarriedValue which : {CarriedValue::g, CarriedValue::U, CarriedValue::Uglas,
                               CarriedValue::Urah, CarriedValue::Psivrb}) {
      remembered_[which] = RememberedValue(component(), which);
    }
  });
  connect(f, &Field::left, this, [this, f, id] { commitField(f, id); });
  return f;
}

// Ground fields write every keystroke into the record, unlike edit fields, which do so only for
// some fields. Leaving a ground field commits and recomputes only when it was typed in or received
// a proposal.
Field* ComponentEditor::groundField(const char* name, GroundField which) {
  auto* f = new Field(name, this);
  f->setMinimumWidth(52);
  addField(f);
  ground_[which] = f;
  connect(f, &QLineEdit::textEdited, this, [this, f, which](const QString& text) {
    dirty_[f] = true;
    TypeGroundField(component(), which, fromQt(text), state().decimalSeparator);
  });
  connect(f, &Field::entered, this, [this, f, which] {
    dirty_[f] = false;
    // A proposed value replaces the text and marks the field dirty, so leaving commits the
    // proposal even if it is left untouched.
    if (auto proposal = ProposeGroundField(component(), which, state().decimalSeparator)) {
      f->setText(toQt(*proposal));
      f->selectAll();
      dirty_[f] = true;
    }
  });
  connect(f, &Field::left, this, [this, f, which] {
    if (!dirty_[f]) return;
    dirty_[f] = false;
    const std::string text = fromQt(f->text());
    // The text is copied out before the edit, so the edit works on the field's final text.
    commitEdit([this, which, text] {
      LeaveGroundField(component(), which, text, state().decimalSeparator);
      return recompute();
    });
  });
  return f;
}

// The head holds the component number, the stepping and list buttons, the type and copy boxes, the
// name row, and then a row of captions over the type's own value fields, whose visibility refresh
// sets per type.
QWidget* ComponentEditor::buildHead() {
  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);

  // Read-only and without focus, so navigation and Tab skip it.
  art_ = new Field("txtAr", box);
  art_->setReadOnly(true);
  art_->setFocusPolicy(Qt::NoFocus);
  art_->setMaximumWidth(48);
  prev_ = new QPushButton(QStringLiteral("<"), box);
  prev_->setObjectName(QStringLiteral("cmdPrev"));
  next_ = new QPushButton(QStringLiteral(">"), box);
  next_->setObjectName(QStringLiteral("cmdNext"));
  verz_ = new QPushButton(QStringLiteral("&v"), box);
  verz_->setObjectName(QStringLiteral("cmdVerz"));
  for (QPushButton* b : {prev_, next_, verz_}) b->setMaximumWidth(40);
  wahl_ = new QComboBox(box);
  wahl_->setObjectName(QStringLiteral("cboWahl"));
  // eventFilter watches this box and the copy box for focus entry and exit.
  wahl_->installEventFilter(this);
  kopie_ = new QComboBox(box);
  kopie_->setObjectName(QStringLiteral("cboKopie"));
  kopie_->installEventFilter(this);
  kopie_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  kopie_->setMinimumContentsLength(18);

  auto* top = new QHBoxLayout;
  top->addWidget(caption({"Art", "Art"}, art_));
  top->addWidget(art_);
  top->addWidget(prev_);
  top->addWidget(next_);
  top->addWidget(verz_);
  top->addSpacing(12);
  top->addWidget(caption({"Wahl", "Choix"}, wahl_));
  top->addWidget(wahl_, 2);
  top->addSpacing(12);
  top->addWidget(caption({"Kopieren", "Copier"}, kopie_));
  top->addWidget(kopie_, 1);
  grid->addLayout(top, 0, 0, 1, 11);

  name_ = new Field("txtBauteilbez", box);
  name_->setMaxLength(81);
  name_->setFocusMark(true);
  addField(name_);
  connect(name_, &QLineEdit::textEdited, this, [this] { dirty_[name_] = true; });
  connect(name_, &Field::entered, this, [this] { dirty_[name_] = false; });
  // A name that was not typed in is not stored again, so passing through does not recompute. A
  // changed name passes through CleanComponentName before it is stored.
  connect(name_, &Field::left, this, [this] {
    if (!dirty_[name_]) return;
    dirty_[name_] = false;
    const std::string typed = fromQt(name_->text());
    commitEdit([this, typed] {
      component().Bauteilbez = CleanComponentName(typed);
      return recompute();
    });
  });
  grid->addWidget(caption({"Bez.", "Nom"}, name_), 1, 0);
  grid->addWidget(name_, 1, 1, 1, 10);

  b_ = editField("txtB", {EditField::B});
  dth_ = editField("txtDth", {EditField::Dth});
  fabs_ = editField("txtFabs", {EditField::Fabs});
  re_ = editField("txtKext", {EditField::Re});
  g_ = editField("txtG", {EditField::g});
  fs_[0] = editField("txtFs1", {EditField::Fs1});
  fs_[1] = editField("txtFs2", {EditField::Fs2});
  fs_[2] = editField("txtFs3", {EditField::Fs3});
  for (Field* f : fs_) f->setFocusMark(true);
  fa1_ = editField("txtFa1", {EditField::Fa1});
  fa2_ = valueLabel("lblFa2");
  fabsCaption_ = caption({"Fabs", "Fabs"}, fabs_);
  reCaption_ = caption({"Re[m2K/W]", "Re[m2K/W]"}, re_);
  gCaption_ = caption({" g(90°)", " g(90°)"}, g_);
  for (int k = 0; k < 3; ++k) {
    const std::string n = "Fs" + std::to_string(k + 1);
    fsCaption_[std::size_t(k)] = caption({n, n}, fs_[std::size_t(k)]);
  }
  // Its text depends on the type and comes from the view in refresh.
  fa1Caption_ = new QLabel(box);
  fa1Caption_->setBuddy(fa1_);
  // Each caption sits over its field in one column of grid rows 2 and 3; the null label leaves
  // lblFa2 without a caption.
  const std::vector<std::pair<QLabel*, QWidget*>> row{
      {caption({"B", "B"}, b_), b_},
      {caption({"dTh [°C]", "dTh [°C]"}, dth_), dth_},
      {fabsCaption_, fabs_},
      {reCaption_, re_},
      {gCaption_, g_},
      {fsCaption_[0], fs_[0]},
      {fsCaption_[1], fs_[1]},
      {fsCaption_[2], fs_[2]},
      {fa1Caption_, fa1_},
      {nullptr, fa2_}};
  int col = 0;
  for (const auto& [label, field] : row) {
    if (label) grid->addWidget(label, 2, col);
    grid->addWidget(field, 3, col);
    field->setMaximumWidth(110);
    ++col;
  }
  // The column after the last one takes the spare width, so the fields stay packed to the left.
  grid->setColumnStretch(col, 1);
  connect(wahl_, qOverload<int>(&QComboBox::activated), this, &ComponentEditor::chooseType);
  // Choosing a line only marks it; the copy runs when the box loses the focus, in eventFilter.
  connect(kopie_, qOverload<int>(&QComboBox::activated), this, [this] { copyChosen_ = true; });
  // StepComponent gives the neighbour of current_. The focus then goes to the type box, whose
  // focus entry computes and shows the component again.
  connect(prev_, &QPushButton::clicked, this, [this] {
    showComponent(StepComponent(current_, -1));
    wahl_->setFocus();
  });
  connect(next_, &QPushButton::clicked, this, [this] {
    showComponent(StepComponent(current_, 1));
    wahl_->setFocus();
  });
  connect(verz_, &QPushButton::clicked, this, [this] { openComponentList(context(), *this); });
  return box;
}

// Row 0 carries the section headings, row 1 the column heads and row 2 Rsi. Rows 3 to 2+layerMax
// hold one row per layer, followed by Rse, the totals and the RoRu line. Widgets of section 2 are
// collected in section2Widgets_, so refreshLayers can show or hide the whole section in one pass.
QWidget* ComponentEditor::buildLayers() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  // Columns: nr, code, name, rho, lambda, d, R | code2, name2, rho2, lambda2, R2 | ins, del
  sectionHeading_[0] = caption({" Abschnitt 1", " Section 1"});
  sectionHeading_[0]->setObjectName(QStringLiteral("lblAbsch0"));
  sectionHeading_[1] = caption({" Abschnitt 2", " Section 2"});
  sectionHeading_[1]->setObjectName(QStringLiteral("lblAbsch1"));
  grid->addWidget(sectionHeading_[0], 0, 1, 1, 6);
  grid->addWidget(sectionHeading_[1], 0, 7, 1, 5);
  const std::array<BiText, 6> heads{{{" Code", " Code"},
                                     {"", ""},
                                     {"rho     kg/m3", "rho     kg/m3"},
                                     {"lamda   W/mK", "lamda   W/mK"},
                                     {" d         m", " d         m"},
                                     {"   R         m2K/W", "   R         m2K/W"}}};
  for (int k = 0; k < 6; ++k) grid->addWidget(caption(heads[std::size_t(k)]), 1, 1 + k);
  QLabel* code2 = caption({" Code", " Code"});
  QLabel* r2 = caption({"   R         m2K/W", "   R         m2K/W"});
  grid->addWidget(code2, 1, 7);
  grid->addWidget(r2, 1, 11);
  section2Widgets_ = {sectionHeading_[1], code2, r2};

  rsi_ = editField("txtR0", {EditField::Rsi});
  rsi2_ = valueLabel("txtR20");
  grid->addWidget(caption({" Rsi  . . . .", " Rsi  . . . ."}, rsi_), 2, 1, 1, 5);
  grid->addWidget(rsi_, 2, 6);
  grid->addWidget(rsi2_, 2, 11);
  section2Widgets_.push_back(rsi2_);

  // Layers are numbered from 1, matching the record's Co, D and R, where R[0] is Rsi and
  // R[layerMax + 1] is Rse; index 0 of layers_ stays unused.
  for (int k = 1; k <= layerMax; ++k) {
    Layer& L = layers_[std::size_t(k)];
    const int row = 2 + k;
    L.number = new QLabel(QStringLiteral(" %1").arg(k), page);
    grid->addWidget(L.number, row, 0);
    for (int s = 0; s < 2; ++s) {
      const int index = k + s * section2CodeBase;
      const std::string n = std::to_string(index);
      L.code[std::size_t(s)] = editField(("txtCo" + n).c_str(), {EditField::Code, k, s});
      L.code[std::size_t(s)]->setFocusMark(true);
      L.code[std::size_t(s)]->setMaximumWidth(60);
      L.name[std::size_t(s)] = valueLabel(("txtMat" + n).c_str());
      L.name[std::size_t(s)]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      L.name[std::size_t(s)]->setMinimumWidth(s == 0 ? 200 : 120);
      L.name[std::size_t(s)]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
      L.rho[std::size_t(s)] = valueLabel(("txtRho" + n).c_str());
      L.lambda[std::size_t(s)] = valueLabel(("txtLa" + n).c_str());
      // Wide enough for their captions "rho     kg/m3" and "lamda   W/mK".
      L.rho[std::size_t(s)]->setMinimumWidth(s == 0 ? 96 : 64);
      L.lambda[std::size_t(s)]->setMinimumWidth(s == 0 ? 96 : 64);
      L.r[std::size_t(s)] = valueLabel(("txtR" + n).c_str());
      const int c0 = s == 0 ? 1 : 7;
      grid->addWidget(L.code[std::size_t(s)], row, c0);
      grid->addWidget(L.name[std::size_t(s)], row, c0 + 1);
      grid->addWidget(L.rho[std::size_t(s)], row, c0 + 2);
      grid->addWidget(L.lambda[std::size_t(s)], row, c0 + 3);
      grid->addWidget(L.r[std::size_t(s)], row, s == 0 ? 6 : 11);
      Field* code = L.code[std::size_t(s)];
      code->setKeyHelp(codeKeys);
      // F2 opens the material-code table; the chosen line's code is committed as if typed, and
      // commitCodeFromLookup moves the focus on.
      code->setKeyAction(Qt::Key_F2, [this, k, s] {
        lookUp(LookupRequest::Codes, [this, k, s](const std::string& line) {
          commitCodeFromLookup(k, s, MaterialCodeOfLine(line));
        });
      });
      if (s == 1) {
        section2Widgets_.insert(section2Widgets_.end(),
                                {code, L.name[1], L.rho[1], L.lambda[1], L.r[1]});
      }
    }
    // The thickness belongs to the layer, not to a section, so only section 1 has a d field, in
    // column 5.
    L.d = editField(("txtD" + std::to_string(k)).c_str(), {EditField::D, k, 0});
    grid->addWidget(L.d, row, 5);
    // F5 deletes and F6 inserts at this row, except on the last row, where only the buttons do.
    if (k < layerMax) {
      L.code[0]->setKeyAction(Qt::Key_F5, [this, k] { changeLayers(k, false); });
      L.code[0]->setKeyAction(Qt::Key_F6, [this, k] { changeLayers(k, true); });
    }
    L.ins = new QPushButton(QStringLiteral(">"), page);
    L.ins->setObjectName(QStringLiteral("cmdIns%1").arg(k));
    L.del = new QPushButton(QStringLiteral("x"), page);
    L.del->setObjectName(QStringLiteral("cmdDel%1").arg(k));
    for (QPushButton* b : {L.ins, L.del}) {
      // Without focus, the buttons stay out of the field order that Up, Down and Tab follow.
      b->setFocusPolicy(Qt::NoFocus);
      b->setFixedWidth(24);
    }
    connect(L.ins, &QPushButton::clicked, this, [this, k] { changeLayers(k, true); });
    connect(L.del, &QPushButton::clicked, this, [this, k] { changeLayers(k, false); });
    grid->addWidget(L.ins, row, 12);
    grid->addWidget(L.del, row, 13);
  }
  // The grid row after the last layer row.
  const int last = 3 + layerMax;
  rse_ = editField("txtR10", {EditField::Rse});
  rse2_ = valueLabel("txtR30");
  grid->addWidget(caption({" Rse  . . . .", " Rse  . . . ."}, rse_), last, 1, 1, 5);
  grid->addWidget(rse_, last, 6);
  grid->addWidget(rse2_, last, 11);
  section2Widgets_.push_back(rse2_);
  d0_ = valueLabel("lblD0");
  rtb_[0] = valueLabel("txtRtb0");
  rtb_[1] = valueLabel("txtRtb1");
  grid->addWidget(d0_, last + 1, 5);
  grid->addWidget(rtb_[0], last + 1, 6);
  grid->addWidget(rtb_[1], last + 1, 11);
  section2Widgets_.push_back(rtb_[1]);
  roru_ = new QLabel(page);
  roru_->setObjectName(QStringLiteral("lblRoru"));
  grid->addWidget(roru_, last + 2, 1, 1, 11);
  // The name columns take the spare width, section 1's more than section 2's.
  grid->setColumnStretch(2, 3);
  grid->setColumnStretch(8, 2);
  return page;
}

// The window page has a grid of opening, glass, frame and spacer rows on the left, with the sketch
// at its lower right.
QWidget* ComponentEditor::buildWindowRows() {
  auto* page = new QWidget(this);
  auto* outer = new QHBoxLayout(page);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* grid = new QGridLayout;
  outer->addLayout(grid);
  outer->addStretch(1);
  sketch_ = new WindowSketchView(page);
  outer->addWidget(sketch_, 0, Qt::AlignBottom);

  bmau_ = editField("txtBmau", {EditField::Bmau});
  hmau_ = editField("txtHmau", {EditField::Hmau});
  uglas_ = editField("txtUglas", {EditField::Uglas});
  bglas_ = editField("txtBglas", {EditField::Bglas});
  hglas_ = editField("txtHglas", {EditField::Hglas});
  anzglas_ = editField("txtAnzglas", {EditField::Anzglas});
  anzglas_->setFixedWidth(44);
  urah_ = editField("txtUrah", {EditField::Urah});
  psivrb_ = editField("txtPsivrb", {EditField::Psivrb});
  lvrb_ = editField("txtLvrb", {EditField::Lvrb});
  famau_ = valueLabel("lblFamau");
  faglas_ = valueLabel("lblFaglas");
  farah_ = valueLabel("lblFarah");

  grid->addWidget(caption({"   Anteile", "Fractions"}), 0, 7);
  grid->addWidget(caption({"Mauerlicht", "Ouverture mur"}), 1, 0);
  grid->addWidget(caption({"Bw [m]", "Bw [m]"}, bmau_), 1, 3);
  grid->addWidget(bmau_, 1, 4);
  grid->addWidget(caption({"Hw [m]", "Hw [m]"}, hmau_), 1, 5);
  grid->addWidget(hmau_, 1, 6);
  grid->addWidget(famau_, 1, 7);
  grid->addWidget(caption({"Glaslicht                    Ug [W/m2K]",
                           "Vitrage                        Ug [W/m2K]"},
                          uglas_),
                  2, 0);
  grid->addWidget(uglas_, 2, 1);
  // The pane count comes before the pane size, whose default it sets.
  auto* panes = new QHBoxLayout;
  panes->addWidget(caption({"ng", "ng"}, anzglas_));
  panes->addWidget(anzglas_);
  grid->addLayout(panes, 2, 2);
  grid->addWidget(caption({"Bg [m]", "Bg [m]"}, bglas_), 2, 3);
  grid->addWidget(bglas_, 2, 4);
  grid->addWidget(caption({"Hg [m]", "Hg [m]"}, hglas_), 2, 5);
  grid->addWidget(hglas_, 2, 6);
  grid->addWidget(faglas_, 2, 7);
  grid->addWidget(caption({"Rahmen                      Uf  [W/m2K]",
                           "Cadre                          Uf  [W/m2K]"},
                          urah_),
                  3, 0);
  grid->addWidget(urah_, 3, 1);
  grid->addWidget(farah_, 3, 7);
  grid->addWidget(
      caption({"Glasrandverbund    Psig [W/mK]", "Intercalaire               Psig [W/mK]"},
              psivrb_),
      4, 0);
  grid->addWidget(psivrb_, 4, 1);
  grid->addWidget(caption({"Lg [m]", "Lg [m]"}, lvrb_), 4, 3);
  grid->addWidget(lvrb_, 4, 4);
  grid->setRowStretch(5, 1);
  // Bw and Bg open the window picture with F3; Ug and Uf open the U table with F2.
  for (Field* f : {bmau_, bglas_}) {
    f->setKeyHelp(windowKeys);
    f->setKeyAction(Qt::Key_F3, [this] { showHelpFile(windowPicture); });
  }
  for (Field* f : {uglas_, urah_}) {
    f->setKeyHelp(uKeys);
    f->setKeyAction(Qt::Key_F2, [this] { showHelpFile(uTableHelp); });
  }
  return page;
}

// The ground fields run in one row, each caption over its field. After w comes the computed
// equivalent thickness deq, whose caption refresh sets per ground type. ground_ and groundCaption_
// are keyed by GroundField here, and refreshGround iterates over them.
QWidget* ComponentEditor::buildGroundRow() {
  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  const std::vector<std::tuple<GroundField, const char*, const char*>> fields{
      {GroundField::Lbo, "txtLbo", "L [m]"},     {GroundField::Bbo, "txtBbo", "B [m]"},
      {GroundField::Peri, "txtPeri", "P [m]"},   {GroundField::Wall, "txtWall", "w [m]"},
      {GroundField::Deqb, "txtDeqb", "df [m]"},  {GroundField::Zue, "txtZue", "z [m]"},
      {GroundField::Drand, "txtDrand", "D [m]"}, {GroundField::Dn, "txtDn", "dn [m]"},
      {GroundField::Rn, "txtRn", "Rn[m2K/W]"},   {GroundField::Betam, "txtBetam", "beta[mo]"},
      {GroundField::Famp, "txtFamp", "Hpe/Hg"}};
  int col = 0;
  for (const auto& [which, name, text] : fields) {
    Field* f = groundField(name, which);
    QLabel* l = caption({text, text}, f);
    groundCaption_[which] = l;
    grid->addWidget(l, 0, col);
    grid->addWidget(f, 1, col);
    ++col;
    if (which == GroundField::Wall) {
      deq_ = valueLabel("txtDeq");
      deqCaption_ = new QLabel(box);
      grid->addWidget(deqCaption_, 0, col);
      grid->addWidget(deq_, 1, col);
      ++col;
    }
  }
  ground_[GroundField::Deqb]->setKeyHelp(deqbKeys);
  // F2 picks a line of the equivalent-thickness table. Its df and z are stored together in one
  // edit, and the focus then goes to the limit box in the foot.
  ground_[GroundField::Deqb]->setKeyAction(Qt::Key_F2, [this] {
    lookUp(LookupRequest::AequiDick, [this](const std::string& line) {
      const FloorThickness t = FloorThicknessOfLine(line);
      commitEdit([this, t] {
        component().Deqb = t.df;
        component().Zue = t.z;
        return recompute();
      });
      ug_->setFocus();
    });
  });
  ground_[GroundField::Drand]->setKeyHelp(drandKeys);
  ground_[GroundField::Drand]->setKeyAction(Qt::Key_F3, [this] { showHelpFile(groundPicture); });
  // The line under the ground fields spans all their columns; refreshGround fills it with
  // GroundUoLine.
  kukon_ = new QLabel(box);
  kukon_->setObjectName(QStringLiteral("lblKukon"));
  grid->addWidget(kukon_, 2, 0, 1, col);
  return box;
}

// The foot holds the U field, whose caption and editability depend on the type, then the limit box
// and the limit's maximum.
QWidget* ComponentEditor::buildFoot() {
  auto* box = new QWidget(this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  k_ = editField("txtK", {EditField::U});
  k_->setMaximumWidth(90);
  kCaption_ = new QLabel(box);
  kCaption_->setObjectName(QStringLiteral("lblK"));
  kCaption_->setBuddy(k_);
  ug_ = new QComboBox(box);
  ug_->setObjectName(QStringLiteral("cboUg"));
  // The limit codes' long names show in the open list; closed, the box keeps the window narrow.
  ug_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ug_->setMinimumContentsLength(36);
  kmax_ = valueLabel("lblKmax0");
  // A filled background lets refresh paint the maximum orange when U exceeds it.
  kmax_->setAutoFillBackground(true);
  row->addWidget(kCaption_);
  row->addWidget(k_);
  row->addSpacing(16);
  row->addWidget(caption({"Limite", "Limite"}, ug_));
  row->addWidget(ug_);
  row->addWidget(caption({"Max", "Max"}));
  row->addWidget(kmax_);
  row->addStretch(1);
  connect(ug_, qOverload<int>(&QComboBox::activated), this, &ComponentEditor::chooseLimit);
  return box;
}

// Sets the F-key help and actions that are not set where the fields are built.
void ComponentEditor::setKeyHelps() {
  g_->setKeyHelp(gKeys);
  g_->setKeyAction(Qt::Key_F2, [this] { showHelpFile(uTableHelp); });
  for (int k = 0; k < 3; ++k) {
    fs_[std::size_t(k)]->setKeyHelp(fsKeys);
    fs_[std::size_t(k)]->setKeyAction(Qt::Key_F2, [this, k] {
      // Fs1 uses its own table, while Fs2 and Fs3 share another. The chosen factor is typed into
      // the field and committed. The focus then moves to the next shading field, after Fs3 to Fa1
      // if it can take the focus, and otherwise to the opening width of the window rows.
      lookUp(k == 0 ? LookupRequest::Fs1 : LookupRequest::Fs23, [this, k](const std::string& line) {
        Field* f = fs_[std::size_t(k)];
        f->setText(toQt(NumberText(ShadingFactorOfLine(line), state().decimalSeparator)));
        dirty_[f] = true;
        commitField(f, {k == 0 ? EditField::Fs1 : k == 1 ? EditField::Fs2 : EditField::Fs3});
        if (k < 2) {
          fs_[std::size_t(k + 1)]->setFocus();
        } else if (canTakeFocus(fa1_)) {
          fa1_->setFocus();
        } else {
          bmau_->setFocus();
        }
      });
    });
  }
  for (Field* f : {fabs_, re_}) {
    f->setKeyHelp(opaqueKeys);
    f->setKeyAction(Qt::Key_F2, [this] { showHelpFile(bufferPicture); });
    f->setKeyAction(Qt::Key_F3, [this] { showHelpFile(opaqueHelp); });
  }
  // For types 3 and 4, F2 does nothing here, and refresh gives their U field no key help.
  k_->setKeyAction(Qt::Key_F2, [this] {
    if (component().Wahl != 3 && component().Wahl != 4) showHelpFile(uTableHelp);
  });
  // The name field names the table in its key help only for types 1 and 2, and F2 acts only for
  // them.
  name_->setKeyAction(Qt::Key_F2, [this] {
    if (component().Wahl == 1 || component().Wahl == 2) showHelpFile(uTableHelp);
  });
}

// ---- Navigation

void ComponentEditor::buildNavigation() {
  // The order runs through the head, Rsi, each layer's code, thickness and second code, Rse, the
  // window fields, the ground fields and U. Fields that are hidden or disabled for the type are
  // skipped through canTakeFocus.
  std::vector<QWidget*> order{name_, b_, dth_, fabs_, re_, g_, fs_[0], fs_[1], fs_[2], fa1_, rsi_};
  for (int k = 1; k <= layerMax; ++k) {
    order.push_back(layers_[std::size_t(k)].code[0]);
    order.push_back(layers_[std::size_t(k)].d);
    order.push_back(layers_[std::size_t(k)].code[1]);
  }
  order.push_back(rse_);
  for (Field* f : {bmau_, hmau_, uglas_, anzglas_, bglas_, hglas_, urah_, psivrb_, lvrb_}) {
    order.push_back(f);
  }
  for (GroundField g : {GroundField::Lbo, GroundField::Bbo, GroundField::Peri, GroundField::Wall,
                        GroundField::Deqb, GroundField::Zue, GroundField::Drand, GroundField::Dn,
                        GroundField::Rn, GroundField::Betam, GroundField::Famp}) {
    order.push_back(ground_[g]);
  }
  order.push_back(k_);
  navigator_.setOrder(order);
  // Tab follows the screen as Up and Down do.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  // The rule overrides the plain order where the screen's layout differs from it; null falls back
  // to the order.
  navigator_.setRule([this](QWidget* from, int step) -> QWidget* {
    auto first = [](std::initializer_list<QWidget*> candidates) -> QWidget* {
      for (QWidget* w : candidates) {
        if (canTakeFocus(w)) return w;
      }
      return nullptr;
    };
    auto g = [this](GroundField f) { return ground_[f]; };
    const bool down = step > 0;
    // Down from B passes over the fields beside it, to the first of g, Fa1, Rsi and U that can
    // take the focus.
    if (from == b_ && down) return first({g_, fa1_, rsi_, k_});
    // From Rse, Down goes to the ground row. Up goes to the last layer code that can take the
    // focus, instead of stepping back through every empty row.
    if (from == rse_) {
      if (down) return first({g(GroundField::Lbo)});
      for (int k = layerMax; k >= 1; --k) {
        if (canTakeFocus(layers_[std::size_t(k)].code[0])) return layers_[std::size_t(k)].code[0];
      }
      return nullptr;
    }
    for (int k = 1; k <= layerMax; ++k) {
      const Layer& L = layers_[std::size_t(k)];
      if (from == L.code[0]) {
        // Up from layer 1's code goes to Rsi. Down goes to the next layer's code while this one
        // holds a code; for example, code 12 in layer 3 leads to layer 4's code. An empty code, or
        // the last layer, leads on to Rse.
        if (!down && k == 1) return rsi_;
        if (down) {
          if (component().Co[k][0] != 0 && k < layerMax) return layers_[std::size_t(k + 1)].code[0];
          return rse_;
        }
      }
      if (from == L.code[1] && !down) return L.d;
    }
    // Down in the window rows walks the first column: opening width, Ug, Uf, Psig; the other
    // fields follow the order.
    if (down) {
      if (from == bmau_) return uglas_;
      if (from == uglas_) return urah_;
      if (from == urah_) return psivrb_;
      return nullptr;
    }
    // Up follows the screen's columns; for example, Hg goes to Bg, Bg to the pane count, and the
    // pane count to Ug. In the ground row it goes to the nearest field on the left that can take
    // the focus.
    if (from == bmau_) return g_;
    if (from == uglas_) return bmau_;
    if (from == urah_) return uglas_;
    if (from == psivrb_) return urah_;
    if (from == lvrb_) return psivrb_;
    if (from == anzglas_) return uglas_;
    if (from == bglas_) return anzglas_;
    if (from == hglas_) return bglas_;
    if (from == hmau_) return bmau_;
    if (from == g(GroundField::Bbo)) return g(GroundField::Lbo);
    if (from == g(GroundField::Peri)) return g(GroundField::Bbo);
    if (from == g(GroundField::Wall)) return g(GroundField::Peri);
    if (from == g(GroundField::Zue)) return first({g(GroundField::Deqb), g(GroundField::Wall)});
    if (from == g(GroundField::Drand)) {
      return first({g(GroundField::Zue), g(GroundField::Deqb), g(GroundField::Wall)});
    }
    if (from == g(GroundField::Dn)) return g(GroundField::Drand);
    if (from == g(GroundField::Rn)) return g(GroundField::Dn);
    if (from == g(GroundField::Betam)) {
      return first(
          {g(GroundField::Rn), g(GroundField::Zue), g(GroundField::Deqb), g(GroundField::Wall)});
    }
    if (from == g(GroundField::Famp)) return g(GroundField::Betam);
    // Up from the first ground field, and from df, goes back to Rse.
    if (from == g(GroundField::Deqb) || from == g(GroundField::Lbo)) return rse_;
    return nullptr;
  });
}

// ---- Showing a component

void ComponentEditor::takeRequest() {
  // A component asked for when the window was opened is taken once, on the next activation; a
  // request outside 1..componentMax is dropped.
  if (request_ >= 1 && request_ <= componentMax) current_ = request_;
  request_ = 0;
}

// The index is clamped to 1..componentMax, so 0 gives 1, and remembered for the next start;
// switching to another component ends a pending inserted row. The checksum is taken after
// PrepareComponentForShow and before any edit, as the baseline NoteComponentChange compares
// against. A component without a name is not computed and shows no messages.
void ComponentEditor::showComponent(int i) {
  if (std::clamp(i, 1, componentMax) != current_) insertedRow_ = 0;
  current_ = std::clamp(i, 1, componentMax);
  rememberValue(*this, "frmKwert.current", current_);
  PrepareComponentForShow(state(), current_);
  checksum_ = ComponentChecksum(component());
  lines_.clear();
  std::optional<std::string> failure;
  if (!component().Bauteilbez.empty()) {
    failure = ComputeComponent(state(), current_, lines_, isActiveWindow());
  }
  reportOnce(failure);
  refresh();
}

void ComponentEditor::reportOnce(const std::optional<std::string>& failure) {
  // Closing the message box activates the window again, which shows the component again: the
  // same failure of the same component is reported once, not in an endless round.
  if (!failure) return;
  // The key pairs component and text, so the same text for another component, or a different text
  // for this one, is still reported.
  const std::pair<int, std::string> key{current_, *failure};
  if (key == lastReported_) return;
  lastReported_ = key;
  reportFailure(*failure);
}

void ComponentEditor::activated() {
  // The request is taken before showing, so a window opened for a component shows it on its first
  // activation; each activation computes the shown component afresh.
  takeRequest();
  showComponent(current_);
}

// Runs inside each edit: computes the component and notes the change against checksum_, the state
// at showing. The failure returns to commitEdit, which reports it.
std::optional<std::string> ComponentEditor::recompute() {
  std::optional<std::string> failure =
      ComputeComponent(state(), current_, lines_, isActiveWindow());
  NoteComponentChange(state(), current_, checksum_);
  // The edit reports its failure itself; showing the component again must not repeat it.
  lastReported_ = failure ? std::pair{current_, *failure} : std::pair<int, std::string>{};
  return failure;
}

// ---- Edits

void ComponentEditor::commitField(Field* field, FieldId id) {
  if (id.field == EditField::Code && insertedRow_ != 0 && field->text().trimmed().isEmpty()) {
    // An empty code that is left ends the layer list again, also the row just inserted.
    insertedRow_ = 0;
    // With no typed change, no edit follows to show the model again, so refreshing here closes the
    // row.
    if (!dirty_[field]) refresh();
  }
  // Fields that are not dirty commit nothing, so passing through a field never recomputes.
  if (!dirty_[field]) return;
  dirty_[field] = false;
  const std::string text = fromQt(field->text());
  // LeaveField writes the text into the record as the field's value, and then the component is
  // computed.
  commitEdit([this, id, text] {
    LeaveField(component(), id, text, state().decimalSeparator);
    return recompute();
  });
  // After any of the five carried values changes, offerCarryOver may ask about passing it on.
  switch (id.field) {
    case EditField::g:
      offerCarryOver(CarriedValue::g);
      break;
    case EditField::U:
      offerCarryOver(CarriedValue::U);
      break;
    case EditField::Uglas:
      offerCarryOver(CarriedValue::Uglas);
      break;
    case EditField::Urah:
      offerCarryOver(CarriedValue::Urah);
      break;
    case EditField::Psivrb:
      offerCarryOver(CarriedValue::Psivrb);
      break;
    default:
      break;
  }
}

void ComponentEditor::offerCarryOver(CarriedValue which) {
  // The offer is made only while the window is active, so a field committed as the window loses
  // the activation asks nothing. The value remembered on entry is the old one, and the record's
  // current value becomes the new baseline, so a second commit in the same field compares with the
  // first commit's result. OfferCarryOver may ask through the context's asker, and its failure
  // goes to a message box.
  if (!isActiveWindow()) return;
  const float old = remembered_[which];
  remembered_[which] = RememberedValue(component(), which);
  commitEdit([this, which, old] {
    return OfferCarryOver(state(), current_, which, old, context().asker).failure;
  });
}

void ComponentEditor::commitCodeFromLookup(int layer, int section, int code) {
  Field* f = layers_[std::size_t(layer)].code[std::size_t(section)];
  // A code of 0 or less writes an empty field, clearing the layer's code.
  f->setText(code > 0 ? QString::number(code) : QString());
  dirty_[f] = true;
  commitField(f, {EditField::Code, layer, section});
  // After section 1, the focus goes to the same row's thickness. After section 2, it goes to the
  // next row's code, which is enabled first because a disabled widget cannot take the focus.
  if (section == 0) {
    layers_[std::size_t(layer)].d->setFocus();
  } else if (layer < layerMax) {
    layers_[std::size_t(layer + 1)].code[0]->setEnabled(true);
    layers_[std::size_t(layer + 1)].code[0]->setFocus();
  }
}

void ComponentEditor::lookUp(LookupRequest request,
                             const std::function<void(const std::string&)>& take) {
  // What is typed so far counts before the dialog takes the focus.
  if (auto* f = qobject_cast<Field*>(focusWidget())) f->commit();
  // A dialog closed without a choice, or an empty line, leaves the record untouched.
  const std::optional<std::string> line = lookup_(*this, request);
  if (line && !line->empty()) take(*line);
}

void ComponentEditor::changeLayers(int row, bool insert) {
  // insertedRow_ keeps an inserted row open in refreshLayers even though its code is 0; a deletion
  // clears it.
  insertedRow_ = insert ? row : 0;
  commitEdit([this, row, insert] {
    if (insert) {
      InsertLayer(component(), row);
    } else {
      DeleteLayer(component(), row);
    }
    return recompute();
  });
  // The focus returns to the row's code only when that field can take it after the refresh.
  if (canTakeFocus(layers_[std::size_t(row)].code[0]))
    layers_[std::size_t(row)].code[0]->setFocus();
}

void ComponentEditor::chooseType(int position) {
  const TypeChoice choice = TypeOfListPosition(position);
  Component& c = component();
  // Choosing the type already shown does nothing, and the messages stay as they are.
  if (choice.Wahl == c.Wahl && choice.GroundType == c.GroundType) return;
  lines_.clear();
  commitEdit([this, choice] {
    component().Wahl = choice.Wahl;
    component().GroundType = choice.GroundType;
    // The record is prepared for showing again under the new type before it is computed.
    PrepareComponentForShow(state(), current_);
    return recompute();
  });
}

void ComponentEditor::chooseLimit(int position) {
  commitEdit([this, position] {
    // No selection, position -1, stores code 0.
    component().LimitCode = static_cast<std::int16_t>(std::max(position, 0));
    return recompute();
  });
}

void ComponentEditor::copyFrom(int position) {
  if (position < 0) return;
  const std::string line = fromQt(kopie_->itemText(position));
  // Position 0 means source 0; any other line names its source component, which CopySourceOfLine
  // reads. When CopyIntoComponent returns false, nothing is recomputed and no message shows.
  const int source = position == 0 ? 0 : CopySourceOfLine(line);
  commitEdit([this, source]() -> std::optional<std::string> {
    if (!CopyIntoComponent(state(), current_, source, context().asker)) return std::nullopt;
    PrepareComponentForShow(state(), current_);
    return recompute();
  });
}

bool ComponentEditor::eventFilter(QObject* watched, QEvent* event) {
  // Entering the type box computes the shown component afresh against a new checksum, as
  // activation does. It also sets the key help to F1 alone, since the box has no F-key actions.
  if (watched == wahl_ && event->type() == QEvent::FocusIn) {
    lines_.clear();
    checksum_ = ComponentChecksum(component());
    if (!component().Bauteilbez.empty()) {
      reportOnce(ComputeComponent(state(), current_, lines_, isActiveWindow()));
    }
    refresh();
    keyHelpLine()->setText(toQt(state(), {" F1 = Hilfe", " F1 = Aide"}));
  }
  // Entering the copy box forgets an earlier choice.
  if (watched == kopie_ && event->type() == QEvent::FocusIn) copyChosen_ = false;
  if (watched == kopie_ && event->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Passing through the box copies nothing; only a line the user chose does.
    if (reason != Qt::PopupFocusReason && copyChosen_) {
      copyChosen_ = false;
      copyFrom(kopie_->currentIndex());
    }
  }
  return EditWindow::eventFilter(watched, event);
}

// ---- Refreshing the screen from the record

void ComponentEditor::applyLanguage() {
  // The type list is rebuilt in the new language, keeping the chosen position; an empty list,
  // position -1, starts at 0.
  const int position = wahl_->currentIndex();
  wahl_->clear();
  for (const BiText& line : TypeListLines()) wahl_->addItem(toQt(state(), line));
  wahl_->setCurrentIndex(position < 0 ? 0 : position);
}

// Shows the record through the TypeView of its type, which decides which fields, captions and
// pages are visible. The combo boxes' signals are blocked while they are refilled, so setting
// their index emits nothing.
void ComponentEditor::refresh() {
  Component& c = component();
  const ProgramState& s = state();
  const char sep = s.decimalSeparator;
  auto text = [sep](float v) { return toQt(NumberText(v, sep)); };
  const TypeView view = ViewOfType(c);

  art_->setText(QString::number(current_));
  {
    const QSignalBlocker block(wahl_);
    wahl_->setCurrentIndex(ListPositionOfType(c));
  }
  {
    const QSignalBlocker block(kopie_);
    // The copy list depends on the other components, so it is rebuilt each time. Position 0 is
    // selected, which copyFrom takes as source 0.
    kopie_->clear();
    for (const std::string& line : CopyListLines(s, current_)) kopie_->addItem(toQt(line));
    kopie_->setCurrentIndex(0);
  }
  name_->setText(toQt(c.Bauteilbez));
  name_->setKeyHelp(c.Wahl == 1 || c.Wahl == 2 ? tableKeys : BiText{});
  b_->setText(text(c.B));
  dth_->setText(text(c.Dth));
  fabs_->setText(text(c.Fabs));
  re_->setText(text(c.Re));
  g_->setText(text(c.g));
  for (int k = 0; k < 3; ++k) {
    fs_[std::size_t(k)]->setText(text(k == 0 ? c.Fs1 : k == 1 ? c.Fs2 : c.Fs3));
  }
  // An Fa1 of 0 shows as an empty field.
  fa1_->setText(c.Fa1 == 0 ? QString() : text(c.Fa1));
  fa1Caption_->setText(toQt(s, view.fa1Caption));
  fa2_->setText(view.section2 ? toQt(NumberText(static_cast<float>(Section2Fraction(c)), sep))
                              : QString());

  for (QWidget* w : {static_cast<QWidget*>(fabs_), static_cast<QWidget*>(re_),
                     static_cast<QWidget*>(fabsCaption_), static_cast<QWidget*>(reCaption_)}) {
    w->setVisible(view.fabsRe);
  }
  g_->setVisible(view.g);
  gCaption_->setVisible(view.g);
  for (int k = 0; k < 3; ++k) {
    fs_[std::size_t(k)]->setVisible(view.fs);
    fsCaption_[std::size_t(k)]->setVisible(view.fs);
  }
  // Fa1 shows in the head only for types without window rows; the window page shows the same value
  // as the glass fraction.
  fa1_->setVisible(view.fa1 && !view.windowFields);
  fa1Caption_->setVisible(view.fa1 && !view.windowFields);
  fa2_->setVisible(view.section2);

  middle_->setCurrentWidget(view.layerTable     ? layerPage_
                            : view.windowFields ? windowPage_
                                                : emptyPage_);
  if (view.layerTable) refreshLayers(view);
  if (view.windowFields) refreshWindowRows();
  // The sketch is set for every type, but it is seen only on the window page.
  sketch_->setRects(WindowSketch(c));
  groundRow_->setVisible(view.groundFields);
  if (view.groundFields) refreshGround();

  kCaption_->setText(toQt(s, view.uCaption));
  // Where U is computed, the field is read-only and without focus, so navigation skips it.
  k_->setReadOnly(!view.uEntered);
  k_->setFocusPolicy(view.uEntered ? Qt::StrongFocus : Qt::NoFocus);
  k_->setText(toQt(UFieldText(c, sep)));
  k_->setKeyHelp(c.Wahl == 3 || c.Wahl == 4 ? BiText{} : uKeys);

  {
    const QSignalBlocker block(ug_);
    ug_->clear();
    const UsageStandard& st = s.data.standard;
    // Code 0 is always listed, blank when it has no name. Other codes, up to the lesser of the
    // standard's count and limitCodeMax, are listed only when named. The index is clamped into the
    // list; for example, LimitCode 7 in a list of 5 shows position 4.
    for (int code = 0; code <= std::min<int>(st.nLimitCodes, limitCodeMax); ++code) {
      const std::string& n = st.LimitName[std::size_t(code)];
      if (code == 0 || !n.empty()) ug_->addItem(toQt(n.empty() ? std::string(" ") : n));
    }
    ug_->setCurrentIndex(std::min(std::max<int>(c.LimitCode, 0), ug_->count() - 1));
  }
  const float umax = c.Umax[0];
  kmax_->setText(umax == 0 ? QString() : formatted(umax, 5, 2));
  QPalette p = palette();
  // U is flagged only from half a hundredth above the maximum. With Umax 0.30, a U of 0.304, which
  // shows as 0.30, stays plain, while 0.306 turns orange. Otherwise the window's palette is used,
  // which clears an earlier flag.
  if (umax != 0 && c.U >= umax + 0.005f) p.setColor(QPalette::Window, QColor(255, 192, 128));
  kmax_->setPalette(p);

  showMessages(s, lines_, *meld_, *melo_);
  // Text set while a field has the focus is selected again, as on entry.
  if (auto* f = qobject_cast<QLineEdit*>(focusWidget())) f->selectAll();
}

void ComponentEditor::refreshLayers(const TypeView& view) {
  const Component& c = component();
  const ProgramState& s = state();
  const char sep = s.decimalSeparator;
  // Rows up to the first empty code, where a row just inserted does not count as the end.
  int filled = 0;
  while (filled < layerMax && (c.Co[filled + 1][0] != 0 || filled + 1 == insertedRow_)) ++filled;
  const int enabled = std::min(filled + 1, layerMax);
  for (QWidget* w : section2Widgets_) w->setVisible(view.section2);
  rsi_->setText(toQt(NumberText(c.R[0][0], sep)));
  rse_->setText(toQt(NumberText(c.R[layerMax + 1][0], sep)));
  rsi2_->setText(toQt(NumberText(c.R[0][0], sep)));
  rse2_->setText(toQt(NumberText(c.R[layerMax + 1][0], sep)));
  for (int k = 1; k <= layerMax; ++k) {
    Layer& L = layers_[std::size_t(k)];
    const bool rowOn = k <= enabled;
    // A row's values show only when it comes before the open row or holds a code, so the open
    // row's thickness stays empty.
    const bool shown = rowOn && (k < enabled || c.Co[k][0] != 0);
    L.d->setEnabled(rowOn);
    L.d->setText(shown && c.D[k] != 0 ? toQt(NumberText(c.D[k], sep)) : QString());
    L.ins->setEnabled(rowOn);
    L.del->setEnabled(rowOn);
    for (int sec = 0; sec < 2; ++sec) {
      const std::size_t si = std::size_t(sec);
      // A section-2 code can be typed only when the type has two sections and the row's section-1
      // code is set.
      const bool codeOn = sec == 0 ? rowOn : rowOn && view.section2 && c.Co[k][0] != 0;
      const int code = c.Co[k][sec];
      L.code[si]->setEnabled(codeOn);
      // Codes outside 1..materialMax show nothing, and a material without a name shows no name,
      // density or lambda.
      const bool showCode = codeOn && code > 0 && code <= materialMax;
      L.code[si]->setText(showCode ? QString::number(code) : QString());
      const Material* m = showCode ? &s.data.materials[std::size_t(code)] : nullptr;
      if (m && m->Name.empty()) m = nullptr;
      L.name[si]->setText(m ? toQt(m->Name) : QString());
      L.name[si]->setToolTip(m ? toQt(m->Name + "  " + m->Remark) : QString());
      L.rho[si]->setText(m ? QString::number(m->Rho) : QString());
      // R shows only for layers up to LayerCount.
      const bool counted = showCode && k <= c.LayerCount;
      float lambda = m ? m->Lambda : 0;
      // A material stored without lambda shows the value implied by thickness and resistance; for
      // example, d 0.2 m and R 0.5 m2K/W give 0.4 W/mK.
      if (m && lambda == 0 && counted && c.R[k][si] > 0) lambda = c.D[k] / c.R[k][si];
      L.lambda[si]->setText(m ? toQt(NumberText(lambda, sep)) : QString());
      L.r[si]->setText(counted ? formatted(c.R[k][si], 6, 3) : QString());
    }
  }
  d0_->setText(formatted(c.D[0], 6, 3));
  rtb_[0]->setText(formatted(c.Rtb[0], 6, 3));
  rtb_[1]->setText(formatted(c.Rtb[1], 6, 3));
  roru_->setText(toQt(RoRuText(c)));
  d0_->setVisible(view.totalThickness);
}

// The opening's fraction always shows 1, the glass fraction shows Fa1 and the frame fraction
// Farah; Lg is rounded to three decimals before it shows.
void ComponentEditor::refreshWindowRows() {
  const Component& c = component();
  const char sep = state().decimalSeparator;
  auto text = [sep](float v) { return toQt(NumberText(v, sep)); };
  bmau_->setText(text(c.Bmau));
  hmau_->setText(text(c.Hmau));
  uglas_->setText(text(c.Uglas));
  bglas_->setText(text(c.Bglas));
  hglas_->setText(text(c.Hglas));
  anzglas_->setText(QString::number(c.Anzglas));
  urah_->setText(text(c.Urah));
  psivrb_->setText(text(c.Psivrb));
  lvrb_->setText(toQt(NumberText(RoundTo(c.Lvrb, 3), sep)));
  famau_->setText(formatted(1, 5, 2));
  faglas_->setText(formatted(c.Fa1, 5, 2));
  farah_->setText(formatted(c.Farah, 5, 2));
}

// GroundFieldUseOf decides, per ground type, which ground fields show and which can be typed in.
// beta shows as a plain number, the other fields through NumberText, and deq with two decimals.
void ComponentEditor::refreshGround() {
  const Component& c = component();
  const char sep = state().decimalSeparator;
  auto text = [sep](float v) { return toQt(NumberText(v, sep)); };
  const std::map<GroundField, float> values{
      {GroundField::Lbo, c.Lbo},     {GroundField::Bbo, c.Bbo},   {GroundField::Peri, c.Peri},
      {GroundField::Wall, c.Wall},   {GroundField::Deqb, c.Deqb}, {GroundField::Zue, c.Zue},
      {GroundField::Drand, c.Drand}, {GroundField::Dn, c.Dn},     {GroundField::Rn, c.Rn},
      {GroundField::Famp, c.Famp}};
  for (auto& [which, field] : ground_) {
    const GroundFieldUse use = GroundFieldUseOf(c.GroundType, which);
    field->setVisible(use.shown);
    groundCaption_[which]->setVisible(use.shown);
    field->setEnabled(use.enabled);
    field->setText(which == GroundField::Betam ? QString::number(c.Betam) : text(values.at(which)));
  }
  deqCaption_->setText(toQt(DeqCaption(c.GroundType)));
  deq_->setText(toQt(NumberText(static_cast<float>(RoundTo(c.Deq, 2)), sep)));
  kukon_->setText(toQt(GroundUoLine(state(), current_)));
}

}  // namespace orva::app
