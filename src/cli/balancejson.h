// Every stored balance result of a project as JSON, for scripts that check or compare projects.
#pragma once

#include <string>

#include "model/program.h"

namespace orva::cli {

// Per zone and for the building (zone 0): the monthly arrays (index 0 = year), the annual and
// power results, the validity flags and the balance's status message, with the unit of each
// value. Values are the stored singles, written with the digits that read back to the same
// single.
std::string balanceJson(const ProgramState& state, const std::string& status);

}  // namespace orva::cli
