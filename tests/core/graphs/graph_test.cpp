// The graphs of the graph window: working arrays, positions that the scale rules decide, paging
// and stepping, messages, and that nothing runs off the surface.
#include "graphs/graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "balance/balance.h"
#include "balance/balancefixture.h"
#include "graphs/recordingsurface.h"
#include "text/evalinput.h"

namespace orva::graphs {
namespace {

using test::Drawn;
using test::RecordingSurface;

// A fixed date passed to every DrawGraph call.
const Date someDay{15, 1, 2026};

// Builds a minimal valid project with the given numbers of zones and buffer zones. fli is set to 1
// for zones 1..zones; everything else keeps its default.
std::unique_ptr<ProgramState> bare(int zones = 1, int buffers = 0) {
  auto s = std::make_unique<ProgramState>();
  s->ProgramTag = "ORVA-S-55";
  Project& p = s->data.project;
  p.Obj[0] = "Testobjekt";
  p.ZoneCount = static_cast<std::int16_t>(zones);
  p.BufferCount = static_cast<std::int16_t>(buffers);
  p.Valid = flagTrue;
  for (int z = 1; z <= zones; ++z) s->data.zoneStandards[z].fli = 1;
  return s;
}

// Holds everything one drawing produces, so that a test can inspect the view, the working arrays,
// the recorded items and the outcome together.
struct Drawing {
  GraphView view;
  std::unique_ptr<WorkingArrays> arrays = std::make_unique<WorkingArrays>();
  RecordingSurface surface;
  GraphOutcome outcome;
};

// ZoomBold follows from the zoom, so any zoom other than 1 draws in bold.
std::unique_ptr<Drawing> draw(const ProgramState& s, int kind, int item = 1, double zoom = 1,
                              double height = surfaceHeight) {
  auto d = std::make_unique<Drawing>();
  d->view.kind = kind;
  d->view.Zoom = zoom;
  d->view.ZoomBold = zoom != 1;
  d->view.height = height;
  PrepareView(s, d->view, true);
  // GraphItem is set only after PrepareView. For the layers graph it is left as PrepareView chose
  // it, that is, the first component the stepping test shows being visited.
  if (kind != kind::layers) d->view.GraphItem = item;
  d->outcome = DrawGraph(s, d->view, *d->arrays, d->surface, someDay);
  return d;
}

// --- Working arrays ---------------------------------------------------------------------------

struct FactorCase {
  const char* name;
  std::int16_t wahl;
  // When r2 is empty, section 2 copies section 1's resistances and Rtb[1] stays 0.
  std::vector<float> r1, r2;  // section resistances of the layers (r2 empty: one section)
  float rsi, rse, fa1, B, bEff, U;
  // Decides whether the factors use bEff (true) or the entered B (false).
  bool balanceValid;
  std::vector<double> section1, section2;  // fR[0..LayerCount + 1] by hand
};

class TemperatureFactors : public ::testing::TestWithParam<FactorCase> {};

TEST_P(TemperatureFactors, FollowTheResistancesFromInsideToOutside) {
  const FactorCase& c = GetParam();
  auto s = bare();
  s->data.project.Valid = toFlag(c.balanceValid);
  Component& k = s->data.components[7];
  k.Wahl = c.wahl;
  k.LayerCount = static_cast<std::int16_t>(c.r1.size());
  k.R[0][0] = c.rsi;
  // The outside resistance sits in the slot after layerMax, not directly after the last layer.
  k.R[layerMax + 1][0] = c.rse;
  k.Fa1 = c.fa1;
  k.B = c.B;
  k.bEff = c.bEff;
  k.U = c.U;
  // rt1 and rt2 add up the surface resistances and the layer resistances of each section, giving
  // the totals stored in Rtb.
  double rt1 = c.rsi + c.rse, rt2 = c.rsi + c.rse;
  for (std::size_t i = 0; i < c.r1.size(); ++i) {
    k.R[i + 1][0] = c.r1[i];
    rt1 += c.r1[i];
    k.R[i + 1][1] = c.r2.empty() ? c.r1[i] : c.r2[i];
    rt2 += k.R[i + 1][1];
    // Layer i is given a thickness of 0.01 (i + 1), so the depths below come out as 1, 3 and 6 cm.
    k.D[i + 1] = 0.01f * static_cast<float>(i + 1);
  }
  k.Rtb = {static_cast<float>(rt1), c.r2.empty() ? 0.f : static_cast<float>(rt2)};
  auto a = std::make_unique<WorkingArrays>();
  ComputeTemperatureFactors(*s, *a);
  // Index 0 is the inside surface, 1..LayerCount are the layer boundaries, and the last index is
  // the outside.
  for (std::size_t i = 0; i < c.section1.size(); ++i) {
    EXPECT_NEAR(a->fR[7][i][0], c.section1[i], 1e-5) << c.name << " layer " << i;
  }
  for (std::size_t i = 0; i < c.section2.size(); ++i) {
    EXPECT_NEAR(a->fR[7][i][1], c.section2[i], 1e-5) << c.name << " section 2, layer " << i;
  }
  // Depths add up the thicknesses: 1, 2, 3 cm ...
  double depth = 0;
  for (std::size_t i = 1; i <= c.r1.size(); ++i) {
    depth += 0.01 * static_cast<double>(i);
    EXPECT_NEAR(a->x[7][i], depth, 1e-6);
  }
  // The inside surface is the origin of the depths.
  EXPECT_EQ(a->x[7][0], 0);
}

// Hand computation: fR(0) = 1 - Rsi b / Rt, then each layer takes R b / Rt away; outside 1 - b.
INSTANTIATE_TEST_SUITE_P(
    ByHand, TemperatureFactors,
    ::testing::Values(
        // Rt = 0.13 + 0.05 + 5 + 0.02 + 0.04 = 5.24
        FactorCase{"wall, b 1",
                   0,
                   {0.05f, 5.f, 0.02f},
                   {},
                   0.13f,
                   0.04f,
                   0,
                   1,
                   0.3f,
                   0.19f,
                   false,
                   {0.975191, 0.965649, 0.011450, 0.007634, 0},
                   {}},
        // A valid balance takes the effective b: 0.7.
        FactorCase{"wall, bEff 0.7",
                   0,
                   {0.05f, 5.f, 0.02f},
                   {},
                   0.13f,
                   0.04f,
                   0,
                   1,
                   0.7f,
                   0.19f,
                   true,
                   {0.982634, 0.975954, 0.308015, 0.305344, 0.3},
                   {}},
        // Not valid: the entered b, 0.7, even with another effective b.
        FactorCase{"wall, B 0.7",
                   0,
                   {0.05f, 5.f, 0.02f},
                   {},
                   0.13f,
                   0.04f,
                   0,
                   0.7f,
                   0.2f,
                   0.19f,
                   false,
                   {0.982634, 0.975954, 0.308015, 0.305344, 0.3},
                   {}},
        // Timber in section 2: Rt2 = 0.13 + 0.05 + 0.5 + 0.02 + 0.04 = 0.74.
        FactorCase{"two sections",
                   0,
                   {0.05f, 5.f, 0.02f},
                   {0.05f, 0.5f, 0.02f},
                   0.13f,
                   0.04f,
                   0.8f,
                   1,
                   0,
                   0.3f,
                   false,
                   {0.975191, 0.965649, 0.011450, 0.007634, 0},
                   {0.824324, 0.756757, 0.081081, 0.054054, 0}},
        // Ground: k = (Rt - Rse) U b = (4.81 - 0.04) x 0.2 = 0.954; the soil layer and the
        // outside both take 1 - b.
        FactorCase{"ground",
                   5,
                   {0.1f, 4.f, 0.5f},
                   {},
                   0.17f,
                   0.04f,
                   0,
                   1,
                   0,
                   0.2f,
                   false,
                   {0.966283, 0.946449, 0.153102, 0, 0},
                   {}},
        // A window has only the outside value.
        FactorCase{
            "window", 1, {0.1f}, {}, 0.13f, 0.04f, 0, 0.6f, 0, 1.f, false, {0, 0, 0.4}, {}}));

TEST(BufferTemperature, FollowsTheReductionFactorOfEachBufferZone) {
  auto s = bare(2, 2);
  ProjectData& d = s->data;
  d.zoneStandards[1].Ti = 20;
  d.zoneStandards[2].Ti = 22;
  d.climate.Te[1] = -1;
  d.climate.Te[7] = 18;
  d.bufferZones[1] = {"Treppe", 1, 0.8f, 50, 0.5f, 0.2f};
  d.bufferZones[1].b = 0.6f;
  d.bufferZones[2] = {"Wintergarten", 2, 0.8f, 50, 0.5f, 0.2f};
  d.bufferZones[2].b = 0.5f;
  // Per month and buffer zone, Tub = Ti - b (Ti - Te). In January that is 20 - 0.6 (20 + 1) = 7.4;
  // in July it is 20 - 0.6 x 2 = 18.8.
  const auto g = draw(*s, kind::monthlyBuffer, 1);
  EXPECT_NEAR(g->arrays->Tub[1][1], 20 - 0.6 * 21, 1e-5);  // 7.4
  EXPECT_NEAR(g->arrays->Tub[1][7], 20 - 0.6 * 2, 1e-5);
  EXPECT_NEAR(g->arrays->Tub[2][1], 22 - 0.5 * 23, 1e-5);  // zone 2's Ti
  // The label prints 7.4 with two leading blanks.
  EXPECT_NE(g->surface.findText("  7.4"), nullptr);
}

TEST(FacadeValues, AddTheInclinedRoofsToTheRoofAndTakeTheBridges) {
  auto s = bare();
  Project& p = s->data.project;
  for (int o = 1; o <= 18; ++o) {
    p.QTori[o] = static_cast<float>(o);
    p.QTnetOri[o] = static_cast<float>(o) / 2;
  }
  p.QTwb = 4.5f;
  const auto g = draw(*s, kind::facades);
  EXPECT_EQ(g->arrays->QTf[4], 4);
  EXPECT_EQ(g->arrays->Qresf[4], 2);
  // Entries 11 to 18 are folded into entry 9, while entry 10 keeps only its own value.
  EXPECT_EQ(g->arrays->QTf[9], 9 + 11 + 12 + 13 + 14 + 15 + 16 + 17 + 18);
  EXPECT_EQ(g->arrays->Qresf[9], g->arrays->QTf[9] / 2);
  EXPECT_EQ(g->arrays->QTf[10], 10);
  // Slot 11 of the arrays takes QTwb for both the loss and the resulting loss.
  EXPECT_EQ(g->arrays->QTf[11], 4.5f);
  EXPECT_EQ(g->arrays->Qresf[11], 4.5f);
}

// --- Scales and positions ---------------------------------------------------------------------

TEST(ProjectAndLimit, ArrowSitsTwoThousandFourHundredAboveZeroAtTheLimit) {
  auto s = bare();
  ProjectData& d = s->data;
  d.balances[1].Qhli = 100;  // display unit
  // With UnitFactor 3.6, a QhStd of 360 equals 100 in the display unit, which is exactly the limit
  // Qhli.
  d.balances[1].QhStd = 360;
  d.project.UnitFactor = 3.6f;
  d.project.UnitLabel = "kWh/m2";
  const auto g = draw(*s, kind::projectAndLimit);
  const auto lines = g->surface.all(Drawn::Line);
  int arrow = 0;
  for (const Drawn* l : lines) {
    if (l->x1 == 5220 && l->x2 == 5430) {
      EXPECT_NEAR(l->y1, 5880 - 2400, 0.01);
      ++arrow;
    }
  }
  // The arrow is made of 25 lines between x 5220 and 5430, and all of them share the limit's y.
  EXPECT_EQ(arrow, 25);
  EXPECT_NE(g->surface.findText("Qh = 100.0     Projektwert"), nullptr);
  EXPECT_NE(g->surface.findText(" 60.0"), nullptr);  // the target: 0.6 of the limit
}

TEST(ProjectAndLimit, RenovationZoneShowsItsOwnLimitWithARedTick) {
  auto s = bare();
  ProjectData& d = s->data;
  // Both the standard's constant and the zone's fli are 1.5, so the renovation limit of 150
  // corresponds to a new-building limit of 100.
  d.standard.Const[3] = 1.5f;
  d.zoneStandards[1].fli = 1.5f;
  d.balances[1].Qhli = 150;  // the renovation limit; the new-building limit is 100
  d.balances[1].QhStd = 120;
  s->Language = 1;
  const auto g = draw(*s, kind::projectAndLimit);
  const Drawn* label = g->surface.findText("Valeur-limite (transformation)");
  ASSERT_NE(label, nullptr);
  // The red tick sits at 1.5 times 2400 above zero, and its label 120 twips higher.
  EXPECT_DOUBLE_EQ(label->y1, 5880 - 2400 * 1.5 - 120);
  bool redTick = false;
  for (const Drawn* l : g->surface.all(Drawn::Line)) {
    redTick |= l->colour == red && l->y1 == 5880 - 2400 * 1.5 && l->x1 == 5100 && l->x2 == 5220;
  }
  EXPECT_TRUE(redTick);
  EXPECT_NE(g->surface.findText("100.0"), nullptr);  // Qh,li new = 150 / 1.5
  // 120 of a limit of 100 is 2880 above zero.
  EXPECT_NE(g->surface.findText("Qh = 120.0     Valeur du projet"), nullptr);
  for (const Drawn* l : g->surface.all(Drawn::Line)) {
    if (l->x1 == 5220 && l->x2 == 5430) {
      // The arrow is scaled against the new-building limit: 120 / 100 x 2400 = 2880.
      EXPECT_DOUBLE_EQ(l->y1, 5880 - 2880);
    }
  }
}

TEST(ProjectAndLimit, RenovationFactorZeroIsAnErrorNotInfinity) {
  auto s = bare();
  // Only fli is raised, not the matching standard constant, and the drawing must report a division
  // error rather than draw from an infinite value.
  s->data.zoneStandards[1].fli = 1.4f;
  s->data.balances[1].Qhli = 50;
  const auto g = draw(*s, kind::projectAndLimit);
  ASSERT_TRUE(g->outcome.failure.has_value());
  EXPECT_EQ(*g->outcome.failure, "Fehler Division durch Null");
  EXPECT_TRUE(g->outcome.disablePrint);
}

// The bar of January: QT + Qv of 59 uses 48 twips per MJ/m², 61 uses 24.
TEST(MonthlyGraph, ScaleFollowsTheLargestJanuaryLoss) {
  for (const auto& [loss, twips] : {std::pair{59.0f, 48.0}, std::pair{61.0f, 24.0}}) {
    auto s = bare();
    s->data.balances[1].QT[1] = loss - 10;
    s->data.balances[1].Qv[1] = 10;
    s->data.balances[1].Qh[1] = 20;
    const auto g = draw(*s, kind::monthly);
    // The x where January's bars start.
    const double x = 2160 + 480;
    bool outline = false, filled = false;
    for (const Drawn& d : g->surface.items) {
      if (d.x1 != x) continue;
      // For a loss of 59, the outline's top lies at 4800 - 59 x 48 = 1968. The filled box shows Qh
      // = 20 on the same scale.
      if (d.kind == Drawn::Box) outline |= std::fabs(d.y2 - (4800 - loss * twips)) < 0.01;
      if (d.kind == Drawn::FilledBox) filled |= std::fabs(d.y2 - (4800 - 20 * twips)) < 0.01;
    }
    EXPECT_TRUE(outline) << loss;
    EXPECT_TRUE(filled) << loss;
  }
}

TEST(MonthlyGraph, KilowattHoursKeepTheBarsAndLabelTheGridInKilowattHours) {
  for (const auto& [loss, labels] :
       {std::pair{30.0f, std::vector<std::string>{" 0", " 2", " 4", " 6", " 8", "10", "12", "14"}},
        std::pair{80.0f,
                  std::vector<std::string>{" 0", " 4", " 8", "12", "16", "20", "24", "28"}}}) {
    auto s = bare();
    s->data.project.UnitFactor = 3.6f;
    s->data.project.UnitLabel = "kWh/m2";
    s->data.balances[1].QT[1] = loss;
    const auto g = draw(*s, kind::monthly);
    std::vector<std::string> grid;
    for (const Drawn& d : g->surface.items) {
      // The grid labels are the texts drawn at x 2040, read in drawing order.
      if (d.kind == Drawn::Text && d.x1 == 2040) grid.push_back(d.text);
    }
    EXPECT_EQ(grid, labels);
    // The bars keep the MJ scale, 48 or 24 twips per unit by the same 60 threshold; only the
    // labels change to kWh.
    const double twips = loss < 60 ? 48 : 24;
    bool bar = false;
    for (const Drawn* b : g->surface.all(Drawn::Box)) {
      bar |= b->x1 == 2640 && std::fabs(b->y2 - (4800 - loss * twips)) < 0.01;
    }
    EXPECT_TRUE(bar);
    EXPECT_NE(g->surface.findText("QT [kWh/m2]"), nullptr);
  }
}

TEST(BalanceGraph, ScaleIsTheSmallerOfLossesAndGains) {
  auto s = bare();
  ZoneBalance& b = s->data.balances[1];
  b.QT[0] = 300;
  b.Qv[0] = 100;  // 1920 / 400 = 4.8
  b.Qg[0] = 300;
  b.Qug[0] = 200;  // 2760 / 400 = 6.9
  b.Qs[0] = 200;
  b.Qh[0] = 200;
  const auto g = draw(*s, kind::balance);
  // The smaller of the two ratios, 4.8, is used, so both the losses and the gains fit.
  const double sc = 4.8;
  bool qt = false, qh = false, scaleBar = false;
  for (const Drawn* l : g->surface.all(Drawn::Line)) {
    qt |= l->x1 == 6840 && l->x2 == 7920 && std::fabs(l->y1 - (5160 - 300 * sc)) < 1e-9;
    qh |= l->x1 == 2520 && l->x2 == 3840 && std::fabs(l->y1 - (5160 - 200 * sc)) < 1e-9;
    // The scale bar runs from x 1080 and is 100 x 4.8 = 480 twips long.
    scaleBar |= l->x1 == 1080 && l->y1 == 1860 && std::fabs(l->x2 - (1080 + 100 * sc)) < 1e-9;
  }
  EXPECT_TRUE(qt);
  EXPECT_TRUE(qh);
  EXPECT_TRUE(scaleBar);
  EXPECT_NE(g->surface.findText("QT= 300 "), nullptr);
  EXPECT_NE(g->surface.findText("Qh,eff= 200 "), nullptr);
}

TEST(Comparisons, ZoomMovesTheValueColumnsByTheSquareRootAndTheBarsByTheZoom) {
  auto s = bare();
  s->data.project.QTori[4] = 10;
  s->data.project.QTnetOri[4] = 5;
  for (const double zoom : {1.0, 1.25}) {
    const auto g = draw(*s, kind::facades, 1, zoom);
    const Drawn* qt = g->surface.findText("QT");
    ASSERT_NE(qt, nullptr);
    // At zoom 1.25 the columns move to 3960 + 4800 x 1.118, about 9326.
    EXPECT_NEAR(qt->x1, 3960 + 4800 * std::sqrt(zoom), 1e-9);
    const Drawn* value = g->surface.findText(" 10.0");
    ASSERT_NE(value, nullptr);
    EXPECT_NEAR(value->x1, 3960 + 4800 * std::sqrt(zoom), 1e-9);
    EXPECT_EQ(value->bold, zoom != 1);
    bool bar = false;
    for (const Drawn* b : g->surface.all(Drawn::Box)) {
      // The bars grow with the zoom itself, 96 x 1.25 = 120 twips per unit, so QT 10 ends at 3960
      // + 1200.
      bar |= b->y1 == 1920 + 360 * 4 && b->x2 == 3960 + 10 * (zoom == 1 ? 96 : 120);
    }
    EXPECT_TRUE(bar) << zoom;
    // The legend texts stay in normal weight.
    EXPECT_FALSE(g->surface.findTextStarting("QT= sum")->bold);
  }
}

// A south facade or a window usually gains more than it loses: its resulting loss points left of
// the axis on the same scale as the losses, so that two gains compare like two losses. Only the
// surface's margin (the band's left edge, 300) stops a bar.
TEST(Comparisons, NegativeResultingLossesPointLeftOnTheSameScale) {
  struct Case {
    int kind;
    float qt, qres;
    double barEnd;  // twips
  };
  const Case cases[] = {
      // The south facade of the single-family example: 42.5 keeps 96 twips per MJ/m2.
      {kind::facades, 42.5f, -29.1f, 3960 - 29.1 * 96},
      {kind::facades, 42.5f, -8.f, 3960 - 8 * 96},
      // Its French window: the largest loss 61.3 gives 48 twips per MJ/m2.
      {kind::components, 61.3f, -30.1f, 3960 - 30.1 * 48},
      {kind::components, 61.3f, -10.f, 3960 - 10 * 48},
      {kind::facades, 42.5f, -1000.f, 300},
      {kind::components, 61.3f, -1000.f, 300},
  };
  for (const Case& c : cases) {
    auto s = bare();
    double row = 0;  // top of the filled bar
    if (c.kind == kind::facades) {
      s->data.project.QTori[4] = c.qt;
      s->data.project.QTnetOri[4] = c.qres;
      // The filled bar of facade row 4 starts 60 below that row's top.
      row = 1920 + 360 * 4 + 60;
    } else {
      s->data.components[1].QT = c.qt;
      s->data.components[1].QTnet = c.qres;
      s->data.components[1].U = 0.8f;
      s->data.project.nAreaComp = 1;
      // Component row 1 lies one 240-twip row below 1020, plus the same 60.
      row = 1020 + 240 + 60;
    }
    const auto g = draw(*s, c.kind);
    const Drawn* bar = nullptr;
    for (const Drawn* b : g->surface.all(Drawn::FilledBox)) {
      // Only the black filled box in that row is taken as the resulting-loss bar.
      if (b->y1 == row && b->colour == black) bar = b;
    }
    ASSERT_NE(bar, nullptr) << c.kind << " " << c.qres;
    EXPECT_EQ(bar->x1, 3960);
    // For -29.1 at 96 twips per unit, the bar ends at 3960 - 2793.6 = 1166.4; a loss of -1000 is
    // stopped at 300.
    EXPECT_NEAR(bar->x2, c.barEnd, 0.01) << c.kind << " " << c.qres;
  }
}

TEST(Comparisons, FacadeRowsShowNumbersOnlyWithoutLossAndReadTheRotation) {
  auto s = bare();
  Project& p = s->data.project;
  p.Rot22 = 1;
  // Only orientations 1..8 get a loss, so only those rows carry names.
  for (int o = 1; o <= 8; ++o) p.QTori[o] = 1;
  const auto g = draw(*s, kind::facades);
  std::vector<std::string> names;
  for (const Drawn& d : g->surface.items) {
    // Names are the texts at x 1560. The rows without loss add none, so the list holds exactly the
    // eight named rows in order.
    if (d.kind == Drawn::Text && d.x1 == 1560) names.push_back(d.text);
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"ENE", "ESE", "SSE", "SSW", "WSW", "WNW", "NNW", "NNE"}));
  const Drawn* bridges = g->surface.findText(" -");
  ASSERT_NE(bridges, nullptr);
  // The bridges row is row 11; with no QTwb it shows " -".
  EXPECT_EQ(bridges->y1, 1920 + 360 * 11);
  EXPECT_NE(g->surface.findText(" 10 "), nullptr);  // "oben" without loss: its number only
  EXPECT_EQ(g->surface.findText("oben"), nullptr);
}

