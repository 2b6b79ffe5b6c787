// The eight result graphs of the graph window, drawn on a surface in twips, with the window's
// paging state and the working arrays that the graph-data export reads.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "graphs/surface.h"
#include "model/program.h"
#include "text/bitext.h"

namespace orva::graphs {

// The codes of AppState.GraphKind.
namespace kind {
inline constexpr int projectAndLimit = 6;
inline constexpr int balance = 7;
inline constexpr int monthly = 12;
inline constexpr int monthlyBuffer = 14;
inline constexpr int utilisation = 16;
inline constexpr int facades = 18;
inline constexpr int components = 50;
inline constexpr int layers = 60;
}  // namespace kind

bool IsGraphKind(int code);

// The designed window's outer height: the surface and 405 twips of title bar and borders.
inline constexpr double designedWindowHeight = 9000;
inline constexpr double windowFrameHeight = designedWindowHeight - surfaceHeight;

// What the graph window keeps between drawings (GraphWindow).
struct GraphView {
  int kind = 0;
  int GraphItem = 1;  // zone, buffer zone or component shown
  double Zoom = 1;    // 1 or 1.25
  bool ZoomBold = false;
  int PageStart = 0;    // code 50
  int RowsPerPage = 0;  // code 50
  int PageLastRow = 0;
  int PageLastItem = 0;
  // The window's outer height in twips (the surface's height and the frame), which the paging
  // of code 50 divides into rows; the designed window is 9000 high.
  double height = designedWindowHeight;
};

// Filled by each drawing; the export of the shown graph reads them.
struct WorkingArrays {
  std::array<Monthly, bufferMax + 1> Tub{};  // °C, [buffer zone][month 1..12]
  std::array<float, 12> QTf{}, Qresf{};      // MJ/m², [1..11]: orientations 1..10, bridges
  // Per component: cumulative depth at the end of layer i (m), x[0] = 0.
  std::array<std::array<float, layerMax + 2>, componentMax + 1> x{};
  // Per component: temperature factor at the inner face of layer i + 1 per section; [0] the
  // inner surface, [LayerCount + 1] the outside.
  std::array<std::array<std::array<float, 2>, layerMax + 2>, componentMax + 1> fR{};
};

struct Date {
  int day = 1, month = 1, year = 2000;
};

// "dd.mm.yyyy", as the graphs show the date.
std::string GraphDateText(const Date& d);
// "d.m.yyyy", as the export writes it.
std::string ExportDateText(const Date& d);

// The buttons and the message line after a drawing.
struct GraphOutcome {
  BiText message;             // lblMeld on red, empty when none
  bool disablePrint = false;  // cmdPrint and cmdExport are disabled
  bool nextVisible = false;   // cmdNext
  bool nextEnabled = true;
  bool exportAvailable = false;  // cmdExport may be shown (with ExportOn)
  bool exportEnabled = true;
  std::optional<std::string> failure;  // "Fehler ..." of a drawing that stopped
};

// The window title of the kind ("      Bilanzgrafik      "), empty for an unknown code.
BiText GraphTitle(int code);
// Caption of the window: program tag, title, object name.
std::string GraphCaption(const ProgramState& state, int code);

// Puts GraphItem in range for the kind (zones, buffer zones, the first shown component when
// `opening`) and PageStart at 1 or more.
void PrepareView(const ProgramState& state, GraphView& view, bool opening);

// Draws the graph of view.kind after the balance has run (the caller runs it). Never throws:
// an arithmetic failure stops the drawing and comes back as `failure`.
GraphOutcome DrawGraph(const ProgramState& state, GraphView& view, WorkingArrays& arrays,
                       Surface& surface, const Date& today);

// ">": the next zone, buffer zone, page or component of the kind, then redraw.
void NextItem(const ProgramState& state, GraphView& view);

// The components that code 60 shows: layered or ground, valid, with a U-value.
bool IsLayerGraphComponent(const Component& c);

// The temperature factors of every component 1..150 (code 60), into `arrays`.
void ComputeTemperatureFactors(const ProgramState& state, WorkingArrays& arrays);

}  // namespace orva::graphs
