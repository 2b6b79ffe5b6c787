// The component windows driven by objectName: the editor computes what the core computes for
// layered walls, windows and ground floors; the list removes unused components; the lookup
// dialog fills the field that asked; catalog B is copied, saved and read back; the menu opens
// them; random keys and clicks leave a sound model.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>
#include <random>

#include "common/field.h"
#include "components/componentedit.h"
#include "components/componenteditor.h"
#include "components/componentlist.h"
#include "components/componentlistwindow.h"
#include "components/componentwindows.h"
#include "components/compute.h"
#include "components/lookupdialog.h"
#include "files/catalogedit.h"
#include "files/catalogwindow.h"
#include "mainwindow.h"
#include "scriptedasker.h"
#include "text/number.h"
#include "windows.h"

using namespace orva;
using namespace orva::app;

namespace {

// Seeds one material table, used both by the fixture and by the hand-built model in
// layeredWallGivesTheCoreU, so both computations see the same codes. Code 2 is the one whose name
// the editor shows as "Mineralwolle" in later checks, and code 9 has zeros in both numeric values.
void setMaterials(ProgramState& s) {
  auto& m = s.data.materials;
  m[1] = {"Beton", 2400, 1.8f, "armiert"};
  m[2] = {"Mineralwolle", 30, 0.04f, ""};
  m[3] = {"Luftschicht <->", 1, 0, ""};
  m[4] = {"Holz", 500, 0.13f, "Fichte"};
  m[5] = {"Erdreich", 2000, 2.0f, ""};
  m[9] = {"Wände", 0, 0, ""};
}

// Each test builds its own Fixture, so no state carries over between tests. Members are destroyed
// in reverse order: owner goes first, then context, then state, and asker goes last, since the
// context was built on it.
struct Fixture {
  Fixture() {
    state = std::make_unique<ProgramState>();
    state->ProgramTag = "ORVA-S-55";
    // The program folder comes from a compile definition;
    // catalogRangeFromCatalogBIsSavedAndReadBack swaps it for a temporary directory before saving.
    state->programFolder = ORVA_PROGRAM_FOLDER;
    state->data.project.ShortName = "Haus";
    setMaterials(*state);
    // The context takes the state and the asker by reference, so it has to be made after the state
    // exists.
    context = std::make_unique<AppContext>(*state, asker);
    owner = std::make_unique<QWidget>();
  }
  // Shows the window and waits for it to become active, because focus-dependent checks only work
  // in the active window; a failure only warns, and the same pointer comes back so creation and
  // activation can be chained.
  template <class W>
  W* activate(W* w) {
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) qWarning("window not active");
    return w;
  }
  // The request number is the component index that the editor opens on: editor(4) edits
  // components[4], as the tests then read back.
  ComponentEditor* editor(int request) {
    return activate(new ComponentEditor(*context, owner.get(), request));
  }

  // The tests queue replies in answers and inspect asked afterwards, so every question a window
  // puts to the user is both scripted and recorded.
  ScriptedAsker asker;
  std::unique_ptr<ProgramState> state;
  std::unique_ptr<AppContext> context;
  std::unique_ptr<QWidget> owner;
};

// Looks a control up by objectName; a missing name aborts the whole run with qFatal, so callers
// can dereference the result without a check.
template <class T = QWidget>
T* child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(QString::fromLatin1(name));
  if (!c) qFatal("no control %s", name);
  return c;
}

// Key presses of any character, also those beyond ASCII that keyClicks refuses.
void typeText(QWidget* target, const QString& text) {
  // Each character gets a press and a release with Key_unknown and the character as event text, so
  // the widget reacts to the text alone.
  for (const QChar ch : text) {
    QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

// Types into a field as a user does: enter it, type, leave it with Tab.
void type(QWidget* w, const char* name, const QString& text) {
  auto* f = child<QLineEdit>(w, name);
  // QVERIFY2 inside a void helper returns only from the helper on failure, but it still marks the
  // test as failed.
  QVERIFY2(f->isEnabled() && f->isVisible(), name);
  // TabFocusReason makes entering look like keyboard navigation, so the editor runs the same enter
  // handling a user triggers.
  f->setFocus(Qt::TabFocusReason);
  QVERIFY2(f->hasFocus(), name);
  // Selecting all first means the typed text replaces the old contents instead of being inserted
  // into them.
  f->selectAll();
  // A null text types nothing, so the field is just entered and left; windowShowsItsSketchAndU
  // relies on this to accept the values the editor offers on leaving.
  if (!text.isNull()) typeText(f, text);
  // Leaving with Tab is what makes the editor take over the value, so every typed entry ends here.
  QTest::keyClick(f, Qt::Key_Tab);
}

// The position is an index in the type box, not a Wahl value; upAndDownFollowTheEditorsRules maps
// positions to Wahl and GroundType through TypeOfListPosition.
void chooseType(QWidget* w, int position) {
  auto* box = child<QComboBox>(w, "cboWahl");
  box->setFocus(Qt::TabFocusReason);
  // setCurrentIndex alone does not emit activated, which Qt sends only on user interaction, so the
  // signal is emitted by hand to reach the editor's handler.
  box->setCurrentIndex(position);
  emit box->activated(position);
}

using Entries = QList<QPair<QString, QString>>;

// Counts pixels of exactly (127,127,127); a drawn window sketch has many of them and an empty one
// has none, which is how the tests tell the two apart.
int countGrey(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == QColor(127, 127, 127)) ++n;
    }
  }
  return n;
}

bool finite(float v) {
  return std::isfinite(v);
}

