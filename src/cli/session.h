// Opening a project for a sub-command, and the recompute that runs before the balance is shown.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "balance/balance.h"
#include "commands.h"
#include "model/program.h"

namespace orva::cli {

// Reads a project file (any version, or a predecessor file) into a fresh state; reports a read
// error on stderr and returns nullptr.
// `tag`, when given, receives the file's first line.
std::unique_ptr<ProgramState> openProject(const std::string& path, const Options& options,
                                          std::string* tag = nullptr);

// What the program recomputes before it shows the balance: zones and volumes, the thermally
// effective airflow, then the balance with its components and envelope. nullopt after an
// arithmetic failure, which is reported on stderr.
std::optional<BalanceOutcome> recompute(ProgramState& state);

}  // namespace orva::cli
