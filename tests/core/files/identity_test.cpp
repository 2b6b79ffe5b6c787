// Every stored result stays what it was: the examples, the fixtures of every version and generated
// projects, opened, converted and recomputed, give the files recorded in tests/data/identity.
// Run with ORVA_REFRESH_IDENTITY=1 to record them again, on purpose only.
// tests/data/projects/warm-summer.do (the two-zone example with warm summer months, heat recovery
// and a heated neighbour at 12 °C) has a month that loses nothing with the standard airflow but
// does with the effective one, so the two passes of its balance clear different months.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "balance/balance.h"
#include "building/standarduse.h"
#include "building/volumes.h"
#include "files/projectfile.h"
#include "projectgen.h"
#include "scriptedasker.h"
#include "shell/startup.h"
#include "shell/summary.h"
#include "tempdir.h"

namespace orva {
namespace {

const std::filesystem::path data = ORVA_TEST_DATA;
const std::filesystem::path goldenFolder = data / "identity";
// Recorded for 300 seeds; the test run checks the first ones, ORVA_IDENTITY_GENERATED=300 all.
constexpr int generatedRecorded = 300;
constexpr int generatedChecked = 40;

bool refreshing() {
  const char* flag = std::getenv("ORVA_REFRESH_IDENTITY");
  return flag != nullptr && std::string(flag) == "1";
}

int generatedCount() {
  if (refreshing()) return generatedRecorded;
  const char* count = std::getenv("ORVA_IDENTITY_GENERATED");
  const int n = count != nullptr ? std::atoi(count) : generatedChecked;
  return std::clamp(n, 1, generatedRecorded);
}

std::uint64_t fnv1a(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

// What the program and orva-cli produce from one file: the file as converted, and the file with
// its recomputed results, followed by what the balance reported.
struct Outputs {
  std::string converted;
  std::string computed;
};

std::string saved(const ProgramState& state, const test::TempDir& dir, const std::string& name) {
  TextWriter writer;
  WriteProject(writer, state.data, state.ProgramTag);
  const std::string path = dir.file(name);
  writer.save(path);
  return test::readBytes(path);
}

std::unique_ptr<ProgramState> opened(const std::string& path) {
  static const auto started = [] {
    auto s = std::make_unique<ProgramState>();
    const StartupResult start = StartUp(*s, ORVA_PROGRAM_FOLDER, "", 0);
    EXPECT_FALSE(start.fatalError);
    return s;
  }();
  auto s = std::make_unique<ProgramState>(*started);
  test::ScriptedAsker asker;
  const FileOutcome outcome = ReadProjectHead(*s, path, asker);
  EXPECT_TRUE(outcome.ok) << path << ": " << outcome.message;
  RefreshSummary(*s);
  return s;
}

Outputs outputsOf(const std::string& path, const test::TempDir& dir) {
  Outputs out;
  auto state = opened(path);
  out.converted = saved(*state, dir, "converted.do");
  MessageLines lines;
  std::optional<std::string> failure = NcalcVolumes(*state, lines);
  if (!failure) failure = NcalcQth(*state);
  std::string report;
  if (failure) {
    report = "failure: " + *failure;
  } else {
    const BalanceOutcome balance = NcalcBalance(*state);
    report = "status: " + balance.status.de + " | " + balance.status.fr +
             "\r\nfailure: " + balance.failure.value_or("");
  }
  out.computed = saved(*state, dir, "computed.do") + report + "\r\n";
  return out;
}

void compareOrRecord(const std::string& actual, const std::filesystem::path& golden) {
  if (refreshing()) {
    std::filesystem::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary) << actual;
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(golden)) << golden;
  const std::string expected = test::readBytes(golden.string());
  if (actual == expected) return;
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  ADD_FAILURE() << golden.filename() << " differs from byte " << at << ": \""
                << actual.substr(at > 40 ? at - 40 : 0, 100) << "\" instead of \""
                << expected.substr(at > 40 ? at - 40 : 0, 100) << "\"";
}

std::vector<std::filesystem::path> storedProjects() {
  std::vector<std::filesystem::path> files;
  for (const auto* folder : {"examples", "projects"}) {
    const auto dir = std::string(folder) == "examples" ? data.parent_path().parent_path() / folder
                                                       : data / folder;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      const auto ext = entry.path().extension();
      if (ext == ".do" || ext == ".ds") files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(ByteIdentity, StoredProjectsConvertAndComputeAsRecorded) {
  const auto files = storedProjects();
  ASSERT_GE(files.size(), 10u);
  test::TempDir dir;
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    const Outputs out = outputsOf(file.string(), dir);
    const std::string stem = file.filename().string();
    compareOrRecord(out.converted, goldenFolder / (stem + ".converted"));
    compareOrRecord(out.computed, goldenFolder / (stem + ".computed"));
  }
}

// Generated projects are too large to keep: their outputs are recorded as hashes, one line each.
TEST(ByteIdentity, GeneratedProjectsWriteConvertAndComputeAsRecorded) {
  test::TempDir dir;
  std::ostringstream table;
  const int count = generatedCount();
  for (int seed = 1; seed <= count; ++seed) {
    const auto state = test::ProjectGenerator(static_cast<unsigned>(seed)).varied();
    const std::string written = saved(*state, dir, "generated.do");
    const Outputs out = outputsOf(dir.file("generated.do"), dir);
    table << seed << ' ' << std::hex << fnv1a(written) << ' ' << fnv1a(out.converted) << ' '
          << fnv1a(out.computed) << std::dec << "\n";
    if (std::getenv("ORVA_IDENTITY_SHOW")) {
      std::cout << seed << ": " << out.computed.substr(out.computed.rfind("status:")) << "\n";
    }
  }
  const auto golden = goldenFolder / "generated.txt";
  if (refreshing()) {
    compareOrRecord(table.str(), golden);
    return;
  }
  std::istringstream recorded(test::readBytes(golden.string()));
  std::string expected, line;
  for (int i = 0; i < count && std::getline(recorded, line); ++i) expected += line + "\n";
  EXPECT_EQ(table.str(), expected);
}

}  // namespace
}  // namespace orva
