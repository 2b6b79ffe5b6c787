// Buffer zones in the balance: b factor, ventilation and solar exchange with their zone, the
// buffer temperature, and the checks of buffer zones without elements on one side.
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

constexpr double rhoC = 1220 - 0.14 * 565;

// The staircase of test::bufferHouse as a hand calculation reads it.
struct Staircase {
  double htiu = 0.3 * 28 + 1.2 * 2;               // wall and window from zone 1
  double htue = 1.1 * 30 + 0.25 * 20 + 0.2 * 24;  // glazing, east wall, roof
  double hviu = 0.2 / 3600 * 60 * rhoC;
  double hvue = 0.5 / 3600 * 60 * rhoC;
  double all = htiu + hviu + htue + hvue;
  double b = (htue + hvue) / all;
  double gPu = 0.9 * 0.6 * 0.85;  // the only glazing of its skin
};

TEST(BufferZones, StaircaseFollowsByHand) {
  auto s = test::bufferHouse();
  const ClimateData station = s->data.climate;
  const BalanceOutcome out = NcalcBalance(*s);
  ASSERT_FALSE(out.failure) << *out.failure;
  EXPECT_EQ(out.status, BiText{});
  const ProjectData& d = s->data;
  ASSERT_EQ(d.project.Valid, flagTrue);
  const Staircase h;
  const BufferZone& bz = d.bufferZones[1];
  expectClose(bz.HTiu, h.htiu, "HTiu");
  expectClose(bz.HTue, h.htue, "HTue");
  expectClose(bz.Hviu, h.hviu, "Hviu");
  expectClose(bz.Hvue, h.hvue, "Hvue");
  expectClose(bz.b, h.b, "b");
  expectClose(bz.gPu, h.gPu, "gPu");
  expectClose(d.components[3].bEff, h.b, "bEff wall");
  expectClose(d.components[4].bEff, h.b, "bEff window");
  EXPECT_EQ(d.components[1].bEff, 1);
  expectClose(d.zones[1].Vpu, 60, "Vpu");
  EXPECT_EQ(d.zones[2].Vpu, 0);
  expectClose(d.zones[0].Vpu, 60, "Vpu building");

  for (int m : {1, 4, 12}) {
    SCOPED_TRACE(m);
    const double te = station.Te[m], days = test::monthDays[m];
    const double qvPu = (20 - te) * days * 0.0864 * h.hviu / 100 * h.b;
    expectClose(bz.QvPu[m], qvPu, "QvPu");
    expectClose(d.balances[1].QvPu[m], qvPu, "zone QvPu");
    EXPECT_EQ(d.balances[2].QvPu[m], 0);
    expectClose(d.balances[1].Qv[m], (20 - te) * days * 24 * 0.7 * rhoC / 1e6 + qvPu, "Qv");

    // North wall (absorbing) and east wall of the staircase collect sun behind the glazing.
    const auto g = station.G[m];
    const double north = g[8] * h.gPu * 0.5, east = g[2] * h.gPu * 0.6;  // per m²
    const double qsres =
        (north * h.b * 0.3 * 0.04 * 28 + north * (1 - h.b) * 28 + east * (1 - h.b) * 20) / 100;
    const double absorbed = north * 28 + east * 20;
    expectClose(bz.Qpus[m], absorbed / 100, "Qpus");
    expectClose(bz.Qsres[m], qsres, "Qsres");
    expectClose(d.balances[1].Qsres[m], qsres, "zone Qsres");
    EXPECT_EQ(d.balances[2].Qsres[m], 0);
    const double tub = 20 - h.b * (20 - te);
    expectClose(bz.Tu[m], tub + absorbed / days / 0.0864 / h.all, "Tu");

    // Zone 1 sees its south window and, through the staircase, its north window.
    const double windows = (g[4] * 10 * 0.9 * 0.5 * 0.7 + g[8] * 2 * 0.9 * 0.6 * 0.8 * h.gPu) / 100;
    expectClose(d.balances[1].Qs[m], qsres + windows, "Qs");
    EXPECT_EQ(d.balances[1].QsOpak[m], 0);
    // The wall to the staircase loses by the staircase's b.
    expectClose(d.envelopeRows[2].QTm[m], (20 - te) * h.b * days * 0.0864 * 0.3 * 28 / 100, "QTm");
  }
  // Rows of the staircase itself belong to no zone's loss.
  EXPECT_EQ(d.envelopeRows[6].QTm, Monthly{});

  // Its ventilation adds to the design load of zone 1.
  const double dt = 20 - (-7);
  expectClose(d.balances[1].PV, 0.7 * 100 / 3600 * rhoC * dt + dt * h.hviu * h.b, "PV");
  expectClose(d.balances[1].PT, (20 + 10 + (h.htiu) * h.b) * dt, "PT");
  expectClose(d.balances[1].H, 20 + 10 + h.htiu * h.b + rhoC * 100 * 0.7 / 3600, "H");
}

