// The help viewers frmHlp and frmBmp and how help files reach them.
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>
#include <memory>

#include "appcontext.h"
#include "pictureviewer.h"
#include "scriptedasker.h"
#include "showhelp.h"
#include "textviewer.h"

using orva::app::PictureViewer;
using orva::app::TextViewer;

// Each test function gets a new folder, state, asker, context and host from init; textViewer and
// pictureViewer return the open viewer of that kind under host_, or null when none is open, which
// the checks after Escape and load errors rely on.
class TestHelpViewers : public QObject {
  Q_OBJECT

 private:
  // Held through a pointer so that init can give every test function an empty folder of its own.
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<orva::ProgramState> state_;
  std::unique_ptr<ScriptedAsker> asker_;
  std::unique_ptr<orva::app::AppContext> context_;
  std::unique_ptr<QWidget> host_;  // stands in for the main window

  std::string path(const QString& name) const { return dir_->filePath(name).toStdString(); }
  // The bytes are written as they are, so a test can give help text in Windows-1252 without any
  // conversion.
  void write(const QString& name, const QByteArray& content) {
    QFile f(dir_->filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
  }
  // A picture whose width tells which file was loaded.
  void writePicture(const QString& name, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(dir_->filePath(name), "BMP"));
  }
  // showHelp gets an absolute path inside the test folder and picks the viewer from the file.
  void show(const QString& name) { orva::app::showHelp(*context_, *host_, path(name)); }
  TextViewer* textViewer() { return orva::app::openTextViewer(*host_); }
  PictureViewer* pictureViewer() { return orva::app::openPictureViewer(*host_); }
  template <class T>
  T* child(QWidget* window, const char* name) {
    auto* w = window->findChild<T*>(name);
    if (!w) qFatal("no control %s", name);
    return w;
  }
  // The width of the pixmap on picBmp, which after a page change tells which file was loaded.
  int shownPictureWidth() { return child<QLabel>(pictureViewer(), "picBmp")->pixmap().width(); }

