// Recomputing component limit values.
#include "components/limits.h"

namespace orva {

void RecomputeComponentLimits(ProgramState& state) {
  for (int i = 1; i <= componentMax; ++i) {
    const Component& c = state.data.components[i];
    if (c.LimitCode > 0 && c.Umax[0] > 0) state.app.Modified = flagTrue;
  }
}

}  // namespace orva
