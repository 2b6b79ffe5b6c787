// The envelope Ncalc: row areas and heat-loss coefficients, list checks and area summaries.
#include "envelope/transmission.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "envelope/orientation.h"
#include "envelope/shading.h"
#include "model/arith.h"
#include "text/utf8.h"

namespace orva {

namespace {

const BiText noTransmission{" keine Transmission", " aucune Transmission"};
const BiText wrongComponent{" inkorrekter Bauteil ", " Elément incorrect "};
const BiText noGroundFloor{" Kein Boden mit der äquivalenten Dicke angegeben bei Wand Art ",
                           " Pas de plancher avec épaisseur équivalente indiquée pour mur "};
const BiText gapInList{" Lücke in Liste (Ori=0) N=", " Liste interrompue (Ori=0) N="};
const BiText badZone{" Zone  N=", " Zone  N="};
const BiText badLength{" unzulässige Länge  N=", " Longueur incorrecte  N="};
const BiText badArea{" unzulässige Fläche  N=", " Surface inadmissible  N="};
const BiText noComponent{" kein Bauteil  N=", " manque élément  N="};
const BiText bufferNeedsB1{" Pu-Zone verlangt Bauteil mit B=1  N=",
                           " Zone tampon exige élément avec B=1  N="};
const BiText gBTn{" g, B, Tn passen nicht zusammen  N=", " g, B, Tn ne se raccordent pas  N="};
const BiText fabsBTn{" Fabs, B, Tn passen nicht zusammen  N=",
                     " Fabs, B, Tn passen nicht zusammen  N="};
const BiText fabsReZone{" Fabs, Re, Zone passen nicht zusammen  N=",
                        " Fabs, Re, Zone passen nicht zusammen  N="};
const BiText absorbingDown{" Absorbierender Bauteil passt nicht zu Ori=10  N=",
                           " Elément absorbant incompatible avec Ori=10  N="};

constexpr double maxRowArea = 99999;  // m²
constexpr float bufferTn = 91;        // Tn from here on names a buffer zone

BiText numbered(const BiText& head, int n) {
  const std::string number = std::to_string(n);
  return {head.de + number, head.fr + number};
}

float share(float win, float opak) {
  const double outside = static_cast<double>(opak) + win;
  return outside == 0 ? 0.f : Single(Div(win, outside));
}

bool groundName(const std::string& name) {
  const UpperText upper(name);
  return upper.contains("ERD") || upper.contains("TERR");
}

class Envelope {
 public:
  Envelope(ProjectData& data, NameReadings& groundNames, MessageLines& lines,
           std::optional<std::span<const std::int16_t>> computed)
      : d_(data),
        p_(data.project),
        rows_(data.envelopeRows),
        groundNames_(groundNames),
        lines_(lines) {
    if (computed) {
      for (const int c : *computed) slots_[slotCount_++] = c;
    } else {
      for (int c = 1; c <= componentMax; ++c) slots_[slotCount_++] = c;
    }
    const int zones = p_.ZoneCount;
    zones_ = zones < 0 ? 0 : zones > zoneMax ? zoneMax : zones;
  }

  void run() {
    clearSummaries();
    if (std::as_const(rows_)[0].Ori < 1) error(noTransmission);
    checkComponents();
    normaliseRows();
    checkRowsAfterList();
    computeRows();
    sortByOrientation();
    orientationAreas();
    areaClasses();
    outsideWindows();
    mainOrientation();
    countComponents();
  }

 private:
  void error(const BiText& text) {
    lines_.setError(text);
    p_.TransValid = flagFalse;
  }

  const Component& component(const EnvelopeRow& r) const { return RowComponent(d_, r.Art); }
  // Read without noting the slot as written.
  const Component& slot(int c) const { return std::as_const(d_.components)[c]; }

  // Thermal zone 1..7 of a row; 0 for rows of buffer zones and rows without a valid zone.
  static int zoneOf(const EnvelopeRow& r) { return r.Nu >= 1 && r.Nu <= zoneMax ? r.Nu : 0; }

  // The thirteen summaries lie one after the other from AreaOri to Fsm, the end of the zone:
  // one clear of their bytes for each zone, which the library does in its widest stores.
  void clearSummaries() {
    static_assert(std::is_standard_layout_v<ThermalZone>);
    constexpr std::size_t from = offsetof(ThermalZone, AreaOri);
    constexpr std::size_t bytes = 13 * sizeof(PerOrientation);
    static_assert(offsetof(ThermalZone, Fsm) + sizeof(PerOrientation) == from + bytes);
    for (ThermalZone& t : d_.zones) std::memset(reinterpret_cast<char*>(&t) + from, 0, bytes);
  }

