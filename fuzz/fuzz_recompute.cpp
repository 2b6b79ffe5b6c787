// libFuzzer target: whatever project file opens, the full recompute (zones and volumes, effective
// airflow, heat balance) ends without a crash and leaves no inf or NaN in any stored value.
#include <cmath>
#include <string>

#include "balance/balance.h"
#include "building/standarduse.h"
#include "building/volumes.h"
#include "fuzzfiles.h"
#include "model/messagelines.h"
#include "shell/summary.h"

namespace {

using namespace orva;

// Visits every float of the project; the first one that is not finite aborts with its place.
class FiniteCheck {
 public:
  explicit FiniteCheck(const char* stage) : stage_(stage) {}

  void operator()(const char* field, int index, float value) const {
    fuzz::require(std::isfinite(value), stage_,
                  std::string(field) + "[" + std::to_string(index) + "]");
  }
  template <typename T, std::size_t N>
  void operator()(const char* field, int index, const std::array<T, N>& values) const {
    for (const T& v : values) (*this)(field, index, v);
  }

 private:
  const char* stage_;
};

void requireFinite(const ProjectData& d, const char* stage) {
  const FiniteCheck check(stage);
  const Project& p = d.project;
  check("Project", 0, p.RhoC);
  check("Project", 0, p.fcor);
  check("Project", 0, p.QTwb);
  check("Project", 0, p.Lpsi);
  check("Project.QTori", 0, p.QTori);
  check("Project.QTnetOri", 0, p.QTnetOri);
  check("Project.UnitFactor", 0, p.UnitFactor);
  for (int i = 0; i <= materialMax; ++i) check("Material.Lambda", i, d.materials[i].Lambda);
  for (int i = 0; i <= componentMax; ++i) {
    const Component& c = d.components[i];
    for (float v :
         {c.U,     c.B,     c.Dth,   c.Fabs, c.Re,   c.g,     c.Fs1,   c.Fs2,    c.Fs3,  c.Fa1,
          c.Farah, c.Bglas, c.Hglas, c.Bmau, c.Hmau, c.Uglas, c.Urah,  c.Psivrb, c.Lvrb, c.Lbo,
          c.Bbo,   c.Peri,  c.Wall,  c.Deq,  c.Deqb, c.Zue,   c.Drand, c.Dn,     c.Rn,   c.Famp,
          c.Uo,    c.Ro,    c.Ru,    c.Asum, c.Lsum, c.QT,    c.QTnet, c.bEff}) {
      check("Component", i, v);
    }
    check("Component.Umax", i, c.Umax);
    check("Component.Rtb", i, c.Rtb);
    check("Component.D", i, c.D);
    check("Component.R", i, c.R);
  }
  for (int i = 0; i <= volumeRowMax; ++i) {
    const VolumeRow& r = d.volumeRows[i];
    for (float v : {r.L, r.B, r.H, r.Anz}) check("VolumeRow", i, v);
  }
  for (int i = 0; i <= envelopeRowMax; ++i) {
    const EnvelopeRow& r = d.envelopeRows[i];
    for (float v : {r.Lt, r.Bh, r.Anz, r.Aab, r.A, r.Tn, r.H}) check("EnvelopeRow", i, v);
    check("EnvelopeRow.QTm", i, r.QTm);
  }
  for (int z = 0; z <= zoneMax; ++z) {
    const ThermalZone& t = d.zones[z];
    for (float v : {t.Fv, t.Vbrutto, t.V, t.AE, t.AEkorr, t.Vpu}) check("ThermalZone", z, v);
    for (const PerOrientation* a :
         {&t.AreaOri, &t.Aw, &t.AreaOpak, &t.AreaWin, &t.AreaUnh, &t.AreaErd, &t.AreaHeat,
          &t.AreaTot, &t.WinShare, &t.Fs1m, &t.Fs2m, &t.Fs3m, &t.Fsm}) {
      check("ThermalZone areas and shading", z, *a);
    }
    const ZoneStandard& s = d.zoneStandards[z];
    for (float v : {s.Ti, s.Ap, s.Qp, s.tp, s.fel, s.q, s.qinf, s.etav, s.fv, s.qth, s.dTi, s.CAE,
                    s.fli, s.a0, s.tau0, s.gamma0, s.m}) {
      check("ZoneStandard", z, v);
    }
    check("ZoneStandard.Eel", z, s.Eel);
    check("ZoneStandard.Fs4", z, s.Fs4);
    const ZoneBalance& b = d.balances[z];
    for (const Monthly* a : {&b.QT, &b.Qv, &b.QvPu, &b.Qiel, &b.Qip, &b.Qs, &b.QsOpak, &b.Qsres,
                             &b.Qg, &b.gamma, &b.tau, &b.etag, &b.Qug, &b.Qh}) {
      check("ZoneBalance monthly", z, *a);
    }
    for (float v : {b.QvStd, b.etagStd, b.QhStd, b.Qhli, b.Qhkorr, b.Ath, b.Qw, b.PT, b.PV, b.Ph,
                    b.Pw, b.H, b.Phspez, b.Phli}) {
      check("ZoneBalance", z, v);
    }
    check("ZoneBalance.bOri", z, b.bOri);
  }
  for (int i = 0; i <= bufferMax; ++i) {
    const BufferZone& u = d.bufferZones[i];
    for (float v : {u.Fvpu, u.V, u.nue, u.niu, u.HTiu, u.HTue, u.Hviu, u.Hvue, u.b, u.gPu}) {
      check("BufferZone", i, v);
    }
    for (const Monthly* a : {&u.QvPu, &u.Qsres, &u.Qpus, &u.Tu}) check("BufferZone monthly", i, *a);
  }
  for (int i = 0; i <= horizonMax; ++i) {
    const HorizonProfile& h = d.horizons[i];
    check("HorizonProfile", i, h.AlphaMean);
    check("HorizonProfile", i, h.Fs);
    check("HorizonProfile.DistHor", i, h.DistHor);
    check("HorizonProfile.Hhor", i, h.Hhor);
    check("HorizonProfile.Alpha", i, h.Alpha);
  }
  check("UsageStandard.Const", 0, d.standard.Const);
  check("UsageStandard.CategoryValue", 0, d.standard.CategoryValue);
  check("UsageStandard.LimitValue", 0, d.standard.LimitValue);
  check("ClimateData.Te", 0, d.climate.Te);
  check("ClimateData.G", 0, d.climate.G);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::writeInput("input.do", data, size);
  auto state = fuzz::freshState();
  state->MonthDays = monthDaysOfYear;
  fuzz::FixedAsker asker(Answer::No);
  if (!ReadProjectHead(*state, path, asker).ok) return 0;
  RefreshSummary(*state);
  requireFinite(state->data, "the reader stores no inf or NaN");

  // An arithmetic failure ends a step with its message; what matters is what stays stored.
  MessageLines lines;
  const auto volumes = NcalcVolumes(*state, lines);
  fuzz::require(!volumes || volumes->rfind("Fehler ", 0) == 0, "volumes fail with Fehler",
                volumes.value_or(""));
  const auto qth = NcalcQth(*state);
  fuzz::require(!qth || qth->rfind("Fehler ", 0) == 0, "qth fails with Fehler", qth.value_or(""));
  const BalanceOutcome outcome = NcalcBalance(*state);
  fuzz::require(!outcome.failure || outcome.failure->rfind("Fehler ", 0) == 0,
                "the balance fails with Fehler", outcome.failure.value_or(""));
  fuzz::require(!outcome.failure || state->data.project.Valid != flagTrue,
                "a failed balance is not valid");
  requireFinite(state->data, "the recompute stores no inf or NaN");
  return 0;
}
