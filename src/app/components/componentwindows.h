// Opening the component windows from the menu and from each other: one window of each kind,
// raised when it is already open.
#pragma once

#include "appcontext.h"

class QWidget;

namespace orva::app {

// frmBauteile.
void openComponentList(AppContext& context, QWidget& from);

// frmKwert on component `request` (0 = the one it showed last): an open editor is closed and
// opened again, so that it takes the request as a new activation does.
void openComponentEditor(AppContext& context, QWidget& from, int request = 0);

// The menu's "&Bauteile": the list once some component is defined, else the editor.
void openComponentsEntry(AppContext& context, QWidget& from);

// A secondary window of the main window above `from` that is still open, or null.
template <class Window>
Window* openWindowOf(QWidget& from);

// What a window keeps for the rest of the run (the editor's current component, the list's
// scroll position), held by the main window.
int rememberedValue(QWidget& from, const char* key, int fallback);
void rememberValue(QWidget& from, const char* key, int value);

}  // namespace orva::app

#include <QWidget>

#include "windowparts.h"

template <class Window>
Window* orva::app::openWindowOf(QWidget& from) {
  // A window closed a moment ago waits for its deletion; only a visible one counts.
  for (Window* w : rootWindow(from).findChildren<Window*>()) {
    if (w->isVisible()) return w;
  }
  return nullptr;
}
