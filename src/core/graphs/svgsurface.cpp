// SVG text of a drawing.
#include "graphs/svgsurface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orva::graphs {

namespace {

// Twips to at most two decimals, without trailing zeros, so that the text is stable.
std::string num(double v) {
  // Non-finite values are written as 0, so NaN or infinity never reaches the SVG text.
  if (!std::isfinite(v)) v = 0;
  const double r = std::round(v * 100) / 100;
  char buf[64];
  // The r == 0 test turns a negative zero into 0.0. For example, -0.001 rounds to -0.0 and prints
  // as "0", not "-0".
  std::snprintf(buf, sizeof buf, "%.2f", r == 0 ? 0.0 : r);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  // "%.2f" always writes a point, so the zero loop stops there at the latest. For example, "12.50"
  // becomes "12.5", and "180.00" becomes "180." and then "180".
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string colourText(Rgb c) {
  char buf[8];
  // Eight bytes hold '#', two hex digits for each 8-bit channel, and the terminator.
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

std::string escaped(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  // The four markup characters are replaced by entities. Bytes from 0x80 up pass through unchanged
  // as unsigned, so UTF-8 sequences stay whole.
  for (const char ch : s) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        // Control characters are not allowed in XML text.
        if (static_cast<unsigned char>(ch) >= 0x20) out += ch;
    }
  }
  return out;
}

// The baseline below the top of a text line of the designed font.
constexpr double ascentTwips = 180;

}  // namespace

SvgSurface::SvgSurface(double width, double height) : width_(width), height_(height) {}

void SvgSurface::clear() {
  // Only the drawn elements are dropped; document() adds the header and the white background each
  // time.
  body_.clear();
  bold_ = false;
}

void SvgSurface::text(double x, double y, const std::string& utf8, Rgb colour) {
  // SVG places text by its baseline, while the surface gives the top. A text at y = 1000 gets y =
  // 1180.
  body_ += "<text x=\"" + num(x) + "\" y=\"" + num(y + ascentTwips) + "\"";
  if (bold_) body_ += " font-weight=\"bold\"";
  // Black is the SVG default fill, so it is left out.
  if (!(colour == black)) body_ += " fill=\"" + colourText(colour) + "\"";
  body_ += ">" + escaped(utf8) + "</text>\n";
}

void SvgSurface::line(double x1, double y1, double x2, double y2, Rgb colour) {
  // The stroke is always written, because SVG lines have no stroke by default.
  body_ += "<line x1=\"" + num(x1) + "\" y1=\"" + num(y1) + "\" x2=\"" + num(x2) + "\" y2=\"" +
           num(y2) + "\" stroke=\"" + colourText(colour) + "\"/>\n";
}

void SvgSurface::box(double x1, double y1, double x2, double y2, Rgb colour) {
  // The smaller corner and the absolute size accept corners in either order. (500,300)-(100,100)
  // gives x=100, y=100, width=400, height=200.
  body_ += "<rect x=\"" + num(std::min(x1, x2)) + "\" y=\"" + num(std::min(y1, y2)) +
           "\" width=\"" + num(std::fabs(x2 - x1)) + "\" height=\"" + num(std::fabs(y2 - y1)) +
           "\" fill=\"none\" stroke=\"" + colourText(colour) + "\"/>\n";
}

void SvgSurface::filledBox(double x1, double y1, double x2, double y2, Rgb colour) {
  body_ += "<rect x=\"" + num(std::min(x1, x2)) + "\" y=\"" + num(std::min(y1, y2)) +
           "\" width=\"" + num(std::fabs(x2 - x1)) + "\" height=\"" + num(std::fabs(y2 - y1)) +
           "\" fill=\"" + colourText(colour) + "\"/>\n";
}

std::string SvgSurface::document() const {
  // At the default size this gives 752 by 573 CSS pixels, and a stroke width of 15 twips is 1
  // pixel.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         num(width_ / 15) + "px\" height=\"" + num(height_ / 15) + "px\" viewBox=\"0 0 " +
         num(width_) + " " + num(height_) +
         "\" font-family=\"Arial, 'Liberation Sans', Helvetica, 'DejaVu Sans Condensed', "
         "sans-serif\" font-size=\"" +
         num(fontTwips) +
         "\" stroke-width=\"15\" xml:space=\"preserve\" style=\"white-space:pre\">\n"
         "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n" +
         body_ + "</svg>\n";
}

}  // namespace orva::graphs
