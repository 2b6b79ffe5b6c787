// The balance window Bilanz: the balance run on activation, the same figures as the command
// line, the column rules and orange cells, the status line, the main window's summary after it,
// and the three menu items of the envelope, horizon and balance windows.
#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QtTest>
#include <memory>

#include "balance/balancewindow.h"
#include "envelope/envelopewindow.h"
#include "envelope/horizonwindow.h"
#include "exampleproject.h"
#include "mainwindow.h"
#include "windows.h"

using namespace orva::app;
using orva::BalanceRowId;
using orva::BalanceRowKind;

namespace {

// What `orva-cli balance` prints for a project, one line per row.
QStringList cliBalance(const std::string& path, const char* language) {
  QProcess cli;
  cli.start(QStringLiteral(ORVA_PROGRAM_FOLDER "/orva-cli"),
            {"balance", QString::fromStdString(path), "--lang", language});
  if (!cli.waitForFinished(30000)) qFatal("orva-cli balance did not finish");
  return QString::fromUtf8(cli.readAllStandardOutput()).split('\n');
}

struct Fixture {
  explicit Fixture(const std::string& example) : state(openExample(example)) {
    main = std::make_unique<MainWindow>(*state, asker);
    registerWindows(*main);
  }
  BalanceWindow* openBalance() {
    main->findChild<QAction*>("mnuBilanz")->trigger();
    auto* w = main->findChild<BalanceWindow*>("Bilanz");
    if (w) w->runBalance();  // as its activation does
    return w;
  }

  std::unique_ptr<orva::ProgramState> state;
  ScriptedAsker asker;
  std::unique_ptr<MainWindow> main;
};

bool highlighted(const QLabel* l) {
  return l->autoFillBackground() && l->palette().color(QPalette::Window) == QColor(255, 192, 128);
}

}  // namespace

class TestBalanceWindow : public QObject {
  Q_OBJECT