TEST(BufferZones, GroundUnderTheBufferZoneTakesPartInItsTemperature) {
  auto s = test::bufferHouse();
  ProjectData& d = s->data;
  d.components[8] = test::groundSlab(d, 2, 0.8f);
  d.envelopeRows[9] = test::row(10, 8, 6, 4, 1, 91);
  ASSERT_FALSE(NcalcBalance(*s).failure);
  ASSERT_EQ(d.project.Valid, flagTrue);
  const BufferZone& bz = d.bufferZones[1];
  const double hg = d.envelopeRows[9].H;
  const double ha = 0.3 * 28 + 1.2 * 2 + 1.1 * 30 + 0.25 * 20 + 0.2 * 24;
  const double all = double{bz.HTiu} + bz.Hviu + bz.HTue + bz.Hvue;
  const double b = bz.b;
  const ClimateData& c = d.climate;
  for (int m : {1, 2, 7}) {
    SCOPED_TRACE(m);
    const int k = m > 2 ? m - 2 : m + 10;
    const double tub = 20 - b * (20 - c.Te[m]);
    const double tug = 20 - b * ((20 - c.Te[0]) + 0.8 * (c.Te[0] - c.Te[k]));
    const double absorbed = (c.G[m][8] * 0.5 * 28 + c.G[m][2] * 0.6 * 20) * bz.gPu;
    expectClose(bz.Tu[m],
                (ha * tub + hg * tug) / (ha + hg) + absorbed / test::monthDays[m] / 0.0864 / all,
                "Tu");
  }
}

// The staircase without one of its sides: which check stays in the status line, and b.
struct MissingSide {
  const char* name;
  std::function<void(ProjectData&)> setup;
  std::string status;
  std::function<double(const BufferZone&)> b;
};

TEST(BufferZones, ChecksOfTheReductionFactor) {
  // Zone 1 faces a heated neighbour instead: no sun through the wall and the window.
  const auto noStaircase = [](ProjectData& d) {
    d.envelopeRows[2].Tn = 18;
    d.envelopeRows[3].Tn = 18;
    d.components[3].Fabs = d.components[3].Re = 0;
    d.components[4].g = d.components[4].Fa1 = 0;
  };
  const auto noRows = [&](ProjectData& d) {
    for (int i = 6; i <= 8; ++i) d.envelopeRows[i] = EnvelopeRow{};
    noStaircase(d);
  };
  const std::vector<MissingSide> cases{
      {"no rows", noRows, " Kein Verlust nach aussen Pu=  91",
       [](const BufferZone& bz) { return double{bz.Hvue} / (double{bz.Hviu} + bz.Hvue); }},
      {"no rows, no air change",
       [&](ProjectData& d) {
         noRows(d);
         d.bufferZones[1].nue = d.bufferZones[1].niu = 0;
       },
       " Kein Verlust nach aussen Pu=  91", [](const BufferZone&) { return 0.0; }},
      {"nothing towards the zone", noStaircase, " Kein Verlust von Nu-Zone an Pu=  91",
       [](const BufferZone& bz) {
         return (double{bz.HTue} + bz.Hvue) / (double{bz.Hviu} + bz.HTue + bz.Hvue);
       }},
      {"hardly anything towards outside",
       [](ProjectData& d) {
         d.bufferZones[1].nue = 0;
         d.envelopeRows[6] = test::row(9, 7, 0.1f, 0.1f, 1, 91);
         d.envelopeRows[7] = EnvelopeRow{};
         d.envelopeRows[8] = EnvelopeRow{};
       },
       " Zu kleiner Reduktionsfaktor Pu=  91",
       [](const BufferZone& bz) {
         return double{bz.HTue} / (double{bz.HTiu} + bz.Hviu + bz.HTue);
       }},
  };
  for (const MissingSide& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = test::bufferHouse();
    c.setup(s->data);
    const BalanceOutcome out = NcalcBalance(*s);
    ASSERT_FALSE(out.failure) << *out.failure;
    EXPECT_EQ(out.status, (BiText{c.status, c.status}));
    EXPECT_EQ(s->data.project.Valid, flagFalse);
    const BufferZone& bz = s->data.bufferZones[1];
    expectClose(bz.b, c.b(bz), "b");
    if (bz.HTue == 0) {
      for (int m = 1; m <= 12; ++m) EXPECT_EQ(bz.Tu[m], 0) << m;  // not the outside temperature
    }
  }
}

