// Lists and choices of the lookup-table dialog.
#include "components/lookup.h"

#include <cmath>
#include <filesystem>

#include "files/fileerror.h"
#include "files/textfile.h"
#include "text/evalinput.h"
#include "text/number.h"
#include "text/utf8.h"

namespace orva {

namespace {

// Caption shared by the Fs1 and Fs23 requests, which differ only in whether the angle calculator
// is shown.
const BiText shadingCaption{"Verschattungsfaktoren", "Facteurs d'ombrage"};

// The name column of a list: padded with `filler` and cut to `width` characters.
std::string column(const std::string& text, std::size_t width, char filler) {
  // Appending `width` fillers before cutting makes the result exactly `width` characters long. A
  // 3-character name at width 50 gets 47 dots, and a 60-character name loses its last 10.
  return Utf8Mid(text + std::string(width, filler), 0, width);
}

// The value is narrowed to float before formatting, so every list shows single-precision figures.
std::string field(double value, int width, int decimals) {
  return FormatField(static_cast<float>(value), width, decimals);
}

// Falls back to 0 whenever ToInt16 yields no value, which is the same 0 a heading line gives.
std::int16_t wholeOrZero(double value) {
  return ToInt16(value).value_or(0);
}

// Prefixes "Fehler " in both languages, as LookupList.failure describes.
BiText withFehler(const BiText& description) {
  return {"Fehler " + description.de, "Fehler " + description.fr};
}

// Only components with Wahl 5 and GroundType 0, 1 or 2 enter the ISO 13370 list.
bool isFloor(const Component& c) {
  return c.Wahl == 5 && c.GroundType >= 0 && c.GroundType <= 2;
}

}  // namespace

// Matching is exact and case-sensitive. Any other word, including an empty one, yields nullopt.
std::optional<LookupRequest> LookupRequestOf(std::string_view word) {
  if (word == "Fs1") return LookupRequest::Fs1;
  if (word == "Fs23") return LookupRequest::Fs23;
  if (word == "Codes") return LookupRequest::Codes;
  if (word == "AequiDick") return LookupRequest::AequiDick;
  if (word == "Arten") return LookupRequest::Arten;
  return std::nullopt;
}

std::vector<std::string> MaterialCodeLines(const ProjectData& data) {
  std::vector<std::string> lines;
  // Codes run from 1 to materialMax inclusive, so slot 0 is never listed. Slots with an empty name
  // are skipped.
  for (int code = 1; code <= materialMax; ++code) {
    const Material& m = data.materials[code];
    if (m.Name.empty()) continue;
    // A density below 1 marks a group heading of the catalog, which carries no code.
    if (m.Rho < 1) {
      lines.push_back(m.Name);
      continue;
    }
    // The code fills characters 1..4, which is where MaterialCodeOfLine reads it back. Then come a
    // blank, the 50-character dotted name, rho in 4 characters and lambda in 8 with 3 decimals.
    lines.push_back(field(code, 4, 0) + " " + column(m.Name, 50, '.') + field(m.Rho, 4, 0) +
                    FormatField(m.Lambda, 8, 3) + "  " + m.Remark);
  }
  return lines;
}

std::vector<std::string> EquivalentThicknessLines(const ProjectData& data) {
  std::vector<std::string> lines;
  for (int i = 1; i <= componentMax; ++i) {
    const Component& c = data.components[i];
    if (!isFloor(c)) continue;
    // Widths are 3+1+25+7+6+6 = 48 characters before Deq, so df lands in characters 49..54 and z
    // in 55..60. Those are the positions FloorThicknessOfLine reads.
    lines.push_back(field(i, 3, 0) + " " + column(c.Bauteilbez, 25, ' ') +
                    FormatField(c.Lbo, 7, 2) + FormatField(c.Bbo, 6, 2) +
                    FormatField(c.Peri, 6, 1) + FormatField(c.Deq, 6, 2) +
                    FormatField(c.Zue, 6, 2));
  }
  return lines;
}

std::vector<std::string> ComponentTypeLines(const ProjectData& data) {
  std::vector<std::string> lines;
  for (int i = 1; i <= componentMax; ++i) {
    const Component& c = data.components[i];
    // Components whose U is 0 are left out of the list.
    if (c.U == 0) continue;
    // The two-character marker keeps the U and B columns aligned whether or not a kind is shown.
    const char* kind = c.Wahl == 3 ? " L" : c.Wahl == 4 ? " P" : "  ";
    // The component number fills characters 1..3, which is where ComponentNumberOfLine reads it.
    std::string line = field(i, 3, 0) + " " + column(c.Bauteilbez, 36, ' ') + kind +
                       FormatField(c.U, 6, 2) + FormatField(c.B, 6, 2);
    // The g column is appended only when g is positive, so lines differ in length.
    if (c.g > 0) line += FormatField(c.g, 6, 2);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> ShadingTableLines(const std::string& path,
                                           std::optional<BiText>& failure) {
  constexpr int headingLines = 4;
  constexpr int lastLine = 50;
  std::vector<std::string> lines;
  try {
    TextReader reader = TextReader::fromFile(path);
    reader.skipLines(headingLines);
    // k counts file line numbers 5 through 50, so at most 46 lines are read.
    for (int k = headingLines + 1; k <= lastLine; ++k) {
      try {
        lines.push_back(reader.readLine());
      } catch (const FileError&) {
        break;  // a shorter table simply ends the list
      }
    }
  } catch (const FileError& e) {
    // This is reached only when opening the file or skipping its headings fails, so the list is
    // then empty. A read error inside the loop ends the list without a failure.
    failure = withFehler(e.description);
  }
  return lines;
}

LookupList BuildLookupList(const ProgramState& state, LookupRequest request) {
  LookupList list;
  switch (request) {
    case LookupRequest::Fs1:
    case LookupRequest::Fs23: {
      list.caption = shadingCaption;
      // Only the Fs23 request shows the angle calculator.
      list.angleCalculator = request == LookupRequest::Fs23;
      const std::string path =
          (std::filesystem::path(state.programFolder) / state.text(shadingListFile)).string();
      list.lines = ShadingTableLines(path, list.failure);
      break;
    }
    case LookupRequest::Codes:
      list.caption = {"Codes", "Codes"};
      list.headings = {{"Code Baustoff                                           rho   lamda",
                        "Code Matériau                                           rho   lamda"},
                       {"                                                      kg/m3    W/mK",
                        "                                                      kg/m3    W/mK"}};
      list.lines = MaterialCodeLines(state.data);
      list.defineMaterial = true;
      // The three data lists open at 5040 twips, while the shading lists keep 0.
      list.defaultLeft = 5040;
      break;
    case LookupRequest::AequiDick:
      list.caption = {"Daten der Böden gegen Erde ISO 13370",
                      "Planchers en contact avec le sol ISO 13370"};
      list.headings = {{"Art  Bauteil                   L[m]  B[m]  P[m]  df[m]  z[m]",
                        "Art  Elément                   L[m]  B[m]  P[m]  df[m]  z[m]"}};
      list.lines = EquivalentThicknessLines(state.data);
      list.defaultLeft = 5040;
      break;
    case LookupRequest::Arten:
      list.caption = {"Bauteilarten", "Eléments"};
      list.headings = {{"Art  Bauteil                                 U     B     g",
                        "Art  Elément                                 U     B     g"}};
      list.lines = ComponentTypeLines(state.data);
      list.defaultLeft = 5040;
      break;
  }
  return list;
}

// Example: " 1 2.5e3x" loses its blanks to become "12.5e3x", which is read as "12.5E3" = 12500.
// The trailing "x" is ignored.
double LeadingValue(std::string_view text) {
  std::string s;
  for (char ch : text) {
    if (ch != ' ' && ch != '\t') s += ch;
  }
  std::size_t k = 0;
  auto digitsFrom = [&s](std::size_t p) {
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') ++p;
    return p;
  };
  if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
  const std::size_t intEnd = digitsFrom(k);
  std::size_t end = intEnd;
  if (end < s.size() && s[end] == '.') end = digitsFrom(end + 1);
  // "5." and ".5" both count as a number, while "." alone or a bare sign gives 0.
  const bool hasDigits = intEnd > k || end > intEnd + 1;
  if (!hasDigits) return 0;
  // The slice starts at 0, so a leading sign is kept.
  std::string number = s.substr(0, end);
  if (end < s.size() && (s[end] == 'E' || s[end] == 'e' || s[end] == 'D' || s[end] == 'd')) {
    std::size_t e = end + 1;
    if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
    const std::size_t expEnd = digitsFrom(e);
    // The exponent letter, E, e, D or d, is normalised to "E" and is appended only when digits
    // follow it. So "1D2" gives 100, while "3E" gives 3.
    if (expEnd > e) number += "E" + s.substr(end + 1, expEnd - end - 1);
  }
  // Whatever ParseNumber rejects yields 0.
  return ParseNumber(number).value_or(0);
}

float ShadingFactorOfLine(std::string_view line) {
  // Offset 16 with width 6 covers characters 17..22.
  return static_cast<float>(LeadingValue(Utf8Mid(line, 16, 6)));
}

std::int16_t MaterialCodeOfLine(std::string_view line) {
  // A heading line usually has no leading number in characters 1..4 and so gives 0.
  return wholeOrZero(LeadingValue(Utf8Mid(line, 0, 4)));
}

std::int16_t ComponentNumberOfLine(std::string_view line) {
  return wholeOrZero(LeadingValue(Utf8Mid(line, 0, 3)));
}

FloorThickness FloorThicknessOfLine(std::string_view line) {
  // Offsets 48 and 54 cover characters 49..54 and 55..60, the df and z columns of
  // EquivalentThicknessLines.
  return {static_cast<float>(LeadingValue(Utf8Mid(line, 48, 6))),
          static_cast<float>(LeadingValue(Utf8Mid(line, 54, 6)))};
}

double ArctanSeries(double t) {
  // For t ≤ 1 the sum is t − t³/3 + t⁵/5 − … with 401 terms. At t = 1 the terms shrink only as
  // 1/(2j+1), so the truncation error can reach the first omitted term, 1/803.
  if (t <= 1) {
    double sum = t;
    for (int j = 1; j <= 400; ++j) {
      const double term = std::pow(t, 2 * j + 1) / (2 * j + 1);
      sum += j % 2 == 0 ? term : -term;
    }
    return sum;
  }
  // For t > 1 the sum is π/2 − 1/t + 1/(3t³) − … with 80 further terms. For example, t = 2 gives
  // about 1.1071 rad.
  double sum = 1.570796325 - 1 / t;
  for (int i = 1; i <= 80; ++i) {
    const double term = 1 / ((2 * i + 1) * std::pow(t, 2 * i + 1));
    sum += i % 2 == 1 ? term : -term;
  }
  return sum;
}

std::string AngleText(const std::string& a, const std::string& b, char decimalSeparator) {
  const double av = ParseNumber(a, decimalSeparator).value_or(0);
  const double bv = ParseNumber(b, decimalSeparator).value_or(0);
  // The negated test also turns away values that are NaN.
  if (!(av > 0 && bv > 0)) return "";
  const double t = av / bv;
  if (!(t < 55)) return "";
  // Example: a = 2 and b = 1 give t = 2, about 63.4°, which is shown without decimals in width 3
  // followed by "°".
  const double degrees = ArctanSeries(t) * 180 / 3.14159265;
  return FormatField(static_cast<float>(degrees), 3, 0) + "°";
}

}  // namespace orva
