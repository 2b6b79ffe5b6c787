// Component limit values: corrections, the checks that suppress a limit, and the recompute hook.
#include "components/limits.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "model/arith.h"

namespace orva {
namespace {

// Each code indexes LimitName and LimitValue[0]. The capital letter that starts a name (U, L or P)
// decides which kind of component may use the code.
constexpr int wallCode = 1;   // "U Wand", 0.20 W/m²K
constexpr int psiCode = 2;    // "L Balkon", 0.30 W/mK
constexpr int chiCode = 3;    // "P Anker", 0.15 W/K
constexpr int spareCode = 4;  // set by the cases

// A one-zone project at 20 °C under the 2009 edition, with a station of 8.5 °C mean.
void conditions(ProgramState& state) {
  ProjectData& d = state.data;
  UsageStandard& s = d.standard;
  s.CategoryName[0] = "SIA 380/1:2009 Thermische Energie im Hochbau";
  // Four codes cover indexes 1 to 4, so the spare code can be filled in by each case.
  s.nLimitCodes = 4;
  s.LimitName[wallCode] = "U Wand gegen aussen";
  s.LimitValue[0][wallCode] = 0.20f;
  s.LimitName[psiCode] = "L Balkon";
  s.LimitValue[0][psiCode] = 0.30f;
  s.LimitName[chiCode] = "P Stützen";
  s.LimitValue[0][chiCode] = 0.15f;
  s.LimitName[spareCode] = "U spare";
  // The cases bear out how these two are used. The limit is multiplied by 1 - Const[8] * (Ti -
  // 20). Below 7 °C it is also multiplied by 1 + Const[9] * (Te - 7), and above 10 °C by 1 +
  // Const[9] * (Te - 10).
  s.Const[8] = 0.05f;
  s.Const[9] = 0.02f;
  d.climate.Station = "Zürich-MeteoSchweiz";
  d.climate.Te[0] = 8.5f;
  // With one zone, only zoneStandards[1] is compared. Later zones count only up to ZoneCount.
  d.project.ZoneCount = 1;
  d.zoneStandards[1].Ti = 20;
}

class Limits : public ::testing::Test {
 protected:
  Limits() : state(std::make_unique<ProgramState>()) { conditions(*state); }

  // Table cases that change the standard or the zones call reset, so one case's setup cannot leak
  // into the next.
  void reset() {
    state = std::make_unique<ProgramState>();
    conditions(*state);
    lines.clear();
  }

  // Valid is set to true here so that a test can see NcalcGrenzwert switch it to false on an
  // error.
  Component& component(int i, int wahl, int code) {
    Component& c = state->data.components[i];
    c.Wahl = static_cast<std::int16_t>(wahl);
    c.LimitCode = static_cast<std::int16_t>(code);
    c.Valid = flagTrue;
    return c;
  }

