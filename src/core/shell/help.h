// The help viewers' rules: help file names, text slots, picture series and the help printout.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/settings.h"
#include "reports/pagewriter.h"
#include "text/bitext.h"

namespace orva {

// F1 file of the main window and the identification window.
inline const BiText helpInfoFile{"1_Info.hlp", "1 Info.hlp"};

inline constexpr int helpLineSlots = 380;

struct HelpText {
  std::array<std::string, helpLineSlots + 1> lines;  // [1..380]; beyond the file's end: ""
  std::string display;  // lines joined by "\n", runs of empty lines cut after their fourth
};

// Reads up to 380 lines of a Windows-1252 help file; the error description on failure.
std::optional<BiText> LoadHelpText(const std::string& path, HelpText& help);

// Prints the help text with the normal print font and the margins of the settings.
void PrintHelpText(PageWriter& writer, const HelpText& help, const Settings& settings,
                   const std::string& programTag, const std::string& date);

bool IsPictureFile(const std::string& path);

// A picture series is named "...<page>-<count>.bmp" with single digits.
struct PictureSeries {
  int page = 0;
  int count = 0;
};
std::optional<PictureSeries> PictureSeriesOf(const std::string& path);

// The path of another page of the series.
std::string PicturePage(const std::string& path, int page);

// ">" after the last page returns to 1, "<" before the first goes to the last.
int NextPicturePage(const PictureSeries& series, int step);

}  // namespace orva