// --- Paging and stepping ----------------------------------------------------------------------

std::unique_ptr<ProgramState> withComponents(int n) {
  auto s = bare();
  for (int i = 1; i <= n; ++i) {
    Component& c = s->data.components[i];
    c.Bauteilbez = "Bauteil " + std::to_string(i);
    c.QT = static_cast<float>(i % 40 + 1);
    c.QTnet = c.QT / 2;
    c.U = 0.2f;
  }
  s->data.project.nAreaComp = static_cast<std::int16_t>(n);
  return s;
}

// Each page is laid out to a NullSurface, its PageStart is read, and NextItem advances one page.
// The start is read only after DrawGraph has run for that page.
std::vector<int> pageStarts(const ProgramState& s, double height, int pages) {
  GraphView v;
  v.kind = kind::components;
  v.height = height;
  PrepareView(s, v, true);
  auto a = std::make_unique<WorkingArrays>();
  NullSurface none;
  std::vector<int> starts;
  for (int i = 0; i < pages; ++i) {
    DrawGraph(s, v, *a, none, someDay);
    starts.push_back(v.PageStart);
    NextItem(s, v);
  }
  return starts;
}

TEST(ComponentPaging, StepsThroughAHundredAndFiftyComponentsAndBack) {
  const auto s = withComponents(componentMax);
  // (8595 - 360 - 1020 - 840) / 240 = 26.6: 27 rows a page.
  EXPECT_EQ(pageStarts(*s, 8595, 8), (std::vector<int>{1, 28, 55, 82, 109, 136, 1, 28}));
  const auto g = draw(*s, kind::components);
  EXPECT_EQ(g->view.RowsPerPage, 27);
  EXPECT_TRUE(g->outcome.nextVisible);
  EXPECT_EQ(g->view.PageLastItem, 27);
  const Drawn* last = g->surface.findTextStarting(" 27  Bauteil 27");
  ASSERT_NE(last, nullptr);
  // Row 27's text sits 30 twips above the bottom of its 240-twip row.
  EXPECT_EQ(last->y1, 1020 + 27 * 240 - 30);
  EXPECT_EQ(g->surface.findTextStarting(" 28 "), nullptr);
}

