// Reading project files of every format version from 40 on.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "files/predecessor.h"
#include "files/projectfile.h"
#include "files/standardfile.h"
#include "model/arith.h"
#include "text/number.h"
#include "text/utf8.h"

namespace orva {

namespace {

// A count read from the file must fit the table it counts, or every later loop overruns it.
std::int16_t checkedCount(std::int16_t count, int max) {
  // max is the highest index of the table, so counts from 0 through max pass. The loops that use a
  // count run from 0 through that count inclusive.
  if (count < 0 || count > max) throw FileError{fileErrors::outOfRange};
  return count;
}

// Reads the sections of a project file in order, straight into state.data. Each method starts
// where the previous one stopped, and ReadProjectHead sets the section names used in error
// positions. scratchComponent_ takes any component block numbered 0.
class ProjectReader {
 public:
  ProjectReader(TextReader& in, ProgramState& state, int version)
      : in_(in), d_(state.data), version_(version) {}

  void materials(const std::string& tag) {
    // Files of version 52 and older end the catalogue with code 999. Later files end it with 9999.
    // A negative code ends it in every version.
    const bool oldEnd = version_ < 52 || tag == "ORVA-A-52" || tag == "ORVA-S-52";
    for (int entry = 0; entry <= materialMax; ++entry) {
      const std::int16_t code = in_.readInt();
      // At most materialMax + 1 entries are read. Code 0 is read through to keep the position but
      // is not stored, and a code above materialMax throws.
      if (code == 9999 || code < 0 || (code == 999 && oldEnd)) break;
      if (code > materialMax) throw FileError{fileErrors::outOfRange};
      Material m;
      m.Name = in_.readText();
      m.Rho = in_.readInt();
      m.Lambda = in_.readReal();
      m.Remark = in_.readText();
      if (code > 0) d_.materials[code] = m;
    }
  }

  void identification() {
    // Version 40 stores 13 identification lines, 41 and 42 store 18, later versions objMax + 1.
    // adjustHead later moves the shorter layouts into their current places.
    const int lines = version_ == 40 ? 13 : (version_ == 41 || version_ == 42) ? 18 : objMax + 1;
    for (int i = 0; i < lines; ++i) d_.project.Obj[i] = in_.readLine();
    // For a predecessor file this altitude stays. For project files, climate() overwrites it
    // later.
    d_.climate.H = in_.readInt();
    skipValues(4);
    d_.project.ArtVorhaben = in_.readInt();
    skipValues(2);
  }

  // Version 40 only. An index above 50 ends this table, and index 0 goes to the scratch component.
  // component() reads U, Umax, g, B and the sums only for versions above 40, so for version 40
  // this table is their only source.
  void oldComponentTable() {
    for (int entry = 0; entry <= 50; ++entry) {
      const std::int16_t i = in_.readInt();
      if (i > 50) break;
      if (i < 0) throw FileError{fileErrors::outOfRange};
      Component& c = i == 0 ? scratchComponent_ : d_.components[i];
      // The first value of each entry is read and dropped.
      in_.readReal();
      c.U = in_.readReal();
      c.Umax[0] = in_.readReal();
      skipValues(2);
      c.g = in_.readReal();
      c.B = in_.readReal();
      c.Asum = in_.readReal();
      c.QT = in_.readReal();
      c.QTnet = in_.readReal();
      c.bEff = in_.readReal();
      c.Dth = in_.readReal();
    }
    in_.skipLines(1);
  }

  void components() {
    for (int entry = 0; entry <= componentMax; ++entry) {
      const std::int16_t i = in_.readInt();
      // A negative index ends the list. Before version 43, an index above 50 also ends it; an
      // index above componentMax throws.
      if (i < 0 || (i > 50 && version_ < 43)) break;
      if (i > componentMax) throw FileError{fileErrors::outOfRange};
      // Component 0 is the blank template New copies; a block numbered 0 must not change it.
      component(i == 0 ? scratchComponent_ : d_.components[i]);
    }
  }

