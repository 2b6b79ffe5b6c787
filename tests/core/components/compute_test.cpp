// Computing one component: layered U-values with one and two sections, air layers, the checks
// and their messages, door recognition, arithmetic failures and the order of the steps.
#include "components/compute.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "text/evalinput.h"

namespace orva {
namespace {

struct LayerRow {
  // Code2 defaults to 0, so a row without it has no section-2 material.
  float d;   // m
  int code;  // section 1
  int code2 = 0;
};

class ComputeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = std::make_unique<ProgramState>();
    auto& m = state->data.materials;
    // Materials 3 to 6 have λ 0, and the marker in their names (<->, -'-, -.-, none) selects the
    // air-layer rule tested below. Material 12's tiny λ makes its resistance overflow.
    m[1] = {"Mineralwolle", 30, 0.04f, ""};
    m[2] = {"Stahlbeton", 2400, 2.3f, ""};
    m[3] = {"Luftschicht <-> horizontal", 1, 0, ""};
    m[4] = {"Luftschicht -'- aufwärts", 1, 0, ""};
    m[5] = {"Luftschicht -.- abwärts", 1, 0, ""};
    m[6] = {"Luftschicht ohne Richtung", 1, 0, ""};
    m[10] = {"Dicht", 2000, 2.0f, ""};
    m[11] = {"Leicht", 500, 0.5f, ""};
    m[12] = {"Fast leitet nichts", 10, 1e-40f, ""};
    m[13] = {"Halb", 1000, 1.0f, ""};
  }

  // A layered component against outside air with norm surface resistances.
  Component& layered(int i, std::vector<LayerRow> layers, float fa1 = 0) {
    // Norm resistances Rsi 0.13 and Rse 0.04 with B 1; rows are written from 1 on, and row 0 stays
    // free for the total.
    Component& c = state->data.components[i];
    c.Bauteilbez = "Aussenwand";
    c.Wahl = 0;
    c.B = 1;
    c.R[0][0] = 0.13f;
    c.R[10][0] = 0.04f;
    c.Fa1 = fa1;
    for (std::size_t k = 0; k < layers.size(); ++k) {
      c.D[k + 1] = layers[k].d;
      c.Co[k + 1] = {static_cast<std::int16_t>(layers[k].code),
                     static_cast<std::int16_t>(layers[k].code2)};
    }
    return c;
  }

  // A component whose U is entered, free of messages until a case changes it.
  Component& entered(int i) {
    // Wahl 2 with U 0.3, B 1 and a name passes every check, so each case can add a single fault.
    Component& c = state->data.components[i];
    c.Bauteilbez = "Aussenwand";
    c.Wahl = 2;
    c.U = 0.3f;
    c.B = 1;
    return c;
  }

  std::optional<std::string> compute(int i, bool editorActive = false) {
    // Returns a text only when the computation ends on an arithmetic failure; checks report
    // through lines and Valid.
    return ComputeComponent(*state, i, lines, editorActive);
  }

  std::unique_ptr<ProgramState> state;
  MessageLines lines;
};

TEST_F(ComputeTest, OneSectionGivesTheReciprocalOfTheTotalResistance) {
  Component& c = layered(1, {{0.2f, 1}});
  EXPECT_EQ(compute(1), std::nullopt);
  EXPECT_EQ(c.Valid, flagTrue);
  EXPECT_EQ(c.LayerCount, 1);
  // 0.2 m over λ 0.04 gives R 5, and Rtb adds 0.13 + 0.04 to reach 5.17.
  EXPECT_FLOAT_EQ(c.R[1][0], 5.0f);
  EXPECT_FLOAT_EQ(c.Rtb[0], 5.17f);
  EXPECT_FLOAT_EQ(c.U, 0.19342359f);  // 1 / 5.17
  EXPECT_EQ(FormatField(c.U, 6, 3), " 0.193");
  // D[0] receives the sum of the layer thicknesses in use.
  EXPECT_FLOAT_EQ(c.D[0], 0.2f);
  EXPECT_EQ(c.Ro, 0);
  EXPECT_EQ(c.Ru, 0);
  EXPECT_EQ(lines.error, BiText{});
  EXPECT_EQ(lines.warning, BiText{});
}

