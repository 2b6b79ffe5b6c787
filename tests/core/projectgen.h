// Builds projects that fill every section of the project file, for round trips and benchmarks.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "model/program.h"

namespace orva::test {

// Every value comes from one mt19937 seeded in the constructor, so one seed reproduces one project
// as long as the calls come in the same order. varied() builds on largest(), so both draw from the
// same stream.
class ProjectGenerator {
 public:
  explicit ProjectGenerator(unsigned seed) : random_(seed) {}

  // Every capacity used: 1200 materials, 150 components with 9 layers, 76 volume rows, 901
  // envelope rows, 7 zones, 7 buffer zones, 6 horizons and some ventilation entries.
  // A project of the largest one's kind with a random part of it in use: fewer zones, buffer
  // zones and rows, most component slots empty, some rows naming an empty slot or a zone out of
  // range, and areas that let most balances run to their end.
  std::unique_ptr<ProgramState> varied() {
    auto state = largest();
    ProjectData& d = state->data;
    Project& p = d.project;
    // ZoneCount lies in 1..zoneMax and is never 0; the % p.ZoneCount draws further down rely on
    // that.
    p.ZoneCount = static_cast<std::int16_t>(1 + random_() % zoneMax);
    // BufferCount lies in 0..bufferMax, so the % p.BufferCount draw below is reached only behind
    // its > 0 check.
    p.BufferCount = static_cast<std::int16_t>(random_() % (bufferMax + 1));
    p.Rot22 = static_cast<std::int16_t>(static_cast<int>(random_() % 3) - 1);
    p.nHorizons = static_cast<std::int16_t>(random_() % (horizonMax + 1));
    // Each component slot survives with a chance of keep in 100; keep 0 empties every slot, and
    // keep 30 keeps about three in ten.
    const unsigned keep = random_() % 100;
    for (int i = 1; i <= componentMax; ++i) {
      if (random_() % 100 >= keep) d.components[i] = Component{};
    }
    // used lies in 1..envelopeRowMax+1. Rows from used onwards are reset to defaults, and LastRow
    // ends as used-1.
    const int used = 1 + static_cast<int>(random_() % (envelopeRowMax + 1));
    for (int r = used; r <= envelopeRowMax; ++r) d.envelopeRows[r] = EnvelopeRow{};
    // Now and then a gap in the list, or a row that names something absent.
    if (random_() % 4 == 0 && used + 2 <= envelopeRowMax) d.envelopeRows[used + 1].Ori = 4;
    for (int r = 0; r < used; ++r) {
      EnvelopeRow& e = d.envelopeRows[r];
      // A Nu of 0..99 may name no zone at all.
      if (random_() % 10 == 0) e.Nu = static_cast<std::int16_t>(random_() % 100);
      if (random_() % 2 == 0) {
        // Makes the length, width and count positive and at least 0.5, and sets Aab to zero.
        for (float* f : {&e.Lt, &e.Bh, &e.Anz}) *f = std::fabs(*f) + 0.5f;
        e.Aab = 0;
      }
    }
    p.LastRow = static_cast<std::int16_t>(used - 1);
    // Floor rows of sensible sizes, so that most zones get an area and a volume.
    std::uniform_real_distribution<float> metres(2.f, 20.f);
    // floors lies in 1..volumeRowMax+1; every row from floors onwards is reset.
    const int floors = 1 + static_cast<int>(random_() % (volumeRowMax + 1));
    for (int r = 0; r <= volumeRowMax; ++r) {
      VolumeRow& v = d.volumeRows[r];
      if (r >= floors) {
        v = VolumeRow{};
        continue;
      }
      v.L = metres(random_);
      v.B = metres(random_);
      // Heights are 2.5, 3.0 or 3.5.
      v.H = 2.5f + static_cast<float>(random_() % 3) * 0.5f;
      v.Anz = static_cast<float>(1 + random_() % 3);
      const bool buffer = p.BufferCount > 0 && random_() % 5 == 0;
      // About one floor in five goes to a buffer zone, numbered
      // bufferZoneBase+1..bufferZoneBase+BufferCount; the others go to zones 1..ZoneCount.
      v.Nu = static_cast<std::int16_t>(buffer ? bufferZoneBase + 1 + random_() % p.BufferCount
                                              : 1 + random_() % p.ZoneCount);
    }
    // Slots past BufferCount are also set, so every Nupu names a zone within 1..ZoneCount.
    for (int b = 1; b <= bufferMax; ++b) {
      BufferZone& z = d.bufferZones[b];
      z.Fvpu = 0.8f;
      z.Nupu = static_cast<std::int16_t>(1 + random_() % p.ZoneCount);
    }
    for (int z = 1; z <= zoneMax; ++z) {
      // About one zone in five keeps the random values from largest().
      if (random_() % 5 == 0) continue;
      ThermalZone& t = d.zones[z];
      ZoneStandard& s = d.zoneStandards[z];
      t.Fv = 0.8f + static_cast<float>(random_() % 3) * 0.1f;
      s.Ap = std::fabs(s.Ap) + 1;
      s.Ti = 20;
      s.fv = 1;
      s.fli = 1;
      s.a0 = 1;
      s.qinf = 0;
    }
    // One project in three has no station name.
    if (random_() % 3 == 0) d.climate.Station.clear();
    return state;
  }