  void standard() {
    UsageStandard& s = d_.standard;
    in_.skipLines(1);
    in_.setSection("STANDARD & METEO");
    in_.skipLines(1);
    s.CategoryName[0] = in_.readLine();
    // Before version 46 only Const[0] is stored. For example, a version-45 file takes Const[0]
    // from the file and then gets Const[8] = 0.05, Const[9] = 0.02 and Const[3] = 1.4 from the
    // defaults below.
    if (version_ < 46) {
      s.Const[0] = in_.readReal();
      skipValues(2);
    } else {
      for (std::string& line : s.HeaderLine) line = in_.readLine();
      for (float& c : s.Const) c = in_.readReal();
    }
    if (version_ < 48) {
      s.Const[8] = 0.05f;
      s.Const[9] = 0.02f;
    }
    if (version_ < 49) s.Const[3] = 1.4f;
    // The oldest files store a count of their own but always carry the codes 0..22.
    const std::int16_t stored = in_.readInt();
    // The stored count is read even for version 40, so that the position stays right.
    s.nLimitCodes = version_ == 40 ? 22 : checkedCount(stored, limitCodeMax);
    for (int c = 1; c <= categoryMax; ++c) {
      in_.readInt();
      s.CategoryName[c] = in_.readText();
      for (int v = 0; v < categoryValues; ++v) s.CategoryValue[v][c] = in_.readReal();
    }
    // Inclusive, so nLimitCodes + 1 entries, from code 0 on.
    for (int k = 0; k <= s.nLimitCodes; ++k) {
      in_.readInt();
      s.LimitName[k] = in_.readText();
      s.LimitValue[0][k] = in_.readReal();
      s.LimitValue[1][k] = in_.readReal();
    }
  }

  // Same layout and radiation order as a station file written by WriteClimate.
  void climate() {
    ClimateData& m = d_.climate;
    in_.skipLines(1);
    m.Station = in_.readLine();
    m.Bemmet = in_.readLine();
    m.H = in_.readInt();
    m.Temin = in_.readInt();
    monthly(m.Te);
    for (int o : {9, 4, 2, 6, 8}) {
      for (int month = 0; month < monthSlots; ++month) m.G[month][o] = in_.readReal();
    }
  }

  void singleValues() {
    Project& p = d_.project;
    in_.skipLines(2);
    in_.setSection("EINZELDATEN");
    in_.skipLines(1);
    p.VolumValid = in_.readFlag();
    // The second flag is read and dropped.
    in_.readFlag();
    p.TransValid = in_.readFlag();
    p.Flag3 = in_.readFlag();
    p.Valid = in_.readFlag();
    p.Deviations = in_.readFlag();
    skipValues(2 + 8);
    // Each count that later bounds a table loop is checked here. nVentilation only counts rows to
    // skip, and a zero or negative count skips none.
    p.ZoneCount = checkedCount(in_.readInt(), zoneMax);
    p.BufferCount = checkedCount(in_.readInt(), bufferMax);
    in_.readInt();
    p.nVolumeRows = checkedCount(in_.readInt(), volumeRowMax);
    p.LastRow = checkedCount(in_.readInt(), envelopeRowMax);
    p.nVentilation = in_.readInt();
    p.nHorizons = checkedCount(in_.readInt(), horizonMax);
    p.MainOri = in_.readInt();
    p.RhoC = in_.readReal();
    p.Rot22 = in_.readInt();
    p.fcor = in_.readReal();
    p.nAreaComp = in_.readInt();
    p.nPsiComp = in_.readInt();
    p.nChiComp = in_.readInt();
    p.QTwb = in_.readReal();
    p.Lpsi = in_.readReal();
    skipValues(8);
    // The window-resize setting of the project is kept in template component 0.
    d_.components[0].WinResized = in_.readInt();
    skipValues(7 + 3 * 8);
  }

  void volumeRows() {
    in_.skipLines(2);
    in_.setSection("VOLUMEN");
    in_.skipLines(1);
    // Row 0 is read as well. Each row starts with a line that is skipped.
    for (int r = 0; r <= d_.project.nVolumeRows; ++r) {
      VolumeRow& v = d_.volumeRows[r];
      in_.skipLines(1);
      v.Gesch = in_.readLine();
      in_.readInt();
      v.L = in_.readReal();
      v.B = in_.readReal();
      v.H = in_.readReal();
      v.Anz = in_.readReal();
      v.Nu = in_.readInt();
      skipValues(4);
    }
  }

  void envelopeRows() {
    in_.skipLines(2);
    in_.setSection("HÜLLE");
    in_.skipLines(1);
    for (int r = 0; r <= d_.project.LastRow; ++r) {
      EnvelopeRow& e = d_.envelopeRows[r];
      in_.readInt();
      e.Ori = in_.readInt();
      e.Art = in_.readInt();
      e.Lt = in_.readReal();
      e.Bh = in_.readReal();
      e.Anz = in_.readReal();
      e.Aab = in_.readReal();
      e.A = in_.readReal();
      e.Nu = in_.readInt();
      e.Tn = in_.readReal();
      e.H = in_.readReal();
      // Version 44 added the resize setting and the remark. Older files hold two unused values in
      // their place.
      if (version_ < 44) {
        skipValues(2);
      } else {
        e.WinResized = in_.readInt();
        e.Bemt = in_.readText();
      }
      monthly(e.QTm);
    }
  }