TEST(ComponentPaging, ThirtyKindsWithRoomForTwentyRows) {
  const auto s = withComponents(30);
  // The height leaves room for exactly 20 rows of 240 twips.
  const double height = 360 + 1020 + 840 + 20 * 240;
  EXPECT_EQ(pageStarts(*s, height, 3), (std::vector<int>{1, 21, 1}));
  EXPECT_TRUE(draw(*s, kind::components, 1, 1, height)->outcome.nextVisible);
  // A last page that is exactly full is followed by the first, not by an empty page.
  const auto forty = withComponents(40);
  // Forty components fill two pages exactly, and the step after page 2 returns to 1.
  EXPECT_EQ(pageStarts(*forty, height, 3), (std::vector<int>{1, 21, 1}));
  // Room for all: ">" hidden.
  const auto few = withComponents(10);
  EXPECT_FALSE(draw(*few, kind::components, 1, 1, height)->outcome.nextVisible);
}

TEST(ComponentPaging, ZoomMakesRowsTallerAndCutsNamesByTheSquareRoot) {
  auto s = withComponents(30);
  s->data.components[1].Bauteilbez = "Aussenwand mit Wärmedämmverbundsystem";
  const auto g = draw(*s, kind::components, 1, 1.25);
  EXPECT_EQ(g->view.RowsPerPage, 21);  // 6375 / 300 = 21.25
  const Drawn* name = g->surface.findTextStarting(" 1  Aussenwand");
  ASSERT_NE(name, nullptr);
  // The name is cut to about 20 x sqrt(1.25) characters.
  EXPECT_EQ(name->text, " 1  Aussenwand mit Wärmedä");  // 20 x 1.118 = 22 characters
  // The name column moves left by the full zoom: 3960 - 3600 = 360.
  EXPECT_EQ(name->x1, 3960 - 2880 * 1.25);
  EXPECT_EQ(name->y1, 1020 + 300 - 30);
}