TEST_F(ComputeTest, TheLayerListEndsAtTheFirstEmptyCodeAndSumsTheThickness) {
  Component& c = layered(1, {{0.01f, 13}, {0.2f, 2}, {0.16f, 1}, {0.5f, 0}, {0.3f, 2}});
  compute(1);
  EXPECT_EQ(c.LayerCount, 3);
  EXPECT_FLOAT_EQ(c.D[0], 0.37f);
  // 0.17 + 0.01 + 0.2/2.3 + 4: the layers after the gap do not count.
  EXPECT_NEAR(c.Rtb[0], 4.266956, 1e-6);
  EXPECT_NEAR(c.U, 1 / 4.266956, 1e-6);

  Component& full = layered(2, {{0.01f, 13},
                                {0.01f, 13},
                                {0.01f, 13},
                                {0.01f, 13},
                                {0.01f, 13},
                                {0.01f, 13},
                                {0.01f, 13},
                                {0.01f, 13},
                                {0.01f, 13}});
  compute(2);
  // All nine rows are in use, and their thicknesses sum to 0.09 in D[0].
  EXPECT_EQ(full.LayerCount, 9);
  EXPECT_FLOAT_EQ(full.D[0], 0.09f);
}

TEST_F(ComputeTest, AirLayersTakeTheConvectionMinimumOfTheirMarker) {
  struct Case {
    int code;
    float d;
    double R;  // 1 / (hc + 4.173)
    BiText error;
  };
  const BiText unmarked{" Definition Code  6 ??", " Definition Code  6 ??"};
  const Case cases[] = {
      {3, 0.05f, 1 / (1.25 + 4.173), {}},     // <->: 0.5 raised to 1.25
      {4, 0.05f, 1 / (1.95 + 4.173), {}},     // -'-: raised to 1.95
      {5, 0.05f, 1 / (0.5 + 4.173), {}},      // -.-: 0.12/0.05^0.44 = 0.4484 stays below 0.5
      {5, 0.2f, 1 / (0.243628 + 4.173), {}},  // -.-: 0.125 raised to 0.12/0.2^0.44
      {4, 0.01f, 1 / (2.5 + 4.173), {}},      // -'-: 2.5 is already above the minimum
      {6, 0.05f, 1 / (0.5 + 4.173), unmarked},
  };
  for (const Case& k : cases) {
    // The trace names the material and thickness, since several cases share a code.
    SCOPED_TRACE(state->data.materials[k.code].Name + " d=" + std::to_string(k.d));
    Component& c = layered(1, {{k.d, k.code}});
    compute(1);
    EXPECT_NEAR(c.R[1][0], k.R, 2e-6);
    EXPECT_NEAR(c.Rtb[0], 0.17 + k.R, 2e-6);
    EXPECT_EQ(lines.error, k.error);
    EXPECT_EQ(c.Valid, k.error.de.empty() ? flagTrue : flagFalse);
  }
  const Component& c = state->data.components[1];
  // The last case left R = 1/4.673, which prints with three decimals as 0.214.
  EXPECT_EQ(FormatField(c.R[1][0], 6, 3), " 0.214");
}

TEST_F(ComputeTest, AnAirLayerWithoutThicknessAddsNothing) {
  Component& c = layered(1, {{0, 3}, {0.2f, 1}});
  compute(1);
  // An air layer of thickness 0 gets R 0 and leaves Rtb at 0.17 + 5.
  EXPECT_EQ(c.R[1][0], 0);
  EXPECT_FLOAT_EQ(c.Rtb[0], 5.17f);
}

