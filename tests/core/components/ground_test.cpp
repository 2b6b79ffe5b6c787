// Ground contact: U of floors and basement walls by ISO 13370, and the checks of the ground step.
#include "components/ground.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "model/arith.h"

namespace orva {
namespace {

constexpr int insulation = 1;  // λ 0.04
constexpr int soil = 2;        // λ 2.0
constexpr int poorSoil = 3;    // λ 1.5, outside the usual range of soils
constexpr int notSoil = 4;     // λ 0.2, too low for any soil
constexpr int otherSoil = 5;   // λ 2.0 under another code

// One layer of a test component: a material code that keys into the fixture's material table, and
// a thickness d in metres. Soil is always given d 0, as the ground step expects.
struct Layer {
  int code;
  float d;
};

// Public, so that the case tables can build their components through it.
class Ground : public ::testing::Test {
 public:
  // Each test gets a fresh ProgramState whose material table holds only these five codes. The λ
  // given here is what layered() later reads back as Lambda.
  Ground() : state(std::make_unique<ProgramState>()) {
    auto& m = state->data.materials;
    m[insulation] = {"Wärmedämmung", 30, 0.04f, ""};
    m[soil] = {"Erdreich", 2000, 2.0f, ""};
    m[poorSoil] = {"Erdreich trocken", 1600, 1.5f, ""};
    m[notSoil] = {"Holzfaser", 200, 0.2f, ""};
    m[otherSoil] = {"Erdreich feucht", 2000, 2.0f, ""};
  }

  // The component as the layered computation leaves it for the ground step: one section,
  // resistances and their sum stored as singles, U = 1 / Rtb.
  Component& layered(int i, int groundType, std::vector<Layer> layers, float rsi = 0.13f,
                     float rse = 0.04f) {
    // Assigning a default Component first means that nothing left over from an earlier case or an
    // earlier call survives into the new component.
    Component& c = state->data.components[i];
    c = Component{};
    c.Bauteilbez = "Boden";
    c.Wahl = 5;
    c.GroundType = static_cast<std::int16_t>(groundType);
    c.B = 1;
    c.Famp = 1;
    c.Valid = flagTrue;
    // Column 0 of R holds the first section: row 0 is rsi, row 10 is rse, and rows 1 to n hold the
    // layers.
    c.R[0][0] = rsi;
    c.R[10][0] = rse;
    c.LayerCount = static_cast<std::int16_t>(layers.size());
    // Rtb starts at rsi + rse and each layer adds d/λ. For the slab this gives 0.13 + 0.04 +
    // 0.1/0.04 + 0/2.0 = 2.67, so U = 1/2.67 ≈ 0.3745.
    c.Rtb[0] = rsi + rse;
    for (std::size_t k = 0; k < layers.size(); ++k) {
      // Layers start at row 1 because row 0 of R holds rsi.
      const int row = static_cast<int>(k) + 1;
      c.Co[row][0] = static_cast<std::int16_t>(layers[k].code);
      c.D[row] = layers[k].d;
      // D[0] accumulates the total thickness of all the layers.
      c.D[0] += layers[k].d;
      const float lambda = state->data.materials[layers[k].code].Lambda;
      // A layer with d 0 adds no resistance. An empty layer list leaves Rtb at rsi + rse and
      // LayerCount at 0.
      c.R[row][0] = layers[k].d / lambda;
      c.Rtb[0] += c.R[row][0];
    }
    // U is stored as a float. A U of 0, set later, is what the division test relies on.
    c.U = 1 / c.Rtb[0];
    return c;
  }

  // The slab on ground of ISO 13370's worked cases: 10 × 8 m, 0.1 m insulation on soil.
  Component& slab(int i = 1, int groundType = 0) {
    // The soil layer has thickness 0; giving it a thickness triggers the "set d=0" error.
    Component& c = layered(i, groundType, {{insulation, 0.1f}, {soil, 0}});
    c.Lbo = 10;
    c.Bbo = 8;
    // The perimeter 36 equals 2 × (10 + 8), so B' = 2A/P = 160/36 ≈ 4.444.
    c.Peri = 36;
    c.Wall = 0.3f;
    return c;
  }

  // A basement wall with 0.08 m insulation, next to a floor of df 5.64 m.
  Component& wall(int i = 1) {
    // Ground type 3 marks a basement wall. The loop at 172 relies on this value to give the wall
    // its floor.
    Component& c = layered(i, 3, {{insulation, 0.08f}, {soil, 0}});
    // Deqb is the df the wall looks up among the floors. Zue is the depth z.
    c.Deqb = 5.64f;
    c.Zue = 2.5f;
    return c;
  }

