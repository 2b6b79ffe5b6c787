// The climate window's rules: grid order, Calc, the checks of OK and taking the grid over.
#include "files/climateedit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orva {
namespace {

// Slot 0 is the year and slots 1 to 12 are the months; the comments below read February as 28 days
// and the year as 365.
const auto& monthDays = monthDaysOfYear;

// Grid row r + 1 is stored in ClimateData::G column gridOrientations[r]; other G columns are never
// touched by the window.
constexpr int gridOrientations[] = {9, 4, 2, 6, 8};  // rows GH, GS, GE, GW, GN

// Davos as shipped; its published year sums GH 4793 and GN 1533 differ from the months by 1.
ClimateData davos() {
  ClimateData m;
  m.Station = "Davos";
  m.Bemmet = "SIA 2028:2010 Kompaktdaten (Ausgabe 2015), unveraendert";
  m.H = 1590;
  m.Temin = -13;
  m.Te = {3.6f, -4.7f, -4.2f, -1.1f, 1.8f, 7.2f, 9.9f, 12.3f, 12.3f, 8.4f, 5.1f, -0.7f, -3.4f};
  // Each row is the year sum in slot 0 followed by the twelve months. The GH months add up to 4794
  // and the GN months to 1534, one above the published year sums.
  const Monthly rows[] = {
      {4793, 182, 256, 429, 524, 603, 604, 619, 544, 407, 297, 184, 145},
      {4479, 402, 450, 536, 435, 324, 272, 297, 340, 360, 394, 342, 327},
      {3048, 147, 218, 348, 373, 340, 327, 335, 303, 241, 179, 130, 107},
      {2733, 166, 225, 329, 329, 276, 259, 265, 244, 205, 171, 135, 129},
      {1533, 94, 131, 196, 202, 161, 158, 150, 123, 96, 78, 73, 72},
  };
  // Copies row r into its orientation column, year slot included.
  for (int r = 0; r < 5; ++r) {
    for (int month = 0; month < monthSlots; ++month)
      m.G[month][gridOrientations[r]] = rows[r][month];
  }
  return m;
}

// The grid is flat, 13 cells per row. Row 0 is Te (cells 0 to 12), then GH from 13, GS from 26, GE
// from 39, GW from 52 and GN from 65. Each row starts with its year cell.
TEST(ClimateGrid, CellsFollowTheWindowOrder) {
  const ClimateGrid grid = GridFromClimate(davos());
  EXPECT_EQ(grid.Station, "Davos");
  EXPECT_EQ(grid.H, 1590);
  EXPECT_EQ(grid.Temin, -13);
  struct Cell {
    int index;
    float value;
  };
  // For example, cell 38 is 26 + 12, the GS December value 327. Cell 77 is 65 + 12, the GN
  // December value 72.
  const Cell cells[] = {{0, 3.6f}, {1, -4.7f}, {12, -3.4f}, {13, 4793}, {14, 182}, {26, 4479},
                        {38, 327}, {39, 3048}, {52, 2733},  {65, 1533}, {77, 72}};
  for (const Cell& c : cells) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(grid.Var[c.index], c.value);
  }
}