  std::unique_ptr<ProgramState> state;
  MessageLines lines;
};

// Traced with the coefficients 0.05 and 0.02. Ti 22 gives 0.20 * (1 - 0.05 * 2) = 0.18, and Ti 18
// gives 0.30 * 1.1 = 0.33. A mean of 5 °C gives 0.20 * (1 + 0.02 * (5 - 7)) = 0.192, and 12 °C
// gives 0.20 * 1.04 = 0.208. Psi and Chi codes take none of these corrections, but they are still
// rounded to hundredths.
TEST_F(Limits, UValueLimitsAreCorrectedForRoomTemperatureAndClimate) {
  struct Case {
    const char* name;
    int wahl;
    int code;
    float limit;  // of the spare code; 0 = keep the table
    float ti, theta, c9;
    float umax;
  };
  const Case cases[] = {
      {"between 7 and 10 degrees nothing changes", 0, wallCode, 0, 20, 8.5f, 0.02f, 0.20f},
      {"7 degrees is still mild", 0, wallCode, 0, 20, 7, 0.02f, 0.20f},
      {"10 degrees is still mild", 0, wallCode, 0, 20, 10, 0.02f, 0.20f},
      {"warmer room, stricter limit", 0, wallCode, 0, 22, 8.5f, 0.02f, 0.18f},
      {"cooler room, laxer limit", 5, 0, 0.30f, 18, 8.5f, 0.02f, 0.33f},
      {"cold climate: 0.192 is stored as 0.19", 1, wallCode, 0, 20, 5, 0.02f, 0.19f},
      {"warm climate: 0.208 becomes 0.21", 2, wallCode, 0, 20, 12, 0.02f, 0.21f},
      {"both corrections: 0.25 * 0.95 * 0.83 = 0.1971", 0, 0, 0.25f, 21, -1.5f, 0.02f, 0.20f},
      {"climate coefficient 0", 0, wallCode, 0, 20, 2, 0, 0.20f},
      // The rounding adds 0.5001, so 12.49995 hundredths already round up.
      {"rounding threshold", 0, 0, 0.1249995f, 20, 8.5f, 0.02f, 0.13f},
      {"below the rounding threshold", 0, 0, 0.12499f, 20, 8.5f, 0.02f, 0.12f},
      {"Psi limits are taken as tabulated", 3, psiCode, 0, 22, 2, 0.02f, 0.30f},
      {"Chi limits are taken as tabulated", 4, chiCode, 0, 18, 12, 0.02f, 0.15f},
      {"Psi limits are rounded too", 3, 0, 0.123f, 22, 2, 0.02f, 0.12f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    lines.clear();
    ProjectData& d = state->data;
    int code = k.code;
    // A code of 0 in the table means the spare code. Its name starts with L for Wahl 3, so it fits
    // a Psi component, and with U otherwise.
    if (code == 0) {
      code = spareCode;
      d.standard.LimitName[spareCode] = k.wahl == 3 ? "L spare" : "U spare";
      d.standard.LimitValue[0][spareCode] = k.limit;
    }
    d.zoneStandards[1].Ti = k.ti;
    d.climate.Te[0] = k.theta;
    d.standard.Const[9] = k.c9;
    Component& c = component(1, k.wahl, code);
    // The result lands in Umax[0] of component 1, and any message goes into lines. Every case here
    // must leave both message texts empty.
    NcalcGrenzwert(*state, 1, lines);
    EXPECT_EQ(c.Umax[0], k.umax);
    EXPECT_EQ(c.Valid, flagTrue);
    EXPECT_EQ(lines.error.de, "");
    EXPECT_EQ(lines.warning.de, "");
  }
}

// A code of the wrong kind still stores its tabulated value but marks the component invalid.
// Missing data clears the limit to 0 with an error. Differing zone temperatures clear it with only
// a warning, so Valid stays true.
TEST_F(Limits, MissingDataAndWrongCodesAreReported) {
  const BiText none{"", ""};
  const BiText wrongCode{" Falscher Grenzwert-Code", " Code-limite incorrect"};
  struct Case {
    const char* name;
    int wahl;
    int code;
    std::function<void(ProjectData&)> setup;
    float umax;
    BiText error;
    BiText warning;
  };
  const std::vector<Case> cases = {
      {"a U-value with a Psi code keeps its limit", 0, psiCode, [](ProjectData&) {}, 0.30f,
       wrongCode, none},
      {"a U-value with a Chi code", 2, chiCode, [](ProjectData&) {}, 0.15f, wrongCode, none},
      {"a Psi component with a U code", 3, wallCode, [](ProjectData&) {}, 0.20f, wrongCode, none},
      {"a Psi component with a Chi code", 3, chiCode, [](ProjectData&) {}, 0.15f, wrongCode, none},
      {"a Chi component with a Psi code", 4, psiCode, [](ProjectData&) {}, 0.30f, wrongCode, none},
      {"the code's kind is its capital letter", 3, spareCode,
       [](ProjectData& d) {
         // A lowercase first letter does not make the code an L code, so the Psi component reports
         // a wrong code.
         d.standard.LimitName[spareCode] = "l klein";
         d.standard.LimitValue[0][spareCode] = 0.1f;
       },
       0.10f, wrongCode, none},
      {"the 2007 edition needs a climate station",
       0,
       wallCode,
       [](ProjectData& d) {
         d.standard.CategoryName[0] = "SIA 380/1:2007 Thermische Energie";
         d.climate.Station = "";
       },
       0,
       {" Grenzwert-Ermittlung benötigt Meteo-Datei",
        " Manque fichier météo pour calcul valeur limite"},
       none},
      {"the 2007 edition with a station", 0, wallCode,
       [](ProjectData& d) { d.standard.CategoryName[0] = "SIA 380/1:2007 Thermische Energie"; },
       0.20f, none, none},
      {"other editions need no station", 0, wallCode,
       [](ProjectData& d) { d.climate.Station = ""; }, 0.20f, none, none},
      {"the last error wins",
       3,
       wallCode,
       [](ProjectData& d) {
         // The wrong code and the missing station both apply, and only the station message
         // remains.
         d.standard.CategoryName[0] = "SIA 380/1:2007";
         d.climate.Station = "";
       },
       0,
       {" Grenzwert-Ermittlung benötigt Meteo-Datei",
        " Manque fichier météo pour calcul valeur limite"},
       none},
      {"no standard use in zone 1",
       0,
       wallCode,
       [](ProjectData& d) { d.zoneStandards[1].Ti = 0; },
       0,
       {" Grenzwert-Ermittlung benötigt Standardnutzung",
        " Manque utilisation standard pour calcul valeur limite"},
       none},
      {"two zones with different room temperatures",
       0,
       wallCode,
       [](ProjectData& d) {
         d.project.ZoneCount = 2;
         d.zoneStandards[2].Ti = 22;
       },
       0,
       none,
       {" Umax berechenbar bei einheitlicher Ti  ", " Umax calculable pour Ti uniforme  "}},
      {"the third zone differs",
       3,
       psiCode,
       [](ProjectData& d) {
         d.project.ZoneCount = 3;
         d.zoneStandards[2].Ti = 20;
         d.zoneStandards[3].Ti = 18;
       },
       0,
       none,
       {" Umax berechenbar bei einheitlicher Ti  ", " Umax calculable pour Ti uniforme  "}},
      {"a zone beyond the zone count does not count", 0, wallCode,
       [](ProjectData& d) { d.zoneStandards[2].Ti = 22; }, 0.20f, none, none},
      {"three zones alike", 0, wallCode,
       [](ProjectData& d) {
         d.project.ZoneCount = 3;
         d.zoneStandards[2].Ti = 20;
         d.zoneStandards[3].Ti = 20;
       },
       0.20f, none, none},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    reset();
    k.setup(state->data);
    Component& c = component(1, k.wahl, k.code);
    // A stale value of 9 shows that every case writes Umax[0], including the cases that end with
    // 0.
    c.Umax[0] = 9;  // a stale limit
    lines.setWarning({"old ", "vieux "});
    NcalcGrenzwert(*state, 1, lines);
    EXPECT_EQ(c.Umax[0], k.umax);
    EXPECT_EQ(c.Valid, k.error.de.empty() ? flagTrue : flagFalse);
    EXPECT_EQ(lines.error.de, k.error.de);
    EXPECT_EQ(lines.error.fr, k.error.fr);
    // Warnings are appended to what the component computation already reported.
    EXPECT_EQ(lines.warning.de, "old " + k.warning.de);
    EXPECT_EQ(lines.warning.fr, "vieux " + k.warning.fr);
  }
}

// A zero or negative code is reset to 0, and both Umax entries are cleared without any message.
TEST_F(Limits, NoCodeMeansNoLimit) {
  for (int code : {0, -3}) {
    SCOPED_TRACE(code);
    lines.clear();
    Component& c = component(1, 0, code);
    c.Umax = {0.4f, 0.5f};
    NcalcGrenzwert(*state, 1, lines);
    EXPECT_EQ(c.LimitCode, 0);
    EXPECT_EQ(c.Umax[0], 0);
    EXPECT_EQ(c.Umax[1], 0);
    EXPECT_EQ(c.Valid, flagTrue);
    EXPECT_EQ(lines.error.de, "");
  }
}

// Both failures leave NcalcGrenzwert as an ArithmeticError before Umax[0] is written, which is why
// 0.4 must survive.
TEST_F(Limits, ArithmeticFailuresAreThrown) {
  struct Case {
    const char* name;
    int code;
    float limit, ti;
    const char* message;
  };
  const Case cases[] = {
      // 1 - 0.05 * (10 - 20) = 1.5 lifts the limit beyond the largest single.
      {"overflow of a single", spareCode, 3e38f, 10, "Fehler Überlauf"},
      {"code beyond the table", limitCodeMax + 1, 0, 20,
       "Fehler Index außerhalb des gültigen Bereichs"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    state->data.standard.LimitValue[0][spareCode] = k.limit;
    state->data.zoneStandards[1].Ti = k.ti;
    Component& c = component(1, 0, k.code);
    c.Umax[0] = 0.4f;
    try {
      NcalcGrenzwert(*state, 1, lines);
      ADD_FAILURE() << "no arithmetic error";
    } catch (const ArithmeticError& e) {
      // With 0 the message comes out in German, matching the expected texts.
      EXPECT_EQ(ArithmeticErrorMessage(e, 0), k.message);
    }
    EXPECT_EQ(c.Umax[0], 0.4f);
  }
}

// Only components with a nonzero LimitCode and a nonzero Umax[0] are recomputed. Index 150 is
// reached as well. Any recomputation sets app.Modified.
TEST_F(Limits, RecomputeTakesOnlyComponentsWithCodeAndLimit) {
  state->data.zoneStandards[1].Ti = 22;  // new conditions: 0.20 becomes 0.18
  Component& withLimit = component(1, 0, wallCode);
  withLimit.Umax[0] = 0.20f;
  Component& noLimit = component(2, 0, wallCode);
  noLimit.Umax[0] = 0;
  Component& noCode = component(3, 0, 0);
  noCode.Umax[0] = 0.25f;
  Component& last = component(150, 5, wallCode);
  last.Umax[0] = 0.20f;
  Component& wrongKind = component(4, 0, psiCode);
  wrongKind.Umax[0] = 0.30f;

  RecomputeComponentLimits(*state);

  EXPECT_FLOAT_EQ(withLimit.Umax[0], 0.18f);
  EXPECT_FLOAT_EQ(last.Umax[0], 0.18f);
  EXPECT_EQ(noLimit.Umax[0], 0);          // a component without a limit stays without
  EXPECT_EQ(noCode.Umax[0], 0.25f);       // not touched, although code 0 would clear it
  EXPECT_EQ(wrongKind.Valid, flagFalse);  // the messages go nowhere, the validity counts
  EXPECT_EQ(withLimit.Valid, flagTrue);
  EXPECT_EQ(state->app.Modified, flagTrue);
}

// Nothing qualifies here: component 1 has no limit and component 2 has no code. Modified stays
// false and component 2's 0.3 is left alone.
TEST_F(Limits, RecomputeLeavesTheProjectUnmodifiedWhenNoComponentHasALimit) {
  component(1, 0, wallCode).Umax[0] = 0;
  component(2, 0, 0).Umax[0] = 0.3f;
  RecomputeComponentLimits(*state);
  EXPECT_EQ(state->app.Modified, flagFalse);
  EXPECT_EQ(state->data.components[2].Umax[0], 0.3f);
}

// The overflow is caught per component. The failing one turns invalid and keeps Umax 1, and the
// loop still gives component 2 its Psi limit of 0.30 and marks the project modified.
TEST_F(Limits, RecomputeMarksAFailingComponentInvalidAndGoesOn) {
  state->data.standard.LimitValue[0][spareCode] = 3e38f;
  state->data.zoneStandards[1].Ti = 10;
  Component& failing = component(1, 0, spareCode);
  failing.Umax[0] = 1;
  Component& next = component(2, 3, psiCode);
  next.Umax[0] = 0.5f;
  RecomputeComponentLimits(*state);
  EXPECT_EQ(failing.Valid, flagFalse);
  EXPECT_EQ(failing.Umax[0], 1);
  EXPECT_FLOAT_EQ(next.Umax[0], 0.30f);
  EXPECT_EQ(state->app.Modified, flagTrue);
}

}  // namespace
}  // namespace orva
