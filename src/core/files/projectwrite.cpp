// Writing the project file: every section in its fixed order.
#include <algorithm>
#include <array>
#include <cstddef>

#include "files/projectfile.h"

namespace orva {

namespace {

using ValueLine = TextWriter::ValueLine;

// Writes one values line holding every entry of `values` as a real, in index order, so the line is
// as long as a Monthly is.
void monthly(TextWriter& out, const Monthly& values) {
  ValueLine line = out.values();
  for (float v : values) line.real(v);
}

// Writes one values line of `count` integer zeros; for example, zeros(out, 8) gives 0 0 0 0 0 0 0
// 0, and a count of 0 leaves the line empty.
void zeros(TextWriter& out, int count) {
  ValueLine line = out.values();
  for (int i = 0; i < count; ++i) line.integer(0);
}

// A row of 13 whose second value is `value`, the rest zeros, as the zone block stores q and qth.
void secondOfThirteen(TextWriter& out, float value) {
  // For example, a value of 2.5 gives 0, 2.5 and then eleven more 0, which is 13 entries in all.
  ValueLine line = out.values();
  line.integer(0).real(value);
  for (int i = 0; i < 11; ++i) line.integer(0);
}

// Writes a header row, then one row per code from 1 through materialMax; a code whose Name is
// empty is skipped, and code 0 is never written. The 9999 row closes the list.
void writeMaterials(TextWriter& out, const ProjectData& d) {
  out.line("BAUSTOFF-KATALOG");
  out.values().text("Code").text("Baustoff").text("rho[kg/m3]").text("lamda[W/mK]");
  for (int code = 1; code <= materialMax; ++code) {
    const Material& m = d.materials[code];
    if (m.Name.empty()) continue;
    out.values().integer(code).text(m.Name).integer(m.Rho).real(m.Lambda).text(m.Remark);
  }
  out.values().integer(9999);
}

// Writes the slot number, the name line and the validity flag, then eight fixed value lines in
// which the literal zeros hold unused slots so that every field keeps its column. After those come
// the layer rows.
void writeComponent(TextWriter& out, int i, const Component& c) {
  out.values().integer(i);
  out.line(c.Bauteilbez);
  out.values().flag(c.Valid);
  // Slot 0 of R and Rtb, and also slot 10 of R, go on this line; layer rows read R from index 1
  // upward.
  out.values()
      .integer(c.Wahl)
      .real(c.Fa1)
      .real(c.Fabs)
      .real(c.Re)
      .real(c.R[0][0])
      .real(c.R[10][0])
      .real(c.Rtb[0])
      .real(c.Rtb[1]);
  out.values()
      .integer(c.LayerCount)
      .real(c.Lbo)
      .real(c.Bbo)
      .real(c.Peri)
      .real(c.Wall)
      .real(c.Deq)
      .real(c.Deqb)
      .real(c.Zue)
      .integer(0);
  out.values()
      .integer(c.GroundType)
      .real(c.Drand)
      .real(c.Dn)
      .real(c.Rn)
      .real(c.Fs1)
      .real(c.Fs2)
      .real(c.Fs3)
      .real(c.Famp);
  out.values()
      .real(c.Bmau)
      .real(c.Hmau)
      .integer(c.WinResized)
      .integer(0)
      .integer(0)
      .integer(c.Betam)
      .integer(0)
      .integer(0);
  out.values()
      .real(c.Uglas)
      .real(c.Bglas)
      .real(c.Hglas)
      .integer(c.Anzglas)
      .real(c.Urah)
      .real(c.Farah)
      .real(c.Psivrb)
      .real(c.Lvrb);
  out.values()
      .real(c.U)
      .real(c.Umax[0])
      .integer(c.IsDoor)
      .real(c.D[0])
      .real(c.g)
      .real(c.B)
      .real(c.Asum)
      .real(c.QT);
  out.values()
      .real(c.Uo)
      .real(c.QTnet)
      .real(c.bEff)
      .real(c.Dth)
      .integer(c.LimitCode)
      .real(c.Lsum)
      .real(c.Ro)
      .real(c.Ru);
  // Layer rows start at index 1. A LayerCount above layerMax is cut to layerMax here, although the
  // line above still writes the uncut count, and a LayerCount of 0 writes no rows.
  for (int j = 1; j <= c.LayerCount && j <= layerMax; ++j) {
    out.values()
        .integer(c.Co[j][0])
        .integer(c.Co[j][1])
        .real(c.D[j])
        .real(c.R[j][0])
        .real(c.R[j][1])
        .integer(0)
        .integer(0)
        .integer(0)
        .integer(0);
  }
}

void writeStandardAndClimate(TextWriter& out, const ProjectData& d) {
  const UsageStandard& s = d.standard;
  out.line("STANDARD & METEO");
  // Category name 0 goes out as a plain line. Categories 1 through categoryMax each get a numbered
  // name row and then a row of categoryValues reals, taken from CategoryValue indexed
  // [value][category].
  out.line(s.CategoryName[0]);
  for (const std::string& line : s.HeaderLine) out.line(line);
  for (float c : s.Const) out.values().real(c);
  out.values().integer(s.nLimitCodes);
  for (int c = 1; c <= categoryMax; ++c) {
    out.values().integer(c).text(s.CategoryName[c]);
    ValueLine line = out.values();
    for (int v = 0; v < categoryValues; ++v) line.real(s.CategoryValue[v][c]);
  }
  // The bound is inclusive, so an nLimitCodes of 3 writes rows 0, 1, 2 and 3.
  for (int k = 0; k <= s.nLimitCodes; ++k) {
    out.values().integer(k).text(s.LimitName[k]).real(s.LimitValue[0][k]).real(s.LimitValue[1][k]);
  }
  out.line();
  const ClimateData& m = d.climate;
  out.line(m.Station);
  out.line(m.Bemmet);
  out.values().integer(m.H).integer(m.Temin);
  monthly(out, m.Te);
  // Only these five columns of G are written, one line each across monthSlots months, and the list
  // order is the order in the file.
  for (int o : {9, 4, 2, 6, 8}) {
    ValueLine line = out.values();
    for (int month = 0; month < monthSlots; ++month) line.real(m.G[month][o]);
  }
}

// VolumValid is written twice and Deviations three times on the first line, and Valid fills all
// eight flags of the second line.
void writeSingleValues(TextWriter& out, const ProjectData& d) {
  const Project& p = d.project;
  out.line("EINZELDATEN");
  out.values()
      .flag(p.VolumValid)
      .flag(p.VolumValid)
      .flag(p.TransValid)
      .flag(p.Flag3)
      .flag(p.Valid)
      .flag(p.Deviations)
      .flag(p.Deviations)
      .flag(p.Deviations);
  {
    // The block ends `line` before the next out.values() call begins another line.
    ValueLine line = out.values();
    for (int i = 0; i < 8; ++i) line.flag(p.Valid);
  }
  out.values()
      .integer(p.ZoneCount)
      .integer(p.BufferCount)
      .integer(0)
      .integer(p.nVolumeRows)
      .integer(p.LastRow)
      .integer(p.nVentilation)
      .integer(p.nHorizons)
      .integer(p.MainOri);
  out.values()
      .real(p.RhoC)
      .integer(p.Rot22)
      .real(p.fcor)
      .integer(p.nAreaComp)
      .integer(p.nPsiComp)
      .integer(p.nChiComp)
      .real(p.QTwb)
      .real(p.Lpsi);
  zeros(out, 8);
  {
    ValueLine line = out.values();
    // Slot 0 of the components is the one the BAUTEILE loop never writes, since that loop starts
    // at 1; its WinResized is written only here.
    line.integer(d.components[0].WinResized);
    for (int i = 0; i < 7; ++i) line.integer(0);
  }
  // Three more lines of eight zeros close the block.
  for (int i = 0; i < 3; ++i) zeros(out, 8);
}

// Writes the zone number, its name and an empty line, then rows that mix the zone's geometry, its
// standard and its balance at fixed positions. After them come the Standard&Lüf, Bilanz, Heizung
// and Oriabhängiges sections, each made of a fixed number of value lines.
void writeZone(TextWriter& out, const ProjectData& d, int z) {
  const ThermalZone& t = d.zones[z];
  const ZoneStandard& s = d.zoneStandards[z];
  const ZoneBalance& b = d.balances[z];
  out.values().integer(z);
  out.line(t.Nubez);
  out.line();
  out.values()
      .real(t.Fv)
      .integer(0)
      .real(t.AE)
      .real(t.Vbrutto)
      .real(t.V)
      .integer(0)
      .real(s.a0)
      .real(s.tau0);
  out.values()
      .integer(s.Gek)
      .real(s.Ti)
      .real(s.Ap)
      .real(s.Qp)
      .real(s.tp)
      .integer(0)
      .real(s.fel)
      .integer(0);
  out.values()
      .real(s.qinf)
      .real(s.etav)
      .real(s.fv)
      .real(s.dTi)
      .real(s.CAE)
      .integer(s.Fs4Var)
      .real(s.gamma0)
      .real(s.fli);
  out.values()
      .integer(0)
      .real(b.Ath)
      .integer(0)
      .integer(0)
      .real(t.Vpu)
      .real(b.Qhli)
      .integer(b.HeatingMonths)
      .real(s.m);
  out.values()
      .real(b.PT)
      .real(b.PV)
      .real(b.Ph)
      .real(b.Pw)
      .integer(b.TvlFl)
      .integer(b.TvlHk)
      .integer(0)
      .integer(0);
  out.values()
      .real(b.Qw)
      .real(b.Phspez)
      .real(b.Phli)
      .real(b.H)
      .integer(0)
      .integer(0)
      .integer(0)
      .integer(0);
  out.values()
      .real(b.QvStd)
      .real(b.etagStd)
      .real(b.QhStd)
      .integer(0)
      .integer(0)
      .integer(0)
      .integer(0)
      .integer(0);
  zeros(out, 8);
  out.values()
      .integer(0)
      .integer(0)
      .integer(0)
      .integer(0)
      .integer(0)
      .real(t.AEkorr)
      .real(b.Qhkorr)
      .integer(0);
  zeros(out, 8);
  out.line("Standard&Lüf");
  monthly(out, s.Eel);
  zeros(out, 13);
  secondOfThirteen(out, s.q);
  secondOfThirteen(out, s.qth);
  for (int i = 0; i < 4; ++i) zeros(out, 13);
  out.line("Bilanz");
  // The order of this list is the order of the rows in the file: gamma, tau, etag, QT, QvPu.
  for (const Monthly* row : {&b.gamma, &b.tau, &b.etag, &b.QT, &b.QvPu}) monthly(out, *row);
  zeros(out, 13);
  zeros(out, 13);
  monthly(out, b.Qv);
  zeros(out, 13);
  out.line();
  for (const Monthly* row : {&b.Qiel, &b.Qip, &b.Qsres, &b.QsOpak, &b.Qs, &b.Qg, &b.Qug, &b.Qh}) {
    monthly(out, *row);
  }
  zeros(out, 13);
  zeros(out, 13);
  out.line("Heizung");
  for (int i = 0; i < 10; ++i) zeros(out, 13);
  out.line("Oriabhängiges");
  // Each orientation writes five value lines. The first is o, 0, the area and ten zeros; the
  // second is 13 per-orientation values; the third is two project values and eleven zeros; the
  // fourth is a zero row; the last is the Fs4 value of every month.
  for (int o = 0; o < orientationSlots; ++o) {
    {
      ValueLine line = out.values();
      line.integer(o).integer(0).real(t.AreaOri[o]);
      for (int i = 0; i < 10; ++i) line.integer(0);
    }
    {
      ValueLine line = out.values();
      // There are thirteen pointers, so this line is 13 entries long, like the rows around it.
      for (const PerOrientation* v :
           {&t.Aw, &t.Fs1m, &t.Fs2m, &t.Fs3m, &t.Fsm, &t.AreaOpak, &t.AreaUnh, &t.AreaErd,
            &t.AreaHeat, &t.AreaWin, &t.AreaTot, &t.WinShare, &b.bOri}) {
        line.real((*v)[o]);
      }
    }
    {
      ValueLine line = out.values();
      // These come from the project rather than from the zone, so every zone writes the same pair
      // for a given o.
      line.real(d.project.QTori[o]).real(d.project.QTnetOri[o]);
      for (int i = 0; i < 11; ++i) line.integer(0);
    }
    zeros(out, 13);
    // This ValueLine is not in its own block; it ends with the loop body, before the next
    // orientation starts.
    ValueLine line = out.values();
    for (int month = 0; month < monthSlots; ++month) line.real(s.Fs4[month][o]);
  }
  out.line();
  out.line();
}

void writeBuffersVentilationHorizons(TextWriter& out, const ProjectData& d) {
  const Project& p = d.project;
  out.line();
  out.line("PUFFERZONEN");
  // The bound is inclusive and capped at bufferMax, so a BufferCount of 0 still writes buffer 0.
  // The number written is shifted by bufferZoneBase.
  for (int b = 0; b <= p.BufferCount && b <= bufferMax; ++b) {
    const BufferZone& z = d.bufferZones[b];
    out.values().integer(b + bufferZoneBase);
    out.line(z.Pubez);
    out.values()
        .real(z.Fvpu)
        .real(z.V)
        .integer(z.Nupu)
        .real(z.nue)
        .real(z.niu)
        .integer(0)
        .integer(0)
        .integer(0);
    out.values()
        .real(z.HTiu)
        .real(z.Hviu)
        .real(z.HTue)
        .real(z.Hvue)
        .real(z.b)
        .integer(0)
        .real(z.gPu)
        .integer(0);
    for (const Monthly* row : {&z.QvPu, &z.Qsres, &z.Tu, &z.Qpus}) monthly(out, *row);
    zeros(out, 13);
    zeros(out, 13);
    out.line();
  }
  out.line();
  out.line();
  out.line("LÜFTUNG");
  // Ventilation entries take no data from d. Each is an empty line followed by its number and
  // twelve zeros, and the count is not capped.
  for (int v = 1; v <= p.nVentilation; ++v) {
    out.line();
    ValueLine line = out.values();
    line.integer(v);
    for (int i = 0; i < 12; ++i) line.integer(0);
  }
  out.line();
  out.line();
  out.line("HORIZONTGRAFIK");
  // Horizons run from 1, capped at horizonMax. Each one writes a title, a header row and then one
  // row per azimuth point.
  for (int h = 1; h <= p.nHorizons && h <= horizonMax; ++h) {
    const HorizonProfile& hp = d.horizons[h];
    out.line(hp.Titel);
    out.values()
        .integer(h)
        .real(hp.AlphaMean)
        .integer(hp.Ori)
        .real(hp.Fs)
        .integer(0)
        .integer(0)
        .integer(0)
        .integer(0);
    for (int a = 0; a < azimuthPoints; ++a) {
      out.values()
          .integer(a)
          .real(hp.DistHor[a])
          .real(hp.Hhor[a])
          .real(hp.Alpha[a])
          .integer(0)
          .integer(0)
          .integer(0)
          .integer(0);
    }
    out.line();
  }
}

}  // namespace

void WriteProject(TextWriter& out, const ProjectData& d, const std::string& programTag) {
  const Project& p = d.project;
  // About the most each part takes with long numbers everywhere; the counts as the loops below
  // bound them.
  const auto rows = [](int last, int max) -> std::size_t { return std::clamp(last, 0, max) + 1; };
  out.reserve(16384 + 64 * std::size_t{materialMax} + 1024 * std::size_t{componentMax} +
              256 * rows(p.LastRow, envelopeRowMax) + 12288 * rows(p.ZoneCount, zoneMax) +
              8192 * (rows(p.BufferCount, bufferMax) + rows(p.nHorizons, horizonMax)));
  // The program tag is followed by two empty lines; the same pair of empty lines separates most of
  // the sections below.
  out.line(programTag);
  out.line();
  out.line();
  writeMaterials(out, d);
  out.line();
  out.line("OBJEKT");
  for (const std::string& s : p.Obj) out.line(s);
  // The climate's H is written here and again in the climate block.
  out.values()
      .integer(d.climate.H)
      .integer(0)
      .integer(0)
      .integer(0)
      .integer(0)
      .integer(p.ArtVorhaben)
      .integer(0)
      .integer(0);
  out.line();
  out.line("BAUTEILE");
  out.line();
  // A slot is written when its U is nonzero or its name is not empty. The -1 row closes the list,
  // whereas the material list is closed by 9999.
  for (int i = 1; i <= componentMax; ++i) {
    const Component& c = d.components[i];
    if (c.U != 0 || !c.Bauteilbez.empty()) writeComponent(out, i, c);
  }
  out.values().integer(-1);
  out.line();
  out.line();
  writeStandardAndClimate(out, d);
  out.line();
  out.line();
  writeSingleValues(out, d);
  out.line();
  out.line();
  out.line("VOLUMEN");
  // Rows 0 through nVolumeRows are written, with both the count and volumeRowMax as inclusive
  // bounds.
  for (int r = 0; r <= p.nVolumeRows && r <= volumeRowMax; ++r) {
    const VolumeRow& v = d.volumeRows[r];
    out.line();
    out.line(v.Gesch);
    out.values()
        .integer(r)
        .real(v.L)
        .real(v.B)
        .real(v.H)
        .real(v.Anz)
        .integer(v.Nu)
        .integer(0)
        .integer(0)
        .integer(0)
        .integer(0);
  }
  out.line();
  out.line();
  out.line("HÜLLE");
  // Each envelope row is one line of thirteen values followed by its monthly QT line.
  for (int r = 0; r <= p.LastRow && r <= envelopeRowMax; ++r) {
    const EnvelopeRow& e = d.envelopeRows[r];
    out.values()
        .integer(r)
        .integer(e.Ori)
        .integer(e.Art)
        .real(e.Lt)
        .real(e.Bh)
        .real(e.Anz)
        .real(e.Aab)
        .real(e.A)
        .integer(e.Nu)
        .real(e.Tn)
        .real(e.H)
        .integer(e.WinResized)
        .text(e.Bemt);
    monthly(out, e.QTm);
  }
  out.line();
  out.line();
  out.line("NUTZUNGSZONEN");
  out.line();
  // Zone 0 is always written, because the bound is inclusive, as long as ZoneCount is not
  // negative.
  for (int z = 0; z <= p.ZoneCount && z <= zoneMax; ++z) writeZone(out, d, z);
  out.line();
  // When all three counts are 0 the file ends after the zones; any nonzero count, including a
  // negative one, writes all three sections.
  if (p.BufferCount != 0 || p.nVentilation != 0 || p.nHorizons != 0) {
    writeBuffersVentilationHorizons(out, d);
  }
}

}  // namespace orva