 private Q_SLOTS:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    state_ = std::make_unique<orva::ProgramState>();
    state_->ProgramTag = orva::programTag;
    state_->programFolder = dir_->path().toStdString();
    asker_ = std::make_unique<ScriptedAsker>();
    context_ = std::make_unique<orva::app::AppContext>(*state_, *asker_);
    host_ = std::make_unique<QWidget>();
    // The host is shown before any viewer opens, since the Escape test needs a viewer that can
    // become the active window.
    host_->show();
  }
  void cleanup() {
    // The host, and with it any viewer still open, is destroyed before the asker is checked for
    // questions the test did not script.
    host_.reset();
    QCOMPARE(asker_->unscripted, 0);
  }

  // Help files are Windows-1252; a run of empty lines shows only its first four.
  void textShowsEmptyRunsCutAtFour() {
    // Seven empty lines come after "Einleitung" and byte 0xE4 is ä in Windows-1252; the text shown
    // should keep four of the seven empty lines, which is the four extra newlines after
    // "Einleitung" in the expected string.
    write("1_Info.hlp", "Einleitung\r\n\r\n\r\n\r\n\r\n\r\n\r\nW\xe4rmebilanz\r\nEnde\r\n");
    show("1_Info.hlp");
    TextViewer* viewer = textViewer();
    QVERIFY(viewer);
    const QString shown = child<QPlainTextEdit>(viewer, "txtHlp")->toPlainText();
    QVERIFY2(shown.startsWith(QString::fromUtf8("Einleitung\n\n\n\n\nWärmebilanz\nEnde\n")),
             qPrintable(shown));
    QCOMPARE(viewer->windowTitle(),
             QString::fromStdString("ORVA-S-55      Hilfe      " + path("1_Info.hlp")));
    // HelpFile records the file that was shown last.
    QCOMPARE(state_->app.HelpFile, path("1_Info.hlp"));
  }

  void textKeepsAtMost380Lines() {
    QByteArray content;
    // 400 lines, of which the viewer keeps the first 380; help().display shows the cut is made in
    // the text itself and not only in the widget.
    for (int i = 1; i <= 400; ++i) content += "Zeile " + QByteArray::number(i) + "\r\n";
    write("long.hlp", content);
    show("long.hlp");
    auto* text = child<QPlainTextEdit>(textViewer(), "txtHlp");
    QCOMPARE(text->blockCount(), 380);
    QCOMPARE(text->document()->lastBlock().text(), QString("Zeile 380"));
    QCOMPARE(textViewer()->help().display.find("Zeile 381"), std::string::npos);
  }

  void textCaptionsFollowLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("print");
    // The caption is the program name, the language's word between six spaces on each side, and
    // then the path.
    QTest::newRow("German") << 0 << "      Hilfe      "
                            << "Drucken";
    QTest::newRow("French") << 1 << "      Aide      "
                            << "Imprimer";
  }
  void textCaptionsFollowLanguage() {
    QFETCH(int, language);
    QFETCH(QString, word);
    QFETCH(QString, print);
    // Language 0 selects German and 1 selects French.
    state_->Language = std::int16_t(language);
    write("a.hlp", "x\r\n");
    show("a.hlp");
    QCOMPARE(textViewer()->windowTitle(), "ORVA-S-55" + word + dir_->filePath("a.hlp"));
    QCOMPARE(child<QPushButton>(textViewer(), "cmdPrint")->text(), print);
  }

  // Zooming widens the window; the size chosen last is the size of the next opening.
  void zoom() {
    write("a.hlp", "x\r\n");
    show("a.hlp");
    TextViewer* viewer = textViewer();
    auto* zoom = child<QPushButton>(viewer, "cmdZoom");
    auto* text = child<QPlainTextEdit>(viewer, "txtHlp");
    QCOMPARE(zoom->text(), QString("+"));
    QCOMPARE(text->font().pointSizeF(), 9.0);
    // The help texts are laid out in columns of this font; Qt falls back to a fixed-pitch one.
    QCOMPARE(text->font().family(), QString("Lucida Console"));
    QCOMPARE(text->font().styleHint(), QFont::TypeWriter);
    // The window is made narrower than 767 pixels first, so the widening from the zoom can be
    // seen.
    viewer->resize(500, 400);

    zoom->click();
    QCOMPARE(zoom->text(), QString("-"));
    QCOMPARE(text->font().pointSizeF(), 10.0);
    QCOMPARE(text->font().family(), QString("Lucida Console"));
    // 11500 twips at 15 twips per pixel come to 766.7, so the window must be at least 767 pixels
    // wide.
    QVERIFY(viewer->width() >= 767);  // 11500 twips
    zoom->click();
    QCOMPARE(zoom->text(), QString("+"));
    QCOMPARE(text->font().pointSizeF(), 9.0);

    // The viewer is closed while zoomed; the new viewer opened afterwards starts with "-" and 10
    // pt.
    zoom->click();
    viewer->close();
    show("a.hlp");
    QVERIFY(textViewer() && textViewer() != viewer);
    QCOMPARE(child<QPushButton>(textViewer(), "cmdZoom")->text(), QString("-"));
    QCOMPARE(child<QPlainTextEdit>(textViewer(), "txtHlp")->font().pointSizeF(), 10.0);
  }

  void placement_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("restored");
    // At 15 twips per pixel, 900 x 650 gives 13500 x 9750 and both dimensions are restored; 480
    // gives 7200, not above 7500, and 280 gives 4200, not above 4500, so the other dimension is
    // still restored.
    QTest::newRow("text viewer") << "a.hlp" << QSize(900, 650) << true;
    QTest::newRow("text viewer too narrow") << "a.hlp" << QSize(480, 650) << false;
    QTest::newRow("text viewer too low") << "a.hlp" << QSize(900, 280) << false;
    QTest::newRow("picture viewer") << "p.bmp" << QSize(880, 620) << true;
  }
  // Width above 7500 and height above 4500 twips are restored, each on its own.
  void placement() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(bool, restored);
    write("a.hlp", "x\r\n");
    writePicture("p.bmp", 100, 100);
    show(file);
    // Each row opens only one kind of viewer, so whichever one is not null is the viewer under
    // test.
    QWidget* viewer = textViewer() ? static_cast<QWidget*>(textViewer()) : pictureViewer();
    const QSize initial = viewer->size();
    viewer->resize(size);
    viewer->close();
    // Placements are keyed by the viewer's objectName and hold the size at closing in twips, even
    // when that size will not be restored.
    const auto& remembered = state_->placements[viewer->objectName().toStdString()];
    QCOMPARE(remembered.Width, float(size.width() * 15));
    QCOMPARE(remembered.Height, float(size.height() * 15));

    show(file);
    QWidget* reopened = textViewer() ? static_cast<QWidget*>(textViewer()) : pictureViewer();
    QVERIFY(reopened != viewer);
    QCOMPARE(reopened->width(), size.width() * 15 > 7500 ? size.width() : initial.width());
    QCOMPARE(reopened->height(), size.height() * 15 > 4500 ? size.height() : initial.height());
    QCOMPARE(reopened->size() == size, restored);
  }

  void escapeCloses_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("text viewer") << "a.hlp";
    QTest::newRow("picture viewer") << "p.bmp";
  }
  void escapeCloses() {
    QFETCH(QString, file);
    write("a.hlp", "x\r\n");
    writePicture("p.bmp", 100, 100);
    show(file);
    QWidget* viewer = textViewer() ? static_cast<QWidget*>(textViewer()) : pictureViewer();
    viewer->activateWindow();
    // Escape is sent only after the viewer has become the active window.
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QTest::keyClick(viewer, Qt::Key_Escape);
    QVERIFY(!textViewer() && !pictureViewer());
  }

  void loadErrors_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("text") << "fehlt.hlp"
                          << "Fehler beim Oeffnen von %1: Datei nicht gefunden";
    QTest::newRow("picture") << "fehlt.bmp"
                             << "Fehler beim Oeffnen: Datei nicht gefunden";
    QTest::newRow("not a picture")
        << "kaputt.bmp" << QString::fromUtf8("Fehler beim Oeffnen: Ungültiges Bild");
  }
  void loadErrors() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    // A file named like a bitmap that starts with "BM" but holds no valid picture.
    write("kaputt.bmp", "BM kein Bild");
    // One Ok answers the error message; only the text viewer's message names the file.
    asker_->answers = {orva::Answer::Ok};
    show(file);
    QCOMPARE(asker_->asked.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(asker_->asked[0].text.de),
             QString(message).replace("%1", dir_->filePath(file)));
    QCOMPARE(asker_->asked[0].title, std::string("ORVA-S-55"));
    // After a load error no viewer of either kind is left open.
    QVERIFY(!textViewer() && !pictureViewer());
  }

  void seriesButtons_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("series");
    // A name of the form x1-3 marks page 1 of a series of 3 and shows Prev and Next; a plain name
    // shows neither.
    QTest::newRow("page 1 of 3") << "x1-3.bmp" << true;
    QTest::newRow("single picture") << "x.bmp" << false;
  }
  void seriesButtons() {
    QFETCH(QString, file);
    QFETCH(bool, series);
    writePicture(file, 100, 100);
    show(file);
    QVERIFY(pictureViewer());
    QCOMPARE(child<QPushButton>(pictureViewer(), "cmdPrev")->isVisible(), series);
    QCOMPARE(child<QPushButton>(pictureViewer(), "cmdNext")->isVisible(), series);
  }

  void paging_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown");
    // Paging wraps around: Next after page 3 shows page 1, and Prev before page 1 shows page 3.
    QTest::newRow("next after the last") << "x3-3.bmp"
                                         << "cmdNext"
                                         << "x1-3.bmp";
    QTest::newRow("previous before the first") << "x1-3.bmp"
                                               << "cmdPrev"
                                               << "x3-3.bmp";
    QTest::newRow("next") << "x1-3.bmp"
                          << "cmdNext"
                          << "x2-3.bmp";
  }
  void paging() {
    QFETCH(QString, start);
    QFETCH(QString, button);
    QFETCH(QString, shown);
    for (int page = 1; page <= 3; ++page) {
      // Pages 1 to 3 are 810, 820 and 830 pixels wide.
      writePicture(QStringLiteral("x%1-3.bmp").arg(page), 800 + 10 * page, 600);
    }
    show(start);
    child<QPushButton>(pictureViewer(), button.toLatin1().constData())->click();
    QCOMPARE(pictureViewer()->file(), path(shown));
    QCOMPARE(state_->app.HelpFile, path(shown));
    // shown[1] is the page digit: for "x2-3.bmp" it is 2, so the expected width is 800 + 20 = 820.
    QCOMPARE(shownPictureWidth(), 800 + 10 * (shown[1].digitValue()));
    QVERIFY(pictureViewer()->windowTitle().endsWith(shown));
  }

  // A missing page is reported and the page shown stays.
  void pagingToMissingPage() {
    // Only page 1 of 2 exists, so Next asks for x2-2.bmp, which is missing.
    writePicture("x1-2.bmp", 810, 600);
    show("x1-2.bmp");
    asker_->answers = {orva::Answer::Ok};
    child<QPushButton>(pictureViewer(), "cmdNext")->click();
    QCOMPARE(asker_->asked.size(), std::size_t(1));
    QCOMPARE(pictureViewer()->file(), path("x1-2.bmp"));
    QCOMPARE(state_->app.HelpFile, path("x1-2.bmp"));
    QCOMPARE(shownPictureWidth(), 810);
  }

  void scrollBars_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    // Against a viewport of at least 760 x 533, 200 x 150 fits in both directions, 2000 x 300 is
    // too wide only, and 2000 x 1500 is too large in both.
    QTest::newRow("small picture") << QSize(200, 150) << false << false;
    QTest::newRow("wide picture") << QSize(2000, 300) << true << false;
    QTest::newRow("large picture") << QSize(2000, 1500) << true << true;
  }
  // Bars only where the picture exceeds the viewport, which is at least 760 x 533; their steps
  // stay 150 and 15 also after the window is resized.
  void scrollBars() {
    QFETCH(QSize, picture);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    writePicture("p.bmp", picture.width(), picture.height());
    show("p.bmp");
    auto* scroll = child<QScrollArea>(pictureViewer(), "scrBmp");
    // The scroll area shows and hides its bars through queued calls.
    QCoreApplication::sendPostedEvents();
    QVERIFY(scroll->viewport()->width() >= 760);
    QVERIFY(scroll->viewport()->height() >= 533);
    QCOMPARE(scroll->horizontalScrollBar()->isVisible(), horizontal);
    QCOMPARE(scroll->verticalScrollBar()->isVisible(), vertical);
    // After shrinking the window by 40 x 30 pixels, both bars must still step by 150 per page and
    // 15 per line.
    pictureViewer()->resize(pictureViewer()->width() - 40, pictureViewer()->height() - 30);
    for (QScrollBar* bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()}) {
      QCOMPARE(bar->pageStep(), 150);
      QCOMPARE(bar->singleStep(), 15);
    }
  }

  // A viewer showing another file makes room for the new one; the other kind stays open.
  void oneViewerOfEachKind() {
    write("a.hlp", "a\r\n");
    write("b.hlp", "b\r\n");
    writePicture("p.bmp", 100, 100);
    show("a.hlp");
    QPointer<TextViewer> first = textViewer();
    show("b.hlp");
    // The first viewer is either deleted, which the QPointer sees as null, or hidden.
    QVERIFY(!first || !first->isVisible());
    TextViewer* second = textViewer();
    QCOMPARE(second->file(), path("b.hlp"));
    show("p.bmp");
    QVERIFY(pictureViewer());
    // Opening a picture leaves the text viewer open, and showing b.hlp again reuses the same
    // viewer.
    QCOMPARE(textViewer(), second);
    show("b.hlp");
    QCOMPARE(textViewer(), second);
    // Apart from the first viewer, if it still exists, exactly one text viewer is a child of the
    // host.
    QCOMPARE(host_->findChildren<TextViewer*>().size() - (first ? 1 : 0), 1);
  }

  // The printout goes through the printer chosen in the dialog and holds the help text.
  void textPrint() {
    // The printout is read back as text with pdftotext, so the test is skipped where that tool is
    // missing.
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
    write("a.hlp", "Erste Zeile\r\nZweite Zeile\r\n");
    state_->settings.Fona0 = "DejaVu Sans Mono";
    state_->settings.Fosi0 = 10;
    state_->settings.Pglen = 10;
    state_->settings.RandL = 2;
    const QString pdf = dir_->filePath("hilfe.pdf");
    int dialogs = 0;
    // The printer dialog is replaced: every call sends the printout to a PDF file, accepts, and
    // counts the call.
    context_->choosePrinter = [&](QPrinter& printer, QWidget*) {
      ++dialogs;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    };
    show("a.hlp");
    child<QPushButton>(textViewer(), "cmdPrint")->click();
    // One click on Print opens exactly one printer dialog.
    QCOMPARE(dialogs, 1);
    QProcess run;
    run.start(pdftotext, {pdf, "-"});
    QVERIFY(run.waitForFinished());
    const QString text = QString::fromUtf8(run.readAllStandardOutput());
    QVERIFY2(text.contains("Erste Zeile") && text.contains("Zweite Zeile"), qPrintable(text));
    // Besides the help lines, the printout must hold the text "Software ORVA-S-55".
    QVERIFY2(text.contains("Software ORVA-S-55"), qPrintable(text));
  }
};

QTEST_MAIN(TestHelpViewers)
#include "tst_helpviewers.moc"
