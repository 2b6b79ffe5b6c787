// What is no project file must be refused at once (a device, a pipe without a writer, a huge
// file), and the copy that makes a failed open change nothing must cost little beside the read.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "files/safefile.h"
#include "projectgen.h"
#include "shell/filecommands.h"

namespace {

namespace fs = std::filesystem;

class Folder {
 public:
  Folder()
      : path_(fs::temp_directory_path() /
              ("orva-bench-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(path_);
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

const Folder& folder() {
  static const Folder f;
  return f;
}

// 0 /dev/zero, 1 a named pipe nobody writes to, 2 a sparse file of 100 MB.
std::string refusedPath(std::int64_t kind) {
  switch (kind) {
    case 0:
      return "/dev/zero";
    case 1: {
      const std::string pipe = folder().file("pipe.do");
      ::mkfifo(pipe.c_str(), 0600);
      return pipe;
    }
    default: {
      const std::string big = folder().file("big.do");
      if (!fs::exists(big)) {
        std::ofstream(big, std::ios::binary).flush();
        fs::resize_file(big, 100u << 20);
      }
      return big;
    }
  }
}

void BM_RefuseNoProjectFile(benchmark::State& state) {
  const std::string path = refusedPath(state.range(0));
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(orva::ReadWholeFile(path));
      state.SkipWithError("read");
    } catch (const orva::FileError& error) {
      benchmark::DoNotOptimize(error.description);
    }
  }
}
BENCHMARK(BM_RefuseNoProjectFile)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

class NoQuestions : public orva::Asker {
 public:
  orva::Answer ask(const orva::Question& question) override { return question.defaultAnswer; }
};

// The open of a start-up argument: a copy of the whole state, the read, the replacement.
void BM_OpenProjectFile(benchmark::State& state) {
  auto project = orva::test::ProjectGenerator(7).largest();
  project->app.FilePath = folder().file("gross.do");
  if (!orva::SaveProject(*project, {"13.12.2026", "10:15"}).ok) state.SkipWithError("not saved");
  NoQuestions asker;
  for (auto _ : state) {
    orva::OpenProjectFile(*project, asker, folder().file("gross.do"));
    benchmark::DoNotOptimize(project->data.project.LastRow);
  }
}
BENCHMARK(BM_OpenProjectFile)->Unit(benchmark::kMillisecond);

}  // namespace
