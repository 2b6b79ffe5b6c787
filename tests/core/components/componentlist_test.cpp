// The component list: name width, heading, the columns of a line, choosing and removing the
// components no envelope row uses.
#include "components/componentlist.h"

#include <gtest/gtest.h>

#include <memory>

#include "scriptedasker.h"

namespace orva {
namespace {

using test::ScriptedAsker;

std::unique_ptr<ProgramState> emptyState() {
  auto state = std::make_unique<ProgramState>();
  // The tag becomes the title of dialogs that the tests inspect.
  state->ProgramTag = "ORVA-S-55";
  return state;
}

TEST(ComponentList, NameWidthFollowsTheWindowWidth) {
  // Narrow windows keep the minimum of 40 name characters. 14789 and 14790 both give 81, which
  // shows the cap at 81.
  EXPECT_EQ(ComponentListNameWidth(5000), 40);
  EXPECT_EQ(ComponentListNameWidth(10320), 40);
  EXPECT_EQ(ComponentListNameWidth(12500), 60);
  EXPECT_EQ(ComponentListNameWidth(14789), 81);
  EXPECT_EQ(ComponentListNameWidth(14790), 81);
}

TEST(ComponentList, HeadingWidensWithTheNameColumn) {
  auto state = emptyState();
  state->data.project.UnitLabel = "kWh/m2";
  const std::string narrow = ComponentListHeading(*state, 40);
  // The name column is padded to the width, so 37 spaces follow "Bauteil" at 40 and 57 at 60. The
  // QT column carries the project's unit label.
  EXPECT_EQ(narrow,
            "Art Bauteil" + std::string(37, ' ') + "U     Umax    B  g(90°)  A[m2]  QT[kWh/m2]");
  EXPECT_EQ(ComponentListHeading(*state, 60),
            "Art Bauteil" + std::string(57, ' ') + "U     Umax    B  g(90°)  A[m2]  QT[kWh/m2]");
  state->Language = 1;
  // Language 1 swaps the German heading for the French one with the same layout.
  EXPECT_EQ(ComponentListHeading(*state, 40).substr(0, 13), "Art Elément ");
}

struct LineCase {
  const char* what;
  Component c;
  bool balanceValid;
  std::string expected;
};

Component make(std::int16_t type, float u, const char* name, float umax, float b, float g,
               float fabs, Flag valid) {
  Component c;
  c.Wahl = type;
  c.U = u;
  c.Bauteilbez = name;
  c.Umax[0] = umax;
  c.B = b;
  c.g = g;
  c.Fabs = fabs;
  c.Valid = valid;
  c.Asum = 123.4f;
  c.QT = 250.0f;
  return c;
}

// Dotted leader appended to the name and then cut to the name width.
const std::string dots40 = "  " + std::string(79, '.');

TEST(ComponentList, LineColumns) {
  // Columns: the number, the name filled with dots, a two-character mark (L for Wahl 3, P for Wahl
  // 4), U, Umax (blank when 0), B, then "*" when Fabs is set or g. Balance columns appear only
  // with a valid project, and an invalid component adds "  -".
  const LineCase cases[] = {
      {"small U three decimals", make(0, 0.085f, "Dach", 0.17f, 1, 0, 0.6f, flagTrue), false,
       "  7 " + ("Dach" + dots40).substr(0, 40) + "  " + " 0.085" + "  0.17" + "   1.00" +
           "   *  " + std::string(15, ' ')},
      {"U two decimals and blank", make(0, 0.25f, "Wand", 0, 1, 0, 0, flagTrue), false,
       "  7 " + ("Wand" + dots40).substr(0, 40) + "  " + " 0.25 " + std::string(6, ' ') +
           "   1.00" + std::string(6, ' ') + std::string(15, ' ')},
      {"Psi with L mark", make(3, 0.05f, "Balkon", 0, 1, 0, 0, flagTrue), false,
       "  7 " + ("Balkon" + dots40).substr(0, 40) + " L" + " 0.05 " + std::string(6, ' ') +
           "   1.00" + std::string(6, ' ') + std::string(15, ' ')},
      {"Chi, invalid", make(4, 0.3f, "Anker", 0, 0.5f, 0, 0, flagFalse), false,
       "  7 " + ("Anker" + dots40).substr(0, 40) + " P" + " 0.30 " + std::string(6, ' ') +
           "   0.50" + std::string(6, ' ') + std::string(15, ' ') + "  -"},
      {"window with balance", make(1, 1.3f, "Fenster", 1.2f, 1, 0.5f, 0, flagTrue), true,
       "  7 " + ("Fenster" + dots40).substr(0, 40) + "  " + " 1.30 " + "  1.20" + "   1.00" +
           "  0.50" + "    123" + "   100.0"},
  };
  for (const LineCase& k : cases) {
    SCOPED_TRACE(k.what);
    auto state = emptyState();
    state->data.project.Valid = toFlag(k.balanceValid);
    state->data.project.UnitFactor = 2.5f;
    state->data.components[7] = k.c;
    EXPECT_EQ(ComponentListText(*state, 7, 40), k.expected);
  }
}

TEST(ComponentList, LongNamesAreCutAndUmlautsCountAsOneCharacter) {
  auto state = emptyState();
  state->data.components[12] = make(0, 0.2f, "", 0, 1, 0, 0, flagTrue);
  state->data.components[12].Bauteilbez = std::string(70, 'x') + "ÄÖÜ";
  const std::string line = ComponentListText(*state, 12, 81);
  // 70 'x' plus ÄÖÜ is 73 characters, under 81, so the dots start after them. The byte length in
  // substr counts the three umlauts as six bytes.
  EXPECT_EQ(line.substr(0, 4 + 70 + 6 + 8), " 12 " + std::string(70, 'x') + "ÄÖÜ  ......");
  // At width 40 the cut counts characters, leaving exactly 40 'x'.
  EXPECT_EQ(ComponentListText(*state, 12, 40).substr(4, 40), std::string(40, 'x'));
}

TEST(ComponentList, ListsDefinedComponentsOnly) {
  auto state = emptyState();
  state->data.components[3].Bauteilbez = "Nur Name";
  // A name alone or any non-zero U, negative included, makes a component listed; lines come in
  // index order.
  state->data.components[9].U = 0.3f;
  state->data.components[150].U = -0.1f;
  const auto lines = ComponentListLines(*state, 40);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].index, 3);
  EXPECT_EQ(lines[1].index, 9);
  EXPECT_EQ(lines[2].index, 150);
  EXPECT_EQ(lines[2].text.substr(0, 4), "150 ");
}