  std::unique_ptr<ProgramState> largest() {
    auto state = std::make_unique<ProgramState>();
    state->ProgramTag = "ORVA-S-55";
    ProjectData& d = state->data;
    Project& p = d.project;
    for (int code = 1; code <= materialMax; ++code) {
      d.materials[code] = {text("Baustoff", code), small(), real(), text("Bem", code)};
    }
    // The pointer difference gives each element's index, which is then used in its text.
    for (std::string& s : p.Obj) s = text("Objekt", int(&s - p.Obj.data()));
    p.ArtVorhaben = 3;
    for (int i = 1; i <= componentMax; ++i) component(d.components[i], i);
    standard(d.standard);
    climate(d.climate);
    p.VolumValid = flagTrue;
    p.TransValid = flagTrue;
    p.Valid = flagTrue;
    p.Deviations = flagFalse;
    p.ZoneCount = zoneMax;
    p.BufferCount = bufferMax;
    p.nVolumeRows = volumeRowMax;
    p.LastRow = envelopeRowMax;
    p.nVentilation = 3;
    p.nHorizons = horizonMax;
    p.MainOri = 4;
    p.RhoC = real();
    p.Rot22 = -1;
    p.fcor = real();
    p.nAreaComp = 12;
    p.nPsiComp = 5;
    p.nChiComp = 2;
    p.QTwb = real();
    p.Lpsi = real();
    fill(p.QTori);
    fill(p.QTnetOri);
    // Slot 0 gets only WinResized, because the component loop starts at 1.
    d.components[0].WinResized = 1;
    for (int r = 0; r <= volumeRowMax; ++r) {
      // The braces follow VolumeRow's fields: a name, four reals and a Nu of 1..7.
      d.volumeRows[r] = {text("Geschoss", r),
                         real(),
                         real(),
                         real(),
                         real(),
                         static_cast<std::int16_t>(1 + r % 7)};
    }
    for (int r = 0; r <= envelopeRowMax; ++r) envelopeRow(d.envelopeRows[r], r);
    for (int z = 0; z <= zoneMax; ++z) zone(d, z);
    for (int b = 0; b <= bufferMax; ++b) buffer(d.bufferZones[b], b);
    for (int h = 1; h <= horizonMax; ++h) horizon(d.horizons[h], h);
    return state;
  }

