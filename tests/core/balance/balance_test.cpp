// The monthly balance: one zone followed by hand, radiation, transmission rules, utilisation,
// months without loss, and the checks that report, continue or end the balance.
#include "balance/balance.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "balance/run.h"
#include "balance/utilisation.h"
#include "balancefixture.h"

namespace orva {
namespace {

// Single-precision storage keeps about seven digits; the fourth must be right.
void expectClose(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, 2e-6 * std::fabs(expected) + 1e-9) << what;
}

constexpr double rhoCBern = 1220 - 0.14 * 565;

// Radiation of month m on code o after the balance completed the station's table, written out
// from the five directions the station supplies.
double completedG(const ClimateData& c, int m, int o) {
  const auto& g = c.G[m];
  const auto station = [&](int k) { return static_cast<double>(g[k]); };
  const auto diagonal = [&](int k) {
    switch (k) {
      case 1:
        return std::sqrt(station(8) * station(2));
      case 3:
        return std::sqrt(station(2) * station(4));
      case 5:
        return std::sqrt(station(4) * station(6));
      case 7:
        return std::sqrt(station(6) * station(8));
      default:
        return station(k);
    }
  };
  if (o <= 9) return diagonal(o);
  if (o == 10) return 0;
  const int a = o - 10;
  return 0.75 * station(9) + 0.375 * diagonal(a) - 0.125 * diagonal(a <= 4 ? a + 4 : a - 4);
}

TEST(Balance, OneZoneJanuaryFollowsByHand) {
  auto s = test::oneZoneHouse();
  s->data.zoneStandards[1].qth = 0.5f;  // as if with heat recovery: pass 1 differs from pass 0
  const BalanceOutcome out = NcalcBalance(*s);
  ASSERT_FALSE(out.failure) << *out.failure;
  EXPECT_EQ(out.status, BiText{});
  const ProjectData& d = s->data;
  EXPECT_EQ(d.project.Valid, flagTrue);
  expectClose(d.project.RhoC, rhoCBern, "RhoC");

  const double h = 0.2 * 100 + 1.0 * 10;  // W/K
  const double ae = 100, ti = 20, te = -0.1, days = 31;
  const double qt = (ti - te) * days * 0.0864 * h / ae;
  const double qv = (ti - te) * days * 24 * 0.5 * rhoCBern / 1e6;
  const double qiel = 100.0 * 31 / 365 * 0.7;
  const double qip = 70.0 * 12 * 3600 * 31 / 40 / 1e6;
  const double qs = 201.0 * 10 * 0.9 * 0.5 * 0.7 / ae;  // south radiation of January
  const double gamma = (qiel + qip + qs) / (qt + qv);
  const double tau = 0.5 * ae * 1e6 / (h * 3600 + qv * ae * 1e6 / (ti - te) / days / 24);
  const double a = 1 + tau / 15;
  const double etag = (1 - std::pow(gamma, a)) / (1 - std::pow(gamma, a + 1));
  const double qh = qt + qv - (qiel + qip + qs) * etag;

  for (int z : {1, 0}) {
    SCOPED_TRACE(z);
    const ZoneBalance& b = d.balances[z];
    expectClose(b.QT[1], qt, "QT");
    expectClose(b.Qv[1], qv, "Qv");
    expectClose(b.Qiel[1], qiel, "Qiel");
    expectClose(b.Qip[1], qip, "Qip");
    expectClose(b.Qs[1], qs, "Qs");
    expectClose(b.Qg[1], qiel + qip + qs, "Qg");
    expectClose(b.gamma[1], gamma, "gamma");
    expectClose(b.tau[1], tau, "tau");
    expectClose(b.etag[1], etag, "etag");
    expectClose(b.Qug[1], (qiel + qip + qs) * etag, "Qug");
    expectClose(b.Qh[1], qh, "Qh");
  }
  expectClose(d.zoneStandards[1].Eel[1], 100.0 * 31 / 365, "Eel");
  expectClose(d.envelopeRows[0].QTm[1], (ti - te) * days * 0.0864 * 20 / ae, "QTm");

  // The year sums the months; pass 0 ran with q = 0.7.
  double qtYear = 0, qvStd = 0, qhYear = 0;
  int heatingMonths = 0;
  for (int m = 1; m <= 12; ++m) {
    qtYear += d.balances[1].QT[m];
    qhYear += d.balances[1].Qh[m];
    qvStd += (ti - d.climate.Te[m]) * test::monthDays[m] * 24 * 0.7 * rhoCBern / 1e6;
    if (d.balances[1].Qh[m] > 0) ++heatingMonths;
  }
  expectClose(d.balances[1].QT[0], qtYear, "QT year");
  expectClose(d.balances[1].Qh[0], qhYear, "Qh year");
  expectClose(d.balances[1].QvStd, qvStd, "QvStd");
  EXPECT_GT(d.balances[1].QhStd, d.balances[1].Qh[0]);  // more air, more demand
  EXPECT_EQ(d.balances[1].HeatingMonths, heatingMonths);
  EXPECT_EQ(d.balances[0].HeatingMonths, heatingMonths);
  EXPECT_GT(heatingMonths, 3);
  EXPECT_LT(heatingMonths, 12);
  expectClose(d.balances[1].etag[0], d.balances[1].Qug[0] / d.balances[1].Qg[0], "etag year");
  expectClose(d.balances[1].gamma[0],
              d.balances[1].Qg[0] / (d.balances[1].QT[0] + double{d.balances[1].Qv[0]}),
              "gamma year");
}

TEST(Balance, BuildingValuesWeighZonesByArea) {
  auto s = test::bufferHouse();
  ASSERT_FALSE(NcalcBalance(*s).failure);
  const auto& b = s->data.balances;
  for (int m = 0; m <= 12; ++m) {
    SCOPED_TRACE(m);
    expectClose(b[0].QT[m], (b[1].QT[m] * 100.0 + b[2].QT[m] * 50.0) / 150, "QT");
    expectClose(b[0].Qh[m], (b[1].Qh[m] * 100.0 + b[2].Qh[m] * 50.0) / 150, "Qh");
    expectClose(b[0].Qs[m], (b[1].Qs[m] * 100.0 + b[2].Qs[m] * 50.0) / 150, "Qs");
  }
  expectClose(b[0].QhStd, (b[1].QhStd * 100.0 + b[2].QhStd * 50.0) / 150, "QhStd");
  expectClose(b[0].etag[0], b[0].Qug[0] / double{b[0].Qg[0]}, "etag");
  EXPECT_EQ(b[0].HeatingMonths, std::max(b[1].HeatingMonths, b[2].HeatingMonths));
}

TEST(Balance, CompletesTheRadiationTable) {
  auto s = test::oneZoneHouse();
  const ClimateData station = s->data.climate;
  ASSERT_FALSE(NcalcBalance(*s).failure);
  for (int m = 1; m <= 12; ++m) {
    for (int o = 1; o <= 18; ++o) {
      SCOPED_TRACE(std::to_string(m) + "/" + std::to_string(o));
      expectClose(s->data.climate.G[m][o], completedG(station, m, o), "G");
    }
  }
}

// A half-step rotation shows every facade and roof between two directions; up stays up.
TEST(Balance, RotationMixesTheRadiationOfNeighbouringDirections) {
  struct Case {
    int rot, code, a, b;  // the window sees √(G(a)·G(b))
  };
  const std::vector<Case> cases{{0, 4, 4, 4},     {1, 4, 4, 5},     {-1, 4, 4, 3},
                                {1, 8, 8, 1},     {-1, 1, 1, 8},    {1, 18, 18, 11},
                                {-1, 11, 11, 18}, {-1, 14, 14, 13}, {1, 9, 9, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rot) + " code " + std::to_string(c.code));
    auto s = test::oneZoneHouse();
    s->data.project.Rot22 = static_cast<std::int16_t>(c.rot);
    const ClimateData station = s->data.climate;
    s->data.envelopeRows[1].Ori = static_cast<std::int16_t>(c.code);
    ASSERT_FALSE(NcalcBalance(*s).failure);
    const double gr = std::sqrt(completedG(station, 1, c.a) * completedG(station, 1, c.b));
    expectClose(s->data.balances[1].Qs[1], gr * 10 * 0.9 * 0.5 * 0.7 / 100, "Qs");
  }
}

