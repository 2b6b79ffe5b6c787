// A one-zone house as most projects are: its balance runs on every activation of the balance
// and graph windows, so it should cost next to nothing beside the work its few rows ask for.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "balance/balance.h"
#include "building/standarduse.h"
#include "building/volumes.h"
#include "files/projectfile.h"
#include "shell/startup.h"
#include "shell/summary.h"

namespace {

class NoQuestions : public orva::Asker {
 public:
  orva::Answer ask(const orva::Question& question) override { return question.defaultAnswer; }
};

// examples/Einfamilienhaus.do: 15 envelope rows, 12 components, one zone, no buffer zone.
std::unique_ptr<orva::ProgramState> singleFamilyHouse() {
  auto state = std::make_unique<orva::ProgramState>();
  const std::string source = ORVA_SOURCE_DIR;
  if (orva::StartUp(*state, source + "/data", "", 0).fatalError) std::abort();
  NoQuestions asker;
  if (!orva::ReadProjectHead(*state, source + "/examples/Einfamilienhaus.do", asker).ok) {
    std::abort();
  }
  orva::RefreshSummary(*state);
  orva::MessageLines lines;
  if (orva::NcalcVolumes(*state, lines) || orva::NcalcQth(*state)) std::abort();
  return state;
}

// After the first balance, the 886 rows after the list and the 138 empty slots are known blank
// until something writes them; /1 notes every row and slot before each balance, as after opening
// the file or turning the building, so that each balance looks at all of them again.
void BM_NcalcBalanceSingleFamilyHouse(benchmark::State& st) {
  const auto state = singleFamilyHouse();
  if (orva::NcalcBalance(*state).failure || state->data.project.Valid != orva::flagTrue) {
    st.SkipWithError("the example does not balance");
    return;
  }
  const bool everything = st.range(0) != 0;
  for (auto _ : st) {
    if (everything) {
      state->data.components.noteAll();
      state->data.envelopeRows.noteAll();
    }
    benchmark::DoNotOptimize(orva::NcalcBalance(*state));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_NcalcBalanceSingleFamilyHouse)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
