// Rounding rules and the number texts that the program shows, prints, writes and reads back.
#include "text/number.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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
// gives "1E-04".
__extension__ typedef unsigned __int128 Wide;

// The powers of ten that are exact doubles.
constexpr double exactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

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

// The seven digits n of 10^e after rounding up, where 9999999 became 10000000.
bool roundedDigits(std::uint32_t n, int e, std::uint32_t& digits, int& exponent) {
  if (n == 10000000) {
    n = 1000000;
    ++e;
  }
  digits = n;
  exponent = e;
  return true;
}

bool sevenDigitsExact(float x, std::uint32_t& digits, int& exponent) {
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
    return roundedDigits(n, e, digits, exponent);
  }
  return false;
}

// The digits of sevenDigitsExact found faster in double arithmetic: |x|·10^p with a power of ten
// that is an exact double is off by at most two roundings, a few 10^-9 at seven digits, which
// decides the rounding wherever the rest is not within 10^-6 of one half. False near a half, and
// for the magnitudes where the power is not exact; sevenDigitsExact then decides.
bool sevenDigitsQuick(float x, std::uint32_t& digits, int& exponent) {
  const auto bits = std::bit_cast<std::uint32_t>(x);
  const int field = static_cast<int>((bits >> 23) & 0xFF);
  if (field == 0 || field == 0xFF) return false;
  // Near floor(log10 |x|): 1233 / 4096 is just below log10(2).
  int e = ((field - 127) * 1233) >> 12;
  const int p = 6 - e;
  if (p < -22 || p > 22) return false;
  const double magnitude = std::fabs(static_cast<double>(x));
  double y = p >= 0 ? magnitude * exactPowersOfTen[p] : magnitude / exactPowersOfTen[-p];
  if (y >= 1e7) {
    y /= 10;
    ++e;
  } else if (y < 1e6) {
    y *= 10;
    --e;
  }
  if (y < 1e6 || y >= 1e7) return false;
  auto n = static_cast<std::uint32_t>(y);
  const double rest = y - n;
  if (std::fabs(rest - 0.5) < 1e-6) return false;
  if (rest > 0.5) ++n;
  return roundedDigits(n, e, digits, exponent);
}

bool sevenDigits(float x, std::uint32_t& digits, int& exponent) {
  return sevenDigitsQuick(x, digits, exponent) || sevenDigitsExact(x, digits, exponent);
}

// The most characters a shortest text takes.
constexpr std::size_t shortestRoom = 32;

// Written at `t`; returns the end. A float is converted as a float: to_chars gives every type's
// exact value the same rounding, and the float conversion is the faster one.