TEST_F(ComputeTest, UndefinedCodesAreErrorsInBothLanguagesAndAddNothing) {
  struct Case {
    int code;
    const char* de;
    const char* fr;
  };
  const Case cases[] = {
      {77, " unzulässiger Code  77", " Code inadmissible  77"},
      {1300, " unzulässiger Code  1300", " Code inadmissible  1300"},
      {-5, " unzulässiger Code -5", " Code inadmissible -5"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    Component& c = layered(1, {{0.2f, 1}, {0.1f, k.code}});
    // A stale R from before must be cleared, not left in the sum.
    c.R[2][0] = 9;  // left over from an earlier computation
    compute(1);
    // The code is printed right-aligned after a space, so a negative code takes the space with its
    // sign.
    EXPECT_EQ(lines.error, (BiText{k.de, k.fr}));
    EXPECT_EQ(c.Valid, flagFalse);
    EXPECT_EQ(c.R[2][0], 0);
    EXPECT_FLOAT_EQ(c.Rtb[0], 5.17f);
  }
}

TEST_F(ComputeTest, ThicknessOutsideItsRangeIsAnError) {
  // Thicknesses must lie in 0 to 9.9 m; just outside either end is an error.
  for (float d : {-0.01f, 9.91f}) {
    SCOPED_TRACE(d);
    Component& c = layered(1, {{0.2f, 1}, {d, 2}});
    compute(1);
    EXPECT_EQ(lines.error.de, " d ???");
    EXPECT_EQ(c.Valid, flagFalse);
  }
  const Component& c = layered(1, {{0.2f, 1}, {9.9f, 2}});
  compute(1);
  EXPECT_EQ(lines.error, BiText{});
  // 9.9 is still accepted, and D[0] = 0.2 + 9.9.
  EXPECT_FLOAT_EQ(c.D[0], 10.1f);
}

TEST_F(ComputeTest, SurfaceResistanceRules) {
  struct Case {
    float B, Rsi, Rse;
    const char* error;
    const char* warning;
  };
  // With B 1, Rse 0 and 0.02 are errors, and values off 0.04 or 0.13 warn. Small deviations such
  // as 0.125 and 0.1301 pass. With B below 1, Rse 0 is fine. Both warnings are appended in one
  // line.
  const Case cases[] = {
      {1, 0.13f, 0.04f, "", ""},
      {1, 0.13f, 0.13f, "", ""},
      {1, 0.13f, 0.02f, " B <--> Rse ???", " Kein Norm-Rse  "},
      {1, 0.13f, 0, " B <--> Rse ???", ""},
      {1, 0.13f, 0.10f, "", " Kein Norm-Rse  "},
      {0.5f, 0.13f, 0, "", ""},
      {0.5f, 0.13f, 0.02f, "", " Kein Norm-Rse  "},
      {1, 0.125f, 0.0399f, "", ""},
      {1, 0.1301f, 0.04f, "", ""},
      {1, 0.12f, 0.04f, "", " Kein Norm-Rsi  "},
      {1, 0.14f, 0.05f, "", " Kein Norm-Rsi   Kein Norm-Rse  "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "B " << k.B << " Rsi " << k.Rsi << " Rse " << k.Rse);
    Component& c = layered(1, {{0.2f, 1}});
    c.B = k.B;
    c.R[0][0] = k.Rsi;
    c.R[10][0] = k.Rse;
    compute(1);
    EXPECT_EQ(lines.error.de, k.error);
    EXPECT_EQ(lines.warning.de, k.warning);
    EXPECT_EQ(c.Valid, *k.error ? flagFalse : flagTrue);
  }
  layered(1, {{0.2f, 1}}).R[10][0] = 0.10f;
  compute(1);
  EXPECT_EQ(lines.warning.fr, " Rse non conforme  ");
  layered(1, {{0.2f, 1}}).R[0][0] = 0.10f;
  compute(1);
  EXPECT_EQ(lines.warning.fr, " Rsi non conforme  ");
}

// Two crossed layers: Rtb 0.25 + 0.625 + 2.5 = 3.375 in both sections, so Ro = 3.375; each layer
// has λ'' = 1.25 and adds 1, so Ru = 0.25 + 2 = 2.25 and Ro/Ru = 1.5 exactly.
TEST_F(ComputeTest, TwoSectionsTakeTheMeanOfUpperAndLowerLimit) {
  struct Case {
    float Rsi, Rse;
    double Ro, Ru;
    bool warned;
  };
  const Case cases[] = {
      {0.125f, 0.125f, 3.375, 2.25, false},  // 1.5 exactly
      {0.16f, 0.04f, 3.325, 2.2, true},      // 1.511
      {0.13f, 0.13f, 3.385, 2.26, false},    // 1.498
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "Rsi " << k.Rsi << " Rse " << k.Rse);
    // Row 1 has material 10 in section 1 and 11 in section 2, and row 2 swaps them, so both
    // sections reach the same Rtb.
    Component& c = layered(1, {{1.25f, 10, 11}, {1.25f, 11, 10}}, 0.5f);
    c.R[0][0] = k.Rsi;
    c.R[10][0] = k.Rse;
    compute(1);
    EXPECT_FLOAT_EQ(c.Rtb[0], static_cast<float>(k.Ro));
    EXPECT_FLOAT_EQ(c.Rtb[1], static_cast<float>(k.Ro));
    EXPECT_FLOAT_EQ(c.R[1][1], 2.5f);
    EXPECT_FLOAT_EQ(c.Ro, static_cast<float>(k.Ro));
    EXPECT_FLOAT_EQ(c.Ru, static_cast<float>(k.Ru));
    // U is the reciprocal of the mean of the two limits: 2 / (Ro + Ru).
    EXPECT_FLOAT_EQ(c.U, static_cast<float>(2 / (k.Ro + k.Ru)));
    EXPECT_EQ(c.Valid, flagTrue);
    // The method warning replaces what the warning line held before.
    const BiText roRu{" Rechenmethode ungeeignet (Ro>>Ru)  ",
                      " Méthode de calcul inapte (Ro>>Ru)  "};
    if (k.warned) {
      EXPECT_EQ(lines.warning, roRu);
    } else {
      EXPECT_EQ(lines.warning.de.find("Ro>>Ru"), std::string::npos) << lines.warning.de;
    }
  }
}

