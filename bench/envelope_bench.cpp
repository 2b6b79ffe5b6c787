// The envelope computation runs after every field of the envelope list and at the start of each
// balance: over 901 rows it must stay far below what a user notices.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "envelope/envelopefixture.h"
#include "envelope/rows.h"
#include "envelope/transmission.h"
#include "projectgen.h"

namespace {

void runNcalc(benchmark::State& state, orva::ProgramState& program) {
  orva::MessageLines lines;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orva::NcalcEnvelope(program, lines));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (orva::envelopeRowMax + 1));
}

// Random values of every magnitude: most rows end in a check message.
void BM_NcalcEnvelopeGenerated(benchmark::State& state) {
  const auto program = orva::test::ProjectGenerator(7).largest();
  runNcalc(state, *program);
}
BENCHMARK(BM_NcalcEnvelopeGenerated);

// A building whose 901 rows are all valid, with windows of other sizes and angle shading, in
// each rotation state (-1, 0, +1).
void BM_NcalcEnvelopeFullBuilding(benchmark::State& state) {
  const auto program = orva::test::fullBuilding(static_cast<int>(state.range(0)));
  runNcalc(state, *program);
}
BENCHMARK(BM_NcalcEnvelopeFullBuilding)->Arg(-1)->Arg(0)->Arg(1);

// What leaving a field of the envelope list costs the core: the typed length stored into a row
// in the middle of the full list, the recompute and the modification check.
void BM_EnterFieldFullBuilding(benchmark::State& state) {
  const auto program = orva::test::fullBuilding(0);
  orva::EnvelopeCursor cursor;
  orva::LoadEnvelope(*program, cursor);
  cursor.row = 450;
  orva::MessageLines lines;
  orva::ActivateEnvelope(*program, cursor, lines);
  int i = 0;
  for (auto _ : state) {
    const std::string typed = (++i % 2) ? "12.5" : "3*4";
    benchmark::DoNotOptimize(orva::EnterField(*program, cursor, orva::RowField::Lt, typed, lines));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_EnterFieldFullBuilding)->Unit(benchmark::kMicrosecond);

}  // namespace
