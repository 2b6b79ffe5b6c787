// Opening the component windows.
#include "componentwindows.h"

#include <QVariant>

#include "componenteditor.h"
#include "componentlistwindow.h"
#include "model/project.h"

namespace orva::app {

// Reads a dynamic property stored on the main window. A key that was never set gives an invalid
// QVariant, so the fallback is returned; for example, the first read of the list's scroll position
// before any rememberValue call.
int rememberedValue(QWidget& from, const char* key, int fallback) {
  const QVariant v = rootWindow(from).property(key);
  return v.isValid() ? v.toInt() : fallback;
}

void rememberValue(QWidget& from, const char* key, int value) {
  rootWindow(from).setProperty(key, value);
}

// Only one list window is kept: if one is already visible, it is raised and focused instead of a
// second being built.
void openComponentList(AppContext& context, QWidget& from) {
  if (auto* open = openWindowOf<ComponentListWindow>(from)) {
    open->raise();
    open->activateWindow();
    return;
  }
  // Parenting the window to the main window rather than to `from` ties its lifetime to the main
  // window, and lets openWindowOf find it among the main window's children.
  auto* w = new ComponentListWindow(context, &rootWindow(from));
  w->show();
  w->activateWindow();
}

void openComponentEditor(AppContext& context, QWidget& from, int request) {
  QWidget& root = rootWindow(from);
  if (auto* open = openWindowOf<ComponentEditor>(from)) open->close();
  auto* w = new ComponentEditor(context, &root, request);
  w->show();
  w->activateWindow();
}

// The search stops at the first defined number from 1 up to componentMax. With none defined, the
// editor opens with its default request 0.
void openComponentsEntry(AppContext& context, QWidget& from) {
  for (int i = 1; i <= componentMax; ++i) {
    if (IsComponentPresent(context.state.data, i)) {
      openComponentList(context, from);
      return;
    }
  }
  openComponentEditor(context, from);
}

}  // namespace orva::app
