// Makes the program's windows reachable from the main window's menus: one line per window.
#include "windows.h"

#include "mainwindow.h"

namespace orva::app {

void registerWindows(MainWindow& window) {
  (void)window;  // the edit windows register here as they are built
}

}  // namespace orva::app
