// The drawing surface the graphs are drawn on: positions in twips from the top left corner, y
// growing downwards, and four primitives in RGB colours.
#pragma once

#include <cstdint>
#include <string>

namespace orva::graphs {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb green{0, 255, 0};
inline constexpr Rgb blue{0, 0, 255};

inline constexpr double surfaceWidth = 11280;  // twips, as the window is designed
inline constexpr double surfaceHeight = 8595;  // twips
inline constexpr double fontTwips = 195;       // 9.75 points, the designed sans-serif

class Surface {
 public:
  virtual ~Surface() = default;
  // Clears the surface to white and sets the normal weight.
  virtual void clear() = 0;
  // (x, y) is the top left corner of the text.
  virtual void text(double x, double y, const std::string& utf8, Rgb colour = black) = 0;
  virtual void line(double x1, double y1, double x2, double y2, Rgb colour = black) = 0;
  // Outline of the box with the two corners; the corners may come in any order.
  virtual void box(double x1, double y1, double x2, double y2, Rgb colour = black) = 0;
  virtual void filledBox(double x1, double y1, double x2, double y2, Rgb colour = black) = 0;
  virtual void setBold(bool bold) = 0;
  virtual bool bold() const = 0;
};

// Texts that the graphs draw in normal weight whatever the zoom: the weight is restored after.
class NormalWeight {
 public:
  explicit NormalWeight(Surface& s) : surface_(s), was_(s.bold()) { s.setBold(false); }
  ~NormalWeight() { surface_.setBold(was_); }
  NormalWeight(const NormalWeight&) = delete;
  NormalWeight& operator=(const NormalWeight&) = delete;

 private:
  Surface& surface_;
  bool was_;
};

// A surface that draws nothing: the export needs the working arrays of a drawing only.
class NullSurface : public Surface {
 public:
  void clear() override { bold_ = false; }
  void text(double, double, const std::string&, Rgb) override {}
  void line(double, double, double, double, Rgb) override {}
  void box(double, double, double, double, Rgb) override {}
  void filledBox(double, double, double, double, Rgb) override {}
  void setBold(bool bold) override { bold_ = bold; }
  bool bold() const override { return bold_; }

 private:
  bool bold_ = false;
};

}  // namespace orva::graphs