TEST_F(ComputeTest, TwoSectionsWithUnequalShares) {
  // Timber frame: 85 % insulation, 15 % wood (λ 0.5 here) between two concrete skins.
  Component& c = layered(1, {{0.02f, 2, 2}, {0.16f, 1, 11}, {0.02f, 2, 2}}, 0.85f);
  compute(1);
  const double skins = 2 * 0.02 / 2.3;
  const double rtb0 = 0.17 + skins + 0.16 / 0.04, rtb1 = 0.17 + skins + 0.16 / 0.5;
  const double ro = 1 / (0.85 / rtb0 + 0.15 / rtb1);
  const double ru = 0.17 + skins + 0.16 / (0.85 * 0.04 + 0.15 * 0.5);
  EXPECT_NEAR(c.Ro, ro, 1e-5);
  EXPECT_NEAR(c.Ru, ru, 1e-5);
  EXPECT_NEAR(c.U, 2 / (ro + ru), 1e-6);
  // Ro/Ru = 2.006/1.655 is no reason for the method warning; U 0.546 is one for comfort.
  EXPECT_EQ(lines.warning.de, " Komfort/Feuchteschutz?  ");
}

// Rtb and Ru are fields: each layer is added to the single they hold, not to a double that is
// stored once at the end. The cases are chosen where the two ways differ in the last bit.
TEST_F(ComputeTest, SectionTotalsAndTheLowerLimitAreSinglesAfterEveryLayer) {
  // Rounds to float after each added layer, as a float field holding the running sum does.
  const auto addTo = [](float sum, double r) { return static_cast<float>(sum + r); };
  const float start = static_cast<float>(0.13 + static_cast<double>(0.04f));
  const float r1 = static_cast<float>(0.2f / static_cast<double>(0.04f));
  const float r2 = static_cast<float>(0.12f / static_cast<double>(2.3f));

  Component& one = layered(1, {{0.2f, 1}, {0.12f, 2}});
  compute(1);
  const float rtb = addTo(addTo(start, r1), r2);
  EXPECT_EQ(one.Rtb[0], rtb);  // 5.22217417, not 5.22217369
  EXPECT_EQ(one.U, static_cast<float>(1 / static_cast<double>(rtb)));

  // Section 1 insulation, section 2 λ 0.5, then concrete in both, half and half.
  Component& two = layered(2, {{0.2f, 1, 11}, {0.2f, 2, 2}}, 0.5f);
  compute(2);
  const double mixed1 = 0.5 * 0.04f + 0.5 * 0.5f, mixed2 = 0.5 * 2.3f + 0.5 * 2.3f;
  const float ru = addTo(addTo(start, 0.2f / mixed1), 0.2f / mixed2);
  EXPECT_EQ(two.Ru, ru);  // 0.997697234, not 0.997697294
  const float r11 = static_cast<float>(0.2f / static_cast<double>(0.5f));
  const float r21 = static_cast<float>(0.2f / static_cast<double>(2.3f));
  EXPECT_EQ(two.Rtb[1], addTo(addTo(start, r11), r21));
  EXPECT_EQ(two.U, static_cast<float>(2 / (static_cast<double>(two.Ro) + ru)));
}

