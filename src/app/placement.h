// Remembered window placement: size and position of a secondary window for the rest of the run.
#pragma once

#include "model/program.h"

class QWidget;

namespace orva::app {

// Placements are kept in twips, as the windows' sizes are given; Qt's logical pixel is 1/96 inch.
inline constexpr double twipsPerPixel = 15;

struct PlacementLimits {
  double minWidth = 0;   // twips; a remembered width at or below is not restored
  double minHeight = 0;  // twips
};

// Restores what was remembered: width and height above their limits, left and top when not 0.
void restorePlacement(QWidget& window, const WindowPlacement& placement,
                      const PlacementLimits& limits);

// Keeps position and size; the font size stays as it is.
void rememberPlacement(const QWidget& window, WindowPlacement& placement);

}  // namespace orva::app
