// The envelope list's rules: field storing, defaults, locks and help lines, the row sums, and
// the row operations with the recomputation and modification check that follow them.
#include "envelope/rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "envelope/envelopefixture.h"
#include "scriptedasker.h"

namespace orva {
namespace {

using test::row;

// Adds the cursor that the row operations and moves read and update; constructor arguments pass
// straight to EnvelopeProject.
struct List : test::EnvelopeProject {
  using EnvelopeProject::EnvelopeProject;
  EnvelopeCursor cursor;
};

// Gives the numeric value of one field so a single case table can check any field; the remark is
// text and reads as 0, and the last return covers a value outside the enum.
double fieldValue(const EnvelopeRow& r, RowField field) {
  switch (field) {
    case RowField::Ori:
      return r.Ori;
    case RowField::Art:
      return r.Art;
    case RowField::Lt:
      return r.Lt;
    case RowField::Bh:
      return r.Bh;
    case RowField::Anz:
      return r.Anz;
    case RowField::Aab:
      return r.Aab;
    case RowField::Nu:
      return r.Nu;
    case RowField::Tn:
      return r.Tn;
    case RowField::Bemt:
      return 0;
  }
  return 0;
}

// ---- Fields

TEST(EnvelopeFields, StoringRules) {
  // The defaults give a row facing S (ori 4) in a project built as List(2, buffers); the Nu and Tn
  // cases override them to test a row without orientation and a project without buffer zones.
  struct Case {
    RowField field;
    const char* typed;
    float expected;
    int ori = 4;      // orientation of the row
    int buffers = 2;  // buffer zones of the project (2 thermal zones)
  };
  // Art stops at 1 and 150 while 0 stays 0, and halves round to even (12.5 to 12, 13.5 to 14). Lt
  // reads arithmetic left to right with * or x, so 1-2+3 is 2, rounds to 0.01 and rejects
  // brackets. Aab rounds to 0.1 and drops anything outside 0..9999. Nu turns 0 into zone 1 on an
  // oriented row and stops at the last zone (5 to 2, 95 to 92, 91 to 2 without buffers); Tn spans
  // -50 to the last buffer zone, or 90 without one.
  const Case cases[] = {
      {RowField::Ori, "nw", 7},
      {RowField::Ori, "-2", 0},
      {RowField::Ori, "19", 18},
      {RowField::Art, "-5", 1},
      {RowField::Art, "0", 0},
      {RowField::Art, "151", 150},
      {RowField::Art, "12.5", 12},
      {RowField::Art, "13.5", 14},
      {RowField::Art, "Wand", 0},
      {RowField::Lt, "2*3.5", 7},
      {RowField::Lt, "4x2", 8},
      {RowField::Lt, "10/4", 2.5f},
      {RowField::Lt, "2.345", 2.35f},
      {RowField::Lt, "1-2+3", 2},
      {RowField::Lt, "(1+2)", 0},
      {RowField::Bh, "3.456", 3.46f},
      {RowField::Anz, "3", 3},
      {RowField::Anz, "2*3", 0},  // a plain number, no expression
      {RowField::Anz, "1e40", 0},
      {RowField::Aab, "12.34", 12.3f},
      {RowField::Aab, "2*3", 6},
      {RowField::Aab, "9999", 9999},
      {RowField::Aab, "10000", 0},
      {RowField::Aab, "-1", 0},
      {RowField::Nu, "0", 1},
      {RowField::Nu, "0", 0, 0},  // a row without orientation may stay without zone
      {RowField::Nu, "5", 2},
      {RowField::Nu, "50", 2},
      {RowField::Nu, "91", 91},
      {RowField::Nu, "95", 92},
      {RowField::Nu, "91", 2, 4, 0},
      {RowField::Tn, "-60", -50},
      {RowField::Tn, "18.5", 18.5f},
      {RowField::Tn, "95", 92},
      {RowField::Tn, "95", 90, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.field) << " '" << c.typed << "' "
                                    << c.buffers << " buffers");
    // A fresh project per case keeps stored values from carrying over; the orientation is set
    // first because the zone rule depends on it.
    List l(2, c.buffers);
    l.r(0).Ori = static_cast<std::int16_t>(c.ori);
    StoreField(*l.state, 0, c.field, c.typed);
    EXPECT_FLOAT_EQ(static_cast<float>(fieldValue(l.r(0), c.field)), c.expected);
  }
}

// UnreadableInput gives a bilingual message ending in the typed text, or nothing. A blank or
// negative orientation and an empty count are readable even where storing yields 0; with the
// project's separator unchanged a comma is unreadable, and a remark accepts anything.
TEST(EnvelopeFields, UnreadableInputIsNamed) {
  List l;
  struct Case {
    RowField field;
    std::string typed;
    bool readable;
  };
  const Case cases[] = {
      {RowField::Ori, "nw", true},   {RowField::Ori, "Ost", true},  {RowField::Ori, "-3", true},
      {RowField::Ori, "x", false},   {RowField::Ori, " ", true},    {RowField::Lt, "2x3.5", true},
      {RowField::Lt, "2,5", false},  {RowField::Bh, "abc", false},  {RowField::Aab, "1+", false},
      {RowField::Art, "12", true},   {RowField::Art, "12a", false}, {RowField::Anz, "", true},
      {RowField::Nu, "zwei", false}, {RowField::Tn, "-5", true},    {RowField::Bemt, "%%", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto problem = UnreadableInput(*l.state, c.field, c.typed);
    EXPECT_EQ(!problem, c.readable);
    if (problem) {
      EXPECT_EQ(problem->de, " Eingabe nicht lesbar: " + c.typed);
      EXPECT_EQ(problem->fr, " Saisie illisible: " + c.typed);
    }
  }
}

TEST(EnvelopeFields, RemarkKeepsSevenCharacters) {
  List l;
  // The remark is cut to seven characters with the ü counting as one; a leading underscore is
  // kept, since it bounds the bridge sums tested below.
  StoreField(*l.state, 0, RowField::Bemt, "Süd-Ost-Fassade");
  EXPECT_EQ(l.r(0).Bemt, "Süd-Ost");
  StoreField(*l.state, 0, RowField::Bemt, "_Nord");
  EXPECT_EQ(l.r(0).Bemt, "_Nord");
}

TEST(EnvelopeFields, TypedNumbersUseTheLocaleSeparator) {
  List l;
  // Expressions and plain numbers both take their separator from the state.
  l.state->decimalSeparator = ',';
  StoreField(*l.state, 0, RowField::Lt, "2,5*2");
  StoreField(*l.state, 0, RowField::Tn, "18,5");
  EXPECT_FLOAT_EQ(l.r(0).Lt, 5);
  EXPECT_FLOAT_EQ(l.r(0).Tn, 18.5f);
}

TEST(EnvelopeFields, DefaultsOfferedOnEmptyFields) {
  // OfferDefault fills an empty field of an oriented row and reports whether it did. Windows get
  // 1.2 by 1.5, a ground component facing down (ori 10) takes length and width from its component,
  // other layered or ground rows and doors get only height 1, bridges get no height, and counts
  // get 1; a filled field, an unoriented row and the deduction get nothing.
  struct Case {
    const char* what;
    Component component;
    int ori;
    RowField field;
    float before;
    bool offered;
    float after;
  };
  const Case cases[] = {
      {"window width", test::window(), 4, RowField::Lt, 0, true, 1.2f},
      {"window height", test::window(), 4, RowField::Bh, 0, true, 1.5f},
      {"floor length on ground", test::groundFloor(0.3f, 4, 12, 9), 10, RowField::Lt, 0, true, 12},
      {"floor width on ground", test::groundFloor(0.3f, 4, 12, 9), 10, RowField::Bh, 0, true, 9},
      {"ground component not facing down: no length", test::groundFloor(0.3f, 4, 12, 9), 4,
       RowField::Lt, 0, false, 0},
      {"ground component not facing down: height 1", test::groundFloor(0.3f, 4, 12, 9), 4,
       RowField::Bh, 0, true, 1},
      {"layered: no length", test::layered(0.2f), 4, RowField::Lt, 0, false, 0},
      {"layered: height 1", test::layered(0.2f), 4, RowField::Bh, 0, true, 1},
      {"U entered: height 1", test::door(), 4, RowField::Bh, 0, true, 1},
      {"Psi: no height", test::psi(0.1f), 4, RowField::Bh, 0, false, 0},
      {"Chi: no height", test::chi(0.1f), 4, RowField::Bh, 0, false, 0},
      {"count", test::psi(0.1f), 4, RowField::Anz, 0, true, 1},
      {"a filled field stays", test::window(), 4, RowField::Lt, 3, false, 3},
      {"no default without orientation", test::window(), 0, RowField::Lt, 0, false, 0},
      {"no default for the deduction", test::layered(0.2f), 4, RowField::Aab, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    List l;
    l.components({c.component});
    // The row helper takes orientation, component, length, height, count, zone and optionally
    // deduction and temperature; everything but component 1 starts empty so only the field under
    // test is set.
    l.r(0) = row(c.ori, 1, 0, 0, 0, 0);
    switch (c.field) {
      case RowField::Lt:
        l.r(0).Lt = c.before;
        break;
      case RowField::Bh:
        l.r(0).Bh = c.before;
        break;
      case RowField::Anz:
        l.r(0).Anz = c.before;
        break;
      default:
        break;
    }
    EXPECT_EQ(OfferDefault(*l.state, 0, c.field), c.offered);
    EXPECT_FLOAT_EQ(static_cast<float>(fieldValue(l.r(0), c.field)), c.after);
  }
}

TEST(EnvelopeFields, ZoneDefaultIsTheZoneOfTheRowAbove) {
  // The zone comes from the row above; row 0 has none and falls back to zone 1, and a row that
  // already has a zone is left alone and reports false.
  List l(3);
  l.components({test::layered(0.2f)});
  l.rows({row(4, 1, 2, 3, 1, 0), row(4, 1, 2, 3, 1, 3), row(4, 1, 2, 3, 1, 0)});
  EXPECT_TRUE(OfferDefault(*l.state, 0, RowField::Nu));
  EXPECT_EQ(l.r(0).Nu, 1);
  EXPECT_TRUE(OfferDefault(*l.state, 2, RowField::Nu));
  EXPECT_EQ(l.r(2).Nu, 3);
  EXPECT_FALSE(OfferDefault(*l.state, 1, RowField::Nu));
  EXPECT_EQ(l.r(1).Nu, 3);
}

TEST(EnvelopeFields, FieldsThatDoNotApplyAreLockedAndEmptied) {
  // LockFields returns which fields do not apply to the row's component and zeroes the locked
  // length, height and deduction. A window keeps its size, a Psi only its length, a Chi neither;
  // walls keep the deduction, and only a wall towards a heated neighbour (b 0) leaves the
  // temperature open.
  struct Case {
    const char* what;
    Component component;
    bool lt, bh, aab, tn;
  };
  const Case cases[] = {
      {"window", test::window(), false, false, true, true},
      {"Psi", test::psi(0.1f), false, true, true, true},
      {"Chi", test::chi(0.1f), true, true, true, true},
      {"wall towards outside", test::layered(0.2f), false, false, false, true},
      {"wall towards a heated neighbour", test::layered(0.2f, 0), false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    List l;
    l.components({c.component});
    l.r(0) = row(4, 1, 2, 3, 1, 1, 0.5f, 20);
    const RowLocks locks = LockFields(*l.state, 0);
    EXPECT_EQ(locks.Lt, c.lt);
    EXPECT_EQ(locks.Bh, c.bh);
    EXPECT_EQ(locks.Aab, c.aab);
    EXPECT_EQ(locks.Tn, c.tn);
    EXPECT_EQ(l.r(0).Lt, c.lt ? 0 : 2);
    EXPECT_EQ(l.r(0).Bh, c.bh ? 0 : 3);
    EXPECT_EQ(l.r(0).Aab, c.aab ? 0 : 0.5f);
    EXPECT_EQ(l.r(0).Tn, 20);  // the envelope computation clears it where b is not 0
  }
}

TEST(EnvelopeFields, HelpLines) {
  // Two thermal zones and one buffer zone: zone 1 is named directly, zone 2 only through its
  // category (Gek 3), and buffer zone 91 through bufferZones[1], so the zone help covers all three
  // naming paths.
  List l(2, 1);
  l.components({test::layered(0.2f), test::window(), test::psi(0.1f)});
  l.rows({row(4, 1, 10, 3), row(4, 2, 1.2f, 1.5f), row(4, 3, 2, 0), row(4, 1, 10, 3)});
  l.d().zones[1].Nubez = "Wohnen";
  l.d().zoneStandards[2].Gek = 3;
  l.d().standard.CategoryName[3] = "Verwaltung";
  l.d().bufferZones[1].Pubez = "Wintergarten";
  const ProgramState& s = *l.state;
  const BiText zones = FieldHelp(s, 0, RowField::Nu);
  EXPECT_EQ(zones.de, " 1 Wohnen    2 Verwaltung    91 Wintergarten    F2 = Pu-Zonen-Konzept");
  EXPECT_EQ(zones.fr,
            " 1 Wohnen    2 Verwaltung    91 Wintergarten    F2 = Conception zone tampon");
  // The temperature help lists only the buffer zones, not the thermal ones.
  EXPECT_EQ(FieldHelp(s, 0, RowField::Tn).de, " 91 Wintergarten    F2 = Pu-Zonen-Konzept    ");
  EXPECT_EQ(FieldHelp(s, 0, RowField::Art),
            (BiText{" F1 = Hilfe      F2 = Bauteilarten", " F1 = Aide      F2 = Eléments"}));
  // Row 2 is a Psi row, so its length field offers the three bridge sums tested below; the wall in
  // row 0 offers only help.
  EXPECT_EQ(FieldHelp(s, 2, RowField::Lt).de,
            " F1 = Hilfe      F2 = WB-Summe(L)      F3 = WB-Summe(2H)      F4 = WB-Summe(2L+2H)");
  EXPECT_EQ(FieldHelp(s, 2, RowField::Lt).fr,
            " F1 = Aide      F2 = PT-Somme(L)      F3 = PT-Somme(2H)      F4 = PT-Somme(2L+2H)");
  EXPECT_EQ(FieldHelp(s, 0, RowField::Lt).de, " F1 = Hilfe");
  // Only a wall below row 0 offers the deduction sum; neither the window in row 1 nor the wall in
  // row 0 does.
  EXPECT_EQ(FieldHelp(s, 3, RowField::Aab),
            (BiText{" F1 = Hilfe      F2 = Summe(Abzugsflächen)",
                    " F1 = Aide      F2 = Somme(Surfaces soustractives)"}));
  EXPECT_EQ(FieldHelp(s, 1, RowField::Aab).de, " F1 = Hilfe");
  EXPECT_EQ(FieldHelp(s, 0, RowField::Aab).fr, " F1 = Aide");

  // With a single zone and no buffer zone, the zone help has nothing to list.
  List single;
  EXPECT_EQ(FieldHelp(*single.state, 0, RowField::Nu).de, " F1 = Hilfe");
}

// ---- Thermal-bridge length

// 1 wall, 2 window, 3 Psi, 4 door, 5 window of b 0.6, 6 another Psi, 7 Chi
List bridgeList(std::initializer_list<EnvelopeRow> rows) {
  // The b 0.6 window differs from component 2 only in b, which lets the bridge sum show that rows
  // of another b are passed over.
  List l;
  Component unheatedWindow = test::window();
  unheatedWindow.B = 0.6f;
  l.components({test::layered(0.2f), test::window(), test::psi(0.1f), test::door(), unheatedWindow,
                test::psi(0.2f), test::chi(0.3f)});
  l.rows(rows);
  return l;
}

TEST(EnvelopeRowSums, BridgeLengthFromTheWindowsAbove) {
  struct Case {
    const char* what;
    std::function<List()> make;
    int at;
    BridgeSum kind;
    float length;
  };
  const Case cases[] = {
      {"two windows 1.2 m wide, Anz 2 and 3: F2",
       [] {
         return bridgeList({row(4, 1, 10, 3), row(4, 2, 1.2f, 1.5f, 2), row(4, 2, 1.2f, 1.5f, 3),
                            row(4, 3, 0, 0, 4)});
       },
       3, BridgeSum::Widths, 6.0f},
      {"F3: twice the heights",
       [] {
         return bridgeList({row(4, 1, 10, 3), row(4, 2, 1.2f, 1.5f, 2), row(4, 2, 1.2f, 1.5f, 3),
                            row(4, 3, 0, 0, 4)});
       },
       3, BridgeSum::Heights, 15.0f},
      {"F4: the perimeters",
       [] {
         return bridgeList({row(4, 1, 10, 3), row(4, 2, 1.2f, 1.5f, 2), row(4, 2, 1.2f, 1.5f, 3),
                            row(4, 3, 0, 0, 4)});
       },
       3, BridgeSum::Perimeters, 27.0f},
      {"up to a remark beginning with _",
       [] {
         List l = bridgeList({row(4, 2, 1.0f, 1.5f), row(4, 2, 1.2f, 1.5f, 2),
                              row(4, 2, 1.2f, 1.5f, 3), row(4, 3, 0, 0)});
         l.r(1).Bemt = "_Süd";
         return l;
       },
       3, BridgeSum::Widths, 3.6f},
      {"up to a row of the same component",
       [] {
         return bridgeList({row(4, 2, 1.0f, 1.5f, 5), row(4, 3, 4, 0), row(4, 2, 1.2f, 1.5f, 2),
                            row(4, 3, 0, 0)});
       },
       3, BridgeSum::Widths, 2.4f},
      {"doors count, other b, walls and other bridges do not",
       [] {
         return bridgeList({row(4, 4, 1.1f, 2.1f), row(4, 5, 2, 1.5f), row(4, 6, 7, 0),
                            row(4, 7, 0, 0, 3), row(4, 1, 10, 3), row(4, 3, 0, 0)});
       },
       5, BridgeSum::Widths, 1.1f},
      {"rounded to 0.1 m, halves up",
       [] {
         return bridgeList({row(4, 2, 1.25f, 1.5f), row(4, 2, 1.2f, 1.5f), row(4, 3, 0, 0)});
       },
       2, BridgeSum::Widths, 2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    List l = c.make();
    ASSERT_TRUE(SumBridgeLength(*l.state, c.at, c.kind));
    EXPECT_FLOAT_EQ(l.r(c.at).Lt, c.length);
    EXPECT_EQ(l.r(c.at).Anz, 1);
  }
}

// A Psi in row 0 has nothing above it and a wall is no bridge: both refuse and keep their length
// and count.
TEST(EnvelopeRowSums, BridgeLengthOnlyOnPsiRowsBelowRowZero) {
  List l = bridgeList({row(4, 3, 2, 0, 3), row(4, 2, 1.2f, 1.5f), row(4, 1, 10, 3)});
  EXPECT_FALSE(SumBridgeLength(*l.state, 0, BridgeSum::Widths));
  EXPECT_FALSE(SumBridgeLength(*l.state, 2, BridgeSum::Widths));
  EXPECT_EQ(l.r(0).Lt, 2);
  EXPECT_EQ(l.r(0).Anz, 3);
  EXPECT_EQ(l.r(2).Lt, 10);
}

// ---- Deduction sum

// 1 wall, 2 window, 3 Psi, 4 door, 5 glazing of entered U, 6 "-" component, 7 Chi
List deductionList(std::initializer_list<EnvelopeRow> rows) {
  // The component named with a leading - is used in the third deduction case to show it is not
  // treated as a wall.
  List l;
  Component minus = test::layered(0.2f, 1, "-Abzug Stütze");
  l.components({test::layered(0.2f), test::window(), test::psi(0.1f), test::door(),
                test::glazing(1.1f, 0.5f, 0.7f), minus, test::chi(0.3f)});
  l.rows(rows);
  return l;
}

// SumDeduction adds the openings above a wall, each times its count and less its own deduction,
// skipping bridges: 1.2 × 1.5 × 2 + 1 × 2.1 + (2 × 1 − 0.5) = 3.6 + 2.1 + 1.5 = 7.2. The walk
// stops at an earlier wall of the same orientation (only 1.8), counts a - component as an opening
// (1.8 + 0.9 = 2.7), and rounds 1.25 up to 1.3.
TEST(EnvelopeRowSums, DeductionFromTheOpeningsListedAboveTheWall) {
  struct Case {
    const char* what;
    std::function<List()> make;
    int at;
    float aab;
  };
  const Case cases[] = {
      {"windows, a door and glazing less its own deduction; bridges skipped",
       [] {
         return deductionList({row(2, 1, 8, 3), row(4, 2, 1.2f, 1.5f, 2), row(4, 4, 1, 2.1f),
                               row(4, 3, 5, 0), row(4, 7, 0, 0, 2), row(4, 5, 2, 1, 1, 1, 0.5f),
                               row(4, 1, 10, 3)});
       },
       6, 7.2f},
      {"up to the previous wall of the same orientation",
       [] {
         return deductionList(
             {row(4, 2, 2, 1.5f), row(4, 1, 10, 3), row(4, 2, 1.2f, 1.5f), row(4, 1, 10, 3)});
       },
       3, 1.8f},
      {"a component named with - is no wall",
       [] {
         return deductionList({row(4, 2, 1.2f, 1.5f), row(4, 6, 0.3f, 3), row(4, 1, 10, 3)});
       },
       2, 2.7f},
      {"rounded to 0.1 m², halves up",
       [] {
         return deductionList({row(4, 5, 1.25f, 1), row(4, 1, 10, 3)});
       },
       1, 1.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    List l = c.make();
    ASSERT_TRUE(SumDeduction(*l.state, c.at));
    EXPECT_FLOAT_EQ(l.r(c.at).Aab, c.aab);
  }
}

TEST(EnvelopeRowSums, DeductionOnlyForWallsBelowRowZero) {
  // Row 0 is a wall with nothing above it; the others are a window, a door, a - component and a
  // row without component, so none qualifies and none is changed.
  List l = deductionList(
      {row(4, 1, 10, 3), row(4, 2, 1.2f, 1.5f), row(4, 4, 1, 2), row(4, 6, 1, 3), row(4, 0, 1, 3)});
  for (int i : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(DeductionApplies(l.d(), i));
    EXPECT_FALSE(SumDeduction(*l.state, i));
    EXPECT_EQ(l.r(i).Aab, 0);
  }
}

TEST(EnvelopeRowSums, AutomaticDeductionOnceOnAnInsertedRow) {
  // The deduction fills itself only on a row marked by InsertRow: row 1 is a wall but unmarked, so
  // entering leaves 0. After the insert the new 6 × 3 wall gets the window's 1.8 on entry, the
  // mark is spent, and a hand-typed 0.4 survives the next entry.
  List l = deductionList({row(4, 2, 1.2f, 1.5f), row(4, 1, 10, 3)});
  l.cursor.row = 1;
  EnterDeductionField(*l.state, l.cursor);
  EXPECT_EQ(l.r(1).Aab, 0);  // not marked

  ASSERT_FALSE(InsertRow(*l.state, l.cursor, l.lines));
  ASSERT_TRUE(l.cursor.autoDeduct);
  l.r(1) = row(4, 1, 6, 3);
  EnterDeductionField(*l.state, l.cursor);
  EXPECT_FLOAT_EQ(l.r(1).Aab, 1.8f);
  EXPECT_FALSE(l.cursor.autoDeduct);
  l.r(1).Aab = 0.4f;
  EnterDeductionField(*l.state, l.cursor);
  EXPECT_FLOAT_EQ(l.r(1).Aab, 0.4f);
}

// ---- Row operations

List numberedRows(int count) {
  // Walls of length i+1 and height 3 fill rows 0..count-1, each remark holding its row index so
  // moves can be traced.
  List l;
  l.components({test::layered(0.2f)});
  for (int i = 0; i < count; ++i) {
    l.r(i) = row(4, 1, static_cast<float>(i + 1), 3);
    l.r(i).Bemt = std::to_string(i);
  }
  return l;
}

TEST(EnvelopeOperations, InsertMovesRowsDownAndLosesRow900) {
  // Rows 899 and 900 show the tail: the insert pushes 899 into 900 and the old 900 is lost. The
  // new row is blank with remark " " and marked for the automatic deduction; having no
  // orientation, it ends the list on recomputation, which reports the gap at N=1.
  List l = numberedRows(3);
  l.r(900) = row(4, 1, 9, 9);
  l.r(899) = row(4, 1, 8, 8);
  l.cursor.row = 1;
  ASSERT_FALSE(InsertRow(*l.state, l.cursor, l.lines));
  EXPECT_EQ(l.r(0).Bemt, "0");
  EXPECT_EQ(l.r(1).Ori, 0);
  EXPECT_EQ(l.r(1).Art, 0);
  EXPECT_EQ(l.r(1).Bemt, " ");
  EXPECT_EQ(l.r(2).Bemt, "1");
  EXPECT_EQ(l.r(3).Bemt, "2");
  EXPECT_EQ(l.r(900).Lt, 8);
  EXPECT_TRUE(l.cursor.autoDeduct);
  // Recomputed: the empty row now ends the list.
  EXPECT_EQ(l.p().LastRow, 0);
  EXPECT_EQ(l.lines.error.de, " Lücke in Liste (Ori=0) N=1");
}

TEST(EnvelopeOperations, DeleteMovesRowsUpAndEmptiesRow900) {
  // Deleting row 1 pulls each later row up one, so row 1 now holds the wall of length 3 (A 3 × 3 =
  // 9), row 899 the old row 900, and row 900 is emptied. Row 2 is now empty, so the list ends at
  // row 1.
  List l = numberedRows(3);
  l.r(900) = row(4, 1, 9, 9);
  l.cursor.row = 1;
  ASSERT_FALSE(DeleteRow(*l.state, l.cursor, l.lines));
  EXPECT_EQ(l.r(1).Bemt, "2");
  EXPECT_FLOAT_EQ(l.r(1).A, 9);
  EXPECT_EQ(l.r(2).Ori, 0);
  EXPECT_EQ(l.r(899).Lt, 9);
  EXPECT_EQ(l.r(900).Ori, 0);
  EXPECT_EQ(l.r(900).Lt, 0);
  EXPECT_EQ(l.p().LastRow, 1);
}

TEST(EnvelopeOperations, CopyRefusesImpossibleRanges) {
  // The source range n0..n1 goes to the rows starting at the cursor. Each case is refused with one
  // Ok message and no row changes: a target overlapping or equal to the source, a negative or
  // beyond-900 bound, a reversed range, a target running past 900 (895 + 9 = 904) and an oversized
  // number. The copy panel stays open for another try.
  struct Case {
    const char* n0;
    const char* n1;
    int current;
  };
  const Case cases[] = {
      {"5", "8", 7},  // target start inside the source
      {"5", "8", 3},  // target end inside the source
      {"5", "8", 5},      {"-1", "2", 20}, {"3", "901", 20},
      {"5", "4", 20},     {"0", "9", 895},  // target end 904
      {"40000", "2", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n0 << ".." << c.n1 << " to " << c.current);
    List l = numberedRows(10);
    test::ScriptedAsker asker;
    l.cursor.row = c.current;
    l.cursor.copyPanel = true;
    const auto before = l.d().envelopeRows;
    ASSERT_FALSE(CopyRows(*l.state, l.cursor, asker, c.n0, c.n1, l.lines));
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].title, "Zeilen kopieren");
    EXPECT_EQ(asker.asked[0].text, (BiText{"Unzulässige Eingabe N", "Entrée N inadmissible"}));
    EXPECT_EQ(asker.asked[0].buttons, Buttons::Ok);
    for (int i = 0; i <= envelopeRowMax; ++i) EXPECT_EQ(l.r(i).Ori, before[i].Ori);
    EXPECT_TRUE(l.cursor.copyPanel);
  }
}

TEST(EnvelopeOperations, CopyRefusesIncompleteSourceRows) {
  // A source row lacking orientation or component stops the copy with one message in the current
  // language (Language 1 gives the French title) before anything is written.
  for (const bool noOrientation : {true, false}) {
    List l = numberedRows(10);
    l.state->Language = 1;
    if (noOrientation) {
      l.r(3).Ori = 0;
    } else {
      l.r(3).Art = 0;
    }
    test::ScriptedAsker asker;
    l.cursor.row = 20;
    ASSERT_FALSE(CopyRows(*l.state, l.cursor, asker, "2", "4", l.lines));
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].title, "Copier lignes");
    EXPECT_EQ(asker.asked[0].text,
              (BiText{"Inkorrekte Zeile nicht kopierbar", "Ne pas copier une ligne incorrecte"}));
    EXPECT_EQ(l.r(20).Ori, 0);
  }
}

TEST(EnvelopeOperations, CopyAsksBeforeOverwriting) {
  // Target rows 8 and 9 are filled, so the copy asks with OK and Cancel. Cancel leaves rows,
  // LastRow and the open panel as they were; OK writes rows 0..2 to 8..10, recomputes to LastRow
  // 10 and closes the panel.
  for (const Answer answer : {Answer::Cancel, Answer::Ok}) {
    SCOPED_TRACE(answer == Answer::Ok ? "OK" : "Cancel");
    List l = numberedRows(10);
    test::ScriptedAsker asker({answer});
    l.cursor.row = 8;
    l.cursor.copyPanel = true;
    ASSERT_FALSE(CopyRows(*l.state, l.cursor, asker, "0", "2", l.lines));
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, (BiText{"Bereits belegte Zeilen überschreiben?",
                                           "Supprimer des lignes existantes?"}));
    EXPECT_EQ(asker.asked[0].buttons, Buttons::OkCancel);
    const bool copied = answer == Answer::Ok;
    EXPECT_EQ(l.r(8).Bemt, copied ? "0" : "8");
    EXPECT_EQ(l.r(10).Bemt, copied ? "2" : "");
    EXPECT_EQ(l.p().LastRow, copied ? 10 : 0);  // untouched list: never computed
    EXPECT_EQ(l.cursor.copyPanel, !copied);
  }
}

TEST(EnvelopeOperations, CopyIntoEmptyRowsExtendsTheList) {
  // Target rows 10..12 are empty, so nothing is asked. The copies keep their remarks and are
  // recomputed (lengths 2, 3, 4 times height 3), the list grows to row 12, and Valid drops to
  // false since the rows changed.
  List l = numberedRows(10);
  test::ScriptedAsker asker;
  l.p().Valid = flagTrue;
  l.cursor.row = 10;
  l.cursor.copyPanel = true;
  ASSERT_FALSE(CopyRows(*l.state, l.cursor, asker, "1", "3", l.lines));
  EXPECT_TRUE(asker.asked.empty());
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(l.r(10 + k).Bemt, std::to_string(1 + k));
    EXPECT_FLOAT_EQ(l.r(10 + k).A, 3.f * static_cast<float>(2 + k));
  }
  EXPECT_EQ(l.p().LastRow, 12);
  EXPECT_EQ(l.p().Valid, flagFalse);
  EXPECT_FALSE(l.cursor.copyPanel);
  EXPECT_EQ(l.lines.error.de, "");
}