TEST_F(ComputeTest, ALayerWithoutConductivityRestartsTheLowerLimit) {
  // The air layer of thickness 0 has no conductivity: the sum restarts from 0 there, and the
  // two crossed layers after it still add 1 each.
  Component& c = layered(1, {{0, 3, 3}, {1.25f, 10, 11}, {1.25f, 11, 10}}, 0.5f);
  c.R[0][0] = 0.125f;
  c.R[10][0] = 0.125f;
  compute(1);
  EXPECT_FLOAT_EQ(c.Ro, 3.375f);
  // After the restart Ru is 1 + 1 = 2, so Rsi and Rse are lost from it. 3.375 / 2 is far enough
  // off to warn.
  EXPECT_FLOAT_EQ(c.Ru, 2.0f);
  EXPECT_FLOAT_EQ(c.U, 2 / 5.375f);
  EXPECT_EQ(lines.warning.de, " Rechenmethode ungeeignet (Ro>>Ru)  ");
}

TEST_F(ComputeTest, TheSecondSectionNeedsItsOwnCodes) {
  Component& c = layered(1, {{0.2f, 1}}, 0.5f);
  compute(1);
  // A share of 0.5 needs section-2 codes, and row 1 has code2 0, which is reported as an
  // inadmissible code 0.
  EXPECT_EQ(lines.error.de, " unzulässiger Code  0");
  EXPECT_EQ(c.Valid, flagFalse);
}

TEST_F(ComputeTest, GeneralChecksAndTheirMessages) {
  struct Case {
    const char* what;
    std::function<void(Component&)> change;
    const char* error;
    const char* warning;
    Flag valid;
  };
  const Case cases[] = {
      {"nothing to say", [](Component&) {}, "", "", flagTrue},
      {"no name", [](Component& c) { c.Bauteilbez.clear(); }, "", " Bez.?  ", flagTrue},
      {"dTh above 25", [](Component& c) { c.Dth = 25.5f; }, " dTh ???", "", flagFalse},
      {"dTh -25", [](Component& c) { c.Dth = -25; }, "", "", flagTrue},
      {"Fabs with g",
       [](Component& c) {
         c.Fabs = 0.5f;
         c.g = 0.5f;
         c.Fa1 = 0.7f;
         c.Fs1 = c.Fs2 = c.Fs3 = 1;
       },
       " Fabs <--> g ???", "", flagFalse},
      {"Fabs without shading", [](Component& c) { c.Fabs = 0.5f; }, " Fabs <--> Fs ???", "",
       flagFalse},
      {"Re without Fabs", [](Component& c) { c.Re = 0.1f; }, " Re <--> Fabs ???", "", flagFalse},
      {"Fs not all set",
       [](Component& c) {
         c.Fs1 = 0.9f;
         c.Fs2 = 0.8f;
       },
       " Fs1,2,3 müssen alle =0, oder alle >0 sein", "", flagFalse},
      {"Fs without Fabs or g", [](Component& c) { c.Fs1 = c.Fs2 = c.Fs3 = 1; }, "", " Fs ?  ",
       flagTrue},
      {"g without Ff: the later error wins", [](Component& c) { c.g = 0.5f; },
       " Wenn g>0 ist, muss Ff>0 sein.", " Fs = 0 ?  ", flagFalse},
      {"Ff without g", [](Component& c) { c.Fa1 = 0.7f; }, " g <--> Ff ???", "", flagFalse},
      {"window name without g", [](Component& c) { c.Bauteilbez = "Dachfenster"; }, "",
       " g = 0 ?  ", flagTrue},
      {"window name beginning FE", [](Component& c) { c.Bauteilbez = "fe 1"; }, "", " g = 0 ?  ",
       flagTrue},
      {"Psi with B 0",
       [](Component& c) {
         c.Wahl = 3;
         c.B = 0;
       },
       "", " B = 0 ?  ", flagTrue},
      {"U 0 is invalid without a message", [](Component& c) { c.U = 0; }, "", "", flagFalse},
      {"U above 99", [](Component& c) { c.U = 99.5f; }, "", "", flagFalse},
      {"U -9 is allowed", [](Component& c) { c.U = -9; }, "", "", flagTrue},
      {"opaque against outside air above 0.405", [](Component& c) { c.U = 0.41f; }, "",
       " Komfort/Feuchteschutz?  ", flagTrue},
      {"door above 0.405",
       [](Component& c) {
         c.Bauteilbez = "Haustür";
         c.U = 1.5f;
       },
       "", "", flagTrue},
      {"door above 2.405",
       [](Component& c) {
         c.Bauteilbez = "Haustür";
         c.U = 2.5f;
       },
       "", " Komfort/Feuchteschutz?  ", flagTrue},
      {"b below 1 up to 2.405",
       [](Component& c) {
         c.B = 0.8f;
         c.U = 2.4f;
       },
       "", "", flagTrue},
      {"Psi against outside air",
       [](Component& c) {
         c.Wahl = 3;
         c.U = 0.5f;
       },
       "", "", flagTrue},
      {"U 25 and more", [](Component& c) { c.U = 25; }, "", "", flagTrue},
      {"warnings are appended",
       [](Component& c) {
         c.Bauteilbez.clear();
         c.Fs1 = c.Fs2 = c.Fs3 = 1;
         c.U = 0.5f;
       },
       "", " Bez.?   Fs ?   Komfort/Feuchteschutz?  ", flagTrue},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Component& c = state->data.components[7];
    c = Component{};
    entered(7);
    k.change(c);
    // Both lines are preset so that the computation must overwrite them, clearing them when it has
    // nothing to say.
    lines.setError({"alt", "vieux"});
    lines.setWarning({"alt", "vieux"});
    EXPECT_EQ(compute(7), std::nullopt);
    EXPECT_EQ(lines.error.de, k.error);
    EXPECT_EQ(lines.warning.de, k.warning);
    EXPECT_EQ(c.Valid, k.valid);
  }
}

