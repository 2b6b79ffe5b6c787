// Horizon profiles: obstacle angles, the mean angle, Fs1 from the table file, the window's field
// rules, the graph, the export, and the shipped shading-factor table.
#include "envelope/horizon.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "envelope/shading.h"
#include "files/textfile.h"
#include "tempdir.h"
#include "text/number.h"
#include "text/utf8.h"

namespace orva {
namespace {

// Fixture table: row j at 10·j degrees, column c (S, SE/SW, E/W, NE/NW, N) falls by
// (0.10 - 0.01·c) per row, so every column and every mean of two columns is linear in the angle
// up to 70° and a column mix-up changes the result.
double slopeOf(int column) {
  // Column 0 falls by 0.10 per 10° row and column 4 by 0.06, so at 70° the S column reads 1 - 0.7
  // = 0.3 and the N column 1 - 0.42 = 0.58; the distinct slopes are what expose a column mix-up.
  return 0.10 - 0.01 * column;
}

// One row in fixed columns: the angle right-aligned in the first four characters, twelve blanks,
// then five factors six wide with three decimals and two blanks between them. The factors
// therefore start at the 1-based columns 17, 25, 33, 41 and 49, the positions the Fs2 test also
// reads. A row is 56 characters, well inside buf.
std::string tableRow(int angle, const std::array<double, 5>& factors) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%4d%12s%6.3f  %6.3f  %6.3f  %6.3f  %6.3f\r\n", angle, "",
                factors[0], factors[1], factors[2], factors[3], factors[4]);
  return buf;
}

// Nine header lines come first, then rows 0° to 70° in 10° steps, all with CRLF endings. The text
// holds no 90° row, yet the 80° case in Fs1AtTheEndsOfTheTable expects 0.15, halfway from the 70°
// factor 0.3 to a factor 0 at 90°.
std::string fixtureTable() {
  std::string text;
  for (int line = 1; line <= 9; ++line) text += "Kopfzeile " + std::to_string(line) + "\r\n";
  for (int j = 0; j < 8; ++j) {
    std::array<double, 5> f{};
    for (int c = 0; c < 5; ++c) f[static_cast<std::size_t>(c)] = 1 - slopeOf(c) * j;
    text += tableRow(10 * j, f);
  }
  // A blank line and an explanation line follow the eight rows, so the text after the rows must
  // not be taken as a row.
  return text + "\r\nErklaerung\r\n";
}

// Weighted mean of a piecewise linear profile as a continuous integral over -90..+90°, with
// the true pi: an independent check of the window's half-degree sum.
double referenceMean(const std::map<int, double>& points) {
  // The midpoint rule takes 36000 samples 0.005 apart over the index range 0..180. Index k is
  // azimuth k - 90, so each sample is weighted by the cosine of its azimuth and the ends add
  // almost nothing.
  const int n = 36000;
  double sum = 0, weights = 0;
  for (int i = 0; i < n; ++i) {
    const double x = (i + 0.5) * 180.0 / n;
    // No sample lands on a whole number, so ceil(x) lies above x and lower_bound finds the first
    // point to the right. The keys 0 and 180 are always present, which keeps both right and its
    // predecessor inside the map.
    auto right = points.lower_bound(static_cast<int>(std::ceil(x)));
    auto left = std::prev(right);
    // Straight-line interpolation between the two neighbouring points, e.g. 0.1 at 0 and 30 at 90
    // give 15.05 at x = 45.
    const double y = left->second + (right->second - left->second) * (x - left->first) /
                                        (right->first - left->first);
    const double w = std::cos((x - 90) * std::numbers::pi / 180);
    sum += y * w;
    weights += w;
  }
  return sum / weights;
}

// Every test starts with a fresh state, the table text stored as a_Fs.hlp in a temporary folder
// used as the program folder, and the horizon window opened on that state.
class Horizon : public ::testing::Test {
 protected:
  Horizon() : state(std::make_unique<ProgramState>()) {
    state->ProgramTag = "ORVA-S-55";
    state->programFolder = folder.path().string();
    folder.write("a_Fs.hlp", fixtureTable());
    window = OpenHorizonWindow(*state);
  }

  // Profiles are addressed by their 1-based number; the window starts on profile 1, the default
  // here.
  HorizonProfile& profile(int p = 1) { return state->data.horizons[static_cast<std::size_t>(p)]; }

  // Types D, H and alpha at index k of the shown profile and leaves the field.
  void enter(int k, const std::string& d, const std::string& h, const std::string& alpha) {
    // Showing the azimuth first moves the window to index k and fills its fields from the stored
    // point; ComputeHorizon then takes the three typed fields.
    ShowHorizonAzimuth(*state, window, k);
    window.fields.Dhor = d;
    window.fields.Hhor = h;
    window.fields.Alpha = alpha;
    ComputeHorizon(*state, window);
  }

