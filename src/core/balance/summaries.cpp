// Losses per row, component and orientation, mean b factors, flow temperatures, height
// correction.
#include "balance/summaries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "envelope/orientation.h"
#include "model/arith.h"

namespace orva::balance {

namespace {

const BiText surfaceHeating{" Verschiedene Vorlauftemperaturen Flächenheizung Nu= ",
                            " Températures de départ différentes chauffage sol Nu= "};
const BiText radiators{" Verschiedene Vorlauftemperaturen Heizkörper Nu= ",
                       " Températures de départ différentes corps de ch. Nu= "};

constexpr double highRoom = 3;  // m; higher storeys count with H / 3 of their floor area

bool isAreaComponent(const Component& c) {
  return c.Wahl < 3 || c.Wahl == 5;
}

// The component number of row i when the row names one of 1..150, else 0.
int componentOf(const Run& r, int i) {
  const int art = r.row(i).Art;
  return art >= 1 && art <= componentMax ? art : 0;
}

// The row's share of the building's annual loss per m² of the building's AE.
double buildingShare(const Run& r, int i, int z) {
  return Div(static_cast<double>(r.row(i).QTm[0]) * r.AE(z), r.AE(0));
}

}  // namespace

void RowSummaries(Run& r) {
  ProjectData& d = r.d;
  // Bit m of zone z: the zone loses nothing by transmission in month m, nor do its rows.
  std::array<std::uint16_t, zoneMax + 1> lossless{};
  for (int z = 1; z <= r.zones; ++z) {
    for (int m = 1; m <= monthCount; ++m) {
      if (d.balances[z].QT[m] == 0) lossless[z] |= 1u << m;
    }
  }
  for (int i = 0; i < r.rows; ++i) {
    EnvelopeRow& row = r.row(i);
    if (row.Nu > bufferZoneBase) continue;
    const int z = r.zoneOf(i);
    if (lossless[z] != 0) {
      for (int m = 1; m <= monthCount; ++m) {
        if (lossless[z] & (1u << m)) row.QTm[m] = 0;
      }
    }
    double year = 0;
    for (int m = 1; m <= monthCount; ++m) year += row.QTm[m];
    row.QTm[0] = Single(year);
  }

  // Only the used slots' sums are read, and every row in use names a used slot or none.
  std::array<double, componentMax + 1> area, length, loss;
  for (const int c : r.slots()) area[c] = length[c] = loss[c] = 0;
  std::array<double, orientationSlots> byOri{};
  for (int i = 0; i < r.rows; ++i) {
    const EnvelopeRow& row = r.row(i);
    const int c = componentOf(r, i);
    const Component& k = r.component(i);
    const int z = r.zoneOf(i);
    const double share = z != 0 ? buildingShare(r, i, z) : 0.0;
    if (c != 0 && k.U != 0) {
      area[c] += row.A;
      if (k.Wahl == 3) length[c] += static_cast<double>(row.Lt) * row.Anz;
      if (k.Wahl == 4) length[c] += row.Anz;
      if (z != 0) loss[c] += share;
    }
    if (z != 0 && row.Ori >= 1 && row.Ori <= oriMax && isAreaComponent(k)) byOri[row.Ori] += share;
  }

  // The other slots add 0 to both sums.
  double bridges = 0, bridgeLength = 0;
  for (const int c : r.slots()) {
    r.reached.rowSums = std::max(r.reached.rowSums, c);
    Component& k = d.components[c];
    k.Asum = Single(area[c]);
    k.Lsum = Single(length[c]);
    k.QT = Single(loss[c]);
    if (k.Wahl == 3 || k.Wahl == 4) bridges += k.QT;
    if (k.Wahl == 3) bridgeLength += k.Lsum;
  }
  r.reached.rowSums = componentMax + 1;
  r.p.QTwb = Single(bridges);
  r.p.Lpsi = Single(bridgeLength);
  r.p.QTori[0] = 0;
  for (int o = 1; o <= oriMax; ++o) r.p.QTori[o] = Single(byOri[o]);
}

void NetSummaries(Run& r) {
  ProjectData& d = r.d;
  std::array<double, componentMax + 1> net;  // the used slots' sums, set below
  std::array<double, orientationSlots> netOri{};
  for (const int c : r.slots()) net[c] = d.components[c].QT;
  for (int o = 1; o <= oriMax; ++o) netOri[o] = r.p.QTori[o];

  for (const auto& [i, sun] : r.sunnyRows()) {
    const int z = r.zoneOf(i);
    const int o = r.row(i).Ori;
    const int c = componentOf(r, i);
    const bool counts = c != 0 && r.component(i).U != 0;
    std::array<double, monthSlots> gained, used;
    for (int m = 1; m <= monthCount; ++m) gained[m] = sun[m] * d.balances[z].etag[m];
    DivideMonths(used, gained, r.AE(0));
    for (int m = 1; m <= monthCount; ++m) {
      if (counts) net[c] -= used[m];
      if (o >= 1 && o <= oriMax) netOri[o] -= used[m];
    }
  }
  for (const int c : r.slots()) {
    r.reached.netSums = std::max(r.reached.netSums, c);
    d.components[c].QTnet = Single(net[c]);
  }
  r.reached.netSums = componentMax + 1;
  r.p.QTnetOri[0] = 0;
  for (int o = 1; o <= oriMax; ++o) r.p.QTnetOri[o] = Single(netOri[o]);
}

void OrientationB(Run& r) {
  ProjectData& d = r.d;
  // Orientation classes 1..9 are the codes, 10 gathers the floors and the inclined roofs.
  const auto classOf = [](int o) { return o <= oriUp ? o : oriDown; };
  struct Sums {
    std::array<double, oriDown + 1> area{}, weighted{};
  };
  const auto add = [&](Sums& s, int i) {
    const EnvelopeRow& row = r.row(i);
    const Component& k = r.component(i);
    if (row.Ori < 1) return;
    if (!(k.Wahl == 5 || (k.B > 0 && k.B < 1) || r.facesBuffer(i))) return;
    const double w = k.Wahl == 5 ? Div(k.U, k.Uo) * k.bEff : k.bEff;
    const int j = classOf(row.Ori);
    s.area[j] += row.A;
    s.weighted[j] += row.A * w;
  };
  const auto store = [&](int z, const Sums& s) {
    PerOrientation& bOri = d.balances[z].bOri;
    for (int j = 1; j <= oriDown; ++j) {
      bOri[j] = s.area[j] == 0 ? 0.f : Single(Div(s.weighted[j], s.area[j]));
    }
  };
  for (int z = 1; z <= r.zones; ++z) {
    Sums s;
    for (const int i : r.zoneRows(z)) add(s, i);
    store(z, s);
  }
  if (r.zones > 1) {
    // The building takes every row of the list.
    Sums s;
    for (int i = 0; i < r.rows; ++i) add(s, i);
    store(0, s);
  } else if (r.zones == 1) {
    // With one zone the building is that zone.
    d.balances[0].bOri = d.balances[1].bOri;
  }
}

void FlowTemperatures(Run& r) {
  ProjectData& d = r.d;
  // Surface heating needs Ti + 4·dTh, radiators before windows Ti + 2·dTh; the zone's
  // components must agree within 2 K, since one flow temperature serves them all.
  const auto scan = [&](int z, bool windows, double factor, const BiText& check) -> std::int16_t {
    const double ti = d.zoneStandards[z].Ti;
    bool found = false;
    std::int16_t flow = 0;
    for (const int i : r.zoneRows(z)) {
      const Component& k = r.component(i);
      if (!(k.Dth > 0) || (windows ? !(k.g > 0) : k.g != 0)) continue;
      const double needed = ti + factor * k.Dth;
      if (!found) {
        flow = Int16(needed);
        found = true;
      } else if (std::fabs(needed - flow) > 2) {
        r.report(Numbered(check, z));
        break;
      }
    }
    return flow;
  };
  std::int16_t highest = 0;
  for (int z = 1; z <= r.zones; ++z) {
    ZoneBalance& zb = d.balances[z];
    zb.TvlFl = scan(z, false, 4, surfaceHeating);
    zb.TvlHk = scan(z, true, 2, radiators);
    highest = std::max(highest, zb.TvlFl);
  }
  d.balances[0].TvlFl = highest;
  d.balances[0].TvlHk = 0;
}

void HeightCorrection(Run& r) {
  ProjectData& d = r.d;
  std::array<double, zoneMax + 1> area{};
  for (int v = 0; v <= volumeRowMax && d.volumeRows[v].L != 0; ++v) {
    const VolumeRow& row = d.volumeRows[v];
    if (row.Nu < 1 || row.Nu > r.zones) continue;
    const double floor = static_cast<double>(row.L) * row.B * row.Anz;
    area[row.Nu] += row.H > highRoom ? floor * (row.H / highRoom) : floor;
  }
  double total = 0;
  for (int z = 1; z <= r.zones; ++z) {
    d.zones[z].AEkorr = Single(area[z]);
    total += d.zones[z].AEkorr;
  }
  d.zones[0].AEkorr = Single(total);
  for (int z = 0; z <= r.zones; ++z) {
    const double corrected = d.zones[z].AEkorr;
    d.balances[z].Qhkorr =
        corrected > 0 ? Single(Div(static_cast<double>(d.balances[z].Qh[0]) * r.AE(z), corrected))
                      : 0.f;
  }
}

}  // namespace orva::balance
