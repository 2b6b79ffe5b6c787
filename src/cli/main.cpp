// orva-cli: the headless tool; each sub-command is listed by "orva-cli help".
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* helpText =
    "orva-cli - ORVA without windows (SIA 380/1 heat balance)\n"
    "\n"
    "Usage: orva-cli <command> [arguments]\n"
    "\n"
    "Commands:\n"
    "  help      show this list\n"
    "\n"
    "Errors go to stderr; the exit code is 0 on success and not 0 otherwise.\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "help" || args[0] == "--help" || args[0] == "-h") {
    std::cout << helpText;
    return args.empty() ? 2 : 0;
  }
  std::cerr << "orva-cli: unknown command \"" << args[0] << "\"; see \"orva-cli help\"\n";
  return 2;
}
