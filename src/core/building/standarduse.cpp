// Zone standard use: category fill, qth, field rules, change check, help lines, monthly Fs4.
#include "building/standarduse.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "building/identification.h"
#include "components/limits.h"
#include "model/arith.h"
#include "text/evalinput.h"
#include "text/number.h"

namespace orva {

namespace {

// Set by ActivateStandard for a table category whose fli is neither 1 nor near the renovation
// value.
const BiText fliQuestion{" f li ?  ", " f li ?  "};
const BiText fliMisfit{" f li  passt nicht zur Art des Bauvorhabens",
                       " f li  n'est pas à la mesure de la nature des travaux"};
const BiText fliEnterWarning{
    " Passt dieser Grenzwert-Wahlfaktor fli zur Art des Bauvorhabens ?",
    " Ce facteur de choix fli est-il à la mesure de la nature des travaux ?"};

const BiText defaultHelp{" F1 = Hilfe", " F1 = Aide"};
const BiText categoryHelp{" F1 = Hilfe        Gebäudekategorie:",
                          " F1 = Aide        Catégorie d'ouvrages:"};
const BiText dTiHelp{
    " F1 = Hilfe        Regelungszuschlag dTi[K]:   Einzelraum-Regelung oder Vorlauftemp.<= 30C: 0,"
    "   Referenzraum-Regelung: 1,   übrige Fälle: 2",
    " F1 = Aide        Supplément régulation dTi[K]:   "
    "régulation par pièce ou temp.départ <= 30C: 0,"
    "   régulation par pièce de référence: 1,   autres cas: 2"};
const BiText caeHelpMJ{
    " Wärmespeicherfähigkeit C/AE[MJ/m2K]:   "
    "schwer [min. 2 der 3 Elemente (Decke,Boden,Wände) massiv ohne Abdeckung]: 0.5,   "
    "mittel [1 der 3 Elemente massiv ohne Abdeckung]: 0.3,   "
    "leicht [Holz-Ständerbauweise]: 0.1,   sehr leicht [Industrie-Stahlbau]: 0.05",
    " Capacité thermique C/AE[MJ/m2K]:   "
    "constr.lourde [min. 2 des 3 éléments (plafond,plancher,parois) "
    "massifs sans couverture]: 0.5,   "
    "moyenne [1 des 3 éléments massif sans couverture]: 0.3,   "
    "constr.légère en bois: 0.1,   très légère [constr.industr. en acier]: 0.05"};
const BiText caeHelpKWh{" F1 = Hilfe      F2 = Tabelle Wärmespeicherfähigkeit",
                        " F1 = Aide      F2 = Tableau Capacité thermique"};
// Ends at "= " because StandardHelpLine appends the renovation value, written with the state's
// decimal separator.
const BiText fliHelp{
    " F1 = Hilfe      "
    "  Grenzwert-Wahlfaktor fli:   Neubau= 1,   Umbau= ",
    " F1 = Aide      "
    "  Facteur de choix des valeurs-limites fli:   bâtiment neuf= 1,   transformé= "};
const BiText ventilationHelp{" F1 = Hilfe      F2 = Tabelle Lüftung",
                             " F1 = Aide      F2 = Tableau Ventilation"};
const BiText fs4VariableHelp{" F1 = Hilfe      F2 = Monats- und orientierungsabhängige Eingabe",
                             " F1 = Aide      F2 = Entrée mensuelle et orientée"};
const BiText fs4TableHelp{" F1 = Hilfe      F2 = Fs-Tabelle", " F1 = Aide      F2 = Tableau Fs"};

// Table rows of a category.
constexpr int rowTi = 0, rowAp = 1, rowQp = 2, rowTp = 3, rowEel = 4, rowFel = 5, rowQ = 6;
// Rows 7 to 9 of CategoryValue are not read by FillCategory.
constexpr int rowA0 = 10, rowTau0 = 11;

// The qinf of every table category, and the value an out-of-range qinf falls back to.
constexpr float standardQinf = 0.15f;  // m³/h m²
constexpr float standardGamma0 = 10;
constexpr int singleFs4Month = 1;
// Month 1, orientation 9 (the horizontal row of the monthly window) holds the value of a zone
// whose Fs4 does not vary.
constexpr int singleFs4Orientation = 9;
constexpr int fs4Orientations = 9;
constexpr int months = 12;

// The limits of the field rules are compared with the stored single, so a boundary value typed
// into the field stays inside its range.
constexpr float fvLow = 0.01f, fvHigh = 1.21f;
// An out-of-range q falls back to 0.7 rather than being clamped to 0..4.
constexpr float qHigh = 4, qDefault = 0.7f;
constexpr float qinfHigh = 0.4f;
constexpr float dTiHigh = 2;
constexpr float caeLow = 0.005f, caeHigh = 1, caeDefault = 0.08f;
// Used only for a C/AE of 0 at activation; the field rule falls back to caeDefault 0.08 in either
// unit.
constexpr float caeActivationMJ = 0.3f, caeActivationKWh = 0.08f;
constexpr float fs4High = 1.2f;
// fliMargin bounds the field rule around the renovation value; fliTolerance decides the activation
// warning, like the tolerance in FliMisfitsKind.
constexpr double fliMargin = 0.0001;
constexpr double fliTolerance = 0.001;

int zoneCountOf(const ProjectData& data) {
  // A negative or oversized ZoneCount is clamped, so the zone loops run between 0 and zoneMax
  // times.
  return std::clamp(static_cast<int>(data.project.ZoneCount), 0, zoneMax);
}

bool validZone(int z) {
  // Zones are numbered from 1; index 0 is never touched by this file's functions.
  return z >= 1 && z <= zoneMax;
}

double typedNumber(const ProgramState& state, const std::string& text) {
  // Text that is no number gives 0, and so does a magnitude above FLT_MAX such as "1e40", or NaN,
  // so the later cast to float stays finite.
  const double v = ParseNumber(text, state.decimalSeparator).value_or(0);
  return std::fabs(v) <= FLT_MAX ? v : 0;
}

// The single Fs4 value of a zone whose Fs4 does not vary.
template <typename Zs>
auto& singleFs4(Zs& zs) {
  return zs.Fs4[singleFs4Month][singleFs4Orientation];
}

// The stored number behind a field other than the category.
template <typename Zs>
auto& valueOf(Zs& zs, StandardField field) {
  // Returns a reference, so callers write through it; the Eel field edits only Eel[0], leaving
  // months 1..12 alone.
  switch (field) {
    case StandardField::Ti:
      return zs.Ti;
    case StandardField::Ap:
      return zs.Ap;
    case StandardField::Qp:
      return zs.Qp;
    case StandardField::tp:
      return zs.tp;
    case StandardField::Eel:
      return zs.Eel[0];
    case StandardField::fel:
      return zs.fel;
    case StandardField::q:
      return zs.q;
    case StandardField::qinf:
      return zs.qinf;
    case StandardField::etav:
      return zs.etav;
    case StandardField::fv:
      return zs.fv;
    case StandardField::dTi:
      return zs.dTi;
    case StandardField::CAE:
      return zs.CAE;
    case StandardField::fli:
      return zs.fli;
    case StandardField::a0:
      return zs.a0;
    case StandardField::tau0:
      return zs.tau0;
    case StandardField::m:
      return zs.m;
    case StandardField::gamma0:
      return zs.gamma0;
    case StandardField::Fs4:
    case StandardField::Gek:
      break;
  }
  // Fs4 maps to the single value here; Gek also lands here, but both callers in this file handle
  // Gek before calling.
  return singleFs4(zs);
}

// True for the fields FillCategory always overwrites (Ti, Ap, Qp, tp, Eel, fel, q, qinf, a0, tau0,
// m, gamma0, Fs4); etav and fv, which it resets only for an fv out of range, stay editable
// together with Gek, dTi, CAE and fli.
bool tableFilled(StandardField field) {
  switch (field) {
    case StandardField::Gek:
    case StandardField::etav:
    case StandardField::fv:
    case StandardField::dTi:
    case StandardField::CAE:
    case StandardField::fli:
      return false;
    default:
      return true;
  }
}

// The fields whose leaving runs the category fill and recomputes qth.
bool feedsQth(StandardField field) {
  return field == StandardField::q || field == StandardField::qinf ||
         field == StandardField::etav || field == StandardField::fv;
}

float renovationValue(const ProgramState& state) {
  return state.data.standard.Const[3];
}

// The fli rule of the field: a factor above the renovation value becomes it, one between 1 and
// the renovation value becomes 1.
void fliRule(ProgramState& state, ZoneStandard& zs, MessageLines& lines) {
  const double renovation = renovationValue(state);
  // Example with a renovation value of 1.5: fli 1.7 becomes 1.5, 1.2 and 0.6 become 1, while 1 and
  // 1.5 stay. The warning line is set each time and receives an empty text when fli fits the kind.
  if (zs.fli > renovation + fliMargin) {
    zs.fli = Single(RoundTo(renovation, 2));
  } else if (zs.fli != 1 && zs.fli < renovation - fliMargin) {
    zs.fli = 1;
  }
  lines.setWarning(FliMisfitsKind(state, zs.fli) ? fliMisfit : BiText{});
}

void applyRule(ProgramState& state, ZoneStandard& zs, StandardField field, double typed,
               MessageLines& lines) {
  switch (field) {
    case StandardField::Gek:
      // The rule uses the typed number, since the stored Gek is already 0 when ToInt16 fails;
      // typed 0 becomes 1 and a number above categoryMax becomes categoryMax.
      zs.Gek = ToInt16(std::clamp(typed, 1.0, double{categoryMax})).value_or(1);
      break;
    case StandardField::Ap:
      if (zs.Ap < 1) zs.Ap = 1;
      break;
    case StandardField::q:
      // Unlike dTi, which is clamped (3 becomes 2), these ranges fall back to a default: q 5
      // becomes 0.7, etav 1.2 becomes 0, C/AE 2 becomes 0.08.
      if (zs.q < 0 || zs.q > qHigh) zs.q = qDefault;
      break;
    case StandardField::qinf:
      if (zs.qinf < 0 || zs.qinf > qinfHigh) zs.qinf = standardQinf;
      break;
    case StandardField::etav:
      if (zs.etav < 0 || zs.etav > 1) zs.etav = 0;
      break;
    case StandardField::fv:
      if (zs.fv < fvLow || zs.fv > fvHigh) zs.fv = 1;
      break;
    case StandardField::dTi:
      zs.dTi = std::clamp(zs.dTi, 0.f, dTiHigh);
      break;
    case StandardField::CAE:
      if (zs.CAE < caeLow || zs.CAE > caeHigh) zs.CAE = caeDefault;
      break;
    case StandardField::fli:
      fliRule(state, zs, lines);
      break;
    case StandardField::gamma0:
      if (zs.gamma0 < 1) zs.gamma0 = 1;
      break;
    case StandardField::m:
      if (zs.m < 0) zs.m = 0;
      break;
    case StandardField::Fs4:
      // A variable Fs4 is left to the monthly window; only the single value is checked, and 0 or
      // 1.3 becomes 1.
      if (zs.Fs4Var == flagFalse && (singleFs4(zs) <= 0 || singleFs4(zs) > fs4High)) {
        singleFs4(zs) = 1;
      }
      break;
    default:
      break;
  }
}

}  // namespace

bool IsTableCategory(int gek) {
  // 0, negatives and the hand-entered 13 (or above) are not table categories.
  return gek >= 1 && gek < handEnteredCategory;
}

void FillCategory(ProgramState& state, int z) {
  if (!validZone(z)) return;
  ZoneStandard& zs = state.data.zoneStandards[z];
  // Outside 1..12 the zone keeps whatever was typed.
  if (!IsTableCategory(zs.Gek)) return;
  const auto& table = state.data.standard.CategoryValue;
  const int g = zs.Gek;
  zs.Ti = table[rowTi][g];
  zs.Ap = table[rowAp][g];
  zs.Qp = table[rowQp][g];
  zs.tp = table[rowTp][g];
  zs.Eel[0] = table[rowEel][g];
  zs.fel = table[rowFel][g];
  zs.q = table[rowQ][g];
  zs.a0 = table[rowA0][g];
  zs.tau0 = table[rowTau0][g];
  zs.qinf = standardQinf;
  zs.Fs4Var = flagFalse;
  singleFs4(zs) = 1;
  zs.gamma0 = standardGamma0;
  zs.m = 0;
  // Only then are etav and fv reset; qth = q matches the formula, since qinf + (q − qinf) × 1 / 1
  // = q.
  if (zs.fv < fvLow || zs.fv > fvHigh) {
    zs.etav = 0;
    zs.fv = 1;
    zs.qth = table[rowQ][g];
  }
}

std::optional<std::string> NcalcQth(ProgramState& state) {
  try {
    for (int z = 1; z <= zoneCountOf(state.data); ++z) {
      ZoneStandard& zs = state.data.zoneStandards[z];
      // Example: q 0.7, qinf 0.15, etav 0.5 and fv 1 give 0.15 + 0.55 × 0.5 = 0.425. An fv of 0 or
      // below skips the division and gives 0.
      if (zs.fv > 0) {
        const double qinf = zs.qinf;
        zs.qth = Single(qinf + Div((zs.q - qinf) * (1 - static_cast<double>(zs.etav)), zs.fv));
      } else {
        zs.qth = 0;
      }
    }
  } catch (const ArithmeticError& e) {
    // A failure ends the loop: zones before it hold new values, while the failing zone and later
    // ones keep their old qth.
    return ArithmeticErrorMessage(e, state.Language);
  }
  return std::nullopt;
}

double StandardChecksum(const ProjectData& data) {
  double sum = 0;
  for (int z = 1; z <= zoneCountOf(data); ++z) {
    const ZoneStandard& s = data.zoneStandards[z];
    for (double v :
         {static_cast<double>(s.Gek), double{s.Ti}, double{s.Ap}, double{s.Qp}, double{s.tp},
          double{s.Eel[0]}, double{s.fel}, double{s.q}, double{s.qinf}, double{s.etav},
          double{s.fv}, double{s.a0}, double{s.tau0}, double{s.dTi}, double{s.CAE},
          double{s.gamma0}, double{s.fli}, double{s.m}, static_cast<double>(s.Fs4Var)}) {
      sum += v;
    }
    // Eel[0] is summed above as the field's value; here months 1..12 follow.
    for (int month = 1; month <= months; ++month) {
      sum += s.Eel[month];
      for (int o = 1; o <= fs4Orientations; ++o) sum += s.Fs4[month][o];
    }
  }
  return sum;
}

double TiSum(const ProjectData& data) {
  double sum = 0;
  for (int z = 1; z <= zoneCountOf(data); ++z) sum += data.zoneStandards[z].Ti;
  return sum;
}

void ActivateStandard(ProgramState& state, StandardWindow& window, MessageLines& lines) {
  lines.clear();
  const float caeDefaultOfUnit = UsesKWh(state) ? caeActivationKWh : caeActivationMJ;
  for (int z = 1; z <= zoneCountOf(state.data); ++z) {
    ZoneStandard& zs = state.data.zoneStandards[z];
    // A category outside the table would index beyond it; 0 is the category never chosen.
    if (zs.Gek < 1) zs.Gek = 1;
    if (zs.Gek > categoryMax) zs.Gek = categoryMax;
    FillCategory(state, z);
    // Only 0 counts as unset; any other stored value, even one outside the rule's range, is kept.
    if (zs.CAE == 0) zs.CAE = caeDefaultOfUnit;
    if (zs.fli == 0) zs.fli = DefaultFli(state);
    const double renovation = renovationValue(state);
    // Category 13 never gets the warning; with a renovation value of 1.5, an fli of 1.2 in
    // category 3 does, while 1.5005 does not.
    if (IsTableCategory(zs.Gek) && zs.fli != 1 && std::fabs(zs.fli - renovation) > fliTolerance) {
      lines.setWarning(fliQuestion);
    }
  }
  // Taken after the loop's own writes, so activation by itself never marks the project modified.
  window.checksum = StandardChecksum(state.data);
  window.tiSum = TiSum(state.data);
}

void CheckStandardChange(ProgramState& state, StandardWindow& window) {
  if (std::fabs(StandardChecksum(state.data) - window.checksum) > 0.001) {
    // Neither flag is cleared here and the checksum reference is not renewed, so changing a value
    // back still leaves the project modified.
    state.app.Modified = flagTrue;
    state.data.project.Valid = flagFalse;
  }
  const double tiSum = TiSum(state.data);
  // Ti changes accumulate against the last reference: 20 to 20.05 recomputes nothing, a further
  // step to 20.12 does, and 20.12 becomes the new reference.
  if (std::fabs(tiSum - window.tiSum) > 0.1) {
    RecomputeComponentLimits(state);
    window.tiSum = tiSum;
  }
}

// ---- Fields

bool StandardFieldEnabled(const ZoneStandard& zs, StandardField field) {
  // Example: category 5 locks Ti and leaves dTi open; category 13 opens every field, Fs4 only
  // while it is not variable.
  if (tableFilled(field) && IsTableCategory(zs.Gek)) return false;
  return field != StandardField::Fs4 || zs.Fs4Var == flagFalse;
}

bool Fs4VarEnabled(const ZoneStandard& zs) {
  return !IsTableCategory(zs.Gek);
}

void TypeStandardField(ProgramState& state, int z, StandardField field, const std::string& text) {
  if (!validZone(z)) return;
  ZoneStandard& zs = state.data.zoneStandards[z];
  const double v = typedNumber(state, text);
  if (field == StandardField::Gek) {
    // Gek is stored as typed (0 where ToInt16 fails); the leave rule clamps it afterwards.
    zs.Gek = ToInt16(v).value_or(0);
  } else if (field != StandardField::Fs4 || zs.Fs4Var == flagFalse) {
    valueOf(zs, field) = static_cast<float>(v);
  }
}

std::optional<std::string> LeaveStandardField(ProgramState& state, StandardWindow& window, int z,
                                              StandardField field, const std::string& text,
                                              MessageLines& lines) {
  if (!validZone(z)) return std::nullopt;
  TypeStandardField(state, z, field, text);
  ZoneStandard& zs = state.data.zoneStandards[z];
  // The rule runs after storing, so it corrects the stored value in place.
  applyRule(state, zs, field, typedNumber(state, text), lines);
  std::optional<std::string> failure;
  if (field == StandardField::Gek) {
    // A new category fills its values before qth, so the table's q enters the formula for this
    // zone; NcalcQth recomputes every zone.
    FillCategory(state, z);
    failure = NcalcQth(state);
    CheckStandardChange(state, window);
    FillCategory(state, z);
    return failure;
  }
  if (feedsQth(field)) {
    // For a table category the fill restores the locked inputs and resets an out-of-range fv
    // before qth is recomputed for every zone, not only z.
    FillCategory(state, z);
    failure = NcalcQth(state);
  }
  CheckStandardChange(state, window);
  return failure;
}

std::string StandardFieldText(const ProgramState& state, int z, StandardField field) {
  if (!validZone(z)) return {};
  const ZoneStandard& zs = state.data.zoneStandards[z];
  if (field == StandardField::Gek) return std::to_string(zs.Gek);
  // Fs4 shows the single cell even while the monthly values vary.
  return NumberText(valueOf(zs, field), state.decimalSeparator);
}

void EnterStandardField(const ProgramState& state, int z, StandardField field,
                        MessageLines& lines) {
  if (field != StandardField::fli || !validZone(z)) return;
  // Only fli reacts to entering; the warning tests the stored factor before any edit.
  if (FliMisfitsKind(state, state.data.zoneStandards[z].fli)) lines.setWarning(fliEnterWarning);
}

void ClickFs4Var(ProgramState& state, int z, bool checked) {
  if (!validZone(z)) return;
  state.data.zoneStandards[z].Fs4Var = toFlag(checked);
}

void LeaveFs4Var(ProgramState& state, StandardWindow& window) {
  CheckStandardChange(state, window);
}

// ---- Texts

std::string StandardCaption(const ProgramState& state) {
  return state.ProgramTag + "      Standard      " + state.data.project.ShortName;
}

std::string CategoryNameOf(const ProgramState& state, int z) {
  if (!validZone(z)) return {};
  const int gek = state.data.zoneStandards[z].Gek;
  return gek >= 1 && gek <= categoryMax ? state.data.standard.CategoryName[gek] : std::string();
}

bool UsesKWh(const ProgramState& state) {
  // Only the exact text "kWh" in HeaderLine[0] selects kWh; any other header means MJ.
  return state.data.standard.HeaderLine[0] == "kWh";
}

std::string EelUnitLabel(const ProgramState& state) {
  return UsesKWh(state) ? "[kWh/m2]" : "[MJ/m2]";
}

std::string CaeUnitLabel(const ProgramState& state) {
  return UsesKWh(state) ? "[kWh/m2K]" : "[MJ/m2K]";
}

BiText StandardHelpLine(const ProgramState& state, int z, StandardField field) {
  switch (field) {
    case StandardField::Gek: {
      std::string list;
      for (int k = 1; k <= categoryMax; ++k) {
        // Each entry reads "   k name", e.g. "   1 " followed by category 1's name; the same list
        // is appended to both languages.
        list += "   " + std::to_string(k) + " " + state.data.standard.CategoryName[k];
      }
      return {categoryHelp.de + list, categoryHelp.fr + list};
    }
    case StandardField::dTi:
      return dTiHelp;
    case StandardField::CAE:
      return UsesKWh(state) ? caeHelpKWh : caeHelpMJ;
    case StandardField::fli: {
      const std::string value = NumberText(renovationValue(state), state.decimalSeparator);
      return {fliHelp.de + value, fliHelp.fr + value};
    }
    case StandardField::etav:
    case StandardField::fv:
      return ventilationHelp;
    case StandardField::Fs4:
      // An invalid zone gets the table help, as a non-variable Fs4 does.
      if (validZone(z) && state.data.zoneStandards[z].Fs4Var != flagFalse) return fs4VariableHelp;
      return fs4TableHelp;
    default:
      return defaultHelp;
  }
}

StandardF2 StandardF2Target(const ProgramState& state, int z, StandardField field) {
  switch (field) {
    case StandardField::CAE:
      return StandardF2::HeatCapacityPicture;
    case StandardField::etav:
    case StandardField::fv:
      return StandardF2::VentilationPicture;
    case StandardField::Fs4:
      if (validZone(z) && state.data.zoneStandards[z].Fs4Var != flagFalse) {
        return StandardF2::MonthlyFs4;
      }
      return StandardF2::FsTable;
    default:
      return StandardF2::None;
  }
}

// ---- Monthly Fs4

Fs4Cell Fs4CellOf(int k) {
  // Field k runs month by month within an orientation: k = 13 gives orientation 2, month 1, and k
  // = 108 gives orientation 9, month 12. Fs4FieldOf inverts it: 12 × (2 − 1) + 1 = 13.
  const int orientation = (k - 1) / months + 1;
  return {orientation, k - months * (orientation - 1)};
}

int Fs4FieldOf(Fs4Cell cell) {
  return months * (cell.orientation - 1) + cell.month;
}

void TypeMonthlyFs4(ProgramState& state, int z, int k, const std::string& text) {
  // A k outside 1..108 or an invalid zone stores nothing, as Fs4CellOf has no range check of its
  // own.
  if (!validZone(z) || k < 1 || k > monthlyFs4Fields) return;
  const Fs4Cell cell = Fs4CellOf(k);
  state.data.zoneStandards[z].Fs4[cell.month][cell.orientation] =
      static_cast<float>(typedNumber(state, text));
}

std::string MonthlyFs4Text(const ProgramState& state, int z, int k) {
  if (!validZone(z) || k < 1 || k > monthlyFs4Fields) return {};
  const Fs4Cell cell = Fs4CellOf(k);
  return NumberText(state.data.zoneStandards[z].Fs4[cell.month][cell.orientation],
                    state.decimalSeparator);
}

void CloseMonthlyFs4(ProgramState& state, StandardWindow& window) {
  CheckStandardChange(state, window);
}

std::string MonthlyFs4Caption(const ProgramState& state) {
  static const BiText title{"      Verschattungsfaktor Fs4      ",
                            "      Facteur d'ombres Fs4      "};
  return state.ProgramTag + state.text(title);
}

std::string MonthlyFs4ZoneNumber(int z) {
  return FormatField(static_cast<float>(z), 5, 0);
}

std::string MonthlyFs4RowLabel(int orientation) {
  std::string label = "Ori " + std::to_string(orientation);
  // Orientation 9 is the row holding the single Fs4 value of a non-variable zone.
  if (orientation == fs4Orientations) label += "  (horiz)";
  return label;
}

}  // namespace orva
