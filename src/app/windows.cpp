// Makes the program's windows reachable from the main window's menus: one line per window.
#include "windows.h"

#include "building/identificationwindow.h"
#include "building/standardwindow.h"
#include "building/volumeswindow.h"
#include "components/componentwindows.h"
#include "exportmenu.h"
#include "files/catalogwindow.h"
#include "files/climatewindow.h"
#include "graphs/graphwindow.h"
#include "mainwindow.h"
#include "reports/printwindow.h"
#include "shell/settingswindow.h"

namespace orva::app {

namespace {

// Shows the window of type W, raising the one already open instead of opening a second.
template <class W>
MainWindow::Opener openOnce(MainWindow& main) {
  return [&main] {
    for (W* open : main.findChildren<W*>(Qt::FindDirectChildrenOnly)) {
      if (open->isVisible()) {
        open->raise();
        open->activateWindow();
        return;
      }
    }
    auto* w = new W(main.context(), &main);
    w->show();
    w->activateWindow();
  };
}

}  // namespace

void registerWindows(MainWindow& window) {
  MainWindow* w = &window;
  w->registerOpener("mnuBauteile", [w] { openComponentsEntry(w->context(), *w); });
  w->registerOpener("mnuBaukatalog", [w] { openCatalogWindow(w->context(), *w, false); });
  window.registerOpener("mnuObjekt", openOnce<IdentificationWindowUi>(window));
  window.registerOpener("mnuVolumen", openOnce<VolumesWindowUi>(window));
  window.registerOpener("mnuStandard", openOnce<StandardWindowUi>(window));
  window.registerOpener("mnuMeteodaten", openOnce<ClimateWindowUi>(window));
  window.registerOpener("mnuBenutzung", openOnce<SettingsWindowUi>(window));
  registerExports(window);
  registerGraphWindow(window);
  registerPrintWindow(window);
}

}  // namespace orva::app