// A row under test added to the one-zone house: its loss in month m from its own H.
struct TransmissionCase {
  const char* name;
  std::function<Component(ProjectData&)> component;
  float tn;
  int month;
  // (T, D, row H, AE, climate, month) → expected QTm
  std::function<double(double, double, double, const ClimateData&, int)> expected;
};

TEST(Balance, TransmissionFollowsTheComponentsB) {
  const auto f = [](double h, int m) { return test::monthDays[m] * 0.0864 * h / 100; };
  const std::vector<TransmissionCase> cases{
      {"outside air", [](ProjectData&) { return test::entered(0.3f); }, 0, 1,
       [&](double t, double dd, double h, const ClimateData& c, int m) {
         return (t - c.Te[m] + dd) * f(h, m);
       }},
      {"unheated room", [](ProjectData&) { return test::entered(0.3f, 0.7f, "Kellerdecke"); }, 0, 3,
       [&](double t, double dd, double h, const ClimateData& c, int m) {
         return (t - c.Te[m] + dd) * 0.7 * f(h, m);
       }},
      {"heated neighbour", [](ProjectData&) { return test::entered(0.6f, 0, "Wand Nachbar"); }, 15,
       1,
       [&](double t, double dd, double h, const ClimateData&, int m) {
         return (t - 15 + dd) * f(h, m);
       }},
      {"ground without lag", [](ProjectData& d) { return test::groundSlab(d, 0, 0.8f); }, 0, 2,
       [&](double t, double dd, double h, const ClimateData& c, int m) {
         return (t - c.Te[0] + 0.8 * (c.Te[0] - c.Te[2]) + dd) * f(h, m);
       }},
      {"ground lagging three months", [](ProjectData& d) { return test::groundSlab(d, 3, 0.8f); },
       0, 2,
       [&](double t, double dd, double h, const ClimateData& c, int m) {
         return (t - c.Te[0] + 0.8 * (c.Te[0] - c.Te[11]) + dd) * f(h, m);
       }},
      {"ground lag within the year", [](ProjectData& d) { return test::groundSlab(d, 3, 0.8f); }, 0,
       7,
       [&](double t, double dd, double h, const ClimateData& c, int m) {
         return (t - c.Te[0] + 0.8 * (c.Te[0] - c.Te[4]) + dd) * f(h, m);
       }},
      // The editor keeps the lag within 0..6; a stored lag beyond still names a month.
      {"ground lag beyond a year", [](ProjectData& d) { return test::groundSlab(d, 15, 0.8f); }, 0,
       2,
       [&](double t, double dd, double h, const ClimateData& c, int m) {
         return (t - c.Te[0] + 0.8 * (c.Te[0] - c.Te[11]) + dd) * f(h, m);
       }},
      {"ground lag below 0", [](ProjectData& d) { return test::groundSlab(d, -2, 0.8f); }, 0, 2,
       [&](double t, double dd, double h, const ClimateData& c, int m) {
         return (t - c.Te[0] + 0.8 * (c.Te[0] - c.Te[4]) + dd) * f(h, m);
       }},
  };
  for (const TransmissionCase& c : cases) {
    for (const bool negative : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (negative ? ", negative U" : ""));
      if (negative && std::string(c.name).starts_with("ground")) continue;
      auto s = test::oneZoneHouse();
      ProjectData& d = s->data;
      d.zoneStandards[1].dTi = 1;
      d.components[3] = c.component(d);
      d.components[3].Dth = 2;
      if (negative) d.components[3].U = -d.components[3].U;
      d.envelopeRows[2] = test::row(10, 3, 5, 4, 1, 1, 0, c.tn);
      ASSERT_FALSE(NcalcBalance(*s).failure);
      EXPECT_EQ(d.project.Valid, flagTrue) << d.project.TransValid;
      // A negative U turns both surcharges round.
      const double sign = negative ? -1 : 1;
      const double t = 20 + sign * 1;
      const EnvelopeRow& r = d.envelopeRows[2];
      expectClose(r.QTm[c.month], c.expected(t, sign * 2, r.H, d.climate, c.month), "QTm");
      if (negative) {
        EXPECT_LT(r.H, 0);
      }
    }
  }
}

