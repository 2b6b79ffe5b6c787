// Working data of one balance run: rows in use, shading and glass fractions, zone look-ups.
#include "balance/run.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include "envelope/orientation.h"
#include "envelope/shading.h"
#include "envelope/transmission.h"
#include "model/arith.h"
#include "text/number.h"

namespace orva::balance {

Run::Run(ProgramState& s) : state(s), d(s.data), p(s.data.project) {
  zones = std::clamp<int>(p.ZoneCount, 0, zoneMax);
  buffers = std::clamp<int>(p.BufferCount, 0, bufferMax);
  for (int m = 1; m <= monthCount; ++m) days[m] = s.MonthDays[m];
}

void Run::takeRows() {
  // The envelope leaves LastRow at 0 also when row 0 is empty.
  rows = std::as_const(d.envelopeRows)[0].Ori >= 1
             ? std::clamp<int>(p.LastRow, 0, envelopeRowMax) + 1
             : 0;
  list_ = d.envelopeRows.noteRange(0, rows);
  zoneRowCount_.fill(0);
  facingCount_ = 0;
  for (int i = 0; i < rows; ++i) {
    const EnvelopeRow& r = list_[i];
    RowFacts& f = facts_[i];
    const Component& c = RowComponent(d, r.Art);
    f.component = &c;
    f.zone = r.Nu >= 1 && r.Nu <= zones ? r.Nu : 0;
    byZone_[f.zone][zoneRowCount_[f.zone]++] = i;
    const int own = r.Nu - bufferZoneBase;
    f.own = own >= 1 && own <= buffers ? own : 0;
    f.faced = 0;
    if (r.Tn >= bufferNeighbour) {
      facing_[facingCount_++] = i;
      // A buffer zone number is an index; a stray fraction rounds as any index does.
      const std::optional<std::int16_t> b = ToInt16(static_cast<double>(r.Tn) - bufferZoneBase);
      if (b && *b >= 1 && *b <= buffers) f.faced = *b;
    }
    f.shade =
        static_cast<double>(FS1c(c.Fs1, r.Ori, p.Rot22)) * FS2c(c.Fs2, r.Ori, p.Rot22) * c.Fs3;
    f.glass =
        c.Wahl == 1 ? FFF(r.Art, c.Bmau, c.Hmau, c.Bglas, c.Hglas, c.Anzglas, r.Lt, r.Bh) : c.Fa1;
  }

  std::array<bool, (componentMax + 8) / 8 * 8> used{};  // slots 0..150, padded to eights
  for (const int c : computed.list()) used[c] = d.components[c].U != 0;
  for (int i = 0; i < rows; ++i) {
    const int art = list_[i].Art;
    if (art >= 1 && art <= componentMax) used[art] = true;
  }
  // A project uses a few of the slots: eight at a time, the unused ones are passed over at once.
  slotCount_ = 0;
  for (int from = 0; from < static_cast<int>(used.size()); from += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, &used[from], 8);
    for (; eight != 0; eight &= eight - 1) {
      slots_[slotCount_++] = from + std::countr_zero(eight) / 8;
    }
  }
}

namespace {

// What a slot the balance does not use ends with, for the steps that reached it.
void settleSlot(Component& k, int c, const Run::Reached& reached) {
  if (c < reached.rowSums) k.Asum = k.Lsum = k.QT = 0;
  if (c < reached.effectiveB) k.bEff = k.B;
  if (c < reached.netSums) k.QTnet = 0;
}

}  // namespace

void Run::settleOtherSlots() {
  std::array<bool, componentMax + 1> inUse{}, clear{};
  for (const int c : slots()) inUse[c] = true;
  for (const int c : computed.clearSlots()) clear[c] = true;
  // A clear slot that every step reached holds all its results now, unless a window mark stayed
  // because the envelope stopped before clearing it; the slots not noted hold them from before.
  const int every = std::min({reached.rowSums, reached.effectiveB, reached.netSums});
  ComponentTable& table = d.components;
  table.forgetWhere(1, componentMax + 1, [&](std::size_t c, Component& k) {
    if (inUse[c]) return false;
    settleSlot(k, static_cast<int>(c), reached);
    return clear[c] && static_cast<int>(c) < every && k.WinResized == 0;
  });
}

