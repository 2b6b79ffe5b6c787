// Start-up of the program: settings, catalog, usage standard, command line.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/program.h"

namespace orva {

// The kinds of building project ([0] none), as start-up puts them into the state.
extern const std::array<BiText, 5> artVorhabenList;

struct StartupResult {
  std::optional<std::string> fatalError;  // shown, then the program ends
  std::string projectPath;                // project named on the command line, "" if none
};

// Reads the program folder's files into `state` and interprets the command-line argument.
// `minuteOfDay` starts the autosave clock.
StartupResult StartUp(ProgramState& state, const std::string& programFolder,
                      const std::string& argument, int minuteOfDay);

// The project path in a command-line argument: surrounding double quotes removed when both are
// there; "" unless the path ends in ".do" (any letter case).
std::string ProjectPathFromArgument(const std::string& argument);

}  // namespace orva
