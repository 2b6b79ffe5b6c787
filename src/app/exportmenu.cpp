// The export commands of the main window, run through the core and followed by a refresh.
#include "exportmenu.h"

#include <QClipboard>
#include <QGuiApplication>

#include "export/geak.h"
#include "export/materials.h"
#include "export/polysun.h"
#include "filemenu.h"
#include "mainwindow.h"
#include "qtext.h"

namespace orva::app {

// Each opener keeps references to window, its state and its asker, so the window must outlive
// them. Both file exports take the current time, and every export ends with a refresh.
void registerExports(MainWindow& window) {
  ProgramState& state = window.context().state;
  Asker& asker = window.context().asker;
  window.registerOpener("mnuExportGeak", [&window, &state, &asker] {
    ExportGeak(state, asker, saveStampNow().time);
    window.refresh();
  });
  window.registerOpener("mnuExportPolysun", [&window, &state, &asker] {
    ExportPolysun(state, asker, saveStampNow().time);
    window.refresh();
  });
  window.registerOpener("mnuExportMatAuszug", [&window, &state, &asker] {
    const SaveStamp now = saveStampNow();
    // The clipboard is emptied and refilled only when the extract yields text.
    if (const std::optional<std::string> text = MaterialExtract(state, asker, now.date, now.time)) {
      QClipboard* clipboard = QGuiApplication::clipboard();
      clipboard->clear();
      clipboard->setText(toQt(*text));
    }
    window.refresh();
  });
}

}  // namespace orva::app
