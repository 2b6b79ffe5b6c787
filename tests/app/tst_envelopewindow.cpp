// The envelope list Trans: rows typed by keyboard give the core's A and H, the row operations
// keep the project's totals, the keys and locks of the edit line, and a monkey over the window.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "../core/envelope/envelopefixture.h"
#include "common/field.h"
#include "envelope/envelopewindow.h"
#include "envelope/transmission.h"
#include "pictureviewer.h"
#include "scriptedasker.h"
#include "showhelp.h"
#include "text/evalinput.h"
#include "textviewer.h"

using namespace orva::app;
using orva::test::row;

namespace {

struct Fixture {
  explicit Fixture(std::unique_ptr<orva::ProgramState> s) : state(std::move(s)) {
    state->programFolder = ORVA_PROGRAM_FOLDER;
    context = std::make_unique<AppContext>(*state, asker);
    owner = std::make_unique<QWidget>();
  }
  EnvelopeWindow* open() {
    auto* w = new EnvelopeWindow(*context, owner.get());
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) qFatal("window not active");
    return w;
  }

  ScriptedAsker asker;
  std::unique_ptr<orva::ProgramState> state;
  std::unique_ptr<AppContext> context;
  std::unique_ptr<QWidget> owner;
};

// A wall, the window of the window-U example, a thermal bridge and a point bridge.
std::unique_ptr<orva::ProgramState> fourComponents() {
  auto s = orva::test::emptyProject(2);
  s->data.components[1] = orva::test::layered(0.2f);
  s->data.components[2] = orva::test::window();
  s->data.components[3] = orva::test::psi(0.05f);
  s->data.components[4] = orva::test::chi(0.2f);
  s->data.components[5] = orva::test::layered(0.4f, 0.8f, "Decke gegen Keller");
  return s;
}

QLineEdit* field(QWidget* w, const char* name) {
  return w->findChild<QLineEdit*>(name);
}

// Types one row as a user does: each field that takes the focus gets its text (none: the
// offered value stays), Tab moves on; Tab from the remark goes to the next row.
void typeRow(QWidget* w, const std::map<QString, QString>& texts) {
  for (int guard = 0; guard < 12; ++guard) {
    QWidget* f = QApplication::focusWidget();
    if (!f || f->window() != w) qFatal("the focus left the window");
    const QString name = f->objectName();
    if (auto it = texts.find(name); it != texts.end()) {
      if (it->second.startsWith("F")) {
        QTest::keyClick(f, Qt::Key(Qt::Key_F1 + it->second.mid(1).toInt() - 1));
      } else {
        QTest::keyClicks(f, it->second);
      }
    }
    QTest::keyClick(f, Qt::Key_Tab);
    if (name == "txtBemt") return;
  }
  QFAIL("the row never reached its remark");
}

double sumH(const orva::ProjectData& d) {
  double h = 0;
  for (int i = 0; i <= d.project.LastRow; ++i) h += d.envelopeRows[i].H;
  return h;
}

}  // namespace

class TestEnvelopeWindow : public QObject {
  Q_OBJECT

