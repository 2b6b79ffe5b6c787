// Remembered window placement.
#include "placement.h"

#include <QWidget>
#include <cmath>

namespace orva::app {

namespace {
// The result is rounded to the nearest pixel. For example, 7500 twips gives 500 px, and 100 twips
// gives 6.67, so 7 px.
int pixels(double twips) {
  return int(std::lround(twips / twipsPerPixel));
}
}  // namespace

void restorePlacement(QWidget& window, const WindowPlacement& placement,
                      const PlacementLimits& limits) {
  QSize size = window.size();
  if (placement.Width > limits.minWidth) size.setWidth(pixels(placement.Width));
  if (placement.Height > limits.minHeight) size.setHeight(pixels(placement.Height));
  window.resize(size);
  QPoint pos = window.pos();
  // A left or top of 0 counts as not remembered, so that coordinate keeps its current value. If
  // both are 0, the window is not moved.
  if (placement.Left != 0) pos.setX(pixels(placement.Left));
  if (placement.Top != 0) pos.setY(pixels(placement.Top));
  if (placement.Left != 0 || placement.Top != 0) window.move(pos);
}

void rememberPlacement(const QWidget& window, WindowPlacement& placement) {
  // The values are stored as float twips, so a round trip through restorePlacement() returns the
  // same pixels.
  placement.Left = float(window.x() * twipsPerPixel);
  placement.Top = float(window.y() * twipsPerPixel);
  placement.Width = float(window.width() * twipsPerPixel);
  placement.Height = float(window.height() * twipsPerPixel);
}

}  // namespace orva::app
