// The two text helpers of every number field and list column: EvalInput and FormatField.
#include "text/evalinput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "text/number.h"

namespace orva {

namespace {

constexpr auto npos = std::string_view::npos;

// A value a single-precision variable cannot hold is an overflow, not an infinity.
bool fitsSingle(double x) {
  return std::isfinite(x) && std::fabs(x) <= std::numeric_limits<float>::max();
}

// One term: a number, or two numbers joined by "*", "x" or "/". The operator search starts at
// the second character so that a sign is never taken for an operator, and a later operator
// kind overrides an earlier one rather than binding tighter: "6/2x3" has no value.
std::optional<double> evalTerm(std::string_view s, char decimalSeparator) {
  std::size_t at = npos;
  char op = 0;
  for (char candidate : {'*', 'x', '/'}) {
    if (const std::size_t p = s.find(candidate, 1); p != npos) {
      at = p;
      op = candidate;
    }
  }
  double value = 0;
  if (at == npos) {
    const auto number = ParseNumber(s, decimalSeparator);
    if (!number) return std::nullopt;
    value = *number;
  } else {
    const auto left = ParseNumber(s.substr(0, at), decimalSeparator);
    const auto right = ParseNumber(s.substr(at + 1), decimalSeparator);
    if (!left || !right) return std::nullopt;
    if (op == '/') {
      value = *right == 0 ? 0 : *left / *right;
    } else {
      value = *left * *right;
    }
  }
  if (!std::isfinite(value)) return std::nullopt;
  // The term passes through its text into a single-precision variable, and the rounding sees
  // that single: "0.015" with two decimals is 0.0149999997 and gives 0.01.
  const auto reread = ParseNumber(NumberText(value));
  if (!reread || !fitsSingle(*reread)) return std::nullopt;
  return static_cast<float>(*reread);
}

// The digits of |v| with exactly `decimals` decimals, rounded half away from zero on the exact
// binary value, so that the text agrees with the fit limits FormatField compares v against.
std::string fixedText(double v, int decimals) {
  // Every float has an exact decimal expansion of at most 149 decimals, and the largest has 39
  // integer digits.
  constexpr int kExactDecimals = 149;
  char buf[256];
  const auto result =
      std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, kExactDecimals);
  const std::string_view exact(buf, static_cast<std::size_t>(result.ptr - buf));
  const std::size_t point = exact.find('.');
  const std::string_view fraction = exact.substr(point + 1);
  const auto kept = static_cast<std::size_t>(decimals);

  std::string digits(exact.substr(0, point));
  digits.append(fraction.substr(0, kept));
  if (kept > fraction.size()) digits.append(kept - fraction.size(), '0');
  if (kept < fraction.size() && fraction[kept] >= '5') {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(0, "1");
    } else {
      ++digits[i - 1];
    }
  }
  // A negative value that rounds to zero shows no minus.
  const bool negative = v < 0 && digits.find_first_not_of('0') != std::string::npos;
  if (decimals > 0) digits.insert(digits.size() - kept, ".");
  return negative ? "-" + digits : digits;
}

bool fitsWithDecimals(double v, int width, int decimals) {
  const double half = 0.5 / std::pow(10.0, decimals);
  return v < std::pow(10.0, width - decimals - 1) - half &&
         v > half - std::pow(10.0, width - decimals - 2);
}

}  // namespace

std::string EvalInput(const std::string& text, int decimals, char decimalSeparator) {
  std::string_view t(text);
  for (int i = 0; i < 10 && !t.empty() && t.front() == ' '; ++i) t.remove_prefix(1);
  if (t.find_first_of("()") != npos) return "";

  // Operator positions, 0-based; p[0] = 0 makes the first search start at the second character.
  std::size_t p[3] = {0, npos, npos};
  for (int j = 1; j <= 2; ++j) {
    const std::size_t from = p[j - 1] + 1;
    p[j] = t.find('+', from);
    if (const std::size_t minus = t.find('-', from); minus != npos) p[j] = minus;
    if (p[j] == npos) break;
  }

  const auto head = evalTerm(t.substr(0, p[1]), decimalSeparator);
  if (!head) return "";
  double value = *head;
  for (int j = 1; j <= 2 && p[j] != npos; ++j) {
    const std::size_t end = j == 1 ? p[2] : npos;
    const std::string_view piece = t.substr(p[j] + 1, end == npos ? npos : end - p[j] - 1);
    const auto term = evalTerm(piece, decimalSeparator);
    if (!term) return "";
    value = t[p[j]] == '+' ? value + *term : value - *term;
  }

  const double rounded = RoundTo(value, decimals);
  if (!fitsSingle(rounded)) return "";
  return NumberText(rounded, decimalSeparator);
}

std::string FormatField(float value, int width, int decimals) {
  if (width <= 0) return "";
  if (!std::isfinite(value)) return std::string(static_cast<std::size_t>(width), '#');
  const double v = value;
  int d = std::max(decimals, 0);
  while (d > 0 && !fitsWithDecimals(v, width, d)) --d;
  if (d == 0 && (v >= std::pow(10.0, width) - 0.5 || v <= 0.5 - std::pow(10.0, width - 1))) {
    return std::string(static_cast<std::size_t>(width), '#');
  }
  const std::string text = std::string(static_cast<std::size_t>(width), ' ') + fixedText(v, d);
  return text.substr(text.size() - static_cast<std::size_t>(width));
}

}  // namespace orva
