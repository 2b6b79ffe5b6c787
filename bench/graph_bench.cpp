// Every graph of the largest project drawn to the SVG writer: the graph window redraws on each
// activation, zoom, step and resize, so a drawing must stay well inside one frame (16 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "balance/balance.h"
#include "balance/balancefixture.h"
#include "graphs/graph.h"
#include "graphs/svgsurface.h"

namespace {

void BM_GraphToSvgLargestProject(benchmark::State& state) {
  const auto program = orva::test::largestProject();
  if (orva::NcalcBalance(*program).failure) {
    state.SkipWithError("the largest project does not balance");
    return;
  }
  orva::graphs::GraphView view;
  view.kind = static_cast<int>(state.range(0));
  orva::graphs::PrepareView(*program, view, true);
  auto arrays = std::make_unique<orva::graphs::WorkingArrays>();
  const orva::graphs::Date day{15, 1, 2026};
  for (auto _ : state) {
    orva::graphs::SvgSurface svg;
    orva::graphs::DrawGraph(*program, view, *arrays, svg, day);
    benchmark::DoNotOptimize(svg.document());
  }
}
BENCHMARK(BM_GraphToSvgLargestProject)
    ->Arg(6)
    ->Arg(7)
    ->Arg(12)
    ->Arg(14)
    ->Arg(16)
    ->Arg(18)
    ->Arg(50)
    ->Arg(60)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
