// The balance's Ncalc: recompute, input checks, radiation, the two airflow passes per zone and
// month, then limit values, heating power and summaries.
#include "balance/balance.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include "balance/buffer.h"
#include "balance/limitpower.h"
#include "balance/run.h"
#include "balance/summaries.h"
#include "balance/utilisation.h"
#include "components/compute.h"
#include "envelope/orientation.h"
#include "envelope/transmission.h"
#include "model/arith.h"

namespace orva {

namespace {

using balance::mjPerWattDay;
using balance::monthCount;
using balance::Run;
using balance::StoreMonths;

namespace texts {
const BiText envelope{" Inkorrektes Menü Hülle", " Menu Enveloppe incorrect"};
const BiText component{" Inkorrekter Bauteil ", " Elément incorrect "};
const BiText standard{" Inkorrektes Menü Standard", " Menu Standard incorrect"};
const BiText volumes{" Inkorrektes Menü Volumen", " Menu Volume incorrect"};
const BiText climate{" Keine Meteodatei geöffnet", " Ouvrez un fichier météo"};
const BiText area{" Unzulässige EBF", " SRE inadmissible"};
const BiText standardData{" Standarddaten inkorrekt", " Données standard incorrectes"};
// German in both languages.
const BiText mixedBufferB{" Bauteil gegen Puzonen mit versch. b-Werten Art ",
                          " Bauteil gegen Puzonen mit versch. b-Werten Art "};
}  // namespace texts

// The standard-use window keeps fv within these bounds; stored values are singles.
constexpr float fvLow = 0.01f, fvHigh = 1.21f;
constexpr double fliTolerance = 0.001;
constexpr double maxInfiltration = 1;    // m³/(h·m²)
constexpr double smallestDemand = 0.05;  // MJ/m² per month; less is no heating month
constexpr double gamma0Replacement = 10;

enum class Airflow { Standard, Effective };

// Every component and the envelope, as the edit windows would compute them; their messages
// are theirs, only an arithmetic failure matters here.
std::optional<std::string> recompute(ProgramState& state, Run& r) {
  std::optional<std::string> failure = ComputeAllComponents(state, &r.computed);
  MessageLines discarded;
  const auto f = NcalcEnvelope(state, discarded, r.computed.list());
  if (f && !failure) failure = f;
  return failure;
}

void inputChecks(Run& r) {
  const ProjectData& d = r.d;
  if (r.p.TransValid == flagFalse) r.report(texts::envelope);
  for (const int c : r.slots()) {
    const Component& k = d.components[c];
    if (k.Valid == flagFalse && k.U != 0) r.report(balance::Numbered(texts::component, c));
  }
  const double renovation = d.standard.Const[3];
  for (int z = 1; z <= r.zones; ++z) {
    const ZoneStandard& zs = d.zoneStandards[z];
    if (zs.Ti == 0 || zs.a0 == 0 || zs.qinf > maxInfiltration || zs.fv < fvLow || zs.fv > fvHigh ||
        (zs.fli != 1 && std::fabs(zs.fli - renovation) > fliTolerance)) {
      r.report(texts::standard);
      break;
    }
  }
  if (r.p.VolumValid == flagFalse) r.report(texts::volumes);
  if (d.climate.Station.empty()) r.report(texts::climate);
}

// The station supplies E, S, W, N and horizontal; the diagonals are the geometric means of
// their neighbours, the 45° roofs a mix of horizontal and the two facades they lie between.
// Completed radiation completes to itself: the radiation the last balance left is taken as it is.
void completeRadiation(Run& r) {
  std::optional<std::array<PerOrientation, monthSlots>>& completed = r.state.completedRadiation;
  const auto& radiation = r.d.climate.G;
  if (completed && std::memcmp(completed->data(), radiation.data(), sizeof radiation) == 0) return;
  for (int m = 1; m <= monthCount; ++m) {
    PerOrientation& g = r.d.climate.G[m];
    const auto mean = [&](int a, int b) { return Single(Sqrt(static_cast<double>(g[a]) * g[b])); };
    g[1] = mean(8, 2);
    g[3] = mean(2, 4);
    g[5] = mean(4, 6);
    g[7] = mean(6, 8);
    g[oriDown] = 0;
    for (int a = 1; a <= 8; ++a) {
      const int opposite = a <= 4 ? a + 4 : a - 4;
      g[10 + a] = Single(0.75 * g[oriUp] + 0.375 * g[a] - 0.125 * g[opposite]);
    }
  }
  completed = radiation;
}

// A half step of rotation shows each facade between its own direction and the next one.
void workingRadiation(Run& r) {
  const int rot = r.p.Rot22;
  for (int m = 1; m <= monthCount; ++m) {
    const PerOrientation& g = r.d.climate.G[m];
    auto& gr = r.Gr[m];
    const auto mean = [&](int a, int b) { return Sqrt(static_cast<double>(g[a]) * g[b]); };
    for (int o = 1; o <= oriMax; ++o) gr[o] = g[o];
    if (rot == 1) {
      for (int a = 1; a <= 8; ++a) {
        gr[a] = mean(a, a == 8 ? 1 : a + 1);
        gr[10 + a] = mean(10 + a, a == 8 ? 11 : 11 + a);
      }
    } else if (rot == -1) {
      for (int a = 1; a <= 8; ++a) {
        gr[a] = mean(a, a == 1 ? 8 : a - 1);
        gr[10 + a] = mean(10 + a, a == 1 ? 18 : 9 + a);
      }
    }
  }
}

// False when the areas or the persons' area make a balance impossible.
bool zonePreliminaries(Run& r) {
  ProjectData& d = r.d;
  auto& zs = d.zoneStandards;
  float dTiMax = 0;
  for (int z = 1; z <= r.zones; ++z) dTiMax = std::max(dTiMax, zs[z].dTi);
  zs[0].dTi = dTiMax;

  bool noArea = false;
  for (int z = 0; z <= r.zones; ++z) {
    if (r.AE(z) > 0) continue;
    ZoneBalance& zb = d.balances[z];
    for (Monthly* f : {&zb.QT, &zb.Qv, &zb.Qiel, &zb.Qip, &zb.Qs, &zb.etag, &zb.Qug, &zb.Qh}) {
      (*f)[0] = 0;
    }
    zb.Qhli = 0;
    noArea = true;
  }
  if (noArea) {
    r.report(texts::area);
    return false;
  }
  for (int z = 1; z <= r.zones; ++z) {
    if (zs[z].Ap <= 0) {
      r.report(texts::standardData);
      return false;
    }
  }

  float tiMax = 0;
  for (int z = 1; z <= r.zones; ++z) tiMax = std::max(tiMax, zs[z].Ti);
  zs[0].Ti = tiMax;

  std::array<double, zoneMax + 1> annualEel{};
  for (int z = 1; z <= r.zones; ++z) {
    ZoneStandard& s = zs[z];
    for (int m = 1; m <= monthCount; ++m) {
      s.Eel[m] = Single(static_cast<double>(s.Eel[0]) * r.p.UnitFactor * r.days[m] / 365);
    }
    if (s.Fs4Var == flagFalse) {
      const float single = s.Fs4[1][oriUp];
      for (int m = 1; m <= monthCount; ++m) {
        for (int o = 1; o <= oriUp; ++o) s.Fs4[m][o] = single;
      }
    }
    // Roofs see the sky as the horizontal does; surfaces facing down see none.
    for (int m = 1; m <= monthCount; ++m) {
      s.Fs4[m][oriDown] = 0;
      for (int a = 1; a <= 8; ++a) s.Fs4[m][oriDown + a] = s.Fs4[m][oriUp];
    }
    annualEel[z] = s.Eel[0];
  }
  zs[0].Eel[0] = Single(balance::AEWeighted(r, annualEel));
  return true;
}

// Month m of the building: the zones' values weighted by AE.
void weighMonth(Run& r, Monthly ZoneBalance::*field, int m) {
  auto& zb = r.d.balances;
  std::array<double, zoneMax + 1> value{};
  for (int z = 1; z <= r.zones; ++z) value[z] = (zb[z].*field)[m];
  (zb[0].*field)[m] = Single(balance::AEWeighted(r, value));
}

// Annual sums per zone, then the building's months and year weighted by AE.
void aggregate(Run& r, Monthly ZoneBalance::*field) {
  auto& zb = r.d.balances;
  for (int z = 1; z <= r.zones; ++z) {
    Monthly& v = zb[z].*field;
    double year = 0;
    for (int m = 1; m <= monthCount; ++m) year += v[m];
    v[0] = Single(year);
  }
  for (int m = 0; m <= monthCount; ++m) weighMonth(r, field, m);
}

// The building's monthly value of a ratio is the AE-weighted mean of the zones' ratios.
void weighMonths(Run& r, Monthly ZoneBalance::*field) {
  for (int m = 1; m <= monthCount; ++m) weighMonth(r, field, m);
}

enum class Weighing { Annual, Monthly };

// Several fields side by side: the sums of one field wait for each other, those of different
// fields and months do not. Stores nothing and answers false where a value would not pass its
// check, which only the field-by-field order tells exactly (what it leaves stored, the error).
template <std::size_t N>
bool weighSideBySide(Run& r, const std::array<Monthly ZoneBalance::*, N>& fields, Weighing kind) {
  auto& zb = r.d.balances;
  const bool annual = kind == Weighing::Annual;
  const double ae0 = r.AE(0);
  if (ae0 == 0) return false;
  // The zones' years, each summed month by month, the fields interleaved.
  std::array<std::array<float, zoneMax + 1>, N> year;
  for (int z = 1; annual && z <= r.zones; ++z) {
    std::array<double, N> sum{};
    for (int m = 1; m <= monthCount; ++m) {
      for (std::size_t f = 0; f < N; ++f) sum[f] += (zb[z].*fields[f])[m];
    }
    balance::MonthChecks fits;
    for (const double v : sum) fits.single(v);
    if (fits.failed()) return false;
    for (std::size_t f = 0; f < N; ++f) year[f][z] = static_cast<float>(sum[f]);
  }
  // The building: the zones' shares added zone by zone, months 0..12 at once.
  std::array<std::array<double, monthSlots>, N> building{};
  balance::MonthChecks checks;
  for (int z = 1; z <= r.zones; ++z) {
    const double ae = r.AE(z);
    for (std::size_t f = 0; f < N; ++f) {
      Monthly value = zb[z].*fields[f];
      value[0] = annual ? year[f][z] : 0.f;
      std::array<double, monthSlots> share;
      for (int m = 0; m < monthSlots; ++m) share[m] = value[m] * ae / ae0;
      for (int m = 0; m < monthSlots; ++m) checks.quotient(share[m]);
      for (int m = 0; m < monthSlots; ++m) building[f][m] += share[m];
    }
  }
  for (const auto& months : building) {
    for (const double v : months) checks.single(v);
  }
  if (checks.failed()) return false;
  for (std::size_t f = 0; f < N; ++f) {
    for (int z = 1; annual && z <= r.zones; ++z) (zb[z].*fields[f])[0] = year[f][z];
    Monthly& b = zb[0].*fields[f];
    for (int m = annual ? 0 : 1; m < monthSlots; ++m) b[m] = static_cast<float>(building[f][m]);
  }
  return true;
}

// The fields one after the other, as aggregate or weighMonths takes each.
template <std::size_t N>
void weigh(Run& r, const std::array<Monthly ZoneBalance::*, N>& fields, Weighing kind) {
  if (weighSideBySide(r, fields, kind)) return;
  for (const auto field : fields) {
    if (kind == Weighing::Annual) {
      aggregate(r, field);
    } else {
      weighMonths(r, field);
    }
  }
}

void transmission(Run& r) {
  ProjectData& d = r.d;
  std::array<double, monthSlots> te;
  std::copy(d.climate.Te.begin(), d.climate.Te.end(), te.begin());
  std::array<std::array<double, monthSlots>, zoneMax + 1> qt{};
  // F depends on the month only through its length, and the year has three of them.
  std::array<double, monthSlots> lengths{};
  std::array<int, monthSlots> lengthOf{};
  int lengthCount = 0;
  for (int m = 1; m <= monthCount; ++m) {
    int k = 0;
    while (k < lengthCount && lengths[k] != r.days[m]) ++k;
    if (k == lengthCount) lengths[lengthCount++] = r.days[m];
    lengthOf[m] = k;
  }
  // The largest |Te| of the year, infinite where one is no number, to bound the rows' losses.
  double teMax = 0;
  for (int m = 0; m <= monthCount; ++m) {
    const double t = std::fabs(te[m]);
    teMax = std::isnan(t) ? HUGE_VAL : std::max(teMax, t);
  }
  // Te of the lagged months month by month, for each lag the ground rows have; a lag is known by
  // the month January sees, and the lagged month moves on with the month.
  std::array<std::array<double, monthSlots>, monthSlots> laggedTe;
  std::array<bool, monthSlots> lagTaken{};
  const auto lagged = [&](int betam) -> const std::array<double, monthSlots>& {
    const int january = Run::laggedMonth(1, betam);
    if (!lagTaken[january]) {
      for (int m = 1, k = january; m <= monthCount; ++m, k = k % monthCount + 1) {
        laggedTe[january][m] = te[k];
      }
      lagTaken[january] = true;
    }
    return laggedTe[january];
  };
  std::array<double, monthSlots> fOf{};
  for (int i = 0; i < r.rows; ++i) {
    EnvelopeRow& row = r.row(i);
    const int z = r.zoneOf(i);
    if (z == 0) {
      // Buffer zones are no zones of the balance; their rows act through b.
      row.QTm.fill(0);
      continue;
    }
    const Component& c = r.component(i);
    const ZoneStandard& zs = d.zoneStandards[z];
    // A negative U (a compensating correction) turns the surcharges round, so that they still
    // add to the loss of the row.
    const double s = c.U >= 0 ? 1 : -1;
    const double dth = s * c.Dth;
    const double t = zs.Ti + s * zs.dTi;
    double fMax = 0;
    for (int k = 0; k < lengthCount; ++k) {
      fOf[k] = Div(lengths[k] * mjPerWattDay * row.H, r.AE(z));
      fMax = std::max(fMax, std::fabs(fOf[k]));
    }
    std::array<double, monthSlots> f;  // months 1..12
    for (int m = 1; m <= monthCount; ++m) f[m] = fOf[lengthOf[m]];
    // The temperature difference of each month, taken with the b of the row where it has one.
    std::array<double, monthSlots> loss;  // months 1..12
    double b = 1;
    if (c.B == 1 && c.Wahl == 5) {
      // The ground lags behind the air and swings less: Famp of the monthly deviation of the
      // lagged month.
      const auto& teLagged = lagged(c.Betam);
      const double te0 = te[0];
      for (int m = 1; m <= monthCount; ++m) {
        loss[m] = (t - te0 + c.Famp * (te0 - teLagged[m]) + dth) * f[m];
      }
    } else if (c.B == 1) {
      for (int m = 1; m <= monthCount; ++m) loss[m] = (t - te[m] + dth) * f[m];
    } else if ((c.B > 0 && c.B < 1) || (c.B == 0 && r.facesBuffer(i))) {
      b = c.B == 0 ? r.bufferB(r.facedBuffer(i)) : c.B;
      for (int m = 1; m <= monthCount; ++m) loss[m] = (t - te[m] + dth) * b * f[m];
    } else if (c.B == 0) {
      const double dt = t - row.Tn + dth;
      for (int m = 1; m <= monthCount; ++m) loss[m] = dt * f[m];
    } else {
      // Any other b loses nothing.
      for (int m = 1; m <= monthCount; ++m) loss[m] = 0;
    }
    // No month's loss can be larger than this, whatever kind of row it is.
    const double bound =
        (std::fabs(t) + (1 + 2 * std::fabs(c.Famp)) * teMax + std::fabs(row.Tn) + std::fabs(dth)) *
        std::fabs(b) * fMax;
    StoreMonths(row.QTm, loss, bound);
    for (int m = 1; m <= monthCount; ++m) qt[z][m] += row.QTm[m];
  }
  for (int z = 1; z <= r.zones; ++z) {
    for (int m = 1; m <= monthCount; ++m) d.balances[z].QT[m] = Single(qt[z][m]);
  }
  for (int z = 1; z <= r.zones; ++z) r.zoneLoss[z] = d.balances[z].QT;
}

void ventilation(Run& r, Airflow airflow) {
  ProjectData& d = r.d;
  const double rhoC = r.p.RhoC;
  for (int z = 1; z <= r.zones; ++z) {
    const ZoneStandard& zs = d.zoneStandards[z];
    ZoneBalance& zb = d.balances[z];
    const double q = airflow == Airflow::Standard ? zs.q : zs.qth;
    const double ae = r.AE(z);
    for (int m = 1; m <= monthCount; ++m) {
      const double dt = static_cast<double>(zs.Ti) + zs.dTi - d.climate.Te[m];
      zb.Qv[m] = Single(Div(dt * r.days[m] * 24 * q * ae * rhoC, ae) / 1e6 + zb.QvPu[m]);
    }
  }
}

// Bit m of zone z: month m has no loss, neither by transmission nor by air.
std::array<std::uint16_t, zoneMax + 1> monthsWithoutLoss(const Run& r) {
  std::array<std::uint16_t, zoneMax + 1> months{};
  for (int z = 1; z <= r.zones; ++z) {
    const ZoneBalance& zb = r.d.balances[z];
    for (int m = 1; m <= monthCount; ++m) {
      if (static_cast<double>(zb.QT[m]) + zb.Qv[m] <= 0) months[z] |= 1u << m;
    }
  }
  return months;
}

void clearMonths(Run& r, const std::array<std::uint16_t, zoneMax + 1>& months) {
  for (int z = 1; z <= r.zones; ++z) {
    ZoneBalance& zb = r.d.balances[z];
    for (int m = 1; m <= monthCount; ++m) {
      if (months[z] & (1u << m)) zb.QT[m] = zb.Qv[m] = 0;
    }
  }
}

void lossTotals(Run& r, Airflow airflow) {
  weigh(r, std::array{&ZoneBalance::QT, &ZoneBalance::Qv, &ZoneBalance::QvPu}, Weighing::Annual);
  if (airflow == Airflow::Standard) {
    for (int z = 0; z <= r.zones; ++z) r.d.balances[z].QvStd = r.d.balances[z].Qv[0];
  }
}

// Components against a buffer zone whose own b is 0 take the buffer zone's b; one component
// cannot stand for two different b values.
void effectiveB(Run& r) {
  ProjectData& d = r.d;
  for (const int c : r.slots()) d.components[c].bEff = d.components[c].B;
  r.reached.effectiveB = componentMax + 1;
  for (const int i : r.facingRows()) {
    const int c = r.row(i).Art;
    if (c < 1 || c > componentMax) continue;
    Component& k = d.components[c];
    const double b = r.bufferB(r.facedBuffer(i));
    if (k.bEff == 0) {
      k.bEff = Single(b);
    } else if (std::fabs(k.bEff - b) > 0.005) {
      r.report(balance::Numbered(texts::mixedBufferB, c));
    }
  }
  r.HT.fill(0);
  for (int z = 1; z <= r.zones; ++z) {
    double ht = 0;
    for (const int i : r.zoneRows(z)) ht += static_cast<double>(r.row(i).H) * r.component(i).bEff;
    r.HT[z] = ht;
  }
}

// What the gains store for a zone's months, kept apart from the zone's balance until all are in.
struct GainMonths {
  Monthly Qiel, Qip, Qs, gamma, tau, etag, Qg, Qug;
};

// The gains of zone z in three steps per month; `out` takes what each step stores and is read
// back in later steps, as the zone's balance is (in holds the losses and the sun before).
class ZoneGains {
 public:
  ZoneGains(Run& r, int z) : r_(r), z_(z), zs_(r.d.zoneStandards[z]), in_(r.d.balances[z]) {}

