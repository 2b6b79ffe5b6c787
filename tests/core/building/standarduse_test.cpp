// Zone standard use: category fill, qth, field rules, activation defaults, change check, texts.
#include "building/standarduse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "building/identification.h"
#include "text/number.h"

namespace orva {
namespace {

constexpr float renovation = 1.4f;
// The table category the tests choose; its column holds the plain values.
constexpr int office = 3;

// Category 3 of a usage standard in MJ, with the renovation factor 1.4.
void usageStandard(UsageStandard& s) {
  s.CategoryName[0] = "SIA 380/1:2009 Thermische Energie im Hochbau";
  for (int k = 1; k <= categoryMax; ++k) s.CategoryName[k] = "Kategorie " + std::to_string(k);
  // Column 3 gets these values unchanged; every other column k adds k. Category 1's Ap is thus 15
  // + 1 = 16, so reading the wrong column shows.
  const float office3[] = {20, 15, 80, 6, 80, 0.9f, 0.7f, 25, 0, 0, 1, 15};
  for (int row = 0; row < 12; ++row) {
    for (int k = 1; k < 13; ++k) s.CategoryValue[row][k] = office3[row] + (k == office ? 0 : k);
  }
  s.Const[3] = renovation;
}

class StandardUse : public ::testing::Test {
 protected:
  StandardUse() { reset(); }

  // Rebuilds the state with two zones of category 13: Ti 20, Ap 30, fv 1, CAE 0.3 and fli 1, plus
  // an empty window and message lines. Cases call it to start from the same values.
  void reset() {
    state = std::make_unique<ProgramState>();
    usageStandard(state->data.standard);
    state->data.project.ZoneCount = 2;
    for (int z = 1; z <= 2; ++z) {
      ZoneStandard& s = zone(z);
      s.Gek = 13;
      s.Ti = 20;
      s.Ap = 30;
      s.fv = 1;
      s.CAE = 0.3f;
      s.fli = 1;
    }
    window = {};
    lines.clear();
  }

  ZoneStandard& zone(int z) { return state->data.zoneStandards[z]; }

  // LeaveStandardField returns an optional message; the category change below expects none.
  std::optional<std::string> leave(int z, StandardField field, const std::string& text) {
    return LeaveStandardField(*state, window, z, field, text, lines);
  }

