// The drawing surface of the graphs on a QPainter: the graph window, the printer and PNG files.
#pragma once

#include <QFont>
#include <QImage>
#include <string>

#include "graphs/surface.h"

class QPainter;

namespace orva {

class QtSurface : public graphs::Surface {
 public:
  // `pixelsPerTwip` maps twips to the painter's device: 1/15 on a screen at 100 %.
  QtSurface(QPainter& painter, double pixelsPerTwip);

  void clear() override;
  void text(double x, double y, const std::string& utf8, graphs::Rgb colour) override;
  void line(double x1, double y1, double x2, double y2, graphs::Rgb colour) override;
  void box(double x1, double y1, double x2, double y2, graphs::Rgb colour) override;
  void filledBox(double x1, double y1, double x2, double y2, graphs::Rgb colour) override;
  void setBold(bool bold) override;
  bool bold() const override { return bold_; }

 private:
  QPainter& painter_;
  double k_;
  QFont font_;
  bool bold_ = false;
};

// An image of the designed surface size at `scale` device pixels per logical pixel, white.
QImage graphImage(double scale);

}  // namespace orva