bool NotesHold(const ProjectData& d) {
  constexpr Run::Reached all{componentMax + 1, componentMax + 1, componentMax + 1};
  for (int c = 1; c <= componentMax; ++c) {
    if (d.components.noted(c)) continue;
    const Component& k = d.components[c];
    Component settled = k;
    SetEmptyResult(settled, 0);
    settleSlot(settled, c, all);
    settled.WinResized = 0;
    if (!IsClearSlot(k) || !(settled == k)) return false;
  }
  for (int i = 0; i <= envelopeRowMax; ++i) {
    const EnvelopeRow& r = d.envelopeRows[i];
    if (!d.envelopeRows.noted(i) && (r.Ori >= 1 || r.WinResized != flagFalse)) return false;
  }
  return true;
}

void Run::report(const BiText& text) {
  status = text;
  p.Valid = flagFalse;
}

int Run::ownerOf(int b) const {
  const int z = d.bufferZones[b].Nupu;
  return z >= 1 && z <= zones ? z : 0;
}

double Run::bufferB(int b) const {
  return b >= 1 && b <= buffers ? d.bufferZones[b].b : 0.0;
}

double Run::gPu(int b) const {
  return b >= 1 && b <= buffers ? d.bufferZones[b].gPu : 0.0;
}

void Run::prepareSolar() {
  sunny_.clear();
  sunny_.reserve(rows);
  for (auto* sums : {&opaqueSun, &windowSun}) {
    for (auto& zone : *sums) zone.fill(0);
  }
  for (int i = 0; i < rows; ++i) {
    const int z = zoneOf(i);
    if (z == 0) continue;
    const EnvelopeRow& r = row(i);
    const Component& c = component(i);
    // Rows without glazing, absorption or a buffer zone in front get no sun: skip their zeros.
    const bool glazed = c.g != 0;
    const bool absorbing = c.g == 0 && c.B == 1 && c.Fabs != 0;
    const bool facing = facesBuffer(i);
    if (!glazed && !absorbing && !facing) continue;
    const int b = facedBuffer(i);
    const double ae = AE(z);
    const int o = r.Ori;
    const double glass = facts_[i].glass;
    const double area = r.A, g = c.g, u = c.U, re = c.Re, absorptance = c.Fabs;
    const double gpu = gPu(b), bb = bufferB(b);
    std::array<double, monthSlots> sunlight{}, p{};
    for (int m = 1; m <= monthCount; ++m) {
      sunlight[m] = radiation(m, o);
      p[m] = shading(m, i, z);
    }
    // Month by month: the glazing, what the row absorbs towards a buffer zone, what it absorbs
    // towards outside air. Only opaque rows absorb towards outside air, so each row divides for
    // one kind only; sums start at +0 and never become -0, so the other kind's zeros are left out.
    auto& sun = sunny_.emplace_back(i).sun;
    std::array<double, monthSlots> perArea;
    if (glazed) {
      for (int m = 1; m <= monthCount; ++m) {
        double window = sunlight[m] * area * 0.9 * g * glass * p[m];
        if (facing) window *= gpu;
        sun[m] = window;
      }
      if (o != oriDown) {
        DivideMonths(perArea, sun, ae);
        for (int m = 1; m <= monthCount; ++m) windowSun[z][m] += perArea[m];
      }
    } else {
      for (int m = 1; m <= monthCount; ++m) sun[m] = 0;
    }
    if (facing) {
      for (int m = 1; m <= monthCount; ++m) {
        const double absorbed = sunlight[m] * p[m] * gpu * absorptance;
        sun[m] += absorbed * bb * u * re * area;
        sun[m] += absorbed * (1 - bb) * area;
      }
    }
    if (absorbing) {
      std::array<double, monthSlots> opaque;
      for (int m = 1; m <= monthCount; ++m) {
        opaque[m] = sunlight[m] * area * u * re * absorptance * p[m];
      }
      DivideMonths(perArea, opaque, ae);
      for (int m = 1; m <= monthCount; ++m) {
        opaqueSun[z][m] += perArea[m];
        sun[m] += opaque[m];
      }
    } else {
      for (int m = 1; m <= monthCount; ++m) sun[m] += 0.0;
    }
  }
}

double AEWeighted(const Run& r, const std::array<double, zoneMax + 1>& value) {
  double sum = 0;
  for (int z = 1; z <= r.zones; ++z) sum += Div(value[z] * r.AE(z), r.AE(0));
  return sum;
}

double AEWeightedOrZero(const Run& r, const std::array<double, zoneMax + 1>& value) {
  for (int z = 1; z <= r.zones; ++z) {
    if (!(value[z] > 0)) return 0;
  }
  return AEWeighted(r, value);
}

BiText Numbered(const BiText& head, int n) {
  const std::string number = std::to_string(n);
  return {head.de + number, head.fr + number};
}

}  // namespace orva::balance
