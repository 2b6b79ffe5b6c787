// The balance runs each time the balance or the graph window is activated: for the largest
// project, with the recompute of every component and of the envelope, it must not be noticed.
#include <benchmark/benchmark.h>

#include <memory>

#include "balance/balance.h"
#include "balance/balancefixture.h"
#include "balance/recompute.h"

namespace {

// 7 zones, 7 buffer zones, 901 rows, 150 components from layers, windows and ground, 6 horizon
// profiles, in each rotation state (-1, 0, +1). Every run recomputes everything from the inputs,
// so running again on the same project repeats the whole work.
void BM_NcalcBalanceLargestProject(benchmark::State& state) {
  const auto program = orva::test::largestProject();
  program->data.project.Rot22 = static_cast<std::int16_t>(state.range(0));
  if (orva::NcalcBalance(*program).failure || program->data.project.Valid != orva::flagTrue) {
    state.SkipWithError("the largest project does not balance");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(orva::NcalcBalance(*program));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (orva::envelopeRowMax + 1));
}
BENCHMARK(BM_NcalcBalanceLargestProject)->Arg(0)->Arg(1)->Arg(-1)->Unit(benchmark::kMicrosecond);

// What activating the balance window computes: zones and volumes, the airflow, then the balance.
void BM_RecomputeBalanceLargestProject(benchmark::State& state) {
  const auto program = orva::test::largestProject();
  const orva::BalanceOutcome first = orva::RecomputeBalance(*program);
  if (first.failure) {
    state.SkipWithError("the largest project does not recompute");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(orva::RecomputeBalance(*program));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RecomputeBalanceLargestProject)->Unit(benchmark::kMicrosecond);

}  // namespace
