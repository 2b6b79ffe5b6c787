// The building windows driven by objectName as a user would: identification, zones and volumes,
// standard use with the monthly Fs4 window, the climate window and the program settings.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>
#include <random>

#include "balance/balance.h"
#include "building/identificationwindow.h"
#include "building/standarduse.h"
#include "building/standardwindow.h"
#include "building/volumes.h"
#include "building/volumeswindow.h"
#include "files/climatefile.h"
#include "files/climatewindow.h"
#include "files/projectfile.h"
#include "files/settingsfile.h"
#include "files/textfile.h"
#include "mainwindow.h"
#include "pictureviewer.h"
#include "scriptedasker.h"
#include "shell/filecommands.h"
#include "shell/help.h"
#include "shell/settingswindow.h"
#include "shell/startup.h"
#include "showhelp.h"
#include "text/number.h"
#include "textviewer.h"
#include "windows.h"

using namespace orva::app;

namespace {

// Path of the example project in the source tree; the tests that need a filled project start from
// it, so their expectations follow its rows, zones and climate.
const QString example = QStringLiteral(ORVA_SOURCE "/examples/Mehrfamilienhaus_Puffer.do");
// One fixed stamp is passed to both SaveProject calls, so the built file and the reference file
// cannot differ by their save stamp when their bytes are compared.
const orva::SaveStamp stamp{"13.12.2026", "10:15"};

// A FileChooser that records every request it is shown and answers each one with the same preset
// answer; the tests read `shown` to check the dialog title and initial path.
class OneAnswerChooser : public orva::FileChooser {
 public:
  // Records the request before answering, so even a request answered with nothing can be checked
  // afterwards.
  std::optional<std::string> choose(const orva::FileDialogRequest& request) override {
    shown.push_back(request);
    return answer;
  }
  // Left empty, every choose call returns no choice.
  std::optional<std::string> answer;
  std::vector<orva::FileDialogRequest> shown;
};

// The window becomes the active one; the widgets learn it an event later than the platform.
bool activate(QWidget* w) {
  // activateWindow is only a request to the platform; the wait below blocks until the platform
  // reports the window active, or returns false on timeout.
  w->activateWindow();
  if (!QTest::qWaitForWindowActive(w)) return false;
  // Lets QApplication process the activation event, so activeWindow() reflects the new window
  // before the comparison below.
  QCoreApplication::processEvents();
  return QApplication::activeWindow() == w;
}

// The program as started from its folder, optionally with a project, and its main window.
struct Program {
  // The order matters: the state exists before StartUp fills it, and the project is opened before
  // MainWindow is built, so the main window is created over the loaded data; `asker` answers any
  // question raised while opening.
  explicit Program(const QString& project = {}) {
    state = std::make_unique<orva::ProgramState>();
    // `ok` stays false when StartUp reports a fatal error; every test that depends on a started
    // program checks it or fails later on missing windows.
    const auto started = orva::StartUp(*state, ORVA_PROGRAM_FOLDER, "", 600);
    ok = !started.fatalError;
    if (!project.isEmpty()) orva::OpenProjectFile(*state, asker, project.toStdString());
    main = std::make_unique<MainWindow>(*state, asker);
    registerWindows(*main);
    main->show();
  }

  // Triggers a menu action and returns the first child window of type W under the main window,
  // already active; it returns null when the action is missing or disabled, when no such window
  // exists, or when it never becomes active.
  template <class W>
  W* open(const char* item) {
    QAction* action = main->findChild<QAction*>(item);
    if (!action || !action->isEnabled()) return nullptr;
    action->trigger();
    // Triggering the action of an open window raises it rather than opening a second one, as the
    // first test checks, so findChild finds the same window again.
    W* w = main->findChild<W*>();
    if (!w) return nullptr;
    return activate(w) ? w : nullptr;
  }

  bool ok = false;
  // Members are destroyed in reverse order: `main` goes first, then `state`, then `asker`, so the
  // main window never outlives the state and the asker it was given by reference.
  ScriptedAsker asker;
  std::unique_ptr<orva::ProgramState> state;
  std::unique_ptr<MainWindow> main;
};

// Only warns on a missing field, so the caller can attach its own context with QVERIFY2; the
// result is null in that case.
QLineEdit* edit(QWidget* window, const QString& name) {
  auto* f = window->findChild<QLineEdit*>(name);
  if (!f) qWarning("no field %s", qPrintable(name));
  return f;
}

QString text(QWidget* window, const QString& name) {
  if (auto* l = window->findChild<QLabel*>(name)) return l->text();
  if (auto* f = window->findChild<QLineEdit*>(name)) return f->text();
  return QStringLiteral("<none>");
}

// An empty name when no widget has the focus, so it can be compared directly with QCOMPARE.
QString focusName() {
  QWidget* w = QApplication::focusWidget();
  return w ? w->objectName() : QString();
}

// Types as keys do; QTest types ASCII only.
void typeKeys(QWidget* target, const QString& typed) {
  // Each character is sent to the field one at a time, so the field's key handling runs exactly as
  // it does for a user.
  for (QChar c : typed) {
    if (c.unicode() < 128) {
      QTest::keyClick(target, char(c.unicode()));
    } else {
      // Non-ASCII characters go as a key press with key code 0 that carries the character as its
      // text; QLineEdit inserts the event text, so "ÄÖÜ" reaches the field without a keyboard
      // mapping.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(target, &press);
    }
  }
}

// Enters the field, replaces its text by typing and leaves it with `leaveKey`.
void type(QWidget* window, const QString& name, const QString& typed, int leaveKey = Qt::Key_Tab) {
  // A failed QVERIFY2 in this helper returns from the helper only; the failure is still recorded,
  // and the calling test continues with its next step.
  QLineEdit* f = edit(window, name);
  QVERIFY2(f, qPrintable(name));
  // Focusing first runs the window's focus-in handling, which is where offered values such as the
  // height of the row above are filled in.
  f->setFocus(Qt::OtherFocusReason);
  QVERIFY2(f->hasFocus(),
           qPrintable(name + " active: " +
                      (QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                    : QString("none")) +
                      " focus: " + focusName()));
  // Selecting everything makes the typed text replace the offered value rather than being appended
  // to it.
  f->selectAll();
  // Nothing to type means the field is cleared with Delete, which is how the tests leave a field
  // empty, for example an L of 0 that ends the list.
  if (typed.isEmpty()) {
    QTest::keyClick(f, Qt::Key_Delete);
  } else {
    typeKeys(f, typed);
  }
  // The leave key is what makes the window check the value, store it and move on; processEvents
  // then flushes the focus change and any relabelling before the caller looks.
  QTest::keyClick(f, Qt::Key(leaveKey));
  QCoreApplication::processEvents();
}

// Formats the value with the program's own number text, so a typed value and an expected field
// text match what the program itself would show.
QString number(float x) {
  return QString::fromStdString(orva::NumberText(x));
}

// Writes the project into memory instead of a file, so two states can be compared without touching
// the disk.
std::string projectText(const orva::ProgramState& state) {
  orva::TextWriter out;
  orva::WriteProject(out, state.data, state.ProgramTag);
  return out.content();
}

// The recompute the balance window runs on activation, as orva-cli compute runs it.
bool recompute(orva::ProgramState& state) {
  // Volumes, then qth, then the balance: a true result from either of the first two counts as a
  // failure and skips the remaining steps, as does a balance with `failure` set.
  orva::MessageLines lines;
  if (orva::NcalcVolumes(state, lines) || orva::NcalcQth(state)) return false;
  return !orva::NcalcBalance(state).failure;
}

}  // namespace

