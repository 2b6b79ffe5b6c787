// Zones and volumes: AE and the volumes from the floor rows, and the rules of the zones window
// for its rows, thermal zones and buffer zones.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/messagelines.h"
#include "model/program.h"
#include "text/bitext.h"

namespace orva {

// The zones window's Ncalc. Normalises the zone numbers of the rows, sets Project.nVolumeRows,
// computes Vbrutto, AE and V of zones 1..ZoneCount and V of buffer zones 1..BufferCount (index
// 0 = sums, zones and buffer zones beyond the counts = 0), sets Project.VolumValid and writes the
// red line. Returns the "Fehler ..." text of an arithmetic failure, which also clears
// Project.VolumValid. The modification check needs the window's checksum, so the window's
// operations below run it after this.
std::optional<std::string> NcalcVolumes(ProgramState& state, MessageLines& lines);

// ZoneCount + BufferCount + Σ over the rows of L + B + H + Anz + Nu + Σ zone fv + Σ over the
// buffer zones of Nupu + nue + niu + fv.
double VolumesChecksum(const ProjectData& data);

// Every field of the window; names of the controls without their prefix.
// Nux and Pux: numbers of thermal and buffer zones; Gesch .. Nu: floor row; Bez, Fv: thermal
// zone; Pubez .. Fvpu: buffer zone (Nepu = nue, Nipu = niu).
enum class VolumesField {
  Nux,
  Pux,
  Gesch,
  L,
  B,
  H,
  Anz,
  Nu,
  Bez,
  Fv,
  Pubez,
  Nupu,
  Nepu,
  Nipu,
  Fvpu
};

// A field of the window: `index` is the row (0..75) for floor fields, the zone (1..7) for Bez
// and Fv, the buffer zone (1..7) for the buffer fields, unused for Nux and Pux.
struct VolumesFocus {
  VolumesField field = VolumesField::Gesch;
  int index = 0;
  bool operator==(const VolumesFocus&) const = default;
};

struct VolumesWindow {
  int row = 0;          // current floor row 0..75
  double checksum = 0;  // VolumesChecksum when the window was activated
};

using VolumesFailure = std::optional<std::string>;

// ---- Window life cycle

// Activation: the counts are brought into their ranges (a new project gets one zone), the
// checksum is taken, the volumes are computed when row 0 has a length, and the refresh
// defaults are applied.
VolumesFailure ActivateVolumes(ProgramState& state, VolumesWindow& window, MessageLines& lines);

// The defaults a refresh writes: a zone fv or buffer fv of 0 becomes 0.8.
void ApplyVolumesDefaults(ProgramState& state);

// The project is modified, and the balance no longer valid, when the checksum moved more than
// 0.001 away from the one taken on activation.
void CheckVolumesChange(ProgramState& state, const VolumesWindow& window);

// ---- Fields

struct VolumesOutcome {
  std::string shown;       // what the field shows after it was left
  VolumesFailure failure;  // "Fehler ..." of the recomputation
};

// Leaving a field: stores the typed text by the field's rule, recomputes, runs the modification
// check and applies the refresh defaults.
VolumesOutcome LeaveVolumesField(ProgramState& state, VolumesWindow& window, VolumesFocus at,
                                 const std::string& typed, MessageLines& lines);

// The storing rule alone; returns what the field shows afterwards.
std::string StoreVolumesField(ProgramState& state, VolumesFocus at, const std::string& typed);

// Entering an empty (0) floor field offers B = 1 when L is set, H of the row above (not on row 0),
// Anz = 1 and the zone of the row above (1 on row 0). True when a value was offered.
bool OfferVolumesDefault(ProgramState& state, VolumesFocus at);

// What a field shows for the stored value; floor numbers of 0 show blank.
std::string VolumesFieldText(const ProgramState& state, VolumesFocus at);

// ---- Rows

// F6 / cmdIns: an empty row at the current one (row 75 is lost). F5 / cmdDel: the current row
// goes, the rows below move up, row 75 becomes empty. Both recompute and check.
VolumesFailure InsertFloorRow(ProgramState& state, VolumesWindow& window, MessageLines& lines);
VolumesFailure DeleteFloorRow(ProgramState& state, VolumesWindow& window, MessageLines& lines);

enum class FloorScroll { First, TenUp, Up, Down, TenDown, Last };

// The six scroll buttons, as in the envelope list with 75 as the last row; false when the
// current row does not move.
bool ScrollFloorRows(ProgramState& state, VolumesWindow& window, FloorScroll scroll);

// ---- Moving between fields

// Where the focus goes after a field was left by Tab or Enter (`normally`; not by Up, Shift+Tab
// or a mouse click) when that differs from the tab order: from L = 0 to the first zone
// description, from the zone field to the storey of the next row.
std::optional<VolumesFocus> FocusAfterLeaving(const ProgramState& state, VolumesWindow& window,
                                              VolumesFocus left, bool normally);

// Up and Down; nullopt where the key does nothing.
std::optional<VolumesFocus> FocusOnKey(const ProgramState& state, VolumesWindow& window,
                                       VolumesFocus at, bool up);

// ---- Display

struct VolumesView {
  std::array<std::string, zoneMax + 1> Ebf;    // AE, 7 wide, 1 decimal; [0] total
  std::array<std::string, zoneMax + 1> Vnet;   // V, 8 wide, no decimals; [0] total
  std::array<std::string, bufferMax + 1> Vpu;  // V, 7 wide, no decimals; [0] total
  bool zoneTotal = false;                      // more than one zone
  bool bufferTotal = false;                    // more than one buffer zone
};

VolumesView ViewVolumes(const ProgramState& state);

// txtEb: L × B × Anz of the row, 7 wide, 1 decimal.
std::string FloorAreaText(const VolumeRow& row);

std::string VolumesCaption(const ProgramState& state);

// The help line while a field has the focus, and whether F2 there shows the buffer-zone picture.
BiText VolumesHelpLine(VolumesField field);
bool ShowsBufferPicture(VolumesField field);

inline const BiText volumesHelpFile{"4_Grundlagen.hlp", "4 Bases.hlp"};
inline const BiText bufferPictureFile{"b_Puffer.bmp", "b Tampon.bmp"};

namespace volumesCaptions {
inline const BiText zoneCount{"Anzahl Nu-Zonen", "Nbre zones therm"};
inline const BiText bufferCount{"Anzahl Pu-Zonen", "Nbre zones tampon"};
inline const BiText storey{" Geschoss", " Etage"};
inline const BiText count{" Anz", " Nbre"};
inline const BiText zone{" Zone", " Zone"};
inline const BiText description{" Beschreibung", " Description"};
inline const BiText nue{"nue[1/h]", "nue[1/h]"};
inline const BiText niu{"niu[1/h]", "niu[1/h]"};
inline const BiText total{"Total", "Total"};
}  // namespace volumesCaptions

}  // namespace orva
