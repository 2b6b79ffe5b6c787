// The identification window's rules: its fields, the offered address texts, change detection
// and what the kind of building project (ArtVorhaben) decides elsewhere.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/program.h"
#include "text/bitext.h"

namespace orva {

// ---- Kind of building project (Project.ArtVorhaben, index into Project.ArtVorhabenList)

inline constexpr std::int16_t artNone = 0;
inline constexpr std::int16_t artNewBuilding = 1;
inline constexpr std::int16_t artExtension = 2;
inline constexpr std::int16_t artConversion = 3;
inline constexpr std::int16_t artChangeOfUse = 4;
inline constexpr int artVorhabenMax = 4;

// Conversions and changes of use are proved as renovations.
bool IsRenovation(std::int16_t artVorhaben);

// The limit-value factor fli a zone starts with: the usage standard's renovation value
// (ZoneStandard.Const[3]) for a renovation, 1 for every other kind including none.
float DefaultFli(const ProgramState& state);

// fli does not fit the kind: 1 for a renovation, or within 0.001 of the renovation value for a
// new building or an extension. Without a kind nothing is judged.
bool FliMisfitsKind(const ProgramState& state, float fli);

// The combo box items in the current language; [0] is empty.
std::vector<std::string> ArtVorhabenItems(const ProgramState& state);

// ---- The identification window (frmObjekt)

struct ObjField {
  int index;  // into Project.Obj
  BiText label;
  int maxLength;  // characters the field accepts
};

// The 25 strings of Project.Obj that have a window field, in window order.
const std::array<ObjField, 25>& ObjFields();

inline const BiText artVorhabenLabel{"Art Bauvorhaben", "Nature des travaux"};

std::string IdentificationCaption(const ProgramState& state);

// What the window keeps between opening and closing.
struct IdentificationWindow {
  std::string reference;  // IdentificationReference on opening, after the offered defaults
};

// Empty architect and author strings (12..23) take the settings' default address texts.
void OfferDefaultAddresses(ProgramState& state);

// ArtVorhaben as text followed by Obj[0] .. Obj[29].
std::string IdentificationReference(const Project& project);

// Opening: offers the defaults first, so that they count as changes only once a field is left.
IdentificationWindow OpenIdentification(ProgramState& state);

// A change of the field's text goes into the project at once.
void TypeObjField(ProgramState& state, int index, const std::string& text);

// Leaving a field, and closing: the project is modified when the reference text differs.
void DetectIdentificationChange(ProgramState& state, const IdentificationWindow& window);

// The combo box lost the focus (or the window closes) with `listIndex` chosen; an index outside
// the list (no choice) stores 0. Runs the change detection.
void StoreArtVorhaben(ProgramState& state, const IdentificationWindow& window, int listIndex);

}  // namespace orva