 private slots:
  void rowsTypedByKeyboardGiveTheCoresAreasAndLosses() {
    Fixture f(fourComponents());
    EnvelopeWindow* w = f.open();
    QCOMPARE(w->windowTitle(), QStringLiteral("ORVA-S-55      Hülle      "));
    field(w, "txtOri")->setFocus(Qt::TabFocusReason);
    // Windows first, then their wall, whose deduction is summed when A_ is entered.
    typeRow(w, {{"txtOri", "s"}, {"txtArt", "2"}, {"txtAnz", "2"}});
    typeRow(w, {{"txtOri", "4"}, {"txtArt", "1"}, {"txtLt", "10"}, {"txtBh", "2x1.5"}});
    typeRow(w, {{"txtOri", "4"}, {"txtArt", "3"}, {"txtLt", "F2"}});
    typeRow(w, {{"txtOri", "oben"}, {"txtArt", "4"}, {"txtAnz", "3"}});
    typeRow(w, {{"txtOri", "10"}, {"txtArt", "5"}, {"txtLt", "8"}, {"txtBh", "6"}, {"txtNu", "2"}});
    const auto& r = f.state->data.envelopeRows;
    QCOMPARE(f.state->data.project.LastRow, std::int16_t(4));
    // The window keeps its own size (1.2 × 1.5, defaults offered), U 1.2993.
    QCOMPARE(r[0].Ori, std::int16_t(4));
    QCOMPARE(r[0].Lt, 1.2f);
    QCOMPARE(r[0].Bh, 1.5f);
    QCOMPARE(r[0].A, 3.6f);
    QVERIFY(std::fabs(r[0].H - 1.2993 * 3.6) < 1e-5);
    // The wall: 10 × 3 less the two windows.
    QCOMPARE(r[1].Aab, 3.6f);
    QVERIFY(std::fabs(r[1].A - 26.4) < 1e-5);
    QVERIFY(std::fabs(r[1].H - 26.4 * 0.2) < 1e-5);
    // The bridge: the windows' widths (F2), 2.4 m × 0.05.
    QCOMPARE(r[2].Lt, 2.4f);
    QVERIFY(std::fabs(r[2].H - 0.12) < 1e-6);
    QCOMPARE(r[2].A, 0.f);
    QCOMPARE(r[3].Ori, std::int16_t(9));
    QVERIFY(std::fabs(r[3].H - 0.6) < 1e-6);
    // The cellar ceiling of zone 2 with b = 0.8.
    QCOMPARE(r[4].Nu, std::int16_t(2));
    QVERIFY(std::fabs(r[4].H - 48 * 0.4) < 1e-5);
    // The list and the area boxes show what the core computed.
    QCOMPARE(w->currentRow(), 5);
    QCOMPARE(w->findChild<QLabel*>("lblA15")->text(),
             QString::fromStdString(orva::FormatField(r[4].A, 7, 1)));
    QCOMPARE(w->findChild<QLabel*>("lblA14")->text(), QStringLiteral("    0.0"));
    QCOMPARE(w->findChild<QLabel*>("lblAto4")->text(), QStringLiteral("    30"));
    QCOMPARE(w->findChild<QLabel*>("lblAto10")->text(), QStringLiteral("    48"));
    QCOMPARE(w->findChild<QLabel*>("lblAw")->text(), QStringLiteral("     4"));
    QCOMPARE(f.state->app.Modified, orva::flagTrue);
    QCOMPARE(f.state->data.project.TransValid, orva::flagTrue);
    QVERIFY(w->findChild<QLabel*>("lblMeld")->text().isEmpty());
  }

