// The file menu of the main window: its commands become available and act on the project.
#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <memory>

#include "filemenu.h"
#include "mainwindow.h"
#include "scriptedasker.h"

namespace {

// A FileChooser that records every request it is shown and replays the queued answers in order,
// one per dialog; once the queue is empty it returns no path, which a command sees as a cancelled
// dialog.
class ScriptedChooser : public orva::FileChooser {
 public:
  // The request is logged before the answer is taken, so a test can count the dialogs shown even
  // when they were cancelled.
  std::optional<std::string> choose(const orva::FileDialogRequest& request) override {
    shown.push_back(request);
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
  std::vector<orva::FileDialogRequest> shown;
  std::deque<std::optional<std::string>> answers;
};

}  // namespace

// Qt Test runs init before each test function, so every test starts with a new state and window;
// dir_ lives as long as the test object, so files saved by one test stay in the folder for the
// next.
class TestFileMenu : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  std::unique_ptr<orva::ProgramState> state_;
  ScriptedAsker asker_;
  ScriptedChooser chooser_;
  std::unique_ptr<orva::app::MainWindow> window_;

  // Both lookups search all descendants of the window by objectName; label dereferences the result
  // directly, so the name has to exist.
  QAction* action(const char* name) { return window_->findChild<QAction*>(name); }
  QString label(const char* name) { return window_->findChild<QLabel*>(name)->text(); }
  std::string path(const char* name) { return dir_.filePath(name).toStdString(); }

 private slots:
  void init() {
    state_ = std::make_unique<orva::ProgramState>();
    state_->ProgramTag = orva::programTag;
    state_->programFolder = dir_.path().toStdString();
    // The asker and chooser are reset by assignment rather than replaced, so they keep the same
    // address across tests.
    asker_ = ScriptedAsker();
    chooser_ = ScriptedChooser();
    window_ = std::make_unique<orva::app::MainWindow>(*state_, asker_);
    // The commands are registered on a window that already exists, with the chooser that answers
    // every Open and Save As dialog.
    orva::app::registerFileCommands(*window_, chooser_);
  }

  void commandsAreAvailable() {
    for (const char* name : {"mnuOeffnen", "mnuOeffnenMeteo", "mnuOeffnenStandard",
                             "mnuOeffnenSovik", "mnuSpeichern", "mnuSpeichernUnter"}) {
      QVERIFY2(action(name)->isEnabled(), name);
    }
  }

  void saveAsThenOpenShowsTheProjectInThePanel() {
    state_->data.project.Obj[0] = "Haus Muster";
    state_->data.climate.Station = "Davos";
    // A single queued answer: the Save As dialog gets this path, and any later dialog would be
    // cancelled.
    chooser_.answers = {path("haus.do")};
    action("mnuSpeichernUnter")->trigger();
    QVERIFY(QFile::exists(dir_.filePath("haus.do")));
    QVERIFY(label("lblDatei").startsWith("Datei  " + dir_.filePath("haus.do") + "  gespeichert"));
    // The caption is the program name, six spaces, then the file's base name without ".do".
    QCOMPARE(window_->windowTitle(), QStringLiteral("ORVA-S-55      haus"));

    action("mnuNeu")->trigger();
    QCOMPARE(label("lblMeteo"), QStringLiteral("Davos"));  // New keeps the climate
    // The station is cleared so that "Davos" after Open can only have come from the saved file.
    state_->data.climate.Station.clear();
    chooser_.answers = {path("haus.do")};
    action("mnuOeffnen")->trigger();
    QCOMPARE(asker_.asked.size(), size_t(0));  // New left nothing to lose
    QCOMPARE(label("lblMeteo"), QStringLiteral("Davos"));
    QCOMPARE(label("lblDatei"),
             "Datei  " + dir_.filePath("haus.do") + "  geöffnet      Haus Muster");
    QCOMPARE(state_->app.Modified, orva::flagFalse);
  }

  // A broken file chosen in Open changes nothing: the panel, the caption and Ctrl+S all still
  // belong to the project that was open.
  void failedOpenLeavesTheProjectTheSaveTargetAndThePanel() {
    state_->data.project.Obj[0] = "Haus Muster";
    state_->data.climate.Station = "Davos";
    chooser_.answers = {path("haus.do")};
    action("mnuSpeichernUnter")->trigger();
    // An unsaved change after the save, so Open has something to lose and the file on disk still
    // holds "Davos".
    state_->data.climate.Station = "Bern";  // unsaved
    state_->app.Modified = orva::flagTrue;
    window_->refresh();
    const QString panel = label("lblMeteo");
    const QString status = label("lblDatei");
    const QString caption = window_->windowTitle();

    QFile broken(dir_.filePath("kaputt.do"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("ORVA-S-55\r\n\r\n\r\nBAUSTOFF-KATALOG\r\n\r\n1,\"Lehm\",40000");
    broken.close();
    // Two kinds of bad input: a file that has the header line but stops partway, and /dev/zero,
    // which is not a regular file.
    for (const QString& bad : {dir_.filePath("kaputt.do"), QStringLiteral("/dev/zero")}) {
      asker_ = ScriptedAsker();
      // The single Yes answers the first question, which the unsaved change brings; the second
      // question is the error report that the check below reads.
      asker_.answers = {orva::Answer::Yes};
      chooser_.answers = {bad.toStdString()};
      action("mnuOeffnen")->trigger();
      QCOMPARE(asker_.asked.size(), size_t(2));
      QVERIFY(QString::fromStdString(asker_.asked[1].text.de)
                  .startsWith("Fehler beim Öffnen von " + bad + ": "));
      QCOMPARE(label("lblMeteo"), panel);
      QCOMPARE(label("lblDatei"), status);
      QCOMPARE(window_->windowTitle(), caption);
      // FilePath and Modified are unchanged, so Save still writes to haus.do and still counts as
      // needed.
      QCOMPARE(state_->app.FilePath, path("haus.do"));
      QCOMPARE(state_->app.Modified, orva::flagTrue);
    }

    // A fresh asker, so any question that Save raised would show up in the count below.
    asker_ = ScriptedAsker();
    QCOMPARE(action("mnuSpeichern")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    action("mnuSpeichern")->trigger();
    QCOMPARE(asker_.asked.size(), size_t(0));
    QFile saved(dir_.filePath("haus.do"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The saved file holds the unsaved station "Bern" on its own CRLF-terminated line.
    QVERIFY(saved.readAll().contains("\r\nBern\r\n"));
    QFile untouched(dir_.filePath("kaputt.do"));
    QVERIFY(untouched.open(QIODevice::ReadOnly));
    // The broken file chosen in Open was only read, never written.
    QVERIFY(untouched.readAll().endsWith("40000"));
  }

  // The fresh state has no file path, so Save shows exactly one message instead of writing.
  void saveWithoutANameIsRefused() {
    action("mnuSpeichern")->trigger();
    QCOMPARE(asker_.asked.size(), size_t(1));
    QCOMPARE(QString::fromStdString(asker_.asked[0].text.de),
             QStringLiteral("NICHT gespeichert: Dateiname inkorrekt"));
  }
};

QTEST_MAIN(TestFileMenu)
#include "tst_filemenu.moc"
