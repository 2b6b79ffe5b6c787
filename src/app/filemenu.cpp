// The file commands of the main window, run through the core and followed by a refresh.
#include "filemenu.h"

#include <QDateTime>

#include "mainwindow.h"
#include "qtext.h"

namespace orva::app {

// Local time, as a two-digit day and month with a four-digit year, and 24-hour hours and minutes.
SaveStamp saveStampNow() {
  const QDateTime now = QDateTime::currentDateTime();
  return {fromQt(now.toString(QStringLiteral("dd.MM.yyyy"))),
          fromQt(now.toString(QStringLiteral("hh:mm")))};
}

void registerFileCommands(MainWindow& window, FileChooser& chooser) {
  AppContext& context = window.context();
  ProgramState& state = context.state;
  Asker& asker = context.asker;
  // Wraps each command. A command that replaces the project first closes the secondary windows;
  // then the command runs and the main window refreshes.
  const auto command = [&window](const std::string& name, std::function<void()> run,
                                 bool replacesProject) {
    window.registerOpener(name, [&window, run = std::move(run), replacesProject] {
      if (replacesProject) window.closeSecondaryWindows();
      run();
      window.refresh();
    });
  };
  // Opening a project and importing one close the other windows; the other commands leave them
  // open.
  command(
      "mnuOeffnen", [&] { OpenProjectCommand(state, asker, chooser); }, true);
  command(
      "mnuOeffnenSovik", [&] { ImportPredecessorCommand(state, asker, chooser); }, true);
  command(
      "mnuOeffnenMeteo", [&] { OpenClimateCommand(state, asker, chooser); }, false);
  command(
      "mnuOeffnenStandard", [&] { OpenStandardCommand(state, asker, chooser); }, false);
  // The stamp is taken when the command runs, not when it is registered.
  command(
      "mnuSpeichern", [&] { SaveCommand(state, asker, saveStampNow()); }, false);
  command(
      "mnuSpeichernUnter", [&] { SaveAsCommand(state, asker, chooser, saveStampNow()); }, false);
  command(
      catalogOpener, [&] { LoadCatalogCommand(state, asker, chooser); }, false);
}

}  // namespace orva::app
