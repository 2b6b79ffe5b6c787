// Opening and saving the largest project the model holds: both run on every open, save and
// autosave, so they must stay well below what a user notices.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "files/projectfile.h"
#include "projectgen.h"
#include "shell/filecommands.h"

namespace {

// The largest project, saved once into a folder of its own that goes with the process.
class LargestProject {
 public:
  LargestProject()
      : folder_(std::filesystem::temp_directory_path() /
                ("orva-bench-" + std::to_string(std::random_device{}()))),
        state_(orva::test::ProjectGenerator(7).largest()) {
    std::filesystem::create_directories(folder_);
    state_->programFolder = folder_.string();
    state_->app.FilePath = (folder_ / "gross.do").string();
    if (!orva::SaveProject(*state_, stamp).ok) std::abort();
  }
  ~LargestProject() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  orva::ProgramState& state() { return *state_; }
  std::string path() const { return (folder_ / "gross.do").string(); }

  static inline const orva::SaveStamp stamp{"13.12.2026", "10:15"};

 private:
  std::filesystem::path folder_;
  std::unique_ptr<orva::ProgramState> state_;
};

LargestProject& largest() {
  static LargestProject project;
  return project;
}

class NoQuestions : public orva::Asker {
 public:
  orva::Answer ask(const orva::Question& question) override { return question.defaultAnswer; }
};

void BM_ReadProjectHead(benchmark::State& state) {
  const std::string path = largest().path();
  auto target = std::make_unique<orva::ProgramState>();
  target->ProgramTag = orva::programTag;
  NoQuestions asker;
  for (auto _ : state) {
    const orva::FileOutcome outcome = orva::ReadProjectHead(*target, path, asker);
    if (!outcome.ok) state.SkipWithError(outcome.message.c_str());
    benchmark::DoNotOptimize(target->data.project.LastRow);
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ReadProjectHead)->Unit(benchmark::kMillisecond);

// The open a user waits for: the read into a copy of the state, which replaces it only once the
// whole file was read.
void BM_OpenProjectFile(benchmark::State& state) {
  const std::string path = largest().path();
  auto target = std::make_unique<orva::ProgramState>();
  target->ProgramTag = orva::programTag;
  NoQuestions asker;
  for (auto _ : state) {
    orva::OpenProjectFile(*target, asker, path);
    if (target->app.FilePath != path) state.SkipWithError("not opened");
    benchmark::DoNotOptimize(target->data.project.LastRow);
  }
}
BENCHMARK(BM_OpenProjectFile)->Unit(benchmark::kMillisecond);

void BM_SaveProject(benchmark::State& state) {
  orva::ProgramState& project = largest().state();
  for (auto _ : state) {
    if (!orva::SaveProject(project, LargestProject::stamp).ok) state.SkipWithError("not saved");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(
                                                   project.app.FilePath)));
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

// The file's bytes made in memory: the part of a save that is ours, without the file system.
void BM_WriteProject(benchmark::State& state) {
  const orva::ProgramState& project = largest().state();
  std::int64_t bytes = 0;
  for (auto _ : state) {
    orva::TextWriter out;
    orva::WriteProject(out, project.data, project.ProgramTag);
    bytes = static_cast<std::int64_t>(out.bytes().size());
    benchmark::DoNotOptimize(out.bytes().data());
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_WriteProject)->Unit(benchmark::kMillisecond);

}  // namespace
