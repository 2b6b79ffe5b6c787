// The exports run once per menu command; even for a project that uses every capacity they must
// finish before the user notices a pause.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "export/geak.h"
#include "export/materials.h"
#include "projectgen.h"

namespace {

// The shipped template lies next to the benchmark, in the program folder of the build.
std::string programFolder() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().string();
}

class Silent : public orva::Asker {
 public:
  orva::Answer ask(const orva::Question& q) override { return q.defaultAnswer; }
};

// 901 envelope rows of random sizes in one zone: several hundred openings, most without a wall.
void BM_FillGeak(benchmark::State& state) {
  const auto program = orva::test::ProjectGenerator(1).largest();
  program->data.project.ZoneCount = 1;
  const auto empty = std::make_unique<orva::LineStore>();
  empty->load(orva::ReadTemplate(programFolder() + "/" + orva::geakTemplateName));
  Silent asker;
  auto store = std::make_unique<orva::LineStore>();
  for (auto _ : state) {
    *store = *empty;
    benchmark::DoNotOptimize(orva::FillGeak(*program, *store, asker));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillGeak)->Unit(benchmark::kMillisecond);

void BM_MaterialExtract(benchmark::State& state) {
  const auto program = orva::test::ProjectGenerator(1).largest();
  for (orva::Component& c : program->data.components) {
    for (auto& codes : c.Co) {
      for (std::int16_t& code : codes) code = static_cast<std::int16_t>(code % 1201);
    }
  }
  for (auto _ : state) {
    const orva::MaterialQuantities q = orva::ComputeMaterialQuantities(program->data);
    benchmark::DoNotOptimize(orva::MaterialExtractText(program->data, q, "01.01.2026", '.'));
  }
}
BENCHMARK(BM_MaterialExtract)->Unit(benchmark::kMillisecond);

}  // namespace
