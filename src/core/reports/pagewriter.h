// The primitives every printed document is written with; renderers put them on paper or text.
#pragma once

#include <optional>
#include <string>

namespace orva {

struct PrintFont {
  std::string name;
  bool bold = false;
  float size = 10;  // pt
  bool operator==(const PrintFont&) const = default;
};

// Positions are inches from the top of the printable area. A line is fontSize/60 inch high in
// every renderer, so that page breaks fall on the same lines on paper and in text.
class PageWriter {
 public:
  virtual ~PageWriter() = default;
  virtual void setFont(const PrintFont& font) = 0;
  virtual void text(const std::string& s) = 0;
  // Moves to column n (1 = left edge); past it already, to column n of the next line.
  virtual void column(int n) = 0;
  virtual void endLine() = 0;
  virtual void newPage() = 0;
  virtual void endDocument() = 0;
  virtual double position() const = 0;
  // The system's description of a failure of the device (no printer, a file that cannot be
  // written); nullopt while all is well.
  virtual std::optional<std::string> failure() const { return std::nullopt; }
};

inline double lineHeight(float fontSize) {
  return fontSize / 60.0;
}

}  // namespace orva