  template <class Out>
  void gained(Out& out, int m) {
    out.Qiel[m] = Single(static_cast<double>(zs_.Eel[m]) * zs_.fel);
    out.Qip[m] =
        Single(Div(static_cast<double>(zs_.Qp) * zs_.tp * 3600 * r_.days[m], zs_.Ap) / 1e6);
    out.Qs[m] = Single(static_cast<double>(in_.Qsres[m]) + in_.QsOpak[m] + r_.windowSun[z_][m]);
    gained_[m] = static_cast<double>(out.Qiel[m]) + out.Qip[m] + out.Qs[m];
    lost_[m] = static_cast<double>(in_.QT[m]) + in_.Qv[m];
    if (lost_[m] <= 0) {
      out.gamma[m] = out.tau[m] = out.etag[m] = 0;
      return;
    }
    out.gamma[m] = Single(Div(gained_[m], lost_[m]));
    // The heat capacity over the hourly loss coefficients of transmission and air.
    const double dt = static_cast<double>(zs_.Ti) + zs_.dTi - r_.d.climate.Te[m];
    if (dt == 0) {
      out.tau[m] = 0;
      return;
    }
    const double ae = r_.AE(z_);
    const double airPerHour = Div(Div(Div(in_.Qv[m] * ae * 1e6, dt), r_.days[m]), 24);
    out.tau[m] = Single(Div(static_cast<double>(zs_.CAE) * r_.p.UnitFactor * ae * 1e6,
                            r_.HT[z_] * 3600 + airPerHour));
  }

