// Number rules shared by every window, file and document: rounding and number texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orva {

// Rounds down to the next lower whole number.
double Int(double x);

// The nearest whole number, halves to the even neighbour; a non-finite x stays as it is.
double RoundHalfEven(double x);

// Whole-number conversion with halves to the even neighbour; nullopt when out of int16 range.
std::optional<std::int16_t> ToInt16(double x);

// Int(x * 10^n + 0.5) / 10^n.
double RoundTo(double x, int n);

// Shortest text of a number as the program shows it by default: "12.5", "0.5", "-3", "1E-05".
// A single-precision value shows at most 7 significant digits, a double at most 15; exponent
// notation below 1E-04 and from 1E+07 (1E+15 for a double) on. Zero, -0 and the non-finite
// values, which no caller stores, give "0".
std::string NumberText(float x, char decimalSeparator = '.');
std::string NumberText(double x, char decimalSeparator = '.');

// The plain print form: a leading blank (or the minus), no zero before the point, a trailing
// blank: " 12.5 ", "-.25 ", " 0 ".
std::string PlainNumberText(float x);

// A real as a value line of a data file stores it: at most 7 significant digits, "." as point,
// no zero before the point, "0" for zero: ".5", "-.25", "1E-05", "1.234568E+07".
std::string FileRealText(float x);
// The same, appended to `out`.
void AppendFileRealText(std::string& out, float x);
// The same, written at `at`, which has room for fileRealTextRoom characters; returns its end.
// Files write many thousands of them straight into their lines.
inline constexpr std::size_t fileRealTextRoom = 32;
char* WriteFileRealText(char* at, float x);

// Reads a number text; the whole text (blanks and tabs around it allowed) must be one number:
// sign, digits with at most one separator, exponent "E" or "D". Any locale. A value beyond the
// double range gives nullopt, one too small for it gives 0.
std::optional<double> ParseNumber(std::string_view text, char decimalSeparator = '.');

// The number text at the start of [begin, end) when one correctly rounded multiplication or
// division gives its value: sign, digits with at most one separator, exponent "E" or "e" of at
// most four digits, at most 15 significant digits, a power of ten within 10^±22. Returns where
// the text ends and sets `value`, the value ParseNumber gives; nullptr for any other text, which
// only ParseNumber reads. Files find their numbers in place with it.
const char* ParseExactNumber(const char* begin, const char* end, double& value,
                             char decimalSeparator = '.');

}  // namespace orva
