// The U-value and glass fraction of a window component from glazing, frame and glass edge.
#pragma once

#include "model/messagelines.h"
#include "model/program.h"

namespace orva {

// The window step of ComputeComponent; false when it ends the computation early. Throws
// ArithmeticError.
bool ComputeWindow(ProgramState& state, int i, MessageLines& lines);

}  // namespace orva