TEST(ZoneStepping, BufferGraphStepsThroughSevenBufferZones) {
  auto s = bare(7, 7);
  for (int p = 1; p <= 7; ++p) {
    s->data.bufferZones[p].Pubez = "Puffer " + std::to_string(p);
    s->data.bufferZones[p].Nupu = static_cast<std::int16_t>(p);
  }
  GraphView v;
  v.kind = kind::monthlyBuffer;
  PrepareView(*s, v, true);
  std::vector<int> items;
  for (int i = 0; i < 9; ++i) {
    // GraphItem wraps from 7 back to 1 with no gap.
    items.push_back(v.GraphItem);
    NextItem(*s, v);
  }
  EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1, 2}));
  const auto g = draw(*s, kind::monthlyBuffer, 7);
  // The last buffer zone still shows ">" because stepping wraps.
  EXPECT_TRUE(g->outcome.nextVisible);
  EXPECT_NE(g->surface.findText("Pufferzone 97       Puffer 7"), nullptr);
  EXPECT_NE(g->surface.findText("Zugehörige Nuzone 7       "), nullptr);
}

TEST(ZoneStepping, OneZoneOrOneBufferZoneHidesNext) {
  auto s = bare(1, 1);
  for (const int k : {kind::projectAndLimit, kind::balance, kind::monthly, kind::utilisation,
                      kind::monthlyBuffer, kind::facades}) {
    EXPECT_FALSE(draw(*s, k)->outcome.nextVisible) << k;
  }
  s->data.project.ZoneCount = 3;
  EXPECT_TRUE(draw(*s, kind::monthly)->outcome.nextVisible);
  // A zone beyond the zones is brought back.
  EXPECT_EQ(draw(*s, kind::monthly, 5)->view.GraphItem, 3);
  GraphView v;
  v.kind = kind::monthly;
  v.GraphItem = 5;
  PrepareView(*s, v, false);
  EXPECT_EQ(v.GraphItem, 3);
}