  void zones() {
    in_.skipLines(2);
    in_.setSection("NUTZUNGSZONEN");
    in_.skipLines(2);
    // Zones 0 through ZoneCount, each filling the zone, standard and balance tables at the same
    // index.
    for (int z = 0; z <= d_.project.ZoneCount; ++z) zone(z);
  }

  // The optional sections after the zones; a file may end before each of them.
  void buffersVentilationHorizons() {
    Project& p = d_.project;
    in_.skipLines(1);
    // A file may end after the zones. Buffer zones and horizons then keep their previous contents.
    if (in_.atEnd()) return;
    in_.skipLines(1);
    in_.setSection("PUFFERZONEN");
    in_.skipLines(1);
    for (int b = 0; b <= p.BufferCount; ++b) bufferZone(d_.bufferZones[b]);
    in_.skipLines(2);
    in_.setSection("LÜFTUNG");
    in_.skipLines(1);
    // Ventilation rows are skipped: one line and 13 values each, numbered from 1.
    for (int v = 1; v <= p.nVentilation; ++v) {
      in_.skipLines(1);
      skipValues(13);
    }
    in_.skipLines(1);
    if (in_.atEnd()) return;
    in_.skipLines(1);
    in_.setSection("HORIZONTGRAFIK");
    // The line read here is dropped. If it is "HEIZUNG", the file has no horizon data and reading
    // stops.
    if (in_.readLine() == "HEIZUNG") return;
    for (int h = 1; h <= p.nHorizons; ++h) horizon(d_.horizons[h]);
  }

 private:
  void skipValues(int n) {
    for (int i = 0; i < n; ++i) in_.skipValue();
  }

  void monthly(Monthly& values) {
    for (float& v : values) v = in_.readReal();
  }

  // Versions above 40 carry the long block of window, ground and result values. Layers always
  // follow, from 1 through the checked LayerCount.
  void component(Component& c) {
    c.Bauteilbez = in_.readLine();
    c.Valid = in_.readFlag();
    c.Wahl = in_.readInt();
    c.Fa1 = in_.readReal();
    c.Fabs = in_.readReal();
    c.Re = in_.readReal();
    c.R[0][0] = in_.readReal();
    c.R[10][0] = in_.readReal();
    c.Rtb[0] = in_.readReal();
    c.Rtb[1] = in_.readReal();
    c.LayerCount = checkedCount(in_.readInt(), layerMax);
    c.Lbo = in_.readReal();
    c.Bbo = in_.readReal();
    c.Peri = in_.readReal();
    c.Wall = in_.readReal();
    c.Deq = in_.readReal();
    c.Deqb = in_.readReal();
    c.Zue = in_.readReal();
    skipValues(1);
    // Version 40 blocks have only the first part.
    if (version_ > 40) {
      c.GroundType = in_.readInt();
      c.Drand = in_.readReal();
      c.Dn = in_.readReal();
      c.Rn = in_.readReal();
      c.Fs1 = in_.readReal();
      c.Fs2 = in_.readReal();
      c.Fs3 = in_.readReal();
      c.Famp = in_.readReal();
      c.Bmau = in_.readReal();
      c.Hmau = in_.readReal();
      c.WinResized = in_.readInt();
      skipValues(2);
      c.Betam = in_.readInt();
      skipValues(2);
      c.Uglas = in_.readReal();
      c.Bglas = in_.readReal();
      c.Hglas = in_.readReal();
      c.Anzglas = in_.readInt();
      c.Urah = in_.readReal();
      c.Farah = in_.readReal();
      c.Psivrb = in_.readReal();
      c.Lvrb = in_.readReal();
      c.U = in_.readReal();
      c.Umax[0] = in_.readReal();
      c.IsDoor = in_.readInt();
      c.D[0] = in_.readReal();
      c.g = in_.readReal();
      c.B = in_.readReal();
      c.Asum = in_.readReal();
      c.QT = in_.readReal();
      c.Uo = in_.readReal();
      c.QTnet = in_.readReal();
      c.bEff = in_.readReal();
      c.Dth = in_.readReal();
      c.LimitCode = in_.readInt();
      c.Lsum = in_.readReal();
      c.Ro = in_.readReal();
      c.Ru = in_.readReal();
    }
    for (int j = 1; j <= c.LayerCount; ++j) {
      c.Co[j][0] = in_.readInt();
      c.Co[j][1] = in_.readInt();
      c.D[j] = in_.readReal();
      c.R[j][0] = in_.readReal();
      c.R[j][1] = in_.readReal();
      skipValues(4);
    }
  }