TEST(ClimateApply, TakesTheGridOverWithWholeAltitudeAndTemin) {
  struct Case {
    float h, temin;
    std::int16_t storedH, storedTemin;
    Flag modified;
  };
  const Case cases[] = {
      {1590.5f, -12.5f, 1590, -12, flagFalse},
      {1591.5f, -13.5f, 1592, -14, flagTrue},
      {0.4f, 0.6f, 0, 1, flagFalse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    auto s = std::make_unique<ProgramState>();
    s->data.climate = davos();
    // Column 1 is not one of the grid's five orientations, so ApplyClimate must leave it at 77.
    s->data.climate.G[5][1] = 77;  // derived by the balance, not by the window
    // Set to true so the test can see that applying clears it.
    s->data.project.Valid = flagTrue;
    // Modified must come out as it went in, whether it started true or false.
    s->app.Modified = c.modified;
    ClimateGrid grid = GridFromClimate(s->data.climate);
    grid.Station = "Davos neu";
    grid.Bemmet = "korrigiert";
    grid.H = c.h;
    grid.Temin = c.temin;
    // Giving each cell its own index plus 0.25 lets every stored value be traced back to exactly
    // one cell.
    for (int i = 0; i < climateGridCells; ++i) grid.Var[i] = i + 0.25f;
    ApplyClimate(*s, grid);
    const ClimateData& m = s->data.climate;
    EXPECT_EQ(m.Station, "Davos neu");
    EXPECT_EQ(m.Bemmet, "korrigiert");
    EXPECT_EQ(m.H, c.storedH);
    EXPECT_EQ(m.Temin, c.storedTemin);
    for (int month = 0; month < monthSlots; ++month) {
      EXPECT_EQ(m.Te[month], month + 0.25f);
      for (int r = 0; r < 5; ++r) {
        // Grid row r + 1 lands in column gridOrientations[r], for the year slot as well as the
        // months.
        EXPECT_EQ(m.G[month][gridOrientations[r]], ClimateCell(r + 1, month) + 0.25f);
      }
    }
    EXPECT_EQ(m.G[5][1], 77);
    // Taking new climate data over marks the balance as no longer valid.
    EXPECT_EQ(s->data.project.Valid, flagFalse);
    EXPECT_EQ(s->app.Modified, c.modified);
  }
}

// Every year cell is set to -1 and every facade month to 0, while Te and GH months keep Davos's
// values. Calc must therefore rebuild them. With GH equal to the current station's, the facades
// come back unchanged.
TEST(ClimateCalc, TheStationsOwnHorizontalValuesGiveBackItsFacades) {
  const ClimateData current = davos();
  ClimateGrid grid = GridFromClimate(current);
  for (int r = 0; r < climateGridRows; ++r) grid.Var[ClimateCell(r, 0)] = -1;
  for (int r = 2; r < climateGridRows; ++r) {
    for (int month = 1; month < monthSlots; ++month) grid.Var[ClimateCell(r, month)] = 0;
  }
  // The Te year is weighted by these day counts.
  CalcClimate(grid, current, monthDays);
  // Day-weighted mean 3.625 (the arithmetic one would be 3.575).
  EXPECT_FLOAT_EQ(grid.Var[0], 3.6f);
  for (int r = 1; r < climateGridRows; ++r) {
    SCOPED_TRACE(r);
    float sum = 0;
    for (int month = 1; month < monthSlots; ++month) {
      EXPECT_EQ(grid.Var[ClimateCell(r, month)], current.G[month][gridOrientations[r - 1]]);
      sum += grid.Var[ClimateCell(r, month)];
    }
    EXPECT_EQ(grid.Var[ClimateCell(r, 0)], sum);
  }
  // Year cells are recomputed from the months, so a published year figure is not kept.
  EXPECT_EQ(grid.Var[ClimateCell(1, 0)], 4794);  // the months' sum, not the published 4793
}

// The current GH is 100 in every month but July (0), and the grid GH is 3, so each facade month is
// scaled by 3/100. For example, GS becomes 150 × 0.03 = 4.5, which rounds to 5. July has no
// current horizontal radiation, so its facades keep 999 and its GH keeps 500.
TEST(ClimateCalc, ScalesTheCurrentFacadesAndSkipsMonthsWithoutHorizontalRadiation) {
  ClimateData current;
  for (int month = 1; month < monthSlots; ++month) {
    current.G[month][9] = month == 7 ? 0 : 100;
    current.G[month][4] = 150;
    current.G[month][2] = 50;
    current.G[month][6] = 60;
    current.G[month][8] = 25;
  }
  ClimateGrid grid;
  // The 999 filler makes every cell that Calc leaves alone stand out.
  for (int i = 0; i < climateGridCells; ++i) grid.Var[i] = 999;
  for (int month = 1; month < monthSlots; ++month) {
    // Only February has a temperature, so the day-weighted year mean is 36.5 × 28 / 365.
    grid.Var[ClimateCell(0, month)] = month == 2 ? 36.5f : 0;
    grid.Var[ClimateCell(1, month)] = month == 7 ? 500 : 3;
  }
  CalcClimate(grid, current, monthDays);

  EXPECT_FLOAT_EQ(grid.Var[0], 2.8f);  // 36.5 * 28 / 365
  // Int(x + 0.5): 4.5 -> 5, 1.5 -> 2, 1.8 -> 2, 0.75 -> 1.
  const float scaled[] = {3, 5, 2, 2, 1};
  for (int r = 1; r < climateGridRows; ++r) {
    SCOPED_TRACE(r);
    for (int month = 1; month < monthSlots; ++month) {
      EXPECT_EQ(grid.Var[ClimateCell(r, month)], month == 7 ? (r == 1 ? 500 : 999) : scaled[r - 1])
          << "month " << month;
    }
    // The skipped July is left out of every year sum, GH included: 11 × 3 = 33, not 533.
    EXPECT_EQ(grid.Var[ClimateCell(r, 0)], 11 * scaled[r - 1]);
  }
}

// Checks run in this order: text, then altitude and Temin range, then the Te mean, then the
// radiation sums row by row, then Temin against January, then the protected name. The first
// failure wins, as the combined cases show.
TEST(ClimateCheck, TheFirstFailingStepOfOkGivesItsMessage) {
  enum class Current { OtherStation, SameProtected, SameUnprotected };
  struct Case {
    const char* what;
    std::function<void(ClimateGrid&)> change;
    std::string message;  // "" = accepted
    Current current = Current::OtherStation;
  };
  // Te tolerance: the mean is 3.625, so 3.5 (off by 0.125) fails and 3.7 (off by 0.075) passes.
  // Raising January by 1 moves the mean by 31/365 to 3.71. For sums, a gap of 2 passes and 3
  // fails. January Te is -4.7, so Temin -5.2 fails and -5.7 passes. Cell 27 is GS January and cell
  // 66 is GN January, whose months sum to 1534.
  const Case cases[] = {
      {"unchanged", [](ClimateGrid&) {}, ""},
      {"no station", [](ClimateGrid& g) { g.Station = ""; }, " unvollständiger Text"},
      {"no remark", [](ClimateGrid& g) { g.Bemmet = ""; }, " unvollständiger Text"},
      {"no station and altitude too high",
       [](ClimateGrid& g) {
         g.Station = "";
         g.H = 6000;
       },
       " unvollständiger Text"},
      {"altitude below 0", [](ClimateGrid& g) { g.H = -1; }, " h bzw. Temin unmöglich"},
      {"altitude above 5000", [](ClimateGrid& g) { g.H = 5000.5f; }, " h bzw. Temin unmöglich"},
      {"Temin below -100", [](ClimateGrid& g) { g.Temin = -100.5f; }, " h bzw. Temin unmöglich"},
      {"Temin above 10", [](ClimateGrid& g) { g.Temin = 10.5f; }, " h bzw. Temin unmöglich"},
      {"limits themselves",
       [](ClimateGrid& g) {
         g.H = 5000;
         g.Temin = -100;
       },
       ""},
      {"year Te 3.5, day-weighted mean 3.625", [](ClimateGrid& g) { g.Var[0] = 3.5f; },
       " Mittelwert Te_Monat = 3.62"},
      {"year Te 3.7, within 0.09 of the day-weighted mean", [](ClimateGrid& g) { g.Var[0] = 3.7f; },
       ""},
      {"January warmer", [](ClimateGrid& g) { g.Var[1] = -3.7f; }, " Mittelwert Te_Monat = 3.71"},
      {"GH year 3 above the months", [](ClimateGrid& g) { g.Var[13] = 4797; },
       " Summe GH_Monat = 4794"},
      {"GH year 2 above the months", [](ClimateGrid& g) { g.Var[13] = 4796; }, ""},
      {"GS month 3 more", [](ClimateGrid& g) { g.Var[27] += 3; }, " Summe GS_Monat = 4482"},
      {"GE and GW wrong",
       [](ClimateGrid& g) {
         g.Var[40] += 5;
         g.Var[53] += 5;
       },
       " Summe GE_Monat = 3053"},
      {"GW wrong", [](ClimateGrid& g) { g.Var[53] += 5; }, " Summe GW_Monat = 2738"},
      {"GN fraction", [](ClimateGrid& g) { g.Var[66] += 3.3f; }, " Summe GN_Monat = 1537.3"},
      {"Temin January - 0.5", [](ClimateGrid& g) { g.Temin = -5.2f; }, " Temin unmöglich"},
      {"Temin January - 1", [](ClimateGrid& g) { g.Temin = -5.7f; }, ""},
      {"protected station name", [](ClimateGrid&) {}, " geschützter Stationsname",
       Current::SameProtected},
      {"protected data under a new name", [](ClimateGrid& g) { g.Station = "Davos 2"; }, "",
       Current::SameProtected},
      {"same name, own data", [](ClimateGrid&) {}, "", Current::SameUnprotected},
      {"protected and Temin impossible", [](ClimateGrid& g) { g.Temin = 0; }, " Temin unmöglich",
       Current::SameProtected},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClimateData current = davos();
    // A different current station name means the protected-name rule never applies.
    if (c.current == Current::OtherStation) current.Station = "Bern-Liebefeld";
    // Same name, but the remark no longer names the current edition, so the data count as the
    // user's own.
    if (c.current == Current::SameUnprotected) current.Bemmet = "eigene Werte";
    // The grid is always plain Davos; only current varies between the three setups.
    ClimateGrid grid = GridFromClimate(davos());
    c.change(grid);
    const ClimateCheck check = CheckClimate(grid, current, monthDays);
    if (c.message.empty()) {
      EXPECT_FALSE(check.error);
      // An accepted grid returns a bilingual confirmation.
      EXPECT_EQ(check.message, (BiText{" Meteodaten definiert", " Données météo definis"}));
    } else {
      EXPECT_TRUE(check.error);
      // Error messages carry the same text in both languages.
      EXPECT_EQ(check.message, (BiText{c.message, c.message}));
    }
  }
}

}  // namespace
}  // namespace orva
