// The monthly heat balance of the whole project: components, envelope, both airflow passes per
// zone and month, buffer zones, limit values, heating power and the summaries.
#pragma once

#include <optional>
#include <string>

#include "model/program.h"
#include "text/bitext.h"

namespace orva {

struct BalanceOutcome {
  BiText status;                       // the status message; empty when the balance is valid
  std::optional<std::string> failure;  // "Fehler ..." of an arithmetic failure
};

// The balance's Ncalc: sets Project.Valid and writes every result into the project.
//
// It recomputes every component and the envelope first, and reads ProgramState.MonthDays (set
// at start-up) and Project.UnitFactor (set by the summary refresh). Checks write the status and
// clear Project.Valid; most let the balance go on, a zone without AE or persons' area and, under
// the older editions, a ground component without Uo end it. An arithmetic failure ends it with
// `failure` and Project.Valid cleared; results computed up to then stay, none is inf or NaN. A
// component or the envelope whose recompute fails this way ends the balance after the input
// checks, so that the status names what is wrong.
BalanceOutcome NcalcBalance(ProgramState& state);

}  // namespace orva
