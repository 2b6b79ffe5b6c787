// The recompute that runs whenever the balance is shown.
#include "balance/recompute.h"

#include "building/standarduse.h"
#include "building/volumes.h"
#include "model/messagelines.h"

namespace orva {

BalanceOutcome RecomputeBalance(ProgramState& state) {
  // The volumes' own messages belong to their window; the balance reports what still matters.
  MessageLines volumeLines;
  std::optional<std::string> failure = NcalcVolumes(state, volumeLines);
  if (!failure) failure = NcalcQth(state);
  if (failure) {
    state.data.project.Valid = flagFalse;
    return {{}, failure};
  }
  return NcalcBalance(state);
}

}  // namespace orva