 private:
  // A value in [-1, 1) times one of eight scales; for example, 0.5 times 1e9 gives 5e8.
  float real() {
    // Mixed magnitudes and signs, including values that need exponent notation.
    static const float scales[] = {1e-6f, 1e-3f, 0.1f, 1.f, 10.f, 1000.f, 1e6f, 1e9f};
    std::uniform_real_distribution<float> unit(-1.f, 1.f);
    return unit(random_) * scales[random_() % 8];
  }
  // Returns 0..2999.
  std::int16_t small() { return static_cast<std::int16_t>(random_() % 3000); }
  std::string text(const char* stem, int i) {
    // Names pick up non-ASCII letters, a comma, parentheses, an apostrophe or two trailing blanks.
    static const char* const extras[] = {"", " äöü", ", mit Komma", " (neu)", " é'à", "  "};
    return std::string(stem) + " " + std::to_string(i) + extras[random_() % 6];
  }
  template <typename A>
  void fill(A& a) {
    for (float& v : a) v = real();
  }

  void component(Component& c, int i) {
    c.Bauteilbez = text("Bauteil", i);
    // Wahl cycles through 0..5, GroundType through 0..3 and LimitCode through 0..19.
    c.Wahl = static_cast<std::int16_t>(i % 6);
    c.GroundType = static_cast<std::int16_t>(i % 4);
    c.U = real();
    c.Umax[0] = real();
    c.Valid = i % 2 ? flagTrue : flagFalse;
    c.IsDoor = static_cast<std::int16_t>(i % 2);
    c.LimitCode = static_cast<std::int16_t>(i % 20);
    for (float* f : {&c.B,      &c.Dth,   &c.Fabs,  &c.Re,    &c.g,    &c.Fs1,  &c.Fs2,   &c.Fs3,
                     &c.Fa1,    &c.Farah, &c.Bglas, &c.Hglas, &c.Bmau, &c.Hmau, &c.Uglas, &c.Urah,
                     &c.Psivrb, &c.Lvrb,  &c.Lbo,   &c.Bbo,   &c.Peri, &c.Wall, &c.Deq,   &c.Deqb,
                     &c.Zue,    &c.Drand, &c.Dn,    &c.Rn,    &c.Famp, &c.Uo,   &c.Ro,    &c.Ru,
                     &c.Asum,   &c.Lsum,  &c.QT,    &c.QTnet, &c.bEff}) {
      *f = real();
    }
    c.Anzglas = static_cast<std::int16_t>(i % 4);
    c.Betam = static_cast<std::int16_t>(i % 7);
    fill(c.Rtb);
    // LayerCount lies in 0..9, and only layers 1..LayerCount are filled; D[0], R[0][0] and
    // R[10][0] are set outside that loop.
    c.LayerCount = static_cast<std::int16_t>(i % 10);
    c.D[0] = real();
    c.R[0][0] = real();
    c.R[10][0] = real();
    for (int j = 1; j <= c.LayerCount; ++j) {
      c.Co[j] = {small(), small()};
      c.D[j] = real();
      c.R[j] = {real(), real()};
    }
    c.WinResized = static_cast<std::int16_t>(i % 2);
  }

  void standard(UsageStandard& s) {
    s.CategoryName[0] = "SIA 380/1:2016 Prüfung";
    for (int c = 1; c <= categoryMax; ++c) s.CategoryName[c] = text("Kategorie", c);
    for (std::string& h : s.HeaderLine) h = text("Kopf", int(&h - s.HeaderLine.data()));
    // Slot 0 is overwritten after the loop has given it a generated text.
    s.HeaderLine[0] = "kWh";
    fill(s.Const);
    for (auto& row : s.CategoryValue) {
      for (int c = 1; c <= categoryMax; ++c) row[c] = real();
    }
    s.nLimitCodes = limitCodeMax;
    // The loop includes limitCodeMax, so there are nLimitCodes+1 names and values.
    for (int k = 0; k <= limitCodeMax; ++k) {
      s.LimitName[k] = text("U1neu Grenzwert", k);
      s.LimitValue[0][k] = real();
      s.LimitValue[1][k] = real();
    }
  }

  void climate(ClimateData& m) {
    m.Station = "Zürich-Kloten";
    m.Bemmet = "SIA 2028:2010 Kompaktdaten (Ausgabe 2015), unveraendert";
    m.H = 426;
    m.Temin = -8;
    fill(m.Te);
    for (int month = 0; month < monthSlots; ++month) {
      // Only these five orientations get monthly radiation.
      for (int o : {9, 4, 2, 6, 8}) m.G[month][o] = real();
    }
  }

