// The rules of the two configuration windows that are no project edit: saving a climate station
// from the climate window, and the program settings window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "files/climateedit.h"
#include "model/program.h"
#include "shell/filecommands.h"
#include "text/bitext.h"

namespace orva {

// ---- Climate window

// "&OK": the checks of the grid, then the take-over. The climate belongs to the project, so
// data that differ from the project's mark it modified: leaving without saving warns.
ClimateCheck DefineClimate(ProgramState& state, const ClimateGrid& grid);

// ---- Climate window: "&Speichern..."

// The save dialog: title, filter and the proposed file program folder + "M-" + station + ".txt".
// A station name holding a path separator would propose a file elsewhere; such characters
// become "-" in the proposal.
FileDialogRequest ClimateSaveRequest(const ProgramState& state);

struct ClimateSaveResult {
  std::string label;                   // the window's file label
  std::optional<std::string> failure;  // "Fehler beim Speichern von " ... for a message box
};

// Asks for the file and writes the project's climate data; nullopt when the dialog was
// cancelled.
std::optional<ClimateSaveResult> SaveClimateCommand(const ProgramState& state,
                                                    FileChooser& chooser);

// ---- Program settings window (frmBenutz)

std::string SettingsCaption(const ProgramState& state);
inline const BiText settingsHelpFile{"2_Administration.hlp", "2 Administration.hlp"};
inline const BiText fontFieldHelp{" F1 = Hilfe      F2 = Schrift wählen",
                                  " F1 = Aide      F2 = Sélection caractères"};
inline const BiText folderFieldHelp{" F1 = Hilfe      F2 = Pfade",
                                    " F1 = Aide      F2 = Chemins d'accès"};
inline const BiText boldText{"Fett", "Gras"};
inline const BiText regularText{"Standard", "Standard"};

// A margin follows the typed text only while its magnitude is below 32000; the value is rounded
// to a whole number. False when the margin stays as it was.
bool TypeMargin(std::int16_t& margin, const std::string& typed, char decimalSeparator);

// The page length as a real; 0 when the text is no number.
float TypePageLength(const std::string& typed, char decimalSeparator);

// The folder of a chosen file: the path up to and including its last "\", "/" or ":".
std::string FolderOfChosenFile(const std::string& path);

// The open dialog of F2 in a folder field (`predecessor`: the Sovik folder).
FileDialogRequest FolderDialogRequest(const ProgramState& state, bool predecessor);

// The print fonts' sizes: the normal (fixed-pitch) font 7 to 12 points, the title font 8 to 14.
float LimitFontSize(float points, bool titleFont);

// Address fields: telephone and e-mail ([3], [5], [9], [11]) take 38 characters, the others 90.
int ArpvMaxLength(int index);
bool ArpvHasField(int index);

// "&Speichern": writes Usero.txt in the program folder; the message label's text, path +
// " gespeichert" / " enregistré", or path + " " + the error description.
struct SettingsSaveResult {
  std::string message;
  bool saved = false;
};
SettingsSaveResult SaveSettingsCommand(const ProgramState& state);

}  // namespace orva
