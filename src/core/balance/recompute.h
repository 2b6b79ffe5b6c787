// The recompute that runs whenever the balance is shown: the balance window's activation and
// the command line's compute and balance do the same steps in the same order.
#pragma once

#include "balance/balance.h"
#include "model/program.h"

namespace orva {

// Zones and volumes, the thermally effective airflow of the standard use, then the balance with
// every component and the envelope. An arithmetic failure of any step ends the recompute with
// `failure` set (the balance is then not valid); the status is the balance's own message.
BalanceOutcome RecomputeBalance(ProgramState& state);

}  // namespace orva