class TestBuildingWindows : public QObject {
  Q_OBJECT

 private slots:
  // Each menu item is triggered twice, and afterwards exactly one visible widget carries the
  // window's objectName, so a second trigger neither opens a duplicate nor closes the window.
  void theFiveMenuItemsAreEnabledAndOpenOneWindowEach() {
    Program p;
    QVERIFY(p.ok);
    struct Item {
      const char* action;
      const char* window;
    };
    // Each entry pairs a menu action's objectName with the objectName of the window it opens.
    for (const Item& item : {Item{"mnuObjekt", "frmObjekt"}, Item{"mnuVolumen", "Volum"},
                             Item{"mnuStandard", "Standard"}, Item{"mnuMeteodaten", "frmMeteo"},
                             Item{"mnuBenutzung", "frmBenutz"}}) {
      QAction* a = p.main->findChild<QAction*>(item.action);
      QVERIFY2(a && a->isEnabled(), item.action);
      a->trigger();
      a->trigger();  // the open window is raised, not opened twice
      int open = 0;
      // Only visible windows are counted, so a hidden earlier instance would not satisfy the
      // check.
      for (QWidget* w : p.main->findChildren<QWidget*>(item.window)) open += w->isVisible();
      QCOMPARE(open, 1);
    }
  }

  void volumesFromTypedRows() {
    Program p;
    auto* w = p.open<VolumesWindowUi>("mnuVolumen");
    QVERIFY(w);
    // The title is compared with its padding spaces, as the window sets it.
    QCOMPARE(w->windowTitle(), QStringLiteral("ORVA-S-55      Volumen      "));
    // A new project: no volume yet.
    type(w, "txtNux", "2");
    // No volume at all; the later message of the zones replaces the first.
    QCOMPARE(text(w, "lblMeld"), QStringLiteral(" fehlendes Volumen Nu-Zone"));
    // One buffer zone shows the first buffer-zone description, while the two thermal zones keep
    // the third zone description hidden.
    type(w, "txtPux", "1");
    QVERIFY(edit(w, "txtPubez(1)")->isVisible());
    QVERIFY(!edit(w, "txtBez(3)")->isVisible());

    // Row 0: the storey, L as an expression, B offered as 1 and typed, H, Anz offered, zone.
    type(w, "txtGesch", "EG");
    // The length is typed as an expression; the field shows its result, 2.5 × 4 = 10, and the row
    // stores the number, not the text.
    type(w, "txtL", "2.5*4");
    QCOMPARE(edit(w, "txtL")->text(), QStringLiteral("10"));
    QCOMPARE(p.state->data.volumeRows[0].L, 10.f);
    QCOMPARE(focusName(), QStringLiteral("txtB"));
    // On entering B the window offers 1; the test then types 8 over it.
    QCOMPARE(edit(w, "txtB")->text(), QStringLiteral("1"));
    type(w, "txtB", "8");
    type(w, "txtH", "4.5");
    QCOMPARE(edit(w, "txtAnz")->text(), QStringLiteral("1"));  // offered on entering
    type(w, "txtAnz", "1");
    type(w, "txtNu", "1");
    // Leaving the zone field of a row moves on to the next row and back to its storey field, and
    // the new row shows no value in txtEb.
    QCOMPARE(w->currentRow(), 1);
    QCOMPARE(focusName(), QStringLiteral("txtGesch"));
    QCOMPARE(text(w, "txtEb"), QString());
    // Row 1 takes the height and the zone of the row above when entered empty.
    type(w, "txtGesch", "OG");
    type(w, "txtL", "10");
    type(w, "txtB", "6");
    // Entered empty, H offers 4.5, the height of row 0 above.
    QCOMPARE(edit(w, "txtH")->text(), QStringLiteral("4.5"));
    type(w, "txtH", "2.5");
    type(w, "txtAnz", "2");
    // The zone of the row above, 1, is offered; the test types 2 so that the row belongs to the
    // second thermal zone.
    QCOMPARE(edit(w, "txtNu")->text(), QStringLiteral("1"));
    type(w, "txtNu", "2");
    // Row 2 belongs to the buffer zone 91 (a zone beyond 91 + count falls back to 91).
    type(w, "txtGesch", "Treppe");
    type(w, "txtL", "4");
    type(w, "txtB", "5");
    type(w, "txtH", "8");
    type(w, "txtAnz", "1");
    type(w, "txtNu", "95");
    // The typed 95 is stored as 91, the only buffer zone with a count of 1.
    QCOMPARE(p.state->data.volumeRows[2].Nu, std::int16_t(91));

    // The 4.5 m storey counts fully in AE and V; the buffer rows add to no AE.
    QCOMPARE(text(w, "lblEbf(1)").trimmed(), QStringLiteral("80.0"));
    // Row 1: 10 × 6 × 2 storeys = 120 m² for zone 2, and with zone 1's 10 × 8 = 80 m² the total in
    // lblEbf(0) is 200.
    QCOMPARE(text(w, "lblEbf(2)").trimmed(), QStringLiteral("120.0"));
    QCOMPARE(text(w, "lblEbf(0)").trimmed(), QStringLiteral("200.0"));
    QCOMPARE(text(w, "lblVnet(1)").trimmed(), QStringLiteral("288"));  // 360 × 0.8
    // Zone 2: 10 × 6 × 2.5 × 2 = 300 m³ gross, × 0.8 = 240 net.
    QCOMPARE(text(w, "lblVnet(2)").trimmed(), QStringLiteral("240"));
    // The stair row: 4 × 5 × 8 × 1 = 160 m³, × 0.8 = 128 for buffer zone 1, and it adds nothing to
    // any AE.
    QCOMPARE(text(w, "lblVpu(1)").trimmed(), QStringLiteral("128"));
    QVERIFY(w->findChild<QLabel*>("lblEbf(0)")->isVisible());   // two zones: a total
    QVERIFY(!w->findChild<QLabel*>("lblVpu(0)")->isVisible());  // one buffer zone: none
    // The buffer zone belongs to no thermal zone yet.
    QCOMPARE(text(w, "lblMeld"), QStringLiteral(" Inkorrekte Eingabe Pu-Zone"));
    // A buffer zone cannot belong to zone 0: the window turns the typed 0 into 1, and the message
    // clears because the buffer zone now has a thermal zone.
    type(w, "txtNupu(1)", "0");
    QCOMPARE(edit(w, "txtNupu(1)")->text(), QStringLiteral("1"));
    QCOMPARE(text(w, "lblMeld"), QString());
    // With every zone consistent the volumes are marked valid, and the project is marked modified.
    QVERIFY(p.state->data.project.VolumValid == orva::flagTrue);
    QVERIFY(p.state->app.Modified == orva::flagTrue);

    // Fewer zones move the rows of zone 2 to zone 1 at the next computation.
    type(w, "txtNux", "1");
    QCOMPARE(p.state->data.volumeRows[1].Nu, std::int16_t(1));
    QCOMPARE(text(w, "lblEbf(1)").trimmed(), QStringLiteral("200.0"));
    QVERIFY(!edit(w, "txtBez(2)")->isVisible());

    // A rejected number keeps nothing and blanks the field; the list shows the gap message.
    QVERIFY(w->findChild<QPushButton*>("cmdFirst"));
    // cmdFirst goes back to row 0, so the rejected length below hits the first row of the list.
    QTest::mouseClick(w->findChild<QPushButton*>("cmdFirst"), Qt::LeftButton);
    QCOMPARE(w->currentRow(), 0);
    // "abc" is not a number: the field is blanked and L is set to 0, not kept at its old value.
    type(w, "txtL", "abc");
    QCOMPARE(edit(w, "txtL")->text(), QString());
    QCOMPARE(p.state->data.volumeRows[0].L, 0.f);
    // The list now ends before its first row: nothing is counted.
    QCOMPARE(p.state->data.project.VolumValid, orva::flagFalse);
    QCOMPARE(text(w, "lblEbf(1)").trimmed(), QStringLiteral("0.0"));
    QCOMPARE(focusName(), QStringLiteral("txtBez(1)"));
  }

