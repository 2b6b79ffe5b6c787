// Start-up: reads the program folder's settings, catalog and usage standard.
#include "shell/startup.h"

#include <filesystem>

#include "files/catalogfile.h"
#include "files/settingsfile.h"
#include "files/standardfile.h"
#include "text/utf8.h"

namespace orva {

namespace {

// Joins with the platform's path separator, so the folder may end with or without one.
std::string inFolder(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

}  // namespace

// Index 0 is the empty "none" entry; 1 to 4 are the kinds of project, each in German and French.
const std::array<BiText, 5> artVorhabenList{{
    {"", ""},
    {"Neubau", "nouvelle construction"},
    {"Anbau", "extension"},
    {"Umbau", "transformation"},
    {"Umnutzung", "changement d'affectation"},
}};

// "\"C:\\p\\x.do\"" gives C:\p\x.do and "x.DO" is kept. "x.doc" gives "". A bare "\"\"" is too
// short to be unquoted and fails the ending test.
std::string ProjectPathFromArgument(const std::string& argument) {
  std::string path = argument;
  if (path.size() > 2 && path.front() == '"' && path.back() == '"') {
    path = path.substr(1, path.size() - 2);
  }
  const std::string upper = UpperCase(path);
  if (upper.size() < 3 || upper.compare(upper.size() - 3, 3, ".DO") != 0) return "";
  return path;
}

// Settings come first because they set state.Language, and state.text picks the catalog and
// standard file names by it. A settings or catalog failure returns at once with only fatalError
// set. StandardOpened runs only when ReadStandard's result is falsy, the same test that means no
// error for the two reads above.
StartupResult StartUp(ProgramState& state, const std::string& programFolder,
                      const std::string& argument, int minuteOfDay) {
  StartupResult result;
  state.programFolder = programFolder;

  const std::string settingsPath = inFolder(programFolder, settingsFileName);
  if (FileStatus error = ReadSettings(settingsPath, state.settings, state.Language)) {
    result.fatalError =
        FileErrorMessage(openErrorPrefixAscii, settingsPath, *error, state.Language);
    return result;
  }
  const std::string catalogPath = inFolder(programFolder, state.text(catalogFileName));
  if (FileStatus error = ReadCatalog(catalogPath, state.data.materials)) {
    result.fatalError = FileErrorMessage(openErrorPrefixAscii, catalogPath, *error, state.Language);
    return result;
  }

  state.ProgramTag = programTag;
  state.MonthDays = monthDaysOfYear;
  state.ArtVorhabenList = artVorhabenList;

  // A missing or broken default standard is not worth a message: the user can open another.
  const std::string standardPath = inFolder(programFolder, state.text(standardFileName));
  if (!ReadStandard(standardPath, state.data.standard)) StandardOpened(state, standardPath);

  result.projectPath = ProjectPathFromArgument(argument);
  state.app.AutosaveMode = 0;
  // Because the clock starts now, the first autosave by CheckAutosave comes more than ten minutes
  // after start-up.
  state.app.AutosaveMinute = static_cast<std::int16_t>(minuteOfDay);
  return result;
}

}  // namespace orva
