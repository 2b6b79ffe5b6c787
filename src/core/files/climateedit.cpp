// Rules of the climate window.
#include "files/climateedit.h"

#include <cmath>

#include "text/number.h"

namespace orva {

namespace {

// Orientation of the radiation rows 1..5 of the grid.
constexpr int rowOrientation[climateGridRows] = {0, 9, 4, 2, 6, 8};
// Row labels used in the sum-mismatch message.
const char* const rowSymbol[climateGridRows] = {"Te", "GH", "GS", "GE", "GW", "GN"};

constexpr int teRow = 0;
constexpr int horizontalRow = 1;

// The year is taken as 365 days whatever the month lengths add up to.
double dayWeightedTe(const ClimateGrid& grid,
                     const std::array<std::int16_t, monthSlots>& monthDays) {
  // Example: Te 0 in every month except 10 in a 31-day month gives 310/365 ≈ 0.85.
  double sum = 0;
  for (int m = 1; m < monthSlots; ++m) {
    sum += static_cast<double>(grid.Var[ClimateCell(teRow, m)]) * monthDays[m];
  }
  return sum / 365;
}

BiText germanOnly(const std::string& text) {
  return {text, text};
}

}  // namespace

// Row 0 takes Te, and rows 1..5 take G at the orientation given by rowOrientation. Column 0 holds
// the year.
ClimateGrid GridFromClimate(const ClimateData& climate) {
  ClimateGrid grid;
  grid.Station = climate.Station;
  grid.Bemmet = climate.Bemmet;
  grid.H = climate.H;
  grid.Temin = climate.Temin;
  for (int m = 0; m < monthSlots; ++m) {
    grid.Var[ClimateCell(teRow, m)] = climate.Te[m];
    for (int r = horizontalRow; r < climateGridRows; ++r) {
      grid.Var[ClimateCell(r, m)] = climate.G[m][rowOrientation[r]];
    }
  }
  return grid;
}

// Rescales the other radiation rows from the typed horizontal values. Each takes the stored
// climate's ratio to horizontal for that month, rounded to a whole number. Example: stored
// horizontal 100, south 80 and typed 150 give Int(120.5) = 120.
void CalcClimate(ClimateGrid& grid, const ClimateData& current,
                 const std::array<std::int16_t, monthSlots>& monthDays) {
  grid.Var[ClimateCell(teRow, 0)] = static_cast<float>(RoundTo(dayWeightedTe(grid, monthDays), 1));
  std::array<double, climateGridRows> year{};
  for (int j = 1; j < monthSlots; ++j) {
    const double horizontal = current.G[j][9];
    // A month with no positive stored horizontal radiation keeps its typed values but adds nothing
    // to any year sum, not even the horizontal one.
    if (horizontal <= 0) continue;
    const double typed = grid.Var[ClimateCell(horizontalRow, j)];
    year[horizontalRow] += typed;
    for (int r = horizontalRow + 1; r < climateGridRows; ++r) {
      const double ratio = current.G[j][rowOrientation[r]] / horizontal;
      const float value = static_cast<float>(Int(ratio * typed + 0.5));
      grid.Var[ClimateCell(r, j)] = value;
      year[r] += value;
    }
  }
  // The year column is overwritten with the sums of the months that were used.
  for (int r = horizontalRow; r < climateGridRows; ++r) {
    grid.Var[ClimateCell(r, 0)] = static_cast<float>(year[r]);
  }
}

ClimateCheck CheckClimate(const ClimateGrid& grid, const ClimateData& current,
                          const std::array<std::int16_t, monthSlots>& monthDays) {
  // The checks run in order; the first one that fails returns its message with the flag set.
  if (grid.Station.empty() || grid.Bemmet.empty()) {
    return {germanOnly(" unvollständiger Text"), true};
  }
  if (grid.H < 0 || grid.H > 5000 || grid.Temin < -100 || grid.Temin > 10) {
    return {germanOnly(" h bzw. Temin unmöglich"), true};
  }
  const double mean = dayWeightedTe(grid, monthDays);
  // The year Te must match the day-weighted mean within 0.09, so a typed year value not
  // recalculated by CalcClimate fails.
  if (std::fabs(mean - grid.Var[ClimateCell(teRow, 0)]) > 0.09) {
    return {germanOnly(" Mittelwert Te_Monat = " + NumberText(RoundTo(mean, 2))), true};
  }
  for (int r = horizontalRow; r < climateGridRows; ++r) {
    double sum = 0;
    for (int m = 1; m < monthSlots; ++m) sum += grid.Var[ClimateCell(r, m)];
    // Each radiation row's months must add up to its year cell within 2.
    if (std::fabs(sum - grid.Var[ClimateCell(r, 0)]) > 2) {
      // The cells are single precision; so is the sum the user reads.
      const std::string shown = NumberText(static_cast<float>(sum));
      return {germanOnly(std::string(" Summe ") + rowSymbol[r] + "_Monat = " + shown), true};
    }
  }
  // Temin must be at least 1 below January's Te. Example: January −2 allows Temin up to −3.
  if (grid.Temin > static_cast<double>(grid.Var[ClimateCell(teRow, 1)]) - 1) {
    return {germanOnly(" Temin unmöglich"), true};
  }
  // When the stored remark contains "unveraendert", that station name cannot be reused.
  if (current.Bemmet.find("unveraendert") != std::string::npos && grid.Station == current.Station) {
    return {germanOnly(" geschützter Stationsname"), true};
  }
  return {{" Meteodaten definiert", " Données météo definis"}, false};
}

void ApplyClimate(ProgramState& state, const ClimateGrid& grid) {
  ClimateData& climate = state.data.climate;
  climate.Station = grid.Station;
  climate.Bemmet = grid.Bemmet;
  // The check has kept both within int16; an unchecked grid cannot break the stored value.
  climate.H = ToInt16(grid.H).value_or(climate.H);
  climate.Temin = ToInt16(grid.Temin).value_or(climate.Temin);
  for (int m = 0; m < monthSlots; ++m) {
    climate.Te[m] = grid.Var[ClimateCell(teRow, m)];
    for (int r = horizontalRow; r < climateGridRows; ++r) {
      climate.G[m][rowOrientation[r]] = grid.Var[ClimateCell(r, m)];
    }
  }
  // Results computed with the old climate no longer hold, so Valid is cleared.
  state.data.project.Valid = flagFalse;
}

}  // namespace orva
