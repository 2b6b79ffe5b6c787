// The U-value of components in contact with the ground (floor on ground, edge insulation,
// wall against earth).
#pragma once

#include "model/messagelines.h"
#include "model/program.h"

namespace orva {

// The ground step of ComputeComponent, after the layered computation; false when it ends the
// computation early. Throws ArithmeticError.
bool ComputeGround(ProgramState& state, int i, MessageLines& lines);

}  // namespace orva