TEST(BufferZones, OpaqueSkinPassesNoSun) {
  auto s = test::bufferHouse();
  ProjectData& d = s->data;
  d.components[5] = test::entered(1.1f, 1, "Wand Treppenhaus");
  ASSERT_FALSE(NcalcBalance(*s).failure);
  const BufferZone& bz = d.bufferZones[1];
  EXPECT_EQ(bz.gPu, 0);
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(bz.Qpus[m], 0);
    EXPECT_EQ(bz.Qsres[m], 0);
    expectClose(d.balances[1].Qs[m], d.climate.G[m][4] * 10 * 0.9 * 0.5 * 0.7 / 100,
                "only the south window");
  }
}

TEST(BufferZones, TwoBufferZonesOfOneZoneAdd) {
  auto single = test::bufferHouse();
  ASSERT_FALSE(NcalcBalance(*single).failure);

  auto s = test::bufferHouse();
  ProjectData& d = s->data;
  d.project.BufferCount = 2;
  d.bufferZones[2] = d.bufferZones[1];
  d.bufferZones[2].Pubez = "Windfang";
  d.bufferZones[2].V = 20;
  // The second buffer zone repeats the first one's elements, on the west side; the elements
  // towards it are components of their own, since its b differs.
  d.components[9] = d.components[3];
  d.components[10] = d.components[4];
  for (int i = 2; i <= 3; ++i) {
    EnvelopeRow r = d.envelopeRows[i];
    r.Tn = 92;
    r.Ori = 6;
    r.Art = static_cast<std::int16_t>(r.Art + 6);
    d.envelopeRows[7 + i] = r;
  }
  for (int i = 6; i <= 8; ++i) {
    EnvelopeRow r = d.envelopeRows[i];
    r.Nu = 92;
    d.envelopeRows[5 + i] = r;
  }
  EXPECT_EQ(NcalcBalance(*s).status, BiText{});
  const BufferZone &b1 = d.bufferZones[1], &b2 = d.bufferZones[2];
  expectClose(b1.QvPu[1], single->data.bufferZones[1].QvPu[1], "first unchanged");
  expectClose(d.zones[1].Vpu, 80, "Vpu");
  expectClose(d.zones[0].Vpu, 80, "Vpu building");
  for (int m : {1, 6}) {
    SCOPED_TRACE(m);
    expectClose(d.balances[1].QvPu[m], double{b1.QvPu[m]} + b2.QvPu[m], "QvPu");
    expectClose(d.balances[1].Qsres[m], double{b1.Qsres[m]} + b2.Qsres[m], "Qsres");
    EXPECT_GT(b2.Qsres[m], 0);
  }
}

