// orva-cli: the headless tool; each sub-command is listed by "orva-cli help".
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "textout.h"

namespace {

// The same text serves "help", "--help" and "-h" (exit 0) and a call with no command (exit 2).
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
    "  export geak|polysun|materials IN [-o OUT] [--decimal .|,]\n"
    "                    recompute as balance does and, when the balance is valid, write the\n"
    "                    GEAK (CECB) XML file (IN less .do, plus .xml), the Polysun XML file\n"
    "                    (IN less .do, plus _P.xml) or the material extract (tab-separated,\n"
    "                    one line per row, to stdout); -o names another output file (the\n"
    "                    extract is then written in Windows-1252 with CR LF); --decimal sets\n"
    "                    the extract's decimal separator (default .); the export's messages\n"
    "                    go to stderr\n"
    "  print IN --doc title|components|heat|catalog|proof [--level 0..4] -o OUT.pdf|OUT.txt\n"
    "                    [--stamp \"dd.mm.yyyy hh:mm\"]\n"
    "                    print a document of the print window from the stored results (proof =\n"
    "                    title page, component and heat protocol as one job); --level runs the\n"
    "                    checks of that proof kind first, as the print window does; the fonts\n"
    "                    and margins come from the program folder's settings\n"
    "  graph IN --kind 6|7|12|14|16|18|50|60 [--item N] [--zoom 1|1.25]\n"
    "        [--date YYYY-MM-DD] (-o OUT.svg|OUT.png | --data)\n"
    "                    recompute as balance does and draw one graph of the graph window\n"
    "                    (--item: zone, buffer zone, component, or page of kind 50), or print\n"
    "                    the tab-separated data its export button copies (lines end in CR)\n"
    "\n"
    "--program-folder names the folder with the usage-standard files that old project files\n"
    "need (default: the folder of orva-cli); --lang chooses the language of messages and\n"
    "captions (de, the default, or fr). Errors go to stderr.\n"
    "\n"
    "Exit codes:\n"
    "  info, convert     0 success, 1 a file cannot be read or written\n"
    "  print             0 printed, 1 refused by the level checks (their texts are printed),\n"
    "                    2 a file cannot be read or written\n"
    "  compute, balance  0 the balance is valid, 1 a check of the balance failed (its status\n"
    "                    message is printed), 2 a file cannot be read or written or the\n"
    "                    computation failed (\"Fehler ...\")\n"
    "  export            0 written, 1 not exported (a check of the balance or of the export\n"
    "                    failed, or the GEAK file would exceed 3000 lines), 2 a file cannot be\n"
    "                    read or written or the computation failed\n"
    "  graph             as compute; 1 also when the graph has nothing to show (no buffer\n"
    "                    zone, an incorrect component), the picture is written all the same\n"
    "  every command     2 for a wrong command line\n";

// command is the text that UsageMessage is built from, such as "compute", "export xyz" or "--lang
// xx".
int usageError(const std::string& command, std::int16_t language) {
  std::cerr << orva::cli::UsageMessage(command, language) << "\n";
  return orva::cli::exitUsage;
}

// compute IN [-o OUT]
int compute(const std::vector<std::string>& args, const orva::cli::Options& options) {
  // -o is taken once and needs a non-empty value. The first other argument is IN. A second IN, a
  // repeated -o, or an -o with no value ends in a usage error; "compute a.do b.do", for example,
  // fails.
  std::optional<std::string> in, out;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "-o" && i + 1 < args.size() && !out && !args[i + 1].empty()) {
      out = args[++i];
    } else if (!in && args[i] != "-o") {
      in = args[i];
    } else {
      return usageError(args[0], options.language);
    }
  }
  // An -o alone without IN also ends here.
  if (!in) return usageError(args[0], options.language);
  // An empty out tells Compute to write back to IN.
  return orva::cli::Compute(*in, out.value_or(""), options);
}

// balance IN [--format text|json]
int balance(const std::vector<std::string>& args, const orva::cli::Options& options) {
  // --format is accepted once. A value other than text or json is a usage error, and without the
  // option the format is text.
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
        return usageError(args[0], options.language);
      }
    } else if (!in && args[i] != "--format") {
      in = args[i];
    } else {
      // A second IN, a repeated --format, or a --format with no value ends here.
      return usageError(args[0], options.language);
    }
  }
  if (!in) return usageError(args[0], options.language);
  return orva::cli::Balance(*in, format.value_or(orva::cli::OutputFormat::Text), options);
}

