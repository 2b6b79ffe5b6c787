// Zones and volumes: the Ncalc of the zones window, its field rules, rows, moves and display.
#include "building/volumes.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

#include "model/arith.h"
#include "text/evalinput.h"
#include "text/number.h"
#include "text/utf8.h"

namespace orva {

namespace {

// Texts for the red line, each set through error(); the first three are the same in both
// languages.
const BiText noVolume{" kein Volumen", " kein Volumen"};
const BiText gapInList{" Lücke in Liste (L=0)", " Lücke in Liste (L=0)"};
const BiText noArea{" AE ???", " AE ???"};
const BiText zoneWithoutVolume{" fehlendes Volumen Nu-Zone", " manque volume zone chauffée"};
const BiText badBufferZone{" Inkorrekte Eingabe Pu-Zone", " Entrée incorrecte zone tampon"};

const BiText defaultHelp{" F1 = Hilfe", " F1 = Aide"};
const BiText bufferHelp{" F1 = Hilfe      F2 = Pu-Zonen-Konzept",
                        " F1 = Aide      F2 = Conception zone tampon"};

// Storey, zone and buffer-zone names are cut to this many characters by Utf8Mid when stored.
constexpr int nameLength = 16;
// Replaces a zone fv or buffer fv of 0 in ApplyVolumesDefaults.
constexpr float defaultVolumeFactor = 0.8f;
// Rows run 0..lastFloorRow, matching the volumeRowMax + 1 entries of the row array.
constexpr int lastFloorRow = volumeRowMax;

// The stored count is clamped so loops over zones never index past the zone arrays; a negative
// count gives no zones at all.
int zoneCountOf(const Project& p) {
  return std::clamp(static_cast<int>(p.ZoneCount), 0, zoneMax);
}

int bufferCountOf(const Project& p) {
  return std::clamp(static_cast<int>(p.BufferCount), 0, bufferMax);
}

// One calculation pass, built fresh for each NcalcVolumes call with the counts taken at
// construction; run() must call normaliseRows first because it sets used_, which both summing
// steps read.
class Volumes {
 public:
  Volumes(ProjectData& data, MessageLines& lines)
      : d_(data),
        p_(data.project),
        rows_(data.volumeRows),
        lines_(lines),
        zones_(zoneCountOf(data.project)),
        buffers_(bufferCountOf(data.project)) {}

  void run() {
    // An empty first row is reported but the pass goes on; every zone then sums to 0 and reports
    // its own errors too.
    if (rows_[0].L == 0) error(noVolume);
    normaliseRows();
    thermalZones();
    bufferZones();
  }

 private:
  // Each reported rule clears VolumValid, but the pass continues, so later checks still run.
  void error(const BiText& text) {
    lines_.setError(text);
    p_.VolumValid = flagFalse;
  }

  // The list is the rows from 0 up to the first row with L = 0. A zone number above zones_ that is
  // not a buffer number becomes zones_, and one below 1 becomes 1: with 3 zones and no buffers, Nu
  // = 92 becomes 3.
  void normaliseRows() {
    int i = 0;
    while (i <= lastFloorRow && rows_[i].L != 0) {
      VolumeRow& r = rows_[i];
      const bool bufferNumber = buffers_ > 0 && r.Nu >= bufferZoneBase + 1;
      if (r.Nu > zones_ && !bufferNumber) r.Nu = static_cast<std::int16_t>(zones_);
      if (r.Nu < 1) r.Nu = 1;
      ++i;
    }
    used_ = i;
    // nVolumeRows holds the index of the last listed row, not a count: rows 0..4 listed gives i =
    // 5 and last = 4, and an empty list also gives 0.
    const int last = i > 0 ? i - 1 : 0;
    p_.nVolumeRows = static_cast<std::int16_t>(last);
    // For a non-empty list, row last + 1 is the L = 0 row that ended it, so the search for a stray
    // length starts one row further. When last is lastFloorRow - 1 or more, no row lies beyond.
    if (last < lastFloorRow - 1) {
      for (int j = last + 2; j <= lastFloorRow; ++j) {
        if (rows_[j].L != 0) error(gapInList);
      }
    }
  }