  // An empty slot has no U and is no ground.
  void checkComponents() {
    for (int n = 0; n < slotCount_; ++n) {
      const int c = slots_[n];
      const Component& k = slot(c);
      if (k.Valid != flagTrue && k.U != 0) error(numbered(wrongComponent, c));
      if (k.Wahl == 5 && k.GroundType == 3 && !hasMatchingFloor(k)) {
        error(numbered(noGroundFloor, c));
        d_.components[c].Valid = flagFalse;
      }
    }
  }

  // A wall against earth takes its ground temperature from a floor of the same equivalent
  // thickness.
  bool hasMatchingFloor(const Component& wall) const {
    for (int f = 1; f <= componentMax; ++f) {
      const Component& k = slot(f);
      if (k.Wahl == 5 && k.GroundType < 3 &&
          std::fabs(static_cast<double>(k.Deq) - wall.Deqb) < 0.2) {
        return true;
      }
    }
    return false;
  }

  // The list's rows take zones that exist and mark the windows of another size than their
  // component's; every slot starts without such windows (the slots not noted have none).
  void normaliseRows() {
    ComponentTable& slots = d_.components;
    slots[0].WinResized = 0;
    slots.forEachNoted(1, componentMax + 1, [](std::size_t, Component& k) { k.WinResized = 0; });
    const int bufferLimit = bufferZoneBase + p_.BufferCount;
    int i = 0;
    while (i <= envelopeRowMax && std::as_const(rows_)[i].Ori >= 1) ++i;
    used_ = i;
    list_ = rows_.noteRange(0, used_);
    for (EnvelopeRow& r : list_) {
      if (r.Nu > bufferLimit) r.Nu = static_cast<std::int16_t>(bufferLimit);
      if (r.Nu > p_.ZoneCount && r.Nu < bufferZoneBase + 1) r.Nu = p_.ZoneCount;
      markResized(r);
    }
    const int last = i > 0 ? i - 1 : 0;
    p_.LastRow = static_cast<std::int16_t>(last);
  }

  // After the list, a row in use is a gap in the list, and no row is a resized window any more.
  // Rows not noted are out of use and unmarked, so only the noted ones are visited, and those
  // found so are forgotten. Nearly always that is all of them: one pass that writes no row tells.
  void checkRowsAfterList() {
    bool seen = false;
    rows_.forgetWhere(used_, envelopeRowMax + 1, [&](std::size_t, const EnvelopeRow& r) {
      const bool blank = r.Ori < 1 && r.WinResized == flagFalse;
      seen |= !blank;
      return blank;
    });
    if (!seen) return;
    const int gapFrom = p_.LastRow + 2;
    bool gap = false;
    rows_.forgetWhere(used_, envelopeRowMax + 1, [&](std::size_t j, EnvelopeRow& r) {
      if (r.WinResized != flagFalse) r.WinResized = flagFalse;
      if (r.Ori < 1) return true;
      if (!gap && static_cast<int>(j) >= gapFrom) {
        error(numbered(gapInList, static_cast<int>(j) - 1));
        gap = true;
      }
      return false;
    });
  }

  void markResized(EnvelopeRow& r) {
    r.WinResized = flagFalse;
    if (r.Art < 1 || r.Art > componentMax) return;
    const Component& k = slot(r.Art);
    if (k.Wahl == 1 && k.U != 0 && IsResizedWindow(k, r.Lt, r.Bh)) {
      r.WinResized = flagTrue;
      d_.components[r.Art].WinResized = 1;
      d_.components[0].WinResized = 1;
    }
  }

  void computeRows() {
    for (int i = 0; i < used_; ++i) computeRow(i);
  }

