// The sub-commands of orva-cli.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orva::cli {

struct Options {
  std::string programFolder;  // "" = the folder of orva-cli
  std::int16_t language = 0;
};

// Exit codes. info and convert fail with 1 on a file error; compute and balance keep 1 for a
// balance whose checks failed, so their read, write and arithmetic errors give 2, as does a
// wrong command line for every command.
inline constexpr int exitOk = 0;
inline constexpr int exitFileError = 1;
inline constexpr int exitCheckFailed = 1;
inline constexpr int exitFailure = 2;
inline constexpr int exitUsage = 2;

enum class OutputFormat { Text, Json };
enum class ExportKind { Geak, Polysun, Materials };

int Info(const std::string& path, const Options& options);
int Convert(const std::string& in, const std::string& out, const Options& options);

// Recomputes the project and writes it with its results to `out` (the input file when empty).
int Compute(const std::string& in, const std::string& out, const Options& options);

// Recomputes the project without saving it and prints what the balance window shows, or every
// stored result as JSON.
int Balance(const std::string& in, OutputFormat format, const Options& options);

// Recomputes the project and writes one of its exports: the XML files next to the project (or
// to `out`), the material extract to stdout (or `out`).
int Export(ExportKind kind, const std::string& in, const std::string& out, char decimalSeparator,
           const Options& options);

enum class PrintDocument { Title, Components, Heat, Catalog, Proof };

struct PrintRequest {
  std::string in, out;
  PrintDocument document = PrintDocument::Title;
  std::optional<int> level;  // none: no proof kind chosen yet, as the window opens
  std::string stamp;         // date and time in the header; "" = now
};

// Prints a document of the print window to PDF or plain text; 1 when the level checks refuse it.
int Print(const PrintRequest& request, const Options& options);

// graph IN --kind K ...: one graph of the graph window as SVG or PNG, or its export text.
int GraphCommand(const std::vector<std::string>& args, const Options& options);

}  // namespace orva::cli