  // L × B × Anz without H is the floor area. The product is taken in double so it cannot overflow
  // a float before AddToSingle receives it.
  static double area(const VolumeRow& r) { return static_cast<double>(r.L) * r.B * r.Anz; }

  static double grossVolume(const VolumeRow& r) {
    return static_cast<double>(r.L) * r.B * r.H * r.Anz;
  }

  // All entries are zeroed first, including index 0 and zones beyond the count, so stale sums
  // never survive. Zone z sums the rows with Nu == z. Example: one row 10 × 8 × 3 × 2 gives
  // Vbrutto 480 and AE 160; with Fv 0.8, V is 384.
  void thermalZones() {
    for (ThermalZone& t : d_.zones) {
      t.Vbrutto = 0;
      t.AE = 0;
      t.V = 0;
    }
    ThermalZone& building = d_.zones[0];
    for (int z = 1; z <= zones_; ++z) {
      ThermalZone& t = d_.zones[z];
      for (int i = 0; i < used_; ++i) {
        if (rows_[i].Nu != z) continue;
        AddToSingle(t.Vbrutto, grossVolume(rows_[i]));
        AddToSingle(t.AE, area(rows_[i]));
      }
      // A Fv of 0 gives V = 0 and so the missing-volume error on this pass. recompute applies the
      // 0.8 default only after the calculation.
      t.V = Single(static_cast<double>(t.Vbrutto) * t.Fv);
      AddToSingle(building.Vbrutto, t.Vbrutto);
      AddToSingle(building.AE, t.AE);
      AddToSingle(building.V, t.V);
      // A zone without any rows fails both checks and reports both texts.
      if (t.AE <= 0) error(noArea);
      if (t.V <= 0) error(zoneWithoutVolume);
    }
  }

  // Buffer zone p collects the rows numbered bufferZoneBase + p. It is reported when its volume is
  // not positive or when its Nupu is not one of the zones 1..zones_.
  void bufferZones() {
    for (BufferZone& b : d_.bufferZones) b.V = 0;
    for (int p = 1; p <= buffers_; ++p) {
      BufferZone& b = d_.bufferZones[p];
      float gross = 0;
      for (int i = 0; i < used_; ++i) {
        if (rows_[i].Nu == bufferZoneBase + p) AddToSingle(gross, grossVolume(rows_[i]));
      }
      b.V = Single(static_cast<double>(gross) * b.Fvpu);
      // Index 0 accumulates the total of all buffer zones.
      AddToSingle(d_.bufferZones[0].V, b.V);
      if (b.V <= 0 || b.Nupu < 1 || b.Nupu > zones_) error(badBufferZone);
    }
  }