  template <class Out>
  void utilised(Out& out, int m) {
    if (lost_[m] <= 0) return;
    const double a = zs_.tau0 > 0 ? zs_.a0 + Div(out.tau[m], zs_.tau0) : 0;
    out.etag[m] = Single(balance::UtilisationFactor(out.gamma[m], a, zs_.gamma0, zs_.m));
  }

  template <class Out>
  void used(Out& out, int m) {
    out.Qg[m] = Single(gained_[m]);
    out.Qug[m] = Single(static_cast<double>(out.Qg[m]) * out.etag[m]);
  }

 private:
  Run& r_;
  int z_;
  const ZoneStandard& zs_;
  const ZoneBalance& in_;
  std::array<double, monthSlots> gained_, lost_;
};

// Step by step over all months: the months do not wait for each other then. Stores nothing and
// answers false where a step fails, which only the month-by-month order tells exactly: the
// months it leaves stored and the error it names.
bool gainsSideBySide(ZoneGains& steps, ZoneBalance& zb) {
  GainMonths out;
  try {
    for (int m = 1; m <= monthCount; ++m) steps.gained(out, m);
    for (int m = 1; m <= monthCount; ++m) steps.utilised(out, m);
    for (int m = 1; m <= monthCount; ++m) steps.used(out, m);
  } catch (const ArithmeticError&) {
    return false;
  }
  for (auto [to, from] : {std::pair{&zb.Qiel, &out.Qiel},
                          {&zb.Qip, &out.Qip},
                          {&zb.Qs, &out.Qs},
                          {&zb.gamma, &out.gamma},
                          {&zb.tau, &out.tau},
                          {&zb.etag, &out.etag},
                          {&zb.Qg, &out.Qg},
                          {&zb.Qug, &out.Qug}}) {
    std::copy(from->begin() + 1, from->end(), to->begin() + 1);
  }
  return true;
}

void gains(Run& r) {
  ProjectData& d = r.d;
  for (int z = 1; z <= r.zones; ++z) {
    for (int m = 1; m <= monthCount; ++m) d.balances[z].QsOpak[m] = Single(r.opaqueSun[z][m]);
  }
  for (int z = 1; z <= r.zones; ++z) {
    ZoneStandard& zs = d.zoneStandards[z];
    ZoneBalance& zb = d.balances[z];
    if (zs.gamma0 < 1) zs.gamma0 = static_cast<float>(gamma0Replacement);
    ZoneGains steps(r, z);
    if (gainsSideBySide(steps, zb)) continue;
    for (int m = 1; m <= monthCount; ++m) {
      steps.gained(zb, m);
      steps.utilised(zb, m);
      steps.used(zb, m);
    }
  }
}

void gainTotals(Run& r, Airflow airflow) {
  weigh(r,
        std::array{&ZoneBalance::Qiel, &ZoneBalance::Qip, &ZoneBalance::QsOpak, &ZoneBalance::Qsres,
                   &ZoneBalance::Qs, &ZoneBalance::Qg, &ZoneBalance::Qug},
        Weighing::Annual);
  weigh(r, std::array{&ZoneBalance::gamma, &ZoneBalance::tau, &ZoneBalance::etag},
        Weighing::Monthly);
  auto& zb = r.d.balances;
  for (int z = 0; z <= r.zones; ++z) {
    ZoneBalance& b = zb[z];
    b.gamma[0] = Single(Div(b.Qg[0], static_cast<double>(b.QT[0]) + b.Qv[0]));
    b.etag[0] = b.Qg[0] == 0 ? 0.f : Single(Div(b.Qug[0], b.Qg[0]));
    // A time constant has no annual value.
    b.tau[0] = 0;
    if (airflow == Airflow::Standard) b.etagStd = b.etag[0];
  }
}

void demand(Run& r, Airflow airflow) {
  auto& zb = r.d.balances;
  std::int16_t mostMonths = 0;
  for (int z = 1; z <= r.zones; ++z) {
    ZoneBalance& b = zb[z];
    std::int16_t months = 0;
    for (int m = 1; m <= monthCount; ++m) {
      const double qh = static_cast<double>(b.QT[m]) + b.Qv[m] - b.Qug[m];
      b.Qh[m] = qh < smallestDemand ? 0.f : Single(qh);
      if (b.Qh[m] > 0) ++months;
    }
    b.HeatingMonths = months;
    mostMonths = std::max(mostMonths, months);
  }
  weigh(r, std::array{&ZoneBalance::Qh}, Weighing::Annual);
  zb[0].HeatingMonths = mostMonths;
  if (airflow == Airflow::Standard) {
    for (int z = 0; z <= r.zones; ++z) zb[z].QhStd = zb[z].Qh[0];
  }
}

// One pass of the monthly balance; false when the balance ends.
bool pass(Run& r, Airflow airflow) {
  // Transmission and the buffer zones do not depend on the airflow: the second pass starts from
  // what the first one computed, as it would compute it again.
  const bool first = airflow == Airflow::Standard;
  if (first) {
    transmission(r);
    balance::BufferVentilation(r);
  } else {
    for (int z = 1; z <= r.zones; ++z) r.d.balances[z].QT = r.zoneLoss[z];
  }
  ventilation(r, airflow);
  const auto withoutLoss = monthsWithoutLoss(r);
  // The rows keep the first pass's losses and sums unless other months lose nothing now.
  const bool rowsAgain = first || withoutLoss != r.monthsWithoutLoss;
  if (!first && rowsAgain) transmission(r);
  r.monthsWithoutLoss = withoutLoss;
  clearMonths(r, withoutLoss);
  if (rowsAgain) balance::RowSummaries(r);
  lossTotals(r, airflow);
  if (first) {
    balance::BufferGains(r);
    // b of the components does not depend on the airflow.
    effectiveB(r);
  }
  gains(r);
  gainTotals(r, airflow);
  balance::NetSummaries(r);
  demand(r, airflow);
  return airflow == Airflow::Effective || balance::LimitValues(r);
}

// The effective airflow is the standard one in every zone: a second pass would repeat the first
// bit for bit.
bool sameAirflow(const Run& r) {
  for (int z = 1; z <= r.zones; ++z) {
    const ZoneStandard& zs = r.d.zoneStandards[z];
    if (std::bit_cast<std::uint32_t>(zs.q) != std::bit_cast<std::uint32_t>(zs.qth)) return false;
  }
  return true;
}

void run(Run& r) {
  r.p.RhoC = Single(1220 - 0.14 * r.d.climate.H);
  completeRadiation(r);
  workingRadiation(r);
  if (!zonePreliminaries(r)) return;
  balance::BufferCoefficients(r);
  r.prepareSolar();
  if (!pass(r, Airflow::Standard)) return;
  if (!sameAirflow(r)) pass(r, Airflow::Effective);
  balance::DeviationsAndPower(r);
  balance::OrientationB(r);
  balance::FlowTemperatures(r);
  balance::HeightCorrection(r);
}

}  // namespace

BalanceOutcome NcalcBalance(ProgramState& state) {
  BalanceOutcome outcome;
  Project& p = state.data.project;
  p.Valid = flagTrue;
  Run r(state);
  try {
    const std::optional<std::string> recomputeFailure = recompute(state, r);
    r.takeRows();
    inputChecks(r);
    if (recomputeFailure) {
      p.Valid = flagFalse;
      outcome.failure = recomputeFailure;
    } else {
      run(r);
      if (p.Valid != flagFalse) r.status = {};
    }
  } catch (const ArithmeticError& e) {
    p.Valid = flagFalse;
    outcome.failure = ArithmeticErrorMessage(e, state.Language);
  }
  r.settleOtherSlots();
  assert(balance::NotesHold(state.data));
  outcome.status = r.status;
  return outcome;
}

}  // namespace orva
