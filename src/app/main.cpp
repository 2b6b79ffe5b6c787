// The desktop program: start-up, then the main window until the user quits.
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTime>
#include <memory>

#include "filechooser.h"
#include "filemenu.h"
#include "graphs/graphwindow.h"
#include "mainwindow.h"
#include "messageasker.h"
#include "qtext.h"
#include "shell/startup.h"
#include "windows.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);

  QString folder = QCoreApplication::applicationDirPath();
  QString argument;
  const QStringList args = QCoreApplication::arguments();
  // "--program-folder <path>" overrides the executable's folder. The first other argument becomes
  // the project argument, and any further ones are ignored.
  for (qsizetype i = 1; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--program-folder") && i + 1 < args.size()) {
      folder = args[++i];
    } else if (argument.isEmpty()) {
      argument = args[i];
    }
  }

  // Far too large for the stack: every record of the project has its full capacity.
  auto state = std::make_unique<orva::ProgramState>();
  const QString point = QLocale::system().decimalPoint();
  // The system's decimal point is used only if it is one ASCII character; otherwise the state's
  // default separator stays.
  if (point.size() == 1 && point[0].unicode() < 128) state->decimalSeparator = point[0].toLatin1();

  const QTime now = QTime::currentTime();
  const orva::StartupResult started =
      orva::StartUp(*state, orva::app::fromQt(folder), orva::app::fromQt(argument),
                    now.hour() * 60 + now.minute());
  // A fatal start-up error is shown with no main window, and the program exits with status 1.
  if (started.fatalError) {
    QMessageBox::critical(nullptr, orva::app::toQt(orva::programTag),
                          orva::app::toQt(*started.fatalError));
    return 1;
  }

  orva::app::MessageAsker asker(*state);
  orva::app::MainWindow window(*state, asker, [&asker](orva::ProgramState& s) {
    orva::SaveAutosave(s, asker, orva::app::saveStampNow());
  });
  // File commands and windows are registered before a project is opened, so the menus know their
  // openers.
  orva::app::QtFileChooser chooser(&window);
  orva::app::registerFileCommands(window, chooser);
  orva::app::registerWindows(window);
  // A project named on the command line is opened before the window first shows.
  if (!started.projectPath.empty()) orva::OpenProjectFile(*state, asker, started.projectPath);
  window.show();
  return app.exec();
}
