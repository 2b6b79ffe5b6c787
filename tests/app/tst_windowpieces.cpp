// The pieces every edit window is built from: fields, navigation, message lines, key help,
// Esc, placement, the autosave check and the commit place.
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "common/editwindow.h"
#include "common/field.h"
#include "common/fieldnavigator.h"
#include "common/messageline.h"
#include "scriptedasker.h"
#include "textviewer.h"
#include "windowparts.h"

using namespace orva::app;

namespace {

// A small edit window: three fields, the middle one evaluating with two decimals.
class PieceWindow : public EditWindow {
 public:
  // frmPieces names the stored placement that escClosesAndThePlacementComesBack reads back. The
  // two title and help pairs are chosen by Language: index 1 gives "Essai" in
  // keyHelpAndKeyActionsBelongToTheFocusedField.
  PieceWindow(AppContext& context, QWidget* parent)
      : EditWindow(context, parent,
                   {"frmPieces",
                    {"      Probe      ", "      Essai      "},
                    {"1_Info.hlp", "1 Info.hlp"},
                    true,
                    {}}) {
    auto* layout = new QVBoxLayout(this);
    // Each field is registered with the EditWindow through addField and also kept in fields, so
    // the tests can reach A, B and C by index.
    for (const char* name : {"txtA", "txtB", "txtC"}) {
      auto* f = new Field(name, this);
      layout->addWidget(f);
      addField(f);
      fields.push_back(f);
    }
    // Field B evaluates typed arithmetic to two decimals with a point, e.g. "2.345" is shown as
    // "2.35" when left.
    fields[1]->setEvaluation(2, '.');
    fields[1]->setKeyHelp({" F1 = Hilfe      F2 = Tabelle", " F1 = Aide      F2 = Tableau"});
    // Only field B has an F2 action. The same key in field A does nothing, as f2Runs stays 0.
    fields[1]->setKeyAction(Qt::Key_F2, [this] { ++f2Runs; });
    layout->addWidget(keyHelpLine());
    // Up and Down move along A, B, C, skipping fields that are disabled or read only.
    navigator.setOrder({fields[0], fields[1], fields[2]});
    // Leaving B commits through commitEdit. The lambda counts each commit and returns an error
    // text for the result "13", which the window shows through the asker with the error icon. For
    // example, "6.5*2" evaluates to 13.
    connect(fields[1], &Field::left, this, [this] {
      commitEdit([this]() -> std::optional<std::string> {
        ++edits;
        if (fields[1]->text() == "13") return std::string("Fehler Überlauf");
        return std::nullopt;
      });
    });
  }

  // Counting refreshes lets the tests check that a commit is followed by at least one refresh.
  void refresh() override { ++refreshes; }

  std::vector<Field*> fields;
  FieldNavigator navigator;
  int f2Runs = 0, edits = 0, refreshes = 0;
};

// The program tag and short name make up the window title "ORVA-S-55      Essai      Haus". The
// clock and autosave are replaced by a settable minute and a counter. owner parents every window,
// so the help viewer can be found as its child.
struct Fixture {
  Fixture() {
    state = std::make_unique<orva::ProgramState>();
    state->ProgramTag = "ORVA-S-55";
    state->data.project.ShortName = "Haus";
    context = std::make_unique<AppContext>(*state, asker);
    context->minuteOfDay = [this] { return minute; };
    context->saveAutosave = [this](orva::ProgramState&) { ++autosaves; };
    owner = std::make_unique<QWidget>();
  }
  PieceWindow* open() {
    auto* w = new PieceWindow(*context, owner.get());
    w->show();
    return w;
  }

  ScriptedAsker asker;
  std::unique_ptr<orva::ProgramState> state;
  std::unique_ptr<AppContext> context;
  std::unique_ptr<QWidget> owner;
  int minute = 600;
  int autosaves = 0;
};

// Moving focus elsewhere triggers the field's leave handling. A failing QVERIFY here returns only
// from this helper, but QtTest still records the failure.
void leave(Field* from, QWidget* to) {
  to->setFocus(Qt::TabFocusReason);
  QVERIFY(!from->hasFocus());
}

}  // namespace

class TestWindowPieces : public QObject {
  Q_OBJECT