TEST_F(ComputeTest, FrenchMessages) {
  struct Case {
    std::function<void(Component&)> change;
    const char* error;
    const char* warning;
  };
  const Case cases[] = {
      {[](Component& c) { c.Bauteilbez.clear(); }, "", " Nom ?  "},
      {[](Component& c) { c.Fs1 = 0.9f; }, " Fs1,2,3 incompatibles", ""},
      {[](Component& c) { c.g = 0.5f; }, " Si g>0, il faut que Ff>0", " Fs = 0 ?  "},
      {[](Component& c) { c.U = 0.5f; }, "", " Confort/humidité?  "},
  };
  for (const Case& k : cases) {
    Component& c = state->data.components[7];
    c = Component{};
    entered(7);
    k.change(c);
    compute(7);
    EXPECT_EQ(lines.error.fr, k.error);
    EXPECT_EQ(lines.warning.fr, k.warning);
  }
}

TEST_F(ComputeTest, AnEmptyComponentIsInvalidAndSaysSoOnlyInTheActiveEditor) {
  Component& c = state->data.components[9];
  // The result is invalid, yet both message lines stay empty outside the editor.
  EXPECT_EQ(compute(9), std::nullopt);
  EXPECT_EQ(c.Valid, flagFalse);
  EXPECT_EQ(lines.error, BiText{});
  EXPECT_EQ(lines.warning, BiText{});

  // With the editor active, the same empty component reports an inadmissible U.
  compute(9, true);
  EXPECT_EQ(c.Valid, flagFalse);
  EXPECT_EQ(lines.error, (BiText{" unzulässiger Wert Wärmedurchgangskoeffizient",
                                 " Valeur inadmissible du coefficient de transmission"}));
}

TEST_F(ComputeTest, NoRsiWithoutHeatingInsideWarnsForNamedLayeredComponents) {
  Component& c = layered(1, {{0.2f, 1}});
  // A named layered component with Rsi 0 and no Dth warns; Dth 5 silences it.
  c.R[0][0] = 0;
  compute(1);
  EXPECT_EQ(lines.warning.de, " dTh <--> Rsi ?  ");
  c.Dth = 5;
  compute(1);
  EXPECT_EQ(lines.warning.de, "");
}

