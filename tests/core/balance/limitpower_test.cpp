// Limit values, deviations from the standard proof, warm water and heating power.
#include "balance/limitpower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "balance/balance.h"
#include "balancefixture.h"

namespace orva {
namespace {

// Passes within a relative 2e-6 plus an absolute 1e-9. An expected 0 must therefore match almost
// exactly, while large powers may differ in their last float digits.
void expectClose(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, 2e-6 * std::fabs(expected) + 1e-9) << what;
}

// The factor every ventilation term below is multiplied by (PV and the airflow part of H); it
// works out to 1220 − 79.1 = 1140.9.
constexpr double rhoC = 1220 - 0.14 * 565;

TEST(LimitValues, OneZoneByHand) {
  auto s = test::oneZoneHouse();
  ASSERT_EQ(NcalcBalance(*s).status, BiText{});
  const ProjectData& d = s->data;
  const ZoneBalance& b = d.balances[1];
  // With the house's values, fcor = 0.06 · 0.3 + 1 = 1.018, so the expected Qhli is (55 + 60.5) ·
  // 1.018 = 117.579.
  const double fcor = 0.06 * (9.4 - 9.1) + 1;
  expectClose(d.project.fcor, fcor, "fcor");
  expectClose(b.Ath, 110, "Ath");
  expectClose(b.Qhli, (55 + 55 * 110 / 100.0) * fcor, "Qhli");
  expectClose(d.balances[0].Qhli, b.Qhli, "building Qhli");
  EXPECT_EQ(d.project.Deviations, flagFalse);

  expectClose(b.Qw, 75, "Qw");
  // Multiplies 75 by 100 and 1e6, spreads the product over the seconds of a year and divides by
  // 0.8, giving about 297.3.
  expectClose(b.Pw, 75.0 * 100 * 1e6 / 365 / 24 / 3600 / 0.8, "Pw");
  // The house's Temin of −7 gives dt = 27, so PT is 30 · 27 = 810.
  const double dt = 20 - (-7);
  // H = 30 + 1140.9 · 70 / 3600 ≈ 52.18, which gives PV ≈ 598.97 and Phspez ≈ 52.18 · 27 / 100 −
  // 1.5 ≈ 12.59.
  const double h = 30 + rhoC * 100 * 0.7 / 3600;
  expectClose(b.PT, 30 * dt, "PT");
  expectClose(b.PV, 0.7 * 100 / 3600 * rhoC * dt, "PV");
  expectClose(b.Ph, 30 * dt + 0.7 * 100 / 3600 * rhoC * dt, "Ph");
  expectClose(b.H, h, "H");
  expectClose(b.Phspez, h * dt / 100 - 1.5, "Phspez");
  expectClose(b.Phli, 20, "Phli");
  // In a one-zone house the building entry [0] must equal zone 1 for each listed field, compared
  // exactly rather than within the tolerance.
  for (auto field :
       {&ZoneBalance::PT, &ZoneBalance::PV, &ZoneBalance::Ph, &ZoneBalance::H, &ZoneBalance::Phspez,
        &ZoneBalance::Phli, &ZoneBalance::Qw, &ZoneBalance::Pw, &ZoneBalance::Ath}) {
    EXPECT_EQ(d.balances[0].*field, b.*field);
  }
}

// Ath and fcor by the edition the usage standard's title names.
TEST(LimitValues, EditionRuleOfTheThermalEnvelope) {
  struct Case {
    const char* title;
    bool rule2016;
  };
  // Titles naming the 2009, 2007 or 2001 edition take the older rule. A title without an edition,
  // like the own standard use, counts as 2016.
  const std::vector<Case> cases{{"SIA 380/1:2016 Standardnutzung", true},
                                {"Eigene Standardnutzung", true},
                                {"SIA 380/1:2009 Standardnutzung", false},
                                {"SIA 380/1:2007", false},
                                {"Standardnutzung 380/1:2001", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    auto s = test::oneZoneHouse();
    ProjectData& d = s->data;
    NcalcBalance(*s);  // with the house's own title, which must not stay in force
    d.standard.CategoryName[0] = c.title;
    EXPECT_EQ(balance::Uses2016Rule(d.standard.CategoryName[0]), c.rule2016);
    d.components[3] = test::entered(0.3f, 0.7f, "Decke gegen Keller");
    d.components[4] = test::entered(0.6f, 0, "Wand gegen Nachbar");
    d.components[5] = test::groundSlab(d);
    d.envelopeRows[2] = test::row(10, 3, 5, 4);
    d.envelopeRows[3] = test::row(6, 4, 5, 2, 1, 1, 0, 18);
    d.envelopeRows[4] = test::row(10, 5, 10, 10);
    NcalcBalance(*s);
    const Component& ground = d.components[5];
    ASSERT_GT(ground.Uo, 0);
    // Under the 2016 rule every area counts in full. The older rule weighs the cellar ceiling by
    // its 0.7 and the ground slab by U/Uo, which the ASSERT above keeps free of a zero divisor.
    const double ath = c.rule2016 ? 110 + 20 + 100 : 110 + 0.7 * 20 + 100.0 * ground.U / ground.Uo;
    expectClose(d.balances[1].Ath, ath, "Ath");
    // The edition also picks 9.4 or 8.5 for fcor, giving 1.018 or 0.964.
    expectClose(d.project.fcor, 0.06 * ((c.rule2016 ? 9.4 : 8.5) - 9.1) + 1, "fcor");
  }
}

TEST(LimitValues, GroundWithoutUoEndsTheOlderRule) {
  for (const bool older : {false, true}) {
    SCOPED_TRACE(older ? "2009" : "2016");
    auto s = test::oneZoneHouse();
    ProjectData& d = s->data;
    if (older) d.standard.CategoryName[0] = "SIA 380/1:2009";
    d.components[3] = test::groundSlab(d);
    d.materials[900].Lambda = 0.2f;  // no soil: the ground computation stops without Uo
    d.envelopeRows[2] = test::row(10, 3, 10, 10);
    // Sentinel value: if Ph is still 999 after the balance, the power steps were skipped.
    d.balances[1].Ph = 999;
    const BalanceOutcome out = NcalcBalance(*s);
    // Both editions end with Uo 0 and Valid false; only the status and the failure text tell them
    // apart.
    EXPECT_EQ(d.components[3].Uo, 0);
    EXPECT_EQ(d.project.Valid, flagFalse);
    if (older) {
      ASSERT_FALSE(out.failure);
      EXPECT_EQ(out.status, (BiText{" Kontrollieren Sie die Bauteile gegen Erde",
                                    " Controlez les éléments contre terrain"}));
      EXPECT_EQ(d.balances[1].Ph, 999);  // the power steps did not run
    } else {
      // The invalid component is reported and the balance goes on, until the mean b of the
      // floor weighs the ground by U / Uo.
      EXPECT_EQ(out.status, (BiText{" Inkorrekter Bauteil 3", " Elément incorrect 3"}));
      ASSERT_TRUE(out.failure);
      EXPECT_EQ(*out.failure, "Fehler Division durch Null");
      EXPECT_NE(d.balances[1].Ph, 999);
    }
  }
}

// Zone 2 of the buffer house in the category or with the choice factor under test.
struct SecondZone {
  const char* name;
  std::function<void(ZoneStandard&)> setup;
  // The expected Qhli of zone 2 from its Ath, its AE of 50 and the project's fcor.
  std::function<double(double ath, double ae, double fcor)> qhli;  // zone 2
  double phli;                                                     // zone 2
  // Whether the building's limit is the mean of zone 1 (100 m²) and zone 2 (50 m²) weighted by
  // area, or 0.
  bool buildingQhli;  // the building's limits are weighted, not 0
  bool buildingPhli;
  // The Deviations flag the project must carry after the balance.
  bool deviations;
};

TEST(LimitValues, CategoryAndChoiceFactorOfEachZone) {
  const auto newLimit = [](double ath, double ae, double fcor) {
    return (55 + 55 * ath / ae) * fcor;
  };
  // Category 13 has no heat limit. That zeroes the building's Qhli and counts as a deviation. A
  // choice factor of 1.5 scales Qhli by 1.5 and drops zone 2's power limit to 0, and with it the
  // building's.
  const std::vector<SecondZone> cases{
      {"new building", [](ZoneStandard&) {}, newLimit, 20, true, true, false},
      {"no limit value", [](ZoneStandard& z) { z.Gek = 13; },
       [](double, double, double) { return 0.0; }, 25, false, true, true},
      {"renovation", [](ZoneStandard& z) { z.fli = 1.5f; },
       [&](double ath, double ae, double fcor) { return newLimit(ath, ae, fcor) * 1.5; }, 0, true,
       false, false},
  };
  for (const SecondZone& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = test::bufferHouse();
    ProjectData& d = s->data;
    d.components[3].Fabs = d.components[3].Re = 0;  // no absorbing element: no deviation
    c.setup(d.zoneStandards[2]);
    ASSERT_FALSE(NcalcBalance(*s).failure);
    const auto& b = d.balances;
    const double fcor = d.project.fcor;
    expectClose(b[2].Qhli, c.qhli(b[2].Ath, 50, fcor), "Qhli");
    expectClose(b[2].Phli, c.phli, "Phli");
    // With both zones holding a limit, the building's is (Q1 · 100 + Q2 · 50) / 150.
    expectClose(b[0].Qhli, c.buildingQhli ? (b[1].Qhli * 100.0 + b[2].Qhli * 50.0) / 150 : 0,
                "building Qhli");
    expectClose(b[0].Phli, c.buildingPhli ? (b[1].Phli * 100.0 + b[2].Phli * 50.0) / 150 : 0,
                "building Phli");
    // The specific power is weighted whatever the zones hold.
    expectClose(b[0].Phspez, (b[1].Phspez * 100.0 + b[2].Phspez * 50.0) / 150, "Phspez");
    EXPECT_EQ(d.project.Deviations, toFlag(c.deviations));
  }
}

TEST(LimitValues, PowerLimitAtColdSites) {
  struct Case {
    std::int16_t temin;
    double phli;
  };
  // At −7 and −8 the power limit stays 20. At −10 the expected limit is 20 · 30 / 28 ≈ 21.43.
  for (const Case c : {Case{-7, 20}, Case{-8, 20}, Case{-10, 20 * 30.0 / 28}}) {
    SCOPED_TRACE(c.temin);
    auto s = test::oneZoneHouse();
    s->data.climate.Temin = c.temin;
    ASSERT_FALSE(NcalcBalance(*s).failure);
    expectClose(s->data.balances[1].Phli, c.phli, "Phli");
    const double h = s->data.balances[1].H;
    // Phspez follows each site's own difference: at −10 it is 52.18 · 30 / 100 − 1.5.
    expectClose(s->data.balances[1].Phspez, h * (20 - c.temin) / 100 - 1.5, "Phspez");
  }
}

TEST(LimitValues, GroundLosesAtTheDesignLoadByDepth) {
  struct Case {
    float zue;
    double factor;
  };
  // Each step of the depth Zue is probed on both sides: up to 2 the factor is 1.5, from 2.1 to 5
  // it is 1.3, and at 5.5 it is 1.2.
  for (const Case c :
       {Case{0, 1.5}, Case{2, 1.5}, Case{2.1f, 1.3}, Case{5, 1.3}, Case{5.5f, 1.2}}) {
    SCOPED_TRACE(c.zue);
    auto s = test::oneZoneHouse();
    ProjectData& d = s->data;
    d.components[3] = test::groundSlab(d);
    d.components[3].Zue = c.zue;
    d.envelopeRows[2] = test::row(10, 3, 10, 10);
    ASSERT_EQ(NcalcBalance(*s).status, BiText{});
    const double hg = d.envelopeRows[2].H;
    // The 810 of the outside wall is joined by the ground row's H times 20 − 9.1 = 10.9 and the
    // depth factor.
    expectClose(d.balances[1].PT, 30 * 27 + hg * (20 - 9.1) * c.factor, "PT");
  }
}

TEST(LimitValues, PowerOfNeighboursAndUnheatedRooms) {
  auto s = test::oneZoneHouse();
  ProjectData& d = s->data;
  d.components[3] = test::entered(0.3f, 0.6f, "Decke gegen Keller");
  d.components[4] = test::entered(0.6f, 0, "Wand gegen Nachbar");
  d.envelopeRows[2] = test::row(10, 3, 5, 4);
  d.envelopeRows[3] = test::row(6, 4, 5, 2, 1, 1, 0, 14);
  ASSERT_EQ(NcalcBalance(*s).status, BiText{});
  // The cellar ceiling adds 0.3 · 20 · 27 · 0.6 = 97.2. The neighbour wall, with b 0, is counted
  // against the row's last value of 14: 0.6 · 10 · 6 = 36.
  expectClose(d.balances[1].PT, 30 * 27 + 0.3 * 20 * 27 * 0.6 + 0.6 * 10 * (20 - 14), "PT");
  // Only the elements with b above 0 count in the loss coefficient.
  expectClose(d.balances[1].H, 30 + 0.3 * 20 * 0.6 + rhoC * 100 * 0.7 / 3600, "H");
}

// Each condition alone, on the one-zone house, which has none.
struct DeviationCase {
  const char* name;
  std::function<void(ProjectData&)> setup;
  bool deviates;
};

TEST(Deviations, FromTheStandardProofConditions) {
  // Returns a setup that sets the climate remark and the standard's title together; most cases
  // differ only in these two strings.
  const auto climate = [](const char* remark, const char* title) {
    return [=](ProjectData& d) {
      d.climate.Bemmet = remark;
      d.standard.CategoryName[0] = title;
    };
  };
  // With the 2009 or 2016 standard, unchanged 2010 or 2008 climate data are no deviation; with the
  // 2007 standard they are one. Older climate data turn this around.
  const char* const current2010 = "SIA 2028:2010 Kompaktdaten (Ausgabe 2015), unveraendert";
  const char* const current2008 = "SIA 2028:2008, unveraendert";
  // The remark match is case-sensitive. A 2009 title counts only with "SIA" in front. A 2016 title
  // without it still counts as 2016, so older data deviate. Heat recovery up to 0.78 passes, and
  // 0.79 deviates.
  const std::vector<DeviationCase> cases{
      {"2010 climate data, 2016 standard", climate(current2010, "SIA 380/1:2016"), false},
      {"2010 climate data, 2009 standard", climate(current2010, "SIA 380/1:2009"), false},
      {"2010 climate data, 2007 standard", climate(current2010, "SIA 380/1:2007"), true},
      {"2008 climate data, 2016 standard", climate(current2008, "SIA 380/1:2016"), false},
      {"2008 climate data, 2007 standard", climate(current2008, "SIA 380/1:2007"), true},
      {"changed climate data", climate("SIA 2028:2010, angepasst", "SIA 380/1:2016"), true},
      {"older climate data, 2016 standard",
       climate("Daten SIA 381/2, unveraendert", "SIA 380/1:2016"), true},
      {"older climate data, 2007 standard",
       climate("Daten SIA 381/2, unveraendert", "SIA 380/1:2007"), false},
      {"2009 standard needs its SIA", climate("Daten SIA 381/2, unveraendert", "380/1:2009"),
       false},
      {"2016 standard without SIA", climate("Daten SIA 381/2, unveraendert", "380/1:2016"), true},
      {"lower-case edition", climate("sia 2028:2010, unveraendert", "SIA 380/1:2016"), true},
      {"absorbing component in use",
       [](ProjectData& d) {
         // An absorbing component deviates only once a row uses it.
         d.components[3] = test::absorber(0.2f, 0.6f, 0.04f);
         d.envelopeRows[2] = test::row(9, 3, 10, 10);
       },
       true},
      {"absorbing component not in use",
       [](ProjectData& d) { d.components[3] = test::absorber(0.2f, 0.6f, 0.04f); }, false},
      {"ground with phase lag",
       [](ProjectData& d) {
         // A ground slab built with 1 deviates; built with 0 it does not.
         d.components[3] = test::groundSlab(d, 1);
         d.envelopeRows[2] = test::row(10, 3, 10, 10);
       },
       true},
      {"ground without phase lag",
       [](ProjectData& d) {
         d.components[3] = test::groundSlab(d, 0);
         d.envelopeRows[2] = test::row(10, 3, 10, 10);
       },
       false},
      {"category 13", [](ProjectData& d) { d.zoneStandards[1].Gek = 13; }, true},
      {"heat recovery 0.78", [](ProjectData& d) { d.zoneStandards[1].etav = 0.78f; }, false},
      {"heat recovery 0.79", [](ProjectData& d) { d.zoneStandards[1].etav = 0.79f; }, true},
  };
  for (const DeviationCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = test::oneZoneHouse();
    // Balanced once before: a remark or title changed since must be read again.
    ASSERT_FALSE(NcalcBalance(*s).failure);
    // Starts the flag at the opposite of the expected outcome, so a flag the balance leaves
    // unwritten fails the check.
    s->data.project.Deviations = toFlag(!c.deviates);
    c.setup(s->data);
    const BalanceOutcome out = NcalcBalance(*s);
    ASSERT_FALSE(out.failure);
    EXPECT_EQ(s->data.project.Deviations, toFlag(c.deviates));
  }
}

}  // namespace
}  // namespace orva