  void rotateMirrorAndMoveKeepTheTotals() {
    Fixture f(orva::test::fullBuilding(0));
    EnvelopeWindow* w = f.open();
    const orva::ProjectData& d = f.state->data;
    const double h = sumH(d);
    const float area = d.zones[0].AreaOri[0];
    const auto perCode = d.zones[0].AreaOri;
    const auto rows = d.envelopeRows;
    const auto click = [w](const char* name) {
      QTest::mouseClick(w->findChild<QPushButton*>(name), Qt::LeftButton);
    };
    click("cmdOri1");
    QVERIFY(std::fabs(sumH(d) - h) < 1e-6 * h);
    QCOMPARE(d.zones[0].AreaOri[0], area);
    for (int o = 1; o <= 7; ++o) QCOMPARE(d.zones[0].AreaOri[o + 1], perCode[o]);
    QCOMPARE(d.zones[0].AreaOri[1], perCode[8]);
    for (int i = 0; i < 7; ++i) click("cmdOri1");  // eight steps: once around
    click("cmdOrimir");
    click("cmdOrimir");
    for (int i = 0; i <= orva::envelopeRowMax; ++i) QCOMPARE(d.envelopeRows[i].Ori, rows[i].Ori);
    click("cmdOri22P");
    QCOMPARE(d.project.Rot22, std::int16_t(1));
    QVERIFY(!w->findChild<QPushButton*>("cmdOri22P")->isEnabled());
    QCOMPARE(w->findChild<QLabel*>("lbl1_4")->text(),
             QStringLiteral(" 1=ENE     2=ESE     3=SSE      4=SSW"));
    QVERIFY(std::fabs(sumH(d) - h) < 1e-6 * h);
    click("cmdOri22M");
    // Moving through the list and inserting then deleting a row change nothing.
    click("cmdMoveUpUpUp");
    QCOMPARE(w->currentRow(), 0);
    click("cmdMoveDoDo");
    click("cmdMoveDo");
    QCOMPARE(w->currentRow(), 11);
    QCOMPARE(w->findChild<QLabel*>("lblNa")->text(), QStringLiteral("11"));
    QCOMPARE(w->findChild<QLabel*>("lblN15")->text(), QStringLiteral("10"));
    QCOMPARE(w->findChild<QLabel*>("lblN16")->text(), QStringLiteral("12"));
    const float lastRow900 = d.envelopeRows[900].Lt;
    click("cmdIns");
    QCOMPARE(d.envelopeRows[11].Ori, std::int16_t(0));
    QCOMPARE(d.envelopeRows[12].Art, rows[11].Art);
    click("cmdDel");
    QCOMPARE(d.envelopeRows[900].Lt, 0.f);  // inserting lost row 900
    QCOMPARE(d.envelopeRows[899].Lt, rows[899].Lt);
    QVERIFY(lastRow900 != 0);
    QVERIFY(std::fabs(sumH(d) - h + rows[900].H) < 1e-5 * h);
    click("cmdMoveDoDoDo");
    QCOMPARE(w->currentRow(), int(d.project.LastRow));
  }