  std::unique_ptr<ProgramState> state;
  StandardWindow window;
  MessageLines lines;
};

TEST_F(StandardUse, ChoosingATableCategoryOverwritesTheHandEnteredValues) {
  ZoneStandard& s = zone(1);
  s = {};
  s.Gek = 13;
  s.Ti = 18, s.Ap = 50, s.Qp = 60, s.tp = 10, s.Eel[0] = 40, s.fel = 0.5f, s.q = 1.1f;
  s.qinf = 0.3f, s.a0 = 2, s.tau0 = 20, s.gamma0 = 3, s.m = 1.5f;
  s.Fs4Var = flagTrue;
  s.Fs4[1][9] = 0.6f;
  s.Fs4[7][4] = 0.5f;
  s.etav = 0.5f, s.fv = 0.9f, s.dTi = 1, s.CAE = 0.15f, s.fli = renovation;
  // Activates first so the window holds the values before the category change.
  ActivateStandard(*state, window, lines);

  EXPECT_EQ(leave(1, StandardField::Gek, "3"), std::nullopt);
  EXPECT_EQ(s.Gek, office);
  EXPECT_EQ(s.Ti, 20);
  EXPECT_EQ(s.Ap, 15);
  EXPECT_EQ(s.Qp, 80);
  EXPECT_EQ(s.tp, 6);
  EXPECT_EQ(s.Eel[0], 80);
  EXPECT_EQ(s.fel, 0.9f);
  EXPECT_EQ(s.q, 0.7f);
  EXPECT_EQ(s.a0, 1);
  EXPECT_EQ(s.tau0, 15);
  // qinf 0.15 and gamma0 10 appear nowhere in the category table, so the fill sets them by itself.
  EXPECT_EQ(s.qinf, 0.15f);
  EXPECT_EQ(s.Fs4Var, flagFalse);
  EXPECT_EQ(s.Fs4[1][9], 1);
  EXPECT_EQ(s.Fs4[7][4], 0.5f) << "only the single value is set";
  EXPECT_EQ(s.gamma0, 10);
  EXPECT_EQ(s.m, 0);
  // The values the standard leaves to the designer stay.
  EXPECT_EQ(s.etav, 0.5f);
  EXPECT_EQ(s.fv, 0.9f);
  EXPECT_EQ(s.dTi, 1);
  EXPECT_EQ(s.CAE, 0.15f);
  EXPECT_EQ(s.fli, renovation);
  // qth = 0.15 + (0.7 − 0.15) · 0.5 / 0.9 ≈ 0.456, computed in double and stored as float.
  const double qinf = 0.15f;
  EXPECT_EQ(s.qth, static_cast<float>(qinf + (double{0.7f} - qinf) * (1 - 0.5) / double{0.9f}));
  EXPECT_EQ(CategoryNameOf(*state, 1), "Kategorie 3");
  EXPECT_EQ(state->app.Modified, flagTrue);
  // A category change marks the project modified and invalidates the balance.
  EXPECT_EQ(state->data.project.Valid, flagFalse);
}

TEST_F(StandardUse, TableCategoriesLockTheirFieldsAndTheVarBox) {
  zone(1).Gek = office;
  for (StandardField f : {StandardField::Ti, StandardField::q, StandardField::qinf,
                          StandardField::gamma0, StandardField::Fs4}) {
    EXPECT_FALSE(StandardFieldEnabled(zone(1), f));
    // Category 13 leaves these fields open for hand entry.
    EXPECT_TRUE(StandardFieldEnabled(zone(2), f)) << "category 13";
  }
  for (StandardField f : {StandardField::Gek, StandardField::etav, StandardField::fv,
                          StandardField::dTi, StandardField::CAE, StandardField::fli}) {
    EXPECT_TRUE(StandardFieldEnabled(zone(1), f));
  }
  EXPECT_FALSE(Fs4VarEnabled(zone(1)));
  EXPECT_TRUE(Fs4VarEnabled(zone(2)));
  zone(2).Fs4Var = flagTrue;
  // Once Fs4Var is set, the single Fs4 field is locked too.
  EXPECT_FALSE(StandardFieldEnabled(zone(2), StandardField::Fs4)) << "locked while variable";
}

TEST_F(StandardUse, TheFillResetsAVentilationEffectivenessOutOfRange) {
  struct Case {
    float fv;
    bool reset;
  };
  // fv must lie between 0.01 and 1.21 inclusive; 0, 0.005 and 1.3 fall outside.
  const Case cases[] = {{0, true}, {0.005f, true}, {0.01f, false}, {1.21f, false}, {1.3f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fv);
    ZoneStandard& s = zone(1);
    s.Gek = office;
    s.fv = c.fv;
    s.etav = 0.6f;
    s.qth = 0.2f;
    FillCategory(*state, 1);
    EXPECT_EQ(s.fv, c.reset ? 1.f : c.fv);
    EXPECT_EQ(s.etav, c.reset ? 0.f : 0.6f);
    // A reset to fv 1 and etav 0 turns qth into q itself: 0.15 + 0.55 · 1 / 1 = 0.7.
    EXPECT_EQ(s.qth, c.reset ? 0.7f : 0.2f);
  }
}

TEST_F(StandardUse, ThermallyEffectiveAirflow) {
  struct Case {
    float q, qinf, etav, fv;
    float qth;
  };
  // 0.15 + 0.55 · 0.2 / 1 = 0.26. With etav 0 and fv 0.5: 0.15 + 0.55 / 0.5 = 1.25. etav 1 leaves
  // only qinf, and fv 0 gives 0.
  const Case cases[] = {
      {0.7f, 0.15f, 0.8f, 1, 0.26f},
      {0.7f, 0.15f, 0, 0.5f, 1.25f},
      {0.7f, 0.15f, 1, 1, 0.15f},
      {0.7f, 0.15f, 0.8f, 0, 0},  // no effectiveness, no airflow
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.q << " " << c.qinf << " " << c.etav << " " << c.fv);
    ZoneStandard& s = zone(2);
    s.q = c.q, s.qinf = c.qinf, s.etav = c.etav, s.fv = c.fv;
    EXPECT_EQ(NcalcQth(*state), std::nullopt);
    EXPECT_NEAR(s.qth, c.qth, 1e-6);
  }
}

TEST_F(StandardUse, AnAirflowBeyondASingleEndsTheComputation) {
  // q − qinf, about 6e38, exceeds the float range, and NcalcQth reports the overflow text.
  zone(1).q = 3e38f;
  zone(1).qinf = -3e38f;
  zone(1).fv = 0.01f;
  EXPECT_EQ(NcalcQth(*state), "Fehler Überlauf");
}

TEST_F(StandardUse, FieldRulesOnLeaving) {
  struct Case {
    StandardField field;
    const char* typed;
    float stored;
  };
  // Expected rules: Gek is clamped to 1–13 and truncated, with text giving 1. q outside 0–4
  // becomes 0.7. A qinf of 0.5 becomes 0.15. etav outside 0–1 becomes 0. fv outside 0.01–1.21
  // becomes 1. dTi is clamped to 0–2. CAE at 0.002 or 1.5 becomes 0.08. Fs4 of 0 or 1.3 becomes 1.
  const Case cases[] = {
      {StandardField::Gek, "0", 1},
      {StandardField::Gek, "14", 13},
      {StandardField::Gek, "2.5", 2},
      {StandardField::Gek, "viel", 1},
      {StandardField::Ap, "0.5", 1},
      {StandardField::Ap, "12", 12},
      {StandardField::q, "-1", 0.7f},
      {StandardField::q, "4.5", 0.7f},
      {StandardField::q, "4", 4},
      {StandardField::qinf, "0.5", 0.15f},
      {StandardField::qinf, "0.4", 0.4f},
      {StandardField::etav, "1.2", 0},
      {StandardField::etav, "-0.1", 0},
      {StandardField::etav, "0.75", 0.75f},
      {StandardField::fv, "0.005", 1},
      {StandardField::fv, "0.01", 0.01f},
      {StandardField::fv, "1.21", 1.21f},
      {StandardField::fv, "1.3", 1},
      {StandardField::dTi, "-1", 0},
      {StandardField::dTi, "3", 2},
      {StandardField::CAE, "0.002", 0.08f},
      {StandardField::CAE, "1.5", 0.08f},
      {StandardField::CAE, "0.005", 0.005f},
      {StandardField::gamma0, "0.5", 1},
      {StandardField::m, "-2", 0},
      {StandardField::Fs4, "0", 1},
      {StandardField::Fs4, "1.3", 1},
      {StandardField::Fs4, "1.2", 1.2f},
      {StandardField::Ti, "abc", 0},
      {StandardField::tau0, "12", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.field) << " " << c.typed);
    reset();
    ActivateStandard(*state, window, lines);
    leave(2, c.field, c.typed);
    // Compares the field's text with NumberText of the expected stored value.
    const std::string shown = StandardFieldText(*state, 2, c.field);
    EXPECT_EQ(shown, NumberText(c.stored));
  }
}

