// Opens help files in the two help viewers.
#include "showhelp.h"

#include <QWidget>

#include "pictureviewer.h"
#include "shell/help.h"
#include "textviewer.h"
#include "windowparts.h"

namespace orva::app {

namespace {

// A viewer closed a moment ago waits for its deletion; only a visible one counts as open.
template <class Viewer>
Viewer* openViewer(QWidget& owner) {
  for (Viewer* viewer : rootWindow(owner).findChildren<Viewer*>()) {
    if (viewer->isVisible()) return viewer;
  }
  return nullptr;
}

template <class Viewer>
void show(AppContext& context, QWidget& owner, const std::string& path) {
  if (Viewer* open = openViewer<Viewer>(owner)) {
    if (open->file() == path) {
      context.state.app.HelpFile = path;
      open->raise();
      open->activateWindow();
      return;
    }
    open->close();
  }
  context.state.app.HelpFile = path;
  auto* viewer = new Viewer(context, &rootWindow(owner));
  if (!viewer->load(path)) {
    delete viewer;
    return;
  }
  viewer->show();
}

}  // namespace

std::string helpFilePath(const ProgramState& state, const BiText& file) {
  return state.programFolder + "/" + state.text(file);
}

TextViewer* openTextViewer(QWidget& owner) {
  return openViewer<TextViewer>(owner);
}

PictureViewer* openPictureViewer(QWidget& owner) {
  return openViewer<PictureViewer>(owner);
}

void showHelp(AppContext& context, QWidget& owner, const std::string& path) {
  if (IsPictureFile(path)) {
    show<PictureViewer>(context, owner, path);
  } else {
    show<TextViewer>(context, owner, path);
  }
}

}  // namespace orva::app