 private slots:
  void menuItemsOfTheEnvelopeHorizonAndBalanceAreEnabled() {
    Fixture f("Einfamilienhaus.do");
    for (const char* item : {"mnuHuelle", "mnuHorizont", "mnuBilanz"}) {
      auto* action = f.main->findChild<QAction*>(item);
      QVERIFY2(action && action->isEnabled(), item);
    }
    const QList<QPair<const char*, const char*>> windows = {
        {"mnuHuelle", "Trans"}, {"mnuHorizont", "frmHorizont"}, {"mnuBilanz", "Bilanz"}};
    for (const auto& [item, name] : windows) {
      f.main->findChild<QAction*>(item)->trigger();
      f.main->findChild<QAction*>(item)->trigger();  // raises the open window
      const auto open = f.main->findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly);
      QCOMPARE(open.size(), 1);
      QVERIFY(open.first()->isVisible());
    }
    // Looking is no change: the project is not marked modified by opening the windows.
    QCOMPARE(f.state->app.Modified, orva::flagFalse);
    f.main->closeSecondaryWindows();
  }

  void showsTheFiguresOfTheCommandLine_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<int>("language");
    QTest::newRow("two zones, German") << "Mehrfamilienhaus_Puffer.do" << 0;
    QTest::newRow("two zones, French") << "Mehrfamilienhaus_Puffer.do" << 1;
    QTest::newRow("one zone") << "Einfamilienhaus.do" << 0;
  }

  void showsTheFiguresOfTheCommandLine() {
    QFETCH(QString, example);
    QFETCH(int, language);
    Fixture f(example.toStdString());
    f.state->Language = std::int16_t(language);
    BalanceWindow* w = f.openBalance();
    QVERIFY(w);
    QCOMPARE(f.state->data.project.Valid, orva::flagTrue);
    const QStringList cli = cliBalance(examplePath(example.toStdString()), language ? "fr" : "de");
    const orva::BalanceTable table = orva::BuildBalanceTable(*f.state);
    const int zones = table.zoneCount;
    QVERIFY(zones >= 1);
    int compared = 0;
    for (const orva::BalanceRow& row : table.rows) {
      const QString caption = QString::fromStdString(row.caption.get(f.state->Language));
      QString line;
      for (const QString& l : cli) {
        if (l.trimmed().startsWith(caption.trimmed()) &&
            l.contains(QString::fromStdString(row.symbol))) {
          line = l;
          break;
        }
      }
      QVERIFY2(!line.isEmpty(), qPrintable(caption));
      if (row.kind == BalanceRowKind::Text) {
        QVERIFY2(line.contains(w->cell(row.id, 0)->text()), qPrintable(line));
        ++compared;
        continue;
      }
      if (row.kind != BalanceRowKind::Values || row.id == BalanceRowId::Category) continue;
      // The window's cells in the command line's order, zones first; empty cells are no token.
      QStringList shown;
      QList<const QLabel*> labels;
      for (int z : [&] {
             QList<int> order;
             for (int i = 1; i <= zones; ++i) order << i;
             order << 0;
             return order;
           }()) {
        const QLabel* l = w->cell(row.id, z);
        QVERIFY(l->isVisibleTo(w));
        if (l->text().trimmed().isEmpty()) continue;
        shown << l->text().trimmed();
        labels << l;
      }
      QStringList tokens = line.split(' ', Qt::SkipEmptyParts);
      tokens = tokens.mid(tokens.size() - shown.size());
      for (int i = 0; i < shown.size(); ++i) {
        QString token = tokens[i];
        const bool star = token.endsWith('*');
        if (star) token.chop(1);
        QCOMPARE(shown[i], token);
        QCOMPARE(highlighted(labels[i]), star);
        ++compared;
      }
    }
    QVERIFY(compared > 15 * (zones + 1) - 10);
    // Columns of zones the project does not have stay hidden.
    for (int z = zones + 1; z <= orva::zoneMax; ++z) {
      QVERIFY(!w->cell(BalanceRowId::QT, z)->isVisibleTo(w));
    }
    if (zones == 1) {
      for (BalanceRowId id : {BalanceRowId::AE, BalanceRowId::QT, BalanceRowId::Qh}) {
        QCOMPARE(w->cell(id, 1)->text(), w->cell(id, 0)->text());
      }
    }
    const QString unit = QString::fromStdString(f.state->data.project.UnitLabel);
    QCOMPARE(unit, QStringLiteral("kWh/m2"));
    // The main window's summary shows the balance's results at once.
    const auto* qh = f.main->findChild<QLabel*>("lblQh");
    const auto* qheff = f.main->findChild<QLabel*>("lblQheff");
    QVERIFY(qh->text().endsWith(unit));
    QVERIFY(qheff->text().endsWith(unit));
    const orva::ZoneBalance& b = f.state->data.balances[0];
    QCOMPARE(qheff->text().section(' ', 0, 0).toDouble(),
             std::floor(b.Qh[0] / 3.6 * 10 + 0.5) / 10);
    QCOMPARE(qh->text().section(' ', 0, 0).toDouble(), std::floor(b.QhStd / 3.6 * 10 + 0.5) / 10);
    QCOMPARE(qh->text().split(' ', Qt::SkipEmptyParts)[1].toDouble(),
             std::floor(b.Qhli * 10 + 0.5) / 10);
  }

  void aValueAboveItsLimitIsOrangeAndAFailedCheckIsRed() {
    Fixture f("Mehrfamilienhaus_Puffer.do");
    BalanceWindow* w = f.openBalance();
    QVERIFY(w->findChild<QLabel*>("lblMeld")->text().isEmpty());
    QVERIFY(!highlighted(w->cell(BalanceRowId::Comparison, 1)));
    // Windows of old double glazing: the flats exceed their limit.
    for (auto& c : f.state->data.components) {
      if (c.g > 0) c.U = c.Uglas = c.Urah = 5.8f;
    }
    w->runBalance();
    const QLabel* comparison = w->cell(BalanceRowId::Comparison, 1);
    QVERIFY2(comparison->text().trimmed().toDouble() > 1, qPrintable(comparison->text()));
    QVERIFY(highlighted(comparison));

    // An envelope row without a component: the balance is not valid and says why.
    f.state->data.envelopeRows[0].Art = 0;
    w->runBalance();
    QCOMPARE(f.state->data.project.Valid, orva::flagFalse);
    const auto* meld = w->findChild<QLabel*>("lblMeld");
    QVERIFY(!meld->text().isEmpty());
    QCOMPARE(meld->palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(f.main->findChild<QLabel*>("lblQheff")->text(), QStringLiteral("."));
  }
};

QTEST_MAIN(TestBalanceWindow)
#include "tst_balancewindow.moc"
