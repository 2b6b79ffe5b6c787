// Makes the program's windows reachable from the main window's menus.
#pragma once

namespace orva::app {

class MainWindow;

// Registers the opener of every window the program has with the main window.
void registerWindows(MainWindow& window);

}  // namespace orva::app
