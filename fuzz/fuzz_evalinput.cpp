// libFuzzer target: typed expressions, number texts and field texts keep their promises.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "text/cp1252.h"
#include "text/evalinput.h"
#include "text/number.h"

namespace {

void require(bool ok, const char* property, const std::string& detail) {
  if (ok) return;
  std::fprintf(stderr, "broken: %s [%s]\n", property, detail.c_str());
  std::abort();
}

std::size_t decimalsIn(const std::string& text, char decimalSeparator) {
  const std::size_t point = text.find(decimalSeparator);
  return point == std::string::npos ? 0 : text.size() - point - 1;
}

void checkEvalInput(const std::string& text, int decimals, char sep) {
  const std::string result = orva::EvalInput(text, decimals, sep);
  if (result.empty()) return;
  const auto value = orva::ParseNumber(result, sep);
  require(value.has_value(), "EvalInput gives a number", result);
  require(std::fabs(*value) <= std::numeric_limits<float>::max(), "EvalInput fits a single",
          result);
  if (result.find('E') != std::string::npos) return;
  require(decimalsIn(result, sep) <= static_cast<std::size_t>(decimals),
          "EvalInput keeps to its decimals", result);
  // Leaving a field twice must not change what it shows, as long as the single that holds the
  // value on re-entry still has digits to spare.
  if (std::fabs(*value) * std::pow(10.0, decimals) < 1e6) {
    require(orva::EvalInput(result, decimals, sep) == result, "EvalInput is stable", result);
  }
}

void checkFormatField(float value, int width, int decimals) {
  const std::string field = orva::FormatField(value, width, decimals);
  const std::string detail = std::to_string(value) + " " + std::to_string(width) + " " +
                             std::to_string(decimals) + " -> \"" + field + "\"";
  require(field.size() == static_cast<std::size_t>(width), "FormatField width", detail);
  if (field.find_first_not_of('#') == std::string::npos) return;
  require(field.find_first_not_of(" -.0123456789") == std::string::npos, "FormatField chars",
          detail);
  require(orva::ParseNumber(field).has_value(), "FormatField gives a number", detail);
  // Cutting to the width may take the minus and the zero before the point, never a digit that
  // counts; what is left is the value rounded to the decimals shown. A field no wider than its
  // decimals has no room for "0." and is left out: no caller asks for one.
  if (width <= decimals) return;
  const int shownDecimals = static_cast<int>(decimalsIn(field, '.'));
  const std::string wide = orva::FormatField(value, 60, shownDecimals);
  const std::string full = wide.substr(wide.find_first_not_of(' '));
  const std::string kept = field.substr(field.find_first_not_of(' '));
  require(
      full.size() >= kept.size() && full.compare(full.size() - kept.size(), kept.size(), kept) == 0,
      "FormatField keeps the end of the number", detail + " / " + full);
  const std::string cut = full.substr(0, full.size() - kept.size());
  require(cut.empty() || cut == "0" || cut == "-" || cut == "-0",
          "FormatField cuts only a minus and a zero", detail);
  const double half = 0.5 / std::pow(10.0, shownDecimals);
  const auto rounded = orva::ParseNumber(full);
  require(rounded && std::fabs(*rounded - value) <= half * (1 + 1e-9) + 1e-9 * std::fabs(value),
          "FormatField rounds", detail);
}

void checkNumberTexts(float value, char sep) {
  if (!std::isfinite(value)) return;
  const std::string file = orva::FileRealText(value);
  const auto read = orva::ParseNumber(file);
  require(read.has_value(), "FileRealText reads back", file);
  require(std::fabs(*read - value) <= 5e-7 * std::fabs(value), "FileRealText keeps 7 digits", file);
  require(orva::FileRealText(static_cast<float>(*read)) == file, "FileRealText is stable", file);
  require(orva::ParseNumber(orva::NumberText(value, sep), sep) == read, "NumberText agrees", file);
  const std::string plain = orva::PlainNumberText(value);
  require(orva::ParseNumber(plain) == read && plain.back() == ' ' &&
              (plain[0] == ' ' || plain[0] == '-'),
          "PlainNumberText", plain);
}

void checkParsedDouble(const std::string& text, char sep) {
  const auto value = orva::ParseNumber(text, sep);
  if (!value) return;
  require(std::isfinite(*value), "ParseNumber is finite", text);
  const std::string shown = orva::NumberText(*value, sep);
  const auto again = orva::ParseNumber(shown, sep);
  require(again.has_value() && std::fabs(*again - *value) <= 5e-15 * std::fabs(*value),
          "NumberText(double) keeps 15 digits", shown);
}

}  // namespace

// Input: one byte of decimals and separator, one byte of field width, four bytes of a single,
// then the typed text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return 0;
  const int decimals = data[0] % 7;
  const char sep = (data[0] & 0x80) != 0 ? ',' : '.';
  const int width = data[1] % 10 + 1;
  float value = 0;
  std::memcpy(&value, data + 2, sizeof value);
  const std::string text(reinterpret_cast<const char*>(data + 6), size - 6);

  checkEvalInput(text, decimals, sep);
  checkFormatField(value, width, decimals);
  checkNumberTexts(value, sep);
  checkParsedDouble(text, sep);
  require(orva::Utf8ToCp1252(orva::Cp1252ToUtf8(text)) == text, "Windows-1252 round trip", text);
  require(orva::Utf8ToCp1252(text).size() <= text.size(), "UTF-8 never grows in Windows-1252",
          text);
  return 0;
}
