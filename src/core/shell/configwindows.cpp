// Climate save and program settings window rules.
#include "shell/configwindows.h"

#include <cfloat>
#include <cmath>

#include "files/climatefile.h"
#include "files/settingsfile.h"
#include "text/number.h"

namespace orva {

namespace {

// Joins a file name onto the program folder and adds "/" only when the folder does not already end
// in "/" or "\". An empty folder gives the bare name. For example, "C:/p" and "M-Bern.txt" give
// "C:/p/M-Bern.txt".
std::string inProgramFolder(const ProgramState& state, const std::string& name) {
  const std::string& folder = state.programFolder;
  if (folder.empty()) return name;
  const char last = folder.back();
  return last == '/' || last == '\\' ? folder + name : folder + "/" + name;
}

// Infinity and NaN count as unparsable, just like text that is not a number. Callers that use
// value_or(0) therefore see 0 for both.
std::optional<double> typedNumber(const std::string& typed, char decimalSeparator) {
  const std::optional<double> v = ParseNumber(typed, decimalSeparator);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

}  // namespace

// The grid is checked against the current climate and month days first, and an error returns
// before anything is applied. Modification is judged on snapshots taken before and after
// ApplyClimate, so a typed grid that applies to the same data leaves the flag alone. Only Station,
// Bemmet, H, Temin and Var are compared, and the flag is never cleared here.
ClimateCheck DefineClimate(ProgramState& state, const ClimateGrid& grid) {
  ClimateCheck check = CheckClimate(grid, state.data.climate, state.MonthDays);
  if (check.error) return check;
  const ClimateGrid before = GridFromClimate(state.data.climate);
  ApplyClimate(state, grid);
  const ClimateGrid after = GridFromClimate(state.data.climate);
  if (after.Station != before.Station || after.Bemmet != before.Bemmet || after.H != before.H ||
      after.Temin != before.Temin || after.Var != before.Var) {
    state.app.Modified = flagTrue;
  }
  return check;
}

FileDialogRequest ClimateSaveRequest(const ProgramState& state) {
  const bool fr = state.french();
  std::string station = state.data.climate.Station;
  // '/', '\', ':' and control characters below 32 each become '-'. A station "A/B" is proposed as
  // "M-A-B.txt".
  for (char& c : station) {
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32) c = '-';
  }
  // A station of exactly "." or ".." becomes "-", which proposes "M--.txt".
  if (station == "." || station == "..") station = "-";
  FileDialogRequest request;
  request.title = fr ? "Enregistrer fichier météo" : "Speichern Meteodatei";
  request.filterName = fr ? "Fichiers météo  M-*.txt" : "Meteodateien  M-*.txt";
  request.pattern = "M-*.txt";
  request.initialPath = inProgramFolder(state, "M-" + station + ".txt");
  request.save = true;
  return request;
}

// Three outcomes: a cancelled dialog gives nullopt; a failed write gives a result with failure set
// and an empty label; success gives the path plus the saved word, with no failure. The project's
// stored climate is written, not the window's grid.
std::optional<ClimateSaveResult> SaveClimateCommand(const ProgramState& state,
                                                    FileChooser& chooser) {
  const std::optional<std::string> path = chooser.choose(ClimateSaveRequest(state));
  if (!path) return std::nullopt;
  ClimateSaveResult result;
  if (const FileStatus error = WriteClimate(*path, state.data.climate)) {
    result.failure = FileErrorMessage(saveErrorPrefix, *path, *error, state.Language);
    return result;
  }
  result.label = *path + (state.french() ? "  enregistré" : "  gespeichert");
  return result;
}

std::string SettingsCaption(const ProgramState& state) {
  static const BiText title{"      Konfigurieren Programmbenutzung",
                            "      Configurer l'utilisation du logiciel"};
  return state.ProgramTag + state.text(title);
}

// Text that is not a number counts as 0, so the margin becomes 0 and the call returns true.
// "40000" fails the magnitude test and leaves the margin unchanged. A value that ToInt16 refuses
// also leaves it unchanged.
bool TypeMargin(std::int16_t& margin, const std::string& typed, char decimalSeparator) {
  const double v = typedNumber(typed, decimalSeparator).value_or(0);
  if (!(std::fabs(v) < 32000)) return false;
  const std::optional<std::int16_t> whole = ToInt16(v);
  if (!whole) return false;
  margin = *whole;
  return true;
}

float TypePageLength(const std::string& typed, char decimalSeparator) {
  const double v = typedNumber(typed, decimalSeparator).value_or(0);
  // Values beyond the float range give 0 rather than overflowing to infinity.
  return std::fabs(v) <= FLT_MAX ? static_cast<float>(v) : 0.f;
}

// "C:\data\a.do" gives "C:\data\" and "C:a.do" gives "C:". The trailing separator is kept. A path
// with no separator gives an empty string.
std::string FolderOfChosenFile(const std::string& path) {
  const std::size_t cut = path.find_last_of("\\/:");
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

FileDialogRequest FolderDialogRequest(const ProgramState& state, bool predecessor) {
  const bool fr = state.french();
  FileDialogRequest request;
  // The predecessor dialog starts in PathW and the project dialog in PathK. An empty setting falls
  // back to the program folder.
  const std::string& folder = predecessor ? state.settings.PathW : state.settings.PathK;
  const std::string base = folder.empty() ? state.programFolder : folder;
  const auto in = [&](const std::string& name) {
    if (base.empty()) return name;
    return base.back() == '/' || base.back() == '\\' ? base + name : base + "/" + name;
  };
  if (predecessor) {
    request.title = fr ? "Déterminer chemin d'accès SOVIK" : "Suchen Pfad SOVIK-Daten";
    request.filterName = fr ? "Fichiers SOVIK  *.ds" : "SOVIK-Dateien  *.ds";
    request.pattern = "*.ds";
    request.initialPath = in("x.ds");
  } else {
    request.title = fr ? "Déterminer chemin d'accès ORVA" : "Suchen Pfad ORVA-Daten";
    request.filterName = fr ? "Fichiers ORVA  *.do" : "ORVA-Dateien  *.do";
    request.pattern = "*.do";
    request.initialPath = in("x.do");
  }
  return request;
}

float LimitFontSize(float points, bool titleFont) {
  const float low = titleFont ? 8.f : 7.f;
  const float high = titleFont ? 14.f : 12.f;
  // The negated comparison also sends NaN to the lower limit. A title size of 20 becomes 14, and a
  // normal size of 5 becomes 7.
  if (!(points >= low)) return low;
  return points > high ? high : points;
}

bool ArpvHasField(int index) {
  // Ten of the indices 0 to 11 have a field; 4 and 10 do not.
  return index >= 0 && index <= 11 && index != 4 && index != 10;
}

int ArpvMaxLength(int index) {
  // The range is not checked, so any index outside the four short ones gets 90.
  return index == 3 || index == 5 || index == 9 || index == 11 ? 38 : 90;
}

SettingsSaveResult SaveSettingsCommand(const ProgramState& state) {
  const std::string path = inProgramFolder(state, settingsFileName);
  if (const FileStatus error = SaveSettings(path, state.settings, state.Language)) {
    // On failure the message carries the error description in the current language, and saved
    // stays false.
    return {path + " " + state.text(error->description), false};
  }
  return {path + (state.french() ? " enregistré" : " gespeichert"), true};
}

}  // namespace orva