  // Inline into the loop: the rows are many and the work of each is small.
  [[gnu::always_inline]] void computeRow(int i) {
    EnvelopeRow& r = list_[i];
    const Component& k = component(r);
    switch (k.Wahl) {
      case 1:
        r.A = Single(static_cast<double>(r.Lt) * r.Bh * r.Anz - r.Aab);
        r.H = Single(static_cast<double>(FUW(d_, r)) * r.A);
        break;
      case 3:
        r.Bh = r.Aab = r.A = 0;
        r.H = Single(static_cast<double>(r.Lt) * r.Anz * k.U);
        break;
      case 4:
        r.Lt = r.Bh = r.Aab = r.A = 0;
        r.H = Single(static_cast<double>(r.Anz) * k.U);
        break;
      default:
        if (r.Aab < 0) r.Aab = 0;
        r.A = Single(static_cast<double>(r.Lt) * r.Bh * r.Anz - r.Aab);
        r.H = Single(static_cast<double>(r.A) * k.U);
        break;
    }
    if (k.B != 0) r.Tn = 0;

    const bool areaRow = k.Wahl < 3 || k.Wahl == 5;
    if (r.Nu < 1) error(numbered(badZone, i));
    if (k.Wahl == 3 && r.Lt <= 0) error(numbered(badLength, i));
    if ((areaRow && r.A <= 0) || r.A > maxRowArea) error(numbered(badArea, i));
    if (k.U == 0) error(numbered(noComponent, i));
    if (r.Nu > bufferZoneBase && k.B != 1) error(numbered(bufferNeedsB1, i));
    if (k.g > 0 && k.B == 0 && r.Tn < bufferTn) error(numbered(gBTn, i));
    if (k.Fabs > 0 && k.B == 0 && r.Tn < bufferTn) error(numbered(fabsBTn, i));
    const bool inBuffer = r.Nu > bufferZoneBase;
    if (k.Fabs > 0 && ((k.Re == 0 && !inBuffer) || (k.Re != 0 && inBuffer))) {
      error(numbered(fabsReZone, i));
    }
    if (k.Fabs > 0 && r.Ori == oriDown) error(numbered(absorbingDown, i));
    if (r.Art >= 1 && r.Art <= componentMax && k.B == 0 && r.Tn == 0) {
      const std::string text = " Tn (N=" + std::to_string(i) + ") ?  ";
      lines_.addWarning({text, text});
    }
  }

  // The summaries add the rows of thermal zones orientation by orientation, each in list order;
  // the window share of class 9 is taken before the roofs join it. Other rows add to none.
  void sortByOrientation() {
    const auto counts = [&](const EnvelopeRow& r) { return r.Ori <= oriMax && zoneOf(r) > 0; };
    std::array<int, orientationSlots + 1> start{};
    for (int i = 0; i < used_; ++i) {
      if (counts(list_[i])) ++start[list_[i].Ori + 1];
    }
    for (int o = 1; o <= orientationSlots; ++o) start[o] += start[o - 1];
    sortedCount_ = start[orientationSlots];
    roofsFrom_ = start[11];
    for (int i = 0; i < used_; ++i) {
      const EnvelopeRow& r = list_[i];
      if (counts(r)) sorted_[start[r.Ori]++] = {&r, &component(r), zoneOf(r)};
    }
  }

  static bool facesBufferOrB(const Component& k, const EnvelopeRow& r) {
    return k.B > 0 || r.Tn >= bufferTn;
  }

  void orientationAreas() {
    for (int n = 0; n < sortedCount_; ++n) {
      const auto [row, c, z] = sorted_[n];
      if (facesBufferOrB(*c, *row)) AddToSingle(d_.zones[z].AreaOri[row->Ori], row->A);
    }
    for (int o = 1; o <= oriMax; ++o) {
      for (int z = 1; z <= zones_; ++z) AddToSingle(d_.zones[0].AreaOri[o], d_.zones[z].AreaOri[o]);
    }
    for (int z = 0; z <= zones_; ++z) {
      ThermalZone& t = d_.zones[z];
      for (int o = 1; o <= oriMax; ++o) AddToSingle(t.AreaOri[0], t.AreaOri[o]);
    }
  }

  // Zone z takes every row; the building (z = 0) leaves out the rows towards heated
  // neighbours, which are no part of its envelope.
  void classify(ThermalZone& t, bool building, int k, const Component& c, const EnvelopeRow& r) {
    if (!building || facesBufferOrB(c, r)) AddToSingle(t.AreaTot[k], r.A);
    if (c.B == 1) {
      if (IsWindowOrDoor(c)) {
        AddToSingle(t.AreaWin[k], r.A);
      } else if (c.Wahl == 5) {
        AddToSingle(t.AreaErd[k], r.A);
      } else {
        AddToSingle(t.AreaOpak[k], r.A);
      }
    } else if (c.B > 0 && c.B < 1) {
      AddToSingle(namesGround(r.Art) ? t.AreaErd[k] : t.AreaUnh[k], r.A);
    } else if (c.B == 0) {
      if (r.Tn >= bufferTn) {
        AddToSingle(t.AreaUnh[k], r.A);
      } else if (!building) {
        AddToSingle(t.AreaHeat[k], r.A);
      }
    }
  }