TEST(EnvelopeOperations, TurnMirrorAndRotate) {
  // TurnAllRows moves every orientation one step clockwise and keeps the rotation state; the
  // window turned from 8 to 1 puts its 1.2 × 1.5 = 1.8 m² under Aw[1]. MirrorAllRows swaps east
  // and west and negates the state, and a second mirror restores both. Half steps change only the
  // state, are refused beyond ±1 (1 to 0 to -1, then no further), and leave every orientation as
  // it was.
  List l;
  l.components({test::layered(0.2f), test::window()});
  l.rows({row(1, 1, 10, 3), row(8, 2, 1.2f, 1.5f), row(9, 1, 10, 8), row(10, 1, 10, 8),
          row(13, 1, 5, 4), row(18, 1, 5, 4)});
  l.p().Rot22 = 1;
  ASSERT_FALSE(TurnAllRows(*l.state, l.cursor, l.lines));
  const int turned[] = {2, 1, 9, 10, 14, 11};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(l.r(i).Ori, turned[i]) << i;
  EXPECT_EQ(l.p().Rot22, 1);
  EXPECT_FLOAT_EQ(l.d().zones[0].Aw[1], 1.8f);  // recomputed

  ASSERT_FALSE(MirrorAllRows(*l.state, l.cursor, l.lines));
  const int mirrored[] = {6, 7, 9, 10, 14, 17};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(l.r(i).Ori, mirrored[i]) << i;
  EXPECT_EQ(l.p().Rot22, -1);
  ASSERT_FALSE(MirrorAllRows(*l.state, l.cursor, l.lines));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(l.r(i).Ori, turned[i]) << i;
  EXPECT_EQ(l.p().Rot22, 1);

  ASSERT_FALSE(RotateHalfStep(*l.state, l.cursor, 1, l.lines));
  EXPECT_EQ(l.p().Rot22, 1);  // disabled at +1
  ASSERT_FALSE(RotateHalfStep(*l.state, l.cursor, -1, l.lines));
  ASSERT_FALSE(RotateHalfStep(*l.state, l.cursor, -1, l.lines));
  EXPECT_EQ(l.p().Rot22, -1);
  ASSERT_FALSE(RotateHalfStep(*l.state, l.cursor, -1, l.lines));
  EXPECT_EQ(l.p().Rot22, -1);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(l.r(i).Ori, turned[i]) << i;
}