  std::unique_ptr<ProgramState> state;
  MessageLines lines;
};

// Expected values from an independent computation of the same formulas with the singles stored
// where the record stores them.
TEST_F(Ground, FloorsAndWallsFollowIso13370) {
  // make builds the component through the fixture. u, uo and deq are the expected U, Uo and Deq of
  // component 1 after the ground step.
  struct Case {
    const char* name;
    std::function<Component&(Ground&)> make;
    float u, uo, deq;
  };
  const std::vector<Case> cases = {
      // B' = 4.444 is below dt = 5.64: the formula for well-insulated or small floors.
      {"6.1 small floor", [](Ground& t) -> Component& { return t.slab(); }, 0.260718f, 0.380228f,
       5.64f},
      {"6.1 basement floor, z 1.5",
       [](Ground& t) -> Component& {
         Component& c = t.slab();
         c.Zue = 1.5f;
         return c;
       },
       0.237498f, 0.380228f, 5.64f},
      // B' = 17.14 above dt + z/2: the logarithmic formula.
      {"6.1 large floor",
       [](Ground& t) -> Component& {
         // The area 40 × 30 and perimeter 140 give B' = 2400/140 ≈ 17.14.
         Component& c = t.slab();
         c.Lbo = 40;
         c.Bbo = 30;
         c.Peri = 140;
         return c;
       },
       0.158399f, 0.380228f, 5.64f},
      {"6.1 large basement floor, z 2",
       [](Ground& t) -> Component& {
         Component& c = t.slab();
         c.Lbo = 40;
         c.Bbo = 30;
         c.Peri = 140;
         c.Zue = 2;
         return c;
       },
       0.146090f, 0.380228f, 5.64f},
      {"6.2 horizontal edge insulation",
       [](Ground& t) -> Component& {
         // Ground type 1 is the horizontal edge case: Drand, Dn and Rn describe the edge
         // insulation.
         Component& c = t.slab(1, 1);
         c.Drand = 1;
         c.Dn = 0.05f;
         c.Rn = 2;
         return c;
       },
       0.242373f, 0.380228f, 5.64f},
      {"6.3 vertical edge insulation",
       [](Ground& t) -> Component& {
         // Ground type 2 uses the same edge insulation placed vertically. The expected U is lower
         // than for the horizontal case.
         Component& c = t.slab(1, 2);
         c.Drand = 1;
         c.Dn = 0.05f;
         c.Rn = 2;
         return c;
       },
       0.228034f, 0.380228f, 5.64f},
      // dw = 4.34 below df: the wall's own thickness enters the bracket.
      {"6.4 wall thinner than the floor", [](Ground& t) -> Component& { return t.wall(); },
       0.305187f, 0.469484f, 4.34f},
      {"6.4 wall thicker than the floor",
       [](Ground& t) -> Component& {
         Component& c = t.wall();
         c.Deqb = 3;
         return c;
       },
       0.294872f, 0.469484f, 4.34f},
      // The outer wall thickness belongs to floors only.
      {"6.4 ignores w",
       [](Ground& t) -> Component& {
         Component& c = t.wall();
         c.Wall = 0.3f;
         return c;
       },
       0.305187f, 0.469484f, 4.34f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    lines.clear();
    Component& c = k.make(*this);
    // Component 2 is given Deq equal to the wall's Deqb, so the wall finds a floor. Without it the
    // "no floor with df" warning would appear.
    if (c.GroundType == 3) slab(2).Deq = c.Deqb;  // the floor the wall's df comes from
    EXPECT_TRUE(ComputeGround(*state, 1, lines));
    const Component& r = state->data.components[1];
    // The tolerance of 2e-6 allows only float rounding, since the expected values use the same
    // stored singles.
    EXPECT_NEAR(r.U, k.u, 2e-6);
    EXPECT_NEAR(r.Uo, k.uo, 2e-6);
    EXPECT_NEAR(r.Deq, k.deq, 2e-6);
    EXPECT_EQ(r.Valid, flagTrue);
    EXPECT_EQ(lines.error.de, "");
    EXPECT_EQ(lines.warning.de, "");
  }
}

// This empty BiText stands for "no message" in both languages.
const BiText none{"", ""};

// The edge correction 2Ψ/B' is added to U as the field holds it after the floor formula, so
// the U of the floor is a single before the correction joins it.
TEST_F(Ground, TheEdgeCorrectionJoinsTheStoredU) {
  // EXPECT_EQ below demands bit equality, so this constant must match the one the ground step
  // uses.
  constexpr double pi = 3.1416;
  for (int groundType : {1, 2}) {
    SCOPED_TRACE(groundType);
    Component& c = slab(1, groundType);
    c.Drand = 1;
    c.Dn = 0.05f;
    c.Rn = 2;
    ASSERT_TRUE(ComputeGround(*state, 1, lines));
    // dt is read back from c.Deq as the ground step left it. B' = 160/36 ≈ 4.444.
    const double lambda = 2.0, bPrime = 2.0 * 10 * 8 / 36, dt = c.Deq;
    // The edge insulation reaches 2 for vertical placement and 1 for horizontal placement.
    const double reach = groundType == 2 ? 2.0 : 1.0;
    // d' = Rn·λ − Dn, with Rn = 2, gives 4.0 − 0.05 = 3.95. Dn is widened from its float value.
    const double dPrime = 2 * lambda - static_cast<double>(0.05f);
    const double psi =
        -(lambda / pi) * (std::log(reach / dt + 1) - std::log(reach / (dt + dPrime) + 1));
    // The floor U is rounded to float before Ψ is added. Adding in double throughout would differ
    // in the last bits and fail the exact comparison.
    const float floorU = static_cast<float>(lambda / (0.457 * bPrime + dt));
    EXPECT_EQ(c.U, static_cast<float>(floorU + 2 * psi / bPrime));
  }
}

TEST_F(Ground, ChecksReportAndEndTheComputationWhereTheyMust) {
  // goesOn is the return value of ComputeGround. false means the checks ended the computation
  // early.
  struct Case {
    const char* name;
    std::function<void(Ground&)> make;
    bool goesOn;
    BiText error;
    BiText warning;
  };
  const std::vector<Case> cases = {
      {"two sections on different soils",
       [](Ground& t) {
         Component& c = t.slab();
         // A nonzero Fa1 introduces a second section. Row 2 of column 1 holds that section's soil
         // code, compared against the first section's soil.
         c.Fa1 = 0.5f;
         c.Co[2][1] = otherSoil;
       },
       true,
       {" Versch. Erde-Codes in beiden Abschnitten", " Différents codes terre dans les 2 sections"},
       none},
      {"two sections on the same soil",
       [](Ground& t) {
         Component& c = t.slab();
         c.Fa1 = 0.5f;
         c.Co[2][1] = soil;
       },
       true, none, none},
      {"soil conductivity below 0.3",
       [](Ground& t) {
         // notSoil has λ 0.2, below the 0.3 limit that the error names.
         t.layered(1, 0, {{insulation, 0.1f}, {notSoil, 0}});
       },
       false,
       {" Wärmeleitfähigkeit Erde unzulässig", " Conductibilité du terrain incorrecte"},
       none},
      {"no layers at all",
       [](Ground& t) { t.layered(1, 0, {}); },
       false,
       {" Wärmeleitfähigkeit Erde unzulässig", " Conductibilité du terrain incorrecte"},
       none},
      {"nothing but soil",
       [](Ground& t) {
         // With rsi 0 and only a soil layer of thickness 0, there is no construction left.
         Component& c = t.layered(1, 0, {{soil, 0}}, 0.0f);
         c.Lbo = 10;
         c.Bbo = 8;
         c.Peri = 36;
       },
       false,
       {" keine Baukonstruktion", " aucune construction"},
       none},
      {"soil layer with a thickness",
       [](Ground& t) {
         t.slab();
         // Only D[2] is changed, so D[0] and R still reflect a thickness of 0.
         t.state->data.components[1].D[2] = 0.5f;
       },
       true,
       {" Schichtdicke Erde d=0 setzen", " Posez épaisseur terre d=0"},
       none},
      {"b = 0",
       [](Ground& t) { t.slab().B = 0; },
       true,
       {" B = 0 ???", " B = 0 ???"},
       {" B < 1 ?  ", " B < 1 ?  "}},
      {"b below 1", [](Ground& t) { t.slab().B = 0.8f; }, true, none, {" B < 1 ?  ", " B < 1 ?  "}},
      {"floor without perimeter",
       [](Ground& t) { t.slab().Peri = 0; },
       false,
       {" unvollständige Bodenabmessungen", " Dimensions du plancher incomplètes"},
       none},
      {"floor without length",
       [](Ground& t) { t.slab(1, 2).Lbo = 0; },
       false,
       {" unvollständige Bodenabmessungen", " Dimensions du plancher incomplètes"},
       none},
      {"negative depth",
       [](Ground& t) { t.slab().Zue = -1; },
       false,
       {" z < 0 ???", " z < 0 ???"},
       none},
      {"thin edge insulation",
       [](Ground& t) {
         Component& c = t.slab(1, 1);
         c.Drand = 1;
         c.Rn = 0.39f;
       },
       true,
       none,
       {" Widerstand Rn sehr klein  ", " Résistance Rn très faible  "}},
      {"wall without floor thickness",
       [](Ground& t) {
         t.slab(2).Deq = 5.64f;
         t.wall().Deqb = 0;
       },
       false,
       {" df ???", " df ???"},
       {" Kein Boden mit äq.Dicke df  ", " Plancher avec df inexistant  "}},
      {"wall at ground level",
       [](Ground& t) {
         t.slab(2).Deq = 5.64f;
         t.wall().Zue = 0;
       },
       false,
       {" z=0 ???", " z=0 ???"},
       none},
      {"periodic ratio other than 1",
       [](Ground& t) { t.slab().Famp = 0.5f; },
       true,
       none,
       {" Nachweise Hpe/Hg=1  ", " Justificatif Hpe/Hg=1  "}},
      {"warnings append in the order of the checks",
       [](Ground& t) {
         Component& c = t.layered(1, 1, {{insulation, 0.1f}, {poorSoil, 0}});
         c.Lbo = 10;
         c.Bbo = 8;
         c.Peri = 36;
         c.B = 0.8f;
         c.Rn = 0.2f;
         // Famp 0 triggers the same Hpe/Hg warning as 0.5. The expected strings show the warnings
         // concatenated in check order, each with its own trailing spaces.
         c.Famp = 0;
       },
       true,
       none,
       {" lamda_Erde ?   B < 1 ?   Widerstand Rn sehr klein   Nachweise Hpe/Hg=1  ",
        " lamda_terre ?   B < 1 ?   Résistance Rn très faible   Justificatif Hpe/Hg=1  "}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    lines.clear();
    // Every component is cleared, so floors placed at index 2 by earlier cases cannot satisfy a
    // later wall's search.
    for (Component& c : state->data.components) c = Component{};
    k.make(*this);
    // The layered U is captured before the ground step, so that the test can tell whether the
    // computation replaced it.
    const float layeredU = state->data.components[1].U;
    const bool goesOn = ComputeGround(*state, 1, lines);
    const Component& c = state->data.components[1];
    EXPECT_EQ(goesOn, k.goesOn);
    EXPECT_EQ(lines.error.de, k.error.de);
    EXPECT_EQ(lines.error.fr, k.error.fr);
    EXPECT_EQ(lines.warning.de, k.warning.de);
    EXPECT_EQ(lines.warning.fr, k.warning.fr);
    // Valid is false exactly when an error was reported, even when the computation goes on.
    EXPECT_EQ(c.Valid, k.error.de.empty() ? flagTrue : flagFalse);
    // An early end leaves the layered U; a finished computation replaces it.
    if (k.goesOn) {
      EXPECT_NE(c.U, layeredU);
    } else {
      EXPECT_EQ(c.U, layeredU);
    }
  }
}

TEST_F(Ground, WallLooksForAFloorWithItsThickness) {
  struct Case {
    const char* name;
    int wahl, groundType;
    float deq;
    bool found;
  };
  // The wall's Deqb is 5.64. Floors at 5.54 and 5.74 lie within 0.1 and are found; 5.44 lies 0.2
  // away and is not.
  const Case cases[] = {
      {"floor within 0.1", 5, 0, 5.54f, true},
      {"floor with edge insulation", 5, 2, 5.74f, true},
      {"floor 0.2 away", 5, 0, 5.44f, false},
      {"another wall", 5, 3, 5.64f, false},
      {"a layered construction", 0, 0, 5.64f, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    lines.clear();
    // The candidate floor sits at index 150, far from the wall at index 1, so the search must
    // reach it there.
    Component& other = state->data.components[150];
    other = Component{};
    other.Wahl = static_cast<std::int16_t>(k.wahl);
    other.GroundType = static_cast<std::int16_t>(k.groundType);
    other.Deq = k.deq;
    // wall() writes only component 1, so the candidate at index 150 stays as set.
    wall();
    EXPECT_TRUE(ComputeGround(*state, 1, lines));
    EXPECT_EQ(lines.warning.de, k.found ? "" : " Kein Boden mit äq.Dicke df  ");
  }
}

// A layered U of 0 must raise ArithmeticError rather than return. The field is left at 0.
TEST_F(Ground, ZeroLayeredUFailsAsDivisionByZero) {
  Component& c = slab();
  c.U = 0;
  try {
    ComputeGround(*state, 1, lines);
    FAIL() << "no arithmetic error";
  } catch (const ArithmeticError& e) {
    // Message index 0 gives the text expected here for a division by zero.
    EXPECT_EQ(ArithmeticErrorMessage(e, 0), "Fehler Division durch Null");
  }
  EXPECT_EQ(c.U, 0);
}

// With Wahl 0 instead of 5 the ground step reports success but changes nothing: U keeps its
// layered value and Deq stays 0.
TEST_F(Ground, OtherTypesAreLeftAlone) {
  Component& c = slab();
  c.Wahl = 0;
  const float u = c.U;
  EXPECT_TRUE(ComputeGround(*state, 1, lines));
  EXPECT_EQ(c.U, u);
  EXPECT_EQ(c.Deq, 0);
}

}  // namespace
}  // namespace orva