  // The many skipped values are stored in the file but not kept. The one-line skips are the group
  // titles named beside them.
  void zone(int z) {
    ThermalZone& t = d_.zones[z];
    ZoneStandard& s = d_.zoneStandards[z];
    ZoneBalance& b = d_.balances[z];
    in_.readInt();
    t.Nubez = in_.readLine();
    in_.skipLines(1);
    t.Fv = in_.readReal();
    skipValues(1);
    t.AE = in_.readReal();
    t.Vbrutto = in_.readReal();
    t.V = in_.readReal();
    skipValues(1);
    s.a0 = in_.readReal();
    s.tau0 = in_.readReal();
    s.Gek = in_.readInt();
    s.Ti = in_.readReal();
    s.Ap = in_.readReal();
    s.Qp = in_.readReal();
    s.tp = in_.readReal();
    skipValues(1);
    s.fel = in_.readReal();
    skipValues(1);
    s.qinf = in_.readReal();
    s.etav = in_.readReal();
    s.fv = in_.readReal();
    s.dTi = in_.readReal();
    s.CAE = in_.readReal();
    s.Fs4Var = in_.readInt();
    s.gamma0 = in_.readReal();
    s.fli = in_.readReal();
    skipValues(1);
    b.Ath = in_.readReal();
    skipValues(2);
    t.Vpu = in_.readReal();
    b.Qhli = in_.readReal();
    b.HeatingMonths = in_.readInt();
    s.m = in_.readReal();
    b.PT = in_.readReal();
    b.PV = in_.readReal();
    b.Ph = in_.readReal();
    b.Pw = in_.readReal();
    b.TvlFl = in_.readInt();
    b.TvlHk = in_.readInt();
    skipValues(2);
    b.Qw = in_.readReal();
    b.Phspez = in_.readReal();
    b.Phli = in_.readReal();
    b.H = in_.readReal();
    skipValues(4);
    b.QvStd = in_.readReal();
    b.etagStd = in_.readReal();
    b.QhStd = in_.readReal();
    skipValues(5 + 8 + 5);
    t.AEkorr = in_.readReal();
    b.Qhkorr = in_.readReal();
    skipValues(1 + 8);
    in_.skipLines(1);  // "Standard&Lüf"
    monthly(s.Eel);
    skipValues(13 + 1);
    s.q = in_.readReal();
    skipValues(11 + 1);
    s.qth = in_.readReal();
    skipValues(11 + 4 * 13);
    in_.skipLines(1);  // "Bilanz"
    for (Monthly* row : {&b.gamma, &b.tau, &b.etag, &b.QT, &b.QvPu}) monthly(*row);
    skipValues(2 * 13);
    monthly(b.Qv);
    skipValues(13);
    in_.skipLines(1);
    for (Monthly* row : {&b.Qiel, &b.Qip, &b.Qsres, &b.QsOpak, &b.Qs, &b.Qg, &b.Qug, &b.Qh}) {
      monthly(*row);
    }
    skipValues(2 * 13);
    in_.skipLines(1);  // "Heizung"
    skipValues(10 * 13);
    in_.skipLines(1);  // "Oriabhängiges"
    // Before version 47 each orientation holds only AreaOri and the monthly Fs4 values. The area
    // breakdown and QTori / QTnetOri are absent.
    for (int o = 0; o < orientationSlots; ++o) {
      skipValues(2);
      t.AreaOri[o] = in_.readReal();
      skipValues(10);
      if (version_ > 46) {
        for (PerOrientation* v :
             {&t.Aw, &t.Fs1m, &t.Fs2m, &t.Fs3m, &t.Fsm, &t.AreaOpak, &t.AreaUnh, &t.AreaErd,
              &t.AreaHeat, &t.AreaWin, &t.AreaTot, &t.WinShare, &b.bOri}) {
          (*v)[o] = in_.readReal();
        }
        d_.project.QTori[o] = in_.readReal();
        d_.project.QTnetOri[o] = in_.readReal();
        skipValues(11 + 13);
      }
      // Fs4 is indexed month first, orientation second.
      for (int month = 0; month < monthSlots; ++month) s.Fs4[month][o] = in_.readReal();
    }
    in_.skipLines(2);
  }

