// The summary panel's texts, the display unit and the menu items that follow the project state.
#include "shell/summary.h"

#include <gtest/gtest.h>

#include <memory>

namespace orva {
namespace {

// A project with the unit line "kWh", an energy reference area, a stored QhStd, a limit Qhli and
// one Qh result. Validity flags are left at their defaults for each test to set.
std::unique_ptr<ProgramState> computedProject() {
  auto s = std::make_unique<ProgramState>();
  s->ProgramTag = "ORVA-S-55";
  s->data.project.ShortName = "haus";
  s->data.standard.HeaderLine[0] = "kWh";
  s->data.standard.CategoryName[0] = "SIA 380/1:2016";
  s->data.zones[0].AE = 148.26f;
  s->data.balances[0].QhStd = 101.0f;  // MJ/m2
  s->data.balances[0].Qhli = 35.04f;   // display unit
  s->data.balances[0].Qh[0] = 90.0f;
  return s;
}

// Because the unit line is "kWh", the factor 3.6 is stored. Qh[0] 90 / 3.6 gives "25". The area
// 148.26 is shown with one decimal as "148.3". No station is set, so meteo shows ".", and
// BufferCount 0 keeps the buffer graph off.
TEST(Summary, ShowsTheStoredResultsInTheDisplayUnit) {
  auto s = computedProject();
  s->data.project.VolumValid = flagTrue;
  s->data.project.Valid = flagTrue;
  s->data.project.Obj[35] = "12.12.2026";
  const Summary r = RefreshSummary(*s);
  EXPECT_EQ(r.caption, "ORVA-S-55      haus");
  EXPECT_EQ(s->data.project.UnitFactor, 3.6f);
  EXPECT_EQ(s->data.project.UnitLabel, "kWh/m2");
  EXPECT_EQ(r.standard, "SIA 380/1:2016");
  EXPECT_EQ(r.meteo, ".");
  EXPECT_EQ(r.ebf, "148.3   m2");
  EXPECT_EQ(r.qh, "28.1   35   kWh/m2");  // 101 / 3.6 = 28.06
  EXPECT_EQ(r.qheff, "25   kWh/m2");
  EXPECT_EQ(r.datum, "12.12.2026");
  EXPECT_TRUE(r.projectAndLimitGraph);
  EXPECT_TRUE(r.balanceGraphs);
  EXPECT_TRUE(r.exports);
  EXPECT_FALSE(r.bufferGraph);
}

// From the rows: the limit graph needs Valid without Deviations, the balance graphs need Valid,
// and the exports need Valid and a non-empty name. The buffer graph follows a non-zero buffer
// count even when the project is invalid.
TEST(Summary, MenuRulesFollowValidityDeviationsNameAndBufferZones) {
  struct Case {
    Flag valid;
    Flag deviations;
    const char* name;
    int buffers;
    bool limitGraph, balanceGraphs, exports, bufferGraph;
  };
  const Case cases[] = {
      {flagTrue, flagFalse, "haus", 0, true, true, true, false},
      {flagTrue, flagTrue, "haus", 0, false, true, true, false},
      {flagTrue, flagFalse, "", 2, true, true, false, true},
      {flagFalse, flagFalse, "haus", 2, false, false, false, true},
      {1, flagFalse, "haus", 0, false, false, false, false},  // only -1 counts as set
  };
  for (const Case& c : cases) {
    auto s = computedProject();
    s->data.project.Valid = c.valid;
    s->data.project.Deviations = c.deviations;
    s->data.project.ShortName = c.name;
    s->data.project.BufferCount = static_cast<std::int16_t>(c.buffers);
    const Summary r = RefreshSummary(*s);
    SCOPED_TRACE(testing::Message() << c.valid << c.deviations << c.name << c.buffers);
    EXPECT_EQ(r.projectAndLimitGraph, c.limitGraph);
    EXPECT_EQ(r.balanceGraphs, c.balanceGraphs);
    EXPECT_EQ(r.exports, c.exports);
    EXPECT_EQ(r.bufferGraph, c.bufferGraph);
    // Each value text is "." exactly when its menu item is off.
    EXPECT_EQ(r.qh == ".", !c.limitGraph);
    EXPECT_EQ(r.qheff == ".", !c.balanceGraphs);
  }
}

TEST(Summary, DeviationsHideQhButNotQheff) {
  auto s = computedProject();
  s->data.project.Valid = flagTrue;
  s->data.project.Deviations = flagTrue;
  const Summary r = RefreshSummary(*s);
  EXPECT_EQ(r.qh, ".");
  EXPECT_EQ(r.qheff, "25   kWh/m2");
}

// Upper case, a trailing blank, "MJ" and an empty line all keep the factor at 1. Qh[0] is then
// shown unchanged as 90 MJ/m2.
TEST(Summary, UnitIsMegajouleUnlessTheUnitLineIsExactlyKwh) {
  for (const char* unit : {"KWH", "kWh ", "MJ", ""}) {
    auto s = computedProject();
    s->data.standard.HeaderLine[0] = unit;
    s->data.project.Valid = flagTrue;
    const Summary r = RefreshSummary(*s);
    SCOPED_TRACE(unit);
    EXPECT_EQ(s->data.project.UnitFactor, 1.0f);
    EXPECT_EQ(r.qheff, "90   MJ/m2");
  }
}

// A default state shows "." for every value, and an empty text for the standard.
TEST(Summary, EmptyProjectShowsDots) {
  auto s = std::make_unique<ProgramState>();
  const Summary r = RefreshSummary(*s);
  EXPECT_EQ(r.ebf, ".");
  EXPECT_EQ(r.qh, ".");
  EXPECT_EQ(r.qheff, ".");
  EXPECT_EQ(r.datum, ".");
  EXPECT_EQ(r.meteo, ".");
  EXPECT_EQ(r.standard, "");
}

}  // namespace
}  // namespace orva
