// The horizon window frmHorizont: profiles entered by keyboard change Fs1 of their orientation,
// the graph follows the profile, the export key and the clipboard text, printing the window.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "envelope/horizonwindow.h"
#include "scriptedasker.h"

using namespace orva::app;

namespace {

// Builds the state, asker and context a HorizonProfileWindow needs. The members are declared
// asker, state, context, owner, so they are destroyed in reverse order: the owner, with the window
// as its child, goes before the context and state the window refers to.
struct Fixture {
  Fixture() {
    state = std::make_unique<orva::ProgramState>();
    state->ProgramTag = "ORVA-S-55";
    state->data.project.ShortName = "Chalet";
    state->programFolder = ORVA_PROGRAM_FOLDER;  // with the shipped a_Fs.hlp
    // The context takes references to the state and the asker, so both must exist before it and
    // outlive it.
    context = std::make_unique<AppContext>(*state, asker);
    owner = std::make_unique<QWidget>();
  }
  // The window is parented to owner and is deleted with the fixture. Waiting for activation
  // matters because the key clicks below go to the focused widget, and qFatal stops the whole run
  // if the window never becomes active.
  HorizonProfileWindow* open() {
    auto* w = new HorizonProfileWindow(*context, owner.get());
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

QLineEdit* field(QWidget* w, const char* name) {
  return w->findChild<QLineEdit*>(name);
}

// Focuses the named field, types the text and presses Tab. The tests rely on the window taking the
// entry when focus leaves the field, so without the Tab nothing would be stored.
void type(QWidget* w, const char* name, const QString& text) {
  QLineEdit* f = field(w, name);
  f->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(f, text);
  QTest::keyClick(f, Qt::Key_Tab);
}

}  // namespace

class TestHorizonWindow : public QObject {
  Q_OBJECT

 private slots:
  void aProfileChangesFs1OfItsOrientation() {
    Fixture f;
    auto* w = f.open();
    QCOMPARE(w->windowTitle(), QStringLiteral("ORVA-S-55      Horizontgrafik      Chalet"));
    QCOMPARE(w->findChild<QLabel*>("lblObco")->text(), QStringLiteral("Chalet"));
    QCOMPARE(w->findChild<QLabel*>("lblFs1")->text(), QString());
    type(w, "txtOri", "4");
    QCOMPARE(w->findChild<QLabel*>("lblOri")->text(), QStringLiteral(" S"));
    // Fs of profile 1 before any angle is entered, kept to show that entering the range changes
    // it.
    const float flat = f.state->data.horizons[1].Fs;
    // A mountain range to the south: 20° over the whole width, entered at three azimuths.
    for (const char* azimuth : {"-90", "0", "90"}) {
      type(w, "txtAzi", azimuth);
      type(w, "txtAlpha", "20");
    }
    // Alpha is indexed by azimuth plus 90, as the checks here and below show: azimuth -90 lands in
    // Alpha[0], azimuth 0 in Alpha[90] and azimuth 45 in Alpha[135].
    const orva::HorizonProfile& p = f.state->data.horizons[1];
    QCOMPARE(p.Alpha[0], 20.f);
    QCOMPARE(p.Alpha[90], 20.f);
    QVERIFY(std::fabs(p.AlphaMean - 20) < 1e-3);
    QVERIFY2(p.Fs < 0.95f && p.Fs > 0.3f, qPrintable(QString::number(p.Fs)));
    QVERIFY(p.Fs != flat);
    QCOMPARE(w->findChild<QLabel*>("lblAlpham")->text(), QStringLiteral("20.0°"));
    QCOMPARE(w->findChild<QLabel*>("lblFs1")->text(), QString::number(p.Fs, 'f', 2));
    QCOMPARE(f.state->data.project.nHorizons, std::int16_t(1));
    QCOMPARE(f.state->app.Modified, orva::flagTrue);
    // The same profile seen from the north shades less; D and H give the angle themselves.
    const float south = p.Fs;
    type(w, "txtOri", "8");
    QCOMPARE(w->findChild<QLabel*>("lblOri")->text(), QStringLiteral(" N"));
    QVERIFY2(p.Fs > south, qPrintable(QString("%1 %2").arg(p.Fs).arg(south)));
    // Moving the scroll bar to 45 fills the azimuth field and leaves alpha empty at an azimuth
    // with no entry yet.
    w->findChild<QScrollBar*>("hsbAzi")->setValue(45);
    QCOMPARE(field(w, "txtAzi")->text(), QStringLiteral(" 45"));
    QCOMPARE(field(w, "txtAlpha")->text(), QString());
    type(w, "txtDhor", "10");
    type(w, "txtHhor", "10");
    // D and H of 10 each give 45.0 in the field, rounded to one decimal, while Alpha[135] keeps
    // the finer value checked next.
    QCOMPARE(field(w, "txtAlpha")->text(), QStringLiteral("45.0"));
    QVERIFY(std::fabs(f.state->data.horizons[1].Alpha[135] - 45.0496f) < 1e-3);
    // Up: alpha -> H -> D -> azimuth.
    field(w, "txtAlpha")->setFocus();
    for (const char* expected : {"txtHhor", "txtDhor", "txtAzi"}) {
      // Each Up moves focus back one field, and each step is checked against the next expected
      // name.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(expected));
    }
    // ">" goes on to profile 2, which is empty, and from there back to 1.
    QTest::mouseClick(w->findChild<QPushButton*>("cmdNext"), Qt::LeftButton);
    QCOMPARE(w->findChild<QLabel*>("lblGrNr")->text(), QStringLiteral("2"));
    QTest::mouseClick(w->findChild<QPushButton*>("cmdNext"), Qt::LeftButton);
    QCOMPARE(w->findChild<QLabel*>("lblGrNr")->text(), QStringLiteral("1"));
  }

