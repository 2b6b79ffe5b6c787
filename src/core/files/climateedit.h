// The climate window's rules: deriving year and façade values, checking and taking over.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/climate.h"
#include "model/program.h"
#include "text/bitext.h"

namespace orva {

inline constexpr int climateGridRows = 6;  // Te, GH, GS, GE, GW, GN
inline constexpr int climateGridCells = climateGridRows * monthSlots;

// The window's working copy, edited freely until OK takes it over.
struct ClimateGrid {
  // txtVar: row r at r * 13, the year first, then January..December.
  std::array<float, climateGridCells> Var{};
  std::string Station;
  std::string Bemmet;
  float H = 0;      // m, as typed; whole only when taken over
  float Temin = 0;  // °C, as typed
};

// Index of a cell: row 0..5, month 0 (year) .. 12.
constexpr int ClimateCell(int row, int month) {
  return row * monthSlots + month;
}

ClimateGrid GridFromClimate(const ClimateData& climate);

// Derives the Te year value and the radiation year values, and scales the façade values of
// `current` (the project's climate) to the horizontal values typed in the grid. Months where
// `current` has no horizontal radiation keep their façade cells and stay out of the year sums.
void CalcClimate(ClimateGrid& grid, const ClimateData& current,
                 const std::array<std::int16_t, monthSlots>& monthDays);

struct ClimateCheck {
  BiText message;
  bool error = false;
};

// The first failing check of OK, or the success text. `current` is the project's climate,
// whose unchanged station data may only be redefined under another station name.
ClimateCheck CheckClimate(const ClimateGrid& grid, const ClimateData& current,
                          const std::array<std::int16_t, monthSlots>& monthDays);

// Takes a checked grid over into the project's climate; the balance is no longer valid, but the
// modified flag stays as it was.
void ApplyClimate(ProgramState& state, const ClimateGrid& grid);

}  // namespace orva