// What must hold whatever was typed: counts within capacity, no inf or NaN stored.
void checkInvariants(const ProgramState& s) {
  // The loop bound is inclusive, so index 0 and index componentMax are both checked.
  for (int i = 0; i <= componentMax; ++i) {
    const Component& c = s.data.components[std::size_t(i)];
    QVERIFY(c.Wahl >= 0 && c.Wahl <= 5);
    QVERIFY(c.GroundType >= 0 && c.GroundType <= 3);
    QVERIFY(c.LayerCount >= 0 && c.LayerCount <= layerMax);
    QVERIFY(c.LimitCode >= 0 && c.LimitCode <= limitCodeMax);
    // This is a byte bound on the stored std::string, not a character count.
    QVERIFY(c.Bauteilbez.size() <= 81 * 4);
    // Every float field the editor can write is listed here, so a division or parse that stored
    // inf or NaN anywhere would fail the run.
    for (float v :
         {c.U,    c.B,     c.Dth,   c.Fabs,  c.Re,   c.g,    c.Fs1,    c.Fs2,    c.Fs3,
          c.Fa1,  c.Farah, c.Bglas, c.Hglas, c.Bmau, c.Hmau, c.Uglas,  c.Urah,   c.Psivrb,
          c.Lvrb, c.Lbo,   c.Bbo,   c.Peri,  c.Wall, c.Deq,  c.Deqb,   c.Zue,    c.Drand,
          c.Dn,   c.Rn,    c.Famp,  c.Uo,    c.Ro,   c.Ru,   c.Rtb[0], c.Rtb[1], c.Umax[0]}) {
      QVERIFY(finite(v));
    }
    // D is checked from index 0, while the material codes in Co are checked only from layer 1, two
    // sections per layer.
    for (int k = 0; k <= layerMax; ++k) {
      QVERIFY(finite(c.D[std::size_t(k)]));
      if (k >= 1) {
        for (int sec = 0; sec < 2; ++sec) {
          const int code = c.Co[std::size_t(k)][std::size_t(sec)];
          QVERIFY(code >= 0 && code <= materialMax);
        }
      }
    }
    for (const auto& r : c.R) QVERIFY(finite(r[0]) && finite(r[1]));
  }
  // The monkey alphabet contains a double quote, so this confirms that no typed quote ever reaches
  // a stored material name.
  for (const Material& m : s.data.materials) {
    QVERIFY(finite(m.Lambda));
    QVERIFY(m.Name.find('"') == std::string::npos);
  }
}

}  // namespace

class TestComponentWindows : public QObject {
  Q_OBJECT

 private slots:
  void layeredWallGivesTheCoreU_data() {
    QTest::addColumn<Entries>("entries");
    // Each row lists objectName/text pairs in the order they are typed, so later fields see the
    // values of earlier ones.
    QTest::newRow("one section") << Entries{{"txtBauteilbez", "Aussenwand"},
                                            {"txtB", "1"},
                                            {"txtR0", "0.13"},
                                            {"txtCo1", "2"},
                                            {"txtD1", "0.2"},
                                            {"txtR10", "0.04"}};
    // txtCo21 and txtCo22 are the codes of the second section of layers 1 and 2; txtFa1 is the
    // share typed for the first section.
    QTest::newRow("two sections") << Entries{{"txtBauteilbez", "Holzständerwand"},
                                             {"txtB", "1"},
                                             {"txtFa1", "0.8"},
                                             {"txtR0", "0.13"},
                                             {"txtCo1", "2"},
                                             {"txtD1", "0.16"},
                                             {"txtCo21", "4"},
                                             {"txtCo2", "1"},
                                             {"txtD2", "0.1"},
                                             {"txtCo22", "1"},
                                             {"txtR10", "0.04"}};
    // Code 3 in the middle row is the material with a zero conductivity value.
    QTest::newRow("air layer") << Entries{{"txtBauteilbez", "Zweischalig"},
                                          {"txtB", "1"},
                                          {"txtR0", "0.13"},
                                          {"txtCo1", "1"},
                                          {"txtD1", "0.15"},
                                          {"txtCo2", "3"},
                                          {"txtD2", "0.05"},
                                          {"txtCo3", "1"},
                                          {"txtD3", "0.1"},
                                          {"txtR10", "0.04"}};
  }
  void layeredWallGivesTheCoreU() {
    QFETCH(Entries, entries);
    Fixture fx;
    ComponentEditor* w = fx.editor(1);
    // QFETCH copies entries, so the structured binding reads from a local list.
    for (const auto& [name, text] : entries) type(w, name.toLatin1().constData(), text);

    // The same component written directly into a second model and computed by the core.
    ProgramState expected;
    expected.ProgramTag = "ORVA-S-55";
    // The expected model has the same materials as the fixture; otherwise the codes would point to
    // empty entries and the U values could not match.
    setMaterials(expected);
    Component& c = expected.data.components[1];
    for (const auto& [name, text] : entries) {
      const float v = text.toFloat();
      if (name == "txtBauteilbez") c.Bauteilbez = text.toStdString();
      if (name == "txtB") c.B = v;
      if (name == "txtFa1") c.Fa1 = v;
      if (name == "txtR0") c.R[0][0] = v;
      if (name == "txtR10") c.R[10][0] = v;
      if (name.startsWith("txtCo")) {
        // Codes above 20 name the second section: txtCo21 gives index 21, 21 % 20 = 1 and section
        // 1, so Co[1][1]; txtCo2 gives Co[2][0].
        const int index = name.mid(5).toInt();
        c.Co[std::size_t(index % 20)][index > 20 ? 1 : 0] = std::int16_t(v);
      }
      if (name.startsWith("txtD")) c.D[std::size_t(name.mid(4).toInt())] = v;
    }
    MessageLines lines;
    // ComputeComponent reports success with a false result; lines collects its messages and is not
    // read here.
    QVERIFY(!ComputeComponent(expected, 1, lines));

    const Component& got = fx.state->data.components[1];
    // Exact equality holds because the editor and the expected model feed identical inputs to the
    // same core.
    QCOMPARE(got.U, c.U);
    QVERIFY(got.U > 0);
    QCOMPARE(got.Valid, flagTrue);
    // UFieldText gives the text the U field shows for a component, so the display format is
    // checked together with the value.
    QCOMPARE(child<QLineEdit>(w, "txtK")->text().toStdString(), UFieldText(c));
    QCOMPARE(child<QLabel>(w, "lblMeld")->text(), QString());
    // The editor marks the project as modified once a typed value is taken into the model.
    QCOMPARE(fx.state->app.Modified, flagTrue);
    w->close();
  }

