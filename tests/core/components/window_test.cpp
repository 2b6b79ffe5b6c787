// Window components: field defaults, the area-weighted U, its messages, the frame sketch and the
// carrying over of changed g, U, Ug, Uf and Psig values to other components.
#include "components/window.h"

#include <gtest/gtest.h>

#include <memory>

#include "components/componentedit.h"
#include "components/compute.h"
#include "scriptedasker.h"
#include "text/evalinput.h"

namespace orva {
namespace {

using test::ScriptedAsker;

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { state = std::make_unique<ProgramState>(); }

  // Bw 1.2, Hw 1.5, Ug 1.1, Uf 1.5 with the defaults the editor offers on entering the fields.
  Component& window(int i) {
    Component& c = state->data.components[i];
    c = Component{};
    c.Bauteilbez = "Fenster Süd";
    c.Wahl = 1;
    c.B = 1;
    c.g = 0.5f;
    c.Fs1 = c.Fs2 = c.Fs3 = 1;
    c.Bmau = 1.2f;
    c.Hmau = 1.5f;
    c.Uglas = 1.1f;
    c.Urah = 1.5f;
    // EnterField fills each field from the opening and the pane count. Bglas = 1.2 - 0.08 = 1.12,
    // Hglas = 1.5 - 0.14 = 1.36, and Lvrb = 2 * (1.12 + 1.36) = 4.96.
    for (EditField f : {EditField::Anzglas, EditField::Bglas, EditField::Hglas, EditField::Psivrb,
                        EditField::Lvrb}) {
      EnterField(c, {f});
    }
    return c;
  }

  // The optional is empty for a window that computes without trouble.
  std::optional<std::string> compute(int i) { return ComputeComponent(*state, i, lines); }