  void bufferZone(BufferZone& z) {
    in_.readInt();
    z.Pubez = in_.readLine();
    z.Fvpu = in_.readReal();
    z.V = in_.readReal();
    z.Nupu = in_.readInt();
    z.nue = in_.readReal();
    z.niu = in_.readReal();
    skipValues(3);
    z.HTiu = in_.readReal();
    z.Hviu = in_.readReal();
    z.HTue = in_.readReal();
    z.Hvue = in_.readReal();
    z.b = in_.readReal();
    skipValues(1);
    z.gPu = in_.readReal();
    skipValues(1);
    monthly(z.QvPu);
    monthly(z.Qsres);
    monthly(z.Tu);
    // Version 44 added Qpus and two further monthly rows.
    if (version_ > 43) {
      monthly(z.Qpus);
      skipValues(2 * 13);
    }
    in_.skipLines(1);
  }

  void horizon(HorizonProfile& h) {
    h.Titel = in_.readLine();
    in_.readInt();
    h.AlphaMean = in_.readReal();
    h.Ori = in_.readInt();
    h.Fs = in_.readReal();
    skipValues(4);
    for (int a = 0; a < azimuthPoints; ++a) {
      // The stored azimuth index carries the loop on; every point read moves through the file,
      // so a file that repeats an index still ends.
      a = checkedCount(in_.readInt(), azimuthPoints - 1);
      // A point lands at the index the file gives. A file can end the list early by giving index
      // azimuthPoints - 1, and points it does not list keep their earlier values.
      h.DistHor[a] = in_.readReal();
      h.Hhor[a] = in_.readReal();
      h.Alpha[a] = in_.readReal();
      skipValues(4);
    }
    in_.skipLines(1);
  }

  TextReader& in_;
  ProjectData& d_;
  int version_;
  // Shared by the old table and the component blocks, so nothing numbered 0 reaches the template
  // components[0].
  Component scratchComponent_;
};

}  // namespace

int FileVersionOf(const std::string& tag) {
  // Works on the last three characters; for example, "ORVA-S-55" gives "-55", which strtol reads
  // as -55 and labs turns into 55. A tag ending in "S55" or shorter tags without a leading number
  // give 0.
  const std::string last = tag.size() >= 3 ? tag.substr(tag.size() - 3) : tag;
  // The leading number of the three characters, as "-55" or " 55"; no number gives 0.
  const char* begin = last.c_str();
  char* end = nullptr;
  const long value = std::strtol(begin, &end, 10);
  return end == begin ? 0 : static_cast<int>(std::labs(value));
}

}  // namespace orva