TEST_F(StandardUse, CAEFallsBackTo008InEitherUnit) {
  // The 0.08 fallback is the same whatever unit the header line names.
  for (const char* unit : {"MJ", "kWh"}) {
    SCOPED_TRACE(unit);
    reset();
    state->data.standard.HeaderLine[0] = unit;
    leave(1, StandardField::CAE, "0.002");
    EXPECT_EQ(zone(1).CAE, 0.08f);
  }
}

TEST_F(StandardUse, FliIsEitherOneOrTheRenovationValue) {
  struct Case {
    const char* name;
    std::int16_t kind;
    float renovationValue;
    const char* typed;
    float fli;
    bool misfit;
  };
  // A value between 1 and the renovation value becomes 1; one above it becomes that value, rounded
  // to two decimals (1.456 → 1.46); 1.40005 stays within the margin.
  const Case cases[] = {
      {"between 1 and the renovation value", artNewBuilding, 1.4f, "1.2", 1, false},
      {"above the renovation value", artConversion, 1.4f, "1.6", 1.4f, false},
      {"the renovation value for a new building", artNewBuilding, 1.4f, "1.4", 1.4f, true},
      {"1 for a change of use", artChangeOfUse, 1.4f, "1", 1, true},
      {"below 1", artConversion, 1.4f, "0.5", 1, true},
      {"no kind chosen", artNone, 1.4f, "1.4", 1.4f, false},
      {"the limit is rounded to 2 decimals", artConversion, 1.456f, "2", 1.46f, false},
      {"just above within the margin", artConversion, 1.4f, "1.40005", 1.40005f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    state->data.project.ArtVorhaben = c.kind;
    state->data.standard.Const[3] = c.renovationValue;
    // A stale warning is set first. Leaving the field must either replace it with the misfit
    // warning or clear it.
    lines.setWarning({"alt", "vieux"});
    leave(1, StandardField::fli, c.typed);
    EXPECT_FLOAT_EQ(zone(1).fli, c.fli);
    const BiText misfit{" f li  passt nicht zur Art des Bauvorhabens",
                        " f li  n'est pas à la mesure de la nature des travaux"};
    EXPECT_EQ(lines.warning, c.misfit ? misfit : BiText{});
  }
}

TEST_F(StandardUse, ActivationCompletesEveryZone) {
  state->data.project.ZoneCount = 3;
  // A zone never opened has category 0; activation sets category 1 and fills it from column 1.
  zone(1) = {};  // never opened: category 0
  zone(2).CAE = 0;
  zone(2).fli = 0;
  zone(3) = zone(2);
  zone(3).CAE = 0.5f;
  zone(3).fli = 1.2f;
  state->data.project.ArtVorhaben = artChangeOfUse;
  ActivateStandard(*state, window, lines);

  EXPECT_EQ(zone(1).Gek, 1);
  EXPECT_EQ(zone(1).Ap, 16) << "filled from category 1";
  EXPECT_EQ(zone(1).gamma0, 10);
  EXPECT_EQ(zone(1).CAE, 0.3f);
  EXPECT_EQ(zone(1).fli, renovation);
  EXPECT_EQ(zone(2).CAE, 0.3f);
  EXPECT_EQ(zone(2).fli, renovation);
  EXPECT_EQ(zone(3).CAE, 0.5f) << "an entered value stays";
  EXPECT_EQ(zone(3).fli, 1.2f);
  // Zone 3's fli 1.2 is neither 1 nor 1.4, but category 13 draws no question.
  EXPECT_EQ(lines.warning, BiText{}) << "zone 3 is of category 13";
  EXPECT_EQ(state->app.Modified, flagFalse) << "the defaults alone are no change";

  reset();
  state->data.standard.HeaderLine[0] = "kWh";
  zone(1).CAE = 0;
  ActivateStandard(*state, window, lines);
  // With a kWh header, a missing CAE defaults to 0.08 instead of 0.3.
  EXPECT_EQ(zone(1).CAE, 0.08f);
}

TEST_F(StandardUse, ActivationQuestionsAnFliThatIsNeitherFactor) {
  struct Case {
    std::int16_t gek;
    float fli;
    bool warned;
  };
  // On a table category, 1.2 and 1.402 draw the question, while 1.4005 lies within 0.001 of 1.4
  // and passes. Category 13 is never questioned.
  const Case cases[] = {
      {office, 1.2f, true},   {office, 1, false}, {office, 1.4005f, false},
      {office, 1.402f, true}, {13, 1.2f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gek << " " << c.fli);
    reset();
    zone(2).Gek = c.gek;
    zone(2).fli = c.fli;
    ActivateStandard(*state, window, lines);
    const BiText question{" f li ?  ", " f li ?  "};
    EXPECT_EQ(lines.warning, c.warned ? question : BiText{});
  }
}

TEST_F(StandardUse, EnteringFliAsksWhetherItFitsTheKind) {
  const BiText question{" Passt dieser Grenzwert-Wahlfaktor fli zur Art des Bauvorhabens ?",
                        " Ce facteur de choix fli est-il à la mesure de la nature des travaux ?"};
  state->data.project.ArtVorhaben = artConversion;
  // Zone 1 holds fli 1 from reset, which does not fit a conversion, so entering the field asks.
  EnterStandardField(*state, 1, StandardField::fli, lines);
  EXPECT_EQ(lines.warning, question);

  lines.clear();
  zone(1).fli = renovation;
  EnterStandardField(*state, 1, StandardField::fli, lines);
  // With the renovation value in place, entering fli asks nothing, and entering fv never does.
  EnterStandardField(*state, 1, StandardField::fv, lines);
  EXPECT_EQ(lines.warning, BiText{});
}

TEST_F(StandardUse, ChangesMarkTheProjectAndInvalidateTheBalance) {
  struct Case {
    const char* name;
    void (*edit)(ProgramState&, StandardWindow&, MessageLines&);
    bool modified;
  };
  const Case cases[] = {
      {"the same value again",
       [](ProgramState& s, StandardWindow& w, MessageLines& l) {
         LeaveStandardField(s, w, 1, StandardField::dTi, "0", l);
       },
       false},
      {"a control surcharge",
       [](ProgramState& s, StandardWindow& w, MessageLines& l) {
         LeaveStandardField(s, w, 1, StandardField::dTi, "1", l);
       },
       true},
      {"the var box",
       [](ProgramState& s, StandardWindow& w, MessageLines&) {
         ClickFs4Var(s, 2, true);
         LeaveFs4Var(s, w);
       },
       true},
      {"a monthly Fs4 value",
       [](ProgramState& s, StandardWindow& w, MessageLines&) {
         TypeMonthlyFs4(s, 2, 108, "0.7");
         CloseMonthlyFs4(s, w);
       },
       true},
      {"a monthly Fs4 of a roof, not in the checksum",
       [](ProgramState& s, StandardWindow& w, MessageLines&) {
         // Fs4[3][12] is written directly, outside the values the close compares, so nothing is
         // marked.
         s.data.zoneStandards[2].Fs4[3][12] = 0.5f;
         CloseMonthlyFs4(s, w);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    ActivateStandard(*state, window, lines);
    // Valid starts true so the check sees whether the edit clears it.
    state->data.project.Valid = flagTrue;
    c.edit(*state, window, lines);
    EXPECT_EQ(state->app.Modified, toFlag(c.modified));
    EXPECT_EQ(state->data.project.Valid, toFlag(!c.modified));
  }
}

TEST_F(StandardUse, OnlyATiChangeAboveATenthRecomputesComponentLimits) {
  struct Step {
    const char* ti;  // of zone 2, which starts at 22 while zone 1 is at 20
    float umax;      // a recompute finds the temperatures unequal and suppresses the limit
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"raised by 0.05", {{"22.05", 0.20f}}},
      {"raised by 0.2", {{"22.2", 0}}},
      {"small steps add up", {{"22.05", 0.20f}, {"22.09", 0.20f}, {"22.15", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    UsageStandard& s = state->data.standard;
    s.nLimitCodes = 1;
    s.LimitName[1] = "U Wand gegen aussen";
    s.LimitValue[0][1] = 0.20f;
    state->data.climate.Te[0] = 8.5f;
    Component& wall = state->data.components[1];
    wall.LimitCode = 1;
    wall.Umax[0] = 0.20f;
    wall.Valid = flagTrue;
    zone(2).Ti = 22;
    ActivateStandard(*state, window, lines);
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.ti);
      leave(2, StandardField::Ti, step.ti);
      // The tenth is measured from the Ti at activation, not from the last step. 22.09 is only
      // 0.04 above 22.05, yet 22.15 is 0.15 above 22 and triggers the recompute.
      EXPECT_EQ(wall.Umax[0], step.umax);
    }
  }
}

TEST_F(StandardUse, HelpLines) {
  state->data.standard.Const[3] = 1.25f;
  const auto help = [&](StandardField f, int z = 1) { return StandardHelpLine(*state, z, f); };

  const BiText category = help(StandardField::Gek);
  // The category help lists each category's number and its name from the standard.
  EXPECT_TRUE(category.de.starts_with(" F1 = Hilfe        Gebäudekategorie:   1 Kategorie 1   2 "));
  EXPECT_TRUE(category.fr.starts_with(" F1 = Aide        Catégorie d'ouvrages:   1 Kategorie 1"));
  EXPECT_TRUE(category.de.ends_with("   12 Kategorie 12   13 Kategorie 13"));

  EXPECT_EQ(help(StandardField::fli).de,
            " F1 = Hilfe        Grenzwert-Wahlfaktor fli:   Neubau= 1,   Umbau= 1.25");
  EXPECT_EQ(help(StandardField::fli).fr,
            " F1 = Aide        Facteur de choix des valeurs-limites fli:   bâtiment neuf= 1,   "
            "transformé= 1.25");
  EXPECT_EQ(help(StandardField::dTi).de,
            " F1 = Hilfe        Regelungszuschlag dTi[K]:   Einzelraum-Regelung oder "
            "Vorlauftemp.<= 30C: 0,   Referenzraum-Regelung: 1,   übrige Fälle: 2");

  EXPECT_TRUE(help(StandardField::CAE).de.starts_with(" Wärmespeicherfähigkeit C/AE[MJ/m2K]:   "));
  EXPECT_TRUE(
      help(StandardField::CAE).fr.ends_with("très légère [constr.industr. en acier]: 0.05"));
  state->data.standard.HeaderLine[0] = "kWh";
  // With a kWh header, the CAE help becomes the F2 table line.
  EXPECT_EQ(help(StandardField::CAE),
            (BiText{" F1 = Hilfe      F2 = Tabelle Wärmespeicherfähigkeit",
                    " F1 = Aide      F2 = Tableau Capacité thermique"}));
  EXPECT_EQ(EelUnitLabel(*state), "[kWh/m2]");
  EXPECT_EQ(CaeUnitLabel(*state), "[kWh/m2K]");

  EXPECT_EQ(help(StandardField::fv).de, " F1 = Hilfe      F2 = Tabelle Lüftung");
  EXPECT_EQ(help(StandardField::Fs4).de, " F1 = Hilfe      F2 = Fs-Tabelle");
  EXPECT_EQ(StandardF2Target(*state, 1, StandardField::Fs4), StandardF2::FsTable);
  zone(1).Fs4Var = flagTrue;
  EXPECT_EQ(help(StandardField::Fs4).fr, " F1 = Aide      F2 = Entrée mensuelle et orientée");
  // Setting Fs4Var switches both the help and the F2 target from the Fs table to the monthly
  // entry.
  EXPECT_EQ(StandardF2Target(*state, 1, StandardField::Fs4), StandardF2::MonthlyFs4);
  EXPECT_EQ(help(StandardField::Ti), (BiText{" F1 = Hilfe", " F1 = Aide"}));
}

TEST_F(StandardUse, TheVariableFs4FieldKeepsItsMonthlyTable) {
  ZoneStandard& s = zone(2);
  s.Fs4Var = flagTrue;
  s.Fs4[1][9] = 0.5f;
  TypeStandardField(*state, 2, StandardField::Fs4, "0.9");
  leave(2, StandardField::Fs4, "0.9");
  // While Fs4Var is set, typing into the single field leaves the monthly table unchanged, and the
  // field shows the table's 0.5.
  EXPECT_EQ(s.Fs4[1][9], 0.5f);
  EXPECT_EQ(StandardFieldText(*state, 2, StandardField::Fs4), "0.5");
}

TEST_F(StandardUse, MonthlyFieldsMapToOrientationAndMonth) {
  struct Case {
    int k;
    Fs4Cell cell;
  };
  // Field k maps to orientation (k − 1) / 12 + 1 and month (k − 1) % 12 + 1; for example, field 50
  // is orientation 5, month 2.
  const Case cases[] = {{1, {1, 1}}, {12, {1, 12}}, {13, {2, 1}}, {50, {5, 2}}, {108, {9, 12}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    EXPECT_EQ(Fs4CellOf(c.k), c.cell);
  }
  // Fs4FieldOf inverts Fs4CellOf for every monthly field.
  for (int k = 1; k <= monthlyFs4Fields; ++k) ASSERT_EQ(Fs4FieldOf(Fs4CellOf(k)), k);

  TypeMonthlyFs4(*state, 1, 50, "0.85");
  // Stored as Fs4[month][orientation].
  EXPECT_EQ(zone(1).Fs4[2][5], 0.85f);
  EXPECT_EQ(MonthlyFs4Text(*state, 1, 50), "0.85");
  TypeMonthlyFs4(*state, 1, 50, "x");
  // Unreadable text stores 0.
  EXPECT_EQ(zone(1).Fs4[2][5], 0);
  EXPECT_EQ(MonthlyFs4RowLabel(9), "Ori 9  (horiz)");
  EXPECT_EQ(MonthlyFs4RowLabel(3), "Ori 3");
  EXPECT_EQ(MonthlyFs4ZoneNumber(2), "    2");
}

}  // namespace
}  // namespace orva