TEST_F(ComputeTest, DoorRecognition) {
  struct Case {
    const char* name;
    std::int16_t Wahl;
    float g;
    std::int16_t door;
  };
  const Case cases[] = {
      {"Innentür", 0, 0, 1},       {"Storen", 0, 0, 0},
      {"Garagentor", 0, 0, 1},     {"Haustuer", 2, 0, 1},
      {"porte d'entrée", 2, 0, 1}, {"Door", 0, 0, 1},
      {"AT Wohnung", 0, 0, 1},     {"-at 2", 0, 0, 1},
      {"IT Keller", 2, 0, 1},      {"-IT", 0, 0, 1},
      {"Wand AT", 0, 0, 0},        {"Aussenwand", 0, 0, 0},
      {"Rolltor Storen", 0, 0, 0}, {"Innentür", 0, 0.5f, 0},
      {"Innentür", 3, 0, 0},       {"Innentür", 4, 0, 0},
      {"INNENTÜR", 0, 0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Component& c = state->data.components[4];
    c = Component{};
    c.Bauteilbez = k.name;
    c.Wahl = k.Wahl;
    c.g = k.g;
    c.U = 1;
    // IsDoor starts at 7 so every case must write it.
    c.IsDoor = 7;
    compute(4);
    // Door names count only for Wahl 0 or 2 with g 0, and AT or IT only at the start ("Wand AT" is
    // not a door).
    EXPECT_EQ(c.IsDoor, k.door);
  }
}

TEST_F(ComputeTest, ArithmeticFailuresEndTheComputationWithFehler) {
  // 0.1 m of a material with λ 1e-40 has a resistance beyond a single.
  Component& c = layered(1, {{0.1f, 12}});
  EXPECT_EQ(compute(1), "Fehler Überlauf");
  EXPECT_EQ(c.Valid, flagFalse);
  EXPECT_EQ(c.U, 0);
  // The same failure is reported in French once the language is 1.
  state->Language = 1;
  EXPECT_EQ(compute(1), "Fehler Dépassement de capacité");

  // A section share of 2 makes 2/Rtb0 - 1/Rtb1 = 0 when Rtb0 = 2 Rtb1.
  state->Language = 0;
  Component& d = layered(2, {{1, 11, 13}}, 2);
  // B, Rsi and Rse are 0 so Rtb0 and Rtb1 are just 1/1 and 1/0.5, ratio 2, giving the zero
  // divisor.
  d.B = 0;
  d.R[0][0] = 0;
  d.R[10][0] = 0;
  EXPECT_EQ(compute(2), "Fehler Division durch Null");
  EXPECT_EQ(d.Valid, flagFalse);
}

TEST_F(ComputeTest, IndicesOutsideTheComponentsAreLeftAlone) {
  state->data.components[0].Valid = flagFalse;
  // Neither index 0 nor index 151 is computed, so component 0 keeps its Valid.
  EXPECT_EQ(compute(0), std::nullopt);
  EXPECT_EQ(compute(151), std::nullopt);
  EXPECT_EQ(state->data.components[0].Valid, flagFalse);
}

// The limit value runs last, and not at all when the window or ground step ends the computation:
// with limit code 0 it sets Umax to 0.
TEST_F(ComputeTest, AnEarlyEndSkipsTheLimitValue) {
  Component& w = state->data.components[3];
  w.Bauteilbez = "Fenster";
  w.Wahl = 1;
  w.Umax[0] = 0.77f;
  w.U = 1.3f;
  // Ro, Ru and Uo are preset so the window step shows it clears them even while it fails.
  w.Ro = w.Ru = w.Uo = 5;
  compute(3);
  EXPECT_EQ(lines.error.de, " kein Mauerlicht");
  EXPECT_EQ(w.Valid, flagFalse);
  EXPECT_FLOAT_EQ(w.Umax[0], 0.77f);
  EXPECT_FLOAT_EQ(w.U, 1.3f);
  EXPECT_EQ(w.Ro + w.Ru + w.Uo, 0);

  // With a wall opening the window step passes, and the limit step with code 0 sets Umax to 0.
  w.Bmau = 1.2f;
  w.Hmau = 1.5f;
  compute(3);
  EXPECT_EQ(w.Umax[0], 0);

  // Soil with λ 0.1 ends the ground step after the layered U was computed.
  state->data.materials[20] = {"Erdreich zu leicht", 1500, 0.1f, ""};
  // Row 2 has thickness 0 and adds nothing, so U is the 1/5.17 of the layered step.
  Component& g = layered(5, {{0.2f, 1}, {0, 20}});
  g.Wahl = 5;
  g.Umax[0] = 0.66f;
  g.Lbo = 10;
  g.Bbo = 8;
  g.Peri = 36;
  g.Famp = 1;
  compute(5);
  EXPECT_EQ(g.Valid, flagFalse);
  EXPECT_FLOAT_EQ(g.Umax[0], 0.66f);
  EXPECT_FLOAT_EQ(g.U, 0.19342359f);
}

}  // namespace
}  // namespace orva

