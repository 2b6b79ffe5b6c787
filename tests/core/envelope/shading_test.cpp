// Shading factors from angles by orientation and rotation, and the glass fraction of window rows.
#include "envelope/shading.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/arith.h"

namespace orva {
namespace {

using AngleFunction = float (*)(float, int, int);

// Factors of the published tables at one listed angle, for the three main directions.
struct MainFactors {
  // EW stands for both east and west; the blends below weigh it against S or N.
  double S, EW, N;
};

// Each value names how an expected factor is formed from MainFactors. None is 0, and S, EW and N
// take one table alone. The Half forms mix the named side equally with EW, and the 75 forms take
// three quarters of the first name and a quarter of the second.
enum class Blend { None, S, EW, N, HalfS, HalfN, S75EW, EW75S, EW75N, N75EW };

double blended(Blend blend, const MainFactors& f) {
  switch (blend) {
    case Blend::None:
      return 0;
    case Blend::S:
      return f.S;
    case Blend::EW:
      return f.EW;
    case Blend::N:
      return f.N;
    case Blend::HalfS:
      return 0.5 * f.S + 0.5 * f.EW;
    case Blend::HalfN:
      return 0.5 * f.N + 0.5 * f.EW;
    case Blend::S75EW:
      return 0.75 * f.S + 0.25 * f.EW;
    case Blend::EW75S:
      return 0.75 * f.EW + 0.25 * f.S;
    case Blend::EW75N:
      return 0.75 * f.EW + 0.25 * f.N;
    case Blend::N75EW:
      return 0.75 * f.N + 0.25 * f.EW;
  }
  // Reached only for a value outside the enumerators; -1 matches no factor, so such a case fails
  // its check.
  return -1;
}

// Values up to 1 are factors, not angles. They must come back bit for bit under all 20 codes and
// all three rotations, which is why exact equality is checked.
TEST(ShadingAngles, FactorsUpToOnePassUnchanged) {
  for (const float factor : {1.0f, 0.7f, 0.0f, 0.35f, 0.999f}) {
    for (int ori = 0; ori <= 19; ++ori) {
      for (int rot = -1; rot <= 1; ++rot) {
        SCOPED_TRACE(std::to_string(factor) + " ori " + std::to_string(ori) + " rot " +
                     std::to_string(rot));
        EXPECT_EQ(FS1c(factor, ori, rot), factor);
        EXPECT_EQ(FS2c(factor, ori, rot), factor);
      }
    }
  }
}

// Angles are rounded to a whole degree, and the factor is interpolated linearly between listed
// angles. As the case names trace, Fs1 25 on S lies midway between 0.82 and 0.59, giving 0.705.
// Fs2 37 on S lies 7 of 15 degrees past 0.91 on the way to 0.75.
TEST(ShadingAngles, AnglesInterpolateDegreeByDegree) {
  struct Case {
    const char* what;
    AngleFunction function;
    float value;
    int ori;
    double expected;
  };
  // Rounding goes to two decimals first, then half to even. So 25.496 becomes 25.50 and then 26,
  // while 25.494 becomes 25.49 and then 25.
  const std::vector<Case> cases = {
      {"Fs1 25 S: midway 0.82..0.59", FS1c, 25, 4, 0.705},
      {"Fs1 25 E", FS1c, 25, 2, 0.745},
      {"Fs1 25 W", FS1c, 25, 6, 0.745},
      {"Fs1 10 S listed", FS1c, 10, 4, 0.96},
      {"Fs1 70 S last listed", FS1c, 70, 4, 0.19},
      {"Fs1 80 N constant above 70", FS1c, 80, 8, 0.78},
      {"Fs1 90 S", FS1c, 90, 4, 0.19},
      {"Fs1 95 S beyond the tables", FS1c, 95, 4, 0.19},
      {"Fs1 45 horizontal follows S", FS1c, 45, 9, 0.405},
      {"Fs1 45 roof facing S", FS1c, 45, 14, 0.405},
      {"Fs1 1.4 rounds to 1 degree", FS1c, 1.4f, 4, 0.996},
      {"Fs1 1.5 rounds to the even 2", FS1c, 1.5f, 4, 0.992},
      {"Fs1 2.5 rounds to the even 2", FS1c, 2.5f, 4, 0.992},
      {"Fs1 3.5 rounds to the even 4", FS1c, 3.5f, 4, 0.984},
      {"Fs1 24.5 rounds to the even 24", FS1c, 24.5f, 4, 0.728},
      {"Fs1 25.5 rounds to the even 26", FS1c, 25.5f, 4, 0.682},
      {"Fs1 26.5 rounds to the even 26", FS1c, 26.5f, 4, 0.682},
      {"Fs1 25.496 is 25.50 at 2 decimals, hence 26", FS1c, 25.496f, 4, 0.682},
      {"Fs1 25.494 is 25.49, hence 25", FS1c, 25.494f, 4, 0.705},
      {"Fs1 37 N", FS1c, 37, 8, 0.912},
      {"Fs2 90 S constant above 75", FS2c, 90, 4, 0.26},
      {"Fs2 37 S", FS2c, 37, 4, 0.91 + (0.75 - 0.91) * 7 / 15},
      {"Fs2 15 E listed", FS2c, 15, 2, 0.95},
      {"Fs2 50 N", FS2c, 50, 8, 0.80 + (0.66 - 0.80) * 5 / 15},
      {"Fs2 80 N", FS2c, 80, 8, 0.48},
      {"Fs2 1.2 one degree S", FS2c, 1.2f, 4, 1 - 0.05 / 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case runs at rotation 0, and the float result is compared with the double expectation
    // within 1e-6.
    EXPECT_NEAR(c.function(c.value, c.ori, 0), c.expected, 1e-6);
  }
}

// Rotation -1 or +1 moves a code by half a step. An unrotated half mix turns into a three-quarter
// mix, and a single direction keeps three quarters of itself. Codes 0, 10 and 19 give 0 in every
// rotation, and code 9 follows S only when unrotated.
TEST(ShadingAngles, EveryOrientationUnderEveryRotation) {
  using B = Blend;
  // [rotation -1, 0, +1][code 0..19]
  const std::array<std::array<Blend, 20>, 3> blends = {{
      {B::None,  B::N75EW, B::EW75N, B::EW75S, B::S75EW, B::S75EW, B::EW75S,
       B::EW75N, B::N75EW, B::S75EW, B::None,  B::N75EW, B::EW75N, B::EW75S,
       B::S75EW, B::S75EW, B::EW75S, B::EW75N, B::N75EW, B::None},
      {B::None, B::HalfN, B::EW, B::HalfS, B::S, B::HalfS, B::EW, B::HalfN, B::N, B::S,
       B::None, B::HalfN, B::EW, B::HalfS, B::S, B::HalfS, B::EW, B::HalfN, B::N, B::None},
      {B::None,  B::EW75N, B::EW75S, B::S75EW, B::S75EW, B::EW75S, B::EW75N,
       B::N75EW, B::N75EW, B::S75EW, B::None,  B::EW75N, B::EW75S, B::S75EW,
       B::S75EW, B::EW75S, B::EW75N, B::N75EW, B::N75EW, B::None},
  }};
  // Angles where the three tables differ clearly, so that a wrong blend shows.
  const MainFactors horizon30{0.59, 0.68, 0.94};
  const MainFactors overhang60{0.52, 0.59, 0.66};
  for (int rot = -1; rot <= 1; ++rot) {
    for (int ori = 0; ori <= 19; ++ori) {
      SCOPED_TRACE("ori " + std::to_string(ori) + " rot " + std::to_string(rot));
      // rot + 1 maps -1..1 onto rows 0..2 of blends.
      const Blend blend = blends[static_cast<std::size_t>(rot + 1)][static_cast<std::size_t>(ori)];
      // Fs1 at 30° and Fs2 at 60° are checked against the same blend, so both tables must rotate
      // alike.
      EXPECT_NEAR(FS1c(30, ori, rot), blended(blend, horizon30), 1e-6);
      EXPECT_NEAR(FS2c(60, ori, rot), blended(blend, overhang60), 1e-6);
    }
  }
  // Code 1 turned by +1 is EW75N: 0.75 × 0.68 + 0.25 × 0.94 = 0.745.
  EXPECT_NEAR(FS1c(30, 1, 1), 0.745, 1e-6);
  // A code below 0 lies outside the table and gives exactly 0.
  EXPECT_EQ(FS1c(30, -1, 0), 0);
}

// Rotations 2 and -2 must give the same result as 0 for codes 1 to 18.
TEST(ShadingAngles, RotationStatesOtherThanAHalfStepCountAsUnrotated) {
  for (int ori = 1; ori <= 18; ++ori) {
    SCOPED_TRACE(ori);
    EXPECT_EQ(FS1c(33, ori, 2), FS1c(33, ori, 0));
    EXPECT_EQ(FS2c(33, ori, -2), FS2c(33, ori, 0));
  }
}

// The reference window: opening 1.2 × 1.5 m, two panes of 0.5 × 1.2 m glass (frame 0.3 m high).
TEST(GlassFraction, ReferenceAndStretchedWindows) {
  // The case holds the opening Bmau × Hmau, one pane Bglas × Hglas, the Anzglas panes, and the
  // row's size bw × hw.
  struct Case {
    const char* what;
    float Bmau, Hmau, Bglas, Hglas;
    std::int16_t Anzglas;
    float bw, hw;
    double expected;
  };
  // Two panes of 0.6 m² each over an opening of 1.8 m² give about 0.667.
  const double reference = 0.5 * 1.2 * 2 / (1.2 * 1.5);
  // A row within 0.1 m of the opening keeps the reference fraction. Beyond that, the frame (1.2 −
  // 2 × 0.5 = 0.2 m wide, 0.3 m high) stays fixed and the glass takes the rest, so 1.4 × 1.5 gives
  // 1.2 × 1.2 / 2.1. A frame 0.5 m high keeps the reference fraction, while zero, negative or
  // too-small sizes give 0.
  const std::vector<Case> cases = {
      {"reference size", 1.2f, 1.5f, 0.5f, 1.2f, 2, 1.2f, 1.5f, reference},
      {"0.05 m wider: still the reference", 1.2f, 1.5f, 0.5f, 1.2f, 2, 1.25f, 1.5f, reference},
      {"0.10 m wider and lower: reference", 1.2f, 1.5f, 0.5f, 1.2f, 2, 1.3f, 1.4f, reference},
      {"0.2 m wider: glass stretched", 1.2f, 1.5f, 0.5f, 1.2f, 2, 1.4f, 1.5f,
       (1.4 - 0.2) * 1.2 / (1.4 * 1.5)},
      {"only 0.2 m higher: stretched", 1.2f, 1.5f, 0.5f, 1.2f, 2, 1.2f, 1.7f,
       1.0 * 1.4 / (1.2 * 1.7)},
      {"large row 2.4 × 2.0", 1.2f, 1.5f, 0.5f, 1.2f, 2, 2.4f, 2.0f, 2.2 * 1.7 / (2.4 * 2.0)},
      {"smaller row 1.0 × 1.2", 1.2f, 1.5f, 0.5f, 1.2f, 2, 1.0f, 1.2f, 0.8 * 0.9 / (1.0 * 1.2)},
      {"frame 0.4 m high still stretches", 1.2f, 1.6f, 0.5f, 1.2f, 2, 2.4f, 2.0f,
       2.2 * 1.6 / (2.4 * 2.0)},
      {"frame 0.5 m high: reference fraction", 1.2f, 1.5f, 0.5f, 1.0f, 2, 2.4f, 2.0f,
       0.5 * 1.0 * 2 / (1.2 * 1.5)},
      {"row narrower than the frames", 1.2f, 1.5f, 0.5f, 1.2f, 2, 0.15f, 1.5f, 0},
      {"row lower than the frames", 1.2f, 1.5f, 0.5f, 1.2f, 2, 1.2f, 0.25f, 0},
      {"no opening width", 0, 1.5f, 0.5f, 1.2f, 2, 1.2f, 1.5f, 0},
      {"no opening height", 1.2f, -1, 0.5f, 1.2f, 2, 1.2f, 1.5f, 0},
      {"no row width", 1.2f, 1.5f, 0.5f, 1.2f, 2, 0, 1.5f, 0},
      {"no row height", 1.2f, 1.5f, 0.5f, 1.2f, 2, 1.4f, 0, 0},
      {"no panes", 1.2f, 1.5f, 0.5f, 1.2f, 0, 1.4f, 1.5f, 0},
      {"no glass height", 1.2f, 1.5f, 0.5f, 0, 2, 1.2f, 1.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The 2e-6 tolerance covers float inputs checked against double expectations.
    EXPECT_NEAR(FFF(1, c.Bmau, c.Hmau, c.Bglas, c.Hglas, c.Anzglas, c.bw, c.hw), c.expected, 2e-6);
  }
}

TEST(GlassFraction, AFractionBeyondASingleIsAnOverflow) {
  try {
    // Glass near 1e38 m² over an opening near 1e-40 m² gives a fraction no single float holds, so
    // FFF must throw ArithmeticError with overflow.
    FFF(7, 1e-20f, 1e-20f, 1e19f, 1e19f, 1, 1e-20f, 1e-20f);
    // Reached only if FFF returns normally.
    ADD_FAILURE() << "no error";
  } catch (const ArithmeticError& e) {
    EXPECT_EQ(e.description, arithErrors::overflow);
  }
}

}  // namespace
}  // namespace orva