TEST(LayerGraphStepping, VisitsTheLayeredAndGroundComponentsOnly) {
  auto s = bare();
  ProjectData& d = s->data;
  // Sets only the three properties the stepping tests for a component.
  const auto make = [&](int i, std::int16_t wahl, Flag valid, float u) {
    d.components[i].Wahl = wahl;
    d.components[i].Valid = valid;
    d.components[i].U = u;
  };
  make(2, 1, flagTrue, 1);  // window
  make(3, 0, flagTrue, 0.2f);
  make(5, 0, flagFalse, 0.2f);  // not valid
  make(8, 5, flagTrue, 0.3f);
  make(9, 0, flagTrue, 0);  // no U
  d.project.nAreaComp = 5;
  GraphView v;
  v.kind = kind::layers;
  PrepareView(*s, v, true);
  std::vector<int> items;
  for (int i = 0; i < 4; ++i) {
    items.push_back(v.GraphItem);
    NextItem(*s, v);
  }
  // Only components 3 and 8 are visited. The window, the invalid component and the one with U 0
  // are passed over, and the visits repeat.
  EXPECT_EQ(items, (std::vector<int>{3, 8, 3, 8}));
}

// --- Messages ---------------------------------------------------------------------------------

TEST(Messages, InvalidBalanceIsSaidAndDisablesPrintAndExport) {
  auto s = bare();
  s->data.project.Valid = flagFalse;
  for (const int k : {kind::balance, kind::monthly, kind::components}) {
    const auto g = draw(*s, k);
    EXPECT_EQ(g->outcome.message.de, " nicht aktualisierte Bilanz");
    EXPECT_EQ(g->outcome.message.fr, " Bilan non actuel");
    EXPECT_TRUE(g->outcome.disablePrint);
    EXPECT_FALSE(g->outcome.exportEnabled);
    // The graph is still drawn even though the balance is marked as not current.
    EXPECT_FALSE(g->surface.items.empty());  // drawn anyway
  }
}

