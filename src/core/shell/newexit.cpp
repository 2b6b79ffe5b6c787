// New, Exit, the print refusal and the autosave rule.
#include "shell/newexit.h"

#include "model/project.h"
#include "text/utf8.h"

namespace orva {

// The message the front end shows when PrintRefused returns true.
const BiText printRefusedText{"Objekt zuerst speichern !", "Enregistrez d'abord cet objet"};

// Nothing is reset until every question has been answered. In Menu mode with a non-empty project,
// the first question offers to keep the components and defaults to No; Cancel aborts. The second
// question has an error icon and must be answered Yes. It comes whenever the project is modified,
// or for Open whenever Obj[0] holds text.
bool NewProject(ProgramState& state, Asker& asker, NewMode mode) {
  AppState& app = state.app;
  const std::string title = state.text({"Neues Projekt", "Nouveau projet"});
  if (mode == NewMode::Menu && !IsProjectEmpty(state.data)) {
    const Answer keep = asker.ask({title,
                                   {"Bauteile behalten ?", "Garder les éléments ?"},
                                   Buttons::YesNoCancel,
                                   Answer::No,
                                   false});
    if (keep == Answer::Cancel) return false;
    // Only this path sets KeepComponents. ForOpen, and Menu with an empty project, reset with
    // whatever value the flag already holds.
    app.KeepComponents = toFlag(keep == Answer::Yes);
  }
  const std::string& name = state.data.project.ShortName;
  if (app.Modified == flagTrue ||
      (mode == NewMode::ForOpen && !state.data.project.Obj[0].empty())) {
    const BiText question{"Residente Daten " + name + " löschen?",
                          "Supprimer les données résidentes " + name + " ?"};
    if (asker.ask({title, question, Buttons::YesNo, Answer::No, true}) != Answer::Yes) return false;
  }
  // Paths, short name and status are cleared and Modified drops to false, so a following New or
  // Exit asks nothing more.
  ResetProject(state.data, app.KeepComponents == flagTrue);
  app.OpenPath.clear();
  app.FilePath.clear();
  state.data.project.ShortName.clear();
  app.StatusLine.clear();
  app.Modified = flagFalse;
  return true;
}

// A modified project gets the warning with an error icon and default No, and Yes means save the
// autosave file before quitting. An unmodified project gets a plain question whose default is Yes.
ExitChoice AskExit(const ProgramState& state, Asker& asker) {
  const std::string title = state.ProgramTag + state.text({"      Beenden", "      Fermer"});
  if (state.app.Modified == flagTrue) {
    const BiText warning{"Achtung, nicht gespeicherte Daten gehen verloren.\rBeenden ?",
                         "Attention, les données non enregistrées seront perdues.\rFermer ?"};
    return asker.ask({title, warning, Buttons::YesNo, Answer::No, true}) == Answer::Yes
               ? ExitChoice::SaveAutosaveAndQuit
               : ExitChoice::Stay;
  }
  return asker.ask({title, {"Beenden ?", "Fermer ?"}, Buttons::YesNo, Answer::Yes, false}) ==
                 Answer::Yes
             ? ExitChoice::Quit
             : ExitChoice::Stay;
}

bool PrintRefused(const ProgramState& state) {
  // UpperCase makes the match case-blind: "autosave" and "AutoSave" are both refused, while an
  // empty name is not.
  return UpperCase(state.data.project.ShortName) == "AUTOSAVE";
}

// With AutosaveMinute 600 (10:00) and the project modified, a call at 610 does not save and one at
// 611 does. After a save the clock restarts at 611. The clock moves even when saveAutosave is
// empty. While the callback runs it sees AutosaveMode -1.
void CheckAutosave(ProgramState& state, int minuteOfDay,
                   const std::function<void(ProgramState&)>& saveAutosave) {
  AppState& app = state.app;
  if (app.Modified == flagTrue && minuteOfDay > app.AutosaveMinute + 10) {
    app.AutosaveMode = -1;
    if (saveAutosave) saveAutosave(state);
    app.AutosaveMode = 0;
    app.AutosaveMinute = static_cast<std::int16_t>(minuteOfDay);
  } else {
    app.AutosaveMinute = 0;
  }
}

}  // namespace orva
