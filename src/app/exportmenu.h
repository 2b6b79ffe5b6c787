// The main window's export menu: the GEAK and Polysun files and the material extract.
#pragma once

namespace orva::app {

class MainWindow;

// Makes the three export items available in `window`; the main window enables them while the
// balance is valid and the project has a short name.
void registerExports(MainWindow& window);

}  // namespace orva::app