  // A profile whose points are only its two ends, both at `alpha`.
  void flatProfile(const std::string& alpha) {
    // Indexes 0 and 180 are the azimuths -90 and +90, so this profile is constant and its mean is
    // alpha itself, as Fs1ForEveryOrientationAndRotation asserts for 25.
    enter(0, "", "", alpha);
    enter(180, "", "", alpha);
  }

  test::TempDir folder;
  std::unique_ptr<ProgramState> state;
  HorizonWindow window;
};

// The exact arctangents are 45° and about 26.57°. The expected values lie instead on a 0.05°
// stepping grid, where single-precision steps give 45.0496 rather than 45.05 and atan(0.5) becomes
// 26.6.
TEST(HorizonObstacle, AngleFoundInSinglePrecisionSteps) {
  EXPECT_NEAR(ObstacleAngle(10, 10), 45.0496, 5e-5);  // the 901st step
  EXPECT_GT(ObstacleAngle(10, 10), 45.049f);
  EXPECT_NEAR(ObstacleAngle(10, 5), 26.6, 5e-4);
  EXPECT_FLOAT_EQ(ObstacleAngle(1000, 0.01f), 0.05f);  // below the first step
  EXPECT_NEAR(ObstacleAngle(1, 1e6f), 90, 0.01);       // stops after 89.95 + 0.05
  // A distance of 0 or a negative height gives an angle of 0, neither 90° nor a negative value.
  EXPECT_EQ(ObstacleAngle(0, 5), 0);
  EXPECT_EQ(ObstacleAngle(5, -1), 0);
}

