// The project file (*.do): save, open in every format version from 40 on, and the short name.
#pragma once

#include <optional>
#include <string>

#include "files/fileerror.h"
#include "files/textfile.h"
#include "model/program.h"
#include "shell/question.h"

namespace orva {

inline const std::string autosaveFileName = "autosave.do";

// Today's date "dd.mm.yyyy" and time "hh:mm", given by the caller so that saves are repeatable.
struct SaveStamp {
  std::string date;
  std::string time;
};

// The outcome of a file command: the message to show ("" when none), and what went wrong with
// the file, for callers that word the message themselves.
struct FileOutcome {
  bool ok = false;
  std::string message;
  std::optional<FileError> error;
};

// Every section of the project in the current format.
void WriteProject(TextWriter& out, const ProjectData& data, const std::string& programTag);

// Saves to AppState.FilePath, or to the program folder's autosave file while
// AppState.AutosaveMode is set; refuses names that are no project file of their own.
FileOutcome SaveProject(ProgramState& state, const SaveStamp& stamp);

// The name "Save as" offers: the project file itself, or a name in the project folder (the
// program folder when none is set) when the project has no project file yet.
std::string ProposedSaveName(const ProgramState& state);

// Reads a project file (or the head of a predecessor file) into the project, which New has
// cleared. On an error the project keeps what was read, but the file path, the status line and
// the short name stay as they were; callers read into a copy of the state and keep it only on
// success (OpenProjectFile). A file of a newer format version is refused.
// The asker answers the questions of a predecessor import.
// `tag`, when given, receives the file's first line, so that a caller need not read it again.
FileOutcome ReadProjectHead(ProgramState& state, const std::string& path, Asker& asker,
                            std::string* tag = nullptr);

// The base name of the current project file, or of an opened predecessor file.
void DeriveShortName(ProgramState& state);

// The format version in the first line of a project file: "ORVA-S-55" gives 55.
int FileVersionOf(const std::string& tag);

}  // namespace orva
