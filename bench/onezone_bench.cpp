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

void BM_NcalcBalanceSingleFamilyHouse(benchmark::State& st) {
  const auto state = singleFamilyHouse();
  if (orva::NcalcBalance(*state).failure || state->data.project.Valid != orva::flagTrue) {
    st.SkipWithError("the example does not balance");
    return;
  }
  for (auto _ : st) {
    benchmark::DoNotOptimize(orva::NcalcBalance(*state));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_NcalcBalanceSingleFamilyHouse)->Unit(benchmark::kMicrosecond);

}  // namespace
