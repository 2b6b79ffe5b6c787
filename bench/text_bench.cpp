// Number texts are made for every list line and printed column; they must stay cheap.
#include <benchmark/benchmark.h>

#include "text/evalinput.h"
#include "text/number.h"

namespace {

void BM_FormatField(benchmark::State& state) {
  float v = 0.0853f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orva::FormatField(v, 8, 3));
    v += 1.37f;
  }
}
BENCHMARK(BM_FormatField);

void BM_EvalInput(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(orva::EvalInput("  12.5*3.1-4x2", 2));
}
BENCHMARK(BM_EvalInput);

void BM_FileRealText(benchmark::State& state) {
  float v = 1e-6f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orva::FileRealText(v));
    v *= 1.7f;
    if (v > 1e9f) v = 1e-6f;
  }
}
BENCHMARK(BM_FileRealText);

}  // namespace
