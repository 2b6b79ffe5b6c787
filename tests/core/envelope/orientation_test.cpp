// The orientation code: typed input, names and legend under the rotation states, turns.
#include "envelope/orientation.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

// Letters are read case-blind with outer spaces dropped, and the up and down words give 9 and 10.
// Unknown text, negatives and blanks give 0, numbers above 18 (even 1e30) stop at 18, and
// fractions round to the nearest code with halves going to the even one: 4.5 gives 4, 5.5 gives 6.
TEST(Orientation, TypedText) {
  struct Case {
    const char* typed;
    int code;
  };
  const Case cases[] = {
      {"nw", 7},  {"NE", 1},    {"e", 2},   {" S ", 4},        {"n", 8},      {"sw", 5},
      {"Ost", 9}, {"oben", 9},  {"H", 9},   {"horizontal", 9}, {"unten", 10}, {"Boden", 10},
      {"u", 10},  {"-3", 0},    {"0", 0},   {"", 0},           {"   ", 0},    {"abc", 0},
      {"NNE", 0}, {"18", 18},   {"25", 18}, {"4.6", 5},        {"4.5", 4},    {"5.5", 6},
      {"0.4", 0}, {"1e30", 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(ParseOrientation(c.typed), c.code);
  }
  // The second argument is the decimal separator: "4,6" reads as 4.6 and rounds to 5 only when the
  // comma is that separator.
  EXPECT_EQ(ParseOrientation("4,6", ','), 5);
  EXPECT_EQ(ParseOrientation("4,6", '.'), 0);
}

// Codes 11 to 18 take the names of 1 to 8 (11 NE, 18 N). Rotation state 1 shifts each name half a
// step clockwise (NE to ENE), -1 half a step the other way (NE to NNE); the abbreviations are the
// same in both languages.
TEST(Orientation, NamesUnderTheThreeRotationStates) {
  struct Case {
    int code;
    const char* rot0;
    const char* plus;
    const char* minus;
  };
  const Case cases[] = {
      {1, "NE", "ENE", "NNE"}, {2, "E", "ESE", "ENE"},  {3, "SE", "SSE", "ESE"},
      {4, "S", "SSW", "SSE"},  {5, "SW", "WSW", "SSW"}, {6, "W", "WNW", "WSW"},
      {7, "NW", "NNW", "WNW"}, {8, "N", "NNE", "NNW"},  {11, "NE", "ENE", "NNE"},
      {14, "S", "SSW", "SSE"}, {18, "N", "NNE", "NNW"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(OrientationName(c.code, 0).de, c.rot0);
    EXPECT_EQ(OrientationName(c.code, 1).de, c.plus);
    EXPECT_EQ(OrientationName(c.code, -1).fr, c.minus);
  }
  // Up, down and 0 have no compass direction, so no rotation state changes their names.
  for (const int rot : {-1, 0, 1}) {
    EXPECT_EQ(OrientationName(9, rot), (BiText{"oben", "haut"}));
    EXPECT_EQ(OrientationName(10, rot), (BiText{"unten", "bas"}));
    EXPECT_EQ(OrientationName(0, rot), BiText{});
  }
}

// Under a rotation state every name has three letters, so the legend drops the padding it gives
// the shorter names.
TEST(Orientation, LegendLines) {
  EXPECT_EQ(OrientationLegend(0, LegendLine::Codes1To4).de,
            " 1=NE       2 = E        3=SE       4 = S");
  EXPECT_EQ(OrientationLegend(1, LegendLine::Codes1To4).de,
            " 1=ENE     2=ESE     3=SSE      4=SSW");
  EXPECT_EQ(OrientationLegend(-1, LegendLine::Codes1To4).fr,
            " 1=NNE     2=ENE     3=ESE     4=SSE");
  EXPECT_EQ(OrientationLegend(0, LegendLine::UpDown),
            (BiText{"9=oben  10=unten", " 9=haut   10=bas"}));
  // The other lines keep the columns of the codes, two-digit codes growing to the left.
  EXPECT_EQ(OrientationLegend(0, LegendLine::Codes5To8).de,
            " 5=SW       6 = W        7=NW       8 = N");
  EXPECT_EQ(OrientationLegend(0, LegendLine::Codes15To18).de,
            "15=SW      16 = W       17=NW      18 = N");
  EXPECT_EQ(OrientationLegend(-1, LegendLine::Codes11To14).de,
            "11=NNE    12=ENE    13=ESE    14=SSE");
}

// Each ring, 1 to 8 and 11 to 18, advances one step, wrapping 8 to 1 and 18 to 11, while 0, 9 and
// 10 stay put; eight turns bring every code back.
TEST(Orientation, TurnClockwise) {
  const int expected[19] = {0, 2, 3, 4, 5, 6, 7, 8, 1, 9, 10, 12, 13, 14, 15, 16, 17, 18, 11};
  for (int code = 0; code <= 18; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(TurnClockwise(code), expected[code]);
    int turned = code;
    for (int i = 0; i < 8; ++i) turned = TurnClockwise(turned);
    EXPECT_EQ(turned, code);
  }
}

// East and west swap across the north-south axis: 1 and 7, 2 and 6, 3 and 5 trade places with 4
// and 8 fixed, the same within 11 to 18, and mirroring twice gives the code back.
TEST(Orientation, MirrorEastWest) {
  const int expected[19] = {0, 7, 6, 5, 4, 3, 2, 1, 8, 9, 10, 17, 16, 15, 14, 13, 12, 11, 18};
  for (int code = 0; code <= 18; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(MirrorEastWest(code), expected[code]);
    EXPECT_EQ(MirrorEastWest(MirrorEastWest(code)), code);
  }
}

// Codes above 10 share area class 9 and codes above 8 share window class 9; lower codes are their
// own class.
TEST(Orientation, Classes) {
  for (int code = 1; code <= 18; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(AreaClass(code), code <= 10 ? code : 9);
    EXPECT_EQ(WindowClass(code), code <= 8 ? code : 9);
  }
}

// The rotation state stays within -1..1: a step that would leave that range is refused and the
// state is returned unchanged.
TEST(Orientation, HalfStepsStayWithinOneStepEachWay) {
  struct Case {
    int rot, step;
    bool can;
    int after;
  };
  const Case cases[] = {
      {-1, 1, true, 0}, {0, 1, true, 1},   {1, 1, false, 1},
      {1, -1, true, 0}, {0, -1, true, -1}, {-1, -1, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rot << " step " << c.step);
    EXPECT_EQ(CanRotateHalf(c.rot, c.step), c.can);
    EXPECT_EQ(RotateHalf(c.rot, c.step), c.after);
  }
}

}  // namespace
}  // namespace orva