TEST(Messages, NoBufferZoneAndIncorrectComponent) {
  auto s = bare();
  const auto buffer = draw(*s, kind::monthlyBuffer);
  EXPECT_EQ(buffer->outcome.message.de, " keine Pufferzone");
  EXPECT_TRUE(buffer->outcome.disablePrint);
  // With no buffer zone, the axis label of the buffer graph is not drawn.
  EXPECT_EQ(buffer->surface.findText("Tub[°C]"), nullptr);

  const auto layer = draw(*s, kind::layers);
  EXPECT_EQ(layer->outcome.message.fr, " Elément incorrect");
  EXPECT_TRUE(layer->outcome.disablePrint);
  // With no layered component, stepping is disabled as well.
  EXPECT_FALSE(layer->outcome.nextEnabled);  // fewer than two area components
  EXPECT_FALSE(layer->outcome.exportEnabled);
  EXPECT_FALSE(draw(*s, kind::projectAndLimit)->outcome.exportAvailable);
}

// --- Layer graph ------------------------------------------------------------------------------

std::unique_ptr<ProgramState> groundProject() {
  auto s = bare();
  ProjectData& d = s->data;
  // The fields follow the order of the materials table; each entry is keyed by its material code.
  d.materials[201] = {"Stahlbeton", 2300, 2.3f, ""};
  d.materials[308] = {"PUR", 35, 0.025f, ""};
  d.materials[900] = {"Erdreich", 2000, 2.0f, ""};
  Component& c = d.components[1];
  c.Bauteilbez = "Boden gegen Erdreich";
  c.Wahl = 5;
  c.Valid = flagTrue;
  c.U = 0.08f;
  c.B = 1;
  c.bEff = 1;
  c.LayerCount = 3;
  c.Co[1][0] = 201;
  c.Co[2][0] = 308;
  c.Co[3][0] = 900;
  // D[0] holds the total thickness, 0.25 + 0.1 + 0 = 0.35; the soil layer has no thickness of its
  // own.
  c.D = {0.35f, 0.25f, 0.1f, 0};
  c.R = {};
  c.R[0][0] = 0.17f;
  c.R[1][0] = 0.11f;
  c.R[2][0] = 4;
  c.R[3][0] = 1;
  c.R[layerMax + 1][0] = 0.04f;
  // 0.17 + 0.11 + 4 + 1 + 0.04 = 5.32.
  c.Rtb[0] = 5.32f;
  d.project.nAreaComp = 1;
  return s;
}

