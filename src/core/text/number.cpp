// Rounding rules and the number texts that the program shows, prints, writes and reads back.
#include "text/number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace orva {

namespace {

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

// |x| rounded to `digits` significant digits: the digits without trailing zeros and the decimal
// exponent of the first one. The exponent is that of the rounded value, so 0.000099999999
// with 7 digits gives "1" and -4.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal roundedDecimal(double x, int digits) {
  // to_chars, unlike printf, ignores the locale: the program may run under a comma locale.
  char buf[64];
  const auto result =
      std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, digits - 1);
  const std::string_view text(buf, static_cast<std::size_t>(result.ptr - buf));
  const std::size_t e = text.find('e');
  Decimal d;
  for (char c : text.substr(0, e)) {
    if (c != '.') d.digits += c;
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  d.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  return d;
}

// The shortest form as Basic converts numbers to text by default: exponent notation below
// 1E-04 and from 10^digits on, otherwise plain digits.
std::string shortestText(double x, int digits, bool zeroBeforePoint, char decimalSeparator) {
  // Callers never hold non-finite values; "0" keeps every reader of the text working.
  if (x == 0 || !std::isfinite(x)) return "0";
  const Decimal d = roundedDecimal(x, digits);
  const int count = static_cast<int>(d.digits.size());
  std::string out = x < 0 ? "-" : "";
  if (d.exponent < -4 || d.exponent >= digits) {
    out += d.digits[0];
    if (count > 1) {
      out += decimalSeparator;
      out.append(d.digits, 1);
    }
    out += d.exponent < 0 ? "E-" : "E+";
    const std::string exponent = std::to_string(std::abs(d.exponent));
    if (exponent.size() < 2) out += '0';
    out += exponent;
  } else if (d.exponent < 0) {
    if (zeroBeforePoint) out += '0';
    out += decimalSeparator;
    out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    out += d.digits;
  } else {
    const int integerDigits = d.exponent + 1;
    if (count <= integerDigits) {
      out += d.digits;
      out.append(static_cast<std::size_t>(integerDigits - count), '0');
    } else {
      out.append(d.digits, 0, static_cast<std::size_t>(integerDigits));
      out += decimalSeparator;
      out.append(d.digits, static_cast<std::size_t>(integerDigits));
    }
  }
  return out;
}

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

double Int(double x) {
  return std::floor(x);
}

double RoundHalfEven(double x) {
  if (!std::isfinite(x)) return x;
  // remainder() rounds the quotient to the even neighbour whatever the rounding mode is, and
  // the subtraction is exact because its result is a whole number.
  return x - std::remainder(x, 1.0);
}

std::optional<std::int16_t> ToInt16(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  const double whole = RoundHalfEven(x);
  if (whole < -32768 || whole > 32767) return std::nullopt;
  return static_cast<std::int16_t>(whole);
}

double RoundTo(double x, int n) {
  const double scale = std::pow(10.0, n);
  return Int(x * scale + 0.5) / scale;
}

std::string NumberText(float x, char decimalSeparator) {
  return shortestText(x, kSingleDigits, true, decimalSeparator);
}

std::string NumberText(double x, char decimalSeparator) {
  return shortestText(x, kDoubleDigits, true, decimalSeparator);
}

std::string PlainNumberText(float x) {
  const std::string text = shortestText(x, kSingleDigits, false, '.');
  return (text[0] == '-' ? "" : " ") + text + " ";
}

std::string FileRealText(float x) {
  return shortestText(x, kSingleDigits, false, '.');
}

std::optional<double> ParseNumber(std::string_view text, char decimalSeparator) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  const std::string_view s = text.substr(begin, end - begin);

  // Checked here by hand and handed to from_chars as a normalised copy: from_chars takes no
  // "+", no "D" exponent and no separator other than ".".
  std::size_t i = 0;
  std::string normal;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') normal += '-';
    ++i;
  }
  const std::size_t integerBegin = i;
  while (i < s.size() && isDigit(s[i])) ++i;
  const std::string_view integer = s.substr(integerBegin, i - integerBegin);
  std::string_view fraction;
  if (i < s.size() && s[i] == decimalSeparator) {
    const std::size_t fractionBegin = ++i;
    while (i < s.size() && isDigit(s[i])) ++i;
    fraction = s.substr(fractionBegin, i - fractionBegin);
  }
  if (integer.empty() && fraction.empty()) return std::nullopt;
  normal += integer.empty() ? "0" : integer;
  if (!fraction.empty()) normal.append(".").append(fraction);

  long exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t exponentBegin = i;
    while (i < s.size() && isDigit(s[i])) {
      if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
      ++i;
    }
    if (i == exponentBegin) return std::nullopt;
    if (negative) exponent = -exponent;
    normal += 'e' + std::to_string(exponent);
  }
  if (i != s.size()) return std::nullopt;

  double value = 0;
  const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Out of range is an overflow or an underflow; the position of the first significant digit
    // tells which. A value too small for a double is as good as 0 here.
    const std::size_t lead = integer.find_first_not_of('0');
    const long firstDigit = lead != std::string_view::npos
                                ? static_cast<long>(integer.size() - lead) - 1
                                : -static_cast<long>(fraction.find_first_not_of('0')) - 1;
    if (firstDigit + exponent < 0) return 0.0;
    return std::nullopt;
  }
  if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace orva
