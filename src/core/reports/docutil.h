// Small layout helpers shared by the documents.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "model/program.h"
#include "reports/page.h"
#include "text/evalinput.h"

namespace orva::reports {

// FormatField of a value computed in double and stored as a single.
inline std::string F(double x, int width, int decimals) {
  return FormatField(static_cast<float>(x), width, decimals);
}

// a / b, or 0 where the divisor is 0: a document shows no "#" run for a missing area.
inline double Ratio(double a, double b) {
  return b != 0 ? a / b : 0.0;
}

inline bool HasFraction(float x) {
  return x != std::floor(x);
}

// Column width of a table with one column per thermal zone.
inline int ZoneWidth(int n) {
  static constexpr int widths[] = {17, 17, 17, 14, 11, 9, 8, 7};
  return widths[std::clamp(n, 0, 7)];
}

// Column width of a table with one column per buffer zone.
inline int BufferWidth(int n) {
  static constexpr int widths[] = {17, 17, 17, 15, 12, 10, 9, 8};
  return widths[std::clamp(n, 0, 7)];
}

inline int ZoneCount(const ProjectData& d) {
  return std::clamp<int>(d.project.ZoneCount, 0, zoneMax);
}

inline int BufferCount(const ProjectData& d) {
  return std::clamp<int>(d.project.BufferCount, 0, bufferMax);
}

inline bool KWh(const ProjectData& d) {
  return d.standard.HeaderLine[0] == "kWh";
}

}  // namespace orva::reports
