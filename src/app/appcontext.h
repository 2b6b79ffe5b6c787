// What every window of the program works with: the state, the questions and the printer.
#pragma once

#include <functional>
#include <memory>

#include "model/program.h"
#include "printing.h"
#include "shell/question.h"

class QPrinter;

namespace orva::app {

// Owned by the main window and handed to every secondary window, which it outlives. Tests put
// a scripted asker and a printer chooser without a dialog in here.
class AppContext {
 public:
  AppContext(ProgramState& state, Asker& asker);
  ~AppContext();
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  ProgramState& state;
  Asker& asker;
  PrinterChooser choosePrinter = runPrintDialog;

  // Writes the project to the autosave file; without it an autosave loses nothing but saves
  // nothing either (tests that do not care).
  std::function<void(ProgramState&)> saveAutosave;
  // Hours × 60 + minutes of now, for the autosave rule; tests set the clock.
  std::function<int()> minuteOfDay = currentMinuteOfDay;

  static int currentMinuteOfDay();

  // The printer of the last printer dialog; a print command prints to it after the dialog.
  QPrinter& printer();

 private:
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace orva::app
