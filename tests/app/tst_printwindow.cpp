// The print window: opened by "Drucken..." after the printer dialog, its level checks and its
// document buttons, printed through a writer the test can read.
#include <QAction>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "files/projectfile.h"
#include "mainwindow.h"
#include "reports/printwindow.h"
#include "reports/textpagewriter.h"
#include "scriptedasker.h"
#include "shell/startup.h"
#include "shell/summary.h"
#include "showhelp.h"
#include "textviewer.h"

using orva::app::MainWindow;
using orva::app::PrintWindow;

namespace {

// A text writer whose device can fail, as a printer that is not there.
class TestWriter : public orva::TextPageWriter {
 public:
  // The failure state is fixed when the writer is made, so each writer from the factory keeps the
  // value broken_ had at that moment.
  explicit TestWriter(bool broken) : broken_(broken) {}
  // A broken writer reports this text. The window shows it to the user with "Fehler " in front, as
  // aPrinterFailureIsReportedAndStopsTheCopies checks.
  std::optional<std::string> failure() const override {
    if (broken_) return std::string("Drucker nicht bereit");
    return std::nullopt;
  }

 private:
  bool broken_;
};

}  // namespace

// QtTest runs init before and cleanup after each test slot, so every test starts from a freshly
// read example project and a new main window.
class TestPrintWindow : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<orva::ProgramState> state_;
  std::unique_ptr<ScriptedAsker> asker_;
  std::unique_ptr<MainWindow> window_;
  // These pointers only count the print runs, one per writer made. Ownership leaves with the
  // unique_ptr the factory returns, so they are never dereferenced.
  std::vector<TestWriter*> writers_;
  bool broken_ = false;

  // The printer dialog is replaced by a lambda that sets the copy count and confirms. The print
  // window is then opened through its menu action and given the test's writer factory. It returns
  // null if no PrintWindow child appears.
  PrintWindow* openPrintWindow(int copies) {
    // This must be set before the menu is triggered, because the copy count reaches the print job
    // through this dialog step.
    window_->context().choosePrinter = [copies](QPrinter& printer, QWidget*) {
      printer.setCopyCount(copies);
      return true;
    };
    window_->findChild<QAction*>("mnuDrucken")->trigger();
    auto* print = window_->findChild<PrintWindow*>();
    if (print) {
      // The lambda reads broken_ on each call, so setting broken_ before opening the window makes
      // every writer of that test fail.
      print->setWriterFactory([this] {
        auto writer = std::make_unique<TestWriter>(broken_);
        writers_.push_back(writer.get());
        return writer;
      });
    }
    return print;
  }
  QPushButton* button(PrintWindow* w, const char* name) { return w->findChild<QPushButton*>(name); }
  QString label(PrintWindow* w, const char* name) { return w->findChild<QLabel*>(name)->text(); }

 private Q_SLOTS:
  // The example project and the print window registration give the Drucken menu something to
  // print. refresh runs after registration so the window shows the loaded project.
  void init() {
    state_ = std::make_unique<orva::ProgramState>();
    const auto start = orva::StartUp(*state_, ORVA_PROGRAM_FOLDER, "", 0);
    QVERIFY(!start.fatalError);
    asker_ = std::make_unique<ScriptedAsker>();
    const auto opened = orva::ReadProjectHead(
        *state_, std::string(ORVA_TEST_DATA) + "/../../examples/Einfamilienhaus.do", *asker_);
    QVERIFY2(opened.ok, opened.message.c_str());
    window_ = std::make_unique<MainWindow>(*state_, *asker_);
    orva::app::registerPrintWindow(*window_);
    window_->refresh();
    writers_.clear();
    broken_ = false;
  }
  // The window is destroyed first, so questions asked while it closes are counted. Then every
  // question must have been answered by the script.
  void cleanup() {
    window_.reset();
    QCOMPARE(asker_->unscripted, 0);
  }

  void printMenuOpensThePrintWindowWithTheCopies() {
    QVERIFY(window_->findChild<QAction*>("mnuDrucken")->isEnabled());
    PrintWindow* print = openPrintWindow(2);
    QVERIFY(print);
    QVERIFY(print->isVisible());
    QCOMPARE(print->job().Copies, 2);
    // The copy count from the printer dialog lives in the print job only; the program's own Copies
    // stays 0.
    QCOMPARE(state_->app.Copies, std::int16_t(0));
    QCOMPARE(print->windowTitle(), QString("ORVA-S-55      Drucken      Einfamilienhaus"));
    // Before a proof kind is chosen every button is enabled.
    for (const char* name :
         {"cmdEnergie", "cmdTitel", "cmdBauteile", "cmdHeizwaerme", "cmdBaukat"}) {
      QVERIFY2(button(print, name)->isEnabled(), name);
    }
  }

  // A climate whose measuring method was changed must refuse the proof documents at level 2. The
  // component list and the catalog stay printable, and no document word is set.
  void changedClimateRefusesTheProof() {
    state_->data.climate.Bemmet = "eigene Messwerte";
    PrintWindow* print = openPrintWindow(1);
    print->findChild<QRadioButton*>("optLevel2")->click();
    QCOMPARE(label(print, "lblMeld"), QString(" Veränderte Klimadatei  "));
    QCOMPARE(print->findChild<QLabel*>("lblMeld")->palette().color(QPalette::Window),
             QColor(Qt::red));
    QVERIFY(!button(print, "cmdEnergie")->isEnabled());
    QVERIFY(!button(print, "cmdTitel")->isEnabled());
    QVERIFY(!button(print, "cmdHeizwaerme")->isEnabled());
    QVERIFY(button(print, "cmdBauteile")->isEnabled());
    QVERIFY(button(print, "cmdBaukat")->isEnabled());
    QCOMPARE(print->job().DocWord, std::string());
    // Level 0 leaves the catalog only.
    print->findChild<QRadioButton*>("optLevel0")->click();
    QVERIFY(!button(print, "cmdTitel")->isEnabled());
    QVERIFY(button(print, "cmdBaukat")->isEnabled());
  }

  // With 2 copies, each document button makes one writer per copy and adds " ok" to a label per
  // copy. Energie adds only 2 writers (2 → 4) but marks three labels. So one writer per copy
  // carries title, components and heat demand together, and lblHeizwaerme grows from " ok ok" to "
  // ok ok ok ok".
  void documentsPrintEachCopyAndMarkTheirLabel() {
    PrintWindow* print = openPrintWindow(2);
    print->findChild<QRadioButton*>("optLevel2")->click();
    QCOMPARE(label(print, "lblMeld"), QString());
    QCOMPARE(print->job().DocWord, std::string("Nachweis"));
    if (qEnvironmentVariableIsSet("ORVA_GRAB")) print->grab().save("/tmp/printwindow_de.png");
    button(print, "cmdHeizwaerme")->click();
    QCOMPARE(writers_.size(), std::size_t(2));
    QCOMPARE(label(print, "lblHeizwaerme"), QString(" ok ok"));
    button(print, "cmdEnergie")->click();
    QCOMPARE(writers_.size(), std::size_t(4));
    QCOMPARE(label(print, "lblTitel"), QString(" ok ok"));
    QCOMPARE(label(print, "lblBauteile"), QString(" ok ok"));
    QCOMPARE(label(print, "lblHeizwaerme"), QString(" ok ok ok ok"));
    button(print, "cmdBaukat")->click();
    QCOMPARE(label(print, "lblBaukat"), QString(" ok ok"));
  }

  // With 3 copies and a failing writer, the first failure ends the run: one writer, one question
  // with the failure text and the program tag as title. The label gets no mark and project
  // validity is untouched. The scripted Ok answer keeps cleanup's unscripted count at 0.
  void aPrinterFailureIsReportedAndStopsTheCopies() {
    broken_ = true;
    PrintWindow* print = openPrintWindow(3);
    print->findChild<QRadioButton*>("optLevel2")->click();
    asker_->answers = {orva::Answer::Ok};
    const auto before = state_->data.project.Valid;
    button(print, "cmdHeizwaerme")->click();
    QCOMPARE(writers_.size(), std::size_t(1));
    QCOMPARE(asker_->asked.size(), std::size_t(1));
    QCOMPARE(asker_->asked[0].text.de, std::string("Fehler Drucker nicht bereit"));
    QCOMPARE(asker_->asked[0].title, std::string("ORVA-S-55"));
    QCOMPARE(label(print, "lblHeizwaerme"), QString());
    QCOMPARE(state_->data.project.Valid, before);
  }

  // F1 in the print window opens its help file in a text viewer, found through the print window.
  // No question means the help file opened without an error message.
  void helpKeyShowsThePrintHelp() {
    PrintWindow* print = openPrintWindow(1);
    QTest::keyClick(print, Qt::Key_F1);
    auto* viewer = orva::app::openTextViewer(*print);
    QVERIFY(viewer);
    QVERIFY(viewer->windowTitle().endsWith("2_Administration.hlp"));
    QCOMPARE(asker_->asked.size(), std::size_t(0));
  }

  // Language 1 takes the French captions for title, buttons, level options and labels.
  void frenchCaptions() {
    state_->Language = 1;
    PrintWindow* print = openPrintWindow(1);
    QCOMPARE(print->windowTitle(), QString("ORVA-S-55      Imprimer      Einfamilienhaus"));
    QCOMPARE(button(print, "cmdEnergie")->text(), QString("Imprimer &justificatif"));
    QCOMPARE(print->findChild<QRadioButton*>("optLevel1")->text(),
             QString("Justification ponctuelle"));
    QCOMPARE(label(print, "lblNachart"), QString("Type d'imprimé"));
    if (qEnvironmentVariableIsSet("ORVA_GRAB")) print->grab().save("/tmp/printwindow_fr.png");
  }
};

QTEST_MAIN(TestPrintWindow)
#include "tst_printwindow.moc"
