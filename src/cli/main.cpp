// orva-cli: the headless tool; each sub-command is listed by "orva-cli help".
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"

namespace {

constexpr const char* helpText =
    "orva-cli - ORVA without windows (SIA 380/1 heat balance)\n"
    "\n"
    "Usage: orva-cli <command> [arguments] [--program-folder DIR] [--lang de|fr]\n"
    "\n"
    "Commands:\n"
    "  help              show this list\n"
    "  info FILE         format version, name, counts, climate, usage standard and stored\n"
    "                    results of a project file\n"
    "  convert IN OUT    read a project file of any version (or a predecessor .ds file, its\n"
    "                    surfaces included) and write it in the current format\n"
    "  compute IN [-o OUT]\n"
    "                    recompute zones and volumes, the effective airflow and the heat\n"
    "                    balance (components and envelope included), print the balance's\n"
    "                    status message when a check failed, and write the project with its\n"
    "                    results to OUT (without -o back to IN, which must be a .do file)\n"
    "  balance IN [--format text|json]\n"
    "                    recompute as compute does, without saving, and print the rows of the\n"
    "                    balance window per zone and for the building in the display unit\n"
    "                    (\"*\" marks what the window shows on light orange: a value above\n"
    "                    its limit, existing deviations), then the status message; json\n"
    "                    gives every monthly and annual result of each zone and the building\n"
    "                    with its unit, the validity flags and the status message\n"
    "  graph IN --kind 6|7|12|14|16|18|50|60 [--item N] [--zoom 1|1.25]\n"
    "        [--date YYYY-MM-DD] (-o OUT.svg|OUT.png | --data)\n"
    "                    recompute as balance does and draw one graph of the graph window\n"
    "                    (--item: zone, buffer zone, component, or page of kind 50), or print\n"
    "                    the tab-separated data its export button copies (lines end in CR)\n"
    "\n"
    "--program-folder names the folder with the usage-standard files that old project files\n"
    "need (default: the folder of orva-cli); --lang chooses the language of messages and\n"
    "captions. Errors go to stderr.\n"
    "\n"
    "Exit codes:\n"
    "  info, convert     0 success, 1 a file cannot be read or written\n"
    "  compute, balance  0 the balance is valid, 1 a check of the balance failed (its status\n"
    "                    message is printed), 2 a file cannot be read or written or the\n"
    "                    computation failed (\"Fehler ...\")\n"
    "  graph             as compute; 1 also when the graph has nothing to show (no buffer\n"
    "                    zone, an incorrect component), the picture is written all the same\n"
    "  every command     2 for a wrong command line\n";

int usageError(const std::string& command) {
  std::cerr << "orva-cli: unknown command or wrong arguments \"" << command
            << "\"; see \"orva-cli help\"\n";
  return orva::cli::exitUsage;
}

// compute IN [-o OUT]
int compute(const std::vector<std::string>& args, const orva::cli::Options& options) {
  std::optional<std::string> in, out;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "-o" && i + 1 < args.size() && !out && !args[i + 1].empty()) {
      out = args[++i];
    } else if (!in && args[i] != "-o") {
      in = args[i];
    } else {
      return usageError(args[0]);
    }
  }
  if (!in) return usageError(args[0]);
  return orva::cli::Compute(*in, out.value_or(""), options);
}

// balance IN [--format text|json]
int balance(const std::vector<std::string>& args, const orva::cli::Options& options) {
  std::optional<std::string> in;
  std::optional<orva::cli::OutputFormat> format;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--format" && i + 1 < args.size() && !format) {
      const std::string name = args[++i];
      if (name == "text") {
        format = orva::cli::OutputFormat::Text;
      } else if (name == "json") {
        format = orva::cli::OutputFormat::Json;
      } else {
        return usageError(args[0]);
      }
    } else if (!in && args[i] != "--format") {
      in = args[i];
    } else {
      return usageError(args[0]);
    }
  }
  if (!in) return usageError(args[0]);
  return orva::cli::Balance(*in, format.value_or(orva::cli::OutputFormat::Text), options);
}

}  // namespace

int main(int argc, char** argv) {
  orva::cli::Options options;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--program-folder" && i + 1 < argc) {
      options.programFolder = argv[++i];
    } else if (a == "--lang" && i + 1 < argc) {
      options.language = std::string(argv[++i]) == "fr" ? 1 : 0;
    } else {
      args.push_back(a);
    }
  }
  const std::string command = args.empty() ? "" : args[0];
  if (command == "help" || command == "--help" || command == "-h") {
    std::cout << helpText;
    return orva::cli::exitOk;
  }
  if (command == "info" && args.size() == 2) return orva::cli::Info(args[1], options);
  if (command == "convert" && args.size() == 3) {
    return orva::cli::Convert(args[1], args[2], options);
  }
  if (command == "compute") return compute(args, options);
  if (command == "balance") return balance(args, options);
  if (command == "graph") return orva::cli::GraphCommand(args, options);
  if (command.empty()) {
    std::cout << helpText;
    return orva::cli::exitUsage;
  }
  return usageError(command);
}