TEST(LayerGraph, GroundEndsInAPinkBlockAndItsOutsideLineStartsBehindIt) {
  const auto s = groundProject();
  const auto g = draw(*s, kind::layers);
  EXPECT_TRUE(g->outcome.message.de.empty());
  // The outer face of the component lies at 3240 + 6000 x 0.35 = 5340.
  const double outer = 3240 + 6000 * 0.35;
  bool pink = false;
  for (const Drawn* b : g->surface.all(Drawn::FilledBox)) {
    if (b->colour == Rgb{255, 160, 160}) {
      pink = true;
      EXPECT_NEAR(b->x1, outer, 1e-3);
      // The soil is drawn as a fixed 900-wide block from 5340 to 6240, so the outside line starts
      // at 6240.
      EXPECT_NEAR(b->x2 - b->x1, 900, 1e-3);
      EXPECT_EQ(b->y1, 3720);
      EXPECT_EQ(b->y2, 7320);
    }
  }
  EXPECT_TRUE(pink);
  bool outside = false;
  for (const Drawn* l : g->surface.all(Drawn::Line)) {
    if (l->colour == red && l->x2 == 8040 && l->y1 == l->y2 && l->y1 == 3360) {
      outside = true;
      EXPECT_NEAR(l->x1, outer + 900, 1e-3);
    }
  }
  EXPECT_TRUE(outside);
  // U below 0.1 shows three decimals; the labels name code and material, leaders reach 8040.
  EXPECT_NE(g->surface.findText("U =   0.080 W/m2K"), nullptr);
  const Drawn* label = g->surface.findText(" 900  Erdreich");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x1, 8160);
  // The soil label, the third layer, sits three quarters down a 3600-twip band: 3600 + 2700 =
  // 6300.
  EXPECT_DOUBLE_EQ(label->y1, 3600 + 3600 * 3 / 4.0);
}

