// A state started with the shipped program folder, with an example project opened as the user
// opens it.
#pragma once

#include <QtTest>
#include <memory>
#include <string>

#include "files/projectfile.h"
#include "scriptedasker.h"
#include "shell/startup.h"
#include "shell/summary.h"

inline std::string examplePath(const std::string& name) {
  return std::string(ORVA_TEST_DATA) + "/../../examples/" + name;
}

inline std::unique_ptr<orva::ProgramState> openExample(const std::string& name) {
  auto state = std::make_unique<orva::ProgramState>();
  const orva::StartupResult start = orva::StartUp(*state, ORVA_PROGRAM_FOLDER, "", 0);
  if (start.fatalError) qFatal("start-up failed: %s", start.fatalError->c_str());
  ScriptedAsker asker;
  const orva::FileOutcome opened = orva::ReadProjectHead(*state, examplePath(name), asker);
  if (!opened.ok) qFatal("cannot open %s: %s", name.c_str(), opened.message.c_str());
  orva::RefreshSummary(*state);
  return state;
}
