// export: the GEAK and Polysun files and the material extract without a window.
#include <ctime>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "commands.h"
#include "export/geak.h"
#include "export/materials.h"
#include "export/polysun.h"
#include "files/textfile.h"
#include "session.h"

namespace orva::cli {

namespace {

// The messages an export shows in its message boxes go to stderr; none of them asks.
class StderrAsker : public Asker {
 public:
  explicit StderrAsker(std::int16_t language) : language_(language) {}
  Answer ask(const Question& question) override {
    std::cerr << question.text.get(language_) << "\n";
    return question.defaultAnswer;
  }

 private:
  std::int16_t language_;
};

std::string now(const char* format) {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  return std::strftime(text, sizeof text, format, &local) > 0 ? text : "";
}

int exitCode(const ExportResult& result) {
  if (result.written) return exitOk;
  return result.refused ? exitCheckFailed : exitFailure;
}

int materials(ProgramState& state, Asker& asker, const std::string& out) {
  const std::optional<std::string> text =
      MaterialExtract(state, asker, now("%d.%m.%Y"), now("%H:%M"));
  if (!text) return exitFailure;
  // The clipboard's lines end with a carriage return, which a terminal or a file on this
  // platform does not read as a line end.
  std::istringstream lines(*text);
  TextWriter writer;
  for (std::string line; std::getline(lines, line, '\r');) {
    if (out.empty()) {
      std::cout << line << "\n";
    } else {
      writer.line(line);
    }
  }
  if (out.empty()) return exitOk;
  if (FileStatus error = writer.trySave(out)) {
    std::cerr << FileErrorMessage(saveErrorPrefix, out, *error, state.Language) << "\n";
    return exitFailure;
  }
  return exitOk;
}

}  // namespace

int Export(ExportKind kind, const std::string& in, const std::string& out, char decimalSeparator,
           const Options& options) {
  std::error_code ec;
  if (!out.empty() && std::filesystem::equivalent(in, out, ec)) {
    std::cerr << "orva-cli: an export never overwrites its project file " << in << "\n";
    return exitUsage;
  }
  const auto state = openProject(in, options);
  if (!state) return exitFailure;
  const auto outcome = recompute(*state);
  if (!outcome) return exitFailure;
  // The export menu is enabled only for a valid balance of a project with a short name.
  if (state->data.project.Valid != flagTrue) {
    std::cerr << outcome->status.get(options.language) << "\n";
    return exitCheckFailed;
  }
  if (state->data.project.ShortName.empty()) {
    std::cerr << "orva-cli: the project file's name has no extension, so the project has no "
                 "short name to export under\n";
    return exitCheckFailed;
  }
  state->decimalSeparator = decimalSeparator;
  StderrAsker asker(options.language);
  switch (kind) {
    case ExportKind::Geak:
      return exitCode(ExportGeak(*state, asker, now("%H:%M"), out));
    case ExportKind::Polysun:
      return exitCode(ExportPolysun(*state, asker, now("%H:%M"), out));
    case ExportKind::Materials:
      return materials(*state, asker, out);
  }
  return exitUsage;
}

}  // namespace orva::cli
