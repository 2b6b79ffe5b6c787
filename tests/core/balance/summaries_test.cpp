// The balance per component, orientation and row, mean b per orientation, flow temperatures and
// the height-corrected demand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "balance/balance.h"
#include "balancefixture.h"

namespace orva {
namespace {

void expectClose(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, 2e-6 * std::fabs(expected) + 1e-9) << what;
}

TEST(BalanceSummaries, ComponentsSumTheirRows) {
  auto s = test::bufferHouse();
  ProjectData& d = s->data;
  d.components[8] = test::psi(0.1f);
  d.components[9] = test::chi(0.3f);
  // Psi rows of 5 · 2 and 3 · 1 give the Lsum of 13. The chi rows with counts 4 and 2 give 6.
  d.envelopeRows[9] = test::row(4, 8, 5, 0, 2, 1);
  d.envelopeRows[10] = test::row(6, 8, 3, 0, 1, 2);
  d.envelopeRows[11] = test::row(4, 9, 0, 0, 4, 1);
  d.envelopeRows[12] = test::row(9, 9, 0, 0, 2, 2);
  ASSERT_EQ(NcalcBalance(*s).status, BiText{});

  const Component &psi = d.components[8], &chi = d.components[9];
  expectClose(psi.Lsum, 13, "Lsum psi");
  expectClose(chi.Lsum, 6, "Lsum chi");
  // Linear bridges add no area, and Lpsi repeats the psi sum.
  EXPECT_EQ(psi.Asum, 0);
  expectClose(d.project.Lpsi, 13, "Lpsi");

  // Each row's year per m² of its zone, weighted to the building's AE.
  const auto share = [&](int i) {
    const EnvelopeRow& r = d.envelopeRows[i];
    // A zone 2 row counts with 50 / 150 and a zone 1 row with 100 / 150.
    return double{r.QTm[0]} * d.zones[r.Nu].AE / d.zones[0].AE;
  };
  expectClose(psi.QT, share(9) + share(10), "QT psi");
  expectClose(chi.QT, share(11) + share(12), "QT chi");
  expectClose(d.project.QTwb, double{psi.QT} + chi.QT, "QTwb");
  expectClose(d.components[1].QT, share(0) + share(4), "QT wall");
  // The wall's area is the 100 of row 0 plus the 46 of row 4.
  expectClose(d.components[1].Asum, 100 + 46, "Asum wall");

  // The staircase's glazing only bounds the buffer zone.
  EXPECT_EQ(d.components[5].Asum, 30);
  EXPECT_EQ(d.components[5].QT, 0);

  // Area components per orientation; the bridges stay out.
  expectClose(d.project.QTori[4], share(0) + share(1), "QTori south");
  expectClose(d.project.QTori[8], share(2) + share(3), "QTori north");
  expectClose(d.project.QTori[6], share(4) + share(5), "QTori west");
  // Row 12 lies on orientation 9, yet QTori[9] stays 0 because bridges are kept out of the
  // orientations.
  EXPECT_EQ(d.project.QTori[9], 0);

  for (int i = 0; i <= 12; ++i) {
    double year = 0;
    // Every row, bridges included, must hold in QTm[0] the sum of its months 1 to 12.
    for (int m = 1; m <= 12; ++m) year += d.envelopeRows[i].QTm[m];
    expectClose(d.envelopeRows[i].QTm[0], year, "row year");
  }
}

// The losses less what the sun returns through the rows, utilised month by month.
TEST(BalanceSummaries, NetLossesLessUtilisedSolarGains) {
  auto s = test::bufferHouse();
  ProjectData& d = s->data;
  d.components[8] = test::absorber(0.15f, 0.6f, 0.04f);
  d.envelopeRows[9] = test::row(9, 8, 10, 10, 1, 1);
  // The expected gains read this copy of the climate, taken before the balance.
  const ClimateData station = d.climate;
  ASSERT_EQ(NcalcBalance(*s).status, BiText{});
  const BufferZone& bz = d.bufferZones[1];
  const auto& etag = d.balances[1].etag;
  double window = 0, west = 0, behind = 0, wall = 0, roof = 0;
  // Each term is the month's irradiance on one orientation times the area and the fixture's fixed
  // factors, used by that month's etag and divided by the building's 150 m². The west window
  // belongs to zone 2 and uses that zone's etag.
  for (int m = 1; m <= 12; ++m) {
    const auto& g = station.G[m];
    window += g[4] * 10 * 0.9 * 0.5 * 0.7 * etag[m] / 150;
    west += g[6] * 4 * 0.9 * 0.5 * 0.7 * d.balances[2].etag[m] / 150;
    // Behind the staircase, only the share gPu of the buffer zone's irradiance reaches the window.
    behind += g[8] * 2 * 0.9 * 0.6 * 0.8 * bz.gPu * etag[m] / 150;
    const double north = g[8] * bz.gPu * 0.5;
    // The buffer zone's north gain is split into a share weighted by b and a share weighted by 1 −
    // b.
    wall += (north * bz.b * 0.3 * 0.04 * 28 + north * (1 - bz.b) * 28) * etag[m] / 150;
    roof += g[9] * 100 * 0.15 * 0.04 * 0.6 * etag[m] / 150;
  }
  const auto& c = d.components;
  // Component 1 receives no counted gain, so its net loss equals its loss.
  expectClose(c[1].QTnet, c[1].QT, "wall without sun");
  expectClose(c[2].QTnet, c[2].QT - window - west, "windows of both zones");
  expectClose(c[3].QTnet, c[3].QT - wall, "wall to the staircase");
  expectClose(c[4].QTnet, c[4].QT - behind, "window to the staircase");
  expectClose(c[8].QTnet, c[8].QT - roof, "absorbing roof");
  // Each orientation's net loss subtracts the same gains as the components facing it.
  expectClose(d.project.QTnetOri[4], d.project.QTori[4] - window, "south");
  expectClose(d.project.QTnetOri[8], d.project.QTori[8] - wall - behind, "north");
  expectClose(d.project.QTnetOri[6], d.project.QTori[6] - west, "west");
  expectClose(d.project.QTnetOri[9], d.project.QTori[9] - roof, "up");
}

TEST(BalanceSummaries, MeanBPerOrientationClass) {
  auto s = test::bufferHouse();
  ProjectData& d = s->data;
  d.components[8] = test::entered(0.3f, 0.6f, "Decke gegen Keller");
  d.components[9] = test::groundSlab(d);
  d.envelopeRows[9] = test::row(10, 8, 5, 4, 1, 1);
  d.envelopeRows[10] = test::row(10, 9, 10, 10, 1, 1);
  d.envelopeRows[11] = test::row(13, 8, 5, 2, 1, 2);  // a roof over an unheated attic
  ASSERT_EQ(NcalcBalance(*s).status, BiText{});
  const Component& ground = d.components[9];
  const double b = d.bufferZones[1].b;
  const double uUo = double{ground.U} / ground.Uo;
  const auto& z1 = d.balances[1].bOri;
  // Zone 1's class 10 weighs the 20 m² cellar ceiling at 0.6 and the 100 m² slab at U/Uo, over 120
  // m².
  expectClose(z1[10], (20 * 0.6 + 100 * uUo) / 120, "zone 1 down");
  expectClose(z1[8], b, "zone 1 north, towards the staircase");
  EXPECT_EQ(z1[4], 0);  // only outside air
  // The attic roof, a row with code 13 in zone 2, lands in class 10 with its 0.6.
  expectClose(d.balances[2].bOri[10], 0.6, "zone 2 roofs");
  // The building's mean takes all three areas together, 130 m².
  expectClose(d.balances[0].bOri[10], (20 * 0.6 + 100 * uUo + 10 * 0.6) / 130, "building");
  expectClose(d.balances[0].bOri[8], b, "building north");
}

TEST(BalanceSummaries, OneZoneIsTheBuildingsMeanB) {
  auto s = test::oneZoneHouse();
  ProjectData& d = s->data;
  d.components[3] = test::entered(0.3f, 0.6f, "Decke gegen Keller");
  d.envelopeRows[2] = test::row(10, 3, 5, 4);
  ASSERT_EQ(NcalcBalance(*s).status, BiText{});
  expectClose(d.balances[1].bOri[10], 0.6, "zone");
  // The whole bOri array of the single zone is compared with the building's.
  EXPECT_EQ(d.balances[0].bOri, d.balances[1].bOri);
}

// Components with heating inside them, in zone 1 of the one-zone house (Ti 20 °C).
struct FlowCase {
  const char* name;
  std::vector<std::pair<float, float>> dthG;  // dTh and g of each row's component
  std::int16_t tvlFl, tvlHk;
  std::string status;  // German
};

TEST(BalanceSummaries, FlowTemperaturesOfBuiltInHeating) {
  // The expectations match floor heating at Ti + 4 · dTh and radiators at Ti + 2 · dTh, rounded
  // half to even: 20.5 → 20 and 21.5 → 22. Floor rows 1.6 K apart and radiators 2 K apart pass;
  // 2.4 K and 3 K raise the status.
  const std::vector<FlowCase> cases{
      {"one floor heating", {{5, 0}}, 40, 0, ""},
      {"1.6 K apart", {{5, 0}, {5.4f, 0}}, 40, 0, ""},
      {"2.4 K apart",
       {{5, 0}, {5.6f, 0}},
       40,
       0,
       " Verschiedene Vorlauftemperaturen Flächenheizung Nu= 1"},
      {"half a degree to even, down", {{0.125f, 0}}, 20, 0, ""},
      {"half a degree to even, up", {{0.375f, 0}}, 22, 0, ""},
      {"radiators before windows", {{10, 0.5f}, {11, 0.5f}}, 0, 40, ""},
      {"radiators 3 K apart",
       {{10, 0.5f}, {11.5f, 0.5f}},
       0,
       40,
       " Verschiedene Vorlauftemperaturen Heizkörper Nu= 1"},
      {"both", {{6, 0}, {12, 0.5f}}, 44, 44, ""},
  };
  for (const FlowCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = test::oneZoneHouse();
    ProjectData& d = s->data;
    // Rows start at index 2 and components at 3, one pair per entry. Glazing (g > 0) gets row code
    // 4 and the others get 10.
    int i = 2;
    for (const auto& [dth, g] : c.dthG) {
      const int art = i + 1;
      d.components[art] = g > 0 ? test::glazing(1, g, 0.7f) : test::entered(0.2f, 1, "Boden");
      d.components[art].Dth = dth;
      d.envelopeRows[i] = test::row(g > 0 ? 4 : 10, art, 2, 2);
      ++i;
    }
    const BalanceOutcome out = NcalcBalance(*s);
    EXPECT_EQ(out.status.de, c.status);
    // Valid is false exactly when a status message is expected.
    EXPECT_EQ(d.project.Valid, toFlag(c.status.empty()));
    EXPECT_EQ(d.balances[1].TvlFl, c.tvlFl);
    EXPECT_EQ(d.balances[1].TvlHk, c.tvlHk);
    EXPECT_EQ(d.balances[0].TvlFl, c.tvlFl);
  }
}

TEST(BalanceSummaries, FlowTemperatureChecksNameTheZone) {
  auto s = test::bufferHouse();
  ProjectData& d = s->data;
  s->Language = 1;
  d.components[8] = test::entered(0.2f, 1, "Boden");
  d.components[8].Dth = 6;
  d.components[9] = test::glazing(1, 0.5f, 0.7f);
  d.components[9].Dth = 10;
  d.components[10] = test::glazing(1, 0.5f, 0.7f);
  d.components[10].Dth = 12;
  d.envelopeRows[9] = test::row(10, 8, 5, 5, 1, 2);
  d.envelopeRows[10] = test::row(6, 9, 1, 1, 1, 2);
  d.envelopeRows[11] = test::row(6, 10, 1, 1, 1, 2);
  // Zone 2's radiators, with dTh 10 and 12, give 40 and 44, which is 4 K apart, so the check names
  // zone 2 in French. Its floor heating, with dTh 6, gives 44.
  EXPECT_EQ(s->text(NcalcBalance(*s).status),
            " Températures de départ différentes corps de ch. Nu= 2");
  EXPECT_EQ(d.balances[2].TvlFl, 44);
  EXPECT_EQ(d.balances[1].TvlFl, 0);
  // Zone 1 has no floor heating, so the building takes zone 2's 44.
  EXPECT_EQ(d.balances[0].TvlFl, 44);
  EXPECT_EQ(d.balances[2].TvlHk, 40);
}

TEST(BalanceSummaries, HighRoomsCorrectTheArea) {
  auto s = test::bufferHouse();
  ProjectData& d = s->data;
  // Zone 1: 60 m² at 2.5 m and 40 m² at 4.5 m; zone 2: 50 m² at exactly 3 m.
  d.volumeRows[0] = {"EG", 6, 10, 2.5f, 1, 1};
  d.volumeRows[1] = {"Halle", 4, 5, 4.5f, 2, 1};
  d.volumeRows[2] = {"Büro", 5, 10, 3, 1, 2};
  d.volumeRows[3] = {"Treppenhaus", 4, 5, 3, 1, 91};
  ASSERT_EQ(NcalcBalance(*s).status, BiText{});
  const auto& z = d.zones;
  const auto& b = d.balances;
  // Rooms above 3 m count by height / 3: 40 · 4.5 / 3 = 60, so zone 1 has 120 m². Zone 2 at
  // exactly 3 m keeps its 50, and the building has 170.
  expectClose(z[1].AEkorr, 60 + 40 * 1.5, "AEkorr 1");
  expectClose(z[2].AEkorr, 50, "AEkorr 2");
  expectClose(z[0].AEkorr, 170, "AEkorr");
  // Qhkorr scales the yearly demand by AE / AEkorr: 100 / 120 for zone 1 and 150 / 170 for the
  // building.
  expectClose(b[1].Qhkorr, b[1].Qh[0] * 100.0 / 120, "Qhkorr 1");
  expectClose(b[2].Qhkorr, b[2].Qh[0], "Qhkorr 2");
  expectClose(b[0].Qhkorr, b[0].Qh[0] * 150.0 / 170, "Qhkorr");

  // A zone without floor rows has no corrected area and no corrected demand.
  d.volumeRows[2] = d.volumeRows[3];
  d.volumeRows[3] = VolumeRow{};
  ASSERT_EQ(NcalcBalance(*s).status, BiText{});
  EXPECT_EQ(z[2].AEkorr, 0);
  EXPECT_EQ(b[2].Qhkorr, 0);
}

}  // namespace
}  // namespace orva
