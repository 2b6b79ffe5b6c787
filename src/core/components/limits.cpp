// Component limit values: the tabulated limit corrected for room temperature and climate.
#include "components/limits.h"

#include <string>

#include "components/failure.h"
#include "model/arith.h"
#include "text/number.h"

namespace orva {

namespace {

namespace msg {
const BiText wrongCode{" Falscher Grenzwert-Code", " Code-limite incorrect"};
const BiText needsClimate{" Grenzwert-Ermittlung benötigt Meteo-Datei",
                          " Manque fichier météo pour calcul valeur limite"};
const BiText needsStandardUse{" Grenzwert-Ermittlung benötigt Standardnutzung",
                              " Manque utilisation standard pour calcul valeur limite"};
const BiText needsUniformTi{" Umax berechenbar bei einheitlicher Ti  ",
                            " Umax calculable pour Ti uniforme  "};
}  // namespace msg

// A code beyond the table fails as an array index out of range would, ending the computation.
const BiText indexOutOfRange{"Index außerhalb des gültigen Bereichs",
                             "L'indice n'appartient pas à la sélection"};

// Only the 2007 edition derives the climate correction from a station's data.
const std::string climateEdition = "SIA 380/1:2007";

// Only these U-value kinds get the temperature and climate corrections; linear (3) and point (4)
// limits keep the table value.
bool isUValue(int wahl) {
  return wahl == 0 || wahl == 1 || wahl == 2 || wahl == 5;
}

}  // namespace

void NcalcGrenzwert(ProgramState& state, int i, MessageLines& lines) {
  ProjectData& data = state.data;
  Component& c = data.components[i];
  const UsageStandard& standard = data.standard;

  // A negative code is stored as 0, and code 0 clears both limit values.
  if (c.LimitCode < 0) c.LimitCode = 0;
  const int code = c.LimitCode;
  if (code == 0) {
    c.Umax = {0, 0};
    return;
  }
  // The thrown error reaches ComputeComponent, which marks the component invalid.
  if (code > limitCodeMax) throw ArithmeticError{indexOutOfRange};

  const std::string& name = standard.LimitName[code];
  // An "L" limit is only for Wahl 3 and a "P" limit only for Wahl 4; a mismatch fails the
  // component, but the limit is still computed.
  const bool linear = name.starts_with('L');
  const bool point = name.starts_with('P');
  if ((linear && c.Wahl != 3) || (point && c.Wahl != 4) || (!linear && c.Wahl == 3) ||
      (!point && c.Wahl == 4)) {
    FailComponent(c, lines, msg::wrongCode);
  }

  if (standard.CategoryName[0].starts_with(climateEdition) && data.climate.Station.empty()) {
    FailComponent(c, lines, msg::needsClimate);
    c.Umax[0] = 0;
    return;
  }
  // Zone 1's Ti is the reference; every further zone up to ZoneCount, capped at zoneMax, must
  // match it.
  const float ti = data.zoneStandards[1].Ti;
  if (ti == 0) {
    FailComponent(c, lines, msg::needsStandardUse);
    c.Umax[0] = 0;
    return;
  }
  const int zones = data.project.ZoneCount;
  for (int z = 2; z <= zones && z <= zoneMax; ++z) {
    if (data.zoneStandards[z].Ti != ti) {
      lines.addWarning(msg::needsUniformTi);
      c.Umax[0] = 0;
      return;
    }
  }

  // Each step stores the field, so every intermediate passes through single precision.
  float umax = standard.LimitValue[0][code];
  if (isUValue(c.Wahl)) {
    const double c8 = standard.Const[8];
    const double c9 = standard.Const[9];
    // At Ti = 20 the factor is 1. A design temperature between 7 and 10 leaves the climate factor
    // at 1.
    umax = Single(umax * (1 - c8 * (static_cast<double>(ti) - 20)));
    const double theta = data.climate.Te[0];
    if (theta < 7) {
      umax = Single(umax * (1 - c9 * (7 - theta)));
    } else if (theta > 10) {
      umax = Single(umax * (1 + c9 * (theta - 10)));
    }
  }
  // Rounds to two decimals, assuming Int drops the fraction: 0.2349 gives Int(23.9901) = 23, i.e.
  // 0.23, while 0.235 gives 0.24. Only Umax[0] is set here.
  c.Umax[0] = Single(Int(umax * 100.0 + 0.5001) / 100);
}

void RecomputeComponentLimits(ProgramState& state) {
  for (int i = 1; i <= componentMax; ++i) {
    Component& c = state.data.components[i];
    // Only components with a limit code and an earlier positive limit are recomputed. Each one
    // marks the project modified, and an arithmetic error marks that component invalid.
    if (c.LimitCode <= 0 || c.Umax[0] <= 0) continue;
    MessageLines discarded;
    try {
      NcalcGrenzwert(state, i, discarded);
    } catch (const ArithmeticError&) {
      c.Valid = flagFalse;
    }
    state.app.Modified = flagTrue;
  }
}

}  // namespace orva