TEST(Balance, MonthsWithoutLossCountForNothing) {
  auto s = test::oneZoneHouse();
  ProjectData& d = s->data;
  d.zoneStandards[1].Ti = 17;  // July and August are warmer
  d.zoneStandards[0].Ti = 17;
  ASSERT_FALSE(NcalcBalance(*s).failure);
  const ZoneBalance& b = d.balances[1];
  for (int m : {7, 8}) {
    SCOPED_TRACE(m);
    EXPECT_EQ(b.QT[m], 0);
    EXPECT_EQ(b.Qv[m], 0);
    EXPECT_EQ(b.gamma[m], 0);
    EXPECT_EQ(b.tau[m], 0);
    EXPECT_EQ(b.etag[m], 0);
    EXPECT_EQ(b.Qug[m], 0);
    EXPECT_EQ(b.Qh[m], 0);
    EXPECT_GT(b.Qg[m], 0);
    EXPECT_EQ(d.envelopeRows[0].QTm[m], 0);
  }
  double rowYear = 0;
  for (int m = 1; m <= 12; ++m) rowYear += d.envelopeRows[0].QTm[m];
  EXPECT_GT(d.envelopeRows[0].QTm[6], 0);
  expectClose(d.envelopeRows[0].QTm[0], rowYear, "row year");
}

