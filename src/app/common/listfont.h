// The font of the monospaced lists and tables, whose columns are counted in characters.
#pragma once

#include <QFont>

namespace orva::app {

// The system's fixed-pitch font at 9 pt, where the windows name "Lucida Console" 9.
QFont listFont();

}  // namespace orva::app
