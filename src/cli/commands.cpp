// info and convert: project files without a window.
#include "commands.h"

#include <iostream>

#include "files/projectfile.h"
#include "files/textfile.h"
#include "session.h"
#include "text/number.h"
#include "textout.h"

namespace orva::cli {

namespace {

// Only material codes 1 to materialMax with a non-empty Name are counted; slot 0 is never looked
// at.
int countUsed(const ProjectData& d) {
  int n = 0;
  for (int code = 1; code <= materialMax; ++code) n += d.materials[code].Name.empty() ? 0 : 1;
  return n;
}

// Component slots 1 to componentMax are counted when IsComponentPresent reports them.
int countComponents(const ProjectData& d) {
  int n = 0;
  for (int i = 1; i <= componentMax; ++i) n += IsComponentPresent(d, i) ? 1 : 0;
  return n;
}

// As the main window's summary shows the results: to one decimal.
std::string round1(double x) {
  // The value is rounded first and then turned into text, so 12.34 prints as 12.3.
  return NumberText(RoundTo(x, 1));
}

}  // namespace

// The stored results are printed as read, with no recomputation. The function returns exitOk
// whether or not the balance is valid.
int Info(const std::string& path, const Options& options) {
  // One read of the file gives the project and its first line.
  std::string tag;
  const auto state = openProject(path, options, &tag);
  if (!state) return exitFileError;
  const ProjectData& d = state->data;
  const Project& p = d.project;
  // When the usage standard's first header is "kWh", QhStd and Qh[0] are divided by 3.6 (36 MJ/m2
  // gives 10 kWh/m2). Qh,li is printed as stored.
  const bool kWh = d.standard.HeaderLine[0] == "kWh";
  const double unit = kWh ? 3.6 : 1.0;
  const ZoneBalance& building = d.balances[0];
  // The two row counts print the stored value plus one.
  std::cout << "format: " << DisplayText(tag) << " (version " << FileVersionOf(tag) << ")\n"
            << "name: " << DisplayText(p.ShortName) << "\n"
            << "object: " << DisplayText(p.Obj[0]) << "\n"
            << "materials: " << countUsed(d) << "\n"
            << "components: " << countComponents(d) << "\n"
            << "volume rows: " << p.nVolumeRows + 1 << "\n"
            << "envelope rows: " << p.LastRow + 1 << "\n"
            << "zones: " << p.ZoneCount << "\n"
            << "buffer zones: " << p.BufferCount << "\n"
            << "horizons: " << p.nHorizons << "\n"
            << "climate station: " << DisplayText(d.climate.Station) << "\n"
            << "usage standard: " << DisplayText(d.standard.CategoryName[0]) << "\n"
            << "unit: " << (kWh ? "kWh/m2" : "MJ/m2") << "\n"
            << "Qh: " << round1(double{building.QhStd} / unit) << "\n"
            << "Qh,li: " << round1(building.Qhli) << "\n"
            << "Qh,eff: " << round1(double{building.Qh[0]} / unit) << "\n"
            << "balance valid: " << (p.Valid == flagTrue ? "yes" : "no") << "\n"
            << "deviations: " << (p.Deviations == flagTrue ? "yes" : "no") << "\n";
  return exitOk;
}

// Convert has no recomputation: the data are written exactly as read, in the current format under
// the state's ProgramTag. A read or save error gives exitFileError.
int Convert(const std::string& in, const std::string& out, const Options& options) {
  const auto state = openProject(in, options);
  if (!state) return exitFileError;
  TextWriter writer;
  WriteProject(writer, state->data, state->ProgramTag);
  if (FileStatus error = writer.trySave(out)) {
    std::cerr << FileMessage(savePrefix, out, *error, options.language) << "\n";
    return exitFileError;
  }
  return exitOk;
}

}  // namespace orva::cli
