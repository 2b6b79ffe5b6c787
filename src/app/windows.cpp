// Makes the program's windows reachable from the main window's menus: one line per window.
#include "windows.h"

#include "components/componentwindows.h"
#include "exportmenu.h"
#include "files/catalogwindow.h"
#include "graphs/graphwindow.h"
#include "mainwindow.h"
#include "reports/printwindow.h"

namespace orva::app {

void registerWindows(MainWindow& window) {
  MainWindow* w = &window;
  w->registerOpener("mnuBauteile", [w] { openComponentsEntry(w->context(), *w); });
  w->registerOpener("mnuBaukatalog", [w] { openCatalogWindow(w->context(), *w, false); });
  registerExports(window);
  registerGraphWindow(window);
  registerPrintWindow(window);
}

}  // namespace orva::app