  void keysOfTheEditLine() {
    Fixture f(fourComponents());
    f.state->data.envelopeRows[0] = row(4, 1, 10, 3);
    f.state->data.envelopeRows[1] = row(4, 5, 6, 3);
    f.state->data.envelopeRows[2] = row(9, 4, 0, 0, 2);
    f.state->data.project.LastRow = 2;
    EnvelopeWindow* w = f.open();
    QCOMPARE(w->currentRow(), 2);
    QLineEdit* ori = field(w, "txtOri");
    ori->setFocus(Qt::OtherFocusReason);
    // A point bridge: L, B,H and A_ are locked; Tn is locked where b is not 0.
    for (const char* name : {"txtLt", "txtBh", "txtAab", "txtTn"}) {
      QVERIFY2(!field(w, name)->isEnabled(), name);
    }
    QTest::keyClick(ori, Qt::Key_Up);
    QCOMPARE(w->currentRow(), 1);
    QVERIFY(field(w, "txtTn")->isEnabled() == false);  // b = 0.8
    QTest::keyClick(ori, Qt::Key_Up);
    QTest::keyClicks(ori, "nw");
    QTest::keyClick(ori, Qt::Key_Down);
    QCOMPARE(f.state->data.envelopeRows[0].Ori, std::int16_t(7));
    QCOMPARE(w->currentRow(), 1);
    // Up from Art goes back to Ori; Up from Anz skips nothing that is open.
    QLineEdit* anz = field(w, "txtAnz");
    anz->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(anz, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtBh"));
    field(w, "txtArt")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(field(w, "txtArt"), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), ori);
    // F6 inserts an empty row here, F5 deletes it again.
    QTest::keyClick(ori, Qt::Key_F6);
    QCOMPARE(f.state->data.envelopeRows[1].Ori, std::int16_t(0));
    QCOMPARE(f.state->data.envelopeRows[2].Art, std::int16_t(5));
    QTest::keyClick(ori, Qt::Key_F5);
    QCOMPARE(f.state->data.envelopeRows[1].Art, std::int16_t(5));
    // F7: the copy panel; N0 = 0, N1 = 1 onto the current row 1 lies inside the source.
    QTest::keyClick(ori, Qt::Key_F7);
    QVERIFY(field(w, "txtKop0")->isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtKop0"));
    QTest::keyClicks(field(w, "txtKop0"), "0");
    field(w, "txtKop1")->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(field(w, "txtKop1"), "1");
    QTest::mouseClick(w->findChild<QPushButton*>("cmdKop"), Qt::LeftButton);
    QCOMPARE(f.asker.asked.size(), std::size_t(1));
    QCOMPARE(f.asker.asked[0].text.de, std::string("Unzulässige Eingabe N"));
    // F2 in Art picks a component from the list.
    w->chooseComponent = [](const std::vector<std::string>& lines, const QString&) {
      for (const std::string& l : lines) {
        if (l.rfind("  3", 0) == 0) return l;
      }
      return std::string();
    };
    QLineEdit* art = field(w, "txtArt");
    art->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(art, Qt::Key_F2);
    QCOMPARE(f.state->data.envelopeRows[1].Art, std::int16_t(3));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtLt"));
    QVERIFY(!field(w, "txtBh")->isEnabled());  // a Psi row now
    // A text that is no number is not stored: it stays in the field and the warning line says
    // why; a blank field is a 0, which the check names.
    QLineEdit* lt = field(w, "txtLt");
    QTest::keyClicks(lt, "6");
    QTest::keyClick(lt, Qt::Key_Tab);
    QCOMPARE(f.state->data.envelopeRows[1].Lt, 6.f);
    lt->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(lt, "abc");
    QTest::keyClick(lt, Qt::Key_Tab);
    QCOMPARE(f.state->data.envelopeRows[1].Lt, 6.f);
    QCOMPARE(lt->text(), QStringLiteral("abc"));
    QCOMPARE(w->findChild<QLabel*>("lblMelo")->text(),
             QStringLiteral(" Eingabe nicht lesbar: abc"));
    lt->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(lt, Qt::Key_Delete);
    QTest::keyClick(lt, Qt::Key_Tab);
    QCOMPARE(f.state->data.envelopeRows[1].Lt, 0.f);
    QCOMPARE(w->findChild<QLabel*>("lblMeld")->text(), QStringLiteral(" unzulässige Länge  N=1"));
    // F2 in Zone shows the buffer-zone picture, F1 the window's help; both ship with the program.
    const std::size_t questions = f.asker.asked.size();
    QLineEdit* zone = field(w, "txtNu");
    zone->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(zone, Qt::Key_F2);
    PictureViewer* picture = openPictureViewer(*w);
    QVERIFY(picture);
    QVERIFY(QString::fromStdString(picture->file()).endsWith("/b_Puffer.bmp"));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_F1);
    TextViewer* help = openTextViewer(*w);
    QVERIFY(help);
    QCOMPARE(f.asker.asked.size(), questions);  // no "Fehler beim Oeffnen"
  }