  void envelopeRow(EnvelopeRow& e, int r) {
    e.Ori = static_cast<std::int16_t>(1 + r % 18);
    e.Art = static_cast<std::int16_t>(1 + r % 150);
    for (float* f : {&e.Lt, &e.Bh, &e.Anz, &e.Aab, &e.A, &e.Tn, &e.H}) *f = real();
    // When r is a multiple of 3, Nu becomes 91..97, otherwise 1..7; for example, r=3 gives 94 and
    // r=4 gives 5.
    e.Nu = static_cast<std::int16_t>(r % 3 ? 1 + r % 7 : 91 + r % 7);
    // Every fifth row has WinResized set, and every fourth row has an empty remark.
    e.WinResized = r % 5 ? flagFalse : flagTrue;
    e.Bemt = r % 4 ? text("Zeile", r) : "";
    fill(e.QTm);
  }

  void zone(ProjectData& d, int z) {
    ThermalZone& t = d.zones[z];
    ZoneStandard& s = d.zoneStandards[z];
    ZoneBalance& b = d.balances[z];
    t.Nubez = text("Zone", z);
    for (float* f : {&t.Fv, &t.Vbrutto, &t.V, &t.AE, &t.AEkorr, &t.Vpu}) *f = real();
    for (PerOrientation* a :
         {&t.AreaOri, &t.Aw, &t.AreaOpak, &t.AreaWin, &t.AreaUnh, &t.AreaErd, &t.AreaHeat,
          &t.AreaTot, &t.WinShare, &t.Fs1m, &t.Fs2m, &t.Fs3m, &t.Fsm, &b.bOri}) {
      fill(*a);
    }
    s.Gek = static_cast<std::int16_t>(1 + z);
    for (float* f : {&s.Ti, &s.Ap, &s.Qp, &s.tp, &s.fel, &s.q, &s.qinf, &s.etav, &s.fv, &s.qth,
                     &s.dTi, &s.CAE, &s.fli, &s.a0, &s.tau0, &s.gamma0, &s.m}) {
      *f = real();
    }
    fill(s.Eel);
    s.Fs4Var = z % 2 ? flagTrue : flagFalse;
    for (PerOrientation& month : s.Fs4) fill(month);
    for (Monthly* m : {&b.QT, &b.Qv, &b.QvPu, &b.Qiel, &b.Qip, &b.Qs, &b.QsOpak, &b.Qsres, &b.Qg,
                       &b.gamma, &b.tau, &b.etag, &b.Qug, &b.Qh}) {
      fill(*m);
    }
    for (float* f : {&b.QvStd, &b.etagStd, &b.QhStd, &b.Qhli, &b.Qhkorr, &b.Ath, &b.Qw, &b.PT,
                     &b.PV, &b.Ph, &b.Pw, &b.H, &b.Phspez, &b.Phli}) {
      *f = real();
    }
    // HeatingMonths runs from 3 to zoneMax+3.
    b.HeatingMonths = static_cast<std::int16_t>(z + 3);
    b.TvlFl = 35;
    b.TvlHk = 55;
  }

  void buffer(BufferZone& z, int b) {
    z.Pubez = text("Puffer", b);
    // Nupu cycles through 1..7.
    z.Nupu = static_cast<std::int16_t>(1 + b % 7);
    for (float* f :
         {&z.Fvpu, &z.V, &z.nue, &z.niu, &z.HTiu, &z.HTue, &z.Hviu, &z.Hvue, &z.b, &z.gPu}) {
      *f = real();
    }
    for (Monthly* m : {&z.QvPu, &z.Qsres, &z.Qpus, &z.Tu}) fill(*m);
  }

  void horizon(HorizonProfile& h, int i) {
    h.Titel = text("Horizont", i);
    h.Ori = static_cast<std::int16_t>(i);
    h.AlphaMean = real();
    h.Fs = real();
    fill(h.DistHor);
    fill(h.Hhor);
    fill(h.Alpha);
  }

  std::mt19937 random_;
};

}  // namespace orva::test
