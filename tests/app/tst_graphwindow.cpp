// The graph window: the "&Grafik" items of the shipped program, opening on a graph, stepping,
// zoom, the message line, export to the clipboard, printing and the picture it shows.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "graphs/graphexport.h"
#include "graphs/graphwindow.h"
#include "mainwindow.h"
#include "scriptedasker.h"
#include "shell/filecommands.h"
#include "shell/startup.h"

using orva::app::GraphWindow;
using orva::app::MainWindow;

namespace {

const QStringList grafikItems = {"mnuGrafik6",  "mnuGrafik7",  "mnuGrafik18", "mnuGrafik50",
                                 "mnuGrafik60", "mnuGrafik12", "mnuGrafik14", "mnuGrafik16"};

QString example(const char* name) {
  return QStringLiteral(ORVA_TEST_DATA "/../../examples/%1.do").arg(QLatin1String(name));
}

// Pixels that are not white: a picture with a drawing in it has thousands.
int inkOf(const QImage& image) {
  int ink = 0;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) ink += rgb.pixel(x, y) != qRgb(255, 255, 255);
  }
  return ink;
}

}  // namespace

class TestGraphWindow : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<orva::ProgramState> state_;
  std::unique_ptr<ScriptedAsker> asker_;
  std::unique_ptr<MainWindow> main_;

  void open(const char* name) {
    orva::OpenProjectFile(*state_, *asker_, example(name).toStdString());
    QCOMPARE(state_->data.project.ZoneCount > 0, true);
    main_->refresh();
  }
  QAction* action(const QString& name) {
    auto* a = main_->findChild<QAction*>(name);
    if (!a) qFatal("no action %s", qPrintable(name));
    return a;
  }
  GraphWindow* show(const QString& item) {
    action(item)->trigger();
    auto* w = main_->findChild<GraphWindow*>(QStringLiteral("frmGrafik"));
    if (w) QCoreApplication::processEvents();
    return w;
  }
  template <class T>
  T* child(GraphWindow* w, const char* name) {
    auto* c = w->findChild<T*>(QLatin1String(name));
    if (!c) qFatal("no control %s", name);
    return c;
  }

 private Q_SLOTS:
  void init() {
    state_ = std::make_unique<orva::ProgramState>();
    asker_ = std::make_unique<ScriptedAsker>();
    QVERIFY(!orva::StartUp(*state_, ORVA_PROGRAM_FOLDER, "", 600).fatalError);
    main_ = std::make_unique<MainWindow>(*state_, *asker_);
  }
  void cleanup() {
    main_.reset();
    QCOMPARE(asker_->unscripted, 0);
  }

  // As main.cpp registers it: every item is enabled once a balance exists.
  void grafikItemsEnabledWithABalance() {
    open("Mehrfamilienhaus_Puffer");
    for (const QString& item : grafikItems) QVERIFY2(!action(item)->isEnabled(), qPrintable(item));
    orva::app::registerGraphWindow(*main_);
    // Opening a graph runs the balance, and the main window's summary follows it.
    QVERIFY(show("mnuGrafik50"));
    QCOMPARE(state_->data.project.Valid, orva::flagTrue);
    for (const QString& item : grafikItems) QVERIFY2(action(item)->isEnabled(), qPrintable(item));
  }

  void opensOnTheItemsGraphAndStepsThroughTheZones() {
    open("Mehrfamilienhaus_Puffer");
    orva::app::registerGraphWindow(*main_);
    GraphWindow* w = show("mnuGrafik12");
    QVERIFY(w);
    QCOMPARE(w->view().kind, 12);
    QCOMPARE(w->windowTitle(), QStringLiteral("ORVA-S-55      Monatsgrafik      ") +
                                   QString::fromStdString(state_->data.project.Obj[0]));
    QCOMPARE(child<QLabel>(w, "lblMeld")->text(), QString());
    auto* next = child<QPushButton>(w, "cmdNext");
    QVERIFY(!next->isHidden());
    QVERIFY(child<QPushButton>(w, "cmdExport")->isHidden());
    QVERIFY(child<QPushButton>(w, "cmdPrint")->isEnabled());
    next->click();
    QCOMPARE(w->view().GraphItem, 2);
    next->click();
    QCOMPARE(w->view().GraphItem, 1);

    // The same window shows the next item's graph from its first zone.
    next->click();
    QVERIFY(show("mnuGrafik14") == w);
    QCOMPARE(w->view().kind, 14);
    QCOMPARE(w->view().GraphItem, 1);
    QVERIFY(next->isHidden());  // one buffer zone

    auto* zoom = child<QPushButton>(w, "cmdZoom");
    QCOMPARE(zoom->text(), QStringLiteral("+"));
    zoom->click();
    QCOMPARE(zoom->text(), QStringLiteral("-"));
    QCOMPARE(w->view().Zoom, 1.25);
    zoom->click();
    QCOMPARE(w->view().Zoom, 1.0);
  }

  void messagesDisablePrintingAndLaterDrawingsEnableItAgain() {
    open("Einfamilienhaus");
    orva::app::registerGraphWindow(*main_);
    QVERIFY(!action("mnuGrafik14")->isEnabled());  // the menu offers no buffer graph here
    GraphWindow* w = show("mnuGrafik7");
    QVERIFY(w);
    state_->app.GraphKind = 14;
    w->openKind();
    auto* meld = child<QLabel>(w, "lblMeld");
    QCOMPARE(meld->text(), QStringLiteral(" keine Pufferzone"));
    QCOMPARE(meld->palette().color(QPalette::Window), QColor(255, 0, 0));
    QVERIFY(!child<QPushButton>(w, "cmdPrint")->isEnabled());
    show("mnuGrafik7");
    QCOMPARE(meld->text(), QString());
    QVERIFY(child<QPushButton>(w, "cmdPrint")->isEnabled());

    // A balance whose checks fail: the graph says so.
    state_->data.zoneStandards[1].Ti = 0;
    w->redraw();
    QCOMPARE(meld->text(), QStringLiteral(" nicht aktualisierte Bilanz"));
    QVERIFY(!child<QPushButton>(w, "cmdPrint")->isEnabled());
    QVERIFY(inkOf(w->image()) > 1000);  // drawn anyway
  }

  // A failure while drawing is told once, however often the window draws again.
  void drawingFailureIsToldOnce() {
    open("Mehrfamilienhaus_Puffer");
    orva::app::registerGraphWindow(*main_);
    state_->data.standard.Const[3] = 0;  // no renovation factor to divide by
    state_->data.zoneStandards[1].fli = 1.4f;
    asker_->answers = {orva::Answer::Ok};
    GraphWindow* w = show("mnuGrafik6");
    QVERIFY(w);
    QCOMPARE(asker_->asked.size(), std::size_t{1});
    QCOMPARE(asker_->asked[0].text.de, std::string("Fehler Division durch Null"));
    QVERIFY(asker_->asked[0].errorIcon);
    w->redraw();
    QCOMPARE(asker_->asked.size(), std::size_t{1});
    QVERIFY(!child<QPushButton>(w, "cmdPrint")->isEnabled());
  }

  void hiddenKeysShowTheExportWhichCopiesTheData() {
    open("Mehrfamilienhaus_Puffer");
    orva::app::registerGraphWindow(*main_);
    GraphWindow* w = show("mnuGrafik18");
    auto* button = child<QPushButton>(w, "cmdExport");
    QVERIFY(button->isHidden());
    w->show();
    QTest::keyClick(w, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(!button->isHidden());
    button->click();
    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY(text.startsWith(QString::fromStdString(state_->data.project.Obj[0]) +
                            QStringLiteral("  Fassaden  AE=960m2")));
    QVERIFY(text.contains(QStringLiteral("\rOri\t \tQT[MJ/m2]\tQres[MJ/m2]\r")));
    QVERIFY(!text.contains(QLatin1Char('\n')));
    QCOMPARE(text.count(QLatin1Char('\r')), 13);
    // Code 6 has no export.
    show("mnuGrafik6");
    QVERIFY(button->isHidden());
  }

  void printsTheGraph() {
    open("Mehrfamilienhaus_Puffer");
    orva::app::registerGraphWindow(*main_);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("graph.pdf"));
    int dialogs = 0;
    main_->context().choosePrinter = [&](QPrinter& printer, QWidget*) {
      ++dialogs;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return dialogs > 1;  // the first dialog is cancelled
    };
    GraphWindow* w = show("mnuGrafik60");
    auto* print = child<QPushButton>(w, "cmdPrint");
    print->click();
    QVERIFY(!QFileInfo::exists(pdf));
    print->click();
    QVERIFY(QFileInfo(pdf).size() > 1000);
  }

  void buttonsFollowTheBottomEdge() {
    open("Mehrfamilienhaus_Puffer");
    orva::app::registerGraphWindow(*main_);
    GraphWindow* w = show("mnuGrafik50");
    // At the designed size the buttons are at their designed place.
    QCOMPARE(child<QPushButton>(w, "cmdZoom")->y(), 8160 / 15);
    QCOMPARE(w->view().RowsPerPage, 28);  // (9000 - 2220) / 240 = 28.25
    w->resize(w->width(), 690);
    // The outer height (with 405 twips of frame) less 840.
    QCOMPARE(child<QPushButton>(w, "cmdZoom")->y(), (690 * 15 + 405 - 840) / 15);
    // A taller window holds more component rows: (10755 - 2220) / 240 = 35.6.
    QCOMPARE(w->view().RowsPerPage, 36);
    // Its height is remembered for the next opening; a designed-size window's is not restored.
    QPointer<GraphWindow> closed(w);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    GraphWindow* again = show("mnuGrafik50");
    QVERIFY(again);
    QCOMPARE(again->height(), 690);
  }

  // Every graph as the window shows it, in both languages, as pictures to look at.
  void picturesOfEveryGraph_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("de") << 0;
    QTest::newRow("fr") << 1;
  }
  void picturesOfEveryGraph() {
    QFETCH(int, language);
    open("Mehrfamilienhaus_Puffer");
    state_->Language = static_cast<std::int16_t>(language);
    orva::app::registerGraphWindow(*main_);
    const QString folder = QDir::temp().filePath(QStringLiteral("orva-graph-window"));
    QDir().mkpath(folder);
    for (const QString& item : grafikItems) {
      GraphWindow* w = show(item);
      QVERIFY(w);
      const QImage picture = w->grab().toImage();
      QVERIFY2(inkOf(picture) > 2000, qPrintable(item));
      picture.save(QStringLiteral("%1/%2-%3.png").arg(folder, item, language ? "fr" : "de"));
    }
  }
};

QTEST_MAIN(TestGraphWindow)
#include "tst_graphwindow.moc"