  void classifyRows(int from, int to) {
    for (int n = from; n < to; ++n) {
      const auto [row, component, z] = sorted_[n];
      const EnvelopeRow& r = *row;
      const Component& c = *component;
      const int k = AreaClass(r.Ori);
      classify(d_.zones[z], false, k, c, r);
      classify(d_.zones[0], true, k, c, r);
    }
  }

  // Read from the name of the components that rows name, once each; a name is read again only
  // when it changed since the last recompute.
  bool namesGround(int art) {
    if (art < 1 || art > componentMax) return false;
    signed char& known = namesGround_[art];
    if (known < 0) known = ReadName(groundNames_[art], slot(art).Bauteilbez, groundName) ? 1 : 0;
    return known != 0;
  }

  void areaClasses() {
    namesGround_.fill(-1);
    classifyRows(0, roofsFrom_);
    for (int z = 0; z <= zones_; ++z) {
      ThermalZone& t = d_.zones[z];
      for (int k = 1; k <= oriDown; ++k) t.WinShare[k] = share(t.AreaWin[k], t.AreaOpak[k]);
    }
    classifyRows(roofsFrom_, sortedCount_);
    for (int z = 0; z <= zones_; ++z) {
      ThermalZone& t = d_.zones[z];
      for (int k = 1; k <= oriDown; ++k) {
        for (auto area : {&ThermalZone::AreaOpak, &ThermalZone::AreaWin, &ThermalZone::AreaUnh,
                          &ThermalZone::AreaErd, &ThermalZone::AreaHeat, &ThermalZone::AreaTot}) {
          AddToSingle((t.*area)[0], (t.*area)[k]);
        }
      }
      t.WinShare[0] = share(t.AreaWin[0], t.AreaOpak[0]);
    }
  }

  void outsideWindows() {
    // S1..S3 per class 0..9 and zone 0..7: sums of area × shading factor.
    std::array<std::array<std::array<double, zoneMax + 1>, oriUp + 1>, 3> s{};
    const int rot = p_.Rot22;
    for (int n = 0; n < sortedCount_; ++n) {
      const auto [row, component, z] = sorted_[n];
      const EnvelopeRow& r = *row;
      const Component& c = *component;
      if (c.B != 1 || !(c.g > 0)) continue;
      const int k = WindowClass(r.Ori);
      const double a = r.A;
      const double f1 = a * FS1c(c.Fs1, r.Ori, rot);
      const double f2 = a * FS2c(c.Fs2, r.Ori, rot);
      const double f3 = a * c.Fs3;
      for (int zone : {z, 0}) {
        AddToSingle(d_.zones[zone].Aw[k], r.A);
        s[0][k][zone] += f1;
        s[1][k][zone] += f2;
        s[2][k][zone] += f3;
      }
    }
    for (int z = 0; z <= zones_; ++z) {
      ThermalZone& t = d_.zones[z];
      for (int k = 1; k <= oriUp; ++k) {
        const double aw = t.Aw[k];
        if (aw == 0) continue;
        t.Fs1m[k] = Single(Div(s[0][k][z], aw));
        t.Fs2m[k] = Single(Div(s[1][k][z], aw));
        t.Fs3m[k] = Single(Div(s[2][k][z], aw));
        t.Fsm[k] = Single(static_cast<double>(t.Fs1m[k]) * t.Fs2m[k] * t.Fs3m[k]);
      }
    }
    for (int z = 1; z <= zones_; ++z) {
      ThermalZone& t = d_.zones[z];
      for (int k = 1; k <= oriUp; ++k) AddToSingle(t.Aw[0], t.Aw[k]);
      AddToSingle(d_.zones[0].Aw[0], t.Aw[0]);
    }
  }

