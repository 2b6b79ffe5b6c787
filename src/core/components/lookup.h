// The lookup tables an input field opens with F2: their lists, the value a chosen line carries,
// and the angle calculator of the overhang and side-fin table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/program.h"
#include "text/bitext.h"

namespace orva {

// The request words the callers write into the exchange text.
enum class LookupRequest { Fs1, Fs23, Codes, AequiDick, Arten };

std::optional<LookupRequest> LookupRequestOf(std::string_view word);

// The shading-factor tables that ship with the program, with their explanations in the user's
// language.
inline const BiText shadingListFile{"a_Fs.hlp", "a Fs.hlp"};

// Everything frmMulti shows for one request.
struct LookupList {
  BiText caption;
  std::vector<BiText> headings;  // lblTit0, lblTit1, ...; empty = the title labels stay blank
  std::vector<std::string> lines;
  bool angleCalculator = false;  // txtD, txtH and lblWinkel
  bool defineMaterial = false;   // cmdDef
  int defaultLeft = 0;           // twips, while no position is remembered
  // "Fehler " + description when filling stopped early; the lines hold what was filled.
  std::optional<BiText> failure;
};

LookupList BuildLookupList(const ProgramState& state, LookupRequest request);

// The single lists.
std::vector<std::string> MaterialCodeLines(const ProjectData& data);
std::vector<std::string> EquivalentThicknessLines(const ProjectData& data);
std::vector<std::string> ComponentTypeLines(const ProjectData& data);
// Lines 5 to 50 of the table file; `failure` as in LookupList.
std::vector<std::string> ShadingTableLines(const std::string& path, std::optional<BiText>& failure);

// What the callers cut out of a chosen line.
float ShadingFactorOfLine(std::string_view line);           // characters 17..22
std::int16_t MaterialCodeOfLine(std::string_view line);     // characters 1..4; 0 for a heading
std::int16_t ComponentNumberOfLine(std::string_view line);  // characters 1..3
struct FloorThickness {
  float df = 0;  // m, characters 49..54
  float z = 0;   // m, characters 55..60
};
FloorThickness FloorThicknessOfLine(std::string_view line);

// The leading number of a text as the old Basic Val reads it: blanks anywhere are skipped, the
// point is always ".", and a text without a leading number is 0.
double LeadingValue(std::string_view text);

// arctan by the program's own series, in radians; t >= 0.
double ArctanSeries(double t);

// lblWinkel for the typed a and b: the angle in width 3 and "°", or "" when a or b is not above
// 0 or a/b is not below 55. Texts that are no number count as 0.
std::string AngleText(const std::string& a, const std::string& b, char decimalSeparator = '.');

}  // namespace orva
