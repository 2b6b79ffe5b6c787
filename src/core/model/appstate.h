// State of the running program around the project: file paths, dialogs, autosave, help.
#pragma once

#include <cstdint>
#include <string>

#include "model/capacity.h"

namespace orva {

// Kind of the next open dialog.
enum class FileDialogKind : std::int16_t {
  Project = 1,
  Climate = 2,
  Standard = 3,
  Predecessor = 4,
  Catalog = 5
};

struct AppState {
  std::string FilePath;  // current project file, "" when never saved or opened
  std::string OpenPath;  // path chosen in the last open dialog
  FileDialogKind DialogKind = FileDialogKind::Project;
  Flag Modified = flagFalse;
  std::int16_t AutosaveMode = 0;    // -1 while writing the autosave file
  std::int16_t AutosaveMinute = 0;  // minute of the day of the last autosave or start
  Flag KeepComponents = flagFalse;  // last answer to "Bauteile behalten ?"
  std::string HelpFile;
  std::int16_t GraphKind = 0;
  std::int16_t Copies = 0;
  std::string StatusLine;  // the main window's last file action
};

}  // namespace orva
