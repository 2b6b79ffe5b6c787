// Makes the program's windows reachable from the main window's menus: one line per window.
#include "windows.h"

#include "exportmenu.h"
#include "mainwindow.h"

namespace orva::app {

void registerWindows(MainWindow& window) {
  registerExports(window);
}

}  // namespace orva::app