TEST(BufferZones, BufferZoneOfNoExistingZoneContributesNothing) {
  auto s = test::bufferHouse();
  ProjectData& d = s->data;
  d.bufferZones[1].Nupu = 5;
  ASSERT_FALSE(NcalcBalance(*s).failure);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(d.balances[1].QvPu[m], 0);
    EXPECT_EQ(d.balances[1].Qsres[m], 0);
  }
  EXPECT_EQ(d.zones[1].Vpu, 0);
}

// Each run recomputes every result: a buffer zone that lost its thermal zone keeps nothing of
// the run before, where it still had one.
TEST(BufferZones, BufferZoneThatLostItsZoneKeepsNoEarlierResult) {
  auto s = test::bufferHouse();
  ProjectData& d = s->data;
  const BufferZone& bz = d.bufferZones[1];
  ASSERT_FALSE(NcalcBalance(*s).failure);
  ASSERT_GT(bz.QvPu[1], 0);
  ASSERT_GT(bz.Qpus[1], 0);
  d.bufferZones[1].Nupu = 5;
  ASSERT_FALSE(NcalcBalance(*s).failure);
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(bz.QvPu[m], 0);
    EXPECT_EQ(bz.Qpus[m], 0);
    EXPECT_EQ(bz.Qsres[m], 0);
    EXPECT_EQ(bz.Tu[m], 0);
  }
}

TEST(BufferZones, DeletingAllBufferZonesClearsTheirEffect) {
  auto s = test::bufferHouse();
  ASSERT_FALSE(NcalcBalance(*s).failure);
  ProjectData& d = s->data;
  ASSERT_GT(d.balances[1].QvPu[0], 0);
  d.project.BufferCount = 0;
  ASSERT_FALSE(NcalcBalance(*s).failure);
  for (int z = 0; z <= 2; ++z) {
    SCOPED_TRACE(z);
    EXPECT_EQ(d.zones[z].Vpu, 0);
    EXPECT_EQ(d.balances[z].QvPu, Monthly{});
    EXPECT_EQ(d.balances[z].Qsres, Monthly{});
  }
  for (int b = 1; b <= bufferMax; ++b) {
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(d.bufferZones[b].Tu[m], 0);
  }
}

// A component facing two buffer zones must see the same b in both.
TEST(BufferZones, ComponentAgainstBufferZonesWithDifferentB) {
  auto s = test::bufferHouse();
  ProjectData& d = s->data;
  d.project.BufferCount = 2;
  d.bufferZones[2] = d.bufferZones[1];
  d.bufferZones[2].nue = 3;  // a draughty porch: b far from the staircase's
  d.envelopeRows[9] = test::row(6, 3, 3, 2.5f, 1, 1, 0, 92);
  d.envelopeRows[10] = test::row(6, 5, 3, 2.5f, 1, 92);
  const BalanceOutcome out = NcalcBalance(*s);
  const std::string text = " Bauteil gegen Puzonen mit versch. b-Werten Art 3";
  EXPECT_EQ(out.status, (BiText{text, text}));
  EXPECT_EQ(d.project.Valid, flagFalse);
  // The first buffer zone in row order gives the effective b.
  EXPECT_EQ(d.components[3].bEff, d.bufferZones[1].b);

  d.bufferZones[2].nue = d.bufferZones[1].nue;  // the same porch as the staircase
  d.envelopeRows[10] = d.envelopeRows[6];
  d.envelopeRows[10].Nu = 92;
  d.envelopeRows[11] = d.envelopeRows[7];
  d.envelopeRows[11].Nu = 92;
  d.envelopeRows[12] = d.envelopeRows[8];
  d.envelopeRows[12].Nu = 92;
  d.envelopeRows[13] = d.envelopeRows[3];
  d.envelopeRows[13].Tn = 92;
  d.envelopeRows[9].Lt = 6;
  d.envelopeRows[9].Bh = 5;
  d.envelopeRows[9].Aab = 2;
  EXPECT_EQ(NcalcBalance(*s).status, BiText{});
}

}  // namespace
}  // namespace orva