// Without gains the demand is the loss itself; less than 0.05 MJ/m² in a month is no demand.
TEST(Balance, SmallMonthlyDemandIsNoHeatingMonth) {
  const double perKelvin = 31 * 0.0864 * 30 / 100.0 + 31 * 24 * 0.7 * rhoCBern / 1e6;
  struct Case {
    double loss;
    bool heats;
  };
  for (const Case c : {Case{0.04, false}, Case{0.049, false}, Case{0.06, true}}) {
    SCOPED_TRACE(c.loss);
    auto s = test::oneZoneHouse();
    ProjectData& d = s->data;
    ZoneStandard& zs = d.zoneStandards[1];
    zs.Eel[0] = 0;
    zs.Qp = 0;
    d.components[2].g = 0;
    d.components[2].Fa1 = 0;
    for (int m = 1; m <= 12; ++m) d.climate.Te[m] = 25;  // no loss at all but in January
    d.climate.Te[1] = static_cast<float>(20 - c.loss / perKelvin);
    ASSERT_FALSE(NcalcBalance(*s).failure);
    const ZoneBalance& b = d.balances[1];
    const double loss = double{b.QT[1]} + b.Qv[1];
    EXPECT_NEAR(loss, c.loss, 1e-5);
    if (c.heats) {
      expectClose(b.Qh[1], loss, "Qh");
    } else {
      EXPECT_EQ(b.Qh[1], 0);
    }
    EXPECT_EQ(b.HeatingMonths, c.heats ? 1 : 0);
  }
}

