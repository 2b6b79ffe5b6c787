// Thermal envelope area, limit values, deviations from the standard proof, warm water and the
// design heat load.
#include "balance/limitpower.h"

#include <string>

#include "files/climateedition.h"
#include "model/arith.h"

namespace orva::balance {

namespace {

// Reported by LimitValues when an older edition meets a ground component whose Uo is not above 0;
// the balance then stops with that status.
const BiText checkGround{" Kontrollieren Sie die Bauteile gegen Erde",
                         " Controlez les éléments contre terrain"};

// Rows of the per-category table.
constexpr int rowWarmWater = 7;
constexpr int rowLimit = 8;
constexpr int rowLimitIncrement = 9;
constexpr int rowPowerLimit = 12;
constexpr int rowPowerDeduction = 13;

// Category 13 gets no limit value (Qhli = 0) and always counts as a deviation from the standard
// proof.
constexpr int noLimitCategory = 13;
constexpr double maxStandardRecovery = 0.78;  // heat recovery beyond this is no standard proof

bool contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// A category outside 1..13 has no table values.
double categoryValue(const ProjectData& d, int row, int gek) {
  return gek >= 1 && gek <= categoryMax ? d.standard.CategoryValue[row][gek] : 0.0;
}

double categoryValue(const Run& r, int row, int z) {
  return categoryValue(r.d, row, r.d.zoneStandards[z].Gek);
}

// The ground's correction of the design temperature difference by depth.
double depthFactor(float zue) {
  // Only ground components with B = 1 use this. For example, a depth of 3 m gives 1.3; exactly 2 m
  // still gives 1.5.
  if (zue <= 2) return 1.5;
  if (zue <= 5) return 1.3;
  return 1.2;
}

// What the remark and the title say, as the texts are now.
const EditionReading& readEditions(ProgramState& state) {
  const std::string& remark = state.data.climate.Bemmet;
  const std::string& title = state.data.standard.CategoryName[0];
  std::optional<EditionReading>& reading = state.editions;
  // The cached reading is reused only while both the remark and the title are unchanged. Otherwise
  // it is worked out again and stored in state.editions.
  if (reading && reading->remark == remark && reading->title == title) return *reading;
  // SIA 380/1:2009 and 2016 work with the SIA 2028 data of 2008, re-issued unchanged in 2010.
  const bool currentClimate = NamesCurrentClimateEdition(remark, false);
  // A deviation by names occurs in any of these cases: the remark lacks that word; a climate
  // edition that is not current is paired with a 2009 or 2016 title; or the current climate
  // edition is paired with a title naming neither.
  const bool namesDeviate =
      !contains(remark, "unveraendert") ||
      (!currentClimate && (contains(title, "SIA 380/1:2009") || contains(title, "380/1:2016"))) ||
      (currentClimate && !contains(title, "380/1:2009") && !contains(title, "380/1:2016"));
  reading = EditionReading{remark, title, Uses2016Rule(title), namesDeviate};
  return *reading;
}

bool deviates(const Run& r) {
  const ProjectData& d = r.d;
  if (readEditions(r.state).namesDeviate) return true;
  // The other slots have no loss.
  for (const int c : r.slots()) {
    const Component& k = d.components[c];
    // A loss together with absorption, or a Wahl 5 component with Betam and a loss, leaves the
    // standard proof.
    if (k.Fabs > 0 && k.QT != 0) return true;
    if (k.Wahl == 5 && k.Betam != 0 && k.QT != 0) return true;
  }
  for (int z = 1; z <= r.zones; ++z) {
    const ZoneStandard& zs = d.zoneStandards[z];
    // etav of 0.8 deviates; exactly 0.78 does not.
    if (zs.Gek == noLimitCategory || zs.etav > maxStandardRecovery) return true;
  }
  return false;
}

}  // namespace

bool Uses2016Rule(const std::string& title) {
  // A title naming none of the three older editions takes the 2016 rule.
  return !contains(title, "380/1:2009") && !contains(title, "380/1:2007") &&
         !contains(title, "380/1:2001");
}

bool LimitValues(Run& r) {
  ProjectData& d = r.d;
  const bool rule2016 = readEditions(r.state).rule2016;
  double total = 0;
  for (int z = 1; z <= r.zones; ++z) {
    double ath = 0;
    for (const int i : r.zoneRows(z)) {
      const Component& k = r.component(i);
      const double a = r.row(i).A;
      if (rule2016) {
        // Under the 2016 rule a row counts fully or not at all. For example, a row with bEff = 0.4
        // adds its whole area.
        if (k.bEff > 0) ath += a;
      } else if (k.Wahl == 5) {
        // The check comes before the division, so a Uo of 0 or below, or NaN, stops the run. Zones
        // already done keep their new Ath, and later zones and the building total stay unchanged.
        if (!(k.Uo > 0)) {
          r.report(checkGround);
          return false;
        }
        // For example, A = 100 m², U = 0.3, Uo = 0.6 and bEff = 1 add 50 m².
        ath += a * Div(k.U, k.Uo) * k.bEff;
      } else {
        ath += a * k.bEff;
      }
    }
    d.balances[z].Ath = Single(ath);
    // The total sums the already rounded zone values, so the building's Ath is consistent with its
    // zones.
    total += d.balances[z].Ath;
  }
  d.balances[0].Ath = Single(total);

  const double te0 = d.climate.Te[0];
  // If Te[0] equals 9.4 under the 2016 rule, fcor is exactly 1, whatever Const[0] is.
  r.p.fcor = Single(d.standard.Const[0] * ((rule2016 ? 9.4 : 8.5) - te0) + 1);

  std::array<double, zoneMax + 1> limit{};
  for (int z = 1; z <= r.zones; ++z) {
    const ZoneStandard& zs = d.zoneStandards[z];
    ZoneBalance& zb = d.balances[z];
    if (zs.Gek == noLimitCategory) {
      zb.Qhli = 0;
    } else {
      // For example, table values 20 and 30 with Ath / AE = 1.5 give (20 + 30 × 1.5) = 65, before
      // fcor and fli.
      const double perArea = Div(zb.Ath, r.AE(z));
      zb.Qhli = Single(
          (categoryValue(r, rowLimit, z) + categoryValue(r, rowLimitIncrement, z) * perArea) *
          r.p.fcor * zs.fli);
    }
    limit[z] = zb.Qhli;
  }
  // A single zone with a limit of 0, such as category 13, sets the building's limit to 0.
  d.balances[0].Qhli = Single(AEWeightedOrZero(r, limit));
  return true;
}

void DeviationsAndPower(Run& r) {
  ProjectData& d = r.d;
  r.p.Deviations = toFlag(deviates(r));

  // Warm water: the table value per zone; its mean power includes a generation factor of 0.8.
  std::array<double, zoneMax + 1> qw{};
  for (int z = 1; z <= r.zones; ++z) {
    d.balances[z].Qw = Single(categoryValue(r, rowWarmWater, z));
    qw[z] = d.balances[z].Qw;
  }
  d.balances[0].Qw = Single(AEWeightedOrZero(r, qw));
  for (int z = 0; z <= r.zones; ++z) {
    // Zone 0 uses the building's AE. Each MJ of Qw × UnitFactor × AE gives 1e6 / 31,536,000 / 0.8
    // ≈ 0.0396 W.
    d.balances[z].Pw = Single(static_cast<double>(d.balances[z].Qw) * r.p.UnitFactor * r.AE(z) *
                              1e6 / 365 / 24 / 3600 / 0.8);
  }

  // Design heat load at the station's design temperature, without the control surcharge.
  const double temin = d.climate.Temin;
  const double rhoC = r.p.RhoC;
  for (int z = 1; z <= r.zones; ++z) {
    const double ti = d.zoneStandards[z].Ti;
    double pt = 0;
    for (const int i : r.zoneRows(z)) {
      const EnvelopeRow& row = r.row(i);
      const Component& k = r.component(i);
      double dt = 0;
      if (k.B == 1) {
        // B values below 0 or above 1 leave dt at 0. For a ground row with Ti = 20, Te[0] = 9 and
        // Zue = 3: dt = 11 × 1.3 = 14.3 K.
        dt = k.Wahl == 5 ? (ti - d.climate.Te[0]) * depthFactor(k.Zue) : ti - temin;
      } else if (k.B > 0 && k.B < 1) {
        dt = (ti - temin) * k.B;
      } else if (k.B == 0) {
        dt = r.facesBuffer(i) ? (ti - temin) * r.bufferB(r.facedBuffer(i)) : ti - row.Tn;
      }
      pt += row.H * dt;
    }
    ZoneBalance& zb = d.balances[z];
    zb.PT = Single(pt);
    zb.PV = Single(d.zoneStandards[z].qth * r.AE(z) / 3600 * rhoC * (ti - temin));
  }
  for (int b = 1; b <= r.buffers; ++b) {
    // A buffer zone not owned by a thermal zone adds nothing to any PV.
    const int z = r.ownerOf(b);
    if (z == 0) continue;
    const BufferZone& bz = d.bufferZones[b];
    ZoneBalance& zb = d.balances[z];
    zb.PV = Single(zb.PV + (d.zoneStandards[z].Ti - temin) * bz.Hviu * bz.b);
  }
  double pt = 0, pv = 0, ph = 0, h = 0;
  for (int z = 1; z <= r.zones; ++z) {
    ZoneBalance& zb = d.balances[z];
    zb.Ph = Single(static_cast<double>(zb.PT) + zb.PV);
    // H per K carries the same ventilation term as PV, without the buffer zones' share.
    zb.H = Single(r.HT[z] + rhoC * r.AE(z) * d.zoneStandards[z].qth / 3600);
    pt += zb.PT;
    pv += zb.PV;
    ph += zb.Ph;
    h += zb.H;
  }
  ZoneBalance& building = d.balances[0];
  building.PT = Single(pt);
  building.PV = Single(pv);
  building.Ph = Single(ph);
  building.H = Single(h);

  std::array<double, zoneMax + 1> spez{}, spezLimit{};
  for (int z = 1; z <= r.zones; ++z) {
    const ZoneStandard& zs = d.zoneStandards[z];
    ZoneBalance& zb = d.balances[z];
    const double ti = zs.Ti;
    zb.Phspez = Single(Div(zb.H * (ti - temin), r.AE(z)) - categoryValue(r, rowPowerDeduction, z));
    // Renovations have no power limit; colder sites may need more power by their
    // temperature difference.
    double limit = 0;
    if (zs.fli == 1) {
      const double base = categoryValue(r, rowPowerLimit, z);
      // For example, base 25, Ti = 20 and Temin = −11 give 25 × 31 / 28 ≈ 27.7. At Temin = −8 the
      // base stays unchanged.
      limit = temin < -8 ? Div(base * (ti - temin), ti + 8) : base;
    }
    zb.Phli = Single(limit);
    spez[z] = zb.Phspez;
    spezLimit[z] = zb.Phli;
  }
  // Phspez is always AE-weighted. Phli becomes 0 once any zone has no limit, as a zone with fli ≠
  // 1 does.
  building.Phspez = Single(AEWeighted(r, spez));
  building.Phli = Single(AEWeightedOrZero(r, spezLimit));
}

}  // namespace orva::balance