  void mainOrientation() {
    ThermalZone& building = d_.zones[0];
    float largest = 0;
    for (int k = 1; k <= oriUp; ++k) largest = std::max(largest, building.Aw[k]);
    int main = oriUp;
    for (int k = 1; k <= oriUp; ++k) {
      if (building.Aw[k] > static_cast<double>(largest) - 0.01) main = k;
    }
    p_.MainOri = static_cast<std::int16_t>(main);
    double weighted = 0;
    for (int z = 1; z <= zones_; ++z) {
      weighted += static_cast<double>(d_.zones[z].Aw[main]) * d_.zones[z].Fsm[main];
    }
    building.Fsm[main] = building.Aw[main] == 0 ? 0.f : Single(Div(weighted, building.Aw[main]));
  }

  void countComponents() {
    p_.nAreaComp = p_.nPsiComp = p_.nChiComp = 0;
    for (int n = 0; n < slotCount_; ++n) {
      const Component& k = slot(slots_[n]);
      if (k.U == 0) continue;
      if (k.Wahl == 3) {
        ++p_.nPsiComp;
      } else if (k.Wahl == 4) {
        ++p_.nChiComp;
      } else {
        ++p_.nAreaComp;
      }
    }
  }

  ProjectData& d_;
  Project& p_;
  EnvelopeTable& rows_;
  NameReadings& groundNames_;
  MessageLines& lines_;
  int used_ = 0;                 // rows 0..used_-1 form the list
  std::span<EnvelopeRow> list_;  // those rows
  // The rows of thermal zones by orientation, with their component and zone; [0, sortedCount_)
  // filled per run.
  struct SortedRow {
    const EnvelopeRow* row;
    const Component* component;
    int zone;
  };
  std::array<SortedRow, envelopeRowMax + 1> sorted_;
  int sortedCount_ = 0;
  int roofsFrom_ = 0;  // sorted_ from here on holds the roofs 11..18
  std::array<signed char, componentMax + 1> namesGround_;  // -1 not yet read
  std::array<int, componentMax> slots_;  // the components that may count, [0, slotCount_)
  int slotCount_ = 0;
  // Rows name no thermal zone beyond the zone count, so the zones after it keep the summaries
  // clearSummaries gave them, and adding them changes no sum.
  int zones_ = 0;
};

}  // namespace

bool IsWindowOrDoor(const Component& c) {
  return c.g > 0 || c.IsDoor != 0;
}

bool IsResizedWindow(const Component& c, double bw, double hw) {
  return (std::fabs(c.Bmau - bw) > 0.105 || std::fabs(c.Hmau - hw) > 0.105) &&
         static_cast<double>(c.Hmau) - c.Hglas <= 0.45;
}

float FUW(const ProjectData& data, const EnvelopeRow& row) {
  const Component& c = RowComponent(data, row.Art);
  const double bw = row.Lt;
  const double hw = row.Bh;
  const double glass = static_cast<double>(c.Bglas) * c.Hglas * c.Anzglas;
  if (!(c.Bmau > 0) || !(c.Hmau > 0) || !(bw > 0) || !(hw > 0) || !(glass > 0)) return 0;
  const double edge = 2.0 * (static_cast<double>(c.Bglas) + c.Hglas) * c.Anzglas;
  if (!IsResizedWindow(c, bw, hw) || std::fabs(c.Lvrb - edge) > 0.2) return c.U;
  const double area = bw * hw;
  const double ag = static_cast<double>(
                        FFF(row.Art, c.Bmau, c.Hmau, c.Bglas, c.Hglas, c.Anzglas, row.Lt, row.Bh)) *
                    bw * hw;
  const double glassWidth = bw - (c.Bmau - c.Anzglas * static_cast<double>(c.Bglas));
  const double glassHeight = hw - (static_cast<double>(c.Hmau) - c.Hglas);
  const double lg =
      glassWidth > 0 && glassHeight > 0 ? 2 * (glassWidth + glassHeight * c.Anzglas) : 0;
  return Single(Div(c.Urah * (area - ag) + c.Uglas * ag + c.Psivrb * lg, area));
}

std::optional<std::string> NcalcEnvelope(ProgramState& state, MessageLines& lines,
                                         std::optional<std::span<const std::int16_t>> computed) {
  Project& p = state.data.project;
  p.TransValid = flagTrue;
  lines.clear();
  try {
    Envelope(state.data, state.groundNames, lines, computed).run();
  } catch (const ArithmeticError& e) {
    p.TransValid = flagFalse;
    p.Valid = flagFalse;
    return ArithmeticErrorMessage(e, state.Language);
  }
  return std::nullopt;
}

}  // namespace orva