  ProjectData& d_;
  Project& p_;
  std::array<VolumeRow, volumeRowMax + 1>& rows_;
  MessageLines& lines_;
  const int zones_;
  const int buffers_;
  int used_ = 0;  // rows 0..used_-1 form the list
};

// A typed number; what is no number, or none a single can hold, counts as 0.
std::optional<double> typedNumber(const ProgramState& state, const std::string& typed) {
  const std::optional<double> v = ParseNumber(typed, state.decimalSeparator);
  // Values beyond the float range are refused here, so the later narrowing to float is always
  // defined.
  if (!v || std::fabs(*v) > FLT_MAX) return std::nullopt;
  return v;
}

std::int16_t whole(double x) {
  // A value that ToInt16 refuses becomes 0.
  return ToInt16(x).value_or(0);
}

std::string numberText(const ProgramState& state, float x) {
  return NumberText(x, state.decimalSeparator);
}

// Floor numbers show blank rather than "0", so unfilled rows look empty.
std::string blankIfZero(const ProgramState& state, float x) {
  return x == 0 ? std::string() : numberText(state, x);
}

// Floor fields are indexed by row; all other fields except Nux and Pux are indexed by zone.
bool isFloorField(VolumesField f) {
  return f == VolumesField::Gesch || f == VolumesField::L || f == VolumesField::B ||
         f == VolumesField::H || f == VolumesField::Anz || f == VolumesField::Nu;
}

bool validRow(int row) {
  return row >= 0 && row <= lastFloorRow;
}

bool validZone(int z) {
  return z >= 1 && z <= zoneMax;
}

// The order matters: the checksum comparison needs the values just stored, and the defaults come
// last, so a zero fv is still seen as 0 by that calculation.
VolumesFailure recompute(ProgramState& state, const VolumesWindow& window, MessageLines& lines) {
  VolumesFailure failure = NcalcVolumes(state, lines);
  CheckVolumesChange(state, window);
  ApplyVolumesDefaults(state);
  return failure;
}

// The typed text is evaluated first and the result is parsed. If it is not a number, the field
// becomes 0 and shows blank; otherwise it shows the evaluated text.
std::string storeLength(const ProgramState& state, float& field, const std::string& typed) {
  const std::string text = EvalInput(typed, 2, state.decimalSeparator);
  const std::optional<double> v = typedNumber(state, text);
  field = v ? static_cast<float>(*v) : 0.f;
  return v ? text : std::string();
}

// A floor row's zone: a thermal zone, or a buffer zone 91..90 + BufferCount when there are any.
std::int16_t floorZone(const Project& p, double v) {
  // With ZoneCount 3 and BufferCount 2: 5 becomes 3, and 50 becomes 3 because it lies below the
  // buffer numbers. 93 is capped to 92 by the next line. Values below 1 pass through and are
  // raised to 1 by normaliseRows.
  if (v > p.ZoneCount && !(p.BufferCount > 0 && v >= bufferZoneBase + 1)) v = p.ZoneCount;
  if (v > bufferZoneBase + p.BufferCount) v = bufferZoneBase + p.BufferCount;
  return whole(v);
}

}  // namespace

std::optional<std::string> NcalcVolumes(ProgramState& state, MessageLines& lines) {
  Project& p = state.data.project;
  // Validity is set and the red line cleared before the pass, so only rules broken on this pass
  // remain.
  p.VolumValid = flagTrue;
  lines.error = {};
  try {
    Volumes(state.data, lines).run();
  } catch (const ArithmeticError& e) {
    p.VolumValid = flagFalse;
    return ArithmeticErrorMessage(e, state.Language);
  }
  return std::nullopt;
}

double VolumesChecksum(const ProjectData& data) {
  const Project& p = data.project;
  // Every row counts, including rows beyond the list. Zones and buffer zones count only within
  // their clamped counts.
  double sum = static_cast<double>(p.ZoneCount) + p.BufferCount;
  for (const VolumeRow& r : data.volumeRows) {
    sum += static_cast<double>(r.L) + r.B + r.H + r.Anz + r.Nu;
  }
  for (int z = 1; z <= zoneCountOf(p); ++z) sum += data.zones[z].Fv;
  for (int b = 1; b <= bufferCountOf(p); ++b) {
    const BufferZone& bz = data.bufferZones[b];
    sum += static_cast<double>(bz.Nupu) + bz.nue + bz.niu + bz.Fvpu;
  }
  return sum;
}

VolumesFailure ActivateVolumes(ProgramState& state, VolumesWindow& window, MessageLines& lines) {
  Project& p = state.data.project;
  // The counts are clamped before the checksum is taken, so the clamping itself is not counted as
  // a change.
  p.ZoneCount = static_cast<std::int16_t>(std::clamp(static_cast<int>(p.ZoneCount), 1, zoneMax));
  p.BufferCount = static_cast<std::int16_t>(bufferCountOf(p));
  if (!validRow(window.row)) window.row = 0;
  window.checksum = VolumesChecksum(state.data);
  VolumesFailure failure;
  // The calculation runs only when row 0 has a length, so an empty project opens without the
  // no-volume error.
  if (state.data.volumeRows[0].L != 0) {
    failure = NcalcVolumes(state, lines);
    CheckVolumesChange(state, window);
  }
  ApplyVolumesDefaults(state);
  return failure;
}

void ApplyVolumesDefaults(ProgramState& state) {
  ProjectData& d = state.data;
  // Only zones within the counts get defaults; entries beyond them keep 0.
  for (int z = 1; z <= zoneCountOf(d.project); ++z) {
    if (d.zones[z].Fv == 0) d.zones[z].Fv = defaultVolumeFactor;
  }
  for (int b = 1; b <= bufferCountOf(d.project); ++b) {
    if (d.bufferZones[b].Fvpu == 0) d.bufferZones[b].Fvpu = defaultVolumeFactor;
  }
}

void CheckVolumesChange(ProgramState& state, const VolumesWindow& window) {
  // The 0.001 tolerance absorbs rounding in the float sums.
  if (std::fabs(VolumesChecksum(state.data) - window.checksum) > 0.001) {
    state.app.Modified = flagTrue;
    state.data.project.Valid = flagFalse;
  }
}

// ---- Fields

VolumesOutcome LeaveVolumesField(ProgramState& state, VolumesWindow& window, VolumesFocus at,
                                 const std::string& typed, MessageLines& lines) {
  VolumesOutcome outcome;
  // The stored value's text comes first. For fv fields it is replaced after recompute, since the
  // default may have changed the value.
  outcome.shown = StoreVolumesField(state, at, typed);
  outcome.failure = recompute(state, window, lines);
  // The refresh may have put a default into the field.
  if (at.field == VolumesField::Fv || at.field == VolumesField::Fvpu) {
    outcome.shown = VolumesFieldText(state, at);
  }
  return outcome;
}

std::string StoreVolumesField(ProgramState& state, VolumesFocus at, const std::string& typed) {
  ProjectData& d = state.data;
  Project& p = d.project;
  // The text is parsed once for all numeric fields; anything that is not a number acts as 0.
  const std::optional<double> number = typedNumber(state, typed);
  const double v = number.value_or(0);
  // An index out of range stores nothing and shows blank. Buffer fields are checked against
  // zoneMax like zone fields.
  if (isFloorField(at.field) && !validRow(at.index)) return {};
  if (!isFloorField(at.field) && at.field != VolumesField::Nux && at.field != VolumesField::Pux &&
      !validZone(at.index)) {
    return {};
  }
  switch (at.field) {
    case VolumesField::Nux:
      // Text, 0 or negatives give 1 zone; values above zoneMax give zoneMax.
      p.ZoneCount = whole(std::clamp(v, 1.0, static_cast<double>(zoneMax)));
      return std::to_string(p.ZoneCount);
    case VolumesField::Pux:
      p.BufferCount = whole(std::clamp(v, 0.0, static_cast<double>(bufferMax)));
      return std::to_string(p.BufferCount);
    case VolumesField::Gesch:
      d.volumeRows[at.index].Gesch = Utf8Mid(typed, 0, nameLength);
      return d.volumeRows[at.index].Gesch;
    case VolumesField::L:
      return storeLength(state, d.volumeRows[at.index].L, typed);
    case VolumesField::B:
      return storeLength(state, d.volumeRows[at.index].B, typed);
    case VolumesField::H:
      return storeLength(state, d.volumeRows[at.index].H, typed);
    case VolumesField::Anz:
      // A count that is not a number is stored as 0 and shows blank.
      d.volumeRows[at.index].Anz = static_cast<float>(v);
      return number ? numberText(state, d.volumeRows[at.index].Anz) : std::string();
    case VolumesField::Nu:
      d.volumeRows[at.index].Nu = floorZone(p, v);
      return number ? std::to_string(d.volumeRows[at.index].Nu) : std::string();
    case VolumesField::Bez:
      d.zones[at.index].Nubez = Utf8Mid(typed, 0, nameLength);
      return d.zones[at.index].Nubez;
    case VolumesField::Fv:
      // A fv of 0 is stored as typed; recompute then replaces it with the default.
      d.zones[at.index].Fv = static_cast<float>(v);
      break;
    case VolumesField::Pubez:
      d.bufferZones[at.index].Pubez = Utf8Mid(typed, 0, nameLength);
      return d.bufferZones[at.index].Pubez;
    case VolumesField::Nupu: {
      // The rule judges the whole zone number the field holds, so 0.3 cannot slip through as 0.
      const std::optional<std::int16_t> nupu = ToInt16(v);
      const bool valid = nupu && *nupu > 0 && *nupu <= p.ZoneCount;
      // An out-of-range zone falls back to 1: with ZoneCount 2, typing 3 stores 1.
      d.bufferZones[at.index].Nupu = valid ? *nupu : std::int16_t{1};
      return std::to_string(d.bufferZones[at.index].Nupu);
    }
    case VolumesField::Nepu:
      d.bufferZones[at.index].nue = static_cast<float>(v);
      break;
    case VolumesField::Nipu:
      // niu is floored at 0, while nue keeps negative values.
      d.bufferZones[at.index].niu = static_cast<float>(std::max(v, 0.0));
      break;
    case VolumesField::Fvpu:
      d.bufferZones[at.index].Fvpu = static_cast<float>(v);
      break;
  }
  return VolumesFieldText(state, at);
}

// Returns true only when a nonzero value was written. An H copied from an above row whose H is 0
// leaves 0 and returns false, so the field stays blank.
bool OfferVolumesDefault(ProgramState& state, VolumesFocus at) {
  if (!validRow(at.index)) return false;
  auto& rows = state.data.volumeRows;
  VolumeRow& r = rows[at.index];
  const VolumeRow* above = at.index > 0 ? &rows[at.index - 1] : nullptr;
  switch (at.field) {
    case VolumesField::B:
      if (r.B != 0 || r.L == 0) return false;
      r.B = 1;
      return true;
    case VolumesField::H:
      if (r.H != 0 || !above) return false;
      r.H = above->H;
      return r.H != 0;
    case VolumesField::Anz:
      if (r.Anz != 0) return false;
      r.Anz = 1;
      return true;
    case VolumesField::Nu:
      if (r.Nu != 0) return false;
      // Row 0 has no row above and gets zone 1.
      r.Nu = above ? above->Nu : std::int16_t{1};
      return r.Nu != 0;
    default:
      return false;
  }
}

std::string VolumesFieldText(const ProgramState& state, VolumesFocus at) {
  const ProjectData& d = state.data;
  const bool floor = isFloorField(at.field);
  // Uses the same index rules as StoreVolumesField, so storing and display agree on which fields
  // exist.
  if (floor && !validRow(at.index)) return {};
  if (!floor && at.field != VolumesField::Nux && at.field != VolumesField::Pux &&
      !validZone(at.index)) {
    return {};
  }
  const VolumeRow* r = floor ? &d.volumeRows[at.index] : nullptr;
  switch (at.field) {
    case VolumesField::Nux:
      return std::to_string(d.project.ZoneCount);
    case VolumesField::Pux:
      return std::to_string(d.project.BufferCount);
    case VolumesField::Gesch:
      return r->Gesch;
    case VolumesField::L:
      return blankIfZero(state, r->L);
    case VolumesField::B:
      return blankIfZero(state, r->B);
    case VolumesField::H:
      return blankIfZero(state, r->H);
    case VolumesField::Anz:
      return blankIfZero(state, r->Anz);
    case VolumesField::Nu:
      return r->Nu == 0 ? std::string() : std::to_string(r->Nu);
    case VolumesField::Bez:
      return d.zones[at.index].Nubez;
    case VolumesField::Fv:
      // Unlike floor numbers, zone and buffer values show 0 as a number.
      return numberText(state, d.zones[at.index].Fv);
    case VolumesField::Pubez:
      return d.bufferZones[at.index].Pubez;
    case VolumesField::Nupu:
      return std::to_string(d.bufferZones[at.index].Nupu);
    case VolumesField::Nepu:
      return numberText(state, d.bufferZones[at.index].nue);
    case VolumesField::Nipu:
      return numberText(state, d.bufferZones[at.index].niu);
    case VolumesField::Fvpu:
      return numberText(state, d.bufferZones[at.index].Fvpu);
  }
  return {};
}

// ---- Rows

VolumesFailure InsertFloorRow(ProgramState& state, VolumesWindow& window, MessageLines& lines) {
  auto& rows = state.data.volumeRows;
  if (!validRow(window.row)) return std::nullopt;
  // Rows shift down from the last row back to the current one; the content of the last row is
  // overwritten. The current row stays selected and is now empty.
  for (int j = lastFloorRow; j > window.row; --j) rows[j] = std::move(rows[j - 1]);
  rows[window.row] = VolumeRow{};
  return recompute(state, window, lines);
}

VolumesFailure DeleteFloorRow(ProgramState& state, VolumesWindow& window, MessageLines& lines) {
  auto& rows = state.data.volumeRows;
  if (!validRow(window.row)) return std::nullopt;
  // Rows below the current one move up by one, and a blank row fills the end.
  for (int j = window.row; j < lastFloorRow; ++j) rows[j] = std::move(rows[j + 1]);
  rows[lastFloorRow] = VolumeRow{};
  return recompute(state, window, lines);
}

bool ScrollFloorRows(ProgramState& state, VolumesWindow& window, FloorScroll scroll) {
  Project& p = state.data.project;
  const int row = window.row;
  int target = row;
  switch (scroll) {
    case FloorScroll::First:
    case FloorScroll::TenUp:
    case FloorScroll::Up:
      // A row typed beyond the list joins it before the cursor leaves upwards.
      if (row > p.nVolumeRows) p.nVolumeRows = static_cast<std::int16_t>(row);
      // Example: TenUp from row 12 gives 2, and from row 5 gives 0.
      target = scroll == FloorScroll::First
                   ? 0
                   : std::max(0, row - (scroll == FloorScroll::Up ? 1 : 10));
      break;
    case FloorScroll::Down: {
      // A row is complete once it has a length and a count.
      const VolumeRow& r = state.data.volumeRows[row];
      const bool complete = r.L != 0 && r.Anz != 0;
      // Inside the list, Down always moves. At or past its end, it moves only from a row with L
      // and Anz set, and never past the last row.
      if (row < p.nVolumeRows || (complete && row < lastFloorRow)) target = row + 1;
      break;
    }
    case FloorScroll::TenDown:
      // Example: with nVolumeRows 20, row 3 moves to 13 and row 15 moves to 20. Rows at or past
      // the end do not move.
      if (row < p.nVolumeRows) target = std::min(row + 10, static_cast<int>(p.nVolumeRows));
      break;
    case FloorScroll::Last:
      target = std::clamp(static_cast<int>(p.nVolumeRows), 0, lastFloorRow);
      break;
  }
  // When the row stays put, the window is left unchanged.
  if (target == row) return false;
  window.row = target;
  return true;
}

// ---- Moving between fields

namespace {

VolumesFocus firstZoneName() {
  return {VolumesField::Bez, 1};
}

// The current row follows the focus, so row actions and scrolling act where the cursor is.
VolumesFocus atRow(VolumesWindow& window, VolumesField field, int row) {
  window.row = row;
  return {field, row};
}

}  // namespace

std::optional<VolumesFocus> FocusAfterLeaving(const ProgramState& state, VolumesWindow& window,
                                              VolumesFocus left, bool normally) {
  // Bez and other zone fields pass the row check with their zone index, but they match neither
  // case below and return nullopt.
  if (!normally || !validRow(left.index)) return std::nullopt;
  if (left.field == VolumesField::L && state.data.volumeRows[left.index].L == 0) {
    return firstZoneName();
  }
  if (left.field == VolumesField::Nu) {
    // The zone field of the last row has no next row, so the focus goes on to the zone
    // descriptions.
    if (left.index >= lastFloorRow) return firstZoneName();
    return atRow(window, VolumesField::Gesch, left.index + 1);
  }
  return std::nullopt;
}

std::optional<VolumesFocus> FocusOnKey(const ProgramState& state, VolumesWindow& window,
                                       VolumesFocus at, bool up) {
  const Project& p = state.data.project;
  switch (at.field) {
    case VolumesField::Gesch:
      if (!validRow(at.index)) return std::nullopt;
      if (up) {
        if (at.index == 0) return VolumesFocus{VolumesField::Nux, 0};
        return atRow(window, VolumesField::Gesch, at.index - 1);
      }
      // Down leaves the row list from a row without a length, so the focus never runs into empty
      // rows.
      if (state.data.volumeRows[at.index].L != 0 && at.index < lastFloorRow) {
        return atRow(window, VolumesField::Gesch, at.index + 1);
      }
      return firstZoneName();
    case VolumesField::L:
      // Within a row, Up steps back one field and Down does nothing.
      return up ? std::optional(VolumesFocus{VolumesField::Gesch, at.index}) : std::nullopt;
    case VolumesField::B:
      return up ? std::optional(VolumesFocus{VolumesField::L, at.index}) : std::nullopt;
    case VolumesField::H:
      return up ? std::optional(VolumesFocus{VolumesField::B, at.index}) : std::nullopt;
    case VolumesField::Anz:
      return up ? std::optional(VolumesFocus{VolumesField::H, at.index}) : std::nullopt;
    case VolumesField::Nu:
      return up ? std::optional(VolumesFocus{VolumesField::Anz, at.index}) : std::nullopt;
    case VolumesField::Bez:
      if (up) {
        if (at.index > 1) return VolumesFocus{VolumesField::Bez, at.index - 1};
        // Up from the first zone description returns to the storey of the current row.
        return VolumesFocus{VolumesField::Gesch, window.row};
      }
      if (at.index < p.ZoneCount) return VolumesFocus{VolumesField::Bez, at.index + 1};
      if (p.BufferCount > 0) return VolumesFocus{VolumesField::Pubez, 1};
      return std::nullopt;
    case VolumesField::Pubez:
      if (up) {
        if (at.index > 1) return VolumesFocus{VolumesField::Pubez, at.index - 1};
        // The count is clamped so the focus targets an existing zone description.
        return VolumesFocus{VolumesField::Bez, zoneCountOf(p)};
      }
      if (at.index < p.BufferCount) return VolumesFocus{VolumesField::Pubez, at.index + 1};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// ---- Display

namespace {

// FormatField shows "#" for what does not fit; a double beyond the single range must not be
// narrowed (undefined), so it goes in as infinity.
float forDisplay(double x) {
  return std::fabs(x) > FLT_MAX ? std::numeric_limits<float>::infinity() : static_cast<float>(x);
}

}  // namespace

VolumesView ViewVolumes(const ProgramState& state) {
  const ProjectData& d = state.data;
  VolumesView view;
  const int zones = zoneCountOf(d.project);
  const int buffers = bufferCountOf(d.project);
  // Entries beyond the counts stay empty strings. Index 0 carries the totals, which are shown only
  // when there is more than one zone or buffer zone.
  for (int z = 0; z <= zones; ++z) {
    view.Ebf[z] = FormatField(d.zones[z].AE, 7, 1);
    view.Vnet[z] = FormatField(d.zones[z].V, 8, 0);
  }
  for (int b = 0; b <= buffers; ++b) view.Vpu[b] = FormatField(d.bufferZones[b].V, 7, 0);
  view.zoneTotal = zones > 1;
  view.bufferTotal = buffers > 1;
  return view;
}

std::string FloorAreaText(const VolumeRow& row) {
  // The product is taken in double and passed through forDisplay, so a large row shows the
  // overflow mark instead of a wrapped value.
  return FormatField(forDisplay(static_cast<double>(row.L) * row.B * row.Anz), 7, 1);
}

std::string VolumesCaption(const ProgramState& state) {
  static const BiText title{"      Volumen      ", "      Volume      "};
  // The caption is the program tag, the title in the current language and the project's short
  // name.
  return state.ProgramTag + state.text(title) + state.data.project.ShortName;
}

bool ShowsBufferPicture(VolumesField field) {
  // These are the fields tied to buffer zones: a row's zone number, the buffer count and the
  // buffer zone's Nupu, nue and niu.
  return field == VolumesField::Nu || field == VolumesField::Pux || field == VolumesField::Nupu ||
         field == VolumesField::Nepu || field == VolumesField::Nipu;
}

BiText VolumesHelpLine(VolumesField field) {
  // The F2 hint appears exactly where ShowsBufferPicture holds, so the help line and F2 stay in
  // step.
  return ShowsBufferPicture(field) ? bufferHelp : defaultHelp;
}

}  // namespace orva
