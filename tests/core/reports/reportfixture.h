// The sample projects as the print window finds them, and documents rendered as text.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "files/projectfile.h"
#include "reports/documents.h"
#include "reports/levels.h"
#include "reports/textpagewriter.h"
#include "scriptedasker.h"
#include "shell/startup.h"
#include "shell/summary.h"
#include "text/evalinput.h"

namespace orva::test {

inline const std::filesystem::path sourceRoot =
    std::filesystem::path(ORVA_TEST_DATA).parent_path().parent_path();

inline const std::string fixedStamp = "13.12.2026 08:00";

// Start-up with the shipped program folder, then the example opened with its stored results.
inline std::unique_ptr<ProgramState> openExample(const std::string& name, std::int16_t language) {
  auto s = std::make_unique<ProgramState>();
  const StartupResult start = StartUp(*s, (sourceRoot / "data").string(), "", 0);
  EXPECT_FALSE(start.fatalError);
  ScriptedAsker asker;
  const FileOutcome opened = ReadProjectHead(*s, (sourceRoot / "examples" / name).string(), asker);
  EXPECT_TRUE(opened.ok) << opened.message;
  RefreshSummary(*s);
  s->Language = language;
  return s;
}

// The settings the shipped settings file holds.
inline void shippedSettings(Settings& s) {
  s.Fona0 = s.Fona1 = "DejaVu Sans Mono";
  s.Fobo0 = flagFalse;
  s.Fobo1 = flagTrue;
  s.Fosi0 = 10;
  s.Fosi1 = 12;
  s.Rando = 2;
  s.RandL = 5;
  s.Pglen = 10.5f;
}

enum class Doc { Title, Components, Heat, Catalog, Proof };

// The job as the print window holds it after `level` was chosen (no level: -1).
inline PrintJob jobFor(ProgramState& state, int level) {
  state.app.Copies = 1;
  PrintJob job = OpenPrintJob(state, fixedStamp);
  if (level >= 0) {
    job.Level = std::int16_t(level);
    const LevelCheck check = CheckLevel(state, level);
    if (check.clean() && level > 0) job.DocWord = state.text(check.docWord);
  }
  return job;
}

inline PrintFailure printDoc(ProgramState& state, PrintJob& job, Doc doc, PageWriter& writer) {
  switch (doc) {
    case Doc::Title:
      return PrintTitleDocument(state, job, writer);
    case Doc::Components:
      return PrintComponentProtocol(state, job, writer);
    case Doc::Heat:
      return PrintHeatProtocol(state, job, writer);
    case Doc::Catalog:
      return PrintCatalog(state, job, writer);
    case Doc::Proof:
      return PrintProof(state, job, writer);
  }
  return std::nullopt;
}

}  // namespace orva::test
