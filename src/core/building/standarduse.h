// Zone standard use: the category fill, the thermally effective airflow, the field rules and help
// lines of the standard-use window, its change check, and the monthly Fs4 window's fields.
#pragma once

#include <optional>
#include <string>

#include "model/messagelines.h"
#include "model/program.h"
#include "text/bitext.h"

namespace orva {

inline constexpr int handEnteredCategory = 13;  // everything entered by hand, no limit value

// Categories 1..12 take their values from the usage standard's table.
bool IsTableCategory(int gek);

// The category fill of zone z: for categories 1..12 the table values (Ti, Ap, Qp, tp, Eel, fel,
// q, a0, tau0), qinf 0.15, Fs4 1 and not variable, gamma0 10, m 0, and, when fv lies outside
// 0.01..1.21, etav 0, fv 1 and qth = q. Category 13 keeps the stored values.
void FillCategory(ProgramState& state, int z);

// qth = qinf + (q − qinf) × (1 − etav) / fv for every zone, 0 where fv is not above 0. Returns
// the "Fehler ..." text of an arithmetic failure.
std::optional<std::string> NcalcQth(ProgramState& state);

// Σ over the zones of every standard-use value the window edits (the var flag, the 12 monthly
// Eel values and Fs4 of months 1..12 and orientations 1..9 included).
double StandardChecksum(const ProjectData& data);

// Σ of Ti over the zones.
double TiSum(const ProjectData& data);

struct StandardWindow {
  double checksum = 0;  // StandardChecksum after activation
  double tiSum = 0;     // TiSum after activation or the last recompute of the component limits
};

// Activation: for each zone category 0 becomes 1, the category fill runs, C/AE 0 becomes 0.3
// (MJ) or 0.08 (kWh), fli 0 becomes the default of the kind of project, and a table category
// with an fli that is neither 1 nor the renovation value gets the warning " f li ?  ". The
// references of the change check are taken after these defaults.
void ActivateStandard(ProgramState& state, StandardWindow& window, MessageLines& lines);

// After each field: a checksum change above 0.001 marks the project modified and the balance not
// valid; a change of the Ti sum above 0.1 recomputes the component limits.
void CheckStandardChange(ProgramState& state, StandardWindow& window);

// ---- Fields (one column per zone)

enum class StandardField {
  Gek,
  Ti,
  Ap,
  Qp,
  tp,
  Eel,
  fel,
  q,
  qinf,
  etav,
  fv,
  dTi,
  CAE,
  fli,
  a0,
  tau0,
  m,
  gamma0,
  Fs4
};

// Table-filled fields are locked for categories 1..12; Fs4 also while it is variable.
bool StandardFieldEnabled(const ZoneStandard& zs, StandardField field);

// The var box can be changed only in category 13.
bool Fs4VarEnabled(const ZoneStandard& zs);

// A change of the field's text stores its number at once (0 for what is no number).
void TypeStandardField(ProgramState& state, int z, StandardField field, const std::string& text);

// Leaving the field with `text`: stores it, applies the field's rule and what follows it (category
// fill, qth, change check). Returns the "Fehler ..." text of a failed qth computation.
std::optional<std::string> LeaveStandardField(ProgramState& state, StandardWindow& window, int z,
                                              StandardField field, const std::string& text,
                                              MessageLines& lines);

// What the field shows for the stored value (Fs4: month 1, orientation 9).
std::string StandardFieldText(const ProgramState& state, int z, StandardField field);

// Entering fli shows a warning where the factor does not fit the kind of project.
void EnterStandardField(const ProgramState& state, int z, StandardField field, MessageLines& lines);

// The var box: a click stores the flag at once; leaving it runs the change check.
void ClickFs4Var(ProgramState& state, int z, bool checked);
void LeaveFs4Var(ProgramState& state, StandardWindow& window);

// ---- Texts

std::string StandardCaption(const ProgramState& state);

// lblGekbez: the name of the zone's category, empty outside 1..13.
std::string CategoryNameOf(const ProgramState& state, int z);

// The usage standard's unit is kWh.
bool UsesKWh(const ProgramState& state);
std::string EelUnitLabel(const ProgramState& state);  // "[MJ/m2]" or "[kWh/m2]"
std::string CaeUnitLabel(const ProgramState& state);  // "[MJ/m2K]" or "[kWh/m2K]"

// The help line while the field of zone z has the focus.
BiText StandardHelpLine(const ProgramState& state, int z, StandardField field);
inline const BiText fs4VarHelpLine{" variable Eingabe", " Entrée variable"};

enum class StandardF2 { None, HeatCapacityPicture, VentilationPicture, MonthlyFs4, FsTable };

// What F2 opens in the field of zone z.
StandardF2 StandardF2Target(const ProgramState& state, int z, StandardField field);

inline const BiText standardHelpFile{"4_Grundlagen.hlp", "4 Bases.hlp"};
inline const BiText heatCapacityPictureFile{"b_Wärmespeicherfähigkeit.bmp",
                                            "b Capacité thermique.bmp"};
inline const BiText ventilationPictureFile{"b_Lüftung.bmp", "b Ventilation.bmp"};
inline const BiText fsTableHelpFile{"a_Fs.hlp", "a Fs.hlp"};

// ---- The monthly Fs4 window (form "Monat")

inline constexpr int monthlyFs4Fields = 108;  // 9 orientations × 12 months

struct Fs4Cell {
  int orientation;  // 1..9
  int month;        // 1..12
  bool operator==(const Fs4Cell&) const = default;
};

// Field k = 1..108.
Fs4Cell Fs4CellOf(int k);
int Fs4FieldOf(Fs4Cell cell);

// Every change of field k is stored at once (0 for what is no number).
void TypeMonthlyFs4(ProgramState& state, int z, int k, const std::string& text);
std::string MonthlyFs4Text(const ProgramState& state, int z, int k);

// Closing the window runs the change check of the standard-use window.
void CloseMonthlyFs4(ProgramState& state, StandardWindow& window);

std::string MonthlyFs4Caption(const ProgramState& state);
std::string MonthlyFs4ZoneNumber(int z);  // 5 wide
// "Ori 1" .. "Ori 8", "Ori 9  (horiz)".
std::string MonthlyFs4RowLabel(int orientation);
inline const BiText monthlyFs4YearLabel{"Jahr", "année"};
inline constexpr int monthlyFs4YearDays = 365;
inline const BiText monthlyFs4HelpLine{" F1 = Hilfe      F2 = Fs-Tabelle",
                                       " F1 = Aide      F2 = Tableau pour Fs"};
// F2 of the monthly window opens the German file name in both languages.
inline const std::string monthlyFs4TableFile = "a_Fs.hlp";

}  // namespace orva
