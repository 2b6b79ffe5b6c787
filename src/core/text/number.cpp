// Rounding rules and the number texts that the program shows, prints, writes and reads back.
#include "text/number.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace orva {

namespace {

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

// The shortest form as Basic converts numbers to text by default: exponent notation below
// 1E-04 and from 10^digits on, otherwise plain digits. |x| is rounded to `digits` significant
// digits first; the exponent is that of the rounded value, so 0.000099999999 with 7 digits
// gives "1E-04". Written straight into `out`, as files write many thousands of them.
__extension__ typedef unsigned __int128 Wide;

// The 7 significant digits of |x| as to_chars rounds them (the exact value, ties to even),
// found with integer arithmetic: x = m·2^q exactly, scaled by a power of ten that keeps
// everything within 128 bits. False for the magnitudes where it would not (below 1E-25), which
// then take to_chars.
constexpr std::array<Wide, 39> powersOfTen = [] {
  std::array<Wide, 39> p{};
  p[0] = 1;
  for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
  return p;
}();

bool sevenDigits(float x, std::uint32_t& digits, int& exponent) {
  const auto bits = std::bit_cast<std::uint32_t>(x);
  const int field = static_cast<int>((bits >> 23) & 0xFF);
  // Subnormal singles are far below the range taken here.
  if (field == 0 || field == 0xFF) return false;
  const std::uint64_t m = (bits & 0x7FFFFF) | 0x800000;
  const int q = field - 150;  // |x| = m·2^q
  // floor(log10 |x|), or one less: 1233 / 4096 is just below log10(2).
  int e = ((q + 23) * 1233) >> 12;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int p = 6 - e;  // |x|·10^p has 7 digits before the point
    if (p > 31 || p < -38) return false;
    Wide whole = 0;
    int half = -1;  // the rest against one half: -1 below (or none), 0 equal, 1 above
    if (p >= 0) {
      const Wide n = m * powersOfTen[static_cast<std::size_t>(p)];
      if (q >= 0) {
        whole = n << q;
      } else {
        const int shift = -q;
        if (shift >= 127) return false;
        whole = n >> shift;
        const Wide rest = n - (whole << shift);
        const Wide halfUnit = Wide{1} << (shift - 1);
        half = rest < halfUnit ? -1 : rest == halfUnit ? 0 : 1;
      }
    } else {
      if (q < 0 || q > 103) return false;
      const Wide d = powersOfTen[static_cast<std::size_t>(-p)];
      Wide rest = 0;
      if (q <= 39) {
        // Both fit 64 bits, which divide much faster.
        const std::uint64_t n = m << q;
        const auto d64 = static_cast<std::uint64_t>(d);
        whole = n / d64;
        rest = n % d64;
      } else {
        const Wide n = Wide{m} << q;
        whole = n / d;
        rest = n - whole * d;
      }
      half = 2 * rest < d ? -1 : 2 * rest == d ? 0 : 1;
    }
    if (whole >= 10000000) {
      ++e;
      continue;
    }
    if (whole < 1000000) {
      --e;
      continue;
    }
    auto n = static_cast<std::uint32_t>(whole);
    if (half > 0 || (half == 0 && n % 2 == 1)) ++n;
    if (n == 10000000) {
      n = 1000000;
      ++e;
    }
    digits = n;
    exponent = e;
    return true;
  }
  return false;
}

// A float is converted as a float: to_chars gives every type's exact value the same rounding,
// and the float conversion is the faster one.
template <typename Real>
void appendShortest(std::string& out, Real x, int digits, bool zeroBeforePoint,
                    char decimalSeparator) {
  // Callers never hold non-finite values; "0" keeps every reader of the text working.
  if (x == 0 || !std::isfinite(x)) {
    out += '0';
    return;
  }
  // The significant digits without the point and without trailing zeros.
  char d[32];
  int count = 0;
  int exponent = 0;
  std::uint32_t seven = 0;
  if (std::is_same_v<Real, float> && digits == 7 &&
      sevenDigits(static_cast<float>(x), seven, exponent)) {
    for (int k = 6; k >= 0; --k) {
      d[k] = static_cast<char>('0' + seven % 10);
      seven /= 10;
    }
    count = 7;
  } else {
    // to_chars, unlike printf, ignores the locale: the program may run under a comma locale.
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(x),
                                      std::chars_format::scientific, digits - 1);
    const char* const end = result.ptr;
    const char* e = buf;
    while (*e != 'e') ++e;
    for (const char* c = buf; c < e; ++c) {
      if (*c != '.') d[count++] = *c;
    }
    const char* c = e + 1;
    const bool negativeExponent = *c == '-';
    if (*c == '-' || *c == '+') ++c;
    for (; c < end; ++c) exponent = exponent * 10 + (*c - '0');
    if (negativeExponent) exponent = -exponent;
  }
  while (count > 1 && d[count - 1] == '0') --count;

  // Composed here and appended in one piece.
  char text[64];
  char* t = text;
  const auto put = [&t](const char* from, int n) {
    for (int k = 0; k < n; ++k) *t++ = from[k];
  };
  if (x < 0) *t++ = '-';
  if (exponent < -4 || exponent >= digits) {
    *t++ = d[0];
    if (count > 1) {
      *t++ = decimalSeparator;
      put(d + 1, count - 1);
    }
    *t++ = 'E';
    *t++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) *t++ = '0';
    t = std::to_chars(t, text + sizeof text, magnitude).ptr;
  } else if (exponent < 0) {
    if (zeroBeforePoint) *t++ = '0';
    *t++ = decimalSeparator;
    for (int k = 0; k < -exponent - 1; ++k) *t++ = '0';
    put(d, count);
  } else {
    const int integerDigits = exponent + 1;
    if (count <= integerDigits) {
      put(d, count);
      for (int k = count; k < integerDigits; ++k) *t++ = '0';
    } else {
      put(d, integerDigits);
      *t++ = decimalSeparator;
      put(d + integerDigits, count - integerDigits);
    }
  }
  out.append(text, t);
}

