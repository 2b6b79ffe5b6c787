// What the template exports share: the template, the file written next to the project, the
// status line, and the messages of their failures.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/fileerror.h"
#include "model/program.h"
#include "shell/question.h"
#include "text/bitext.h"

namespace orva {

// What an export command did; `path` is the file written. An export that is refused (a check
// failed, no project file yet, too many elements) differs from one whose file failed.
struct ExportResult {
  bool written = false;
  bool refused = false;
  std::string path;
};

inline const BiText saveProjectFirst{"Objekt zuerst speichern !", "Enregistrez d'abord cet objet"};
inline const BiText exportTooLong{
    "Die Exportdatei hätte mehr als 3000 Zeilen: nichts gespeichert",
    "Le fichier d'exportation dépasserait 3000 lignes : rien n'a été enregistré"};

// A file of the program folder.
std::string ProgramFile(const ProgramState& state, const std::string& name);

// The first `maxLines` lines of a Windows-1252 template (all when maxLines is 0). Throws
// FileError.
std::vector<std::string> ReadTemplate(const std::string& path, int maxLines = 0);

// The project file's path less its three-character extension ".do", followed by `ending`; ""
// when the project has no file yet.
std::string ExportPath(const ProgramState& state, const std::string& ending);

// Writes the lines as the project is saved: a failed write leaves an earlier file as it was.
FileStatus WriteLines(const std::vector<std::string>& lines, const std::string& path);

// "Datei  " path "  gespeichert  " time on the main window's status line.
void ReportSaved(ProgramState& state, const std::string& path, const std::string& time);

// A message box with the program tag as its title.
void Tell(const ProgramState& state, Asker& asker, const BiText& text);

// "Fehler beim Speichern von " path ": " description, in a message box.
void TellSaveError(const ProgramState& state, Asker& asker, const std::string& path,
                   const BiText& description);

// The nearest whole number (halves to even) as text, for areas and demands.
std::string WholeText(double x);

}  // namespace orva
