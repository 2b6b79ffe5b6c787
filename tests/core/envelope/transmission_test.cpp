// The envelope computation: row areas and H, the window U for other sizes, the checks with
// their messages, the area and window summaries, and a building that uses every capacity.
#include "envelope/transmission.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "envelope/envelopefixture.h"
#include "projectgen.h"

namespace orva {
namespace {

using test::row;

// Test project whose run() passes the fixture's state and message lines to NcalcEnvelope. failure
// keeps a returned text such as "Fehler Überlauf"; check messages go to lines instead.
struct Envelope : test::EnvelopeProject {
  using EnvelopeProject::EnvelopeProject;
  // Each call overwrites failure, so after a second run only that run counts.
  void run() { failure = NcalcEnvelope(*state, lines); }
  std::optional<std::string> failure;
};

// ---- Area and H of a row

TEST(EnvelopeRow, AreaAndHeatLossByComponentKind) {
  // Each case expects the area and H of row 0, its Lt, Bh and Aab after the computation, and
  // whether the window was marked resized.
  struct Case {
    const char* what;
    Component component;
    EnvelopeRow in;
    float A, H;
    float Lt, Bh, Aab;  // after the computation
    bool resized;
  };
  // Traced cases: 10 × 3 × 2 − 5 = 55 m², times U 0.2, gives H 11. A deduction of −3 becomes 0,
  // leaving 30 m² and H 6. Psi gives 6 × 2 × 0.1 = 1.2 with no area. Chi gives 4 × 0.3 = 1.2 and
  // clears Lt and Bh.
  const Case cases[] = {
      {"layered: L × B × Anz − A_, H = A × U", test::layered(0.2f), row(4, 1, 10, 3, 2, 1, 5), 55,
       11, 10, 3, 5, false},
      {"a negative deduction of an opaque row becomes 0", test::layered(0.2f),
       row(4, 1, 10, 3, 1, 1, -3), 30, 6, 10, 3, 0, false},
      {"ground component", test::groundFloor(0.3f, 4), row(10, 1, 10, 8, 1, 1), 80, 24, 10, 8, 0,
       false},
      {"window of its own size within 0.105 m keeps the component U", test::window(),
       row(4, 1, 1.25f, 1.5f, 2), 3.75f, 3.75f * 1.2993f, 1.25f, 1.5f, 0, false},
      // FUW(1.4 × 1.5) = 1.285676, see the window-U table below.
      {"a wider window gets the U of its own size and is marked", test::window(),
       row(4, 1, 1.4f, 1.5f), 2.1f, 2.1f * 1.285676f, 1.4f, 1.5f, 0, true},
      {"a window row keeps and subtracts its deduction", test::window(),
       row(4, 1, 1.2f, 1.5f, 1, 1, 0.5f), 1.3f, 1.3f * 1.2993f, 1.2f, 1.5f, 0.5f, false},
      {"Psi: H = L × Anz × Psi, no area", test::psi(0.1f), row(4, 1, 6, 2, 2, 1, 1), 0, 1.2f, 6, 0,
       0, false},
      {"Chi: H = Anz × Chi, no length, no area", test::chi(0.3f), row(4, 1, 5, 2, 4), 0, 1.2f, 0, 0,
       0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Envelope e;
    e.components({c.component});
    e.rows({c.in});
    e.run();
    EXPECT_FALSE(e.failure);
    EXPECT_NEAR(e.r(0).A, c.A, 1e-5);
    EXPECT_NEAR(e.r(0).H, c.H, 1e-5);
    EXPECT_FLOAT_EQ(e.r(0).Lt, c.Lt);
    EXPECT_FLOAT_EQ(e.r(0).Bh, c.Bh);
    EXPECT_FLOAT_EQ(e.r(0).Aab, c.Aab);
    // The mark sits on the row, on the component used and on slot 0 of the component list. All
    // three must agree with whether the window was stretched.
    EXPECT_EQ(e.r(0).WinResized, c.resized ? flagTrue : flagFalse);
    EXPECT_EQ(e.d().components[1].WinResized, c.resized ? 1 : 0);
    EXPECT_EQ(e.d().components[0].WinResized, c.resized ? 1 : 0);
  }
}

// Row 0 uses a component with b 0.6 and loses its Tn of 15; row 1 uses b 0 and keeps it.
TEST(EnvelopeRow, NeighbourTemperatureOnlyStaysWhereBIsZero) {
  Envelope e;
  e.components({test::layered(0.3f, 0.6f), test::layered(0.6f, 0)});
  e.rows({row(4, 1, 4, 3, 1, 1, 0, 15), row(4, 2, 4, 3, 1, 1, 0, 15)});
  e.run();
  EXPECT_EQ(e.r(0).Tn, 0);
  EXPECT_EQ(e.r(1).Tn, 15);
}

// On the second run, Lt is set back to the component's 1.2 m. This must clear the mark on the row
// and on both component slots, so a mark never outlives the size that caused it.
TEST(EnvelopeRow, ResizedMarkIsClearedWhenTheRowTakesTheComponentSizeAgain) {
  Envelope e;
  e.components({test::window()});
  e.rows({row(4, 1, 2, 1.5f)});
  e.run();
  ASSERT_EQ(e.r(0).WinResized, flagTrue);
  e.r(0).Lt = 1.2f;
  e.run();
  EXPECT_EQ(e.r(0).WinResized, flagFalse);
  EXPECT_EQ(e.d().components[1].WinResized, 0);
  EXPECT_EQ(e.d().components[0].WinResized, 0);
}

// A row that left the list keeps no mark, wherever it lies after the list, the last row too.
TEST(EnvelopeRow, RowsAfterTheListLoseTheirResizedMark) {
  // after ranges from the second row to the last one, 900. A mark alone does not make a row part
  // of the list, so no gap is reported.
  for (const int after : {1, 2, 7, 899, 900}) {
    SCOPED_TRACE(after);
    Envelope e;
    e.components({test::window()});
    e.rows({row(4, 1, 2, 1.5f)});
    e.r(after).WinResized = flagTrue;
    e.run();
    EXPECT_EQ(e.r(after).WinResized, flagFalse);
    EXPECT_EQ(e.r(0).WinResized, flagTrue);
    EXPECT_EQ(e.lines.error.de, "");
  }
}

// ---- FUW

TEST(Fuw, WindowUForTheRowSize) {
  // change edits the default window before it is stored as component 5, which the row names.
  struct Case {
    const char* what;
    std::function<void(Component&)> change;
    float bw, hw;
    float U;
  };
  const auto none = [](Component&) {};
  // The default window's frame takes 0.08 m of the width and 0.14 m of the height, so a 1.2 × 2.0
  // row has 1.12 × 1.86 of glass. A row within 0.105 m of the opening keeps the component U. A row
  // narrower than the frame is all frame, with U 1.5.
  const Case cases[] = {
      {"own size", none, 1.2f, 1.5f, 1.2993f},
      {"0.05 m wider is still the own size", none, 1.25f, 1.5f, 1.2993f},
      // Glass 1.32 × 1.36 of 1.4 × 1.5; edge 2 × (1.32 + 1.36) = 5.36:
      // (1.5 × (2.1 − 1.7952) + 1.1 × 1.7952 + 0.05 × 5.36) / 2.1.
      {"wider", none, 1.4f, 1.5f, 1.285676f},
      // Glass 1.12 × 1.86 of 1.2 × 2.0, edge 5.96.
      {"higher", none, 1.2f, 2.0f, 1.276967f},
      // Glass 0.72 × 0.86 of 0.8 × 1.0, edge 3.16.
      {"smaller", none, 0.8f, 1.0f, 1.3879f},
      {"narrower than the frame: no glass, all frame", none, 0.05f, 1.5f, 1.5f},
      {"a frame part above 0.45 m keeps the component U",
       [](Component& c) {
         // A frame 0.5 m high keeps the component U even with a matching edge of 2 × (1.12 + 1.0)
         // = 4.24.
         c.Hglas = 1.0f;
         c.Lvrb = 4.24f;
       },
       1.6f, 1.5f, 1.2993f},
      {"a glass edge that does not match the panes keeps the component U",
       [](Component& c) { c.Lvrb = 5.2f; }, 1.6f, 1.5f, 1.2993f},
      {"no opening", [](Component& c) { c.Bmau = 0; }, 1.6f, 1.5f, 0},
      {"no glass", [](Component& c) { c.Anzglas = 0; }, 1.6f, 1.5f, 0},
      {"no row height", none, 1.6f, 0, 0},
      // Two panes 0.9 × 1.36 in 2.0 × 1.5, Ug 0.7, Uf 1.3, Psig 0.04; in 2.6 × 1.5 the glass is
      // 2.4 × 1.36 and the edge 2 × (2.4 + 2 × 1.36) = 10.24.
      {"two panes, wider",
       [](Component& c) {
         // Traced: 3.264 m² of glass in 3.9 m² leaves 0.636 m² of frame, so (1.3 × 0.636 + 0.7 ×
         // 3.264 + 0.04 × 10.24) / 3.9 = 0.902872.
         c.Bmau = 2.0f;
         c.Bglas = 0.9f;
         c.Anzglas = 2;
         c.Lvrb = 9.04f;
         c.Uglas = 0.7f;
         c.Urah = 1.3f;
         c.Psivrb = 0.04f;
         c.U = 1.0f;
       },
       2.6f, 1.5f, 0.902872f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto state = test::emptyProject();
    Component w = test::window();
    c.change(w);
    state->data.components[5] = w;
    // FUW takes the project data and the row; it gives 0 without an opening, panes or row height.
    EXPECT_NEAR(FUW(state->data, row(4, 5, c.bw, c.hw)), c.U, 2e-6);
  }
}

// 1.6 m is more than 0.105 m wider than the opening, so the row is marked. Lvrb 6 fits no pane
// edge, though, so H stays 1.6 × 1.5 × 1.2993.
TEST(Fuw, MarkWithoutRecomputationWhenTheGlassEdgeDoesNotMatch) {
  // The mark follows the size alone; the U is stretched only for a matching glass edge.
  Envelope e;
  Component w = test::window();
  w.Lvrb = 6;
  e.components({w});
  e.rows({row(4, 1, 1.6f, 1.5f)});
  e.run();
  EXPECT_EQ(e.r(0).WinResized, flagTrue);
  EXPECT_NEAR(e.r(0).H, 2.4f * 1.2993f, 1e-5);
}

// ---- Checks and messages

struct MessageCase {
  // de and fr are the expected error lines; an empty de also means TransValid must stay set.
  const char* what;
  std::function<void(Envelope&)> setup;
  const char* de;
  const char* fr;
};

// Base: one zone, one buffer zone, a wall (1) on row 0, and a few components to pick from.
void checkMessages(const MessageCase& c) {
  SCOPED_TRACE(c.what);
  // The project has one thermal zone and one buffer zone; the cases address the buffer zone as
  // zone number 91.
  Envelope e(1, 1);
  // Components 1 to 7 are a 0.2 wall, a window, a Psi, layered parts with b 0.6 and b 0, and two
  // absorbing parts, where 7 lacks Re according to the case names.
  e.components({test::layered(0.2f), test::window(), test::psi(0.1f), test::layered(0.3f, 0.6f),
                test::layered(0.5f, 0), test::absorbing(0.2f), test::absorbing(0.2f, 0.6f, 0)});
  e.rows({row(4, 1, 10, 3)});
  c.setup(e);
  // Set beforehand so the check can see whether the computation clears it.
  e.p().TransValid = flagTrue;
  e.run();
  EXPECT_FALSE(e.failure);
  EXPECT_EQ(e.lines.error.de, c.de);
  EXPECT_EQ(e.lines.error.fr, c.fr);
  EXPECT_EQ(e.p().TransValid, *c.de ? flagFalse : flagTrue);
}

TEST(EnvelopeChecks, EachProblemWithItsMessage) {
  // E3: a floor of 5.25 m equivalent thickness is 0.25 m from the wall's 5.0 m, which is too far;
  // 5.15 m is within 0.2 m. E4: the list ends at the first empty row, and N is one below the stray
  // row (5 gives 4, 900 gives 899). E7: 400 × 250.01 = 100004 m², which exceeds 99999.
  const MessageCase cases[] = {
      {"a valid list", [](Envelope&) {}, "", ""},
      {"E1 row 0 without orientation", [](Envelope& e) { e.r(0).Ori = 0; }, " keine Transmission",
       " aucune Transmission"},
      {"E2 a component with U but not valid",
       [](Envelope& e) {
         e.d().components[12] = test::layered(0.4f);
         e.d().components[12].Valid = 0;
       },
       " inkorrekter Bauteil 12", " Elément incorrect 12"},
      {"an invalid component without U is no problem",
       [](Envelope& e) { e.d().components[12].Valid = 0; }, "", ""},
      {"E3 a wall against earth without a floor of its equivalent thickness",
       [](Envelope& e) {
         e.d().components[20] = test::groundFloor(0.3f, 5.25f);
         e.d().components[21] = test::groundWall(0.4f, 5.0f);
       },
       " Kein Boden mit der äquivalenten Dicke angegeben bei Wand Art 21",
       " Pas de plancher avec épaisseur équivalente indiquée pour mur 21"},
      {"a floor within 0.2 m of the wall's thickness suffices",
       [](Envelope& e) {
         e.d().components[20] = test::groundFloor(0.3f, 5.15f);
         e.d().components[21] = test::groundWall(0.4f, 5.0f);
       },
       "", ""},
      {"a wall against earth is no floor for another one",
       [](Envelope& e) {
         e.d().components[20] = test::groundWall(0.3f, 5.0f);
         e.d().components[20].Deq = 5.0f;
         e.d().components[21] = test::groundWall(0.4f, 5.0f);
       },
       " Kein Boden mit der äquivalenten Dicke angegeben bei Wand Art 21",
       " Pas de plancher avec épaisseur équivalente indiquée pour mur 21"},
      {"E4 a row after the empty row that ends the list",
       [](Envelope& e) {
         e.r(1) = row(4, 1, 2, 3);
         e.r(5) = row(4, 1, 2, 3);
       },
       " Lücke in Liste (Ori=0) N=4", " Liste interrompue (Ori=0) N=4"},
      {"E4 the last row 900 after a gap", [](Envelope& e) { e.r(900) = row(4, 1, 2, 3); },
       " Lücke in Liste (Ori=0) N=899", " Liste interrompue (Ori=0) N=899"},
      {"E4 row 900 after the only empty row 899",
       [](Envelope& e) {
         for (int i = 1; i <= 898; ++i) e.r(i) = row(4, 1, 2, 3);
         e.r(900) = row(4, 1, 2, 3);
       },
       " Lücke in Liste (Ori=0) N=899", " Liste interrompue (Ori=0) N=899"},
      {"a full list of 901 rows has no gap",
       [](Envelope& e) {
         for (int i = 1; i <= 900; ++i) e.r(i) = row(4, 1, 2, 3);
       },
       "", ""},
      {"E5 zone below 1", [](Envelope& e) { e.r(1) = row(4, 1, 2, 3, 1, 0); }, " Zone  N=1",
       " Zone  N=1"},
      {"E6 Psi row without length", [](Envelope& e) { e.r(1) = row(4, 3, 0, 0); },
       " unzulässige Länge  N=1", " Longueur incorrecte  N=1"},
      {"E7 deduction larger than the area",
       [](Envelope& e) { e.r(1) = row(4, 1, 2, 3, 1, 1, 6.5f); }, " unzulässige Fläche  N=1",
       " Surface inadmissible  N=1"},
      {"E7 a window without area", [](Envelope& e) { e.r(1) = row(4, 2, 1.2f, 1.5f, 0); },
       " unzulässige Fläche  N=1", " Surface inadmissible  N=1"},
      {"E7 an area above 99999 m²", [](Envelope& e) { e.r(1) = row(9, 1, 400, 250.01f); },
       " unzulässige Fläche  N=1", " Surface inadmissible  N=1"},
      {"99999 m² is still admissible", [](Envelope& e) { e.r(1) = row(9, 1, 99999, 1); }, "", ""},
      {"E8 a component without U", [](Envelope& e) { e.r(1) = row(4, 40, 2, 3); },
       " kein Bauteil  N=1", " manque élément  N=1"},
      {"E8 a row without component", [](Envelope& e) { e.r(1) = row(4, 0, 2, 3); },
       " kein Bauteil  N=1", " manque élément  N=1"},
      {"E9 a buffer zone row with b below 1", [](Envelope& e) { e.r(1) = row(4, 4, 2, 3, 1, 91); },
       " Pu-Zone verlangt Bauteil mit B=1  N=1", " Zone tampon exige élément avec B=1  N=1"},
      {"E10 a window towards a heated neighbour",
       [](Envelope& e) {
         e.d().components[2].B = 0;
         e.r(1) = row(4, 2, 1.2f, 1.5f, 1, 1, 0, 20);
       },
       " g, B, Tn passen nicht zusammen  N=1", " g, B, Tn ne se raccordent pas  N=1"},
      {"a window with b 0 towards a buffer zone is fine",
       [](Envelope& e) {
         e.d().components[2].B = 0;
         e.r(1) = row(4, 2, 1.2f, 1.5f, 1, 1, 0, 91);
       },
       "", ""},
      {"E11 an absorbing wall towards a heated neighbour",
       [](Envelope& e) {
         e.d().components[6].B = 0;
         e.r(1) = row(4, 6, 2, 3, 1, 1, 0, 20);
       },
       " Fabs, B, Tn passen nicht zusammen  N=1", " Fabs, B, Tn passen nicht zusammen  N=1"},
      {"E12 an absorbing wall without Re in a thermal zone",
       [](Envelope& e) { e.r(1) = row(4, 7, 2, 3); }, " Fabs, Re, Zone passen nicht zusammen  N=1",
       " Fabs, Re, Zone passen nicht zusammen  N=1"},
      {"E12 an absorbing wall with Re in a buffer zone",
       [](Envelope& e) { e.r(1) = row(4, 6, 2, 3, 1, 91); },
       " Fabs, Re, Zone passen nicht zusammen  N=1", " Fabs, Re, Zone passen nicht zusammen  N=1"},
      {"an absorbing wall without Re in a buffer zone is fine",
       [](Envelope& e) { e.r(1) = row(4, 7, 2, 3, 1, 91); }, "", ""},
      {"E13 an absorbing component facing down", [](Envelope& e) { e.r(1) = row(10, 6, 2, 3); },
       " Absorbierender Bauteil passt nicht zu Ori=10  N=1",
       " Elément absorbant incompatible avec Ori=10  N=1"},
  };
  for (const MessageCase& c : cases) checkMessages(c);
}

TEST(EnvelopeChecks, TheScanGoesOnAndTheLastProblemStays) {
  // Components are checked before rows, and rows in order. Within a row, later checks overwrite
  // earlier ones, so only the last message stays in the line.
  const MessageCase cases[] = {
      {"rows after components",
       [](Envelope& e) {
         e.d().components[12] = test::layered(0.4f);
         e.d().components[12].Valid = 0;
         e.r(1) = row(4, 40, 2, 3);
       },
       " kein Bauteil  N=1", " manque élément  N=1"},
      {"later rows after earlier ones",
       [](Envelope& e) {
         e.r(1) = row(4, 40, 2, 3);
         e.r(2) = row(4, 1, 2, 3, 1, 0);
         e.r(3) = row(4, 1, 2, 3);
       },
       " Zone  N=2", " Zone  N=2"},
      {"within a row the later check", [](Envelope& e) { e.r(1) = row(10, 7, 2, 3); },
       " Absorbierender Bauteil passt nicht zu Ori=10  N=1",
       " Elément absorbant incompatible avec Ori=10  N=1"},
      {"without row 0 the list is empty, later rows are a gap",
       [](Envelope& e) {
         // With row 0 empty the list has no rows. Row 3 is therefore reported as a gap at 2, and
         // its missing component is not reported.
         e.r(0).Ori = 0;
         e.r(3) = row(4, 40, 2, 3);
       },
       " Lücke in Liste (Ori=0) N=2", " Liste interrompue (Ori=0) N=2"},
  };
  for (const MessageCase& c : cases) checkMessages(c);
}

TEST(EnvelopeChecks, WallAgainstEarthWithoutFloorIsMarkedNotValid) {
  Envelope e;
  e.components({test::layered(0.2f), test::groundWall(0.4f, 5.0f)});
  e.rows({row(4, 1, 10, 3)});
  e.run();
  // The wall against earth (component 2) finds no floor and loses Valid; the plain wall keeps it.
  EXPECT_EQ(e.d().components[2].Valid, flagFalse);
  EXPECT_EQ(e.d().components[1].Valid, flagTrue);
}

TEST(EnvelopeChecks, NeighbourTemperatureWarningForEveryRowConcerned) {
  Envelope e;
  e.components({test::layered(0.2f), test::layered(0.6f, 0)});
  // Rows 1 and 3 use a b 0 component without Tn, and each gets its own warning in both languages;
  // row 2 has Tn 20. Warnings leave the error line empty and TransValid set.
  e.rows({row(4, 1, 10, 3), row(4, 2, 4, 3), row(4, 2, 4, 3, 1, 1, 0, 20), row(2, 2, 4, 3)});
  e.run();
  EXPECT_EQ(e.lines.warning.de, " Tn (N=1) ?   Tn (N=3) ?  ");
  EXPECT_EQ(e.lines.warning.fr, " Tn (N=1) ?   Tn (N=3) ?  ");
  EXPECT_EQ(e.lines.error.de, "");
  EXPECT_EQ(e.p().TransValid, flagTrue);
}

TEST(EnvelopeChecks, MessagesOfTheLastRunAreCleared) {
  Envelope e;
  e.components({test::layered(0.2f)});
  e.rows({row(4, 1, 10, 3), row(4, 1, 2, 3, 1, 0)});
  // A stale warning from before the run must be gone afterwards.
  e.lines.setWarning({"alt", "vieux"});
  e.run();
  ASSERT_EQ(e.lines.error.de, " Zone  N=1");
  EXPECT_EQ(e.lines.warning.de, "");
  // Zone 1 ends the E5 error, so the second run must empty the error line and set TransValid
  // again.
  e.r(1).Nu = 1;
  e.run();
  EXPECT_EQ(e.lines.error.de, "");
  EXPECT_EQ(e.p().TransValid, flagTrue);
}

TEST(EnvelopeChecks, ArithmeticFailureEndsTheComputation) {
  for (const std::int16_t language : {0, 1}) {
    SCOPED_TRACE(language);
    Envelope e;
    e.state->Language = language;
    e.components({test::layered(0.2f)});
    // 1e20 × 1e20 overflows. The returned text follows Language (0 German, 1 French), and both
    // TransValid and Valid are cleared.
    e.rows({row(4, 1, 1e20f, 1e20f)});
    e.p().Valid = flagTrue;
    e.run();
    ASSERT_TRUE(e.failure);
    EXPECT_EQ(*e.failure, language == 0 ? "Fehler Überlauf" : "Fehler Dépassement de capacité");
    EXPECT_EQ(e.p().TransValid, flagFalse);
    EXPECT_EQ(e.p().Valid, flagFalse);
  }
}

// ---- Row normalisation and the end of the list

TEST(EnvelopeRows, ZoneNumbersAreBroughtIntoRange) {
  struct Case {
    int zones, buffers, nu, expected;
  };
  // With z zones and b buffers, an Nu above 90 + b is cut to 90 + b (95 → 92). An Nu between z + 1
  // and 90 falls to z (5 → 2, 90 → 2), and without buffers 95 falls to 2. An Nu of 0 stays 0.
  const Case cases[] = {
      {2, 2, 95, 92}, {2, 2, 92, 92}, {2, 2, 91, 91}, {2, 2, 5, 2},
      {2, 2, 90, 2},  {2, 0, 95, 2},  {3, 1, 2, 2},   {2, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.zones << " zones, " << c.buffers << " buffers, Nu " << c.nu);
    Envelope e(c.zones, c.buffers);
    e.components({test::layered(0.2f)});
    e.rows({row(4, 1, 10, 3), row(4, 1, 2, 3, 1, c.nu)});
    e.run();
    EXPECT_EQ(e.r(1).Nu, c.expected);
  }
}

TEST(EnvelopeRows, LastRowIsTheRowBeforeTheFirstEmptyOne) {
  Envelope e;
  e.components({test::layered(0.2f)});
  e.rows({row(4, 1, 10, 3), row(4, 1, 10, 3), row(4, 1, 10, 3)});
  // Row 3 stays empty, so LastRow is 2, and zone 0's code 4 holds three rows of 10 × 3 m², 90 in
  // all.
  e.r(4) = row(4, 1, 10, 3);
  e.run();
  EXPECT_EQ(e.p().LastRow, 2);
  // Rows after the list are neither computed nor counted.
  EXPECT_EQ(e.r(4).A, 0);
  EXPECT_FLOAT_EQ(e.zone(0).AreaOri[4], 90);
  // Emptying row 0 leaves no list: LastRow is 0 and no area remains.
  e.r(0).Ori = 0;
  e.run();
  EXPECT_EQ(e.p().LastRow, 0);
  EXPECT_EQ(e.zone(0).AreaOri[0], 0);
}

// ---- Summaries

// Zone 1: a south wall with two windows, a flat roof, a 45° roof with a roof window, a floor
// on ground, a cellar ceiling, an east wall to earth with a door, a west wall to a heated
// neighbour and one to a buffer zone. Zone 2: a south wall with glazing of entered U. Buffer
// zone 1: a south window. Psi rows add nothing anywhere.
class EnvelopeSummaryList : public testing::Test {
 protected:
  // Builds the list described above in two zones and one buffer zone and runs it once; every
  // summary test reads these results.
  void SetUp() override {
    e.components({
        test::layered(0.2f),                               // 1
        test::window(0.9f, 0.8f, 0.95f),                   // 2
        test::psi(0.1f),                                   // 3
        test::layered(0.2f),                               // 4 roof
        test::groundFloor(0.3f, 4),                        // 5
        test::layered(0.4f, 0.6f, "Decke gegen Keller"),   // 6
        test::layered(0.4f, 0.7f, "Wand gegen Erdreich"),  // 7
        test::layered(0.6f, 0, "Wand gegen Nachbar"),      // 8
        test::door(),                                      // 9
        test::glazing(1.1f, 0.5f, 0.7f),                   // 10
    });
    // The glazing's Fs1 is set to 0.6 directly; the building means below trace this value.
    e.d().components[10].Fs1 = 0.6f;
    e.rows({
        row(4, 1, 10, 3, 1, 1, 3.6f),  // 0  A 26.4
        row(4, 2, 1.2f, 1.5f, 2, 1),   // 1  A 3.6
        row(4, 3, 4.8f, 0, 1, 1),      // 2  Psi
        row(9, 4, 10, 8, 1, 1),        // 3  A 80
        row(13, 4, 5, 4, 1, 1),        // 4  A 20
        row(13, 2, 1, 1, 1, 1),        // 5  A 1, resized
        row(10, 5, 10, 8, 1, 1),       // 6  A 80
        row(10, 6, 2, 5, 1, 1),        // 7  A 10
        row(2, 7, 4, 2.5f, 1, 1),      // 8  A 10
        row(6, 8, 5, 3, 1, 1, 0, 20),  // 9  A 15 to a heated neighbour
        row(6, 8, 4, 3, 1, 1, 0, 91),  // 10 A 12 to buffer zone 1
        row(2, 9, 1, 2, 1, 1),         // 11 A 2 door
        row(4, 10, 2, 1.5f, 1, 2),     // 12 A 3 zone 2
        row(4, 1, 5, 3, 1, 2, 3),      // 13 A 12 zone 2
        row(4, 2, 1.2f, 1.5f, 1, 91),  // 14 buffer zone
    });
    e.run();
    ASSERT_FALSE(e.failure);
    ASSERT_EQ(e.lines.error.de, "");
  }
  Envelope e{2, 1};
};

// Zone 1, code 4: 26.4 + 3.6 = 30. Code 13: 20 + 1 = 21. Code 10: 80 + 10 = 90. Code 2: 10 + 2 for
// the door = 12. All codes sum to 245, and the building adds zone 2's 15 to reach 260.
TEST_F(EnvelopeSummaryList, OrientationAreasWithBAboveZeroOrTowardsABufferZone) {
  const ThermalZone& z1 = e.zone(1);
  EXPECT_FLOAT_EQ(z1.AreaOri[4], 30);
  EXPECT_FLOAT_EQ(z1.AreaOri[9], 80);
  EXPECT_FLOAT_EQ(z1.AreaOri[13], 21);
  EXPECT_FLOAT_EQ(z1.AreaOri[10], 90);
  EXPECT_FLOAT_EQ(z1.AreaOri[2], 12);
  EXPECT_FLOAT_EQ(z1.AreaOri[6], 12);  // not the 15 m² towards the heated neighbour
  EXPECT_FLOAT_EQ(z1.AreaOri[0], 245);
  EXPECT_FLOAT_EQ(e.zone(2).AreaOri[4], 15);
  EXPECT_FLOAT_EQ(e.zone(2).AreaOri[0], 15);
  EXPECT_FLOAT_EQ(e.zone(0).AreaOri[4], 45);  // not the buffer zone's window
  EXPECT_FLOAT_EQ(e.zone(0).AreaOri[13], 21);
  EXPECT_FLOAT_EQ(e.zone(0).AreaOri[0], 260);
}

// Class 2 counts the door as window and the wall named for earth as earth. Class 6 splits the
// buffer side (unh) from the heated neighbour (heat). Class 9 takes both roofs (80 + 20) and the
// roof window. AreaTot[0] is 260 because it includes the 15 m² that AreaOri leaves out.
TEST_F(EnvelopeSummaryList, AreaClassesOfAZone) {
  const ThermalZone& z = e.zone(1);
  struct Case {
    int k;
    float opak, win, unh, erd, heat, tot;
  };
  const Case cases[] = {
      {2, 0, 2, 0, 10, 0, 12},   {4, 26.4f, 3.6f, 0, 0, 0, 30}, {6, 0, 0, 12, 0, 15, 27},
      {9, 100, 1, 0, 0, 0, 101}, {10, 0, 0, 10, 80, 0, 90},     {0, 126.4f, 6.6f, 22, 90, 15, 260},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    EXPECT_FLOAT_EQ(z.AreaOpak[c.k], c.opak);
    EXPECT_FLOAT_EQ(z.AreaWin[c.k], c.win);
    EXPECT_FLOAT_EQ(z.AreaUnh[c.k], c.unh);
    EXPECT_FLOAT_EQ(z.AreaErd[c.k], c.erd);
    EXPECT_FLOAT_EQ(z.AreaHeat[c.k], c.heat);
    EXPECT_FLOAT_EQ(z.AreaTot[c.k], c.tot);
  }
  EXPECT_EQ(z.AreaTot[13], 0);  // the roofs count in class 9
}

// The building holds 26.4 + 12 opaque and 3.6 + 3 window on code 4, and AreaHeat stays 0. Its
// total of 260 is zone 1's 245 without the heated side, plus zone 2's 15.
TEST_F(EnvelopeSummaryList, BuildingClassesLeaveOutHeatedNeighboursAndBufferZones) {
  const ThermalZone& b = e.zone(0);
  EXPECT_FLOAT_EQ(b.AreaOpak[4], 38.4f);
  EXPECT_FLOAT_EQ(b.AreaWin[4], 6.6f);
  EXPECT_FLOAT_EQ(b.AreaTot[4], 45);
  EXPECT_FLOAT_EQ(b.AreaUnh[6], 12);
  EXPECT_EQ(b.AreaHeat[6], 0);
  EXPECT_FLOAT_EQ(b.AreaTot[6], 12);
  EXPECT_FLOAT_EQ(b.AreaTot[0], 260);
  EXPECT_EQ(b.AreaHeat[0], 0);
}

// WinShare is window area over opaque plus window area to the outside. The door alone gives 2 / 2
// = 1 on code 2, and the total is 6.6 / (126.4 + 6.6).
TEST_F(EnvelopeSummaryList, WindowSharesWithClassNineTakenBeforeTheRoofs) {
  EXPECT_FLOAT_EQ(e.zone(1).WinShare[4], 0.12f);        // 3.6 / 30
  EXPECT_FLOAT_EQ(e.zone(1).WinShare[2], 1);            // the door, no opaque outside wall
  EXPECT_EQ(e.zone(1).WinShare[9], 0);                  // code 9 alone has no window
  EXPECT_EQ(e.zone(1).WinShare[10], 0);                 // no outside area: 0
  EXPECT_NEAR(e.zone(1).WinShare[0], 6.6 / 133, 1e-7);  // all classes, the roofs included
  EXPECT_NEAR(e.zone(0).WinShare[4], 6.6 / 45, 1e-7);
}

TEST_F(EnvelopeSummaryList, WindowsToTheOutsideWithTheirShadingMeans) {
  const ThermalZone& z1 = e.zone(1);
  const ThermalZone& b = e.zone(0);
  EXPECT_FLOAT_EQ(z1.Aw[4], 3.6f);
  EXPECT_FLOAT_EQ(z1.Aw[9], 1);  // the roof window on code 13
  EXPECT_EQ(z1.Aw[2], 0);        // a door is no window
  EXPECT_FLOAT_EQ(z1.Aw[0], 4.6f);
  EXPECT_FLOAT_EQ(e.zone(2).Aw[0], 3);
  EXPECT_FLOAT_EQ(b.Aw[4], 6.6f);
  EXPECT_FLOAT_EQ(b.Aw[0], 7.6f);
  EXPECT_FLOAT_EQ(z1.Fs1m[4], 0.9f);
  EXPECT_FLOAT_EQ(z1.Fsm[4], 0.9f * 0.8f * 0.95f);
  EXPECT_FLOAT_EQ(e.zone(2).Fs1m[4], 0.6f);
  // Building: (3.6 × 0.9 + 3 × 0.6) / 6.6 and so on.
  EXPECT_NEAR(b.Fs1m[4], 5.04 / 6.6, 1e-6);
  // The glazing's Fs2 and Fs3 count as 1: 3.6 × 0.8 + 3 = 5.88 and 3.6 × 0.95 + 3 = 6.42.
  EXPECT_NEAR(b.Fs2m[4], 5.88 / 6.6, 1e-6);
  EXPECT_NEAR(b.Fs3m[4], 6.42 / 6.6, 1e-6);
  EXPECT_EQ(b.Fs1m[2], 0);
}

TEST_F(EnvelopeSummaryList, MainOrientationTakesTheZonesAreaWeightedProduct) {
  EXPECT_EQ(e.p().MainOri, 4);
  // (3.6 × 0.684 + 3 × 0.6) / 6.6, not the product of the building means (0.6618).
  EXPECT_NEAR(e.zone(0).Fsm[4], (3.6 * 0.684 + 1.8) / 6.6, 1e-6);
  // Only the roof window lies in class 9, so the mean is its own 0.9 × 0.8 × 0.95.
  EXPECT_NEAR(e.zone(0).Fsm[9], 0.684, 1e-6);
}

// The unheated side counts as earth when the uppercased name contains ERD or TERR; each case uses
// a 4 × 5 m² row in class 10.
TEST(EnvelopeSummaries, UnheatedSideGoesToEarthByTheComponentName) {
  // The name is searched in capitals for ERD and TERR anywhere, as the program always did.
  struct Case {
    const char* name;
    bool earth;
  };
  const Case cases[] = {
      {"Wand gegen Erdreich", true}, {"erdberührter Boden", true}, {"Terrain", true},
      {"Kellerdecke", true},  // kellERDecke
      {"Decke gegen Keller", false}, {"Wand gegen Garage", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Envelope e;
    e.components({test::layered(0.3f, 0.5f, c.name)});
    e.rows({row(10, 1, 4, 5)});
    e.run();
    EXPECT_FLOAT_EQ(e.zone(1).AreaErd[10], c.earth ? 20 : 0);
    EXPECT_FLOAT_EQ(e.zone(1).AreaUnh[10], c.earth ? 0 : 20);
    EXPECT_FLOAT_EQ(e.zone(0).AreaErd[10], c.earth ? 20 : 0);
  }
  // Renamed between two recomputes of one project: the new name counts.
  Envelope e;
  e.components({test::layered(0.3f, 0.5f, "")});
  e.rows({row(10, 1, 4, 5)});
  // The name is read on every run, so renaming moves the 20 m² between earth and unheated.
  for (const Case& c : {cases[0], cases[4], cases[2], cases[5]}) {
    SCOPED_TRACE(c.name);
    e.state->data.components[1].Bauteilbez = c.name;
    e.run();
    EXPECT_FLOAT_EQ(e.zone(1).AreaErd[10], c.earth ? 20 : 0);
  }
}

// MainOri is the class with the largest window area. Areas within 0.01 m² count as equal, and then
// the later class (5) wins. With no window, MainOri is 9 and every shading mean is 0.
TEST(EnvelopeSummaries, MainOrientation) {
  struct Case {
    const char* what;
    float lt3, lt5;  // window widths on SE and SW, 1 m high; 0 = none
    int mainOri;
  };
  const Case cases[] = {
      {"equal areas: the later class", 2, 2, 5},
      {"within 0.01 m² counts as equal", 2.005f, 2, 5},
      {"clearly larger", 2.05f, 2, 3},
      {"no window", 0, 0, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Envelope e;
    e.components({test::layered(0.2f), test::glazing(1.1f, 0.5f, 0.7f)});
    e.rows({row(4, 1, 10, 3)});
    int n = 1;
    if (c.lt3 > 0) e.r(n++) = row(3, 2, c.lt3, 1);
    if (c.lt5 > 0) e.r(n++) = row(5, 2, c.lt5, 1);
    e.run();
    EXPECT_EQ(e.p().MainOri, c.mainOri);
    if (c.mainOri == 9) {
      for (int k = 0; k <= 18; ++k) {
        EXPECT_EQ(e.zone(0).Fsm[k], 0);
        EXPECT_EQ(e.zone(1).Fs1m[k], 0);
      }
    }
  }
}

// An Fs1 above 1 is an angle, converted by the row's code and the project's Rot22. Code 14 (a 45°
// roof) lands in class 9 with the south value 0.705. A value of 0.7 is a factor and is taken
// unchanged.
TEST(EnvelopeSummaries, AngleShadingFollowsTheRowsCodeAndTheRotation) {
  struct Case {
    const char* what;
    int ori, rot;
    float fs1;
    int k;
    float fs1m;
  };
  const Case cases[] = {
      {"25° on a south window", 4, 0, 25, 4, 0.705f},
      {"25° on an east window", 2, 0, 25, 2, 0.745f},
      {"30° on code 1 turned by +½", 1, 1, 30, 1, 0.745f},
      {"a 45° roof towards the south", 14, 0, 25, 9, 0.705f},
      {"a factor is taken as it is", 1, -1, 0.7f, 1, 0.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Envelope e;
    e.components({test::layered(0.2f), test::window(c.fs1)});
    e.p().Rot22 = static_cast<std::int16_t>(c.rot);
    e.rows({row(4, 1, 10, 3), row(c.ori, 2, 1.2f, 1.5f)});
    e.run();
    EXPECT_NEAR(e.zone(1).Fs1m[c.k], c.fs1m, 1e-6);
    EXPECT_NEAR(e.zone(0).Fs1m[c.k], c.fs1m, 1e-6);
  }
}

TEST(EnvelopeSummaries, ComponentCountsByKind) {
  Envelope e;
  e.components({test::layered(0.2f), test::window(), test::psi(0.1f), test::psi(0.2f),
                test::chi(0.3f), test::groundFloor(0.3f, 4), test::layered(0)});
  e.d().components[8] = test::psi(0);
  e.rows({row(4, 1, 10, 3)});
  e.run();
  // Components whose U, Psi or Chi is 0 are not counted: layered(0) and the psi(0) in slot 8 leave
  // 3 area, 2 Psi and 1 Chi components.
  EXPECT_EQ(e.p().nAreaComp, 3);
  EXPECT_EQ(e.p().nPsiComp, 2);
  EXPECT_EQ(e.p().nChiComp, 1);
}

// ---- Every capacity used

TEST(EnvelopeCapacity, FullBuildingInEveryRotationHasNothingToReport) {
  // In each rotation, the full building fills every row up to envelopeRowMax. It must pass without
  // any message, with slot 0 marked for a resized window.
  for (const int rot : {-1, 0, 1}) {
    SCOPED_TRACE(rot);
    const auto state = test::fullBuilding(rot);
    ProjectData& d = state->data;
    MessageLines lines;
    const auto failure = NcalcEnvelope(*state, lines);
    ASSERT_FALSE(failure) << *failure;
    EXPECT_EQ(lines.error.de, "");
    EXPECT_EQ(lines.warning.de, "");
    EXPECT_EQ(d.project.TransValid, flagTrue);
    EXPECT_EQ(d.project.LastRow, envelopeRowMax);
    EXPECT_EQ(d.project.nAreaComp, 120);
    EXPECT_EQ(d.project.nPsiComp, 15);
    EXPECT_EQ(d.project.nChiComp, 15);
    EXPECT_EQ(d.components[0].WinResized, 1);

    // Every code carries area, every zone windows; the sums agree with the rows.
    for (int o = 1; o <= 18; ++o) EXPECT_GT(d.zones[0].AreaOri[o], 0) << "code " << o;
    double rowArea = 0;
    for (const EnvelopeRow& r : d.envelopeRows) {
      // Rows with Nu above zoneMax are left out, to match the sum over zones 1 to zoneMax below.
      if (r.Nu <= zoneMax) rowArea += r.A;
    }
    double zoneArea = 0;
    for (int z = 1; z <= zoneMax; ++z) {
      EXPECT_GT(d.zones[z].Aw[0], 0) << "zone " << z;
      zoneArea += d.zones[z].AreaTot[0];
      for (int k = 1; k <= 9; ++k) {
        // A class without window area has no shading mean to check.
        if (d.zones[z].Aw[k] == 0) continue;
        EXPECT_GT(d.zones[z].Fsm[k], 0);
        EXPECT_LE(d.zones[z].Fsm[k], 1);
      }
    }
    EXPECT_NEAR(zoneArea, rowArea, rowArea * 1e-6);
    // The building's window total must equal the sum of classes 1 to 9 within 0.01 m².
    EXPECT_NEAR(d.zones[0].Aw[0],
                d.zones[0].Aw[1] + d.zones[0].Aw[2] + d.zones[0].Aw[3] + d.zones[0].Aw[4] +
                    d.zones[0].Aw[5] + d.zones[0].Aw[6] + d.zones[0].Aw[7] + d.zones[0].Aw[8] +
                    d.zones[0].Aw[9],
                0.01);
    EXPECT_GE(d.project.MainOri, 1);
    EXPECT_LE(d.project.MainOri, 9);
  }
}

TEST(EnvelopeCapacity, ValuesOfEveryMagnitudeAreReportedOrFailNeverStored) {
  // The generator's values of every magnitude and sign: the computation reports them, or ends
  // with "Fehler", but never stores what a single cannot hold.
  for (const unsigned seed : {7u, 8u, 9u}) {
    // Each seed gives a project that never ends valid: the run either returns a text starting
    // "Fehler " or fills the error line. When the run completes, every stored area, H and mean
    // must be finite.
    SCOPED_TRACE(seed);
    const auto state = test::ProjectGenerator(seed).largest();
    MessageLines lines;
    const auto failure = NcalcEnvelope(*state, lines);
    const ProjectData& d = state->data;
    EXPECT_EQ(d.project.TransValid, flagFalse);
    if (failure) {
      // rfind at position 0 tests only the prefix.
      EXPECT_EQ(failure->rfind("Fehler ", 0), 0u);
      continue;
    }
    EXPECT_NE(lines.error.de, "");
    for (const EnvelopeRow& r : d.envelopeRows) {
      EXPECT_TRUE(std::isfinite(r.A) && std::isfinite(r.H));
    }
    for (const ThermalZone& z : d.zones) {
      for (int o = 0; o <= 18; ++o) {
        EXPECT_TRUE(std::isfinite(z.AreaOri[o]) && std::isfinite(z.AreaTot[o]) &&
                    std::isfinite(z.Aw[o]) && std::isfinite(z.Fsm[o]));
      }
    }
  }
}

}  // namespace
}  // namespace orva
