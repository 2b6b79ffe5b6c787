// orva-cli: the headless tool; each sub-command is listed by "orva-cli help".
#include <iostream>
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
    "\n"
    "--program-folder names the folder with the usage-standard files that old project files\n"
    "need (default: the folder of orva-cli). Errors go to stderr; the exit code is 0 on\n"
    "success, 1 when a file cannot be read or written, 2 for a wrong command line.\n";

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
    return 0;
  }
  if (command == "info" && args.size() == 2) return orva::cli::Info(args[1], options);
  if (command == "convert" && args.size() == 3) return orva::cli::Convert(args[1], args[2], options);
  if (command.empty()) {
    std::cout << helpText;
  } else {
    std::cerr << "orva-cli: unknown command or wrong arguments \"" << command
              << "\"; see \"orva-cli help\"\n";
  }
  return 2;
}
