// The sample projects shipped in examples/: opened as a user opens them, then balanced.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "balance/balance.h"
#include "balance/recompute.h"
#include "files/projectfile.h"
#include "scriptedasker.h"
#include "shell/startup.h"
#include "shell/summary.h"

namespace orva {
namespace {

const std::filesystem::path root =
    std::filesystem::path(ORVA_TEST_DATA).parent_path().parent_path();

// Start-up with the shipped program folder, open the example, compute what the windows compute
// when they are opened, then the balance.
std::unique_ptr<ProgramState> balanced(const std::string& name, BalanceOutcome& out) {
  auto s = std::make_unique<ProgramState>();
  const StartupResult start = StartUp(*s, (root / "data").string(), "", 0);
  EXPECT_FALSE(start.fatalError) << *start.fatalError;
  test::ScriptedAsker asker;
  const FileOutcome opened = ReadProjectHead(*s, (root / "examples" / name).string(), asker);
  EXPECT_TRUE(opened.ok) << opened.message;
  RefreshSummary(*s);
  out = RecomputeBalance(*s);
  return s;
}

// The balance window and the command line recompute the zones before the balance: stale zone
// areas and airflows left by an edit elsewhere do not reach the results.
TEST(BalanceExamples, RecomputeStartsFromTheZones) {
  BalanceOutcome first;
  auto s = balanced("Mehrfamilienhaus_Puffer.do", first);
  ASSERT_FALSE(first.failure);
  const float qh = s->data.balances[0].Qh[0];
  s->data.zones[0].AE = 1;
  s->data.zones[1].AE = 1;
  s->data.project.VolumValid = flagFalse;
  const BalanceOutcome again = RecomputeBalance(*s);
  ASSERT_FALSE(again.failure);
  EXPECT_EQ(s->data.project.VolumValid, flagTrue);
  EXPECT_FLOAT_EQ(s->data.zones[0].AE, 960);
  EXPECT_EQ(s->data.balances[0].Qh[0], qh);
}

TEST(BalanceExamples, SingleFamilyHouseMeetsItsLimit) {
  BalanceOutcome out;
  auto s = balanced("Einfamilienhaus.do", out);
  const ProjectData& d = s->data;
  ASSERT_FALSE(out.failure) << *out.failure;
  EXPECT_EQ(out.status, BiText{});
  ASSERT_EQ(d.project.Valid, flagTrue);
  EXPECT_EQ(d.project.UnitFactor, 3.6f);
  EXPECT_FLOAT_EQ(d.zones[0].AE, 178.5f);

  const ZoneBalance& b = d.balances[0];
  const double qhStd = b.QhStd / 3.6;  // kWh/m²
  EXPECT_GT(qhStd, 15);
  EXPECT_LT(qhStd, 40);
  EXPECT_LT(qhStd, b.Qhli);
  EXPECT_GT(b.Qhli, 20);
  EXPECT_LT(b.Qhli, 60);
  EXPECT_EQ(d.project.Deviations, flagFalse);  // 2010 climate data with the 2016 standard
  EXPECT_GE(b.HeatingMonths, 6);
  EXPECT_LE(b.HeatingMonths, 9);
  // The well insulated envelope loses less than its ventilation and gains most of it back.
  EXPECT_GT(b.etag[0], 0.5);
  EXPECT_LT(b.etag[0], 1);
  // Specific heating power of a low-energy house: some 10 to 30 W/m².
  EXPECT_GT(b.Phspez, 10);
  EXPECT_LT(b.Phspez, 30);
}

TEST(BalanceExamples, HouseWithStaircaseMeetsItsLimits) {
  BalanceOutcome out;
  auto s = balanced("Mehrfamilienhaus_Puffer.do", out);
  const ProjectData& d = s->data;
  ASSERT_FALSE(out.failure) << *out.failure;
  EXPECT_EQ(out.status, BiText{});
  ASSERT_EQ(d.project.Valid, flagTrue);
  EXPECT_FLOAT_EQ(d.zones[0].AE, 960);
  for (int z = 0; z <= 2; ++z) {
    SCOPED_TRACE(z);
    const ZoneBalance& b = d.balances[z];
    const double qhStd = b.QhStd / 3.6;
    EXPECT_GT(qhStd, 5);
    EXPECT_LT(qhStd, 40);
    EXPECT_LT(qhStd, b.Qhli);
  }
  const BufferZone& staircase = d.bufferZones[1];
  EXPECT_GT(staircase.b, 0.2);
  EXPECT_LT(staircase.b, 0.9);
  // In January the staircase lies between the outside and the flats.
  EXPECT_GT(staircase.Tu[1], d.climate.Te[1]);
  EXPECT_LT(staircase.Tu[1], 20);
  EXPECT_GT(d.balances[1].QvPu[1], 0);
  EXPECT_EQ(d.project.Deviations, flagFalse);
}

}  // namespace
}  // namespace orva
