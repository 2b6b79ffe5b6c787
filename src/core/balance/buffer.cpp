// Buffer zones reduced to a b factor, with the ventilation and solar exchange they cause.
#include "balance/buffer.h"

#include <array>

#include "model/arith.h"

namespace orva::balance {

namespace {

// These three exist in German only; the number follows the text's own blank with one of its
// own, as " 91".
BiText bufferMessage(const char* head, int b) {
  const std::string text = head + (" " + std::to_string(bufferZoneBase + b));
  return {text, text};
}

double hSum(const BufferZone& bz) {
  return static_cast<double>(bz.HTiu) + bz.Hviu + bz.HTue + bz.Hvue;
}

}  // namespace

void BufferCoefficients(Run& r) {
  const double rhoC = r.p.RhoC;
  // Per buffer zone, in list order: H towards the zones, H of its own rows, its glazing.
  std::array<double, bufferMax + 1> inner{}, outer{}, glazed{}, gA{};
  for (int i = 0; i < r.rows; ++i) {
    const EnvelopeRow& row = r.row(i);
    // Most rows face no buffer zone: they add to no sum.
    if (const int faced = r.facedBuffer(i)) inner[faced] += row.H;
    const int b = r.bufferOf(i);
    if (b == 0) continue;
    outer[b] += row.H;
    const Component& c = r.component(i);
    if (c.g > 0) {
      glazed[b] += row.A;
      gA[b] += row.A * 0.9 * c.g * r.glass(i);
    }
  }
  for (int b = 1; b <= r.buffers; ++b) {
    BufferZone& bz = r.d.bufferZones[b];
    bz.HTiu = Single(inner[b]);
    bz.HTue = Single(outer[b]);
    bz.gPu = glazed[b] == 0 ? 0.f : Single(Div(gA[b], glazed[b]));
    bz.Hviu = Single(bz.niu / 3600.0 * bz.V * rhoC);
    bz.Hvue = Single(bz.nue / 3600.0 * bz.V * rhoC);
    const double all = hSum(bz);
    bz.b = all == 0 ? 0.f : Single(Div(static_cast<double>(bz.HTue) + bz.Hvue, all));
    if (bz.b <= 0.005) r.report(bufferMessage(" Zu kleiner Reduktionsfaktor Pu= ", b));
    if (bz.HTiu == 0) r.report(bufferMessage(" Kein Verlust von Nu-Zone an Pu= ", b));
    if (bz.HTue == 0) r.report(bufferMessage(" Kein Verlust nach aussen Pu= ", b));
  }
}

void BufferVentilation(Run& r) {
  ProjectData& d = r.d;
  if (r.buffers < 1) {
    for (int z = 0; z <= r.zones; ++z) {
      d.zones[z].Vpu = 0;
      for (int m = 1; m <= monthCount; ++m) d.balances[z].QvPu[m] = 0;
    }
    return;
  }
  std::array<std::array<double, monthSlots>, zoneMax + 1> loss{};
  std::array<double, zoneMax + 1> volume{};
  for (int b = 1; b <= r.buffers; ++b) {
    BufferZone& bz = d.bufferZones[b];
    const int z = r.ownerOf(b);
    if (z == 0) {
      // Nothing of an earlier run, when it still had a zone, may stay.
      for (int m = 1; m <= monthCount; ++m) bz.QvPu[m] = 0;
      continue;
    }
    const double ti = d.zoneStandards[z].Ti;
    for (int m = 1; m <= monthCount; ++m) {
      bz.QvPu[m] =
          Single(Div((ti - d.climate.Te[m]) * r.days[m] * mjPerWattDay * bz.Hviu, r.AE(z)) * bz.b);
      loss[z][m] += bz.QvPu[m];
    }
    volume[z] += bz.V;
  }
  double total = 0;
  for (int z = 1; z <= r.zones; ++z) {
    d.zones[z].Vpu = Single(volume[z]);
    total += d.zones[z].Vpu;
    for (int m = 1; m <= monthCount; ++m) d.balances[z].QvPu[m] = Single(loss[z][m]);
  }
  d.zones[0].Vpu = Single(total);
}

void BufferGains(Run& r) {
  ProjectData& d = r.d;
  const Monthly& te = d.climate.Te;
  if (r.buffers < 1) {
    for (int z = 0; z <= r.zones; ++z) {
      for (int m = 1; m <= monthCount; ++m) d.balances[z].Qsres[m] = 0;
    }
    for (int b = 1; b <= bufferMax; ++b) {
      for (int m = 1; m <= monthCount; ++m) d.bufferZones[b].Tu[m] = 0;
    }
    return;
  }
  // Each row of a buffer zone with an owner, or facing one, once for that buffer zone; it is
  // `separating` when it lies between the zone and the buffer zone. Per buffer zone: H of its
  // rows towards outside air and towards the ground, and the last ground row, whose ground
  // temperature the buffer zone takes. Only rows that absorb can gain sun.
  struct Part {
    int i, b;
    bool separating;
  };
  std::array<Part, 2 * (envelopeRowMax + 1)> absorbing;
  int count = 0;
  std::array<double, bufferMax + 1> ha{}, hg{};
  std::array<int, bufferMax + 1> groundRow;
  groundRow.fill(-1);
  for (int i = 0; i < r.rows; ++i) {
    const auto take = [&](int b, bool separating) {
      if (r.ownerOf(b) == 0) return;
      const Component& c = r.component(i);
      if (c.Wahl == 5) {
        hg[b] += r.row(i).H;
        groundRow[b] = i;
      } else {
        ha[b] += r.row(i).H;
      }
      if (c.Fabs != 0) absorbing[count++] = {i, b, separating};
    };
    const int faced = r.facedBuffer(i);
    const int own = r.bufferOf(i);
    if (faced != 0) take(faced, true);
    if (own != 0 && own != faced) take(own, false);
  }
  std::array<std::array<double, monthSlots>, zoneMax + 1> toZone{};
  for (int m = 1; m <= monthCount; ++m) {
    struct Sums {
      double qpus = 0, qsres = 0, phi = 0;  // MJ/m², MJ/m², W
    };
    std::array<Sums, bufferMax + 1> s{};
    for (int n = 0; n < count; ++n) {
      const auto [i, b, separating] = absorbing[n];
      const int z = r.ownerOf(b);
      const EnvelopeRow& row = r.row(i);
      const Component& c = r.component(i);
      const BufferZone& bz = d.bufferZones[b];
      const double ae = r.AE(z);
      const double intensity =
          r.radiation(m, row.Ori) * r.shading(m, i, z) * bz.gPu * c.Fabs;  // MJ/m²
      // Zeros leave the sums as they are.
      if (intensity == 0) continue;
      Sums& sb = s[b];
      if (separating) sb.qsres += Div(intensity * bz.b * c.U * c.Re * row.A, ae);
      sb.qpus += Div(intensity * row.A, ae);
      sb.qsres += Div(intensity * (1 - bz.b) * row.A, ae);
      sb.phi += Div(intensity * row.A, r.days[m]) / mjPerWattDay;
    }
    for (int b = 1; b <= r.buffers; ++b) {
      BufferZone& bz = d.bufferZones[b];
      const int z = r.ownerOf(b);
      if (z == 0) {
        bz.Qpus[m] = bz.Qsres[m] = bz.Tu[m] = 0;
        continue;
      }
      const Sums& sb = s[b];
      bz.Qpus[m] = Single(sb.qpus);
      bz.Qsres[m] = Single(sb.qsres);
      toZone[z][m] += bz.Qsres[m];
      const double all = hSum(bz);
      const double ti = d.zoneStandards[z].Ti;
      if (all == 0 || ha[b] + hg[b] == 0) {
        bz.Tu[m] = 0;
      } else {
        double tug = 0;  // °C
        if (groundRow[b] >= 0) {
          const Component& c = r.component(groundRow[b]);
          const int k = Run::laggedMonth(m, c.Betam);
          tug = ti - bz.b * ((ti - te[0]) + c.Famp * (static_cast<double>(te[0]) - te[k]));
        }
        const double tub = ti - bz.b * (ti - te[m]);
        bz.Tu[m] = Single(Div(ha[b] * tub + hg[b] * tug, ha[b] + hg[b]) + Div(sb.phi, all));
      }
    }
  }
  for (int z = 1; z <= r.zones; ++z) {
    for (int m = 1; m <= monthCount; ++m) d.balances[z].Qsres[m] = Single(toZone[z][m]);
  }
}

}  // namespace orva::balance
