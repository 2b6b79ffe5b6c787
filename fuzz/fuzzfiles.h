// Shared by the fuzz targets: the input as a file, the promises of the project reader that hold
// whatever the input is, and the check that no stored float is inf or NaN.
#pragma once

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "files/projectfile.h"
#include "model/program.h"
#include "shell/question.h"
#include "text/cp1252.h"

namespace orva::fuzz {

// Abort rather than throw, so no try block in the code under test can swallow a broken property.
// The message names the property and puts the detail in brackets; with no detail it prints empty
// brackets.
inline void require(bool ok, const char* property, const std::string& detail = {}) {
  if (ok) return;
  std::fprintf(stderr, "broken: %s [%s]\n", property, detail.c_str());
  std::abort();
}

// A usage-standard file with three limit codes, for old project versions to read again.
inline std::string programStandard() {
  // The first line is a title and the second a unit, followed by empty lines. Every line ends in
  // CRLF.
  std::string s = "SIA 380/1 Fuzz\r\nkWh\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
  // Sixteen identical value lines.
  for (int i = 0; i < 16; ++i) s += ".5\r\n";
  // This count line comes before the category blocks.
  s += "3\r\n";
  // Thirteen category blocks. Each is a numbered line with a quoted name, then one line of sixteen
  // comma-separated values that is the same for every category.
  for (int c = 1; c <= 13; ++c) {
    s += std::to_string(c) + ",\"Kategorie\"\r\n20,40,70,12,28,.7,.7,21,13,15,1,15,20,0,0,0\r\n";
  }
  // Code lines numbered 0 to 3, each with a quoted name and two values.
  for (int k = 0; k <= 3; ++k) s += std::to_string(k) + ",\"Code\",.3,.2\r\n";
  return s;
}

// One folder per fuzzing process, removed at its end; it is the program folder too.
class Folder {
 public:
  // The folder name carries the process id, so fuzzing processes running in parallel never
  // overwrite each other's input files. The standard file is written as Standard-d.txt before any
  // input is read.
  Folder()
      : path_(std::filesystem::temp_directory_path() / ("orva-fuzz-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
    std::ofstream(path_ / "Standard-d.txt", std::ios::binary) << programStandard();
  }
  // The error_code overload keeps remove_all from throwing out of a destructor, which would end
  // the process through std::terminate.
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The function-local static is built on the first call, so the folder and its standard file exist
// before any path is handed out. Its destructor runs at normal exit only: std::abort skips static
// destructors, so a crashing input leaves the folder behind.
inline const std::filesystem::path& folder() {
  static const Folder f;
  return f.path();
}

// Each call with the same name truncates and overwrites the file from the previous run. The
// returned path is the one the reader is given.
inline std::string writeInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = (folder() / name).string();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The reader asks questions while it works; this answers them without a person. A question whose
// only button is Ok gets Ok, and every other question gets the fixed answer.
class FixedAsker : public Asker {
 public:
  explicit FixedAsker(Answer answer) : answer_(answer) {}
  Answer ask(const Question& question) override {
    return question.buttons == Buttons::Ok ? Answer::Ok : answer_;
  }

 private:
  Answer answer_;
};

// Each read gets a new state, so nothing from an earlier input carries over. The tag and the
// program folder are set to match what the reader expects.
inline std::unique_ptr<ProgramState> freshState() {
  auto state = std::make_unique<ProgramState>();
  state->ProgramTag = programTag;
  state->programFolder = folder().string();
  return state;
}

// Every loop over the model trusts these counts; a read, finished or not, must keep them.
inline void requireCountsInCapacity(const ProjectData& d) {
  const Project& p = d.project;
  // Both bounds are inclusive, because the arrays are indexed 0..max, as the loops below show. For
  // example, ZoneCount == zoneMax passes, while zoneMax + 1 or -1 aborts with that number as the
  // detail.
  const auto within = [](int value, int max) { return value >= 0 && value <= max; };
  require(within(p.ZoneCount, zoneMax), "ZoneCount", std::to_string(p.ZoneCount));
  require(within(p.BufferCount, bufferMax), "BufferCount", std::to_string(p.BufferCount));
  require(within(p.nVolumeRows, volumeRowMax), "nVolumeRows", std::to_string(p.nVolumeRows));
  require(within(p.LastRow, envelopeRowMax), "LastRow", std::to_string(p.LastRow));
  require(within(p.nHorizons, horizonMax), "nHorizons", std::to_string(p.nHorizons));
  require(within(d.standard.nLimitCodes, limitCodeMax), "nLimitCodes",
          std::to_string(d.standard.nLimitCodes));
  // Every component slot is checked, not only those in use. The detail is the slot index, not the
  // layer count.
  for (int i = 0; i <= componentMax; ++i) {
    require(within(d.components[i].LayerCount, layerMax), "LayerCount", std::to_string(i));
  }
}

// Serialises to text in memory so that two projects can be compared as strings.
inline std::string projectText(const ProjectData& d) {
  TextWriter out;
  WriteProject(out, d, programTag);
  return out.content();
}

// A project that was read can be saved, and the saved file reads back to the same file.
inline void requireSavedProjectReadsBack(const ProjectData& d) {
  TextWriter out;
  WriteProject(out, d, programTag);
  // Written plainly: what is checked here is the reader, and the flushes of the save routine
  // would cost most of the fuzzer's runs.
  const std::string bytes = Utf8ToCp1252(out.content());
  const std::string path =
      writeInput("saved.do", reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  auto again = freshState();
  FixedAsker asker(Answer::No);
  // Always answering No means the reread takes the same choices on every run.
  const FileOutcome outcome = ReadProjectHead(*again, path, asker);
  // The reader's message becomes the detail, so a failure shows why the saved file was refused.
  require(outcome.ok, "a saved project opens", outcome.message);
  requireCountsInCapacity(again->data);
  // This compares the written text, not the data itself: fields that WriteProject does not write
  // can differ between the two reads without failing here.
  require(projectText(again->data) == out.content(), "a saved project reads back to the same file");
}

// Visits every float of the project; the first one that is not finite aborts with its place.
class FiniteCheck {
 public:
  // The stage becomes the property name in the abort message, showing after which step a value
  // stopped being finite.
  explicit FiniteCheck(const char* stage) : stage_(stage) {}

  void operator()(const char* field, int index, float value) const {
    // The detail reads, for example, "Component.Umax[5]".
    require(std::isfinite(value), stage_, std::string(field) + "[" + std::to_string(index) + "]");
  }
  // Every element is reported with the slot index, not its own position. The recursion also
  // carries nested std::array types down to the float overload.
  template <typename T, std::size_t N>
  void operator()(const char* field, int index, const std::array<T, N>& values) const {
    for (const T& v : values) (*this)(field, index, v);
  }

 private:
  const char* stage_;
};

// All slots up to each max are checked, not only those below the counts, so unused slots must hold
// finite values too.
inline void requireFinite(const ProjectData& d, const char* stage) {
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
    // Pointers keep the initializer_list from copying each array.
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

}  // namespace orva::fuzz
