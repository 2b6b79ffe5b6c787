// libFuzzer target: whatever project file opens, the full recompute (zones and volumes, effective
// airflow, heat balance) ends without a crash and leaves no inf or NaN in any stored value.
#include <string>

#include "balance/balance.h"
#include "building/standarduse.h"
#include "building/volumes.h"
#include "fuzzfiles.h"
#include "model/messagelines.h"
#include "shell/summary.h"

using namespace orva;
using fuzz::requireFinite;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::writeInput("input.do", data, size);
  auto state = fuzz::freshState();
  state->MonthDays = monthDaysOfYear;
  fuzz::FixedAsker asker(Answer::No);
  if (!ReadProjectHead(*state, path, asker).ok) return 0;
  RefreshSummary(*state);
  requireFinite(state->data, "the reader stores no inf or NaN");

  // An arithmetic failure ends a step with its message; what matters is what stays stored.
  MessageLines lines;
  const auto volumes = NcalcVolumes(*state, lines);
  fuzz::require(!volumes || volumes->rfind("Fehler ", 0) == 0, "volumes fail with Fehler",
                volumes.value_or(""));
  const auto qth = NcalcQth(*state);
  fuzz::require(!qth || qth->rfind("Fehler ", 0) == 0, "qth fails with Fehler", qth.value_or(""));
  const BalanceOutcome outcome = NcalcBalance(*state);
  fuzz::require(!outcome.failure || outcome.failure->rfind("Fehler ", 0) == 0,
                "the balance fails with Fehler", outcome.failure.value_or(""));
  fuzz::require(!outcome.failure || state->data.project.Valid != flagTrue,
                "a failed balance is not valid");
  requireFinite(state->data, "the recompute stores no inf or NaN");
  return 0;
}
