// The component editor's rules: copying, change detection, layers, type list, field rules and
// the carrying over of window values to other components.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/program.h"
#include "shell/question.h"
#include "text/bitext.h"

namespace orva {

// ---- Copying and change detection

// Copies the fields the editor edits and computes (not the balance results) from component
// `source` onto `target`; nothing happens for a source outside 0..150. Source 0 clears.
void CopyComponent(ProjectData& data, int target, int source);

double ComponentChecksum(const Component& c);

// After an edit of component i: when the checksum moved more than 0.001 away from the one taken
// when the component was shown, the project is modified and, if an envelope row uses the
// component, the balance is no longer valid.
void NoteComponentChange(ProgramState& state, int i, double shownChecksum);

// cmdPrev / cmdNext: -1 or +1 from i, wrapping between 1 and 150.
int StepComponent(int i, int step);

// ---- Names

// The name as the editor keeps it: cut before its first double quote and to 81 characters.
std::string CleanComponentName(const std::string& typed);

// The name marks a door: begins with AT, -AT, IT or -IT, or contains TÜR, TUER, PORT, DOOR, or
// TOR outside STOR. Type and g decide separately whether the mark counts.
bool IsDoorName(const std::string& name);

// The name looks like a window: begins with FE, AF or DF, or contains FEN.
bool IsWindowName(const std::string& name);

// ---- Type list (cboWahl)

// The nine lines: 1 layered, 2 window, 3 U, 4 Psi, 5 Chi, 6.1 .. 6.4 ground.
const std::array<BiText, 9>& TypeListLines();

struct TypeChoice {
  std::int16_t Wahl = 0;
  std::int16_t GroundType = 0;
};

// List position 0..8 -> type and ground case.
TypeChoice TypeOfListPosition(int position);

// The position the list shows for a component: type + ground case, kept within the list.
int ListPositionOfType(const Component& c);

// ---- What the editor shows for a type

struct TypeView {
  bool layerTable = false;
  bool totalThickness = false;  // lblD0
  bool section2 = false;
  bool windowFields = false;
  bool groundFields = false;
  bool fabsRe = false;
  bool g = false;
  bool fs = false;
  bool fa1 = false;
  bool uEntered = false;  // txtK editable
  BiText fa1Caption;
  BiText uCaption;
};

TypeView ViewOfType(const Component& c);

// Showing component i: the values of hidden fields become 0 as the type requires (the ground
// fields as their case requires), and a limit code outside the list becomes 0.
void PrepareComponentForShow(ProgramState& state, int i);

// ---- Layers

// Rows 1..n enabled for codes and thicknesses: up to the first empty section-1 code.
int EnabledLayerRows(const Component& c);

// Insert at row k (1..9): rows below move down, row 9 is lost, row k becomes empty.
void InsertLayer(Component& c, int k);

// Delete row k (1..9): rows below move up, row 9 becomes empty.
void DeleteLayer(Component& c, int k);

// ---- Copy list (cboKopie)

// " Löschen" first, then every component 0..150 other than `current` whose U is not 0.
std::vector<std::string> CopyListLines(const ProgramState& state, int current);

// The component a copy-list line names: the value of its first three characters.
int CopySourceOfLine(const std::string& line);

// Leaving the copy box with `source` chosen: copies onto `current` when its U is 0 or the user
// confirms overwriting. True when it copied.
bool CopyIntoComponent(ProgramState& state, int current, int source, Asker& asker);

// ---- Fields (the ground fields: groundedit.h)

// clang-format off
enum class EditField {
  B, Dth, Fabs, Re, g, Fs1, Fs2, Fs3, Fa1, U, Rsi, Rse, Code, D,
  Bmau, Hmau, Uglas, Bglas, Hglas, Anzglas, Urah, Psivrb, Lvrb
};
// clang-format on

struct FieldId {
  EditField field;
  int layer = 0;    // Code and D: row 1..9
  int section = 0;  // Code: 0 or 1
};

// The field writes the record on every change of its text (the others when they lose focus).
bool StoresOnChange(EditField field);

// A change of the text of a field that StoresOnChange: the number goes into the record.
void TypeIntoField(Component& c, FieldId id, const std::string& text, char decimalSeparator);

// Leaving a field: evaluates the text, applies the field's range rule, writes the record and
// returns the text the field shows afterwards.
std::string LeaveField(Component& c, FieldId id, const std::string& text, char decimalSeparator);

// Entering a field: the default it offers; true when the record changed (the field then shows
// the new value).
bool EnterField(Component& c, FieldId id);

// ---- Window fields

// Bg for a 0.04 m frame on each side and 0.12 m mullions, rounded to 3 decimals; nullopt when
// the opening or the pane count gives none.
std::optional<double> DefaultGlassWidth(const Component& c);
std::optional<double> DefaultGlassHeight(const Component& c);

// The glass edge length 2·(Bg + Hg)·ng.
double GlassPerimeter(const Component& c);

struct SketchRect {
  double x = 0, y = 0, width = 0, height = 0;  // twips, y growing downward
};

inline constexpr std::array<int, 3> sketchColour{127, 127, 127};

// The frame sketch of a window component: bottom band, top band, right band, left band, then the
// mullions; empty when nothing is drawn.
std::vector<SketchRect> WindowSketch(const Component& c);

// ---- Carrying a changed window value over to other components

enum class CarriedValue { g, U, Uglas, Urah, Psivrb };

// What the editor remembers when the field receives focus (0 where the type carries nothing).
float RememberedValue(const Component& c, CarriedValue which);

// The other components the change of component i from `oldValue` would be carried to; empty
// when the change asks nothing.
std::vector<int> CarryOverTargets(const ProgramState& state, int i, CarriedValue which,
                                  float oldValue);

Question CarryOverQuestion(const ProgramState& state, CarriedValue which, float oldValue,
                           float newValue);

struct CarryOverResult {
  std::vector<int> changed;
  std::optional<std::string> failure;  // "Fehler ..." of a recomputation
};

// After the field was left: asks when some component qualifies and, on Yes, gives them the new
// value of component i (Ug, Uf and Psig recompute them).
CarryOverResult OfferCarryOver(ProgramState& state, int i, CarriedValue which, float oldValue,
                               Asker& asker);

// ---- Display helpers

// U in txtK: types 0, 1, 5 with 2 decimals from 0.3 on, else 3; types 2..4 rounded to 4.
std::string UFieldText(const Component& c, char decimalSeparator = '.');

// lblFa2: 1 - Fa1 rounded to 4 decimals.
double Section2Fraction(const Component& c);

// lblRoru, empty when Ro is 0.
std::string RoRuText(const Component& c);

}  // namespace orva