TEST(ComponentList, ChoosingByTypedNumberOrSelectedLine) {
  // A typed number wins over the selected line.
  EXPECT_EQ(ChosenComponent("12", "  3 Wand"), 12);
  // Typed values beyond 150 either way give 150, while "-4" gives 0.
  EXPECT_EQ(ChosenComponent("400", ""), 150);
  EXPECT_EQ(ChosenComponent("-400", ""), 150);
  // Blank typing falls back to the leading number of the selected line; with neither, the result
  // is 0.
  EXPECT_EQ(ChosenComponent(" ", "  3 Wand"), 3);
  EXPECT_EQ(ChosenComponent("", "150 Dach"), 150);
  EXPECT_EQ(ChosenComponent("", ""), 0);
  EXPECT_EQ(ChosenComponent("-4", "  3 Wand"), 0);
  // With ',' as separator, 2,6 is read as 2.6 and gives 3.
  EXPECT_EQ(ChosenComponent("2,6", "", ','), 3);
}

class UnusedComponents : public ::testing::Test {
 protected:
  void SetUp() override {
    state = emptyState();
    auto& c = state->data.components;
    // Components 2, 4, 5 and 7 are defined and carry balance results that a removal must clear.
    for (int i : {2, 4, 5, 7}) {
      c[i] = make(0, 0.3f, "Bauteil", 0, 1, 0, 0, flagTrue);
      c[i].Asum = 10;
      c[i].bEff = 1;
    }
    c[4].Bauteilbez = std::string(30, 'N');
    state->data.project.LastRow = 3;
    state->data.envelopeRows[0].Art = 2;
    state->data.envelopeRows[3].Art = 7;
    state->data.envelopeRows[4].Art = 5;  // beyond the last row: counts for nothing
  }
  std::unique_ptr<ProgramState> state;
};

TEST_F(UnusedComponents, UsedMeansPlacedByARowUpToTheLastRow) {
  // Row 0 places 2 and row 3 places 7; row 4 names 5 but lies beyond LastRow 3, so 5 stays unused.
  EXPECT_TRUE(IsComponentUsed(state->data, 2));
  EXPECT_TRUE(IsComponentUsed(state->data, 7));
  EXPECT_FALSE(IsComponentUsed(state->data, 5));
  EXPECT_TRUE(HasUnusedComponents(state->data));
  // Raising LastRow to 4 brings 5 into use, and row 1 now places 4, leaving no unused component.
  state->data.project.LastRow = 4;
  state->data.envelopeRows[1].Art = 4;
  EXPECT_FALSE(HasUnusedComponents(state->data));
}

TEST_F(UnusedComponents, AsksForEachUnusedAndClearsOnYes) {
  ScriptedAsker asker({Answer::No, Answer::Yes});
  // Unused components are asked about in index order: 4 gets No and is kept, 5 gets Yes and is
  // cleared.
  const std::vector<int> cleared = DeleteUnusedComponents(*state, asker);
  ASSERT_EQ(asker.asked.size(), 2u);
  EXPECT_EQ(asker.asked[0].title, "Nicht benötigte Bauteile löschen");
  // The name in the question is cut to 25 characters.
  EXPECT_EQ(asker.asked[0].text.de, "4  " + std::string(25, 'N') + "   löschen?");
  EXPECT_EQ(asker.asked[0].text.fr, "4  " + std::string(25, 'N') + "   supprimer?");
  EXPECT_EQ(asker.asked[0].buttons, Buttons::YesNoCancel);
  EXPECT_EQ(asker.asked[0].defaultAnswer, Answer::No);
  EXPECT_EQ(cleared, std::vector<int>{5});
  const auto& c = state->data.components;
  EXPECT_FALSE(IsComponentPresent(state->data, 5));
  // Clearing also resets the balance results Asum and bEff, not only the editor fields.
  EXPECT_EQ(c[5].Asum, 0);
  EXPECT_EQ(c[5].bEff, 0);
  EXPECT_TRUE(IsComponentPresent(state->data, 4));
  EXPECT_TRUE(IsComponentPresent(state->data, 2));
  EXPECT_TRUE(IsComponentPresent(state->data, 7));
  EXPECT_EQ(state->app.Modified, flagTrue);
}

TEST_F(UnusedComponents, CancelEndsTheRun) {
  ScriptedAsker asker({Answer::Cancel, Answer::Yes});
  // Cancel on the first question ends the run: the scripted Yes is never asked for, and nothing is
  // cleared.
  EXPECT_TRUE(DeleteUnusedComponents(*state, asker).empty());
  EXPECT_EQ(asker.asked.size(), 1u);
  EXPECT_TRUE(IsComponentPresent(state->data, 4));
  EXPECT_TRUE(IsComponentPresent(state->data, 5));
}

}  // namespace
}  // namespace orva