template <typename Real>
std::string shortestText(Real x, int digits, bool zeroBeforePoint, char decimalSeparator) {
  std::string out;
  appendShortest(out, x, digits, zeroBeforePoint, decimalSeparator);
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
  // Whole numbers, the usual case, are their own neighbour (-0 turns +0, as the subtraction
  // below turns it).
  if (std::fabs(x) < 0x1p62 && static_cast<double>(static_cast<std::int64_t>(x)) == x) {
    return x + 0.0;
  }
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
  // The powers of ten up to 10^22 are exact doubles, and pow returns them exactly.
  static constexpr std::array<double, 23> exact{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const double scale = n >= 0 && n <= 22 ? exact[static_cast<std::size_t>(n)] : std::pow(10.0, n);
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

void AppendFileRealText(std::string& out, float x) {
  appendShortest(out, x, kSingleDigits, false, '.');
}

namespace {

// The value of a number text of at most 15 significant digits whose power of ten stays within
// 10^±22, where both the digits and the power are exact doubles and one correctly rounded
// multiplication or division gives what from_chars gives. nullopt for any other text, which
// then takes the general way.
std::optional<double> exactlyRepresentable(std::string_view s, char decimalSeparator) {
  static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  std::size_t i = 0;
  const std::size_t n = s.size();
  bool negative = false;
  if (i < n && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  std::uint64_t mantissa = 0;
  int significant = 0, scale = 0, digitCount = 0;
  for (; i < n && isDigit(s[i]); ++i, ++digitCount) {
    if (mantissa == 0 && s[i] == '0') continue;
    mantissa = mantissa * 10 + static_cast<unsigned>(s[i] - '0');
    ++significant;
  }
  if (i < n && s[i] == decimalSeparator) {
    for (++i; i < n && isDigit(s[i]); ++i, ++digitCount) {
      --scale;
      if (mantissa == 0 && s[i] == '0') continue;
      mantissa = mantissa * 10 + static_cast<unsigned>(s[i] - '0');
      ++significant;
    }
  }
  if (digitCount == 0 || significant > 15) return std::nullopt;
  if (i < n && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
    int exponent = 0, exponentDigits = 0;
    for (; i < n && isDigit(s[i]) && exponentDigits < 4; ++i, ++exponentDigits) {
      exponent = exponent * 10 + (s[i] - '0');
    }
    if (exponentDigits == 0) return std::nullopt;
    scale += negativeExponent ? -exponent : exponent;
  }
  if (i != n || scale < -22 || scale > 22) return std::nullopt;
  double value = static_cast<double>(mantissa);
  value = scale < 0 ? value / powers[-scale] : value * powers[scale];
  return negative ? -value : value;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text, char decimalSeparator) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  const std::string_view s = text.substr(begin, end - begin);
  if (const auto value = exactlyRepresentable(s, decimalSeparator)) return value;

  // Checked here by hand and handed to from_chars as a normalised copy: from_chars takes no
  // "+", no "D" exponent and no separator other than ".". The copy lives on the stack when it
  // fits, as it does for every number a file holds.
  std::size_t i = 0;
  char small[96];
  std::string large;
  const bool fits = s.size() + 16 <= sizeof small;
  std::size_t length = 0;
  const auto append = [&](std::string_view part) {
    if (fits) {
      std::copy(part.begin(), part.end(), small + length);
    } else {
      large.append(part);
    }
    length += part.size();
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') append("-");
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
  append(integer.empty() ? std::string_view("0") : integer);
  if (!fraction.empty()) {
    append(".");
    append(fraction);
  }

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
    char digits[24] = {'e'};
    const auto written = std::to_chars(digits + 1, digits + sizeof digits, exponent);
    append(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
  }
  if (i != s.size()) return std::nullopt;

  const char* const normal = fits ? small : large.data();
  double value = 0;
  const auto result = std::from_chars(normal, normal + length, value);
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