// Each case lists the typed D, H and alpha, the stored results, and what the three fields show
// afterwards; all cases work on index 100 in order.
TEST_F(Horizon, FieldRulesOfOnePoint) {
  struct Case {
    const char* what;
    std::string d, h, alpha;
    float storedD, storedH, storedAlpha;
    std::string shownD, shownH, shownAlpha;
  };
  // An angle computed from D and H overrides a typed one and shows with one decimal (26.6 despite
  // the typed 3). A typed angle shows as typed, even when it is clipped to 90 or refused as
  // negative. When H is 0 and no angle is usable, the point stays 0 and the fields keep the typed
  // text.
  const std::vector<Case> cases = {
      {"D and H give the angle", "10", "10", "", 10, 10, 45.0496f, "10", "10", "45.0"},
      {"D 10, H 5", "10", "5", "3", 10, 5, 26.59988f, "10", "5", "26.6"},
      {"a typed angle blanks D and H", "", "", "30", 0, 0, 30, "", "", "30"},
      {"D not a number resets the point", "abc", "5", "12", 0, 0, 12, "", "", "12"},
      {"H without D resets the point", "", "5", "12", 0, 0, 12, "", "", "12"},
      {"H 0: the typed angle counts", "10", "0", "25", 10, 0, 25, "", "", "25"},
      {"H 0 and no angle: nothing", "10", "0", "", 0, 0, 0, "10", "0", ""},
      {"an angle up to 0.11 keeps D and H", "-3", "2", "0.1", -3, 2, 0.1f, "-3", "2", "0.1"},
      {"a negative angle is no point", "", "", "-5", 0, 0, 0, "", "", "-5"},
      {"an angle above 90 is 90", "", "", "120", 0, 0, 90, "", "", "120"},
      {"a steep obstacle is 90", "1", "100000", "", 1, 100000, 90, "1", "100000", "90.0"},
      {"a shallow obstacle is the first step", "1000", "0.01", "", 1000, 0.01f, 0.05f, "1000",
       "0.01", "0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All three fields are overwritten each time, so only the stored point carries over from the
    // previous case.
    enter(100, c.d, c.h, c.alpha);
    EXPECT_FLOAT_EQ(profile().DistHor[100], c.storedD);
    EXPECT_FLOAT_EQ(profile().Hhor[100], c.storedH);
    // Angles are compared within 5e-5 because the computed ones come from stepping, e.g. 45.0496
    // and 26.59988.
    EXPECT_NEAR(profile().Alpha[100], c.storedAlpha, 5e-5);
    EXPECT_EQ(window.fields.Dhor, c.shownD);
    EXPECT_EQ(window.fields.Hhor, c.shownH);
    EXPECT_EQ(window.fields.Alpha, c.shownAlpha);
  }
}

// With ',' as separator, "10,5" must parse as 10.5, and the shown angle must use a comma too. 26,6
// is the stepped angle of 5.25 over 10.5, the same ratio as 5 over 10.
TEST_F(Horizon, TheUsersDecimalSeparatorIsReadAndShown) {
  state->decimalSeparator = ',';
  enter(90, "10,5", "5,25", "");
  EXPECT_EQ(window.fields.Alpha, "26,6");
  EXPECT_FLOAT_EQ(profile().DistHor[90], 10.5f);
  enter(90, "", "", "12,5");
  EXPECT_FLOAT_EQ(profile().Alpha[90], 12.5f);
  ShowHorizonAzimuth(*state, window, 90);
  EXPECT_EQ(window.fields.Alpha, "12,5");
  // Leaving the shown value unchanged keeps it.
  ComputeHorizon(*state, window);
  EXPECT_FLOAT_EQ(profile().Alpha[90], 12.5f);
  EXPECT_EQ(window.labels.Alpham.back(), '\xB0');  // last byte of "°"
  // The mean angle label uses the same separator.
  EXPECT_NE(window.labels.Alpham.find(','), std::string::npos);
}

// Each case types its angles in order at the given indexes, and points mirrors what the profile
// should then hold. A positive angle sets a point and 0 removes an inner point. A 0 at an end puts
// that end back to 0.1, the value both ends start with.
TEST_F(Horizon, MeanAngleOfProfiles) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> typed;  // index, alpha
  };
  const std::vector<Case> cases = {
      {"no points: the ends at 0.1", {}},
      {"flat at 40", {{0, "40"}, {180, "40"}}},
      {"peak of 30 straight ahead", {{90, "30"}}},
      {"right half at 20", {{90, "20"}, {180, "20"}}},
      {"falling from 60 at -90 to the other end", {{0, "60"}}},
      {"a point next to the left end", {{1, "50"}}},
      {"a point next to the right end", {{179, "50"}}},
      {"a wall between two azimuths", {{45, "10"}, {46, "40"}}},
      {"an end typed 0 stays a point", {{180, "40"}, {180, "0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing profile 1 keeps the cases apart, since entering only adds to or removes from what
    // is stored.
    state->data.horizons[1] = HorizonProfile{};
    std::map<int, double> points{{0, 0.1}, {180, 0.1}};
    // With nothing to type, one empty entry at 90 still runs ComputeHorizon, so the mean of the
    // bare ends, 0.1, gets computed.
    if (c.typed.empty()) enter(90, "", "", "");
    for (const auto& [k, alpha] : c.typed) {
      enter(k, "", "", alpha);
      const double value = std::stod(alpha);
      if (value > 0) {
        points[k] = value;
      } else if (k != 0 && k != 180) {
        points.erase(k);
      } else {
        points[k] = 0.1;
      }
    }
    // The 1e-3 allows for the window summing the profile in discrete steps, against the finely
    // sampled reference.
    EXPECT_NEAR(profile().AlphaMean, referenceMean(points), 1e-3);
    EXPECT_FLOAT_EQ(profile().Alpha[0], static_cast<float>(points[0]));
    EXPECT_FLOAT_EQ(profile().Alpha[180], static_cast<float>(points[180]));
  }
}

// A single point of 30 straight ahead makes a triangle from 0.1 at both ends, with a
// cosine-weighted mean above 19. Typing 0 there leaves only the ends, so the mean falls back to
// 0.1.
TEST_F(Horizon, EnteringZeroRemovesAPoint) {
  enter(90, "", "", "30");
  EXPECT_GT(profile().AlphaMean, 19);
  enter(90, "", "", "0");
  EXPECT_EQ(profile().Alpha[90], 0);
  EXPECT_NEAR(profile().AlphaMean, 0.1, 1e-6);
}

// Computing a profile that was never edited sets both ends and the mean to 0.1. Such a profile
// does not count as in use: the stored count of 4 is left as it is, and the next profile after 1
// is 1 again.
TEST_F(Horizon, AnEmptyProfileIsNotInUse) {
  state->data.project.nHorizons = 4;
  ComputeHorizon(*state, window);
  EXPECT_FLOAT_EQ(profile().Alpha[0], 0.1f);
  EXPECT_FLOAT_EQ(profile().Alpha[180], 0.1f);
  EXPECT_NEAR(profile().AlphaMean, 0.1, 1e-6);
  EXPECT_EQ(window.labels.Alpham, "0.1°");
  EXPECT_EQ(state->data.project.nHorizons, 4);  // no profile qualifies: kept
  EXPECT_EQ(NextHorizonProfile(*state, 1), 1);
}

// Each entry names the label shown and the two table columns whose mean gives Fs1. At rotation 0
// each code reads a single column twice. Rotation +1 or -1 turns the facade to the direction
// halfway to a neighbour, e.g. code 4 S becomes SSW, read from columns 1 and 0.
TEST_F(Horizon, Fs1ForEveryOrientationAndRotation) {
  struct Direction {
    const char* label;
    int first, second;  // columns S 0, SE/SW 1, E/W 2, NE/NW 3, N 4
  };
  // [ori 1..8][rotation 0, +1, -1]
  const Direction directions[8][3] = {
      {{" NE", 3, 3}, {" ENE", 2, 3}, {" NNE", 4, 3}},
      {{" E", 2, 2}, {" ESE", 1, 2}, {" ENE", 3, 2}},
      {{" SE", 1, 1}, {" SSE", 0, 1}, {" ESE", 2, 1}},
      {{" S", 0, 0}, {" SSW", 1, 0}, {" SSE", 1, 0}},
      {{" SW", 1, 1}, {" WSW", 2, 1}, {" SSW", 0, 1}},
      {{" W", 2, 2}, {" WNW", 3, 2}, {" WSW", 1, 2}},
      {{" NW", 3, 3}, {" NNW", 4, 3}, {" WNW", 2, 3}},
      {{" N", 4, 4}, {" NNE", 3, 4}, {" NNW", 3, 4}},
  };
  flatProfile("25");
  ASSERT_NEAR(profile().AlphaMean, 25, 1e-5);
  const int rotations[3] = {0, 1, -1};
  for (int ori = 1; ori <= 8; ++ori) {
    for (int r = 0; r < 3; ++r) {
      SCOPED_TRACE("ori " + std::to_string(ori) + " rot " + std::to_string(rotations[r]));
      const Direction& d = directions[ori - 1][r];
      state->data.project.Rot22 = static_cast<std::int16_t>(rotations[r]);
      window.fields.Ori = std::to_string(ori);
      ComputeHorizon(*state, window);
      const double slope = (slopeOf(d.first) + slopeOf(d.second)) / 2;
      // A flat 25° lies 2.5 rows of 10° into the linear table, so Fs1 = 1 - 2.5·slope. For code 4
      // at rotation +1 the slope is (0.09 + 0.10) / 2 = 0.095 and Fs1 = 0.7625.
      EXPECT_NEAR(profile().Fs, 1 - slope * 2.5, 1e-6);
      EXPECT_EQ(profile().Ori, ori);
      EXPECT_EQ(window.labels.Ori, d.label);
    }
  }
}

// Code 4 reads the S column, whose factor in this table is 1 - 0.01·alpha: 0.3 at 70° and 0.95 at
// 5°.
TEST_F(Horizon, Fs1AtTheEndsOfTheTable) {
  window.fields.Ori = "4";
  flatProfile("70");
  EXPECT_NEAR(profile().Fs, 0.3, 1e-6);
  EXPECT_EQ(window.labels.Fs1, "0.30");
  flatProfile("80");  // between the last row and the closing 90° row with factor 0
  EXPECT_NEAR(profile().Fs, 0.15, 1e-6);
  flatProfile("90");
  EXPECT_NEAR(profile().AlphaMean, 90, 1e-5);
  // Fs1 is set by hand, so the next computation can show that it is left untouched.
  profile().Fs = 0.42f;
  ComputeHorizon(*state, window);  // alpha m not below any row: Fs1 keeps its value
  EXPECT_FLOAT_EQ(profile().Fs, 0.42f);
  flatProfile("5");
  EXPECT_NEAR(profile().Fs, 0.95, 1e-6);
}

// Every invalid orientation clears the code, Fs1, the field and both labels. The code and Fs1 are
// set again before each case, so each clearing is seen. "8.6" rounds to 9 and so counts as
// outside.
TEST_F(Horizon, AnOrientationOutside1To8ClearsFs1) {
  flatProfile("25");
  window.fields.Ori = "4";
  ComputeHorizon(*state, window);
  ASSERT_GT(profile().Fs, 0);
  for (const char* typed : {"9", "0", "", "Süd", "-1", "8.6"}) {
    SCOPED_TRACE(typed);
    profile().Ori = 4;
    profile().Fs = 0.5f;
    window.fields.Ori = typed;
    ComputeHorizon(*state, window);
    EXPECT_EQ(profile().Ori, 0);
    EXPECT_EQ(profile().Fs, 0);
    EXPECT_EQ(window.fields.Ori, "");
    EXPECT_EQ(window.labels.Ori, "");
    EXPECT_EQ(window.labels.Fs1, "");
  }
  window.fields.Ori = "7.5";  // halves go to the even neighbour
  ComputeHorizon(*state, window);
  EXPECT_EQ(profile().Ori, 8);
  EXPECT_EQ(window.fields.Ori, "8");
}

// Each bad table leaves Fs1 at the 0.42 set by hand, while the mean angle, the code and the label
// are still updated.
TEST_F(Horizon, AnUnusableTableLeavesFs1AsItWas) {
  std::string badNumber = fixtureTable();
  // Only the first "0.900" changes, the S factor of the 10° row.
  badNumber.replace(badNumber.find("0.900"), 5, "0,900");
  // The first two rows at 30°: alpha m 25 falls before a step of no width.
  std::string equalAngles = fixtureTable();
  // The +1 skips the line break, so the four-character angle fields of the 0° and 10° rows are
  // both overwritten with 30.
  equalAngles.replace(equalAngles.find("\n   0 ") + 1, 4, "  30");
  equalAngles.replace(equalAngles.find("\n  10 ") + 1, 4, "  30");
  std::string short8 = fixtureTable();
  // Cutting at the 70° row drops it and the trailer, leaving rows 0° to 60°.
  short8.resize(short8.find("  70"));
  const std::vector<std::pair<const char*, std::string>> tables = {
      {"missing", ""},
      {"a factor with a comma", badNumber},
      {"two rows at 30°", equalAngles},
      {"only seven rows", short8}};
  window.fields.Ori = "4";
  for (const auto& [what, content] : tables) {
    SCOPED_TRACE(what);
    // The old file is removed before each case, so the "missing" case, whose content is empty,
    // runs with no table at all.
    std::filesystem::remove(folder.file("a_Fs.hlp"));
    if (!content.empty()) folder.write("a_Fs.hlp", content);
    profile().Fs = 0.42f;
    flatProfile("25");
    EXPECT_NEAR(profile().AlphaMean, 25, 1e-5);
    EXPECT_EQ(profile().Ori, 4);
    EXPECT_EQ(window.labels.Ori, " S");
    EXPECT_FLOAT_EQ(profile().Fs, 0.42f);
  }
}

// Profile 1 is in use after its flat entry, and NextHorizon moves to 2 and shows its number. Once
// 2 has points, the count of profiles in use becomes 2. From the empty profile 3, NextHorizon goes
// back to 1 without changing the count.
TEST_F(Horizon, ProfilesInUseAndTheNextProfile) {
  flatProfile("20");
  NextHorizon(*state, window);
  EXPECT_EQ(window.profile, 2);
  EXPECT_EQ(window.labels.GrNr, "2");
  flatProfile("10");
  EXPECT_EQ(state->data.project.nHorizons, 2);
  NextHorizon(*state, window);
  EXPECT_EQ(window.profile, 3);
  NextHorizon(*state, window);  // profile 3 has no points
  EXPECT_EQ(window.profile, 1);
  EXPECT_EQ(state->data.project.nHorizons, 2);

  // With profiles 1 to 6 given a mean of 5, profile 6 follows 5, and 1 follows 6.
  for (int p = 1; p <= 6; ++p) profile(p).AlphaMean = 5;
  EXPECT_EQ(NextHorizonProfile(*state, 5), 6);
  EXPECT_EQ(NextHorizonProfile(*state, 6), 1);
  profile(6) = HorizonProfile{};
  // Profile 6, emptied and then computed through the window, no longer counts, so the recount
  // gives 5.
  ShowHorizon(*state, window, 6, 90);
  ComputeHorizon(*state, window);
  EXPECT_EQ(state->data.project.nHorizons, 5);
}

// Profile 2 is filled directly and profile 1 given a flat profile. Moving on must keep azimuth
// index 120 and show profile 2's stored title, code and point. Index 120 shows as azimuth 30, with
// a leading blank where a minus would stand.
TEST_F(Horizon, NextShowsTheStoredValuesAtTheSameAzimuth) {
  profile(2).Titel = "Nachbarhaus";
  profile(2).Ori = 3;
  profile(2).DistHor[120] = 12.5f;
  profile(2).Hhor[120] = 4;
  profile(2).Alpha[120] = 17.74f;
  profile(2).AlphaMean = 3.25f;
  profile(2).Fs = 0.8f;
  flatProfile("20");
  ShowHorizonAzimuth(*state, window, 120);
  NextHorizon(*state, window);
  EXPECT_EQ(window.profile, 2);
  EXPECT_EQ(window.azimuthIndex, 120);
  EXPECT_EQ(window.fields.Titel, "Nachbarhaus");
  EXPECT_EQ(window.fields.Ori, "3");
  EXPECT_EQ(window.fields.Azi, " 30");
  EXPECT_EQ(window.fields.Dhor, "12.5");
  EXPECT_EQ(window.fields.Hhor, "4");
  // 17.74 shows as 17.7, 3.25 as 3.3° and Fs1 0.8 as 0.80: angles get one decimal, Fs1 two.
  EXPECT_EQ(window.fields.Alpha, "17.7");
  EXPECT_EQ(window.labels.Ori, " SE");
  EXPECT_EQ(window.labels.Alpham, "3.3°");
  EXPECT_EQ(window.labels.Fs1, "0.80");
}

// A typed azimuth is rounded to a whole degree, halves to the even one, and clipped to -90..90;
// anything not a number becomes 0. The index is the azimuth plus 90, e.g. -12 is index 78, and
// -0.4 shows as " 0" with no minus.
TEST_F(Horizon, TypedAzimuth) {
  profile().Alpha[135] = 33;
  struct Case {
    const char* typed;
    int index;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"45", 135, " 45"},   {"-100", 0, "-90"},   {"200", 180, " 90"}, {"abc", 90, " 0"},
      {"45.5", 136, " 46"}, {"44.5", 134, " 44"}, {"-0.4", 90, " 0"},  {"-12", 78, "-12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    window.fields.Azi = c.typed;
    window.fields.Alpha = "99";  // the old azimuth's text must not reach the new one
    LeaveHorizonAzimuth(*state, window);
    EXPECT_EQ(window.azimuthIndex, c.index);
    EXPECT_EQ(window.fields.Azi, c.shown);
  }
  // Returning to 45 must show the stored 33 of index 135 with one decimal, not the "99" left in
  // the field, and must leave the stored angle unchanged.
  window.fields.Azi = "45";
  LeaveHorizonAzimuth(*state, window);
  EXPECT_EQ(window.fields.Alpha, "33.0");
  EXPECT_FLOAT_EQ(profile().Alpha[135], 33);
}

// Zero values show blank. Others show in their own format: the distance 7.25 keeps two decimals,
// while an angle as small as 0.04 still shows, as 0.0.
TEST_F(Horizon, ScrollShowsStoredValuesBlankWhenZero) {
  profile().DistHor[10] = 7.25f;
  profile().Alpha[10] = 0.04f;
  ShowHorizonAzimuth(*state, window, 10);
  EXPECT_EQ(window.fields.Azi, "-80");
  EXPECT_EQ(window.fields.Dhor, "7.25");
  EXPECT_EQ(window.fields.Hhor, "");
  EXPECT_EQ(window.fields.Alpha, "0.0");
  ShowHorizonAzimuth(*state, window, 90);
  EXPECT_EQ(window.fields.Azi, " 0");
  EXPECT_EQ(window.fields.Dhor, "");
  EXPECT_EQ(window.fields.Alpha, "");
}

// Moving up runs Alpha, Hhor, Dhor, Azi; neither Azi nor Ori has a field above it.
TEST_F(Horizon, TitleAndKeys) {
  SetHorizonTitle(*state, window, "Bergkette Süd");
  EXPECT_EQ(profile().Titel, "Bergkette Süd");
  EXPECT_EQ(window.fields.Titel, "Bergkette Süd");
  EXPECT_EQ(HorizonFieldAbove(HorizonField::Alpha), HorizonField::Hhor);
  EXPECT_EQ(HorizonFieldAbove(HorizonField::Hhor), HorizonField::Dhor);
  EXPECT_EQ(HorizonFieldAbove(HorizonField::Dhor), HorizonField::Azi);
  EXPECT_EQ(HorizonFieldAbove(HorizonField::Azi), std::nullopt);
  EXPECT_EQ(HorizonFieldAbove(HorizonField::Ori), std::nullopt);
}

// The first ComputeHorizon runs before Modified is cleared, so whatever it sets does not count.
// After that, typing 20 stores it at index 90 and marks the project. Moving to azimuth 30 (index
// 120) stores nothing, and only a different title marks it again.
TEST_F(Horizon, EditsOfAProfileMarkTheProjectModified) {
  // Leaving a field that changes nothing keeps the project unmodified.
  ComputeHorizon(*state, window);
  state->app.Modified = flagFalse;
  LeaveHorizonField(*state, window, HorizonField::Alpha);
  EXPECT_EQ(state->app.Modified, flagFalse);
  window.fields.Alpha = "20";
  LeaveHorizonField(*state, window, HorizonField::Alpha);
  EXPECT_EQ(state->app.Modified, flagTrue);
  EXPECT_FLOAT_EQ(profile().Alpha[90], 20);

  state->app.Modified = flagFalse;
  window.fields.Azi = "30";
  LeaveHorizonField(*state, window, HorizonField::Azi);
  EXPECT_EQ(window.azimuthIndex, 120);
  EXPECT_EQ(state->app.Modified, flagFalse);  // moving to another azimuth stores nothing
  SetHorizonTitle(*state, window, profile().Titel);
  EXPECT_EQ(state->app.Modified, flagFalse);
  SetHorizonTitle(*state, window, "Nachbarhaus");
  EXPECT_EQ(state->app.Modified, flagTrue);
}

// The caption joins program tag, window name in the chosen language and project short name, with
// six blanks between them; Language 1 gives the French name.
TEST_F(Horizon, Caption) {
  state->data.project.ShortName = "Haus";
  EXPECT_EQ(HorizonCaption(*state), "ORVA-S-55      Horizontgrafik      Haus");
  state->Language = 1;
  EXPECT_EQ(HorizonCaption(*state), "ORVA-S-55      Graphique horizon      Haus");
}

// Coordinates use 50 units per degree. Azimuth a lies at x = 5700 + 50·a, from 1200 at -90 to
// 10200 at +90, and elevation e lies at y = 4680 - 50·e, so lines[6] is the 60° line.
TEST_F(Horizon, GraphOfAProfile) {
  enter(90, "", "", "30");
  const HorizonGraph graph = HorizonGraphOf(profile());
  // 7 elevation lines, 19 azimuth lines, the alpha m line and two profile segments.
  ASSERT_EQ(graph.lines.size(), 7u + 19u + 1u + 2u);
  const HorizonGraphLine& base = graph.lines[0];
  EXPECT_DOUBLE_EQ(base.x1, 1200);
  EXPECT_DOUBLE_EQ(base.x2, 10200);
  EXPECT_DOUBLE_EQ(base.y1, 4680);
  EXPECT_DOUBLE_EQ(graph.lines[6].y1, 4680 - 3000);
  const HorizonGraphLine& mean = graph.lines[26];
  EXPECT_EQ(mean.g, 255);
  EXPECT_EQ(mean.r + mean.b, 0);
  // The mean line starts at azimuth -89.75 and sits at the height of alpha m.
  EXPECT_DOUBLE_EQ(mean.x1, 5700 - 89.75 * 50);
  EXPECT_NEAR(mean.y1, 4680 - profile().AlphaMean * 50, 1e-3);
  const HorizonGraphLine& rising = graph.lines[27];
  EXPECT_EQ(rising.width, 2);
  EXPECT_DOUBLE_EQ(rising.x1, 1200);
  EXPECT_NEAR(rising.y1, 4680 - 0.1 * 50, 1e-4);
  EXPECT_DOUBLE_EQ(rising.x2, 5700);
  EXPECT_DOUBLE_EQ(rising.y2, 4680 - 30 * 50);
  EXPECT_EQ(graph.texts.front().text, "0°");
  EXPECT_DOUBLE_EQ(graph.texts.front().x, 1200 - 480);
  EXPECT_DOUBLE_EQ(graph.texts.front().y, 4680 - 90);

  profile() = HorizonProfile{};  // alpha m not above 0.11: no green line, no profile
  // The 26 lines left are the 7 elevation and 19 azimuth lines.
  EXPECT_EQ(HorizonGraphOf(profile()).lines.size(), 26u);
}

// Dates are written as day.month.year without leading zeros. With no profile set up, the export is
// only this heading, ended by a single CR.
TEST_F(Horizon, ExportText) {
  state->data.project.ShortName = "Haus";
  EXPECT_EQ(HorizonExportText(*state, 3, 7, 2025), "Haus  Horizontgrafik  3.7.2025\r");

  HorizonProfile& p = profile();
  p.Titel = "Süd";
  p.Ori = 4;
  p.AlphaMean = 12.5f;
  p.Fs = 0.71f;
  p.Alpha[0] = 0.1f;
  p.DistHor[90] = 12.5f;
  p.Hhor[90] = 0.25f;
  p.Alpha[90] = 30;
  // With nHorizons 1 the export holds profile 1: six heading lines, then one row for each of the
  // 181 indexes.
  state->data.project.nHorizons = 1;
  const std::string text = HorizonExportText(*state, 24, 12, 2025);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The loop splits at each CR. If the last line lacked its CR, start would stop short of the
  // size, and an LF would stay inside a line and fail the comparisons.
  for (std::size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', start)) {
    lines.push_back(text.substr(start, cr - start));
    start = cr + 1;
  }
  EXPECT_EQ(start, text.size());  // every line ends in CR, no LF anywhere
  ASSERT_EQ(lines.size(), 1u + 6u + 181u);
  EXPECT_EQ(lines[0], "Haus  Horizontgrafik  24.12.2025");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], " 1 \tSüd");
  EXPECT_EQ(lines[3], "Ori=\t 4 ");
  EXPECT_EQ(lines[4], "alpham[°]=\t 12.5 ");
  // Numbers come with a leading blank in place of a sign, no zero before the point and a trailing
  // blank, e.g. 0.71 as " .71 " and 0.25 as " .25 ".
  EXPECT_EQ(lines[5], "Fs1=\t .71 ");
  EXPECT_EQ(lines[6], "i\tAzi[°]\tDhor[m]\tHhor[m]\talpha[°]");
  EXPECT_EQ(lines[7], " 0 \t-90 \t 0 \t 0 \t .1 ");
  EXPECT_EQ(lines[7 + 90], " 90 \t 0 \t 12.5 \t .25 \t 30 ");
  // Index 180 is azimuth +90; its alpha is the stored 0, with no 0.1 put in by the export.
  EXPECT_EQ(lines.back(), " 180 \t 90 \t 0 \t 0 \t 0 ");
}