  // Starts with three layers with codes 1, 2 and 4, so each move of the rows is visible in the
  // codes of the fields.
  void layerInsertAndDeleteMoveTheRows() {
    Fixture fx;
    Component& c = fx.state->data.components[4];
    c.Bauteilbez = "Wand";
    c.B = 1;
    c.R[0][0] = 0.13f;
    c.R[10][0] = 0.04f;
    c.Co[1] = {1, 0};
    c.D[1] = 0.2f;
    c.Co[2] = {2, 0};
    c.D[2] = 0.1f;
    c.Co[3] = {4, 0};
    c.D[3] = 0.02f;
    ComponentEditor* w = fx.editor(4);
    // Code 2 in row 2 shows its material name in the label next to it before anything changes.
    QCOMPARE(child<QLabel>(w, "txtMat2")->text(), QString("Mineralwolle"));
    // Deleting row 1 moves the rows up: the codes become 2 and 4, row 3 empties and LayerCount
    // drops to 2.
    QTest::mouseClick(child<QPushButton>(w, "cmdDel1"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(w, "txtCo1")->text(), QString("2"));
    QCOMPARE(child<QLineEdit>(w, "txtCo2")->text(), QString("4"));
    QCOMPARE(child<QLineEdit>(w, "txtCo3")->text(), QString());
    QCOMPARE(c.LayerCount, std::int16_t(2));
    child<QLineEdit>(w, "txtCo2")->setFocus();
    // F6 inserts an empty row at row 2: the model shifts code 4 to Co[3] and leaves Co[2] zero.
    QTest::keyClick(child<QLineEdit>(w, "txtCo2"), Qt::Key_F6);
    QCOMPARE(c.Co[2][0], std::int16_t(0));
    QCOMPARE(c.Co[3][0], std::int16_t(4));
    QVERIFY(child<QLineEdit>(w, "txtCo2")->hasFocus());
    // The rows after the inserted one stay in view until its code is left empty.
    QVERIFY(child<QLineEdit>(w, "txtCo3")->isEnabled());
    QCOMPARE(child<QLineEdit>(w, "txtCo3")->text(), QString("4"));
    // LayerCount counts filled rows only up to the first empty code, so the new empty row 2 leaves
    // 1 counted.
    QCOMPARE(c.LayerCount, std::int16_t(1));
    // Filling the empty row brings the count back to 3; 301 is not in the fixture's table, so no
    // name shows.
    type(w, "txtCo2", "301");
    QCOMPARE(c.LayerCount, std::int16_t(3));
    QCOMPARE(child<QLabel>(w, "txtMat2")->text(), QString());  // 301 is no material here
    child<QLineEdit>(w, "txtCo2")->setFocus();
    // Inserting again and leaving the new row empty with Tab hides the rows after it in the view.
    QTest::keyClick(child<QLineEdit>(w, "txtCo2"), Qt::Key_F6);
    QTest::keyClick(child<QLineEdit>(w, "txtCo2"), Qt::Key_Tab);
    QVERIFY(!child<QLineEdit>(w, "txtCo3")->isEnabled());
    QCOMPARE(child<QLineEdit>(w, "txtCo3")->text(), QString());
    // The model still keeps code 301 in Co[3]: emptying a code only hides the rows below it and
    // does not delete them.
    QCOMPARE(c.Co[3][0], std::int16_t(301));
    w->close();
  }

  void windowShowsItsSketchAndU() {
    Fixture fx;
    ComponentEditor* w = fx.editor(2);
    // Position 1 switches to the window form, which shows the opening size and hides the layer
    // rows.
    chooseType(w, 1);
    QVERIFY(child<QWidget>(w, "txtBmau")->isVisible());
    QVERIFY(!child<QWidget>(w, "txtCo1")->isVisible());
    type(w, "txtBauteilbez", "Fenster Süd");
    type(w, "txtB", "1");
    type(w, "txtG", "0.5");
    type(w, "txtBmau", "1.2");
    type(w, "txtHmau", "1.5");
    type(w, "txtUglas", "1.1");
    type(w, "txtAnzglas", QString());  // offers 1 pane
    type(w, "txtBglas", QString());    // offers 1.12
    type(w, "txtHglas", QString());    // offers 1.36
    type(w, "txtUrah", "1.5");
    type(w, "txtPsivrb", QString());  // offers 0.05
    type(w, "txtLvrb", QString());    // offers 4.96
    // The expected values fit this arithmetic: frame length 2·(1.12+1.36)=4.96, glass 1.5232 of
    // 1.8 m² is 0.85 and frame 0.15, and U=(1.5232·1.1+0.2768·1.5+4.96·0.05)/1.8=1.2993.
    const Component& c = fx.state->data.components[2];
    QCOMPARE(c.Bglas, 1.12f);
    QCOMPARE(c.Hglas, 1.36f);
    QCOMPARE(c.Lvrb, 4.96f);
    QVERIFY(std::fabs(c.U - 1.2993f) < 0.0005f);
    QCOMPARE(child<QLineEdit>(w, "txtK")->text(), QString(" 1.30"));
    QCOMPARE(child<QLabel>(w, "lblFaglas")->text(), QString(" 0.85"));
    QCOMPARE(child<QLabel>(w, "lblFarah")->text(), QString(" 0.15"));
    QWidget* sketch = child<QWidget>(w, "picSkizze");
    // Grey pixels show that the sketch was drawn from the glass and opening sizes.
    QVERIFY(countGrey(sketch->grab().toImage()) > 100);
    // Glass larger than the opening: no sketch, an error.
    type(w, "txtHglas", "1.8");
    // A glass height of 1.8 in an opening 1.5 high leaves a negative frame share, which the editor
    // reports instead of drawing.
    QVERIFY(child<QLabel>(w, "lblMeld")->text().contains("Rahmenanteil unmöglich"));
    QCOMPARE(countGrey(sketch->grab().toImage()), 0);
    w->close();
  }

  void changedUgIsOfferedToTheOtherWindows_data() {
    QTest::addColumn<int>("answer");
    // othersUg is the Ug each other window with the old value should end with under each answer.
    QTest::addColumn<float>("othersUg");
    QTest::newRow("yes") << int(Answer::Yes) << 0.7f;
    QTest::newRow("no") << int(Answer::No) << 1.1f;
    QTest::newRow("cancel") << int(Answer::Cancel) << 1.1f;
  }
  void changedUgIsOfferedToTheOtherWindows() {
    QFETCH(int, answer);
    QFETCH(float, othersUg);
    Fixture fx;
    // Windows 2 and 3 share the old Ug of 1.1 with window 1, while window 5 has 1.3 and so must
    // never be offered the change.
    for (int i : {1, 2, 3, 5}) {
      Component& c = fx.state->data.components[std::size_t(i)];
      c.Bauteilbez = "Fenster " + std::to_string(i);
      c.Wahl = 1;
      c.B = 1;
      c.g = 0.5f;
      c.Bmau = 1.2f;
      c.Hmau = 1.5f;
      c.Anzglas = 1;
      c.Bglas = 1.12f;
      c.Hglas = 1.36f;
      c.Uglas = i == 5 ? 1.3f : 1.1f;
      c.Urah = 1.5f;
      c.Psivrb = 0.05f;
      c.Lvrb = 4.96f;
      MessageLines lines;
      // Computed up front so every window has a U, which lets the test see whether window 2's U
      // moves after the answer.
      ComputeComponent(*fx.state, i, lines);
    }
    const float uBefore = fx.state->data.components[2].U;
    // A single scripted answer; the check below also proves that exactly one question was asked
    // for both windows together.
    fx.asker.answers = {Answer(answer)};
    ComponentEditor* w = fx.editor(1);
    type(w, "txtUglas", "0.7");
    QCOMPARE(fx.asker.asked.size(), std::size_t(1));
    QCOMPARE(fx.asker.asked[0].title, std::string("Glas-Ug-Werte ersetzen"));
    QCOMPARE(fx.asker.asked[0].text.de,
             std::string("Sie haben den bisherigen Wert Ug= 1.1  durch  .7  ersetzt.  Bei den "
                         "anderen Fenstern Ug= 1.1  ebenfalls durch  .7  ersetzen ?"));
    const auto& c = fx.state->data.components;
    QCOMPARE(c[2].Uglas, othersUg);
    QCOMPARE(c[3].Uglas, othersUg);
    // Window 5 keeps its Ug whatever the answer, because only windows with the replaced value are
    // included.
    QCOMPARE(c[5].Uglas, 1.3f);
    // Window 2's U may fall only when its Ug was replaced with the lower value, which happens for
    // Yes alone.
    QCOMPARE(c[2].U < uBefore, othersUg < 1.0f);
    w->close();
  }

  void groundFloorShowsUo() {
    Fixture fx;
    ComponentEditor* w = fx.editor(3);
    // Position 5 is the ground-floor form: floor length, width and perimeter show, while df and g
    // stay hidden.
    chooseType(w, 5);
    QVERIFY(child<QWidget>(w, "txtLbo")->isVisible());
    QVERIFY(!child<QWidget>(w, "txtDeqb")->isVisible());
    QVERIFY(!child<QWidget>(w, "txtG")->isVisible());
    // Code 5 is the soil material from setMaterials and has no thickness here.
    const Entries entries{{"txtBauteilbez", "Bodenplatte"},
                          {"txtB", "1"},
                          {"txtR0", "0.13"},
                          {"txtCo1", "2"},
                          {"txtD1", "0.1"},
                          {"txtCo2", "5"},
                          {"txtR10", "0.04"},
                          {"txtLbo", "10"},
                          {"txtBbo", "8"},
                          {"txtPeri", "36"},
                          {"txtWall", "0.3"}};
    for (const auto& [name, text] : entries) type(w, name.toLatin1().constData(), text);
    const Component& c = fx.state->data.components[3];
    // The expected values fit this arithmetic: B'=80/(0.5·36)=4.44 and
    // dt=0.3+2.0·(0.13+0.1/0.04+0.04)=5.64≥B', so U=2/(0.457·4.44+5.64)=0.2607.
    // Uo=1/(0.13+2.5)=0.3802 and bo=0.2607/0.3802=0.69.
    QVERIFY(std::fabs(c.U - 0.2607f) < 0.0005f);
    QCOMPARE(child<QLineEdit>(w, "txtK")->text(), QString(" 0.261"));
    QVERIFY(std::fabs(c.Uo - 0.3802f) < 0.0005f);
    const QString uo = child<QLabel>(w, "lblKukon")->text();
    QVERIFY2(uo.startsWith(" Uo[W/m2K]  0.38    bo  0.69"), qPrintable(uo));
    QCOMPARE(child<QLabel>(w, "txtDeq")->text(), QString("5.64"));
    // The wall case asks for df and takes it from the floors' table.
    chooseType(w, 8);
    QVERIFY(child<QWidget>(w, "txtDeqb")->isVisible());
    QVERIFY(!child<QWidget>(w, "txtLbo")->isVisible());
    w->close();
  }

  void lookupFillsTheFieldThatAsked_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("next");
    QTest::addColumn<int>("position");
    // Each row gives the field that presses F2, the list row to choose (-1 closes the list with
    // Escape), the field expected to hold focus afterwards and the type position to set first.
    QTest::newRow("Fs1") << "txtFs1" << 3 << "txtFs2" << 0;
    QTest::newRow("code") << "txtCo1" << 1 << "txtD1" << 0;
    QTest::newRow("escape") << "txtFs1" << -1 << "txtFs1" << 0;
    QTest::newRow("df of a wall") << "txtDeqb" << 0 << "cboUg" << 8;
  }
  void lookupFillsTheFieldThatAsked() {
    QFETCH(QString, field);
    QFETCH(int, row);
    QFETCH(QString, next);
    QFETCH(int, position);
    Fixture fx;
    // A floor with Deq and Zue set gives the wall's df lookup a line to offer; component 6 is the
    // one being edited.
    Component& floor = fx.state->data.components[4];
    floor.Bauteilbez = "Kellerboden";
    floor.Wahl = 5;
    floor.Lbo = 10;
    floor.Bbo = 8;
    floor.Peri = 36;
    floor.Deq = 5.64f;
    floor.Zue = 1.5f;
    ComponentEditor* w = fx.editor(6);
    type(w, "txtBauteilbez", "Wand");
    if (position) chooseType(w, position);
    auto* f = child<QLineEdit>(w, field.toLatin1().constData());
    f->setFocus();
    const QString before = f->text();
    QString chosenLine;
    // The timer fires inside the modal lookup's own event loop, which F2 starts below, so it can
    // operate the dialog while keyClick is still blocked.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<LookupDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      auto* list = dialog->findChild<QListWidget*>("lstKlima");
      if (row < 0) {
        QTest::keyClick(list, Qt::Key_Escape);
        return;
      }
      list->setCurrentRow(row);
      // The line text is captured before the click, because choosing closes the dialog.
      chosenLine = list->currentItem()->text();
      QTest::mouseClick(dialog->findChild<QPushButton*>("cmdWahl"), Qt::LeftButton);
    });
    QTest::keyClick(f, Qt::Key_F2);
    if (row < 0) {
      QCOMPARE(f->text(), before);
    } else if (field == "txtFs1") {
      // The field must hold the factor parsed from the chosen line, formatted by NumberText, and
      // the model must hold the same number.
      QCOMPARE(f->text().toStdString(), NumberText(ShadingFactorOfLine(chosenLine.toStdString())));
      QCOMPARE(fx.state->data.components[6].Fs1, ShadingFactorOfLine(chosenLine.toStdString()));
    } else if (field == "txtDeqb") {
      QVERIFY(chosenLine.startsWith("  4 Kellerboden"));
      // Choosing a floor's line copies its Deq into the wall's Deqb and its Zue as well.
      QCOMPARE(fx.state->data.components[6].Deqb, 5.64f);
      QCOMPARE(fx.state->data.components[6].Zue, 1.5f);
      QCOMPARE(f->text(), QString("5.64"));
    } else {
      // The code lines are right-aligned in four columns, so row 1 starts with "   2" and fills
      // code 2 into the field.
      QCOMPARE(chosenLine.left(4), QString("   2"));
      QCOMPARE(f->text(), QString("2"));
      QCOMPARE(fx.state->data.components[6].Co[1][0], std::int16_t(2));
      QCOMPARE(child<QLabel>(w, "txtMat1")->text(), QString("Mineralwolle"));
    }
    // The editor gives the focus on; it arrives when the window is active again.
    QCOMPARE(w->focusWidget(), child<QWidget>(w, next.toLatin1().constData()));
    w->close();
  }

  void upAndDownFollowTheEditorsRules_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    const int up = Qt::Key_Up, down = Qt::Key_Down;
    QTest::newRow("B down to Fa1 (layers)") << 0 << "txtB" << down << "txtFa1";
    QTest::newRow("B down to g (window)") << 1 << "txtB" << down << "txtG";
    QTest::newRow("B down to U (Psi)") << 3 << "txtB" << down << "txtK";
    QTest::newRow("row 1 up to Rsi") << 0 << "txtCo1" << up << "txtR0";
    QTest::newRow("code down, next row") << 0 << "txtCo1" << down << "txtCo2";
    QTest::newRow("empty code down to Rse") << 0 << "txtCo3" << down << "txtR10";
    QTest::newRow("Rse up to last code") << 0 << "txtR10" << up << "txtCo3";
    QTest::newRow("Rse down to L (floor)") << 5 << "txtR10" << down << "txtLbo";
    QTest::newRow("Bw down to Ug") << 1 << "txtBmau" << down << "txtUglas";
    QTest::newRow("Bg up to ng") << 1 << "txtBglas" << up << "txtAnzglas";
    QTest::newRow("beta up to z (6.1)") << 5 << "txtBetam" << up << "txtZue";
    QTest::newRow("beta up to Rn (6.2)") << 6 << "txtBetam" << up << "txtRn";
    QTest::newRow("df up to Rse (6.4)") << 8 << "txtDeqb" << up << "txtR10";
  }
  void upAndDownFollowTheEditorsRules() {
    QFETCH(int, position);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    Fixture fx;
    // Codes 301 and 201 fill layer rows 1 and 2 and leave row 3 as the first empty row; this is
    // why Down from txtCo3 skips to Rse and Up from Rse lands on txtCo3.
    Component& c = fx.state->data.components[9];
    c.Bauteilbez = "Probe";
    const TypeChoice t = TypeOfListPosition(position);
    c.Wahl = t.Wahl;
    c.GroundType = t.GroundType;
    c.Co[1] = {301, 0};
    c.Co[2] = {201, 0};
    // Both codes get entries in the table so that the rows count as real materials.
    fx.state->data.materials[301] = {"Dämmung", 30, 0.035f, ""};
    fx.state->data.materials[201] = {"Beton", 2300, 2.3f, ""};
    ComponentEditor* w = fx.editor(9);
    auto* f = child<QWidget>(w, from.toLatin1().constData());
    f->setFocus();
    QVERIFY(f->hasFocus());
    QTest::keyClick(f, Qt::Key(key));
    // The check reads the application's focus widget, which must be the expected field and not
    // just some widget in the editor.
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    w->close();
  }

  void keyHelpNamesTheFieldsKeys() {
    Fixture fx;
    ComponentEditor* w = fx.editor(1);
    // The help label follows the focused field and lists only the keys that field handles.
    auto* help = child<QLabel>(w, "lblHlz");
    child<QWidget>(w, "txtCo1")->setFocus();
    QCOMPARE(help->text(), QString(" F1 = Hilfe      F2 = Baustoffcodes"));
    child<QWidget>(w, "txtFabs")->setFocus();
    QCOMPARE(help->text(),
             QString(" F1 = Hilfe      F2 = Pu-Zonen-Konzept      F3 = Daten Opakteile/TWD"));
    child<QWidget>(w, "txtB")->setFocus();
    QCOMPARE(help->text(), QString(" F1 = Hilfe"));
    w->close();
  }

  void copyBoxCopiesOnlyAChosenLine() {
    Fixture fx;
    auto& c = fx.state->data.components;
    c[3].Bauteilbez = "Vorlage";
    // Component 3 has a U, so it is offered in the copy box under its number and name.
    c[3].Wahl = 2;
    c[3].U = 0.25f;
    c[3].B = 1;
    // Component 5 has only a name and U=0, so it may be overwritten without a question.
    c[5].Bauteilbez = "Nur Name";  // U = 0: copied onto without a question
    ComponentEditor* w = fx.editor(5);
    auto* box = child<QComboBox>(w, "cboKopie");
    auto* name = child<QWidget>(w, "txtBauteilbez");
    QCOMPARE(box->itemText(0), QString(" Löschen"));
    // Chooses an entry the way a user does and then moves focus on to the name field.
    auto choose = [&](int index) {
      box->setFocus(Qt::TabFocusReason);
      box->setCurrentIndex(index);
      emit box->activated(index);
      name->setFocus(Qt::TabFocusReason);
    };
    // Passing through the box leaves the component as it is.
    box->setFocus(Qt::TabFocusReason);
    name->setFocus(Qt::TabFocusReason);
    QCOMPARE(c[5].Bauteilbez, std::string("Nur Name"));

    choose(box->findText("3  Vorlage"));
    QCOMPARE(c[5].Bauteilbez, std::string("Vorlage"));
    QCOMPARE(c[5].U, 0.25f);
    QVERIFY(fx.asker.asked.empty());
    // The box goes back to index 0 after a copy.
    QCOMPARE(box->currentIndex(), 0);

    // Overwriting a component with a U asks first: Cancel keeps it, OK clears it.
    fx.asker.answers = {Answer::Cancel, Answer::Ok};
    choose(0);
    QCOMPARE(fx.asker.asked.size(), std::size_t(1));
    QCOMPARE(fx.asker.asked[0].text.de, std::string("Diesen Bauteil überschreiben?"));
    QCOMPARE(c[5].Bauteilbez, std::string("Vorlage"));
    choose(0);
    QCOMPARE(fx.asker.asked.size(), std::size_t(2));
    // Index 0 (" Löschen") clears the component once the question is answered with Ok.
    QVERIFY(!IsComponentPresent(fx.state->data, 5));
    w->close();
  }

  void anArithmeticFailureIsReportedOnce() {
    Fixture fx;
    // A conductivity of 1e-38 with D=5 gives a resistance of 5/1e-38=5e38, beyond the largest
    // float (about 3.4e38), so the computation fails as soon as the editor opens.
    fx.state->data.materials[7] = {"Fast kein Leiter", 10, 1e-38f, ""};
    Component& c = fx.state->data.components[8];
    c.Bauteilbez = "Wand";
    c.R[0][0] = 0.13f;
    c.Co[1] = {7, 0};
    c.D[1] = 5;
    ComponentEditor* w = fx.editor(8);
    // QTRY_COMPARE waits because the report may come through the event loop after the editor
    // shows.
    QTRY_COMPARE(fx.asker.asked.size(), std::size_t(1));
    QVERIFY(fx.asker.asked[0].text.de.rfind("Fehler ", 0) == 0);
    QCOMPARE(c.Valid, flagFalse);
    // Activated again (as after the message box): the same failure is not asked again.
    QWidget other;
    // Switching to another window and back reproduces the activation that follows a message box;
    // no second report may come from it.
    fx.activate(&other);
    fx.activate(w);
    QTest::qWait(20);
    QCOMPARE(fx.asker.asked.size(), std::size_t(1));
    // An edit that keeps the failure reports it with the edit, once.
    type(w, "txtD1", "6");
    QTest::qWait(20);
    QCOMPARE(fx.asker.asked.size(), std::size_t(2));
    w->close();
  }

  void defineMaterialFromTheCodesTable() {
    Fixture fx;
    fx.state->data.project.ShortName.clear();
    ComponentEditor* w = fx.editor(2);
    auto* code = child<QLineEdit>(w, "txtCo1");
    code->setFocus();
    bool catalogSeen = false;
    // The outer timer runs inside the lookup dialog's loop; clicking cmdDef there opens the
    // catalog window modally, so the inner timer runs inside the catalog's loop.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<LookupDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      QTimer::singleShot(0, [&, dialog] {
        // The catalog window is modal above the table.
        auto* catalog = fx.owner->findChild<CatalogWindow*>();
        // Without a visible catalog window the lookup is rejected, so the F2 keyClick returns and
        // the assertions below fail instead of the test hanging.
        if (!catalog || !catalog->isVisible()) {
          dialog->reject();
          return;
        }
        catalogSeen = QApplication::activeModalWidget() == catalog;
        child<QLineEdit>(catalog, "txtCo")->setText("77");
        child<QLineEdit>(catalog, "txtMat")->setText("Schaumglas");
        child<QLineEdit>(catalog, "txtRho")->setText("115");
        child<QLineEdit>(catalog, "txtLa")->setText("0.041");
        // Defines code 77 in the catalog, then closes it, which returns control to the table's
        // event loop.
        QTest::mouseClick(child<QPushButton>(catalog, "cmdDef"), Qt::LeftButton);
        catalog->close();
        // Back in the table, which lists the new material once the catalog window is gone.
        // The pending timer owns the next try; the function itself holds no owner of itself.
        auto pickNew = std::make_shared<std::function<void(int)>>();
        *pickNew = [&, dialog, again = std::weak_ptr(pickNew)](int tries) {
          auto* list = dialog->findChild<QListWidget*>("lstKlima");
          const auto found = list->findItems("Schaumglas", Qt::MatchContains);
          // The new line may appear only after the table refreshes, so it retries every 20 ms up
          // to 100 times and then rejects the dialog so the test cannot hang.
          if (found.size() != 1) {
            if (tries > 0)
              QTimer::singleShot(20, [next = again.lock(), tries] { (*next)(tries - 1); });
            else
              dialog->reject();
            return;
          }
          list->setCurrentItem(found[0]);
          QTest::mouseClick(dialog->findChild<QPushButton*>("cmdWahl"), Qt::LeftButton);
        };
        QTimer::singleShot(0, [pickNew] { (*pickNew)(100); });
      });
      QTest::mouseClick(dialog->findChild<QPushButton*>("cmdDef"), Qt::LeftButton);
    });
    QTest::keyClick(code, Qt::Key_F2);
    // The catalog must have been the active modal widget on top of the table.
    QVERIFY(catalogSeen);
    QCOMPARE(fx.state->data.materials[77].Name, std::string("Schaumglas"));
    QCOMPARE(code->text(), QString("77"));
    QCOMPARE(child<QLabel>(w, "txtMat1")->text(), QString("Schaumglas"));
    w->close();
  }

  void listChoosesAndDeletesOnlyUnused() {
    Fixture fx;
    auto& c = fx.state->data.components;
    for (int i : {1, 2, 3}) {
      c[std::size_t(i)].Bauteilbez = "Bauteil " + std::to_string(i);
      c[std::size_t(i)].U = 0.3f;
    }
    // With LastRow 0 and envelope row 0 of type 2, component 2 counts as used, so deleting may
    // remove only components 1 and 3.
    fx.state->data.project.LastRow = 0;
    fx.state->data.envelopeRows[0].Art = 2;
    auto* list = fx.activate(new ComponentListWindow(*fx.context, fx.owner.get()));
    auto* lst = child<QListWidget>(list, "lstBauteile");
    QCOMPARE(lst->count(), 3);
    QVERIFY(child<QLabel>(list, "lblTabko")->text().startsWith("Art Bauteil"));
    auto* del = child<QPushButton>(list, "cmdDelete");
    QVERIFY(del->isEnabled());
    // One Yes for each unused component that is deleted.
    fx.asker.answers = {Answer::Yes, Answer::Yes};
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(fx.asker.asked.size(), std::size_t(2));
    QVERIFY(!IsComponentPresent(fx.state->data, 1));
    QVERIFY(IsComponentPresent(fx.state->data, 2));
    QVERIFY(!IsComponentPresent(fx.state->data, 3));
    QCOMPARE(lst->count(), 1);
    // The only remaining line is the used component, so deleting is disabled.
    QVERIFY(!del->isEnabled());

    // Choosing the line opens the editor on it.
    lst->setCurrentRow(0);
    QTest::mouseClick(child<QPushButton>(list, "cmdWahl"), Qt::LeftButton);
    // openWindowOf finds the editor that the list opened under the owner.
    auto* editor = openWindowOf<ComponentEditor>(*fx.owner);
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowActive(editor));
    QTRY_COMPARE(editor->current(), 2);
    QCOMPARE(child<QLineEdit>(editor, "txtAr")->text(), QString("2"));
    // The editor shows the chosen number, while the list's own number field is left as a blank.
    QCOMPARE(child<QLineEdit>(list, "txtAr")->text(), QString(" "));
    editor->close();
    list->close();
  }

  void catalogRangeFromCatalogBIsSavedAndReadBack() {
    Fixture fx;
    QTemporaryDir dir;
    // Points the program folder at the temporary directory so the saved catalog goes there and not
    // into the real one.
    fx.state->programFolder = dir.path().toStdString();
    fx.state->data.project.ShortName.clear();
    Catalog b{};
    b[10] = {"Kalksandstein", 1800, 0.99f, "B"};
    b[11] = {"Porenbeton", 500, 0.12f, ""};
    b[12] = {"Lehm", 1700, 0.8f, "alt"};
    const std::string bPath = dir.filePath("Fremdkat.txt").toStdString();
    // WriteCatalog, like ReadCatalog below, reports success with a false result.
    QVERIFY(!WriteCatalog(bPath, b));

    auto* w = fx.activate(new CatalogWindow(*fx.context, fx.owner.get()));
    // The chooser returns catalog B's path in place of a file dialog.
    w->setChooser([&](const FileDialogRequest&) { return std::optional<std::string>(bPath); });
    // Range fields and saving stay disabled until a catalog B is open.
    QVERIFY(!child<QWidget>(w, "txtCoBvon")->isEnabled());
    QVERIFY(!child<QPushButton>(w, "cmdSave")->isEnabled());
    QTest::mouseClick(child<QPushButton>(w, "cmdOpen"), Qt::LeftButton);
    QVERIFY(child<QWidget>(w, "txtCoBvon")->isEnabled());
    QVERIFY(child<QLabel>(w, "lblDatei")->text().contains("geöffnet"));
    type(w, "txtCoBvon", "10");
    type(w, "txtCoBbis", "12");
    type(w, "txtCoAvon", "500");
    // The end of the target range follows from the source range: 500+(12-10)=502.
    QCOMPARE(child<QLabel>(w, "lblCoAbis")->text(), QString("502"));
    QTest::mouseClick(child<QPushButton>(w, "cmdDef"), Qt::LeftButton);
    // Code 11 lands on 501, the second code of the target range.
    QCOMPARE(fx.state->data.materials[501].Name, std::string("Porenbeton"));
    QVERIFY(child<QPushButton>(w, "cmdSave")->isEnabled());
    const auto lines =
        child<QListWidget>(w, "lstBaukat")->findItems("Porenbeton", Qt::MatchContains);
    QCOMPARE(lines.size(), 1);

    fx.asker.answers = {Answer::Yes};
    QTest::mouseClick(child<QPushButton>(w, "cmdSave"), Qt::LeftButton);
    QVERIFY(!child<QPushButton>(w, "cmdSave")->isEnabled());
    // The catalog is saved as Baukat.txt in the program folder, which the message reports by full
    // path.
    const std::string saved = dir.filePath("Baukat.txt").toStdString();
    QCOMPARE(child<QLabel>(w, "lblMeld")->text().toStdString(), saved + " gespeichert");
    Catalog back{};
    QVERIFY(!ReadCatalog(saved, back));
    QCOMPARE(back[500].Name, std::string("Kalksandstein"));
    QCOMPARE(back[502].Remark, std::string("alt"));
    // Code 2 from the fixture is still in the saved file, so the saved catalog holds the copied
    // range together with the existing materials.
    QCOMPARE(back[2].Name, std::string("Mineralwolle"));

    // A used target code stops the copy with its message.
    type(w, "txtCoBvon", "10");
    type(w, "txtCoBbis", "11");
    // Target range 499 to 500 overlaps code 500, which is now used.
    type(w, "txtCoAvon", "499");
    QTest::mouseClick(child<QPushButton>(w, "cmdDef"), Qt::LeftButton);
    QCOMPARE(fx.asker.asked.back().text.de, std::string("Bereits belegter Code 500"));
    // The copy stops before writing anything, so even the free code 499 stays empty.
    QCOMPARE(fx.state->data.materials[499].Name, std::string());
    w->close();
  }

  void menuItemsOpenTheComponentWindows() {
    // Builds its own state and main window without the Fixture, since the menu needs a MainWindow.
    auto state = std::make_unique<ProgramState>();
    state->ProgramTag = "ORVA-S-55";
    state->programFolder = ORVA_PROGRAM_FOLDER;
    ScriptedAsker asker;
    MainWindow main(*state, asker);
    registerWindows(main);
    main.show();
    auto* bauteile = main.findChild<QAction*>("mnuBauteile");
    auto* katalog = main.findChild<QAction*>("mnuBaukatalog");
    QVERIFY(bauteile && katalog);
    QVERIFY(bauteile->isEnabled());
    QVERIFY(katalog->isEnabled());
    // With no component defined, Bauteile opens the editor directly instead of the list.
    bauteile->trigger();
    QVERIFY(openWindowOf<ComponentEditor>(main));
    QVERIFY(!openWindowOf<ComponentListWindow>(main));
    main.closeSecondaryWindows();
    state->data.components[7].Bauteilbez = "Dach";
    // Once component 7 has a name, the same menu item opens the list.
    bauteile->trigger();
    QVERIFY(openWindowOf<ComponentListWindow>(main));
    katalog->trigger();
    QVERIFY(openWindowOf<CatalogWindow>(main));
    main.closeSecondaryWindows();
    // Neither menu item may put a question to the user.
    QVERIFY(asker.asked.empty());
  }

  void monkeyKeepsTheModelSound() {
    Fixture fx;
    // Two limit codes with names give the limit code fields something to choose from, so LimitCode
    // can be checked against limitCodeMax.
    fx.state->data.standard.nLimitCodes = 2;
    fx.state->data.standard.LimitName[1] = "Wand";
    fx.state->data.standard.LimitName[2] = "L Balkon";
    // A fixed seed makes each run press the same sequence, so a failure can be replayed.
    std::mt19937 random(20261213);
    // pick(n) returns a value in 0..n-1 by taking the generator's output modulo n.
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const QList<int> keys{Qt::Key_Tab,  Qt::Key_Backtab,   Qt::Key_Up,
                          Qt::Key_Down, Qt::Key_F5,        Qt::Key_F6,
                          Qt::Key_F2,   Qt::Key_Backspace, Qt::Key_Return};
    // The alphabet holds digits, signs, operators, letters, a non-ASCII letter and a double quote,
    // so parsing sees both numbers and junk.
    const QString chars = QStringLiteral("0123456789.,-+*/eE ()aZä\"");

    ComponentEditor* editor = fx.editor(1);
    // The runner replaces the modal lookup: one time in four, or when the table is empty, it acts
    // as a cancel; otherwise it returns a random line.
    editor->setLookupRunner([&](QWidget&, LookupRequest r) -> std::optional<std::string> {
      const LookupList table = BuildLookupList(*fx.state, r);
      if (table.lines.empty() || pick(4) == 0) return std::nullopt;
      return table.lines[std::size_t(pick(int(table.lines.size())))];
    });
    auto* catalog = new CatalogWindow(*fx.context, fx.owner.get());
    // An empty optional acts as a cancelled file dialog, so the catalog never reads a file.
    catalog->setChooser([](const FileDialogRequest&) { return std::optional<std::string>(); });

    for (QWidget* w : {static_cast<QWidget*>(editor), static_cast<QWidget*>(catalog)}) {
      fx.activate(w);
      for (int step = 0; step < 2000; ++step) {
        // A click may open or close other windows, so the target window is activated again before
        // each step.
        if (!w->isActiveWindow()) fx.activate(w);
        QWidget* target = w->focusWidget() ? w->focusWidget() : w;
        // Cases 0 and 1 make typing two of six steps; the other steps press one of the listed
        // keys, click a button, choose in a combo box or move focus to a field.
        switch (pick(6)) {
          case 0:
          case 1: {
            typeText(target, QString(chars.at(pick(int(chars.size())))));
            break;
          }
          case 2:
            QTest::keyClick(target, Qt::Key(keys[pick(int(keys.size()))]));
            break;
          case 3: {
            auto buttons = w->findChildren<QPushButton*>();
            buttons.removeIf([](QPushButton* b) {
              // These buttons are never clicked, and neither are hidden or disabled ones.
              return !b->isVisible() || !b->isEnabled() || b->objectName() == "cmdExit" ||
                     b->objectName() == "cmdVerz" || b->objectName() == "cmdOpen";
            });
            if (!buttons.isEmpty()) buttons[pick(int(buttons.size()))]->click();
            break;
          }
          case 4: {
            auto boxes = w->findChildren<QComboBox*>();
            boxes.removeIf([](QComboBox* b) { return !b->isVisible() || b->count() == 0; });
            if (boxes.isEmpty()) break;
            QComboBox* box = boxes[pick(int(boxes.size()))];
            box->setFocus(Qt::TabFocusReason);
            const int index = pick(box->count());
            box->setCurrentIndex(index);
            emit box->activated(index);
            break;
          }
          default: {
            auto fields = w->findChildren<QLineEdit*>();
            fields.removeIf([](QLineEdit* f) { return !canTakeFocusForTest(f); });
            // Moving focus straight to a random editable field also tests leaving fields in orders
            // that Tab would never produce.
            if (!fields.isEmpty()) fields[pick(int(fields.size()))]->setFocus(Qt::MouseFocusReason);
            break;
          }
        }
      }
      // Invariants are checked after each window's run and once more after both are closed.
      checkInvariants(*fx.state);
    }
    editor->close();
    catalog->close();
    checkInvariants(*fx.state);
    int present = 0;
    for (int i = 1; i <= componentMax; ++i) present += IsComponentPresent(fx.state->data, i);
    // The run reached the model: components were defined and the project changed.
    QVERIFY(present > 0);
    QCOMPARE(fx.state->app.Modified, flagTrue);
  }

 private:
  // Only fields a user could click into are chosen: visible, enabled, writable and accepting
  // focus.
  static bool canTakeFocusForTest(QLineEdit* f) {
    return f->isVisible() && f->isEnabled() && !f->isReadOnly() && f->focusPolicy() != Qt::NoFocus;
  }
};

// QTEST_MAIN creates the QApplication that the windows need and runs each private slot as a test,
// with the _data slots supplying the rows.
QTEST_MAIN(TestComponentWindows)
#include "tst_componentwindows.moc"
