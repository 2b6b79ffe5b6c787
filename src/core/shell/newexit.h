// New project, exit, print refusal and the autosave rule of the main window.
#pragma once

#include <functional>

#include "model/program.h"
#include "shell/question.h"

namespace orva {

// New asks whether to keep the components; Open and the predecessor import do not.
enum class NewMode { Menu, ForOpen };

// Runs New; false when the user cancelled or refused, with the project unchanged.
bool NewProject(ProgramState& state, Asker& asker, NewMode mode);

enum class ExitChoice { Stay, Quit, SaveAutosaveAndQuit };
ExitChoice AskExit(const ProgramState& state, Asker& asker);

// The print command refuses a project still named "autosave"; the message to show, if refused.
bool PrintRefused(const ProgramState& state);
extern const BiText printRefusedText;

// Saves to the autosave file when the project is modified and ten minutes have passed since the
// last autosave; `minuteOfDay` is hours × 60 + minutes of now.
void CheckAutosave(ProgramState& state, int minuteOfDay,
                   const std::function<void(ProgramState&)>& saveAutosave);

}  // namespace orva