// The shipped table: its Fs1 rows are the factors FS1c uses for the same angles, its French
// twin has the same rows, and horizon profiles give what a typed angle gives.
class ShippedShadingTable : public ::testing::Test {
 protected:
  // The shipped tables are read from the data folder two levels above ORVA_TEST_DATA.
  static std::filesystem::path dataFolder() {
    return std::filesystem::path(ORVA_TEST_DATA).parent_path().parent_path() / "data";
  }
  static std::string path(const char* name) { return (dataFolder() / name).string(); }
};

// Rows 0..7 must sit at 0° to 70° and match FS1c for the unrotated code of each column. The row
// after them must be 90° with factor 0.
TEST_F(ShippedShadingTable, Fs1RowsAreTheFactorsOfFS1c) {
  const auto table = ReadShadingTable(path("a_Fs.hlp"));
  ASSERT_TRUE(table);
  // Unrotated codes that read the columns S, SE/SW, E/W, NE/NW, N.
  const int codes[5] = {4, 3, 2, 1, 8};
  for (int row = 0; row < 8; ++row) {
    const float angle = table->angle[static_cast<std::size_t>(row)];
    EXPECT_EQ(angle, 10 * row);
    for (int c = 0; c < 5; ++c) {
      SCOPED_TRACE("angle " + std::to_string(angle) + " column " + std::to_string(c));
      const float factor =
          table->factor[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)];
      // FS1c takes 0 and 1 as factors, so the 0° row is checked against the tables' start.
      EXPECT_FLOAT_EQ(factor, row == 0 ? 1.0f : FS1c(angle, codes[c], 0));
    }
  }
  EXPECT_EQ(table->angle[8], 90);
  EXPECT_EQ(table->factor[8][0], 0);
}

