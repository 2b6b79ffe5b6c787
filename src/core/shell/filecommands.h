// The main window's file commands: open, save, save as, climate, usage standard, predecessor
// import and another material catalog.
#pragma once

#include <optional>
#include <string>

#include "files/projectfile.h"
#include "model/program.h"
#include "shell/question.h"

namespace orva {

struct FileDialogRequest {
  std::string title;
  std::string filterName;   // "ORVA-Dateien  *.do"
  std::string pattern;      // "*.do"
  std::string initialPath;  // a folder and a file name or pattern
  bool save = false;        // a save dialog asks before it overwrites
};

// The window front end shows a file dialog; tests choose from a script. nullopt = cancelled.
class FileChooser {
 public:
  virtual ~FileChooser() = default;
  virtual std::optional<std::string> choose(const FileDialogRequest& request) = 0;
};

// Title and filter of the open dialog of a kind, starting at AppState.OpenPath.
FileDialogRequest OpenDialogRequest(const ProgramState& state, FileDialogKind kind);

// Each command shows its own messages through the asker; the caller refreshes the main window.
// Open, the predecessor import and OpenProjectFile replace the state only after a complete read.
void OpenProjectCommand(ProgramState& state, Asker& asker, FileChooser& chooser);
void OpenProjectFile(ProgramState& state, Asker& asker, const std::string& path);
void SaveCommand(ProgramState& state, Asker& asker, const SaveStamp& stamp);
void SaveAsCommand(ProgramState& state, Asker& asker, FileChooser& chooser, const SaveStamp& stamp);
void OpenClimateCommand(ProgramState& state, Asker& asker, FileChooser& chooser);
void OpenStandardCommand(ProgramState& state, Asker& asker, FileChooser& chooser);
void ImportPredecessorCommand(ProgramState& state, Asker& asker, FileChooser& chooser);
void LoadCatalogCommand(ProgramState& state, Asker& asker, FileChooser& chooser);

// The autosave file the exit confirmation and the autosave rule write.
void SaveAutosave(ProgramState& state, Asker& asker, const SaveStamp& stamp);

}  // namespace orva
