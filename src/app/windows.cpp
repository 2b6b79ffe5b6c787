// Makes the program's windows reachable from the main window's menus: one line per window.
#include "windows.h"

#include "balance/balancewindow.h"
#include "building/identificationwindow.h"
#include "building/standardwindow.h"
#include "building/volumeswindow.h"
#include "components/componentwindows.h"
#include "envelope/envelopewindow.h"
#include "envelope/horizonwindow.h"
#include "exportmenu.h"
#include "files/catalogwindow.h"
#include "files/climatewindow.h"
#include "graphs/graphwindow.h"
#include "mainwindow.h"
#include "reports/printwindow.h"
#include "shell/settingswindow.h"

namespace orva::app {

namespace {

// Shows the window of type W, raising the one already open instead of opening a second; `make`
// builds a new one as a child of the main window.
template <class W, class Make>
MainWindow::Opener openOnce(MainWindow& main, Make make) {
  return [&main, make] {
    for (W* open : main.findChildren<W*>(Qt::FindDirectChildrenOnly)) {
      if (open->isVisible()) {
        open->raise();
        open->activateWindow();
        return;
      }
    }
    W* w = make();
    w->show();
    w->activateWindow();
  };
}

template <class W>
MainWindow::Opener openOnce(MainWindow& main) {
  return openOnce<W>(main, [&main] { return new W(main.context(), &main); });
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
  window.registerOpener("mnuHuelle", openOnce<EnvelopeWindow>(window));
  window.registerOpener("mnuHorizont", openOnce<HorizonProfileWindow>(window));
  window.registerOpener("mnuBilanz", openOnce<BalanceWindow>(window, [w] {
                          return new BalanceWindow(w->context(), w, [w] { w->refresh(); });
                        }));
  registerExports(window);
  registerGraphWindow(window);
  registerPrintWindow(window);
}

}  // namespace orva::app