TEST(LayerGraph, SplitLayerShowsBothSectionsAndTheirProfiles) {
  auto s = bare();
  ProjectData& d = s->data;
  d.materials[1] = {"Gips", 900, 0.25f, ""};
  d.materials[2] = {"Zellulose", 50, 0.04f, ""};
  d.materials[3] = {"Holz", 450, 0.13f, ""};
  Component& c = d.components[1];
  c.Wahl = 0;
  c.Valid = flagTrue;
  c.U = 0.15f;
  c.B = 1;
  c.LayerCount = 2;
  // Section 1 takes 0.75 of the height, which puts the boundary 2700 twips above 7320, at 4620.
  c.Fa1 = 0.75f;
  c.Co[1] = {1, 1};
  c.Co[2] = {2, 3};
  c.D = {0.3f, 0.02f, 0.28f};
  c.R[0][0] = 0.13f;
  c.R[1] = {0.08f, 0.08f};
  c.R[2] = {7.f, 2.15f};
  c.R[layerMax + 1][0] = 0.04f;
  // 0.13 + 0.08 + 7 + 0.04 = 7.25 and 0.13 + 0.08 + 2.15 + 0.04 = 2.4.
  c.Rtb = {7.25f, 2.4f};
  d.project.nAreaComp = 2;
  const auto g = draw(*s, kind::layers);
  const double boundary = 7320 - 0.75 * 3600;
  bool cellulose = false, timber = false;
  for (const Drawn* b : g->surface.all(Drawn::FilledBox)) {
    cellulose |= b->colour == Rgb{255, 255, 191} && b->y1 == boundary && b->y2 == 7320;
    timber |= b->colour == Rgb{255, 255, 0} && b->y1 == 3720 && b->y2 == boundary;
  }
  EXPECT_TRUE(cellulose);
  EXPECT_TRUE(timber);
  // Labels: plaster, then the split layer's section 2 before section 1; N = 3 + 1.
  std::vector<std::string> labels;
  for (const Drawn& t : g->surface.items) {
    // Labels are the texts at x 8160 below the heading line, in drawing order.
    if (t.kind == Drawn::Text && t.x1 == 8160 && t.y1 > 3600) labels.push_back(t.text);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{" 1  Gips", " 3  Holz", " 2  Zellulose"}));
  EXPECT_NE(g->surface.findText("Abschnitt 2   0.250"), nullptr);
  EXPECT_NE(g->surface.findText("Abschnitt 1   0.750"), nullptr);
  int blue = 0;
  for (const Drawn* l : g->surface.all(Drawn::Line)) blue += l->colour == Rgb{0, 0, 255};
  EXPECT_EQ(blue, 2);  // one profile line per layer of section 2
}

// --- Whatever the values ----------------------------------------------------------------------

TEST(Robustness, NothingLeavesTheSurfaceWithExtremeValues) {
  const auto s = test::largestProject();
  // The balance is computed first, and then its results are pushed far out of range.
  ASSERT_FALSE(NcalcBalance(*s).failure);
  ProjectData& d = s->data;
  for (int z = 0; z <= zoneMax; ++z) {
    ZoneBalance& b = d.balances[z];
    for (int m = 0; m <= 12; ++m) {
      b.QT[m] *= 1000;
      b.Qh[m] *= 1000;
      b.gamma[m] = m % 2 ? 1e6f : -3;
      b.etag[m] = m % 3 ? 5 : -1;
    }
    b.QhStd = 1e7f;
  }
  for (int i = 1; i <= componentMax; ++i) {
    // Alternating signs and thousandfold values exercise both bar directions and the clipping at
    // the margins.
    d.components[i].QT *= (i % 2 ? 1000.f : -1000.f);
    d.components[i].QTnet *= -1000.f;
    d.components[i].D[1] = 3;  // 3 m thick
  }
  for (int o = 1; o <= 18; ++o) {
    d.project.QTori[o] = 1e5f;
    d.project.QTnetOri[o] = -1e5f;
  }
  for (int p = 1; p <= bufferMax; ++p) {
    for (int m = 1; m <= 12; ++m) d.bufferZones[p].Tu[m] = m % 2 ? 80.f : -60.f;
  }
  // Each listed kind is drawn at both zooms, and no failure and no item outside the surface are
  // allowed.
  for (const int k : {6, 7, 12, 14, 16, 18, 50, 60}) {
    for (const double zoom : {1.0, 1.25}) {
      const auto g = draw(*s, k, 1, zoom);
      EXPECT_FALSE(g->outcome.failure) << k;
      EXPECT_TRUE(g->surface.withinSurface()) << "kind " << k << " zoom " << zoom;
    }
  }
}

TEST(Captions, TitleFramesAndCaption) {
  auto s = bare();
  s->data.project.Obj[0] = "Haus";
  EXPECT_EQ(GraphCaption(*s, kind::monthlyBuffer),
            "ORVA-S-55      Monatsgrafik Pufferzone      Haus");
  s->Language = 1;
  EXPECT_EQ(GraphCaption(*s, kind::layers), "ORVA-S-55      Construction de l'élément      Haus");
  // The graph's date pads day and month to two digits, while the export date does not.
  EXPECT_EQ(GraphDateText({5, 3, 2026}), "05.03.2026");
  EXPECT_EQ(ExportDateText({5, 3, 2026}), "5.3.2026");
}

}  // namespace
}  // namespace orva::graphs
