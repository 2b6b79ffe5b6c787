// Saving the project, the name rules of project files and the short name.
#include "files/projectfile.h"

#include <filesystem>

#include "text/utf8.h"

namespace orva {

namespace {

// Only the text is upper-cased, so ".do" and ".Do" both match ".DO", but upperSuffix must already
// be upper case. A text shorter than the suffix never matches.
bool endsWithUpper(const std::string& text, const std::string& upperSuffix) {
  const std::string upper = UpperCase(text);
  return upper.size() >= upperSuffix.size() &&
         upper.compare(upper.size() - upperSuffix.size(), upperSuffix.size(), upperSuffix) == 0;
}

// Backslash, slash and the drive colon all end a directory part.
bool isSeparator(char c) {
  return c == '\\' || c == ':' || c == '/';
}

}  // namespace

// Keeps what lies between the last separator and the last dot; for example, "C:\proj\Haus.A.do"
// gives "Haus.A". A path without a dot gives an empty short name. So does a path whose last dot
// lies in a directory part or starts the file name, as in ".do".
void DeriveShortName(ProgramState& state) {
  std::string path = state.app.FilePath;
  // ReadProjectHead sets FilePath only for project files, so an imported predecessor (.DS) file is
  // named from OpenPath instead.
  if (path.empty() && endsWithUpper(state.app.OpenPath, ".DS")) path = state.app.OpenPath;
  std::size_t start = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (isSeparator(path[i])) start = i + 1;
  }
  const std::size_t dot = path.rfind('.');
  state.data.project.ShortName =
      dot == std::string::npos || dot <= start ? "" : path.substr(start, dot - start);
}

std::string ProposedSaveName(const ProgramState& state) {
  // A project that already has its .do file is offered that file.
  if (endsWithUpper(state.app.FilePath, ".DO")) return state.app.FilePath;
  std::string folder = state.settings.PathK.empty() ? state.programFolder : state.settings.PathK;
  // A separator is appended only when the folder does not already end in one.
  if (folder.empty() || !isSeparator(folder.back())) folder += '/';
  return folder + state.data.project.ShortName + ".do";
}

FileOutcome SaveProject(ProgramState& state, const SaveStamp& stamp) {
  Project& p = state.data.project;
  // The date goes into the last identification line before writing, so the saved file carries it
  // even when the save later fails.
  p.Obj[objMax] = stamp.date;
  std::string path;
  if (state.app.AutosaveMode != 0) {
    path = (std::filesystem::path(state.programFolder) / autosaveFileName).string();
  } else {
    DeriveShortName(state);
    path = state.app.FilePath;
    // Refuses an empty short name, a path that is not a .do file, and a project named "autosave",
    // whose file name would be the autosave file's.
    if (p.ShortName.empty() || !endsWithUpper(path, ".DO") ||
        UpperCase(p.ShortName) == "AUTOSAVE") {
      return {false,
              state.text({"NICHT gespeichert: Dateiname inkorrekt",
                          "NON enregistré: Nom de fichier incorrect"}),
              std::nullopt};
    }
  }
  TextWriter out;
  WriteProject(out, state.data, state.ProgramTag);
  // On failure neither the status line nor the modified flag changes.
  if (FileStatus error = out.trySave(path)) {
    return {false, FileErrorMessage(saveErrorPrefix, path, *error, state.Language), error};
  }
  // An autosave leaves both untouched, so the project still shows as unsaved.
  if (state.app.AutosaveMode == 0) {
    state.app.StatusLine = state.text({"Datei  ", "Fichier  "}) + path +
                           state.text({"  gespeichert  ", "  enregistré  "}) + stamp.time;
    state.app.Modified = flagFalse;
  }
  return {true, "", std::nullopt};
}

}  // namespace orva
