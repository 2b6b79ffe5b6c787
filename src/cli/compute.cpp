// compute and balance: the project recomputed without a window, saved or shown.
#include <iostream>

#include "balance/balancetable.h"
#include "balancejson.h"
#include "commands.h"
#include "files/projectfile.h"
#include "files/textfile.h"
#include "session.h"
#include "text/utf8.h"
#include "textout.h"

namespace orva::cli {

namespace {

// The check ignores case and needs at least one character before ".DO": "a.do" passes, but ".do"
// alone and "a.ds" do not.
bool isProjectFileName(const std::string& path) {
  const std::string upper = UpperCase(path);
  return upper.size() > 3 && upper.compare(upper.size() - 3, 3, ".DO") == 0;
}

// Valid is read after recompute has run, so the exit code follows this run's checks, not the
// stored flag.
int balanceExitCode(const ProgramState& state) {
  return state.data.project.Valid == flagTrue ? exitOk : exitCheckFailed;
}

}  // namespace

// The steps run in order: check the target, open, recompute, print the status, save, then derive
// the exit code. A failed check still saves the project and then returns 1.
int Compute(const std::string& in, const std::string& out, const Options& options) {
  // A predecessor file read as a project must not be overwritten by the project format.
  if (out.empty() && !isProjectFileName(in)) {
    std::cerr << (options.language == 0
                      ? "orva-cli: compute schreibt nur in eine .do-Datei zurück; die Ausgabe mit "
                        "-o angeben\n"
                      : "orva-cli : compute n'écrit que dans un fichier .do ; indiquer la sortie "
                        "avec -o\n");
    return exitUsage;
  }
  const auto state = openProject(in, options);
  // Read and computation failures return 2, because 1 is kept for a failed balance check.
  if (!state) return exitFailure;
  const auto outcome = recompute(*state);
  if (!outcome) return exitFailure;
  const std::string& status = outcome->status.get(options.language);
  if (!status.empty()) std::cout << status << "\n";

  // An empty out writes back to in. That is reached only when in passed the .do check above.
  const std::string target = out.empty() ? in : out;
  TextWriter writer;
  WriteProject(writer, state->data, state->ProgramTag);
  if (FileStatus error = writer.trySave(target)) {
    std::cerr << FileMessage(savePrefix, target, *error, options.language) << "\n";
    return exitFailure;
  }
  return balanceExitCode(*state);
}

// Balance recomputes as Compute does but never saves. It returns the same validity-based exit code
// in both formats.
int Balance(const std::string& in, OutputFormat format, const Options& options) {
  const auto state = openProject(in, options);
  if (!state) return exitFailure;
  const auto outcome = recompute(*state);
  if (!outcome) return exitFailure;
  const std::string& status = outcome->status.get(options.language);
  if (format == OutputFormat::Json) {
    std::cout << balanceJson(*state, status);
  } else {
    // The text form prints the caption, a blank line and the balance table. The status follows
    // only when it is non-empty; JSON always carries it.
    std::cout << DisplayText(BalanceCaption(*state)) << "\n\n"
              << BalanceTableText(BuildBalanceTable(*state), options.language);
    if (!status.empty()) std::cout << "\n" << status << "\n";
  }
  return balanceExitCode(*state);
}

}  // namespace orva::cli
