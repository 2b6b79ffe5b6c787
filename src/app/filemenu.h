// The main window's file menu: open, save, save as, climate, standard, import, other catalog.
#pragma once

#include "files/projectfile.h"
#include "shell/filecommands.h"

namespace orva::app {

class MainWindow;

// Now, as a save stamps the project and the status line.
SaveStamp saveStampNow();

// Makes the file commands available in `window`; `chooser` shows the file dialogs.
void registerFileCommands(MainWindow& window, FileChooser& chooser);

}  // namespace orva::app
