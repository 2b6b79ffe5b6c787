// Makes the program's windows reachable from the main window's menus: one line per window.
#include "windows.h"

#include "exportmenu.h"
#include "graphs/graphwindow.h"
#include "mainwindow.h"
#include "reports/printwindow.h"

namespace orva::app {

void registerWindows(MainWindow& window) {
  registerExports(window);
  registerGraphWindow(window);
  registerPrintWindow(window);
}

}  // namespace orva::app
