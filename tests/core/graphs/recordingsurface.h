// A surface that keeps every primitive, so that tests can find what a graph drew and where.
#pragma once

#include <string>
#include <vector>

#include "graphs/surface.h"

namespace orva::test {

struct Drawn {
  enum Kind { Text, Line, Box, FilledBox } kind;
  double x1, y1, x2, y2;
  std::string text;
  graphs::Rgb colour;
  bool bold;
};

class RecordingSurface : public graphs::Surface {
 public:
  std::vector<Drawn> items;

  void clear() override {
    items.clear();
    bold_ = false;
  }
  void text(double x, double y, const std::string& s, graphs::Rgb c) override {
    items.push_back({Drawn::Text, x, y, x, y, s, c, bold_});
  }
  void line(double x1, double y1, double x2, double y2, graphs::Rgb c) override {
    items.push_back({Drawn::Line, x1, y1, x2, y2, {}, c, bold_});
  }
  void box(double x1, double y1, double x2, double y2, graphs::Rgb c) override {
    items.push_back({Drawn::Box, x1, y1, x2, y2, {}, c, bold_});
  }
  void filledBox(double x1, double y1, double x2, double y2, graphs::Rgb c) override {
    items.push_back({Drawn::FilledBox, x1, y1, x2, y2, {}, c, bold_});
  }
  void setBold(bool bold) override { bold_ = bold; }
  bool bold() const override { return bold_; }

  // The first text that equals `s`, or null.
  const Drawn* findText(const std::string& s) const {
    for (const Drawn& d : items) {
      if (d.kind == Drawn::Text && d.text == s) return &d;
    }
    return nullptr;
  }
  // The first text that starts with `s`, or null.
  const Drawn* findTextStarting(const std::string& s) const {
    for (const Drawn& d : items) {
      if (d.kind == Drawn::Text && d.text.rfind(s, 0) == 0) return &d;
    }
    return nullptr;
  }
  std::vector<const Drawn*> all(Drawn::Kind kind) const {
    std::vector<const Drawn*> out;
    for (const Drawn& d : items) {
      if (d.kind == kind) out.push_back(&d);
    }
    return out;
  }
  // No primitive leaves the designed surface.
  bool withinSurface() const {
    for (const Drawn& d : items) {
      for (const double x : {d.x1, d.x2}) {
        if (x < 0 || x > graphs::surfaceWidth) return false;
      }
      for (const double y : {d.y1, d.y2}) {
        if (y < 0 || y > graphs::surfaceHeight) return false;
      }
    }
    return true;
  }

 private:
  bool bold_ = false;
};

}  // namespace orva::test
