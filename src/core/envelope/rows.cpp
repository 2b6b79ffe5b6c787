// Envelope list rules: field storing and defaults, locks, row sums and row operations.
#include "envelope/rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "envelope/orientation.h"
#include "envelope/shading.h"
#include "envelope/transmission.h"
#include "model/arith.h"
#include "text/evalinput.h"
#include "text/number.h"
#include "text/utf8.h"

namespace orva {

namespace {

// Messages of CopyRows: the first refuses a bad range, the second refuses a source row without an
// orientation or component, and the third asks OK/Cancel before rows that already have an
// orientation are overwritten.
const BiText copyTitle{"Zeilen kopieren", "Copier lignes"};
const BiText copyRefused{"Unzulässige Eingabe N", "Entrée N inadmissible"};
const BiText copyInvalidRow{"Inkorrekte Zeile nicht kopierbar",
                            "Ne pas copier une ligne incorrecte"};
const BiText copyOverwrite{"Bereits belegte Zeilen überschreiben?",
                           "Supprimer des lignes existantes?"};

// Status-line help chosen by FieldHelp for the field that has the focus.
const BiText defaultHelp{" F1 = Hilfe", " F1 = Aide"};
const BiText componentHelp{" F1 = Hilfe      F2 = Bauteilarten", " F1 = Aide      F2 = Eléments"};
const BiText bridgeHelp{
    " F1 = Hilfe      F2 = WB-Summe(L)      F3 = WB-Summe(2H)      F4 = WB-Summe(2L+2H)",
    " F1 = Aide      F2 = PT-Somme(L)      F3 = PT-Somme(2H)      F4 = PT-Somme(2L+2H)"};
const BiText deductionHelp{" F1 = Hilfe      F2 = Summe(Abzugsflächen)",
                           " F1 = Aide      F2 = Somme(Surfaces soustractives)"};
// The two endings differ only by trailing spaces; withEnd appends them to the German and the
// French text alike.
const BiText zoneHelpEnd{" F2 = Pu-Zonen-Konzept", " F2 = Conception zone tampon"};
const BiText tnHelpEnd{" F2 = Pu-Zonen-Konzept    ", " F2 = Conception zone tampon    "};

// The remark keeps at most this many characters, cut by Utf8Mid.
constexpr int remarkLength = 7;
// A typed deduction outside 0..9999 m² is stored as 0, not clamped.
constexpr double maxDeduction = 9999;  // m²
// A typed Tn below -50 is raised to -50.
constexpr float lowestTn = -50;        // °C

EnvelopeTable& rowsOf(ProgramState& state) {
  return state.data.envelopeRows;
}

// Components with Wahl 3 or 4 are bridges: Wahl 3 takes the length sum of SumBridgeLength, and
// Wahl 4 has Lt, Bh and Aab locked by LockFields.
bool isBridge(const Component& c) {
  return c.Wahl == 3 || c.Wahl == 4;
}

// A wall, roof or floor: what the deduction sum belongs to and where its scan stops.
bool isOpaqueArea(const ProjectData& data, const EnvelopeRow& r) {
  // The Art range, no g value, not a door, a name not starting with "-" and not a bridge must all
  // hold; SumDeduction stops its upward scan at such a row.
  const Component& c = RowComponent(data, r.Art);
  return r.Art >= 1 && r.Art <= componentMax && c.g == 0 && c.IsDoor == 0 &&
         !c.Bauteilbez.starts_with("-") && !isBridge(c);
}

// A typed number; what is no number, or none a single can hold, counts as 0.
double typedNumber(const ProgramState& state, const std::string& typed) {
  // A value beyond float's range, e.g. "1e40", is stored as 0 rather than overflowing the
  // single-precision field.
  const double v = ParseNumber(typed, state.decimalSeparator).value_or(0);
  return std::fabs(v) <= std::numeric_limits<float>::max() ? v : 0;
}

// EvalInput gives the empty text for what it cannot evaluate; the field then holds 0.
float evaluated(const ProgramState& state, const std::string& typed, int decimals) {
  // Lt, Bh and Aab accept expressions; EvalInput rounds to the given decimals before the text is
  // read back as a number.
  const std::string text = EvalInput(typed, decimals, state.decimalSeparator);
  return static_cast<float>(ParseNumber(text, state.decimalSeparator).value_or(0));
}

// A value ToInt16 cannot hold becomes 0.
std::int16_t whole(double x) {
  return ToInt16(x).value_or(0);
}

float rounded(double x, int decimals) {
  return Single(RoundTo(x, decimals));
}

// The baseline checksum is taken in ActivateEnvelope; any drift above 0.001 sets Modified and
// clears Valid, so a later calculation is needed before results count.
void checkModified(ProgramState& state, const EnvelopeCursor& cursor) {
  if (std::fabs(EnvelopeChecksum(state.data) - cursor.checksum) > 0.001) {
    state.app.Modified = flagTrue;
    state.data.project.Valid = flagFalse;
  }
}

// Each edit and row operation goes through here, so the list is recalculated and the modified
// check runs on the values after the calculation.
EnvelopeFailure recompute(ProgramState& state, const EnvelopeCursor& cursor, MessageLines& lines) {
  EnvelopeFailure failure = NcalcEnvelope(state, lines);
  checkModified(state, cursor);
  return failure;
}

// Arriving on a row without an orientation arms the one-time deduction sum, so the Aab field of a
// newly filled row sums the openings above it once.
void arriveAt(const ProgramState& state, EnvelopeCursor& cursor, int row) {
  cursor.row = row;
  cursor.advance = false;
  cursor.autoDeduct = state.data.envelopeRows[row].Ori < 1;
}

// A zone without its own name shows the name of its standard's category when Gek is within
// 0..categoryMax, else nothing.
std::string zoneName(const ProgramState& state, int z) {
  const std::string& name = state.data.zones[z].Nubez;
  if (!name.empty()) return name;
  const int gek = state.data.zoneStandards[z].Gek;
  return gek >= 0 && gek <= categoryMax ? state.data.standard.CategoryName[gek] : std::string();
}

// One entry " n name   " of the zone help lines.
void appendZone(std::string& text, int number, const std::string& name) {
  // Number 3 and name "A" give " 3 A   ".
  text.append(1, ' ').append(std::to_string(number)).append(1, ' ').append(name).append(3, ' ');
}

std::string bufferList(const ProgramState& state) {
  std::string text;
  // Buffer zones are listed under the numbers bufferZoneBase + 1 upward, at most bufferMax of
  // them.
  for (int p = 1; p <= state.data.project.BufferCount && p <= bufferMax; ++p) {
    appendZone(text, bufferZoneBase + p, state.data.bufferZones[p].Pubez);
  }
  return text;
}

BiText withEnd(const std::string& text, const BiText& end) {
  return {text + end.de, text + end.fr};
}

}  // namespace

// ---- Window life cycle

std::string EnvelopeCaption(const ProgramState& state) {
  return state.ProgramTag + state.text({"      Hülle      ", "      Enveloppe      "}) +
         state.data.project.ShortName;
}

// The cursor starts on the stored last row when it is within 0..envelopeRowMax, else on row 0.
void LoadEnvelope(const ProgramState& state, EnvelopeCursor& cursor) {
  cursor = EnvelopeCursor{};
  const int last = state.data.project.LastRow;
  arriveAt(state, cursor, last >= 0 && last <= envelopeRowMax ? last : 0);
}

EnvelopeFailure ActivateEnvelope(ProgramState& state, EnvelopeCursor& cursor, MessageLines& lines) {
  // The checksum is recorded before any calculation; an empty first row means an empty list, so
  // nothing is calculated.
  cursor.checksum = EnvelopeChecksum(state.data);
  if (state.data.envelopeRows[0].Ori < 1) return std::nullopt;
  return NcalcEnvelope(state, lines);
}

double EnvelopeChecksum(const ProjectData& data) {
  // Rot22 and eight numeric fields of every row are summed; the remark is not included, so editing
  // it alone does not mark the project modified.
  double sum = data.project.Rot22;
  for (const EnvelopeRow& r : data.envelopeRows) {
    sum += static_cast<double>(r.Ori) + r.Art + r.Lt + r.Bh + r.Anz + r.Aab + r.Nu + r.Tn;
  }
  return sum;
}

// ---- Fields

EnvelopeFailure EnterField(ProgramState& state, EnvelopeCursor& cursor, RowField field,
                           const std::string& typed, MessageLines& lines) {
  StoreField(state, cursor.row, field, typed);
  return recompute(state, cursor, lines);
}

std::optional<BiText> UnreadableInput(const ProgramState& state, RowField field,
                                      const std::string& typed) {
  // Blank input is always readable; the remark field accepts anything.
  if (typed.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
  const char sep = state.decimalSeparator;
  bool readable = true;
  switch (field) {
    case RowField::Ori:
      // A number counts as readable even when ParseOrientation stores it as empty, e.g. "0" or
      // "-3".
      readable = ParseOrientation(typed, sep) != oriEmpty || ParseNumber(typed, sep).has_value();
      break;
    case RowField::Lt:
    case RowField::Bh:
    case RowField::Aab:
      readable = !EvalInput(typed, 2, sep).empty();
      break;
    case RowField::Art:
    case RowField::Anz:
    case RowField::Nu:
    case RowField::Tn:
      readable = ParseNumber(typed, sep).has_value();
      break;
    case RowField::Bemt:
      break;
  }
  if (readable) return std::nullopt;
  return BiText{" Eingabe nicht lesbar: " + typed, " Saisie illisible: " + typed};
}

void StoreField(ProgramState& state, int row, RowField field, const std::string& typed) {
  EnvelopeRow& r = rowsOf(state)[row];
  const Project& p = state.data.project;
  switch (field) {
    case RowField::Ori:
      r.Ori = ParseOrientation(typed, state.decimalSeparator);
      break;
    case RowField::Art: {
      // A negative number becomes component 1 and one above componentMax becomes componentMax; 0
      // stays 0, leaving the row without a component.
      double v = typedNumber(state, typed);
      if (v < 0) v = 1;
      if (v > componentMax) v = componentMax;
      r.Art = whole(v);
      break;
    }
    case RowField::Lt:
      r.Lt = evaluated(state, typed, 2);
      break;
    case RowField::Bh:
      r.Bh = evaluated(state, typed, 2);
      break;
    case RowField::Anz:
      r.Anz = static_cast<float>(typedNumber(state, typed));
      break;
    case RowField::Aab: {
      const float v = evaluated(state, typed, 1);
      r.Aab = v < 0 || v > maxDeduction ? 0.f : v;
      break;
    }
    case RowField::Nu: {
      double v = typedNumber(state, typed);
      // Only an oriented row is pushed up to zone 1. A number above the zone count drops to
      // ZoneCount unless buffers exist and it reaches a buffer number, which is then capped at the
      // last buffer: with 2 zones and 1 buffer, bufferZoneBase + 3 becomes bufferZoneBase + 1.
      if (v < 1 && r.Ori >= 1) v = 1;
      if (v > p.ZoneCount && !(p.BufferCount > 0 && v >= bufferZoneBase + 1)) v = p.ZoneCount;
      if (v > bufferZoneBase + p.BufferCount) v = bufferZoneBase + p.BufferCount;
      r.Nu = whole(v);
      break;
    }
    case RowField::Tn: {
      double v = typedNumber(state, typed);
      // Tn is limited to -50 below and to the last buffer zone's number above.
      if (v < lowestTn) v = lowestTn;
      if (v > bufferZoneBase + p.BufferCount) v = bufferZoneBase + p.BufferCount;
      r.Tn = static_cast<float>(v);
      break;
    }
    case RowField::Bemt:
      r.Bemt = Utf8Mid(typed, 0, remarkLength);
      break;
  }
}

// Defaults apply only to an oriented row and only to a field still at 0; the result tells the
// caller whether the row changed.
bool OfferDefault(ProgramState& state, int row, RowField field) {
  EnvelopeRow& r = rowsOf(state)[row];
  if (r.Ori < 1) return false;
  const Component& c = RowComponent(state.data, r.Art);
  // Wahl 5 takes its floor dimensions Lbo and Bbo only when the row faces down.
  const bool floorOnGround = c.Wahl == 5 && r.Ori == oriDown;
  switch (field) {
    case RowField::Lt:
      if (r.Lt != 0) return false;
      if (c.Wahl == 1) {
        r.Lt = c.Bmau;
      } else if (floorOnGround) {
        r.Lt = c.Lbo;
      } else {
        return false;
      }
      return true;
    case RowField::Bh:
      if (r.Bh != 0) return false;
      if (c.Wahl == 1) {
        r.Bh = c.Hmau;
      } else if (floorOnGround) {
        r.Bh = c.Bbo;
      } else if (c.Wahl == 0 || c.Wahl == 2 || c.Wahl == 5) {
        r.Bh = 1;
      } else {
        return false;
      }
      return true;
    case RowField::Anz:
      if (r.Anz != 0) return false;
      r.Anz = 1;
      return true;
    case RowField::Nu:
      if (r.Nu != 0) return false;
      // A new row inherits the zone of the row above; row 0 starts in zone 1.
      r.Nu = row == 0 ? std::int16_t{1} : rowsOf(state)[row - 1].Nu;
      return true;
    default:
      return false;
  }
}

// Locked fields are zeroed here, so a value typed before the component changed does not stay in
// the area; Tn is locked whenever the component's B is not 0.
RowLocks LockFields(ProgramState& state, int row) {
  EnvelopeRow& r = rowsOf(state)[row];
  const Component& c = RowComponent(state.data, r.Art);
  RowLocks locks;
  switch (c.Wahl) {
    case 1:
      locks.Aab = true;
      break;
    case 3:
      locks.Bh = locks.Aab = true;
      break;
    case 4:
      locks.Lt = locks.Bh = locks.Aab = true;
      break;
    default:
      break;
  }
  if (locks.Lt) r.Lt = 0;
  if (locks.Bh) r.Bh = 0;
  if (locks.Aab) r.Aab = 0;
  locks.Tn = c.B != 0;
  return locks;
}

BiText FieldHelp(const ProgramState& state, int row, RowField field) {
  const Project& p = state.data.project;
  switch (field) {
    case RowField::Art:
      return componentHelp;
    case RowField::Lt:
      // The bridge sum help appears only where SumBridgeLength can work: a Wahl 3 row below row 0.
      if (row > 0 && RowComponent(state.data, state.data.envelopeRows[row].Art).Wahl == 3) {
        return bridgeHelp;
      }
      return defaultHelp;
    case RowField::Aab:
      return DeductionApplies(state.data, row) ? deductionHelp : defaultHelp;
    case RowField::Nu: {
      // With only one zone in all there is nothing to choose, so the zone list is left out.
      if (p.ZoneCount + p.BufferCount <= 1) return defaultHelp;
      std::string text;
      for (int z = 1; z <= p.ZoneCount && z <= zoneMax; ++z) {
        appendZone(text, z, zoneName(state, z));
      }
      text.append(bufferList(state));
      return withEnd(text, zoneHelpEnd);
    }
    case RowField::Tn:
      return withEnd(bufferList(state), tnHelpEnd);
    default:
      return defaultHelp;
  }
}

// Returns whether the row changed on entry: the orientation field may move the cursor instead, the
// deduction field may fill in its sum once, and the other fields may receive a default.
bool EnterRowField(ProgramState& state, EnvelopeCursor& cursor, RowField field) {
  switch (field) {
    case RowField::Ori:
      EnterOriField(state, cursor);
      return false;
    case RowField::Aab: {
      const float before = state.data.envelopeRows[cursor.row].Aab;
      EnterDeductionField(state, cursor);
      return state.data.envelopeRows[cursor.row].Aab != before;
    }
    default:
      return OfferDefault(state, cursor.row, field);
  }
}

EnvelopeFailure RecomputeList(ProgramState& state, const EnvelopeCursor& cursor,
                              MessageLines& lines) {
  return recompute(state, cursor, lines);
}

// ---- Row sums

bool SumBridgeLength(ProgramState& state, int row, BridgeSum kind) {
  // Scans upward until a remark starting with "_" or an earlier row of the same bridge component,
  // adding windows and doors with the same B. Perimeters of 1.2×1.5 m twice and 0.8×2.0 m once
  // give 2·2.7·2 + 2·2.8 = 16.4 m, stored with Anz 1.
  auto& rows = rowsOf(state);
  EnvelopeRow& r = rows[row];
  const Component& bridge = RowComponent(state.data, r.Art);
  if (row == 0 || bridge.Wahl != 3) return false;
  double length = 0;
  for (int j = row - 1; j >= 0; --j) {
    const EnvelopeRow& above = rows[j];
    if (above.Bemt.starts_with("_") || above.Art == r.Art) break;
    const Component& c = RowComponent(state.data, above.Art);
    if (c.B != bridge.B || !IsWindowOrDoor(c) || isBridge(c)) continue;
    switch (kind) {
      case BridgeSum::Widths:
        length += static_cast<double>(above.Lt) * above.Anz;
        break;
      case BridgeSum::Heights:
        length += 2.0 * above.Bh * above.Anz;
        break;
      case BridgeSum::Perimeters:
        length += 2.0 * (static_cast<double>(above.Lt) + above.Bh) * above.Anz;
        break;
    }
  }
  r.Lt = rounded(length, 1);
  r.Anz = 1;
  return true;
}

bool DeductionApplies(const ProjectData& data, int row) {
  return row > 0 && isOpaqueArea(data, data.envelopeRows[row]);
}

bool SumDeduction(ProgramState& state, int row) {
  // Sums the openings directly above a wall, roof or floor: rows of the same orientation up to the
  // previous opaque row, bridges skipped, each adding Lt·Bh·Anz less its own deduction. Two
  // 1.2×1.5 windows give 3.6 m².
  if (!DeductionApplies(state.data, row)) return false;
  auto& rows = rowsOf(state);
  EnvelopeRow& r = rows[row];
  double area = 0;
  for (int j = row - 1; j >= 0; --j) {
    const EnvelopeRow& above = rows[j];
    const Component& c = RowComponent(state.data, above.Art);
    if (above.Ori != r.Ori || isOpaqueArea(state.data, above)) break;
    if (isBridge(c)) continue;
    area += static_cast<double>(above.Lt) * above.Bh * above.Anz - above.Aab;
  }
  r.Aab = rounded(area, 1);
  return true;
}

void EnterDeductionField(ProgramState& state, EnvelopeCursor& cursor) {
  if (!cursor.autoDeduct) return;
  // When the sum does not apply, the flag stays armed for a later entry on the same row.
  if (SumDeduction(state, cursor.row)) cursor.autoDeduct = false;
}

// ---- Row operations

EnvelopeFailure InsertRow(ProgramState& state, EnvelopeCursor& cursor, MessageLines& lines) {
  auto& rows = rowsOf(state);
  // Rows shift down from the cursor and the last row falls off; the new row has a one-space remark
  // and arms the deduction sum.
  for (int j = envelopeRowMax; j > cursor.row; --j) rows[j] = rows[j - 1];
  EnvelopeRow inserted;
  inserted.Bemt.assign(1, ' ');
  rows[cursor.row] = std::move(inserted);
  cursor.autoDeduct = true;
  cursor.advance = false;
  return recompute(state, cursor, lines);
}

EnvelopeFailure DeleteRow(ProgramState& state, EnvelopeCursor& cursor, MessageLines& lines) {
  auto& rows = rowsOf(state);
  // Rows shift up and the last slot becomes empty; LastRow is left as it was.
  for (int j = cursor.row; j < envelopeRowMax; ++j) rows[j] = rows[j + 1];
  rows[envelopeRowMax] = EnvelopeRow{};
  return recompute(state, cursor, lines);
}

EnvelopeFailure CopyRows(ProgramState& state, EnvelopeCursor& cursor, Asker& asker,
                         const std::string& n0Text, const std::string& n1Text,
                         MessageLines& lines) {
  const std::string title = state.text(copyTitle);
  // Both ends must fit int16, lie within 0..envelopeRowMax in order, and the target block must
  // fit. With equal lengths, checking both target ends against the source refuses every overlap:
  // source 3..5 refuses targets 1..5, which is why the copy can run front to back.
  const auto n0 = ToInt16(typedNumber(state, n0Text));
  const auto n1 = ToInt16(typedNumber(state, n1Text));
  const int to = cursor.row;
  const auto inside = [&](int j) { return j >= *n0 && j <= *n1; };
  if (!n0 || !n1 || *n0 < 0 || *n1 > envelopeRowMax || *n1 < *n0 ||
      to + *n1 - *n0 > envelopeRowMax || inside(to) || inside(to + *n1 - *n0)) {
    asker.ask({title, copyRefused, Buttons::Ok, Answer::Ok, false});
    return std::nullopt;
  }
  auto& rows = rowsOf(state);
  const int count = *n1 - *n0 + 1;
  for (int j = *n0; j <= *n1; ++j) {
    if (rows[j].Ori < 1 || rows[j].Art < 1) {
      asker.ask({title, copyInvalidRow, Buttons::Ok, Answer::Ok, false});
      return std::nullopt;
    }
  }
  // One confirmation covers the whole block, asked at the first occupied target row.
  for (int j = to; j < to + count; ++j) {
    if (rows[j].Ori >= 1) {
      if (asker.ask({title, copyOverwrite, Buttons::OkCancel, Answer::Ok, false}) != Answer::Ok) {
        return std::nullopt;
      }
      break;
    }
  }
  for (int k = 0; k < count; ++k) rows[to + k] = rows[*n0 + k];
  Project& p = state.data.project;
  const int end = to + count - 1;
  // Copying past the list end extends LastRow to the last copied row.
  if (end > p.LastRow) p.LastRow = static_cast<std::int16_t>(end);
  cursor.copyPanel = false;
  cursor.advance = false;
  p.Valid = flagFalse;
  return recompute(state, cursor, lines);
}

EnvelopeFailure TurnAllRows(ProgramState& state, EnvelopeCursor& cursor, MessageLines& lines) {
  // Empty rows, 9 and 10 pass through TurnClockwise unchanged.
  for (EnvelopeRow& r : rowsOf(state)) r.Ori = static_cast<std::int16_t>(TurnClockwise(r.Ori));
  return recompute(state, cursor, lines);
}

EnvelopeFailure MirrorAllRows(ProgramState& state, EnvelopeCursor& cursor, MessageLines& lines) {
  for (EnvelopeRow& r : rowsOf(state)) r.Ori = static_cast<std::int16_t>(MirrorEastWest(r.Ori));
  Project& p = state.data.project;
  // Mirroring flips the half-step rotation too: code 1 at +1 (ENE) becomes code 7 at -1, which
  // names WNW.
  p.Rot22 = static_cast<std::int16_t>(-p.Rot22);
  return recompute(state, cursor, lines);
}

EnvelopeFailure RotateHalfStep(ProgramState& state, EnvelopeCursor& cursor, int step,
                               MessageLines& lines) {
  Project& p = state.data.project;
  // At the end of -1..+1 nothing changes and no recalculation runs.
  if (!CanRotateHalf(p.Rot22, step)) return std::nullopt;
  p.Rot22 = RotateHalf(p.Rot22, step);
  return recompute(state, cursor, lines);
}

// ---- Moving between rows

bool ScrollRows(ProgramState& state, EnvelopeCursor& cursor, Scroll scroll) {
  Project& p = state.data.project;
  const int row = cursor.row;
  int target = row;
  switch (scroll) {
    case Scroll::First:
    case Scroll::TenUp:
    case Scroll::Up:
      // A row typed beyond the list joins it before the cursor leaves upwards.
      if (row > p.LastRow) p.LastRow = static_cast<std::int16_t>(row);
      // Up and TenUp stop at row 0.
      target = scroll == Scroll::First ? 0 : std::max(0, row - (scroll == Scroll::Up ? 1 : 10));
      break;
    case Scroll::Down: {
      const EnvelopeRow& r = state.data.envelopeRows[row];
      const bool complete = r.Ori >= 1 && r.Art >= 1 && r.Anz != 0;
      // Down goes past LastRow only from a row with orientation, component and a non-zero count,
      // so the list grows one complete row at a time.
      if (row < p.LastRow || (complete && row < envelopeRowMax)) target = row + 1;
      break;
    }
    case Scroll::TenDown:
      // From row 5 with LastRow 12, TenDown lands on 12.
      if (row < p.LastRow) target = std::min(row + 10, static_cast<int>(p.LastRow));
      break;
    case Scroll::Last:
      target = p.LastRow;
      break;
  }
  if (target == row) return false;
  arriveAt(state, cursor, target);
  return true;
}

bool OriFieldDown(ProgramState& state, EnvelopeCursor& cursor) {
  // Down in the orientation field leaves only a filled row.
  if (state.data.envelopeRows[cursor.row].Ori < 1 || cursor.row >= envelopeRowMax) return false;
  arriveAt(state, cursor, cursor.row + 1);
  return true;
}

void LeaveLastField(EnvelopeCursor& cursor, bool normally) {
  // A normal exit from the last field sets the flag that EnterOriField spends: the focus wrapping
  // to the orientation field moves to the next row instead.
  cursor.advance = normally;
}

void EnterOriField(const ProgramState& state, EnvelopeCursor& cursor) {
  if (!cursor.advance) return;
  cursor.advance = false;
  if (cursor.row < envelopeRowMax) arriveAt(state, cursor, cursor.row + 1);
}

// ---- Display of a row

float RowU(const ProjectData& data, const EnvelopeRow& row) {
  const Component& c = RowComponent(data, row.Art);
  // A Wahl 1 component's U comes from FUW with the row's own size; any other uses the component's
  // U.
  return c.Wahl == 1 ? FUW(data, row) : c.U;
}

std::string ResizedMark(const EnvelopeRow& row) {
  return row.WinResized != flagFalse ? " ]" : "";
}

std::string ComponentTip(const ProjectData& data, const EnvelopeRow& row) {
  const Component& c = RowComponent(data, row.Art);
  std::string tip = c.Bauteilbez;
  // Shading factors are shown only for glazed components or those with Fabs.
  if (c.g != 0 || c.Fabs != 0) {
    tip += "   Fs=" + NumberText(c.Fs1) + " " + NumberText(c.Fs2) + " " + NumberText(c.Fs3);
  }
  return tip;
}

std::string UTip(const ProjectData& data, const EnvelopeRow& row) {
  const Component& c = RowComponent(data, row.Art);
  std::string tip = "B=" + NumberText(c.B);
  if (c.g > 0) {
    float ff = c.Fa1;
    if (c.Wahl == 1) {
      try {
        // The frame factor of a Wahl 1 component depends on the row's width and height, so it is
        // computed for the row rather than taken from Fa1.
        ff = FFF(row.Art, c.Bmau, c.Hmau, c.Bglas, c.Hglas, c.Anzglas, row.Lt, row.Bh);
      } catch (const ArithmeticError&) {
        ff = 0;  // a tooltip has no place for an error; the envelope check reports the row
      }
    }
    tip += "  g=" + NumberText(c.g) + "  Ff=" + FormatField(ff, 4, 2);
  }
  return tip;
}

std::string AreaOriText(float area) {
  // An area of 0 shows blank; others fill six places with no decimals.
  return area == 0 ? std::string() : FormatField(area, 6, 0);
}

EnvelopeLineTexts EnvelopeLine(const ProgramState& state, int row) {
  EnvelopeLineTexts t;
  // A row outside the table shows only " ." in its number column.
  if (row < 0 || row > envelopeRowMax) {
    t.N = " .";
    return t;
  }
  const ProjectData& data = state.data;
  const EnvelopeRow& r = data.envelopeRows[row];
  const char sep = state.decimalSeparator;
  const auto shown = [sep](float v) { return v == 0 ? std::string() : NumberText(v, sep); };
  t.N = std::to_string(row);
  t.Ori = r.Ori == 0 ? std::string() : std::to_string(r.Ori);
  t.Art = r.Art == 0 ? std::string() : std::to_string(r.Art);
  const bool named = r.Art >= 1 && r.Art <= componentMax;
  if (named) t.Bau = data.components[r.Art].Bauteilbez;
  t.Lt = shown(r.Lt);
  t.Bh = shown(r.Bh);
  t.Anz = shown(r.Anz);
  t.Aab = shown(r.Aab);
  t.Nu = r.Nu == 0 ? std::string() : std::to_string(r.Nu);
  t.Tn = shown(r.Tn);
  t.Bemt = r.Bemt;
  // The area shows only for an oriented row.
  if (r.Ori >= 1) t.A = FormatField(r.A, 7, 1);
  if (named) {
    try {
      t.Ku = FormatField(RowU(data, r), 5, 2);
    } catch (const ArithmeticError&) {
      t.Ku = FormatField(0, 5, 2);  // the envelope check names the row
    }
  }
  t.Fneu = ResizedMark(r);
  return t;
}

}  // namespace orva
