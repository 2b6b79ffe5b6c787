// libFuzzer target: whatever project file opens and recomputes, every graph of the graph window
// (both zooms, every zone, buffer zone, component and page) draws inside the surface without a
// crash, fails only with "Fehler ...", and its export text holds no line feed.
#include <cmath>
#include <memory>
#include <string>

#include "balance/balance.h"
#include "building/standarduse.h"
#include "building/volumes.h"
#include "fuzzfiles.h"
#include "graphs/graph.h"
#include "graphs/graphexport.h"
#include "graphs/svgsurface.h"
#include "model/messagelines.h"
#include "shell/summary.h"

using namespace orva;

namespace {

// Checks every position against the designed surface, then hands it to the SVG writer.
class BoundedSurface : public graphs::SvgSurface {
 public:
  void text(double x, double y, const std::string& s, graphs::Rgb c) override {
    check(x, y, x, y);
    SvgSurface::text(x, y, s, c);
  }
  void line(double x1, double y1, double x2, double y2, graphs::Rgb c) override {
    check(x1, y1, x2, y2);
    SvgSurface::line(x1, y1, x2, y2, c);
  }
  void box(double x1, double y1, double x2, double y2, graphs::Rgb c) override {
    check(x1, y1, x2, y2);
    SvgSurface::box(x1, y1, x2, y2, c);
  }
  void filledBox(double x1, double y1, double x2, double y2, graphs::Rgb c) override {
    check(x1, y1, x2, y2);
    SvgSurface::filledBox(x1, y1, x2, y2, c);
  }

 private:
  static void check(double x1, double y1, double x2, double y2) {
    for (const double x : {x1, x2}) {
      fuzz::require(std::isfinite(x) && x >= 0 && x <= graphs::surfaceWidth, "x on the surface",
                    std::to_string(x));
    }
    for (const double y : {y1, y2}) {
      fuzz::require(std::isfinite(y) && y >= 0 && y <= graphs::surfaceHeight, "y on the surface",
                    std::to_string(y));
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::writeInput("input.do", data, size);
  auto state = fuzz::freshState();
  state->MonthDays = monthDaysOfYear;
  fuzz::FixedAsker asker(Answer::No);
  if (!ReadProjectHead(*state, path, asker).ok) return 0;
  RefreshSummary(*state);
  MessageLines lines;
  if (NcalcVolumes(*state, lines) || NcalcQth(*state)) return 0;
  NcalcBalance(*state);

  auto arrays = std::make_unique<graphs::WorkingArrays>();
  const graphs::Date day{15, 1, 2026};
  for (const int kind : {6, 7, 12, 14, 16, 18, 50, 60}) {
    for (const double zoom : {1.0, 1.25}) {
      graphs::GraphView view;
      view.kind = kind;
      view.Zoom = zoom;
      view.ZoomBold = zoom != 1;
      graphs::PrepareView(*state, view, true);
      // Enough steps to come round once for every kind.
      for (int step = 0; step < 9; ++step) {
        BoundedSurface surface;
        const graphs::GraphOutcome out = graphs::DrawGraph(*state, view, *arrays, surface, day);
        fuzz::require(!out.failure || out.failure->rfind("Fehler ", 0) == 0,
                      "a drawing fails with Fehler", out.failure.value_or(""));
        const std::string text = graphs::GraphExportText(*state, kind, *arrays, day);
        fuzz::require(text.find('\n') == std::string::npos, "export lines end in CR only");
        graphs::NextItem(*state, view);
      }
    }
  }
  return 0;
}