  void volumesKeysMoveAndEditRows() {
    Program p(example);
    auto* w = p.open<VolumesWindowUi>("mnuVolumen");
    QVERIFY(w);
    // `rows` is a reference into the state, so the checks below see each insert and delete as it
    // happens.
    const auto& rows = p.state->data.volumeRows;
    // The second row's storey is copied before the keys move rows around, so its later position
    // can be traced.
    const std::string second = rows[1].Gesch;
    edit(w, "txtGesch")->setFocus();
    // Down in the storey field moves to the next row and shows that row's storey.
    QTest::keyClick(edit(w, "txtGesch"), Qt::Key_Down);
    QCOMPARE(w->currentRow(), 1);
    QCOMPARE(edit(w, "txtGesch")->text().toStdString(), second);
    QCOMPARE(text(w, "lblN"), QStringLiteral("1"));
    // F6 inserts an empty row at the current one, F5 deletes it again.
    QTest::keyClick(edit(w, "txtGesch"), Qt::Key_F6);
    // F6 inserts an empty row at row 1, and the former row 1 moves down to row 2.
    QCOMPARE(rows[1].L, 0.f);
    QCOMPARE(rows[2].Gesch, second);
    // The rows after the gap count no more: the buffer zone has lost its volume.
    QCOMPARE(text(w, "lblMeld"), QStringLiteral(" Inkorrekte Eingabe Pu-Zone"));
    // F5 on the inserted row removes it: the former row 1 is back in place, and the buffer zone
    // gets its volume again.
    QTest::keyClick(edit(w, "txtGesch"), Qt::Key_F5);
    QCOMPARE(rows[1].Gesch, second);
    QCOMPARE(text(w, "lblMeld"), QString());
    // Up in L goes to the storey; Up on row 0 to the number of zones.
    QTest::keyClick(edit(w, "txtGesch"), Qt::Key_Up);
    QCOMPARE(w->currentRow(), 0);
    edit(w, "txtL")->setFocus();
    // Up in L moves to the storey of the same row; Up in the storey of row 0 leaves the list for
    // the number of zones.
    QTest::keyClick(edit(w, "txtL"), Qt::Key_Up);
    QCOMPARE(focusName(), QStringLiteral("txtGesch"));
    QTest::keyClick(edit(w, "txtGesch"), Qt::Key_Up);
    QCOMPARE(focusName(), QStringLiteral("txtNux"));
    // Down beyond the list reaches the first zone description, then the buffer zones.
    edit(w, "txtGesch")->setFocus();
    // The number of Down presses needed to leave the list follows the example's row count; the
    // focus ends in the first zone description.
    for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(focusName(), QStringLiteral("txtBez(1)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(focusName(), QStringLiteral("txtPubez(1)"));
    // Leaving L with 0 ends the list: the cursor goes to the first zone description.
    QTest::mouseClick(w->findChild<QPushButton*>("cmdLast"), Qt::LeftButton);
    QCOMPARE(w->currentRow(), 2);
    QTest::mouseClick(w->findChild<QPushButton*>("cmdDown"), Qt::LeftButton);
    QCOMPARE(w->currentRow(), 3);
    type(w, "txtL", "");
    QCOMPARE(focusName(), QStringLiteral("txtBez(1)"));
    // F2 in the zone field shows the buffer-zone picture's help line.
    edit(w, "txtNu")->setFocus();
    // The key help line follows the focused field; in the zone field it offers the buffer-zone
    // picture on F2.
    QCOMPARE(w->keyHelpLine()->text(), QStringLiteral(" F1 = Hilfe      F2 = Pu-Zonen-Konzept"));
  }

  void standardUseFromACategory() {
    Program p;
    // The zone count is set before the window opens, so the window builds two zone columns.
    p.state->data.project.ZoneCount = 2;
    auto* w = p.open<StandardWindowUi>("mnuStandard");
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("ORVA-S-55      Standard      "));
    QVERIFY(edit(w, "txtGek(2)")->isVisible());
    QVERIFY(!edit(w, "txtGek(3)")->isVisible());
    // The checks below compare txtTi(z) with row 0 of CategoryValue at the chosen category, so
    // category 3 shows table[0][3].
    const auto& table = p.state->data.standard.CategoryValue;
    type(w, "txtGek(1)", "3");
    QCOMPARE(text(w, "lblGekbez(1)").toStdString(), p.state->data.standard.CategoryName[3]);
    QCOMPARE(edit(w, "txtTi(1)")->text(), number(table[0][3]));
    // Values taken from the category table are locked, while Etav stays editable in every category
    // checked here.
    QVERIFY(!edit(w, "txtTi(1)")->isEnabled());
    QVERIFY(edit(w, "txtEtav(1)")->isEnabled());
    // qth = 0.15 + (q − 0.15) × (1 − 0.8) / 1.
    QVERIFY(!edit(w, "txtNv(2)")->isEnabled());  // locked in category 1
    // Category 13 unlocks the Nv field that category 1 keeps locked.
    type(w, "txtGek(2)", "13");
    QVERIFY(edit(w, "txtNv(2)")->isEnabled());
    type(w, "txtNv(2)", "0.7");
    type(w, "txtVpinf(2)", "0.15");
    type(w, "txtEtav(2)", "0.8");
    type(w, "txtFv(2)", "1");
    // With the typed values: 0.15 + (0.7 − 0.15) × (1 − 0.8) / 1 = 0.15 + 0.55 × 0.2 = 0.26.
    QCOMPARE(text(w, "lblVpth(2)").trimmed(), QStringLiteral("0.26"));
    // A factor above the renovation value becomes it; between 1 and it, 1.
    const float renovation = p.state->data.standard.Const[3];
    // 9 lies above the renovation value, so the stored fli becomes the renovation value itself.
    type(w, "txtFhg(1)", "9");
    QCOMPARE(p.state->data.zoneStandards[1].fli, renovation);
    // The midpoint between 1 and the renovation value lies in the range that the rule turns into
    // 1.
    type(w, "txtFhg(1)", number(1 + (renovation - 1) / 2));
    QCOMPARE(p.state->data.zoneStandards[1].fli, 1.f);
    // Help lines follow the field and the zone.
    edit(w, "txtFg(1)")->setFocus();
    QVERIFY(w->keyHelpLine()->text().startsWith(" F1 = Hilfe        Regelungszuschlag dTi[K]:"));
    edit(w, "txtFhg(1)")->setFocus();
    // The help line of txtFhg ends with the renovation value, formatted by the same number text as
    // the check.
    QVERIFY(w->keyHelpLine()->text().endsWith("Umbau= " + number(renovation)));
    QVERIFY(p.state->app.Modified == orva::flagTrue);
    // Editing the standard use marks the project modified and its results no longer valid.
    QVERIFY(p.state->data.project.Valid == orva::flagFalse);

    // Category 13 with a variable Fs4: F2 opens the monthly window with its 108 fields.
    auto* var = w->findChild<QCheckBox*>("chkFs(2)");
    // The variable-Fs4 box can be ticked only in a category that allows it: zone 2 with category
    // 13 can, zone 1 with category 3 cannot.
    QVERIFY(var->isEnabled());
    QVERIFY(!w->findChild<QCheckBox*>("chkFs(1)")->isEnabled());
    QTest::mouseClick(var, Qt::LeftButton);
    QCOMPARE(p.state->data.zoneStandards[2].Fs4Var, orva::flagTrue);
    // Once Fs4 is variable the single field becomes read-only, because its values now come from
    // the monthly window opened by F2.
    QVERIFY(edit(w, "txtFs(2)")->isReadOnly());
    edit(w, "txtFs(2)")->setFocus();
    QCOMPARE(w->keyHelpLine()->text(),
             QStringLiteral(" F1 = Hilfe      F2 = Monats- und orientierungsabhängige Eingabe"));
    QTest::keyClick(edit(w, "txtFs(2)"), Qt::Key_F2);
    MonthlyFs4Window* monthly = w->monthlyWindow();
    QVERIFY(monthly);
    // The monthly window belongs to the zone whose field had the focus when F2 was pressed.
    QCOMPARE(monthly->zone(), 2);
    int cells = 0;
    // The fields are numbered 1 to 108; every one of them must exist.
    for (int k = 1; k <= 108; ++k)
      cells += edit(monthly, QStringLiteral("txtFs(%1)").arg(k)) != nullptr;
    QCOMPARE(cells, 108);
    QVERIFY(activate(monthly));
    // Field 26: orientation 3, month 2.
    type(monthly, "txtFs(26)", "0.55");
    // Stored as Fs4[month][orientation] of zone 2, following the layout that the comment above
    // names.
    QCOMPARE(p.state->data.zoneStandards[2].Fs4[2][3], 0.55f);
    // Activating the standard-use window again closes the monthly window.
    QVERIFY(activate(w));
    QVERIFY(!w->monthlyWindow());
  }

  void identificationOffersTheSettingsAddresses() {
    Program p;
    // The settings values are set before the window opens, so they can be offered in its fields.
    p.state->settings.Arpv[0] = "Architekten AG";
    p.state->settings.Arpv[6] = "Energie GmbH";
    // Modified is cleared first, so the checks below prove that only a real change sets it.
    p.state->app.Modified = orva::flagFalse;
    auto* w = p.open<IdentificationWindowUi>("mnuObjekt");
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("ORVA-S-55      Objekt      "));
    // For both entries checked here, Arpv[i] appears in txtObj(i + 12).
    QCOMPARE(edit(w, "txtObj(12)")->text(), QStringLiteral("Architekten AG"));
    QCOMPARE(edit(w, "txtObj(18)")->text(), QStringLiteral("Energie GmbH"));
    QCOMPARE(edit(w, "txtObj(2)")->maxLength(), 38);
    // Entering and leaving without a change marks nothing.
    edit(w, "txtObj(0)")->setFocus();
    // The focused field is painted with a cyan base, (0, 255, 255).
    QCOMPARE(edit(w, "txtObj(0)")->palette().color(QPalette::Base), QColor(0, 255, 255));
    // Leaving a field without changing it marks nothing as modified.
    edit(w, "txtObj(1)")->setFocus();
    QCOMPARE(p.state->app.Modified, orva::flagFalse);
    type(w, "txtObj(0)", "Haus Muster");
    QCOMPARE(p.state->data.project.Obj[0], std::string("Haus Muster"));
    QCOMPARE(p.state->app.Modified, orva::flagTrue);
    auto* art = w->findChild<QComboBox*>("cboArtVorhaben");
    QCOMPARE(art->count(), 5);
    QCOMPARE(art->itemText(3), QStringLiteral("Umbau"));
    art->setFocus();
    // The combo box keeps the focus while its index changes; ArtVorhaben is read only after close,
    // by which time the choice has been stored.
    art->setCurrentIndex(3);
    w->close();
    QCOMPARE(p.state->data.project.ArtVorhaben, std::int16_t(3));
  }