// ---- Modification check

TEST(EnvelopeOperations, EditsMarkTheProjectModifiedWhenTheChecksumMoves) {
  // Activation computes the areas (row 1: 2 × 3 = 6). Typing the length row 0 already has changes
  // nothing, so neither Modified nor Valid moves; a new length in row 1 recomputes A to 2.5 × 3 =
  // 7.5, sets Modified and clears Valid.
  List l = numberedRows(2);
  l.p().Valid = flagTrue;
  ASSERT_FALSE(ActivateEnvelope(*l.state, l.cursor, l.lines));
  EXPECT_FLOAT_EQ(l.r(1).A, 6);  // computed on activation

  ASSERT_FALSE(EnterField(*l.state, l.cursor, RowField::Lt, "1", l.lines));
  EXPECT_EQ(l.state->app.Modified, flagFalse);  // the same value again
  EXPECT_EQ(l.p().Valid, flagTrue);

  l.cursor.row = 1;
  ASSERT_FALSE(EnterField(*l.state, l.cursor, RowField::Lt, "2.5", l.lines));
  EXPECT_FLOAT_EQ(l.r(1).A, 7.5f);
  EXPECT_EQ(l.state->app.Modified, flagTrue);
  EXPECT_EQ(l.p().Valid, flagFalse);
}