 private slots:
  // Plain arithmetic is evaluated and rounded. Text that is not a number, and parentheses, leave
  // the field empty.
  void aFieldEvaluatesWhatWasTypedWhenLeft_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("product") << "2*3.5"
                             << "7";
    QTest::newRow("rounded") << "2.345"
                             << "2.35";
    QTest::newRow("not a number") << "abc"
                                  << "";
    QTest::newRow("parenthesis") << "(1+2)"
                                 << "";
  }
  void aFieldEvaluatesWhatWasTypedWhenLeft() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Fixture fx;
    PieceWindow* w = fx.open();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->fields[1]->setFocus();
    QTest::keyClicks(w->fields[1], typed);
    leave(w->fields[1], w->fields[2]);
    QCOMPARE(w->fields[1]->text(), shown);
    QCOMPARE(w->edits, 1);
    QVERIFY(w->refreshes >= 1);
  }

  // Text set by the window is left as is when the field is left. Only typed text is evaluated, and
  // an error returned by the commit reaches the asker.
  void anUneditedFieldKeepsItsTextAndAFailureIsReported() {
    Fixture fx;
    PieceWindow* w = fx.open();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->fields[1]->setText("1+2+3");  // set by the window, not typed: not evaluated again
    w->fields[1]->setFocus();
    leave(w->fields[1], w->fields[0]);
    QCOMPARE(w->fields[1]->text(), QString("1+2+3"));

    w->fields[1]->setFocus();
    QTest::keyClicks(w->fields[1], "6.5*2");
    leave(w->fields[1], w->fields[0]);
    QCOMPARE(w->fields[1]->text(), QString("13"));
    QCOMPARE(fx.asker.asked.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(fx.asker.asked[0].text.de), QString("Fehler Überlauf"));
    QVERIFY(fx.asker.asked[0].errorIcon);
  }

  // The key help line follows focus: fields without their own help show only the F1 part, and a
  // key action runs only in its own field.
  void keyHelpAndKeyActionsBelongToTheFocusedField() {
    Fixture fx;
    fx.state->Language = 1;
    PieceWindow* w = fx.open();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->fields[0]->setFocus();
    QCOMPARE(w->keyHelpLine()->text(), QString(" F1 = Aide"));
    QTest::keyClick(w->fields[0], Qt::Key_F2);
    QCOMPARE(w->f2Runs, 0);
    w->fields[1]->setFocus();
    QCOMPARE(w->keyHelpLine()->text(), QString(" F1 = Aide      F2 = Tableau"));
    QTest::keyClick(w->fields[1], Qt::Key_F2);
    QCOMPARE(w->f2Runs, 1);
    w->fields[2]->setFocus();
    QCOMPARE(w->keyHelpLine()->text(), QString(" F1 = Aide"));
    QCOMPARE(w->windowTitle(), QString("ORVA-S-55      Essai      Haus"));
  }

  // Down at the last field keeps focus there. A field that is disabled, or read only, is skipped
  // in both directions.
  void upAndDownSkipWhatCannotTakeTheFocus() {
    Fixture fx;
    PieceWindow* w = fx.open();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->fields[0]->setFocus();
    QTest::keyClick(w->fields[0], Qt::Key_Down);
    QVERIFY(w->fields[1]->hasFocus());
    QTest::keyClick(w->fields[1], Qt::Key_Down);
    QVERIFY(w->fields[2]->hasFocus());
    QTest::keyClick(w->fields[2], Qt::Key_Down);  // the last field stays
    QVERIFY(w->fields[2]->hasFocus());

    w->fields[1]->setEnabled(false);
    QTest::keyClick(w->fields[2], Qt::Key_Up);
    QVERIFY(w->fields[0]->hasFocus());
    w->fields[1]->setEnabled(true);
    w->fields[1]->setReadOnly(true);
    QTest::keyClick(w->fields[0], Qt::Key_Down);
    QVERIFY(w->fields[2]->hasFocus());

    // A window's own rule wins: Up from C goes to B even past the order.
    w->fields[1]->setReadOnly(false);
    // The rule sends Down from A straight to C past the enabled B. For every other move it returns
    // nullptr, so Up from C falls back to the order.
    w->navigator.setRule([w](QWidget* from, int step) -> QWidget* {
      return from == w->fields[0] && step == 1 ? w->fields[2] : nullptr;
    });
    w->fields[0]->setFocus();
    QTest::keyClick(w->fields[0], Qt::Key_Down);
    QVERIFY(w->fields[2]->hasFocus());
    QTest::keyClick(w->fields[2], Qt::Key_Up);
    QVERIFY(w->fields[1]->hasFocus());
  }

  // Error lines are named lblMeld and warning lines lblMelo. Background colour is switched on only
  // while a line has text: red for errors, (255, 192, 128) for warnings. Clearing the lines turns
  // the fill off again.
  void messageLinesTakeTheirColourOnlyWithText() {
    QWidget host;
    MessageLine error(MessageLine::Kind::Error, &host);
    MessageLine warning(MessageLine::Kind::Warning, &host);
    QCOMPARE(error.objectName(), QString("lblMeld"));
    QCOMPARE(warning.objectName(), QString("lblMelo"));
    orva::ProgramState state;
    orva::MessageLines lines;
    lines.setError({" d ???", " d ???"});
    lines.addWarning({" Kein Norm-Rsi  ", " Rsi non conforme  "});
    showMessages(state, lines, error, warning);
    QCOMPARE(error.text(), QString(" d ???"));
    QVERIFY(error.autoFillBackground());
    QCOMPARE(error.palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(warning.palette().color(QPalette::Window), QColor(255, 192, 128));
    lines.clear();
    showMessages(state, lines, error, warning);
    QVERIFY(error.text().isEmpty());
    QVERIFY(!error.autoFillBackground());
    QVERIFY(!warning.autoFillBackground());
  }

  // The stored width is in twips, 420 pixels times twipsPerPixel. A new window with the same name
  // comes back at 420 × 260.
  void escClosesAndThePlacementComesBack() {
    Fixture fx;
    PieceWindow* w = fx.open();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->resize(420, 260);
    w->fields[1]->setFocus();
    QTest::keyClicks(w->fields[1], "4x2");
    // QPointer turns null once the widget is deleted, so QTRY_VERIFY waits for the deferred
    // deletion after Esc.
    QPointer<PieceWindow> guard(w);
    QTest::keyClick(w, Qt::Key_Escape);
    QTRY_VERIFY(guard.isNull());  // closed and deleted
    // What was typed in the focused field counted when the window closed.
    const orva::WindowPlacement& p = fx.state->placements["frmPieces"];
    QCOMPARE(p.Width, 420.0f * float(twipsPerPixel));
    PieceWindow* again = fx.open();
    QCOMPARE(again->size(), QSize(420, 260));
  }

  // Closing the window commits the text typed in the focused field, so edits goes from 0 to 1
  // without the field being left.
  void theFocusedFieldIsCommittedOnClose() {
    Fixture fx;
    PieceWindow* w = fx.open();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->fields[1]->setFocus();
    QTest::keyClicks(w->fields[1], "4x2");
    QCOMPARE(w->edits, 0);
    w->close();
    QCOMPARE(w->edits, 1);
  }

  // The help file lives in a temporary program folder. F1 opens a TextViewer under owner with that
  // file's full path.
  void f1OpensTheWindowsHelpFile() {
    QTemporaryDir dir;
    Fixture fx;
    fx.state->programFolder = dir.path().toStdString();
    QFile file(dir.filePath("1_Info.hlp"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Hilfe\r\n");
    file.close();
    PieceWindow* w = fx.open();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_F1);
    TextViewer* viewer = fx.owner->findChild<TextViewer*>();
    QVERIFY(viewer);
    QCOMPARE(viewer->file(), dir.filePath("1_Info.hlp").toStdString());
  }

  // The check runs when the window loses activation while the project is modified. At minute 600,
  // 20 minutes after the stored 580, it saves once and stores 600. At 605, only 5 minutes after
  // 600, it does not save.
  void leavingTheWindowRunsTheAutosaveRule() {
    Fixture fx;
    PieceWindow* w = fx.open();
    QWidget elsewhere;
    elsewhere.show();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    fx.state->app.Modified = orva::flagTrue;
    fx.state->app.AutosaveMinute = 580;
    const auto leaveAndComeBack = [&] {
      w->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(w));
      elsewhere.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    };
    leaveAndComeBack();
    QCOMPARE(fx.autosaves, 1);
    QCOMPARE(fx.state->app.AutosaveMinute, std::int16_t(600));

    // Within ten minutes of it: no save, and the stored minute falls to 0.
    fx.minute = 605;
    leaveAndComeBack();
    QCOMPARE(fx.autosaves, 1);
    QCOMPARE(fx.state->app.AutosaveMinute, std::int16_t(0));
  }
};

QTEST_MAIN(TestWindowPieces)
#include "tst_windowpieces.moc"