TEST(BalanceUtilisation, FollowsTheBranchesOfTheGainLossRatio) {
  struct Case {
    const char* name;
    double gamma, a, gamma0, m, expected;
  };
  const double g = 0.8, a = 3;
  const std::vector<Case> cases{
      {"gamma exactly 1", 1, a, 10, 0, a / (a + 1)},
      {"gamma exactly 1 with m", 1, a, 10, 0.2, a / (a + 1) * 0.8},
      {"gamma 1 with m above 1", 1, a, 10, 1.5, 0},
      {"above gamma0", 2.5, a, 2.4, 0, 1 / 2.5},
      {"at gamma0", 2.4, a, 2.4, 0, (1 - std::pow(2.4, a)) / (1 - std::pow(2.4, a + 1))},
      {"plain with m 0", g, a, 10, 0, (1 - std::pow(g, a)) / (1 - std::pow(g, a + 1))},
      {"with m", g, a, 10, 0.5, (1 - std::pow(g, a)) / (1 - std::pow(g, a + 1)) * (1 - 0.5 * g)},
      {"m times gamma at 1", g, a, 10, 1.25, 0},
      {"a = 0", g, 0, 10, 0, 0},
      {"no gains", 0, a, 10, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(balance::UtilisationFactor(c.gamma, c.a, c.gamma0, c.m), c.expected, 1e-12);
  }
}

TEST(Balance, UtilisationConstantsOfTheZone) {
  struct Case {
    const char* name;
    float tau0, gamma0;
    // etag of January from gamma, tau; gamma0 as stored afterwards
    std::function<double(double, double)> etag;
    float storedGamma0;
  };
  const std::vector<Case> cases{
      {"gamma0 0 counts as 10", 15, 0,
       [](double g, double tau) {
         const double a = 1 + tau / 15;
         return (1 - std::pow(g, a)) / (1 - std::pow(g, a + 1));
       },
       10},
      {"tau0 0 uses nothing", 0, 10, [](double, double) { return 0.0; }, 10},
      {"gamma0 just below gamma", 15, 1, [](double g, double) { return 1 / g; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = test::oneZoneHouse();
    ProjectData& d = s->data;
    d.zoneStandards[1].tau0 = c.tau0;
    d.zoneStandards[1].gamma0 = c.gamma0;
    // Enough electricity to push gamma above 1 in January.
    d.zoneStandards[1].Eel[0] = 1000;
    ASSERT_FALSE(NcalcBalance(*s).failure);
    const ZoneBalance& b = d.balances[1];
    ASSERT_GT(b.gamma[1], 1);
    expectClose(b.etag[1], c.etag(b.gamma[1], b.tau[1]), "etag");
    EXPECT_EQ(d.zoneStandards[1].gamma0, c.storedGamma0);
  }
}

// The horizontal month value shades the roofs; a surface facing down sees no sun.
TEST(Balance, ShadingFs4ByMonthAndOrientation) {
  struct Case {
    int code;
    double fs4;
  };
  for (const Case c : {Case{9, 0.5}, Case{14, 0.5}, Case{17, 0.5}, Case{4, 0.9}, Case{10, 0}}) {
    SCOPED_TRACE(c.code);
    auto s = test::oneZoneHouse();
    ProjectData& d = s->data;
    ZoneStandard& zs = d.zoneStandards[1];
    zs.Fs4Var = flagTrue;
    for (int m = 1; m <= 12; ++m) {
      for (int o = 1; o <= 9; ++o) zs.Fs4[m][o] = o == 9 ? 0.5f : 0.9f;
    }
    const ClimateData station = d.climate;
    d.envelopeRows[1].Ori = static_cast<std::int16_t>(c.code);
    ASSERT_FALSE(NcalcBalance(*s).failure);
    EXPECT_EQ(zs.Fs4[3][c.code], static_cast<float>(c.fs4));
    expectClose(d.balances[1].Qs[3],
                completedG(station, 3, c.code) * 10 * 0.9 * 0.5 * 0.7 * c.fs4 / 100, "Qs");
  }
}

TEST(Balance, SingleFs4ValueFillsTheTable) {
  auto s = test::oneZoneHouse();
  ZoneStandard& zs = s->data.zoneStandards[1];
  zs.Fs4[1][9] = 0.8f;
  zs.Fs4[5][4] = 0.3f;  // left over from a variable entry
  ASSERT_FALSE(NcalcBalance(*s).failure);
  for (int m = 1; m <= 12; ++m) {
    for (int o = 1; o <= 18; ++o) {
      EXPECT_EQ(zs.Fs4[m][o], o == 10 ? 0.f : 0.8f) << m << "/" << o;
    }
  }
}

// The status line shows the last check that failed; which checks end the balance.
struct CheckCase {
  const char* name;
  std::function<void(ProjectData&)> setup;
  BiText status;
  bool ends;
};

TEST(Balance, ChecksReportAndContinueOrEnd) {
  const std::vector<CheckCase> cases{
      {"envelope",
       [](ProjectData& d) { d.envelopeRows[0].Aab = 200; },
       {" Inkorrektes Menü Hülle", " Menu Enveloppe incorrect"},
       false},
      {"component",
       [](ProjectData& d) {
         d.components[5] = test::glazing(1.2f, 0.5f, 0);  // g without glass fraction
       },
       {" Inkorrekter Bauteil 5", " Elément incorrect 5"},
       false},
      {"Ti",
       [](ProjectData& d) { d.zoneStandards[1].Ti = 0; },
       {" Inkorrektes Menü Standard", " Menu Standard incorrect"},
       false},
      {"a0",
       [](ProjectData& d) { d.zoneStandards[1].a0 = 0; },
       {" Inkorrektes Menü Standard", " Menu Standard incorrect"},
       false},
      {"infiltration",
       [](ProjectData& d) { d.zoneStandards[1].qinf = 1.01f; },
       {" Inkorrektes Menü Standard", " Menu Standard incorrect"},
       false},
      {"fv low",
       [](ProjectData& d) { d.zoneStandards[1].fv = 0.0099f; },
       {" Inkorrektes Menü Standard", " Menu Standard incorrect"},
       false},
      {"fv high",
       [](ProjectData& d) { d.zoneStandards[1].fv = 1.22f; },
       {" Inkorrektes Menü Standard", " Menu Standard incorrect"},
       false},
      {"fli",
       [](ProjectData& d) { d.zoneStandards[1].fli = 1.2f; },
       {" Inkorrektes Menü Standard", " Menu Standard incorrect"},
       false},
      {"volumes",
       [](ProjectData& d) { d.project.VolumValid = flagFalse; },
       {" Inkorrektes Menü Volumen", " Menu Volume incorrect"},
       false},
      {"climate",
       [](ProjectData& d) { d.climate.Station.clear(); },
       {" Keine Meteodatei geöffnet", " Ouvrez un fichier météo"},
       false},
      {"volumes, then climate",
       [](ProjectData& d) {
         d.project.VolumValid = flagFalse;
         d.climate.Station.clear();
       },
       {" Keine Meteodatei geöffnet", " Ouvrez un fichier météo"},
       false},
      {"zone area",
       [](ProjectData& d) { d.zones[1].AE = 0; },
       {" Unzulässige EBF", " SRE inadmissible"},
       true},
      {"building area",
       [](ProjectData& d) { d.zones[0].AE = -1; },
       {" Unzulässige EBF", " SRE inadmissible"},
       true},
      {"persons' area",
       [](ProjectData& d) { d.zoneStandards[1].Ap = 0; },
       {" Standarddaten inkorrekt", " Données standard incorrectes"},
       true},
      {"standard, then persons' area",
       [](ProjectData& d) {
         d.zoneStandards[1].a0 = 0;
         d.zoneStandards[1].Ap = -2;
       },
       {" Standarddaten inkorrekt", " Données standard incorrectes"},
       true},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = test::oneZoneHouse();
    ProjectData& d = s->data;
    d.balances[1].QT[1] = 999;  // left from an earlier run
    d.balances[1].QT[0] = 999;
    d.balances[1].Qhli = 999;
    c.setup(d);
    const BalanceOutcome out = NcalcBalance(*s);
    ASSERT_FALSE(out.failure) << *out.failure;
    EXPECT_EQ(out.status, c.status);
    EXPECT_EQ(d.project.Valid, flagFalse);
    if (c.ends) {
      EXPECT_EQ(d.balances[1].QT[1], 999);
    } else {
      EXPECT_NE(d.balances[1].QT[1], 999);
      EXPECT_NE(d.balances[1].Qhli, 999);
    }
  }
}

TEST(Balance, AreaCheckClearsTheAnnualValuesOfTheZone) {
  auto s = test::oneZoneHouse();
  ProjectData& d = s->data;
  ZoneBalance& b = d.balances[1];
  for (Monthly* f : {&b.QT, &b.Qv, &b.Qiel, &b.Qip, &b.Qs, &b.etag, &b.Qug, &b.Qh}) (*f)[0] = 7;
  b.Qhli = 7;
  b.Qg[0] = 7;
  d.balances[0].Qh[0] = 7;
  d.zones[1].AE = 0;
  EXPECT_EQ(NcalcBalance(*s).status.de, " Unzulässige EBF");
  for (Monthly* f : {&b.QT, &b.Qv, &b.Qiel, &b.Qip, &b.Qs, &b.etag, &b.Qug, &b.Qh}) {
    EXPECT_EQ((*f)[0], 0);
  }
  EXPECT_EQ(b.Qhli, 0);
  EXPECT_EQ(b.Qg[0], 7);              // not among the cleared values
  EXPECT_EQ(d.balances[0].Qh[0], 7);  // the building's area is fine
}

TEST(Balance, BoundaryValuesOfTheStandardUsePass) {
  struct Case {
    const char* name;
    std::function<void(ZoneStandard&)> setup;
  };
  const std::vector<Case> cases{
      {"fv 0.01", [](ZoneStandard& z) { z.fv = 0.01f; }},
      {"fv 1.21", [](ZoneStandard& z) { z.fv = 1.21f; }},
      {"renovation fli", [](ZoneStandard& z) { z.fli = 1.5f; }},
      {"renovation fli within 0.001", [](ZoneStandard& z) { z.fli = 1.5009f; }},
      {"infiltration 1", [](ZoneStandard& z) { z.qinf = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = test::oneZoneHouse();
    c.setup(s->data.zoneStandards[1]);
    const BalanceOutcome out = NcalcBalance(*s);
    EXPECT_EQ(out.status, BiText{});
    EXPECT_EQ(s->data.project.Valid, flagTrue);
  }
}

TEST(Balance, StatusIsFrenchWhereTheCheckHasAFrenchText) {
  auto s = test::oneZoneHouse();
  s->Language = 1;
  s->data.climate.Station.clear();
  EXPECT_EQ(s->text(NcalcBalance(*s).status), " Ouvrez un fichier météo");
}

TEST(Balance, ArithmeticFailureEndsTheBalance) {
  struct Case {
    const char* name;
    float januaryTe;
    std::int16_t temin;
    bool passesRan;
  };
  // A room at -8 °C: the power limit of a cold site divides by Ti + 8; without January's frost
  // no month loses heat, and the year has no gain/loss ratio.
  for (const Case c : {Case{"power limit", -15, -12, true}, Case{"no loss", -0.1f, -7, false}}) {
    SCOPED_TRACE(c.name);
    auto s = test::oneZoneHouse();
    ProjectData& d = s->data;
    d.zoneStandards[1].Ti = -8;
    d.climate.Te[1] = c.januaryTe;
    d.climate.Temin = c.temin;
    d.balances[1].Ph = 999;
    const BalanceOutcome out = NcalcBalance(*s);
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(*out.failure, "Fehler Division durch Null");
    EXPECT_EQ(d.project.Valid, flagFalse);
    EXPECT_EQ(d.balances[1].QT[1] > 0, c.passesRan);
    EXPECT_EQ(d.balances[1].Ph != 999, c.passesRan);  // the design load comes before its limit

    s->Language = 1;
    EXPECT_EQ(*NcalcBalance(*s).failure, "Fehler Division par zéro");
  }
}

// Twelve months divided side by side give Div's quotients bit for bit, and fail as Div fails
// in any of them: division by zero for b = 0, overflow for a quotient that is no finite number.
TEST(Balance, MonthsDividedTogetherAsOneByOne) {
  std::array<double, monthSlots> a{};
  for (int m = 1; m <= 12; ++m) a[m] = std::ldexp(1.0 + m / 7.0, 3 * m - 20) * (m % 2 ? 1 : -1);
  for (const double b : {3.0, -0.7, 1e-300, 7e299}) {
    std::array<double, monthSlots> q{};
    balance::DivideMonths(q, a, b);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(q[m], Div(a[m], b)) << m << " " << b;
  }
  struct Case {
    const char* what;
    int month;
    double value, b;
    BiText expected;
  };
  const Case cases[] = {
      {"b = 0", 1, 1.0, 0.0, arithErrors::divisionByZero},
      {"b = -0", 5, 1.0, -0.0, arithErrors::divisionByZero},
      {"too large in the last month", 12, 1e308, 1e-10, arithErrors::overflow},
      {"too large in the first month", 1, -1e308, 1e-10, arithErrors::overflow},
      {"no number", 7, std::nan(""), 2.0, arithErrors::overflow},
      {"infinite", 3, HUGE_VAL, 2.0, arithErrors::overflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::array<double, monthSlots> in{}, q{};
    in.fill(1);
    in[c.month] = c.value;
    try {
      balance::DivideMonths(q, in, c.b);
      ADD_FAILURE() << "no error";
    } catch (const ArithmeticError& e) {
      EXPECT_EQ(e.description, c.expected);
    }
  }
}

// Months checked together may pass only what the one-by-one checks pass: a finite quotient, a
// value that fits a single. Everything well inside passes, so the side-by-side way is the one
// taken; what it leaves to the one-by-one way is only the edge next to the largest single.
TEST(Balance, MonthChecksPassOnlyWhatTheSingleChecksPass) {
  const auto quotientFails = [](double x) {
    balance::MonthChecks c;
    c.quotient(1.0);
    c.quotient(x);
    c.quotient(-2.5);
    return c.failed();
  };
  const auto singleFails = [](double x) {
    balance::MonthChecks c;
    c.single(x);
    c.single(0.0);
    return c.failed();
  };
  const double below127 = std::nextafter(std::ldexp(1.0, 127), 0.0);
  for (const double x : {0.0, -0.0, 1e-310, 1.0, -3e37, below127, -below127, 1e300, -DBL_MAX}) {
    EXPECT_FALSE(quotientFails(x)) << x;
  }
  for (const double x : {HUGE_VAL, -HUGE_VAL, std::nan("")}) EXPECT_TRUE(quotientFails(x)) << x;
  for (const double x : {0.0, -0.0, 1e-310, 1.0, -3e37, below127, -below127}) {
    EXPECT_FALSE(singleFails(x)) << x;
  }
  for (const double x :
       {std::ldexp(1.0, 127), double{FLT_MAX}, -double{FLT_MAX}, 1e39, HUGE_VAL, std::nan("")}) {
    EXPECT_TRUE(singleFails(x)) << x;
  }
  // Random bit patterns, every exponent: what passes, the exact checks pass.
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  for (int n = 0; n < 200000; ++n) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    const double x = std::bit_cast<double>(state);
    if (!quotientFails(x)) {
      ASSERT_TRUE(std::isfinite(x)) << x;
    }
    if (!singleFails(x)) {
      ASSERT_LE(std::fabs(x), FLT_MAX) << x;
    }
  }
}

// A month whose loss does not fit a single stops the balance there: the row keeps the months
// before it from this run and the months from it on from before.
TEST(Balance, OverflowStopsAtTheMonthThatDoesNotFit) {
  struct Case {
    const char* what;
    std::function<void(ProjectData&)> setUp;
    int firstMonthKept;
  };
  const std::vector<Case> cases = {
      {"May outside", [](ProjectData& d) { d.climate.Te[5] = -3e38f; }, 5},
      {"heated neighbour",
       [](ProjectData& d) {
         d.components[d.envelopeRows[0].Art].B = 0;
         d.envelopeRows[0].Tn = -3e38f;
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = test::oneZoneHouse();
    ProjectData& d = s->data;
    EnvelopeRow& first = d.envelopeRows[0];
    ASSERT_EQ(d.components[first.Art].B, 1);
    ASSERT_NE(d.components[first.Art].Wahl, 5);
    first.Lt *= 4;  // enough loss per kelvin to overflow
    c.setUp(d);
    first.QTm.fill(777);
    const BalanceOutcome out = NcalcBalance(*s);
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(*out.failure, "Fehler Überlauf");
    for (int m = 1; m < c.firstMonthKept; ++m) EXPECT_NE(first.QTm[m], 777) << m;
    for (int m = c.firstMonthKept; m <= 12; ++m) EXPECT_EQ(first.QTm[m], 777) << m;
  }
}

// The gains stop at the first value that does not fit, month by month: here the persons' heat of
// the one 31-day month, after the electricity of that month. The months before hold this run's
// gains, the rest what they held before.
TEST(Balance, GainsStopWhereTheMonthByMonthOrderFails) {
  auto s = test::oneZoneHouse();
  ProjectData& d = s->data;
  s->MonthDays.fill(30);
  s->MonthDays[7] = 31;
  ZoneStandard& zs = d.zoneStandards[1];
  // 30 days of persons' heat just fit a single, 31 do not.
  zs.Qp = 70;
  zs.tp = 12;
  zs.Ap = static_cast<float>(70.0 * 12 * 3600 / 1e6 / (3.38e38 / 30));
  ZoneBalance& b = d.balances[1];
  const std::vector<Monthly*> fields{&b.Qiel, &b.Qip,  &b.Qs, &b.gamma,
                                     &b.tau,  &b.etag, &b.Qg, &b.Qug};
  for (Monthly* f : fields) f->fill(777);
  const BalanceOutcome out = NcalcBalance(*s);
  ASSERT_TRUE(out.failure);
  EXPECT_EQ(*out.failure, "Fehler Überlauf");
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(b.Qiel[m] == 777, m > 7);
    for (Monthly* f : fields) {
      if (f != &b.Qiel) {
        EXPECT_EQ((*f)[m] == 777, m >= 7);
      }
    }
  }
  EXPECT_GT(b.Qip[6], 1e38);
}

// The building's sums fail as they do field by field: here the gains' year, after every field
// before it in the order was summed and weighed; the fields from it on keep what they held.
TEST(Balance, SumsStopAtTheFieldThatDoesNotFit) {
  auto s = test::oneZoneHouse();
  ProjectData& d = s->data;
  s->MonthDays.fill(30);
  ZoneStandard& zs = d.zoneStandards[1];
  // About 2e37 MJ/m² of electricity and 1.2e37 of persons' heat a month: each year fits a
  // single, the year of both together does not.
  zs.fel = 1;
  zs.Eel[0] = static_cast<float>(2e37 * 365 / 30 / d.project.UnitFactor);
  zs.Qp = 70;
  zs.tp = 12;
  zs.Ap = static_cast<float>(70.0 * 12 * 3600 * 30 / 1e6 / 1.2e37);
  ZoneBalance& zone = d.balances[1];
  ZoneBalance& building = d.balances[0];
  const std::vector<Monthly*> before{&zone.Qiel, &zone.Qip, &zone.Qs};
  const std::vector<Monthly*> after{&zone.Qg, &zone.Qug};
  for (Monthly* f : before) (*f)[0] = 777;
  for (Monthly* f : after) (*f)[0] = 777;
  for (Monthly* f : {&building.Qiel, &building.Qs, &building.Qg, &building.Qug}) f->fill(777);
  const BalanceOutcome out = NcalcBalance(*s);
  ASSERT_TRUE(out.failure);
  EXPECT_EQ(*out.failure, "Fehler Überlauf");
  for (Monthly* f : before) EXPECT_NE((*f)[0], 777);
  for (Monthly* f : after) EXPECT_EQ((*f)[0], 777);
  for (int m = 0; m <= 12; ++m) {
    SCOPED_TRACE(m);
    EXPECT_NE(building.Qiel[m], 777);
    EXPECT_NE(building.Qs[m], 777);
    EXPECT_EQ(building.Qg[m], 777);
    EXPECT_EQ(building.Qug[m], 777);
  }
  EXPECT_GT(zone.Qiel[0], 2e38);
  EXPECT_GT(building.Qiel[0], 2e38);
}

TEST(Balance, RunsAgainWithTheSameResults) {
  auto s = test::bufferHouse();
  ASSERT_FALSE(NcalcBalance(*s).failure);
  const ZoneBalance first = s->data.balances[0];
  const BufferZone buffer = s->data.bufferZones[1];
  ASSERT_FALSE(NcalcBalance(*s).failure);
  EXPECT_EQ(s->data.balances[0].Qh, first.Qh);
  EXPECT_EQ(s->data.balances[0].QhStd, first.QhStd);
  EXPECT_EQ(s->data.bufferZones[1].Tu, buffer.Tu);
}

// The benchmark's project must be a building the balance accepts, or it measures a short cut.
TEST(Balance, LargestProjectIsValidAndPlausible) {
  auto s = test::largestProject();
  const BalanceOutcome out = NcalcBalance(*s);
  ASSERT_FALSE(out.failure) << *out.failure;
  EXPECT_EQ(out.status, BiText{});
  const ProjectData& d = s->data;
  EXPECT_EQ(d.project.Valid, flagTrue);
  EXPECT_EQ(d.project.LastRow, 900);
  // Some 2.5 m² of envelope per m² of floor: a demand around its limit value.
  for (int z = 0; z <= zoneMax; ++z) {
    SCOPED_TRACE(z);
    EXPECT_GT(d.balances[z].QhStd, 0.7 * d.balances[z].Qhli);
    EXPECT_LT(d.balances[z].QhStd, 1.5 * d.balances[z].Qhli);
  }
  for (int b = 1; b <= bufferMax; ++b) EXPECT_GT(d.bufferZones[b].b, 0.005);
}

}  // namespace
}  // namespace orva