namespace orva {
namespace {

// Every field of a component, floats by their bits, so that -0 and 0 differ.
std::string fieldBits(const Component& c) {
  std::string out = c.Bauteilbez + "|";
  // Each value is bit_cast to an unsigned integer of its own size: floats of 4 bytes, and int16
  // fields of 2.
  const auto add = [&](auto value) {
    out += std::to_string(
               std::bit_cast<std::conditional_t<sizeof(value) == 4, std::uint32_t, std::uint16_t>>(
                   value)) +
           ",";
  };
  for (auto v : {c.Wahl, c.GroundType, c.Valid, c.IsDoor, c.LimitCode, c.Anzglas, c.Betam,
                 c.LayerCount, c.WinResized}) {
    add(v);
  }
  for (float v :
       {c.U,      c.Umax[0], c.Umax[1], c.B,     c.Dth,   c.Fabs,  c.Re,   c.g,    c.Fs1,
        c.Fs2,    c.Fs3,     c.Fa1,     c.Farah, c.Bglas, c.Hglas, c.Bmau, c.Hmau, c.Uglas,
        c.Urah,   c.Psivrb,  c.Lvrb,    c.Lbo,   c.Bbo,   c.Peri,  c.Wall, c.Deq,  c.Deqb,
        c.Zue,    c.Drand,   c.Dn,      c.Rn,    c.Famp,  c.Uo,    c.Ro,   c.Ru,   c.Rtb[0],
        c.Rtb[1], c.Asum,    c.Lsum,    c.QT,    c.QTnet, c.bEff}) {
    add(v);
  }
  // Every layer slot, in use or not, takes part, as do both sections of each R row.
  for (const auto& layer : c.Co) add(layer[0]), add(layer[1]);
  for (float v : c.D) add(v);
  for (const auto& r : c.R) add(r[0]), add(r[1]);
  return out;
}

// The balance's recompute takes empty slots without computing them: every slot, empty or
// nearly so, must end exactly as the full computation leaves it.
TEST(ComputeAllComponents, EmptySlotsEndAsTheComputationLeavesThem) {
  // Slot i + 1 gets the i-th setup. The later slots of the array stay default and are computed by
  // both states alike.
  std::vector<std::function<void(Component&)>> slots = {
      [](Component&) {},
      [](Component& c) { c.R[0][0] = -0.f; },
      [](Component& c) { c.R[0][0] = -0.f, c.R[layerMax + 1][0] = -0.f; },
      [](Component& c) { c.R[0][0] = 0.13f; },
      [](Component& c) { c.Fa1 = -0.f, c.B = 1, c.Dth = 30, c.Fabs = 0.5f; },
      [](Component& c) { c.Fa1 = 0.5f; },
      [](Component& c) { c.LimitCode = -3; },
      [](Component& c) { c.Bauteilbez = "Tor"; },
      [](Component& c) { c.g = std::numeric_limits<float>::quiet_NaN(); },
      [](Component& c) { c.U = 1.5f, c.Valid = flagTrue, c.IsDoor = 1, c.Umax[0] = 0.3f; },
      [](Component& c) { c.Wahl = 2, c.U = 0.8f; },
      [](Component& c) { c.Co[2][0] = 4, c.D[2] = 0.1f, c.LayerCount = 3; },
  };
  auto full = std::make_unique<ProgramState>();
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i](full->data.components[i + 1]);
  // The quick state is a copy taken before anything is computed, so both start from identical
  // slots.
  auto quick = std::make_unique<ProgramState>(*full);
  MessageLines lines;
  // The reference computes every slot, empty or not, one by one.
  for (int i = 1; i <= componentMax; ++i) ASSERT_FALSE(ComputeComponent(*full, i, lines));
  ComputedSlots computed;
  // ComputeAllComponents fills computed with the slots it actually computed, which the list below
  // checks.
  ASSERT_FALSE(ComputeAllComponents(*quick, &computed));
  for (int i = 1; i <= componentMax; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fieldBits(quick->data.components[i]), fieldBits(full->data.components[i]));
  }
  // Computed: Rsi, Fa1, LimitCode, a name, g not comparable with 0, Wahl. Taken as empty: what
  // only the computation sets (U, Valid, IsDoor, Umax), a second layer without a first, Fa1 -0.
  const std::vector<std::int16_t> expected = {4, 6, 7, 8, 9, 11};
  const auto list = computed.list();
  EXPECT_EQ(std::vector<std::int16_t>(list.begin(), list.end()), expected);
}

}  // namespace
}  // namespace orva
