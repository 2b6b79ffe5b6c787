// The checks of a proof kind before its documents may be printed, and what they enable.
#pragma once

#include <cstdint>
#include <string>

#include "model/program.h"
#include "text/bitext.h"

namespace orva {

struct LevelCheck {
  BiText message;  // the failed checks, one after the other; empty = clean
  bool componentIncorrect = false;
  // The buttons of the print window.
  bool cmdBauteile = true;
  bool cmdHeizwaerme = true;
  bool cmdTitel = true;  // also cmdEnergie
  bool cmdBaukat = true;
  BiText docWord;  // for a clean check; the job's DocWord stays as it is at level 0
  bool clean() const { return message.de.empty(); }
};

// Runs the checks of `level` (0..4) in their order.
LevelCheck CheckLevel(const ProgramState& state, int level);

// True when the climate data do not fit the usage standard or were edited.
bool ClimateChanged(const ProgramState& state);

}  // namespace orva