  std::unique_ptr<ProgramState> state;
  MessageLines lines;
};

// The opening is 1.2 * 1.5 = 1.8 m², with glass 1.12 * 1.36 = 1.5232 and frame 0.2768. U weights
// Uf and Ug by those areas and adds Psig times Lg, all divided by 1.8.
TEST_F(WindowTest, DefaultsAndTheAreaWeightedU) {
  Component& c = window(1);
  EXPECT_EQ(c.Anzglas, 1);
  EXPECT_FLOAT_EQ(c.Bglas, 1.12f);
  EXPECT_FLOAT_EQ(c.Hglas, 1.36f);
  EXPECT_FLOAT_EQ(c.Psivrb, 0.05f);
  EXPECT_FLOAT_EQ(c.Lvrb, 4.96f);

  EXPECT_EQ(compute(1), std::nullopt);
  EXPECT_EQ(c.Valid, flagTrue);
  EXPECT_EQ(lines.error, BiText{});
  EXPECT_EQ(lines.warning, BiText{});
  EXPECT_NEAR(c.Fa1, 1.5232 / 1.8, 1e-6);
  EXPECT_NEAR(c.Farah, 0.2768 / 1.8, 1e-6);
  EXPECT_EQ(FormatField(c.Fa1, 5, 2), " 0.85");
  EXPECT_EQ(FormatField(c.Farah, 5, 2), " 0.15");
  EXPECT_NEAR(c.U, (1.5 * 0.2768 + 1.1 * 1.5232 + 0.05 * 4.96) / 1.8, 2e-6);  // 1.2993
  EXPECT_EQ(UFieldText(c), " 1.30");
  EXPECT_EQ(c.IsDoor, 0);
}

// The width default is (Bw - 0.08 - 0.12 * (ng - 1)) / ng, so two panes in 2.0 m give 0.9, and the
// height default is Hw - 0.14. There is no default for a zero opening, and none for the width
// without panes. EnterField returns true only when it filled a value.
TEST_F(WindowTest, GlassDefaultsFollowOpeningAndPaneCount) {
  struct Case {
    float Bw, Hw;
    std::int16_t ng;
    float Bg, Hg;  // 0 = no default
  };
  const Case cases[] = {
      {1.2f, 1.5f, 1, 1.12f, 1.36f},
      {2.0f, 1.5f, 2, 0.9f, 1.36f},
      {3.0f, 2.2f, 3, 0.893f, 2.06f},  // (3 - 0.08 - 0.24) / 3, rounded
      {0, 0, 1, 0, 0},
      {1.2f, 1.5f, 0, 0, 1.36f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.Bw << " x " << k.Hw << ", " << k.ng << " panes");
    Component c;
    c.Bmau = k.Bw;
    c.Hmau = k.Hw;
    c.Anzglas = k.ng;
    EXPECT_EQ(EnterField(c, {EditField::Bglas}), k.Bg != 0);
    EXPECT_EQ(EnterField(c, {EditField::Hglas}), k.Hg != 0);
    EXPECT_FLOAT_EQ(c.Bglas, k.Bg);
    EXPECT_FLOAT_EQ(c.Hglas, k.Hg);

    // Leaving a field emptied gives the default again.
    Component left;
    left.Bmau = k.Bw;
    left.Hmau = k.Hw;
    left.Anzglas = k.ng;
    LeaveField(left, {EditField::Bglas}, "0", '.');
    LeaveField(left, {EditField::Hglas}, "", '.');
    EXPECT_FLOAT_EQ(left.Bglas, k.Bg);
    EXPECT_FLOAT_EQ(left.Hglas, k.Hg);
  }
  // A width that is already typed is kept, and EnterField reports that it filled nothing.
  Component typed;
  typed.Bmau = 1.2f;
  typed.Anzglas = 1;
  typed.Bglas = 1.0f;
  EXPECT_FALSE(EnterField(typed, {EditField::Bglas}));
  EXPECT_EQ(typed.Bglas, 1.0f);
}

// Only an error makes the window invalid. Glass as large as or larger than the opening leaves no
// frame. Warnings come in the order Fs, g, Ug, Uf, Lg, comfort. An Lg of 5.1 against 4.96 warns,
// but 4.87 does not. Uf -1 counts as missing, just like Ug 0.
TEST_F(WindowTest, ChecksAndTheirMessages) {
  struct Case {
    const char* what;
    void (*change)(Component&);
    const char* error;
    const char* warning;
  };
  const Case cases[] = {
      {"as it is", [](Component&) {}, "", ""},
      {"glass larger than the opening", [](Component& c) { c.Hglas = 1.7f; },
       " Rahmenanteil unmöglich", " Lg ?  "},
      {"glass exactly the opening: no frame",
       [](Component& c) { c.Bmau = c.Hmau = c.Bglas = c.Hglas = 1; }, " Rahmenanteil unmöglich",
       " Lg ?  "},
      {"no glass: no glass fraction for the g value either", [](Component& c) { c.Bglas = 0; },
       " Wenn g>0 ist, muss Ff>0 sein.", ""},
      {"no g: the general shading warning comes first, comfort last", [](Component& c) { c.g = 0; },
       "", " Fs ?   g ?   Komfort/Feuchteschutz?  "},
      {"no shading", [](Component& c) { c.Fs1 = c.Fs2 = c.Fs3 = 0; }, "", " Fs ?  "},
      {"no Ug", [](Component& c) { c.Uglas = 0; }, "", " Ug ?  "},
      {"no Uf", [](Component& c) { c.Urah = -1; }, "", " Uf ?  "},
      {"Lg 0.14 too long", [](Component& c) { c.Lvrb = 5.1f; }, "", " Lg ?  "},
      {"Lg 0.09 too short", [](Component& c) { c.Lvrb = 4.87f; }, "", ""},
      {"several warnings in order",
       [](Component& c) {
         c.Fs1 = c.Fs2 = c.Fs3 = 0;
         c.Uglas = 0;
         c.Urah = 0;
         c.Lvrb = 1;
       },
       "", " Fs ?   Ug ?   Uf ?   Lg ?  "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Component& c = window(2);
    k.change(c);
    compute(2);
    EXPECT_EQ(lines.error.de, k.error);
    EXPECT_EQ(lines.warning.de, k.warning);
    // A nonempty error text is what must turn the window invalid.
    EXPECT_EQ(c.Valid, *k.error ? flagFalse : flagTrue);
  }

  Component& c = window(2);
  c.Hglas = 1.7f;
  compute(2);
  EXPECT_EQ(lines.error.fr, " Fraction du cadre impossible");
}

// With no opening the computation stops right after its error. The Fs warning that g 0 raises
// already stands, but the later g and comfort warnings never come, and Fa1, U and IsDoor keep
// their old values.
TEST_F(WindowTest, NoOpeningEndsTheComputation) {
  for (auto [bw, hw] : {std::pair{0.f, 1.5f}, std::pair{1.2f, 0.f}}) {
    Component& c = window(3);
    c.Bmau = bw;
    c.Hmau = hw;
    c.Fa1 = 0.25f;
    c.U = 9;
    c.IsDoor = 1;
    c.g = 0;  // would add warnings if the computation went on
    compute(3);
    EXPECT_EQ(lines.error, (BiText{" kein Mauerlicht", " aucune ouverture mur"}));
    EXPECT_EQ(lines.warning.de, " Fs ?  ");
    EXPECT_EQ(c.Valid, flagFalse);
    EXPECT_EQ(c.Fa1, 0.25f);
    EXPECT_EQ(c.U, 9);
    EXPECT_EQ(c.IsDoor, 1);
  }
}

TEST_F(WindowTest, SketchOfFrameAndMullions) {
  auto expectRects = [](const std::vector<SketchRect>& got, const std::vector<SketchRect>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(got[k].x, want[k].x, 1e-3);
      EXPECT_NEAR(got[k].y, want[k].y, 1e-3);
      EXPECT_NEAR(got[k].width, want[k].width, 1e-3);
      EXPECT_NEAR(got[k].height, want[k].height, 1e-3);
    }
  };
  // 960 x 1200 twips with its lower right corner at (11280, 6900); frame 32, bands 56 twips.
  Component& one = window(1);
  // The sketch uses 800 twips per metre: 1.2 m becomes 960, the frame (1.2 - 1.12) / 2 = 0.04 m
  // becomes 32, and the bands (1.5 - 1.36) / 2 = 0.07 m become 56. The order is bottom band, top
  // band, right stile, left stile, then any mullions.
  expectRects(WindowSketch(one), {{10320, 6844, 960, 56},
                                  {10320, 5700, 960, 56},
                                  {11248, 5700, 32, 1200},
                                  {10320, 5700, 32, 1200}});

  // Two panes of 0.9 m in 2.0 m: frame (2 - 1.8) / 4 = 0.05 m, the mullion twice that.
  Component two;
  two.Wahl = 1;
  two.Bmau = 2.0f;
  two.Hmau = 1.5f;
  two.Anzglas = 2;
  two.Bglas = 0.9f;
  two.Hglas = 1.36f;
  // The 2.0 m opening starts at 11280 - 1600 = 9680. The mullion starts at 9680 + 40 + 0.9 * 800 =
  // 10440.
  expectRects(WindowSketch(two), {{9680, 6844, 1600, 56},
                                  {9680, 5700, 1600, 56},
                                  {11240, 5700, 40, 1200},
                                  {9680, 5700, 40, 1200},
                                  {10440, 5700, 80, 1200}});

  struct Case {
    const char* what;
    void (*change)(Component&);
  };
  // There is no sketch for a non-window, for zero panes, for glass taller than the opening, or for
  // three panes of 0.9 m in 2.0 m.
  const Case none[] = {
      {"no window", [](Component& c) { c.Wahl = 0; }},
      {"no pane", [](Component& c) { c.Anzglas = 0; }},
      {"glass taller than the opening", [](Component& c) { c.Hglas = 1.51f; }},
      {"glass wider than the opening", [](Component& c) { c.Anzglas = 3; }},
  };
  for (const Case& k : none) {
    SCOPED_TRACE(k.what);
    Component c = two;
    k.change(c);
    EXPECT_TRUE(WindowSketch(c).empty());
  }
}

class CarryOverTest : public WindowTest {
 protected:
  // Component 1 is being edited; 2, 3 and 5 have the old Ug 1.1 (within 0.001), 4 does not.
  void SetUp() override {
    WindowTest::SetUp();
    for (int i = 1; i <= 5; ++i) window(i);
    state->data.components[3].Uglas = 1.1005f;
    state->data.components[4].Uglas = 1.2f;
    state->data.components[5].Wahl = 0;  // any type qualifies
    // All five are computed before component 1 gets its new Ug of 0.7, so each U matches the old
    // Ug.
    for (int i = 1; i <= 5; ++i) compute(i);
    state->data.components[1].Uglas = 0.7f;
  }
  float U(int i) const { return state->data.components[i].U; }
};

// One question comes, and Yes sets Ug 0.7 on 2, 3 and 5: 3 is within 0.001 of 1.1 and 5 is not a
// window. Each of them is recomputed, so U falls by (1.1 - 0.7) * 1.5232 / 1.8. Values in the text
// lose their leading zero, as in ".7".
TEST_F(CarryOverTest, YesChangesAndRecomputesEveryComponentWithTheOldValue) {
  const float before2 = U(2), before4 = U(4);
  ScriptedAsker asker({Answer::Yes});
  const CarryOverResult r = OfferCarryOver(*state, 1, CarriedValue::Uglas, 1.1f, asker);

  ASSERT_EQ(asker.asked.size(), 1u);
  const Question& q = asker.asked[0];
  EXPECT_EQ(q.title, "Glas-Ug-Werte ersetzen");
  EXPECT_EQ(q.text.de,
            "Sie haben den bisherigen Wert Ug= 1.1  durch  .7  ersetzt.  "
            "Bei den anderen Fenstern Ug= 1.1  ebenfalls durch  .7  ersetzen ?");
  EXPECT_EQ(q.text.fr,
            "Vous avez remplacé l'ancienne valeur Ug= 1.1  par  .7 .  "
            "Remplacer les valeurs des autres fenêtres Ug= 1.1  également par  .7  ?");
  EXPECT_EQ(q.buttons, Buttons::YesNoCancel);

  EXPECT_EQ(r.changed, (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(r.failure, std::nullopt);
  for (int i : {2, 3, 5}) EXPECT_FLOAT_EQ(state->data.components[i].Uglas, 0.7f) << i;
  EXPECT_FLOAT_EQ(state->data.components[4].Uglas, 1.2f);
  EXPECT_NEAR(U(2), before2 - 0.4 * 1.5232 / 1.8, 2e-6);
  EXPECT_EQ(U(4), before4);
}

// No and Cancel both ask once and change nothing.
TEST_F(CarryOverTest, NoAndCancelLeaveTheOthers) {
  for (Answer a : {Answer::No, Answer::Cancel}) {
    ScriptedAsker asker({a});
    const CarryOverResult r = OfferCarryOver(*state, 1, CarriedValue::Uglas, 1.1f, asker);
    EXPECT_EQ(asker.asked.size(), 1u);
    EXPECT_TRUE(r.changed.empty());
    EXPECT_FLOAT_EQ(state->data.components[2].Uglas, 1.1f);
  }
}

// CarryOverTargets and OfferCarryOver must agree, and the question is asked only when there is a
// target. g carries only from a Wahl 1 window whose old and new g are both nonzero and different.
// U carries only from Wahl 2 with g above 0, and only to components with that U and g above 0.
// 0.0511 is outside the Psig tolerance.
TEST_F(CarryOverTest, WhoIsAskedAndWhatChanges) {
  struct Case {
    const char* what;
    CarriedValue which;
    void (*edit)(ProgramState&);  // the edit of component 1 (and what the others hold)
    float oldValue;
    std::vector<int> targets;
  };
  const Case cases[] = {
      {"g of a window",
       CarriedValue::g,
       [](ProgramState& s) { s.data.components[1].g = 0.6f; },
       0.5f,
       {2, 3, 4, 5}},
      {"g unchanged", CarriedValue::g, [](ProgramState&) {}, 0.5f, {}},
      {"g cleared", CarriedValue::g, [](ProgramState& s) { s.data.components[1].g = 0; }, 0.5f, {}},
      {"g of a layered component never asks",
       CarriedValue::g,
       [](ProgramState& s) {
         s.data.components[1].Wahl = 0;
         s.data.components[1].g = 0.6f;
       },
       0.5f,
       {}},
      {"g first given",
       CarriedValue::g,
       [](ProgramState& s) { s.data.components[1].g = 0.6f; },
       0,
       {}},
      {"U of an entered window goes to components with g",
       CarriedValue::U,
       [](ProgramState& s) {
         auto& c = s.data.components;
         c[1].Wahl = 2;
         c[1].U = 1.0f;
         c[2].U = c[3].U = 1.3f;
         c[3].g = 0;
       },
       1.3f,
       {2}},
      {"U of an entered opaque component",
       CarriedValue::U,
       [](ProgramState& s) {
         auto& c = s.data.components;
         c[1].Wahl = 2;
         c[1].g = 0;
         c[1].U = 1.0f;
         c[2].U = 1.3f;
       },
       1.3f,
       {}},
      {"U of a computed window",
       CarriedValue::U,
       [](ProgramState& s) {
         s.data.components[1].U = 1.0f;
         s.data.components[2].U = 1.3f;
       },
       1.3f,
       {}},
      {"Uf",
       CarriedValue::Urah,
       [](ProgramState& s) { s.data.components[1].Urah = 1.2f; },
       1.5f,
       {2, 3, 4, 5}},
      {"Psig",
       CarriedValue::Psivrb,
       [](ProgramState& s) {
         s.data.components[1].Psivrb = 0.04f;
         s.data.components[4].Psivrb = 0.0511f;
       },
       0.05f,
       {2, 3, 5}},
      {"Psig of an entered window",
       CarriedValue::Psivrb,
       [](ProgramState& s) {
         s.data.components[1].Wahl = 2;
         s.data.components[1].Psivrb = 0.04f;
       },
       0.05f,
       {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // SetUp runs again so each case starts from five freshly computed windows.
    SetUp();
    state->data.components[1].Uglas = 1.1f;
    k.edit(*state);
    EXPECT_EQ(CarryOverTargets(*state, 1, k.which, k.oldValue), k.targets);
    ScriptedAsker asker({Answer::Yes});
    EXPECT_EQ(OfferCarryOver(*state, 1, k.which, k.oldValue, asker).changed, k.targets);
    EXPECT_EQ(asker.asked.size(), k.targets.empty() ? 0u : 1u);
  }
}

// g and U are copied without recomputing, so U(2) stays the same. One asker answers both
// questions, and Language 1 gives the French title.
TEST_F(CarryOverTest, GAndUAreSetWithoutRecomputing) {
  auto& c = state->data.components;
  c[1].g = 0.6f;
  const float u2 = U(2);
  ScriptedAsker asker({Answer::Yes, Answer::Yes});
  OfferCarryOver(*state, 1, CarriedValue::g, 0.5f, asker);
  EXPECT_FLOAT_EQ(c[2].g, 0.6f);
  EXPECT_EQ(U(2), u2);
  EXPECT_EQ(asker.asked[0].title, "Glas-g-Werte ersetzen");
  EXPECT_EQ(asker.asked[0].text.de.substr(0, 40), "Sie haben den bisherigen Wert g= .5  dur");

  c[1].Wahl = 2;
  c[1].U = 1.1f;
  c[2].U = 1.3f;
  state->Language = 1;
  OfferCarryOver(*state, 1, CarriedValue::U, 1.3f, asker);
  EXPECT_FLOAT_EQ(c[2].U, 1.1f);
  EXPECT_EQ(asker.asked[1].title, "Remplacer valeurs U des fenêtres");
}

// Component 2's 3e38 * 10 overflows when it is recomputed. The failure text comes back, and 2
// still counts as changed and turns invalid, while 3 is recomputed and stays valid.
TEST_F(CarryOverTest, ARecomputationFailureIsReported) {
  Component& c = state->data.components[2];
  c.Bmau = c.Hmau = 0.1f;
  c.Psivrb = 3e38f;
  c.Lvrb = 10;
  ScriptedAsker asker({Answer::Yes});
  const CarryOverResult r = OfferCarryOver(*state, 1, CarriedValue::Uglas, 1.1f, asker);
  EXPECT_EQ(r.failure, "Fehler Überlauf");
  EXPECT_EQ(r.changed, (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(c.Valid, flagFalse);
  EXPECT_EQ(state->data.components[3].Valid, flagTrue);
}

TEST(CarryOverRemembered, OnlyWhereTheTypeCarriesTheValue) {
  Component c;
  c.g = 0.5f;
  c.U = 1.2f;
  c.Uglas = 1.1f;
  c.Urah = 1.4f;
  c.Psivrb = 0.05f;
  struct Case {
    std::int16_t Wahl;
    float g, U;
  };
  // g is remembered for Wahl 1 and 2, and U only for Wahl 2; any other type gives 0. Ug, Uf and
  // Psig are remembered for every type.
  for (const Case& k : {Case{0, 0, 0}, Case{1, 0.5f, 0}, Case{2, 0.5f, 1.2f}, Case{5, 0, 0}}) {
    SCOPED_TRACE(k.Wahl);
    c.Wahl = k.Wahl;
    EXPECT_EQ(RememberedValue(c, CarriedValue::g), k.g);
    EXPECT_EQ(RememberedValue(c, CarriedValue::U), k.U);
    EXPECT_EQ(RememberedValue(c, CarriedValue::Uglas), 1.1f);
    EXPECT_EQ(RememberedValue(c, CarriedValue::Urah), 1.4f);
    EXPECT_EQ(RememberedValue(c, CarriedValue::Psivrb), 0.05f);
  }
}

}  // namespace
}  // namespace orva
