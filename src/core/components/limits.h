// Component limit values that depend on the usage standard, the climate and the zones' use.
#pragma once

#include "model/messagelines.h"
#include "model/program.h"

namespace orva {

// The limit value Component.Umax of component i, the last step of ComputeComponent. Throws
// ArithmeticError.
void NcalcGrenzwert(ProgramState& state, int i, MessageLines& lines);

// After the usage standard, the climate or the room temperatures changed: every component with a
// limit code and a limit value takes the new conditions, and the project counts as modified.
void RecomputeComponentLimits(ProgramState& state);

}  // namespace orva
