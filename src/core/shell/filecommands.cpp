// The file commands of the main window.
#include "shell/filecommands.h"

#include <memory>

#include "files/catalogfile.h"
#include "files/climatefile.h"
#include "files/standardfile.h"
#include "shell/newexit.h"

namespace orva {

namespace {

bool endsWithSeparator(const std::string& folder) {
  return !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
}

std::string inFolder(const std::string& folder, const std::string& name) {
  return endsWithSeparator(folder) ? folder + name : folder + "/" + name;
}

void tell(ProgramState& state, Asker& asker, const std::string& text) {
  if (!text.empty()) asker.ask({state.ProgramTag, {text, text}, Buttons::Ok, Answer::Ok, false});
}

// The shared open dialog: the chosen path becomes AppState.OpenPath. A chosen climate, standard
// or catalog file leaves the modified flag alone, since the project itself stays open.
bool chooseFile(ProgramState& state, FileChooser& chooser, FileDialogKind kind) {
  state.app.DialogKind = kind;
  const std::optional<std::string> path = chooser.choose(OpenDialogRequest(state, kind));
  if (!path) return false;
  state.app.OpenPath = *path;
  DeriveShortName(state);
  if (kind == FileDialogKind::Project || kind == FileDialogKind::Predecessor) {
    state.app.Modified = flagFalse;
  }
  return true;
}

std::string projectFolder(const ProgramState& state, const std::string& setting) {
  return setting.empty() ? state.programFolder : setting;
}

}  // namespace

FileDialogRequest OpenDialogRequest(const ProgramState& state, FileDialogKind kind) {
  const bool fr = state.french();
  FileDialogRequest request;
  request.initialPath = state.app.OpenPath;
  switch (kind) {
    case FileDialogKind::Project:
      request = {fr ? "      Ouvrir ORVA" : "      Oeffnen ORVA",
                 fr ? "Fichiers ORVA  *.do" : "ORVA-Dateien  *.do", "*.do", request.initialPath};
      break;
    case FileDialogKind::Climate:
      request = {fr ? "      Ouvrir Météo" : "      Oeffnen Meteo",
                 fr ? "Fichiers météo  M-*.txt" : "Meteodateien  M-*.txt", "M-*.txt",
                 request.initialPath};
      break;
    case FileDialogKind::Standard:
      request = {fr ? "      Ouvrir Standard" : "      Oeffnen Standard",
                 fr ? "Fichiers standard  Standard*.txt" : "Standarddateien  Standard*.txt",
                 "Standard*.txt", request.initialPath};
      break;
    case FileDialogKind::Predecessor:
      request = {fr ? "      Ouvrir SOVIK" : "      Oeffnen SOVIK",
                 fr ? "Fichiers SOVIK  *.ds" : "SOVIK-Dateien  *.ds", "*.ds", request.initialPath};
      break;
    case FileDialogKind::Catalog:
      request = {fr ? "      Ouvrir catalogue matériaux" : "      Oeffnen Baustoffkatalog",
                 fr ? "Catalogues matériaux  *at.txt" : "Baustoffkataloge  *at.txt", "*at.txt",
                 request.initialPath};
      break;
  }
  request.title = state.ProgramTag + request.title;
  return request;
}

namespace {

// Reads into `fresh`, which takes the place of `state` only when the whole file was read.
void readAndReplace(ProgramState& state, std::unique_ptr<ProgramState> fresh, Asker& asker,
                    const std::string& path) {
  const FileOutcome outcome = ReadProjectHead(*fresh, path, asker);
  if (outcome.ok) state = std::move(*fresh);
  tell(state, asker, outcome.message);
}

// New, the dialog and the read of Open and of the predecessor import, all on a copy of the
// state: a failed read leaves the previous project, its file and the summary as they were.
void openReplacing(ProgramState& state, Asker& asker, FileChooser& chooser, FileDialogKind kind,
                   const std::string& folderSetting, const char* pattern) {
  auto fresh = std::make_unique<ProgramState>(state);
  if (!NewProject(*fresh, asker, NewMode::ForOpen)) return;
  fresh->app.OpenPath = inFolder(projectFolder(*fresh, folderSetting), pattern);
  if (!chooseFile(*fresh, chooser, kind)) {
    // Cancelling the dialog still leaves the project New cleared, as it always has.
    state = std::move(*fresh);
    return;
  }
  const std::string path = fresh->app.OpenPath;
  readAndReplace(state, std::move(fresh), asker, path);
}

}  // namespace

void OpenProjectFile(ProgramState& state, Asker& asker, const std::string& path) {
  readAndReplace(state, std::make_unique<ProgramState>(state), asker, path);
}

void OpenProjectCommand(ProgramState& state, Asker& asker, FileChooser& chooser) {
  openReplacing(state, asker, chooser, FileDialogKind::Project, state.settings.PathK, "*.do");
}

void SaveCommand(ProgramState& state, Asker& asker, const SaveStamp& stamp) {
  tell(state, asker, SaveProject(state, stamp).message);
}

void SaveAsCommand(ProgramState& state, Asker& asker, FileChooser& chooser,
                   const SaveStamp& stamp) {
  const bool fr = state.french();
  const FileDialogRequest request{
      state.ProgramTag + (fr ? "      Enregistrer sous" : "      Speichern unter"),
      fr ? "Fichiers ORVA  *.do" : "ORVA-Dateien  *.do", "*.do", ProposedSaveName(state), true};
  const std::optional<std::string> path = chooser.choose(request);
  if (!path) return;
  state.app.FilePath = *path;
  SaveCommand(state, asker, stamp);
}

void SaveAutosave(ProgramState& state, Asker& asker, const SaveStamp& stamp) {
  const std::int16_t mode = state.app.AutosaveMode;
  state.app.AutosaveMode = -1;
  SaveCommand(state, asker, stamp);
  state.app.AutosaveMode = mode;
}

void OpenClimateCommand(ProgramState& state, Asker& asker, FileChooser& chooser) {
  state.app.OpenPath = inFolder(state.programFolder, "M-*.txt");
  if (!chooseFile(state, chooser, FileDialogKind::Climate)) return;
  const std::string& path = state.app.OpenPath;
  // A broken file must not leave a station mixed of two.
  ClimateData climate = state.data.climate;
  if (FileStatus error = ReadClimate(path, climate)) {
    tell(state, asker, FileErrorMessage(openErrorPrefix, path, *error, state.Language));
    return;
  }
  state.data.climate = std::move(climate);
  ClimateOpened(state, path);
  // The climate belongs to the project: leaving without saving must warn.
  state.app.Modified = flagTrue;
}

void OpenStandardCommand(ProgramState& state, Asker& asker, FileChooser& chooser) {
  state.app.OpenPath = inFolder(state.programFolder, "Standard*.txt");
  if (!chooseFile(state, chooser, FileDialogKind::Standard)) return;
  const std::string& path = state.app.OpenPath;
  auto standard = std::make_unique<UsageStandard>(state.data.standard);
  if (FileStatus error = ReadStandard(path, *standard)) {
    tell(state, asker, FileErrorMessage(openErrorPrefix, path, *error, state.Language));
    return;
  }
  state.data.standard = std::move(*standard);
  state.app.Modified = flagTrue;
  if (StandardOpened(state, path)) tell(state, asker, state.text(standardCheckText));
}

void ImportPredecessorCommand(ProgramState& state, Asker& asker, FileChooser& chooser) {
  openReplacing(state, asker, chooser, FileDialogKind::Predecessor, state.settings.PathW, "*.ds");
}

void LoadCatalogCommand(ProgramState& state, Asker& asker, FileChooser& chooser) {
  state.app.OpenPath = inFolder(state.programFolder, "*at.txt");
  if (!chooseFile(state, chooser, FileDialogKind::Catalog)) return;
  const std::string& path = state.app.OpenPath;
  // Cleared first and filled from the file, but in a copy: a broken file keeps the catalog.
  auto catalog = std::make_unique<Catalog>();
  if (FileStatus error = ReadCatalog(path, *catalog)) {
    tell(state, asker, FileErrorMessage(openErrorPrefixAscii, path, *error, state.Language));
    return;
  }
  state.data.materials = std::move(*catalog);
  state.app.StatusLine = "Datei  " + path + "  geöffnet";
  for (int i = 1; i <= componentMax; ++i) {
    Component& c = state.data.components[i];
    if (c.Wahl == 0 || c.Wahl == 5) c.Valid = flagFalse;
  }
  state.data.project.Valid = flagFalse;
  state.app.Modified = flagTrue;
}

}  // namespace orva
