// Working data of one balance run, shared by the monthly passes, the buffer zones, the limit
// values and the summaries.
#pragma once

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "components/compute.h"
#include "model/arith.h"
#include "model/program.h"
#include "text/bitext.h"

namespace orva::balance {

inline constexpr int monthCount = 12;
inline constexpr double mjPerWattDay = 0.0864;  // 1 W during one day, in MJ
inline constexpr float bufferNeighbour = 91;    // Tn from here on names a buffer zone

using MonthTable = std::array<std::array<double, orientationSlots>, monthSlots>;

// Zones, buffer zones and rows are addressed by index; every helper accepts any stored value
// and answers 0 (no zone, no buffer zone, no radiation) where the value names nothing.
class Run {
 public:
  explicit Run(ProgramState& state);

  ProgramState& state;
  ProjectData& d;
  Project& p;

  int zones = 0;                          // thermal zones 1..zones
  int buffers = 0;                        // buffer zones 1..buffers
  int rows = 0;                           // envelope rows 0..rows-1
  std::array<double, monthSlots> days{};  // [1..12]
  // Radiation by the rotation state, MJ/m², months 1..12 and codes 1..18: filled before it is
  // read, as are the other tables below that are not cleared here.
  MonthTable Gr;
  std::array<double, zoneMax + 1> HT{};  // Σ H × bEff of the zone's rows, W/K
  // The zones' monthly transmission before months without loss were cleared, and those months
  // (bit m of each zone) in the pass before.
  std::array<Monthly, zoneMax + 1> zoneLoss{};
  std::array<std::uint16_t, zoneMax + 1> monthsWithoutLoss{};
  BiText status;

  // After the envelope recompute: the rows in use, their shading and glass fractions, and the
  // components the balance works on.
  void takeRows();

  // The components the recompute computed; the others are empty slots.
  ComputedSlots computed;
  // The components with a U-value or named by a row in use, in ascending order. Every other
  // slot ends the balance with fixed results (no area, length or loss, bEff = B), written once
  // by settleOtherSlots as far as the balance got; until then nothing reads them.
  std::span<const int> slots() const {
    return {slots_.data(), static_cast<std::size_t>(slotCount_)};
  }
  // How far each step that writes every slot got, at most: the other slots below these numbers
  // take that step's result (a failure stops a step at the slot it could not store).
  struct Reached {
    int rowSums = 0, effectiveB = 0, netSums = 0;
  } reached;
  void settleOtherSlots();

  // A check that failed: its text becomes the status, the balance is no longer valid.
  void report(const BiText& text);

  const EnvelopeRow& row(int i) const { return list_[i]; }
  EnvelopeRow& row(int i) { return list_[i]; }
  const Component& component(int i) const { return *facts_[i].component; }
  // The row's thermal zone, 0 for any other Nu.
  int zoneOf(int i) const { return facts_[i].zone; }
  // The rows of thermal zone z (1..zones) in list order; the steps that work zone by zone visit
  // these instead of every row once per zone.
  std::span<const int> zoneRows(int z) const {
    return {byZone_[z].data(), static_cast<std::size_t>(zoneRowCount_[z])};
  }
  // The rows whose Tn names a buffer zone (91 and more), in list order.
  std::span<const int> facingRows() const {
    return {facing_.data(), static_cast<std::size_t>(facingCount_)};
  }
  // p when the row belongs to buffer zone p (Nu = 90 + p).
  int bufferOf(int i) const { return facts_[i].own; }
  bool facesBuffer(int i) const { return row(i).Tn >= bufferNeighbour; }
  // p when the row faces buffer zone p (Tn = 90 + p).
  int facedBuffer(int i) const { return facts_[i].faced; }
  int ownerOf(int p) const;     // the thermal zone buffer zone p belongs to, 0 if none
  double bufferB(int p) const;  // b of buffer zone p, 0 for none
  double gPu(int p) const;      // gPu of buffer zone p, 0 for none
  double AE(int z) const { return d.zones[z].AE; }
  // Gr, 0 for a code outside 1..18.
  double radiation(int m, int o) const { return o >= 1 && o < orientationSlots ? Gr[m][o] : 0.0; }

  // P = Fs4(m, o, z) × FS1c × FS2c × Fs3 for row i in the shading of zone z.
  double shading(int m, int i, int z) const {
    const int o = row(i).Ori;
    if (o < 1 || o >= orientationSlots) return 0;
    return static_cast<double>(d.zoneStandards[z].Fs4[m][o]) * facts_[i].shade;
  }
  // The share of a window row's area that lets sun through: the glass fraction of the row's
  // size for computed windows, the component's Fa1 otherwise.
  double glass(int i) const { return facts_[i].glass; }