template <typename Real>
char* writeShortest(char* t, Real x, int digits, bool zeroBeforePoint, char decimalSeparator) {
  // Callers never hold non-finite values; "0" keeps every reader of the text working.
  if (x == 0 || !std::isfinite(x)) {
    *t++ = '0';
    return t;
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
    t = std::to_chars(t, t + 4, magnitude).ptr;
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
  return t;
}

template <typename Real>
std::string shortestText(Real x, int digits, bool zeroBeforePoint, char decimalSeparator) {
  char text[shortestRoom];
  return std::string(text, writeShortest(text, x, digits, zeroBeforePoint, decimalSeparator));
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
  // Files read many thousands of whole numbers; near the int16 range the rounding is done on
  // integers. Truncation and the subtraction are exact there, and neither depends on the
  // rounding mode.
  if (x > -65536.0 && x < 65536.0) {
    auto whole = static_cast<std::int32_t>(x);
    const double rest = x - whole;
    if (rest > 0.5 || (rest == 0.5 && whole % 2 != 0)) {
      ++whole;
    } else if (rest < -0.5 || (rest == -0.5 && whole % 2 != 0)) {
      --whole;
    }
    if (whole < -32768 || whole > 32767) return std::nullopt;
    return static_cast<std::int16_t>(whole);
  }
  if (!std::isfinite(x)) return std::nullopt;
  const double whole = RoundHalfEven(x);
  if (whole < -32768 || whole > 32767) return std::nullopt;
  return static_cast<std::int16_t>(whole);
}

double RoundTo(double x, int n) {
  // pow returns the exact powers of ten exactly.
  const double scale = n >= 0 && n <= 22 ? exactPowersOfTen[n] : std::pow(10.0, n);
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
  char text[shortestRoom];
  out.append(text, writeShortest(text, x, kSingleDigits, false, '.'));
}

char* WriteFileRealText(char* at, float x) {
  static_assert(fileRealTextRoom >= shortestRoom);
  return writeShortest(at, x, kSingleDigits, false, '.');
}

namespace {

// mantissa·10^scale for |scale| <= 22 and a mantissa below 10^15: both are exact doubles, so
// one correctly rounded operation gives what from_chars gives.
double exactValue(std::uint64_t mantissa, int scale, bool negative) {
  const auto whole = static_cast<double>(mantissa);
  const double magnitude =
      scale < 0 ? whole / exactPowersOfTen[-scale] : whole * exactPowersOfTen[scale];
  return negative ? -magnitude : magnitude;
}

// Eight bytes of text as one word, the first byte lowest.
std::uint64_t loadWord(const char* p) {
  std::uint64_t word = 0;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// How many of the word's bytes, from the first, are the digits 0..9.
int leadingDigits(std::uint64_t word) {
  constexpr std::uint64_t high = 0xF0F0F0F0F0F0F0F0;
  constexpr std::uint64_t zeros = 0x3030303030303030;
  // A digit's byte is 0x3X, and stays so when 6 is added; a carry out of a byte above 0xF9
  // only disturbs the bytes after it, which no longer count.
  const std::uint64_t other =
      ((word & high) ^ zeros) | (((word + 0x0606060606060606) & high) ^ zeros);
  return other == 0 ? 8 : std::countr_zero(other) / 8;
}

// The value of the first n (1..8) bytes of the word, all digits.
std::uint64_t digitsValue(std::uint64_t word, int n) {
  std::uint64_t v = (word - 0x3030303030303030) << (8 * (8 - n));
  v = v * 10 + (v >> 8);
  return ((v & 0x000000FF000000FF) * (100 + (1000000ULL << 32)) +
          ((v >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32))) >>
         32;
}

constexpr std::uint64_t wholePowersOfTen[] = {1,      10,      100,      1000,     10000,
                                              100000, 1000000, 10000000, 100000000};

// How many of the word's bytes, from the first, are "0".
int leadingZeros(std::uint64_t word) {
  const std::uint64_t other = word ^ 0x3030303030303030;
  return other == 0 ? 8 : std::countr_zero(other) / 8;
}

// The common numbers of a file, eight digits at a time. Needs 48 readable bytes from p; nullptr
// for whatever it does not settle, which the byte-wise reading then settles.
const char* exactNumberByWords(const char* p, double& value, char decimalSeparator) {
  const bool negative = *p == '-';
  if (negative || *p == '+') ++p;
  std::uint64_t word = loadWord(p);
  // Digits before the point, zeros in front included: at least as many as are significant.
  const int integerDigits = leadingDigits(word);
  if (integerDigits == 8) return nullptr;
  std::uint64_t mantissa = integerDigits > 0 ? digitsValue(word, integerDigits) : 0;
  int significant = integerDigits;
  bool anyDigit = integerDigits > 0;
  p += integerDigits;
  int scale = 0;
  if (*p == decimalSeparator) {
    ++p;
    word = loadWord(p);
    if (mantissa == 0) {
      // Zeros after the point and before the first other digit only move the point.
      const int zeros = leadingZeros(word);
      if (zeros == 8) return nullptr;
      if (zeros > 0) {
        anyDigit = true;
        p += zeros;
        scale -= zeros;
        word = loadWord(p);
      }
    }
    int fractionDigits = leadingDigits(word);
    if (fractionDigits > 0)
      mantissa = mantissa * wholePowersOfTen[fractionDigits] + digitsValue(word, fractionDigits);
    if (fractionDigits == 8) {
      const std::uint64_t more = loadWord(p + 8);
      // Sixteen digits are too many in any case: the count below refuses them.
      const int moreDigits = leadingDigits(more);
      if (moreDigits > 0) {
        mantissa = mantissa * wholePowersOfTen[moreDigits] + digitsValue(more, moreDigits);
      }
      fractionDigits += moreDigits;
    }
    anyDigit = anyDigit || fractionDigits > 0;
    p += fractionDigits;
    scale -= fractionDigits;
    significant += fractionDigits;
    if (significant > 15) return nullptr;
  }
  if (!anyDigit) return nullptr;
  if (*p == 'E' || *p == 'e') {
    ++p;
    const bool negativeExponent = *p == '-';
    if (negativeExponent || *p == '+') ++p;
    word = loadWord(p);
    const int exponentDigits = leadingDigits(word);
    if (exponentDigits == 0 || exponentDigits > 4) return nullptr;
    const auto exponent = static_cast<int>(digitsValue(word, exponentDigits));
    p += exponentDigits;
    scale += negativeExponent ? -exponent : exponent;
  }
  if (scale < -22 || scale > 22) return nullptr;
  value = exactValue(mantissa, scale, negative);
  return p;
}

}  // namespace

const char* ParseExactNumber(const char* begin, const char* end, double& value,
                             char decimalSeparator) {
  if (end - begin >= 48) {
    if (const char* numberEnd = exactNumberByWords(begin, value, decimalSeparator)) {
      return numberEnd;
    }
  }
  const char* p = begin;
  bool negative = false;
  if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  // Zeros before the first significant digit add nothing to the mantissa.
  const char* const integerBegin = p;
  while (p < end && *p == '0') ++p;
  const char* significantBegin = p;
  std::uint64_t mantissa = 0;
  while (p < end && isDigit(*p)) mantissa = mantissa * 10 + static_cast<unsigned>(*p++ - '0');
  std::ptrdiff_t significant = p - significantBegin;
  bool anyDigit = p != integerBegin;
  int scale = 0;
  if (p < end && *p == decimalSeparator) {
    const char* const fractionBegin = ++p;
    if (mantissa == 0) {
      while (p < end && *p == '0') ++p;
    }
    significantBegin = p;
    while (p < end && isDigit(*p)) mantissa = mantissa * 10 + static_cast<unsigned>(*p++ - '0');
    significant += p - significantBegin;
    scale = -static_cast<int>(p - fractionBegin);
    anyDigit = anyDigit || p != fractionBegin;
  }
  // More digits may have wrapped the mantissa round; such texts take the general way.
  if (!anyDigit || significant > 15) return nullptr;
  if (p < end && (*p == 'E' || *p == 'e')) {
    ++p;
    bool negativeExponent = false;
    if (p < end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
    int exponent = 0;
    const char* const exponentBegin = p;
    while (p < end && isDigit(*p) && p - exponentBegin < 4) exponent = exponent * 10 + (*p++ - '0');
    if (p == exponentBegin || (p < end && isDigit(*p))) return nullptr;
    scale += negativeExponent ? -exponent : exponent;
  }
  if (scale < -22 || scale > 22) return nullptr;
  value = exactValue(mantissa, scale, negative);
  return p;
}

std::optional<double> ParseNumber(std::string_view text, char decimalSeparator) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  const std::string_view s = text.substr(begin, end - begin);
  double exact = 0;
  if (ParseExactNumber(s.data(), s.data() + s.size(), exact, decimalSeparator) ==
      s.data() + s.size()) {
    return exact;
  }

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