  void aClimateStationEditedSavedAndReopened() {
    Program p(example);
    QTemporaryDir dir;
    OneAnswerChooser chooser;
    // The chooser answers the save dialog with a file inside the temporary folder, so nothing is
    // written next to the program.
    chooser.answer = (dir.path() + "/M-Zuerich Test.txt").toStdString();
    // The window is built directly with this chooser instead of through its menu item, so the save
    // dialog is answered without user input.
    auto* w = new ClimateWindowUi(p.main->context(), p.main.get(), &chooser);
    w->show();
    QVERIFY(activate(w));
    QCOMPARE(w->windowTitle(), QStringLiteral("ORVA-S-55      Konfigurieren Meteodaten      "));
    auto* save = w->findChild<QPushButton*>("cmdSave");
    // Saving is disabled until new climate data has been defined.
    QVERIFY(!save->isEnabled());
    // Protected station data cannot be redefined under their own name.
    const orva::ClimateData before = p.state->data.climate;
    type(w, "txtVar(14)", number(before.G[1][9] + 10));
    // cmdGvcalc recomputes txtVar(13) from the edited field, and it then reads before.G[0][9] +
    // 10.
    QTest::mouseClick(w->findChild<QPushButton*>("cmdGvcalc"), Qt::LeftButton);
    QCOMPARE(edit(w, "txtVar(13)")->text(), number(before.G[0][9] + 10));
    // Defining under the station's own name is refused as protected, and saving stays disabled.
    QTest::mouseClick(w->findChild<QPushButton*>("cmdDef"), Qt::LeftButton);
    QCOMPARE(text(w, "lblMeld"), QStringLiteral(" geschützter Stationsname"));
    QVERIFY(!save->isEnabled());
    type(w, "txtStation", "Zuerich Test");
    type(w, "txtBemmet", "Horizontalstrahlung Januar korrigiert");
    // Under a new name the definition is accepted and written into the climate data, which enables
    // saving.
    QTest::mouseClick(w->findChild<QPushButton*>("cmdDef"), Qt::LeftButton);
    QCOMPARE(text(w, "lblMeld"), QStringLiteral(" Meteodaten definiert"));
    QCOMPARE(p.state->data.climate.Station, std::string("Zuerich Test"));
    QCOMPARE(p.state->data.climate.G[1][9], before.G[1][9] + 10);
    QVERIFY(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(chooser.shown.at(0).title, std::string("Speichern Meteodatei"));
    // The dialog's initial path is the station name with an "M-" prefix and a .txt ending, here
    // "M-Zuerich Test.txt".
    QVERIFY(
        QString::fromStdString(chooser.shown.at(0).initialPath).endsWith("/M-Zuerich Test.txt"));
    QCOMPARE(text(w, "lblDatei"), dir.path() + "/M-Zuerich Test.txt  gespeichert");
    // After a save, saving is disabled again until the next definition.
    QVERIFY(!save->isEnabled());

    orva::ClimateData back;
    // ReadClimate returns false when it succeeds, hence the negation; the file read back must
    // match the station, comment, H, Temin, every Te and the orientations checked.
    QVERIFY(!orva::ReadClimate(*chooser.answer, back));
    const orva::ClimateData& now = p.state->data.climate;
    QCOMPARE(back.Station, now.Station);
    QCOMPARE(back.Bemmet, now.Bemmet);
    QCOMPARE(back.H, now.H);
    QCOMPARE(back.Temin, now.Temin);
    // The months run from 0 to 12 inclusive, 13 entries, and only the orientation indices 9, 4, 2,
    // 6 and 8 are compared.
    for (int m = 0; m <= 12; ++m) {
      QCOMPARE(back.Te[m], now.Te[m]);
      for (int o : {9, 4, 2, 6, 8}) QCOMPARE(back.G[m][o], now.G[m][o]);
    }
  }

  void settingsSavedReadAtTheNextStartAndTheLanguageShowsEverywhere() {
    QTemporaryDir folder;
    // The five program files are copied into a temporary folder, so saving the settings writes
    // there and not into the shipped program folder.
    for (const char* name :
         {"Usero.txt", "Baukat.txt", "Catmat.txt", "Standard-d.txt", "Standard-f.txt"}) {
      QVERIFY(
          QFile::copy(QStringLiteral(ORVA_PROGRAM_FOLDER "/") + name, folder.path() + "/" + name));
    }
    Program p;
    // The program starts from the shipped folder and is then pointed at the copy; only the save
    // and the next start below use the copy.
    p.state->programFolder = folder.path().toStdString();
    // The volumes window is opened before the language changes, so the test can see an already
    // open window being relabelled.
    auto* volumes = p.open<VolumesWindowUi>("mnuVolumen");
    QVERIFY(volumes);
    OneAnswerChooser chooser;
    chooser.answer = "/daten/orva/projekte/haus.do";
    auto* w = new SettingsWindowUi(p.main->context(), p.main.get(), &chooser);
    // Title fonts come back bold at 20 pt and other fonts at 9 pt, whatever the current font.
    w->chooseFont = [](const QFont& current, bool title) -> std::optional<QFont> {
      QFont f(title ? QStringLiteral("Titelschrift") : QStringLiteral("Monoschrift"));
      f.setBold(title);
      f.setPointSizeF(title ? 20 : 9);
      Q_UNUSED(current);
      return f;
    };
    w->show();
    QVERIFY(activate(w));
    const std::int16_t top = p.state->settings.Rando;
    // 40000 does not fit the std::int16_t setting, so the value is rejected and the field shows
    // the old value again.
    type(w, "txtRando", "40000");
    QCOMPARE(p.state->settings.Rando, top);
    QCOMPARE(edit(w, "txtRando")->text(), QString::number(top));
    type(w, "txtRandL", "6");
    type(w, "txtPglen", "10.25");
    edit(w, "txtPathK")->setFocus();
    QCOMPARE(w->keyHelpLine()->text(), QStringLiteral(" F1 = Hilfe      F2 = Pfade"));
    QTest::keyClick(edit(w, "txtPathK"), Qt::Key_F2);
    // The chooser's file path arrives as its folder, without the file name and with a trailing
    // slash.
    QCOMPARE(edit(w, "txtPathK")->text(), QStringLiteral("/daten/orva/projekte/"));
    QCOMPARE(chooser.shown.at(0).title, std::string("Suchen Pfad ORVA-Daten"));
    edit(w, "txtFona1")->setFocus();
    QTest::keyClick(edit(w, "txtFona1"), Qt::Key_F2);
    QCOMPARE(edit(w, "txtFona1")->text(), QStringLiteral("Titelschrift"));
    // The bold title font shows as "Fett", and the 20 pt request is limited to 14.
    QCOMPARE(edit(w, "txtFobo1")->text(), QStringLiteral("Fett"));
    QCOMPARE(edit(w, "txtFosi1")->text(), QStringLiteral("14"));  // the title font's largest size
    type(w, "txtArpv(3)", "031 000 00 00");
    QCOMPARE(edit(w, "txtArpv(3)")->maxLength(), 38);

    // French, chosen and left: every open window and the main window speak it at once.
    auto* language = w->findChild<QComboBox*>("cboSprak");
    language->setFocus();
    // Index 1 is French; the language takes effect when the combo box is left, which is why the
    // focus moves to txtRando before any check.
    language->setCurrentIndex(1);
    edit(w, "txtRando")->setFocus();
    QCOMPARE(p.state->Language, std::int16_t(1));
    QCOMPARE(volumes->windowTitle(), QStringLiteral("ORVA-S-55      Volume      "));
    // Checks that the window has labels, so the search below cannot pass on an empty list.
    QVERIFY(volumes->findChildren<QLabel*>().size() > 0);
    bool french = false;
    for (QLabel* l : volumes->findChildren<QLabel*>()) french |= l->text() == "Nbre zones tampon";
    QVERIFY(french);
    QCOMPARE(p.main->findChild<QAction*>("mnuObjekt")->text(), QStringLiteral("&Objet"));
    QCOMPARE(w->windowTitle(),
             QStringLiteral("ORVA-S-55      Configurer l'utilisation du logiciel"));

    // cmdSpeichern writes Usero.txt into the program folder set above, and the message already
    // appears in French.
    QTest::mouseClick(w->findChild<QPushButton*>("cmdSpeichern"), Qt::LeftButton);
    const QString saved = folder.path() + "/Usero.txt";
    QCOMPARE(text(w, "lblMeld"), saved + QString::fromUtf8(" enregistré"));

    // The next start reads what was saved.
    auto next = std::make_unique<orva::ProgramState>();
    QVERIFY(!orva::StartUp(*next, folder.path().toStdString(), "", 600).fatalError);
    QCOMPARE(next->Language, std::int16_t(1));
    QCOMPARE(next->settings.RandL, std::int16_t(6));
    QCOMPARE(next->settings.Rando, top);
    QCOMPARE(next->settings.Pglen, 10.25f);
    QCOMPARE(next->settings.PathK, std::string("/daten/orva/projekte/"));
    QCOMPARE(next->settings.Fona1, std::string("Titelschrift"));
    QCOMPARE(next->settings.Fobo1, orva::flagTrue);
    QCOMPARE(next->settings.Fosi1, 14.f);
    QCOMPARE(next->settings.Arpv[3], std::string("031 000 00 00"));
    QCOMPARE(next->settings.KeptLines, p.state->settings.KeptLines);
  }

  // F1 and F2 open help texts and pictures that ship with the program, in both languages.
  void theHelpFilesAndPicturesOfTheWindowsAreShown() {
    Program p(example);
    // The program's language is set before the windows open, so each window is built in that
    // language.
    for (std::int16_t language : {std::int16_t(0), std::int16_t(1)}) {
      p.state->Language = language;
      auto* w = p.open<StandardWindowUi>("mnuStandard");
      QVERIFY(w);
      struct Key {
        const char* field;
        int key;
        const char* de;
        const char* fr;
      };
      for (const Key& k : {Key{"txtCah(1)", Qt::Key_F2, "b_Wärmespeicherfähigkeit.bmp",
                               "b Capacité thermique.bmp"},
                           Key{"txtEtav(1)", Qt::Key_F2, "b_Lüftung.bmp", "b Ventilation.bmp"},
                           Key{"txtTi(1)", Qt::Key_F1, "4_Grundlagen.hlp", "4 Bases.hlp"}}) {
        QVERIFY(activate(w));
        QLineEdit* f = edit(w, k.field);
        f->setEnabled(true);  // the key works in a locked field too; the test types into it
        f->setFocus();
        QTest::keyClick(f, Qt::Key(k.key));
        const QString expected = QString::fromUtf8(language ? k.fr : k.de);
        if (k.key == Qt::Key_F2) {
          // F2 opens a picture viewer through the main window; its file must end with the expected
          // name and load as a non-null image.
          PictureViewer* viewer = openPictureViewer(*p.main);
          QVERIFY2(viewer, qPrintable(expected));
          QVERIFY(QString::fromStdString(viewer->file()).endsWith("/" + expected));
          QVERIFY(!QImage(QString::fromStdString(viewer->file())).isNull());
          viewer->close();
        } else {
          TextViewer* viewer = openTextViewer(*p.main);
          QVERIFY2(viewer, qPrintable(expected));
          QVERIFY(QString::fromStdString(viewer->file()).endsWith("/" + expected));
          QVERIFY(viewer->help().lines[1].find("ORVA") == 0);
          viewer->close();
        }
      }
      // The window is closed so that the next pass of the language loop opens it anew, built in
      // the next language.
      w->close();
      auto* volumes = p.open<VolumesWindowUi>("mnuVolumen");
      QVERIFY(volumes);
      edit(volumes, "txtNu")->setFocus();
      QTest::keyClick(edit(volumes, "txtNu"), Qt::Key_F2);
      // F2 in the volumes window's zone field opens the buffer-zone picture in the current
      // language.
      PictureViewer* buffer = openPictureViewer(*p.main);
      QVERIFY(buffer);
      QVERIFY(QString::fromStdString(buffer->file())
                  .endsWith(language ? "/b Tampon.bmp" : "/b_Puffer.bmp"));
      buffer->close();
      volumes->close();
      for (const char* file : {"2_Administration.hlp", "2 Administration.hlp"}) {
        orva::HelpText help;
        // LoadHelpText returns false when it succeeds; both language versions of the
        // administration help are loaded straight from the program folder.
        QVERIFY(!orva::LoadHelpText(std::string(ORVA_PROGRAM_FOLDER "/") + file, help));
        QVERIFY(help.lines[1].find("ORVA") == 0);
      }
    }
  }

  // A project entered through these windows alone (with the components and envelope of the
  // example) saves, reopens identically and balances as orva-cli compute does.
  void aProjectBuiltThroughTheWindowsBalancesAsTheCommandLineTool() {
    // Two programs load the same example: the reference stays as loaded, while the second has the
    // entries of these windows cleared and typed in again from the reference.
    Program reference(example);
    orva::ProgramState& ref = *reference.state;
    Program p(example);
    orva::ProgramState& s = *p.state;
    // Everything these windows enter is cleared; components and envelope stay.
    for (int i = 0; i <= 29; ++i) s.data.project.Obj[std::size_t(i)].clear();
    s.data.project.ArtVorhaben = 0;
    s.data.project.ZoneCount = 1;
    s.data.project.BufferCount = 0;
    s.data.volumeRows = {};
    s.data.zones = {};
    s.data.bufferZones = {};
    s.data.zoneStandards = {};
    s.data.climate = {};
    const orva::Project& r = ref.data.project;

    auto* obj = p.open<IdentificationWindowUi>("mnuObjekt");
    QVERIFY(obj);
    // ObjFields gives the indices the window has fields for, and each one is typed from the
    // reference text.
    for (const orva::ObjField& f : orva::ObjFields()) {
      type(obj, QStringLiteral("txtObj(%1)").arg(f.index),
           QString::fromStdString(r.Obj[std::size_t(f.index)]));
    }
    auto* art = obj->findChild<QComboBox*>("cboArtVorhaben");
    art->setFocus();
    // The combo box gets the focus before its index changes, so the choice is stored when the
    // window closes.
    art->setCurrentIndex(r.ArtVorhaben);
    obj->close();

    auto* vol = p.open<VolumesWindowUi>("mnuVolumen");
    QVERIFY(vol);
    // The zone and buffer counts come first, so that the zone numbers typed into the rows are
    // accepted and the zone fields are shown.
    type(vol, "txtNux", QString::number(r.ZoneCount));
    type(vol, "txtPux", QString::number(r.BufferCount));
    // Rows 0 to nVolumeRows inclusive; leaving each row's zone field advances currentRow, which is
    // checked at the start of every pass.
    for (int i = 0; i <= r.nVolumeRows; ++i) {
      const orva::VolumeRow& row = ref.data.volumeRows[std::size_t(i)];
      QCOMPARE(vol->currentRow(), i);
      type(vol, "txtGesch", QString::fromStdString(row.Gesch));
      type(vol, "txtL", number(row.L));
      type(vol, "txtB", number(row.B));
      type(vol, "txtH", number(row.H));
      type(vol, "txtAnz", number(row.Anz));
      type(vol, "txtNu", QString::number(row.Nu));
    }
    // Zones and buffer zones are numbered from 1 in both the fields and the arrays.
    for (int z = 1; z <= r.ZoneCount; ++z) {
      type(vol, QStringLiteral("txtBez(%1)").arg(z),
           QString::fromStdString(ref.data.zones[z].Nubez));
      type(vol, QStringLiteral("txtFv(%1)").arg(z), number(ref.data.zones[z].Fv));
    }
    for (int b = 1; b <= r.BufferCount; ++b) {
      const orva::BufferZone& bz = ref.data.bufferZones[b];
      type(vol, QStringLiteral("txtPubez(%1)").arg(b), QString::fromStdString(bz.Pubez));
      type(vol, QStringLiteral("txtNupu(%1)").arg(b), QString::number(bz.Nupu));
      type(vol, QStringLiteral("txtNepu(%1)").arg(b), number(bz.nue));
      type(vol, QStringLiteral("txtNipu(%1)").arg(b), number(bz.niu));
      type(vol, QStringLiteral("txtFvpu(%1)").arg(b), number(bz.Fvpu));
    }
    QCOMPARE(text(vol, "lblMeld"), QString());
    vol->close();

    auto* standard = p.open<StandardWindowUi>("mnuStandard");
    QVERIFY(standard);
    for (int z = 1; z <= r.ZoneCount; ++z) {
      const orva::ZoneStandard& zs = ref.data.zoneStandards[z];
      // Only these six fields are typed, so the remaining standard values must come from the
      // category table, which requires a table category.
      QVERIFY2(orva::IsTableCategory(zs.Gek), "the example uses table categories");
      // Builds names such as "txtGek(1)" for zone z.
      const auto cell = [z](const char* name) { return QStringLiteral("%1(%2)").arg(name).arg(z); };
      type(standard, cell("txtGek"), QString::number(zs.Gek));
      type(standard, cell("txtEtav"), number(zs.etav));
      type(standard, cell("txtFv"), number(zs.fv));
      type(standard, cell("txtFg"), number(zs.dTi));
      type(standard, cell("txtCah"), number(zs.CAE));
      type(standard, cell("txtFhg"), number(zs.fli));
    }
    standard->close();

    auto* meteo = p.open<ClimateWindowUi>("mnuMeteodaten");
    QVERIFY(meteo);
    // GridFromClimate gives the climate as the window's fields; every cell is typed, and cmdDef
    // commits the grid to the climate data.
    const orva::ClimateGrid grid = orva::GridFromClimate(ref.data.climate);
    type(meteo, "txtStation", QString::fromStdString(grid.Station));
    type(meteo, "txtBemmet", QString::fromStdString(grid.Bemmet));
    type(meteo, "txtHumst", number(grid.H));
    type(meteo, "txtTemin", number(grid.Temin));
    for (int i = 0; i < orva::climateGridCells; ++i) {
      type(meteo, QStringLiteral("txtVar(%1)").arg(i), number(grid.Var[std::size_t(i)]));
    }
    QTest::mouseClick(meteo->findChild<QPushButton*>("cmdDef"), Qt::LeftButton);
    QCOMPARE(text(meteo, "lblMeld"), QStringLiteral(" Meteodaten definiert"));
    meteo->close();

    // Saved after the balance window's recompute; the reference the same way.
    QTemporaryDir dir;
    s.app.FilePath = (dir.path() + "/gebaut.do").toStdString();
    ref.app.FilePath = (dir.path() + "/referenz.do").toStdString();
    // Both states are recomputed before saving, so neither file carries results left over from an
    // earlier computation.
    QVERIFY(recompute(s));
    QVERIFY(recompute(ref));
    QVERIFY(orva::SaveProject(s, stamp).ok);
    QVERIFY(orva::SaveProject(ref, stamp).ok);
    QFile built(dir.path() + "/gebaut.do");
    QFile referenceFile(dir.path() + "/referenz.do");
    QVERIFY(built.open(QIODevice::ReadOnly) && referenceFile.open(QIODevice::ReadOnly));
    const QByteArray builtBytes = built.readAll();
    // The files must match byte for byte, which depends on the shared stamp above.
    QVERIFY(builtBytes == referenceFile.readAll());

    // Reopened, it writes the same file.
    Program reopened(dir.path() + "/gebaut.do");
    // Reopening the saved file and writing it again must give the same project text.
    QVERIFY(projectText(*reopened.state) == projectText(s));

    // orva-cli compute on the saved file finds the same balance.
    QProcess cli;
    // orva-cli is given the shipped program folder, computes the saved project and writes to a
    // separate file, which must equal the saved file byte for byte.
    cli.start(QStringLiteral(ORVA_PROGRAM_FOLDER "/orva-cli"),
              {"--program-folder", ORVA_PROGRAM_FOLDER, "compute", dir.path() + "/gebaut.do", "-o",
               dir.path() + "/cli.do"});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    QFile computed(dir.path() + "/cli.do");
    QVERIFY(computed.open(QIODevice::ReadOnly));
    QVERIFY(computed.readAll() == builtBytes);
    // A positive Qh[0] shows that the balance produced numbers, so the equal files are not just
    // two empty results.
    QVERIFY(s.data.balances[0].Qh[0] > 0);
  }

  // Random keys and texts over the zones and standard-use windows: nothing crashes and the
  // model keeps its invariants.
  void monkeyOverVolumesAndStandard() {
    Program p(example);
    auto* vol = p.open<VolumesWindowUi>("mnuVolumen");
    QVERIFY(vol);
    // A fixed seed makes a failing sequence of keys and texts repeat on the next run.
    std::mt19937 random(380);
    // The texts include empty, zero, negative and out-of-range zone numbers, expressions, text,
    // overflowing and tiny numbers, a decimal comma and non-ASCII characters.
    const QStringList texts = {"",
                               "0",
                               "-1",
                               "3",
                               "7",
                               "8",
                               "91",
                               "97",
                               "2.5",
                               "2.5*4",
                               "abc",
                               "1e40",
                               "(",
                               "1/0",
                               "0.3",
                               "-5",
                               "99999",
                               "1,5",
                               "4.5",
                               "13",
                               "1e-30",
                               "-0",
                               "12345678901234567890",
                               "2*(3+4)",
                               "ÄÖÜ éè",
                               "0.15"};
    // F5 and F6 insert and delete rows, and F2 can open a picture or help window, which the loop
    // handles by closing it.
    const int keys[] = {Qt::Key_Tab, Qt::Key_Up,     Qt::Key_Down,    Qt::Key_F5,
                        Qt::Key_F6,  Qt::Key_Return, Qt::Key_Backtab, Qt::Key_F2};
    const auto pick = [&](std::size_t n) { return std::size_t(random() % n); };
    // The null entry makes the second pass close the volumes window and open the standard-use
    // window; `window` stays null there, which later selects the checks for that window.
    for (QWidget* window : std::vector<QWidget*>{vol, nullptr}) {
      QWidget* w = window;
      if (!w) {
        vol->close();
        w = p.open<StandardWindowUi>("mnuStandard");
        QVERIFY(w);
      }
      const QList<QLineEdit*> fields = w->findChildren<QLineEdit*>();
      const QList<QPushButton*> buttons = w->findChildren<QPushButton*>();
      int typed = 0;
      for (int step = 0; step < 600; ++step) {
        // Any other visible top-level window except the main window is closed, and the window
        // under test is activated again.
        if (!w->isActiveWindow()) {
          // F2 opened a picture or help window: back to the window under test.
          for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other != w && other != p.main.get() && other->isVisible()) other->close();
          }
          QVERIFY(activate(w));
        }
        // Steps 16, 33, …, 594 click a button, 35 steps in all; the other 565 type, which keeps
        // `typed` above 500 unless the window has no buttons.
        if (step % 17 == 16 && !buttons.isEmpty()) {
          QPushButton* b = buttons[qsizetype(pick(std::size_t(buttons.size())))];
          // cmdExit is skipped, so the window under test stays open.
          if (b->isVisible() && b->objectName() != "cmdExit") QTest::mouseClick(b, Qt::LeftButton);
        } else {
          // Only fields that are visible, enabled and not read-only take typing, as for a user.
          QList<QLineEdit*> open;
          for (QLineEdit* f : fields) {
            if (f->isVisible() && f->isEnabled() && !f->isReadOnly()) open.append(f);
          }
          QVERIFY(!open.isEmpty());
          QLineEdit* f = open[qsizetype(pick(std::size_t(open.size())))];
          ++typed;
          f->setFocus(Qt::OtherFocusReason);
          f->selectAll();
          typeKeys(f, texts[qsizetype(pick(std::size_t(texts.size())))]);
          // The leave key goes to whatever has the focus after typing, since typing can already
          // move the focus.
          QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f,
                          Qt::Key(keys[pick(std::size(keys))]));
        }
        QCoreApplication::processEvents();

        const orva::ProjectData& d = p.state->data;
        // After every step the counts stay in their ranges, and the current row is checked only
        // while the volumes window is under test.
        QVERIFY(d.project.ZoneCount >= 1 && d.project.ZoneCount <= 7);
        QVERIFY(d.project.BufferCount >= 0 && d.project.BufferCount <= 7);
        QVERIFY(d.project.nVolumeRows >= 0 && d.project.nVolumeRows <= 75);
        if (window) QVERIFY(vol->currentRow() >= 0 && vol->currentRow() <= 75);
        // Only rows up to the first one with L of 0 are part of the list.
        for (int i = 0; i <= d.project.nVolumeRows && d.volumeRows[std::size_t(i)].L != 0; ++i) {
          const int nu = d.volumeRows[std::size_t(i)].Nu;
          const bool thermal = nu >= 1 && nu <= d.project.ZoneCount;
          const bool buffer = nu >= 91 && nu <= 90 + d.project.BufferCount;
          // Rows are normalised by the computation; a number typed into the zone field of a
          // row whose length is still 0 is judged when the row joins the list.
          QVERIFY2(thermal || buffer || p.state->data.project.VolumValid == orva::flagFalse,
                   qPrintable(QString::number(nu)));
        }
        // Indices 0 to 7 of the zone arrays must hold finite numbers, whatever was typed.
        for (int z = 0; z <= 7; ++z) {
          QVERIFY(std::isfinite(d.zones[std::size_t(z)].AE));
          QVERIFY(std::isfinite(d.zones[std::size_t(z)].V));
          const orva::ZoneStandard& zs = d.zoneStandards[std::size_t(z)];
          QVERIFY(std::isfinite(zs.qth) && std::isfinite(zs.Ti) && std::isfinite(zs.fli));
        }
        for (int b = 0; b <= 7; ++b) QVERIFY(std::isfinite(d.bufferZones[std::size_t(b)].V));
      }
      QVERIFY2(typed > 500, qPrintable(QString::number(typed)));
      if (window == nullptr) {
        // After the standard-use pass, every zone's category must lie between 0 and 13.
        for (int z = 1; z <= p.state->data.project.ZoneCount; ++z) {
          const int gek = p.state->data.zoneStandards[std::size_t(z)].Gek;
          QVERIFY(gek >= 0 && gek <= 13);
        }
      }
    }
  }
};

QTEST_MAIN(TestBuildingWindows)
#include "tst_buildingwindows.moc"