  // Once the radiation, Fs4 and the buffer zones' gPu are complete: the sun on the rows of the
  // thermal zones, which is the same in both passes.
  void prepareSolar();
  // Per zone and month, Σ of the rows' gains per m² of AE [MJ/m²]: opaque rows against outside
  // air (Gr × A × U × Re × Fabs × P / AE), and glazing not facing down (Gr × A × 0.9 × g × glass
  // fraction × P, times gPu behind a buffer zone, / AE). Zones 1..zones.
  std::array<std::array<double, monthSlots>, zoneMax + 1> opaqueSun, windowSun;
  // The rows of thermal zones that gain from the sun or face a buffer zone, in list order, with
  // all the sun each returns to its zone in month m before utilisation [MJ per month]: its
  // glazing, what it absorbs towards a buffer zone, and what it absorbs towards outside air. The
  // other rows add nothing to the gains and the net losses.
  struct SunnyRow {
    // The months are all set where the row is taken: clearing them first would cost a block
    // store slower than the row's arithmetic.
    explicit SunnyRow(int i) : row(i) { sun[0] = 0; }
    int row;
    std::array<double, monthSlots> sun;
  };
  const std::vector<SunnyRow>& sunnyRows() const { return sunny_; }

  // Ground rows see the outside temperature of `lag` months earlier.
  static int laggedMonth(int m, int lag) {
    const int k = lag < m ? m - lag : m - lag + monthCount;
    // The editor keeps the lag within 0..6; anything else still names a month of the year.
    return ((k - 1) % monthCount + monthCount) % monthCount + 1;
  }

 private:
  // What the steps ask of every row, taken once per run.
  // takeRows fills the rows in use; the others are never read, so they stay uninitialised.
  struct RowFacts {
    const Component* component;
    int zone, own, faced;
    double shade;  // FS1c × FS2c × Fs3
    double glass;
  };
  std::array<RowFacts, envelopeRowMax + 1> facts_;
  std::span<EnvelopeRow> list_;  // the rows in use, taken by takeRows
  // The row numbers of each zone in list order, the first zoneRowCount_[z] of byZone_[z]; taken
  // with the rows' facts, so that counting them waits for nothing.
  std::array<std::array<int, envelopeRowMax + 1>, zoneMax + 1> byZone_;
  std::array<int, zoneMax + 1> zoneRowCount_{};
  std::array<int, envelopeRowMax + 1> facing_;
  int facingCount_ = 0;
  std::array<int, componentMax> slots_;  // [0, slotCount_) filled by takeRows
  int slotCount_ = 0;
  std::vector<SunnyRow> sunny_;
};

// The months 1..12 of `values`, which lie within ±bound, stored as singles into `out` as
// Single() stores them one by one: when one does not fit, the months before it are stored and it
// throws. Where the bound leaves a single room to spare, far more than the roundings that led to
// the values, no month needs its own check.
inline void StoreMonths(Monthly& out, const std::array<double, monthSlots>& values, double bound) {
  if (bound <= FLT_MAX / 2) {
    for (int m = 1; m < monthSlots; ++m) out[m] = static_cast<float>(values[m]);
  } else {
    for (int m = 1; m < monthSlots; ++m) out[m] = Single(values[m]);
  }
}

// Checks of months worked out side by side, which do not depend on each other: each value is
// checked as it comes, and a failure is known only at the end. Where it failed, the step runs
// again month by month with the checks of every value, from the state it started with, and
// fails where it always did; so nothing may be stored before `failed()` is asked.
class MonthChecks {
 public:
  // A quotient must be a finite number.
  void quotient(double q) { add(q, 0x7FF); }
  // A value to store as a single: from 2^127 on it may not fit (the largest single lies below
  // 2^128), which the month-by-month check then tells exactly.
  void single(double x) { add(x, 1023 + 127); }
  bool failed() const { return (carried_ >> 63) != 0; }

 private:
  // Adding 2048 - from to the exponent carries into the sign bit just when the exponent is
  // `from` or more: one addition and one bitwise or for each value, all months at once.
  void add(double x, std::uint64_t from) {
    constexpr std::uint64_t exponent = 0x7FF0000000000000u;
    carried_ |= (std::bit_cast<std::uint64_t>(x) & exponent) + ((0x800 - from) << 52);
  }
  std::uint64_t carried_ = 0;
};

// q[m] = Div(a[m], b) for the months 1..12, divided side by side and checked together: a failure
// names b alone, so which month fails first does not matter as long as nothing is stored before
// the check.
inline void DivideMonths(std::array<double, monthSlots>& q, const std::array<double, monthSlots>& a,
                         double b) {
  if (b == 0) [[unlikely]]
    ThrowDivisionFailure(b);
  for (int m = 1; m < monthSlots; ++m) q[m] = a[m] / b;
  MonthChecks checks;
  for (int m = 1; m < monthSlots; ++m) checks.quotient(q[m]);
  if (checks.failed()) [[unlikely]]
    ThrowDivisionFailure(b);
}

// What the tables' notes promise: a slot not noted is a clear slot with the empty result and
// the results of a slot the balance does not use; a row not noted is out of use and unmarked.
bool NotesHold(const ProjectData& d);

// Σ over the zones of value × AE[z] / AE[0].
double AEWeighted(const Run& r, const std::array<double, zoneMax + 1>& value);

// The same, but 0 as soon as one zone value is not above 0.
double AEWeightedOrZero(const Run& r, const std::array<double, zoneMax + 1>& value);

// A message with a number appended in plain decimal.
BiText Numbered(const BiText& head, int n);

}  // namespace orva::balance
