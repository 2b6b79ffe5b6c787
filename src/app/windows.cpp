// Makes the program's windows reachable from the main window's menus: one line per window.
#include "windows.h"

#include "balance/balancewindow.h"
#include "components/componentwindows.h"
#include "envelope/envelopewindow.h"
#include "envelope/horizonwindow.h"
#include "exportmenu.h"
#include "files/catalogwindow.h"
#include "graphs/graphwindow.h"
#include "mainwindow.h"
#include "reports/printwindow.h"

namespace orva::app {

namespace {

// Raises the window when it is open; otherwise `make` builds it as a child of the main window.
template <class Window, class Make>
void openOnce(MainWindow& main, const char* name, Make make) {
  for (auto* w :
       main.findChildren<Window*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)) {
    if (w->isVisible()) {
      w->raise();
      w->activateWindow();
      return;
    }
  }
  Window* w = make();
  w->show();
  w->activateWindow();
}

}  // namespace

void registerWindows(MainWindow& window) {
  MainWindow* main = &window;
  window.registerOpener("mnuHuelle", [main] {
    openOnce<EnvelopeWindow>(*main, "Trans",
                             [main] { return new EnvelopeWindow(main->context(), main); });
  });
  window.registerOpener("mnuBilanz", [main] {
    openOnce<BalanceWindow>(*main, "Bilanz", [main] {
      return new BalanceWindow(main->context(), main, [main] { main->refresh(); });
    });
  });
  window.registerOpener("mnuHorizont", [main] {
    openOnce<HorizonProfileWindow>(
        *main, "frmHorizont", [main] { return new HorizonProfileWindow(main->context(), main); });
  });
  MainWindow* w = &window;
  w->registerOpener("mnuBauteile", [w] { openComponentsEntry(w->context(), *w); });
  w->registerOpener("mnuBaukatalog", [w] { openCatalogWindow(w->context(), *w, false); });
  registerExports(window);
  registerGraphWindow(window);
  registerPrintWindow(window);
}

}  // namespace orva::app