// export geak|polysun|materials IN [-o OUT] [--decimal .|,]
int exportCommand(const std::vector<std::string>& args, const orva::cli::Options& options) {
  using orva::cli::ExportKind;
  // At least the kind and IN must follow: "export geak a.do" is the shortest valid call.
  if (args.size() < 3) return usageError(args[0], options.language);
  ExportKind kind;
  if (args[1] == "geak") {
    kind = ExportKind::Geak;
  } else if (args[1] == "polysun") {
    kind = ExportKind::Polysun;
  } else if (args[1] == "materials") {
    kind = ExportKind::Materials;
  } else {
    // An unknown kind is reported with both words, for example "export xyz".
    return usageError(args[0] + " " + args[1], options.language);
  }
  std::optional<std::string> in, out;
  std::optional<char> separator;
  // Parsing starts at index 2, after the kind.
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "-o" && i + 1 < args.size() && !out && !args[i + 1].empty()) {
      out = args[++i];
    } else if (args[i] == "--decimal" && i + 1 < args.size() && !separator &&
               (args[i + 1] == "." || args[i + 1] == ",")) {
      // Only "." or "," can reach this point, so the value's first character is the whole
      // separator.
      separator = args[++i][0];
    } else if (!in && args[i] != "-o" && args[i] != "--decimal") {
      in = args[i];
    } else {
      return usageError(args[0], options.language);
    }
  }
  if (!in) return usageError(args[0], options.language);
  // Without --decimal the separator is '.'.
  return orva::cli::Export(kind, *in, out.value_or(""), separator.value_or('.'), options);
}

// print IN --doc D [--level N] -o OUT [--stamp S]
int print(const std::vector<std::string>& args, const orva::cli::Options& options) {
  using orva::cli::PrintDocument;
  // Unlike the other commands, --doc, --level, -o and --stamp may repeat here, and the last value
  // wins. --stamp is passed on unchecked.
  orva::cli::PrintRequest request;
  bool document = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const bool value = i + 1 < args.size();
    if (args[i] == "--doc" && value) {
      const std::string d = args[++i];
      document = true;
      if (d == "title") {
        request.document = PrintDocument::Title;
      } else if (d == "components") {
        request.document = PrintDocument::Components;
      } else if (d == "heat") {
        request.document = PrintDocument::Heat;
      } else if (d == "catalog") {
        request.document = PrintDocument::Catalog;
      } else if (d == "proof") {
        request.document = PrintDocument::Proof;
      } else {
        return usageError(args[0], options.language);
      }
    } else if (args[i] == "--level" && value) {
      const std::string l = args[++i];
      // --level takes exactly one digit from 0 to 4; "10" or "-1" is rejected.
      if (l.size() != 1 || l[0] < '0' || l[0] > '4') return usageError(args[0], options.language);
      request.level = l[0] - '0';
    } else if (args[i] == "-o" && value) {
      request.out = args[++i];
    } else if (args[i] == "--stamp" && value) {
      request.stamp = args[++i];
    } else if (request.in.empty() && args[i][0] != '-') {
      request.in = args[i];
    } else {
      return usageError(args[0], options.language);
    }
  }
  // IN, -o and --doc are required; --level and --stamp are optional.
  if (request.in.empty() || request.out.empty() || !document) return usageError(args[0], options.language);
  return orva::cli::Print(request, options);
}

}  // namespace

// --program-folder and --lang are taken out wherever they stand, and every other argument keeps
// its order in args. The command is then args[0].
int main(int argc, char** argv) {
  orva::cli::Options options;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--program-folder" && i + 1 < argc) {
      options.programFolder = argv[++i];
    } else if (a == "--lang" && i + 1 < argc) {
      const auto language = orva::cli::ParseLanguage(argv[++i]);
      // A wrong --lang is reported in the language set so far: the default, or an earlier --lang.
      if (!language) return usageError(a + " " + argv[i], options.language);
      options.language = *language;
    } else {
      args.push_back(a);
    }
  }
  // With no arguments left, the command is empty and falls through to the help text at the end.
  const std::string command = args.empty() ? "" : args[0];
  if (command == "help" || command == "--help" || command == "-h") {
    std::cout << helpText;
    return orva::cli::exitOk;
  }
  // info and convert need exactly their one or two file names. Any other count falls through to
  // the usage error at the end.
  if (command == "info" && args.size() == 2) return orva::cli::Info(args[1], options);
  if (command == "convert" && args.size() == 3) {
    return orva::cli::Convert(args[1], args[2], options);
  }
  if (command == "compute") return compute(args, options);
  if (command == "balance") return balance(args, options);
  if (command == "export") return exportCommand(args, options);
  if (command == "print") return print(args, options);
  if (command == "graph") return orva::cli::GraphCommand(args, options);
  // Called with no command, the tool prints the help but still exits with 2, like a wrong command
  // line.
  if (command.empty()) {
    std::cout << helpText;
    return orva::cli::exitUsage;
  }
  return usageError(command, options.language);
}