TEST(EnvelopeOperations, RotationAloneIsAModification) {
  // A half step changes no row value, yet the new rotation state alone is enough to mark the
  // project modified.
  List l = numberedRows(2);
  ASSERT_FALSE(ActivateEnvelope(*l.state, l.cursor, l.lines));
  ASSERT_FALSE(RotateHalfStep(*l.state, l.cursor, 1, l.lines));
  EXPECT_EQ(l.state->app.Modified, flagTrue);
}

TEST(EnvelopeOperations, ActivationComputesOnlyAListWithRowZero) {
  // A list without row 0 is not computed: no error line appears and TransValid stays set.
  List l;
  l.p().TransValid = flagTrue;
  ASSERT_FALSE(ActivateEnvelope(*l.state, l.cursor, l.lines));
  EXPECT_EQ(l.lines.error.de, "");
  EXPECT_EQ(l.p().TransValid, flagTrue);
}

// ---- Moving between rows

TEST(EnvelopeCursorMoves, ScrollButtons) {
  // ScrollRows returns whether the cursor moved. Down goes one past a complete last row but not on
  // from an incomplete row beyond the list; ten down stops at LastRow; up from beyond the list
  // extends LastRow to the row being left (8).
  struct Case {
    const char* what;
    int from;
    Scroll scroll;
    int to;
    int lastRow;  // afterwards
  };
  // Rows 0..5 are complete, row 6 has an orientation only, LastRow 5.
  const Case cases[] = {
      {"down within the list", 2, Scroll::Down, 3, 5},
      {"down after a complete last row", 5, Scroll::Down, 6, 5},
      {"not down from an incomplete row beyond the list", 6, Scroll::Down, 6, 5},
      {"ten down stops at the last row", 0, Scroll::TenDown, 5, 5},
      {"ten down from the last row", 5, Scroll::TenDown, 5, 5},
      {"up from beyond the list takes the row into it", 8, Scroll::Up, 7, 8},
      {"ten up stops at row 0", 3, Scroll::TenUp, 0, 5},
      {"to row 0", 4, Scroll::First, 0, 5},
      {"to the last row", 1, Scroll::Last, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    List l = numberedRows(6);
    l.r(6).Ori = 4;
    l.p().LastRow = 5;
    l.cursor.row = c.from;
    EXPECT_EQ(ScrollRows(*l.state, l.cursor, c.scroll), c.to != c.from);
    EXPECT_EQ(l.cursor.row, c.to);
    EXPECT_EQ(l.p().LastRow, c.lastRow);
  }
}

TEST(EnvelopeCursorMoves, RowNineHundredIsTheEnd) {
  // Row 900 is the last row, so neither scrolling nor the orientation field's move goes past it.
  List l = numberedRows(1);
  l.r(900) = row(4, 1, 2, 3);
  l.p().LastRow = 900;
  l.cursor.row = 900;
  EXPECT_FALSE(ScrollRows(*l.state, l.cursor, Scroll::Down));
  EXPECT_FALSE(OriFieldDown(*l.state, l.cursor));
  EXPECT_EQ(l.cursor.row, 900);
}

TEST(EnvelopeCursorMoves, ArrivingOnAnEmptyRowMarksItForTheDeduction) {
  // Reaching the empty row after LastRow marks it for the automatic deduction, and going back up
  // clears the mark.
  List l = numberedRows(2);
  l.p().LastRow = 1;
  l.cursor.row = 1;
  ASSERT_TRUE(ScrollRows(*l.state, l.cursor, Scroll::Down));
  EXPECT_TRUE(l.cursor.autoDeduct);
  ASSERT_TRUE(ScrollRows(*l.state, l.cursor, Scroll::Up));
  EXPECT_FALSE(l.cursor.autoDeduct);
}

TEST(EnvelopeCursorMoves, OrientationFieldAndAdvance) {
  // OriFieldDown moves on only from a row that has an orientation. LeaveLastField records whether
  // the last field was left forward; the next EnterOriField then advances one row, and that record
  // is spent after one use.
  List l = numberedRows(2);
  l.cursor.row = 2;
  EXPECT_FALSE(OriFieldDown(*l.state, l.cursor));  // no orientation yet
  l.cursor.row = 1;
  EXPECT_TRUE(OriFieldDown(*l.state, l.cursor));
  EXPECT_EQ(l.cursor.row, 2);

  l.cursor.row = 0;
  LeaveLastField(l.cursor, false);
  EnterOriField(*l.state, l.cursor);
  EXPECT_EQ(l.cursor.row, 0);
  LeaveLastField(l.cursor, true);
  EnterOriField(*l.state, l.cursor);
  EXPECT_EQ(l.cursor.row, 1);
  EnterOriField(*l.state, l.cursor);
  EXPECT_EQ(l.cursor.row, 1);  // once only
}

TEST(EnvelopeWindow, CaptionInBothLanguages) {
  // The caption joins the program name, the window name in the current language and the project's
  // short name.
  List l;
  l.p().ShortName = "Haus Meier";
  EXPECT_EQ(EnvelopeCaption(*l.state), "ORVA-S-55      Hülle      Haus Meier");
  l.state->Language = 1;
  EXPECT_EQ(EnvelopeCaption(*l.state), "ORVA-S-55      Enveloppe      Haus Meier");
}

TEST(EnvelopeCursorMoves, LoadStartsAtTheLastRow) {
  // Loading places the cursor on LastRow and closes the copy panel.
  List l = numberedRows(4);
  l.p().LastRow = 3;
  l.cursor.copyPanel = true;
  l.cursor.row = 0;
  LoadEnvelope(*l.state, l.cursor);
  EXPECT_EQ(l.cursor.row, 3);
  EXPECT_FALSE(l.cursor.copyPanel);
}

// ---- Display of a row

TEST(EnvelopeDisplay, UAndTooltips) {
  // The 3 m² window splits into 0.3888 m² frame and 2.6112 m² glass plus 6.56 m of glass edge; row
  // 2 at 1.2 × 1.5 gives 1.2993 and a wall its plain 0.2. Only the 2.0 m wide window carries the
  // resized mark. Ff is the glass share, 2.6112 / 3 = 0.87, and for glazing the component's 0.7;
  // AreaOriText shows whole square metres right-aligned and nothing for 0.
  List l;
  l.components(
      {test::layered(0.2f), test::window(0.9f, 0.8f, 0.95f), test::glazing(1.1f, 0.5f, 0.7f)});
  l.rows({row(4, 1, 10, 3), row(4, 2, 2, 1.5f), row(4, 2, 1.2f, 1.5f), row(4, 3, 2, 1)});
  ASSERT_FALSE(ActivateEnvelope(*l.state, l.cursor, l.lines));
  const ProjectData& d = l.d();
  // 2.0 × 1.5 with glass 1.92 × 1.36: (1.5 × 0.3888 + 1.1 × 2.6112 + 0.05 × 6.56) / 3.
  EXPECT_NEAR(RowU(d, l.r(1)), (1.5 * 0.3888 + 1.1 * 2.6112 + 0.05 * 6.56) / 3, 1e-6);
  EXPECT_FLOAT_EQ(RowU(d, l.r(2)), 1.2993f);
  EXPECT_FLOAT_EQ(RowU(d, l.r(0)), 0.2f);
  EXPECT_EQ(ResizedMark(l.r(1)), " ]");
  EXPECT_EQ(ResizedMark(l.r(2)), "");
  EXPECT_EQ(UTip(d, l.r(0)), "B=1");
  EXPECT_EQ(UTip(d, l.r(1)), "B=1  g=0.5  Ff=0.87");  // 2.6112 / 3
  EXPECT_EQ(UTip(d, l.r(2)), "B=1  g=0.5  Ff=0.85");  // 1.5232 / 1.8
  EXPECT_EQ(UTip(d, l.r(3)), "B=1  g=0.5  Ff=0.70");
  EXPECT_EQ(ComponentTip(d, l.r(0)), "Aussenwand");
  EXPECT_EQ(ComponentTip(d, l.r(1)), "Fenster   Fs=0.9 0.8 0.95");
  EXPECT_EQ(AreaOriText(0), "");
  EXPECT_EQ(AreaOriText(123.4f), "   123");
}

// EnvelopeLine formats one row for display. Typed fields echo the user's separator while the
// computed area 10 × 3 − 3.6 = 26.4 keeps a point; a zero temperature, a locked height and every
// field of an empty row print empty, and row numbers below 0 give placeholder text.
TEST(EnvelopeDisplay, LineTexts) {
  List l;
  l.components({test::layered(0.2f), test::window(), test::psi(0.05f)});
  l.rows({row(4, 1, 10, 3, 1, 1, 3.6f), row(4, 2, 2, 1.5f, 2), row(4, 3, 7.5f, 0, 1, 1, 0, 0)});
  l.r(0).Bemt = "_Süd";
  l.state->decimalSeparator = ',';
  ASSERT_FALSE(ActivateEnvelope(*l.state, l.cursor, l.lines));
  const EnvelopeLineTexts wall = EnvelopeLine(*l.state, 0);
  EXPECT_EQ(wall.N, "0");
  EXPECT_EQ(wall.Ori, "4");
  EXPECT_EQ(wall.Art, "1");
  EXPECT_EQ(wall.Bau, "Aussenwand");
  EXPECT_EQ(wall.Lt, "10");
  EXPECT_EQ(wall.Aab, "3,6");  // typed numbers come back with the user's separator
  EXPECT_EQ(wall.A, "   26.4");
  EXPECT_EQ(wall.Ku, " 0.20");
  EXPECT_EQ(wall.Nu, "1");
  EXPECT_EQ(wall.Tn, "");
  EXPECT_EQ(wall.Bemt, "_Süd");
  EXPECT_EQ(wall.Fneu, "");
  const EnvelopeLineTexts win = EnvelopeLine(*l.state, 1);
  EXPECT_EQ(win.Fneu, " ]");
  EXPECT_EQ(win.A, "    6.0");
  const EnvelopeLineTexts bridge = EnvelopeLine(*l.state, 2);
  EXPECT_EQ(bridge.Bh, "");
  EXPECT_EQ(bridge.A, "    0.0");
  EXPECT_EQ(bridge.Ku, " 0.05");
  const EnvelopeLineTexts empty = EnvelopeLine(*l.state, 3);
  EXPECT_EQ(empty.N, "3");
  EXPECT_EQ(empty.Ori + empty.Art + empty.A + empty.Ku + empty.Lt, "");
  EXPECT_EQ(EnvelopeLine(*l.state, -1).N, " .");
  EXPECT_EQ(EnvelopeLine(*l.state, -16).Ori, "");
}

}  // namespace
}  // namespace orva
