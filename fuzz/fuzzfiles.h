// Shared by the file-reader fuzz targets: the input as a file, and the promises of the project
// reader that hold whatever the input is.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "files/projectfile.h"
#include "model/program.h"
#include "shell/question.h"

namespace orva::fuzz {

inline void require(bool ok, const char* property, const std::string& detail = {}) {
  if (ok) return;
  std::fprintf(stderr, "broken: %s [%s]\n", property, detail.c_str());
  std::abort();
}

// A usage-standard file with three limit codes, for old project versions to read again.
inline std::string programStandard() {
  std::string s = "SIA 380/1 Fuzz\r\nkWh\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
  for (int i = 0; i < 16; ++i) s += ".5\r\n";
  s += "3\r\n";
  for (int c = 1; c <= 13; ++c) {
    s += std::to_string(c) + ",\"Kategorie\"\r\n20,40,70,12,28,.7,.7,21,13,15,1,15,20,0,0,0\r\n";
  }
  for (int k = 0; k <= 3; ++k) s += std::to_string(k) + ",\"Code\",.3,.2\r\n";
  return s;
}

// One folder per fuzzing process, removed at its end; it is the program folder too.
class Folder {
 public:
  Folder()
      : path_(std::filesystem::temp_directory_path() / ("orva-fuzz-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
    std::ofstream(path_ / "Standard-d.txt", std::ios::binary) << programStandard();
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline const std::filesystem::path& folder() {
  static const Folder f;
  return f.path();
}

inline std::string writeInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = (folder() / name).string();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FixedAsker : public Asker {
 public:
  explicit FixedAsker(Answer answer) : answer_(answer) {}
  Answer ask(const Question& question) override {
    return question.buttons == Buttons::Ok ? Answer::Ok : answer_;
  }

 private:
  Answer answer_;
};

inline std::unique_ptr<ProgramState> freshState() {
  auto state = std::make_unique<ProgramState>();
  state->ProgramTag = programTag;
  state->programFolder = folder().string();
  return state;
}

// Every loop over the model trusts these counts; a read, finished or not, must keep them.
inline void requireCountsInCapacity(const ProjectData& d) {
  const Project& p = d.project;
  const auto within = [](int value, int max) { return value >= 0 && value <= max; };
  require(within(p.ZoneCount, zoneMax), "ZoneCount", std::to_string(p.ZoneCount));
  require(within(p.BufferCount, bufferMax), "BufferCount", std::to_string(p.BufferCount));
  require(within(p.nVolumeRows, volumeRowMax), "nVolumeRows", std::to_string(p.nVolumeRows));
  require(within(p.LastRow, envelopeRowMax), "LastRow", std::to_string(p.LastRow));
  require(within(p.nHorizons, horizonMax), "nHorizons", std::to_string(p.nHorizons));
  require(within(d.standard.nLimitCodes, limitCodeMax), "nLimitCodes",
          std::to_string(d.standard.nLimitCodes));
  for (int i = 0; i <= componentMax; ++i) {
    require(within(d.components[i].LayerCount, layerMax), "LayerCount", std::to_string(i));
  }
}

inline std::string projectText(const ProjectData& d) {
  TextWriter out;
  WriteProject(out, d, programTag);
  return out.content();
}

// A project that was read can be saved, and the saved file reads back to the same file.
inline void requireSavedProjectReadsBack(const ProjectData& d) {
  TextWriter out;
  WriteProject(out, d, programTag);
  const std::string path = (folder() / "saved.do").string();
  out.save(path);
  auto again = freshState();
  FixedAsker asker(Answer::No);
  const FileOutcome outcome = ReadProjectHead(*again, path, asker);
  require(outcome.ok, "a saved project opens", outcome.message);
  requireCountsInCapacity(again->data);
  require(projectText(again->data) == out.content(), "a saved project reads back to the same file");
}

}  // namespace orva::fuzz