  // An arithmetic failure of the recompute is told in a message box once per activation: the
  // activation the box hands back does not recompute and tell it again.
  void aFailureIsToldOncePerActivation() {
    Fixture f(fourComponents());
    f.state->data.envelopeRows[0] = row(4, 1, 3e38f, 3e38f);
    EnvelopeWindow* w = f.open();
    QCOMPARE(f.asker.asked.size(), std::size_t(1));
    QVERIFY(f.asker.asked[0].text.de.starts_with("Fehler "));
    QCOMPARE(f.state->data.project.TransValid, orva::flagFalse);
    QWidget other;
    const auto switchBack = [&] {
      other.show();
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other));
      w->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(w));
    };
    switchBack();  // the box closing gives the activation back
    QCOMPARE(f.asker.asked.size(), std::size_t(1));
    switchBack();  // the user comes back later: the failure is still there
    QCOMPARE(f.asker.asked.size(), std::size_t(2));
  }

  // Random keys, texts and buttons with a fixed seed: nothing crashes, the list stays computed,
  // the edit line shows the cursor's row.
  void monkey() {
    Fixture f(orva::test::fullBuilding(1));
    EnvelopeWindow* w = f.open();
    w->chooseComponent = [](const std::vector<std::string>& lines, const QString&) {
      return lines.empty() ? std::string() : lines[lines.size() / 2];
    };
    std::mt19937 random(20261213);
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const QStringList names = {"txtOri", "txtArt", "txtLt", "txtBh",  "txtAnz",
                               "txtAab", "txtNu",  "txtTn", "txtBemt"};
    const QStringList texts = {"",    "abc", "-5",    "1e40", "3*4", "nw", "O",       "91",
                               "999", "0.5", "2x3+1", "18",   "150", "-1", "_Notiz8", "4"};
    const QStringList buttons = {"cmdMoveUpUpUp", "cmdMoveUpUp", "cmdMoveUp", "cmdMoveDo",
                                 "cmdMoveDoDo",   "cmdIns",      "cmdDel",    "cmdOri1",
                                 "cmdOri22P",     "cmdOri22M",   "cmdOrimir", "cmdMoveDoDoDo"};
    const QList<Qt::Key> keys = {Qt::Key_Up, Qt::Key_Down,     Qt::Key_Tab,    Qt::Key_F2,
                                 Qt::Key_F3, Qt::Key_F4,       Qt::Key_F5,     Qt::Key_F6,
                                 Qt::Key_F7, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Return};
    f.asker.answers.clear();
    const auto before = f.state->data.envelopeRows;
    std::set<int> visited;
    for (int step = 0; step < 600; ++step) {
      const int action = pick(3);
      if (action == 0) {
        QLineEdit* e = field(w, qPrintable(names[pick(names.size())]));
        if (!e->isEnabled()) continue;
        e->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(e, texts[pick(texts.size())]);
        QTest::keyClick(e, Qt::Key_Tab);
      } else if (action == 1) {
        auto* b = w->findChild<QPushButton*>(buttons[pick(buttons.size())]);
        if (b->isEnabled()) QTest::mouseClick(b, Qt::LeftButton);
      } else {
        QWidget* target = QApplication::focusWidget();
        const QString name = target ? target->objectName() : QString();
        if (!target || target->window() != w || name == "txtNu" || name == "txtTn") continue;
        QTest::keyClick(target, keys[pick(keys.size())]);
      }
      if (QApplication::activeModalWidget()) QFAIL("a modal dialog is open");
      const orva::ProjectData& d = f.state->data;
      const int current = w->currentRow();
      visited.insert(current);
      QVERIFY(current >= 0 && current <= orva::envelopeRowMax);
      QVERIFY(d.project.LastRow >= 0 && d.project.LastRow <= orva::envelopeRowMax);
      QCOMPARE(w->findChild<QLabel*>("lblNa")->text(), QString::number(current));
      const auto& r = d.envelopeRows[current];
      // The orientation shown is the row's, or a text it refused, which the warning names.
      const QString ori = field(w, "txtOri")->text();
      if (ori != (r.Ori ? QString::number(r.Ori) : QString())) {
        QCOMPARE(w->findChild<QLabel*>("lblMelo")->text(), " Eingabe nicht lesbar: " + ori);
      }
      // What the window shows was computed from what the rows hold now.
      orva::ProgramState again = *f.state;
      orva::MessageLines lines;
      orva::NcalcEnvelope(again, lines);
      for (int i = 0; i <= orva::envelopeRowMax; ++i) {
        const auto& a = again.data.envelopeRows[i];
        const auto& b = d.envelopeRows[i];
        if (a.A != b.A || a.H != b.H || !std::isfinite(b.H)) {
          QFAIL(qPrintable(QString("step %1 row %2: A %3/%4 H %5/%6")
                               .arg(step)
                               .arg(i)
                               .arg(b.A)
                               .arg(a.A)
                               .arg(b.H)
                               .arg(a.H)));
        }
      }
    }
    // The monkey did reach the list: it moved through it and changed rows.
    QVERIFY(visited.size() > 20);
    int changed = 0;
    for (int i = 0; i <= orva::envelopeRowMax; ++i) {
      changed += f.state->data.envelopeRows[i].Ori != before[i].Ori ||
                 f.state->data.envelopeRows[i].Lt != before[i].Lt;
    }
    QVERIFY(changed > 20);
    QCOMPARE(f.state->app.Modified, orva::flagTrue);
  }
};

QTEST_MAIN(TestEnvelopeWindow)
#include "tst_envelopewindow.moc"