namespace orva {

namespace {

void adjustHead(ProjectData& d, int version) {
  auto components = [&](auto&& f) {
    for (int i = 1; i <= componentMax; ++i) f(d.components[i]);
  };
  // Version 40: Wahl 1 becomes 0, and Wahl 4 and 5 become 5 with ground type 3 when Deqb is set,
  // else 0. The second pass then invalidates components with g or Fabs.
  if (version == 40) {
    components([](Component& c) {
      if (c.Wahl == 1) {
        c.Wahl = 0;
      } else if (c.Wahl == 4 || c.Wahl == 5) {
        c.Wahl = 5;
        c.GroundType = c.Deqb != 0 ? 3 : 0;
      }
    });
    components([](Component& c) {
      if (c.g != 0 || c.Fabs != 0) c.Valid = flagFalse;
    });
  }
  if (version < 42) {
    // The glass edge length from pane size and count; for example, panes of 1.2 by 1.5 with a
    // count of 2 give 2 · 2.7 · 2 = 10.8. It is computed in double and narrowed by Single, whose
    // ArithmeticError ReadProjectHead catches.
    components(
        [](Component& c) { c.Lvrb = Single(2.0 * (double{c.Bglas} + c.Hglas) * c.Anzglas); });
  }
  if (version < 43) {
    std::array<std::string, objMax + 1>& obj = d.project.Obj;
    // Older files kept the identification in fewer lines; each string moves to its place now.
    static constexpr std::array<std::pair<int, int>, 12> moves{{{29, 13},
                                                                {28, 12},
                                                                {27, 11},
                                                                {26, 10},
                                                                {25, 9},
                                                                {24, 8},
                                                                {20, 7},
                                                                {18, 6},
                                                                {14, 5},
                                                                {12, 4},
                                                                {8, 3},
                                                                {6, 2}}};
    for (const auto& [to, from] : moves) {
      obj[to] = obj[from];
      obj[from].clear();
    }
    components([](Component& c) {
      if (c.Wahl == 5) c.Valid = flagFalse;
    });
  }
  // A file of any other version than the program's loses its balance.
  if (version != FileVersionOf(programTag)) d.project.Valid = flagFalse;
}

// Files before the control surcharge became a number of kelvin stored a factor instead.
void adoptOldStandard(ProgramState& state) {
  ProjectData& d = state.data;
  const std::string path =
      (std::filesystem::path(state.programFolder) / state.text(standardFileName)).string();
  // The standard read from the file is replaced by the current standard file of the chosen
  // language.
  ReadStandard(path, d.standard);
  // Only exact factors 1.0, 0.9 and 0.8 become 0, 1 and 2 K. Other values, and zone 0, are left as
  // read.
  for (int z = 1; z <= d.project.ZoneCount; ++z) {
    float& dTi = d.zoneStandards[z].dTi;
    if (dTi == 1.0f) {
      dTi = 0;
    } else if (dTi == 0.9f) {
      dTi = 1;
    } else if (dTi == 0.8f) {
      dTi = 2;
    }
  }
  d.project.VolumValid = flagFalse;
}

bool isPredecessorTag(const std::string& tag) {
  return tag.rfind("SOVIK", 0) == 0 || tag.rfind("ZMT", 0) == 0;
}

}  // namespace

FileOutcome ReadProjectHead(ProgramState& state, const std::string& path, Asker& asker,
                            std::string* firstLine) {
  ProjectData& d = state.data;
  // Optional, so the catch can tell whether the file opened. If fromFile throws, the error has no
  // position to add.
  std::optional<TextReader> in;
  try {
    in.emplace(TextReader::fromFile(path));
    // materials() sets only the codes it finds, so entries from a previous project must be cleared
    // first.
    d.materials.fill(Material{});
    const std::string tag = in->readLine();
    if (firstLine != nullptr) *firstLine = tag;
    const int version = FileVersionOf(tag);
    // What a newer version added would be dropped silently by the next save.
    if (version > FileVersionOf(programTag)) throw FileError{fileErrors::newerVersion};
    ProjectReader reader(*in, state, version);
    in->setSection("BAUSTOFF-KATALOG");
    in->skipLines(4);
    reader.materials(tag);
    in->setSection("OBJEKT");
    in->skipLines(2);
    reader.identification();
    in->setSection("BAUTEILE");
    in->skipLines(3);
    if (version == 40) reader.oldComponentTable();
    reader.components();
    in->skipLines(1);
    const bool predecessor = isPredecessorTag(tag);
    // The predecessor rest runs without a section name, so its errors show only a line.
    if (predecessor) {
      in->setSection("");
      ReadPredecessorRest(*in, state, path, asker);
    } else {
      reader.standard();
      reader.climate();
      reader.singleValues();
      reader.volumeRows();
      reader.envelopeRows();
      reader.zones();
      reader.buffersVentilationHorizons();
      // The conversion runs only after every section has been read, since it needs ZoneCount and
      // the zone standards.
      if (version < 47) adoptOldStandard(state);
    }
    try {
      // ArithmeticError is no FileError, so it is caught here. It has no position because reading
      // is already finished.
      adjustHead(d, version);
    } catch (const ArithmeticError& error) {
      // Absurd window sizes in an old file: the glass edge does not fit a single.
      return {false, FileErrorMessage(openErrorPrefix, path, error.description, state.Language),
              FileError{error.description}};
    }
    if (!predecessor) {
      // The path read, not only a path chosen in a dialog: a project named on the command line
      // must save back to its own file. Only now, so that a failed open never names a file Save
      // would overwrite with a half-read project.
      state.app.FilePath = path;
      state.app.StatusLine = state.text({"Datei  ", "Fichier  "}) + path +
                             state.text({"  geöffnet      ", "  ouvert      "}) + d.project.Obj[0];
    }
  } catch (const FileError& error) {
    // locate adds the line and section where reading stopped.
    const FileError located = in ? in->locate(error) : error;
    return {false, FileErrorMessage(openErrorPrefix, path, located, state.Language), located};
  }
  // Reached only on success. For a predecessor, FilePath is still empty, so the short name comes
  // from OpenPath.
  DeriveShortName(state);
  state.app.Modified = flagFalse;
  return {true, "", std::nullopt};
}

}  // namespace orva
