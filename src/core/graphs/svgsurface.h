// A drawing surface that writes SVG text: byte for byte the same for the same drawing, so that
// graphs can be compared as golden files and handed to users as vector pictures.
#pragma once

#include <string>

#include "graphs/surface.h"

namespace orva::graphs {

class SvgSurface : public Surface {
 public:
  explicit SvgSurface(double width = surfaceWidth, double height = surfaceHeight);

  void clear() override;
  void text(double x, double y, const std::string& utf8, Rgb colour = black) override;
  void line(double x1, double y1, double x2, double y2, Rgb colour = black) override;
  void box(double x1, double y1, double x2, double y2, Rgb colour = black) override;
  void filledBox(double x1, double y1, double x2, double y2, Rgb colour = black) override;
  void setBold(bool bold) override { bold_ = bold; }
  bool bold() const override { return bold_; }

  // The whole document, in twips as user units and 1/15 of them as CSS pixels (96 dpi).
  std::string document() const;

 private:
  double width_, height_;
  std::string body_;
  bool bold_ = false;
};

}  // namespace orva::graphs