// For every code and rotation, the interpolated table value at each sample angle must agree with
// FS1c within 2e-6. The angles include 70, the last row, and values between rows.
TEST_F(ShippedShadingTable, ProfilesAgreeWithTypedAnglesUnderEveryRotation) {
  const auto table = ReadShadingTable(path("a_Fs.hlp"));
  ASSERT_TRUE(table);
  for (int rot = -1; rot <= 1; ++rot) {
    for (int ori = 1; ori <= 8; ++ori) {
      // HorizonDirectionOf must give a direction for every code 1..8 at each rotation.
      const auto direction = HorizonDirectionOf(ori, rot);
      ASSERT_TRUE(direction);
      for (const double angle : {10.0, 25.0, 37.0, 63.0, 70.0}) {
        SCOPED_TRACE("ori " + std::to_string(ori) + " rot " + std::to_string(rot) + " angle " +
                     std::to_string(angle));
        const auto fs = TableFs1(*table, *direction, angle);
        ASSERT_TRUE(fs);
        EXPECT_NEAR(*fs, FS1c(static_cast<float>(angle), ori, rot), 2e-6);
      }
    }
  }
}

// The Fs2 rows start after 22 lines and run 0° to 75° in 15° steps. Their factors sit in the
// columns tableRow writes: 1-based 17, 25, 33, 41 and 49, six characters each, hence the -1 for
// Utf8Mid's 0-based start.
TEST_F(ShippedShadingTable, Fs2RowsAreTheFactorsOfFS2c) {
  TextReader reader = TextReader::fromFile(path("a_Fs.hlp"));
  reader.skipLines(22);
  const int codes[5] = {4, 3, 2, 1, 8};
  const int columns[5] = {17, 25, 33, 41, 49};
  for (int row = 0; row < 6; ++row) {
    const std::string line = reader.readLine();
    SCOPED_TRACE(line);
    const auto angle = ParseNumber(Utf8Mid(line, 0, 4));
    ASSERT_TRUE(angle);
    EXPECT_EQ(*angle, 15 * row);
    for (int c = 0; c < 5; ++c) {
      const auto factor = ParseNumber(Utf8Mid(line, static_cast<std::size_t>(columns[c] - 1), 6));
      ASSERT_TRUE(factor);
      // As with Fs1, the 0° row is checked against 1 instead of FS2c.
      const double expected = row == 0 ? 1 : FS2c(static_cast<float>(*angle), codes[c], 0);
      EXPECT_NEAR(*factor, expected, 1e-6);
    }
  }
}

// The German a_Fs.hlp and the French "a Fs.hlp" must read to identical angles and factors. Both
// must also be Windows text, with every LF preceded by CR and the degree sign as a single byte.
TEST_F(ShippedShadingTable, FrenchTwinHasTheSameRowsAndBothAreWindowsText) {
  const auto german = ReadShadingTable(path("a_Fs.hlp"));
  const auto french = ReadShadingTable(path("a Fs.hlp"));
  ASSERT_TRUE(german && french);
  EXPECT_EQ(german->angle, french->angle);
  EXPECT_EQ(german->factor, french->factor);
  for (const char* name : {"a_Fs.hlp", "a Fs.hlp"}) {
    SCOPED_TRACE(name);
    const std::string bytes = test::readBytes(path(name));
    ASSERT_FALSE(bytes.empty());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        // Checking i > 0 first keeps a file that starts with LF from reading before its first
        // byte.
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
      }
    }
    EXPECT_NE(bytes.find('\xB0'), std::string::npos);      // "°" as one Windows-1252 byte
    EXPECT_EQ(bytes.find("\xC2\xB0"), std::string::npos);  // not UTF-8
  }
}

}  // namespace
}  // namespace orva