  void graphExportAndPrint() {
    Fixture f;
    auto* w = f.open();
    type(w, "txtTitel", "Nachbarhaus");
    QCOMPARE(f.state->data.horizons[1].Titel, std::string("Nachbarhaus"));
    type(w, "txtOri", "2");
    type(w, "txtAlpha", "30");  // at azimuth 0
    // A single 30° point at azimuth 0 is enough to lift the mean above 0.11.
    QVERIFY(f.state->data.horizons[1].AlphaMean > 0.11f);
    // The graph: the profile in black, alpha m in green.
    auto* graph = w->findChild<QWidget*>("picHorizont");
    const QImage image = graph->grab().toImage();
    bool green = false;
    // Searches the grabbed graph for a clearly green pixel: green above 200 and at least 90 above
    // both red and blue, so grey and black lines don't count. Both loops stop at the first hit.
    for (int y = 0; y < image.height() && !green; ++y) {
      for (int x = 0; x < image.width() && !green; ++x) {
        const QColor c = image.pixelColor(x, y);
        green = c.green() > 200 && c.green() - c.red() > 90 && c.green() - c.blue() > 90;
      }
    }
    QVERIFY(green);
    // The Export button shows only after Ctrl+Alt+E.
    auto* exportButton = w->findChild<QPushButton*>("cmdExport");
    QVERIFY(!exportButton->isVisible());
    QTest::keyClick(w, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(exportButton->isVisible());
    // Cleared first so that text left on the clipboard from earlier cannot pass the checks.
    QApplication::clipboard()->clear();
    QTest::mouseClick(exportButton, Qt::LeftButton);
    const QString text = QApplication::clipboard()->text();
    QVERIFY2(text.startsWith("Chalet  Horizontgrafik  "), qPrintable(text.left(40)));
    // The export separates lines with '\r'; the profile number and the title share one
    // tab-separated line.
    QVERIFY(text.contains("\r\r 1 \tNachbarhaus\rOri=\t 2 \r"));
    QCOMPARE(text.count('\r'), 1 + 1 + 5 + 181);
    // Printing puts the window's image on the chosen printer; cancelling prints nothing.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("horizont.pdf");
    int asked = 0;
    // The chooser sends output to a PDF in the temporary folder and accepts only on its first
    // call. The first Print click therefore writes the file, and the second behaves as a cancelled
    // dialog.
    f.context->choosePrinter = [&](QPrinter& printer, QWidget*) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return ++asked == 1;
    };
    QTest::mouseClick(w->findChild<QPushButton*>("cmdPrint"), Qt::LeftButton);
    QVERIFY(QFileInfo(pdf).size() > 1000);
    // Removing the file first lets the existence check show that the cancelled print wrote
    // nothing.
    QFile::remove(pdf);
    QTest::mouseClick(w->findChild<QPushButton*>("cmdPrint"), Qt::LeftButton);
    QVERIFY(!QFileInfo::exists(pdf));
  }
};

QTEST_MAIN(TestHorizonWindow)
#include "tst_horizonwindow.moc"
