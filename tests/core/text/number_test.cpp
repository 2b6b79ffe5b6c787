// Rounding rules, number texts and number parsing.
#include "text/number.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(NumberRounding, IntRoundsDown) {
  EXPECT_EQ(Int(2.7), 2);
  EXPECT_EQ(Int(-2.3), -3);
  EXPECT_EQ(Int(-2.0), -2);
}

TEST(NumberRounding, ToInt16SendsHalvesToEvenNeighbour) {
  struct Case {
    double x;
    std::optional<std::int16_t> expected;
  };
  const std::vector<Case> cases = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {0.5, 0},
      {-0.5, 0},
      {2.4999, 2},
      {2.5001, 3},
      {-2.6, -3},
      {32767.4, 32767},
      {-32768.5, -32768},
      {32767.5, std::nullopt},
      {-32768.6, std::nullopt},
      {1e9, std::nullopt},
      {kInf, std::nullopt},
      {-kInf, std::nullopt},
      {kNaN, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(ToInt16(c.x), c.expected);
  }
}

TEST(NumberRounding, RoundToAddsHalfAndTruncates) {
  EXPECT_EQ(RoundTo(2.5, 0), 3);
  EXPECT_EQ(RoundTo(-2.5, 0), -2);
  EXPECT_EQ(RoundTo(-2.6, 0), -3);
  EXPECT_DOUBLE_EQ(RoundTo(1.2345, 2), 1.23);
  EXPECT_DOUBLE_EQ(RoundTo(1234.5, -1), 1230);
  // The single holds 0.0149999997, the double's product is exactly 1.5: precision decides.
  EXPECT_DOUBLE_EQ(RoundTo(0.015f, 2), 0.01);
  EXPECT_DOUBLE_EQ(RoundTo(0.015, 2), 0.02);
}

// The short cuts for whole numbers and exact powers of ten give, bit for bit, what the general
// formulas give: remainder() for the even neighbour, pow() for the scale.
TEST(NumberRounding, ShortCutsEqualTheGeneralFormulas) {
  const auto evenNeighbour = [](double x) { return x - std::remainder(x, 1.0); };
  const auto roundTo = [](double x, int n) {
    const double scale = std::pow(10.0, n);
    return std::floor(x * scale + 0.5) / scale;
  };
  std::vector<double> values = {0.0,    -0.0,  0.5,  -0.5,    1.5,    2.5,
                                -2.5,   7.0,   -7.0, 32767.5, 0x1p52, -0x1p52,
                                0x1p62, 1e300, 45.0, 44.995,  0.015f, 4.4e-320};
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> spread(-1e6, 1e6);
  for (int k = 0; k < 20000; ++k) {
    const double x = spread(random);
    values.push_back(x);
    values.push_back(std::floor(x));
    values.push_back(std::floor(x) + 0.5);
  }
  for (const double x : values) {
    SCOPED_TRACE(x);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(RoundHalfEven(x)),
              std::bit_cast<std::uint64_t>(evenNeighbour(x)));
    for (const int n : {-3, 0, 1, 2, 3, 7, 15, 22}) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(RoundTo(x, n)),
                std::bit_cast<std::uint64_t>(roundTo(x, n)));
    }
  }
}

TEST(NumberText, SingleShowsSevenSignificantDigits) {
  struct Case {
    float x;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {0.5f, "0.5"},
      {-0.25f, "-0.25"},
      {12.5f, "12.5"},
      {0.0f, "0"},
      {-0.0f, "0"},
      {0.1f, "0.1"},
      {1.0f / 3, "0.3333333"},
      {123.4567f, "123.4567"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {1e7f, "1E+07"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {0.00012345678f, "0.0001234568"},
      {0.000099999999f, "0.0001"},  // the exponent is that of the rounded value
      {-1.5e-10f, "-1.5E-10"},
      {std::numeric_limits<float>::max(), "3.402823E+38"},
      {kNaN, "0"},
      {kInf, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(NumberText(c.x), c.expected);
  }
}

TEST(NumberText, DoubleShowsFifteenSignificantDigits) {
  struct Case {
    double x;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {static_cast<double>(0.1f), "0.100000001490116"},
      {-1234.5, "-1234.5"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {1.5e100, "1.5E+100"},
      {1e-5, "1E-05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(NumberText(c.x), c.expected);
  }
}

TEST(NumberText, UsesTheGivenDecimalSeparator) {
  EXPECT_EQ(NumberText(2.5f, ','), "2,5");
  EXPECT_EQ(NumberText(-0.025, ','), "-0,025");
  EXPECT_EQ(NumberText(1.5e-5f, ','), "1,5E-05");
}

TEST(NumberText, PlainFormHasBlanksAndNoLeadingZero) {
  EXPECT_EQ(PlainNumberText(12.5f), " 12.5 ");
  EXPECT_EQ(PlainNumberText(-0.25f), "-.25 ");
  EXPECT_EQ(PlainNumberText(0.0f), " 0 ");
  EXPECT_EQ(PlainNumberText(0.5f), " .5 ");
  EXPECT_EQ(PlainNumberText(-3.0f), "-3 ");
  EXPECT_EQ(PlainNumberText(1e-5f), " 1E-05 ");
}

TEST(FileRealText, WritesWithoutZeroBeforeThePoint) {
  struct Case {
    float x;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {0.5f, ".5"},
      {-0.25f, "-.25"},
      {0.0f, "0"},
      {0.00001f, "1E-05"},
      {12345678.0f, "1.234568E+07"},
      {123.4567f, "123.4567"},
      {-1234.5f, "-1234.5"},
      {100.0f, "100"},
      {0.0012f, ".0012"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FileRealText(c.x), c.expected);
  }
}

// Saving and opening a project again must not drift: a real read back from its text writes the
// same text, and differs from the original by less than half a unit of the seventh digit.
TEST(FileRealText, SurvivesReadingBack) {
  std::mt19937 random(20240517);
  for (int n = 0; n < 200000; ++n) {
    const float x = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (!std::isfinite(x)) continue;
    const std::string text = FileRealText(x);
    const std::optional<double> read = ParseNumber(text);
    ASSERT_TRUE(read.has_value()) << text;
    ASSERT_LE(std::fabs(*read - x), 5e-7 * std::fabs(x)) << text;
    ASSERT_EQ(FileRealText(static_cast<float>(*read)), text) << std::hexfloat << x;
  }
}

// The seven digits of a single as printf's "%.6e" rounds its exact value, written out by the
// rules of the file form: the reference the fast conversion must equal.
std::string referenceFileText(float x) {
  if (x == 0 || !std::isfinite(x)) return "0";
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<double>(x)),
                                 std::chars_format::scientific, 6)
                       .ptr;
  std::string digits;
  const char* e = buf;
  for (; *e != 'e'; ++e) {
    if (*e != '.') digits += *e;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::stoi(std::string(e + 1, static_cast<const char*>(end)));
  const int count = static_cast<int>(digits.size());
  std::string out = x < 0 ? "-" : "";
  if (exponent < -4 || exponent >= 7) {
    out += digits.substr(0, 1);
    if (count > 1) out += "." + digits.substr(1);
    const std::string magnitude = std::to_string(std::abs(exponent));
    out += (exponent < 0 ? "E-" : "E+") + std::string(magnitude.size() < 2 ? "0" : "") + magnitude;
  } else if (exponent < 0) {
    out += "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (count <= exponent + 1) {
    out += digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
           digits.substr(static_cast<std::size_t>(exponent + 1));
  }
  return out;
}

// Ties at the eighth digit, values next to powers of ten and two, the smallest and largest
// singles, then random bit patterns of every magnitude.
TEST(FileRealText, EqualsTheExactRoundingOfEverySingle) {
  std::vector<float> values = {1234567.5f, 12345675.f, 0.5f,     9999999.5f,    99999995.f,
                               1e-25f,     9.99e-26f,  1e-45f,   3.4028235e38f, 1e7f,
                               16777215.f, 8388607.5f, 0.15625f, 2.5e-5f,       1.00000005f};
  for (int k = -45; k <= 38; ++k) {
    const float p = std::pow(10.f, static_cast<float>(k));
    values.push_back(p);
    values.push_back(std::nextafter(p, 0.f));
    values.push_back(std::nextafter(p, kInf));
  }
  for (int k = -149; k <= 127; ++k) values.push_back(std::ldexp(1.f, k));
  std::mt19937 random(20261213);
  for (int i = 0; i < 100000; ++i)
    values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
  for (const float x : values) {
    for (const float v : {x, -x}) {
      ASSERT_EQ(FileRealText(v), referenceFileText(v)) << std::hexfloat << v;
      std::string appended = "a";
      AppendFileRealText(appended, v);
      ASSERT_EQ(appended, "a" + referenceFileText(v));
    }
  }
}

TEST(ParseNumber, ReadsNumbersWithBlanksSignsAndExponents) {
  struct Case {
    const char* text;
    double expected;
  };
  const std::vector<Case> cases = {
      {"12.5", 12.5},     {"  -0.25\t", -0.25},
      {".5", 0.5},        {"-.25", -0.25},
      {"5.", 5},          {"+3", 3},
      {"007", 7},         {"1E-05", 1e-5},
      {"1e3", 1000},      {"2.5D+2", 250},
      {"-1.5d-1", -0.15}, {"1.234568E+07", 12345680},
      {"1e-400", 0},      {"0e999", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<double> value = ParseNumber(c.text);
    ASSERT_TRUE(value.has_value());
    EXPECT_DOUBLE_EQ(*value, c.expected);
  }
}

TEST(ParseNumber, RejectsAnythingButOneNumber) {
  for (const char* text : {"",     "   ",   ".",      "-",   "+",   "-.",   "1e",  "1e+",  "e5",
                           "1..2", "1.2.3", "1 2",    "--1", "1-",  "- 1",  "abc", "0x10", "inf",
                           "nan",  "1e400", "-1e309", "1,5", "(1)", "1E5x", "12a"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseNumber(text), std::nullopt);
  }
}

// Short texts take a faster way than long ones; every value must be the correctly rounded one
// that from_chars gives, to the last bit, whatever the digits, point and exponent.
TEST(ParseNumber, GivesTheCorrectlyRoundedValueOfEveryText) {
  std::mt19937 random(1312);
  for (int i = 0; i < 50000; ++i) {
    std::string digits;
    const int count = 1 + static_cast<int>(random() % 19);
    for (int k = 0; k < count; ++k) digits += static_cast<char>('0' + random() % 10);
    const std::size_t point = random() % (digits.size() + 1);
    std::string text =
        (random() % 2 ? "-" : "") + digits.substr(0, point) + "." + digits.substr(point);
    if (random() % 2) text += "E" + std::to_string(static_cast<int>(random() % 61) - 30);
    // from_chars wants a digit before the point.
    std::string normal = text;
    const std::size_t dot = normal.find('.');
    if (dot == 0 || normal[dot - 1] == '-') normal.insert(dot, "0");
    double expected = 0;
    std::from_chars(normal.data(), normal.data() + normal.size(), expected);
    const std::optional<double> value = ParseNumber(text);
    ASSERT_TRUE(value.has_value()) << text;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(expected)) << text;
  }
}

// A number inside a file is read where it lies, several digits at a time when enough of the
// file follows it. Whatever the text, that reading must end where the byte-wise one ends, with
// the same value to the last bit, or refuse exactly when it refuses; and what it reads must be
// the correctly rounded value.
TEST(ParseExactNumber, ReadsInsideALongTextAsAtItsEnd) {
  std::mt19937 random(4711);
  const auto pick = [&](const char* from) {
    return from[random() % std::char_traits<char>::length(from)];
  };
  const auto digits = [&](int most, const char* from) {
    std::string d;
    for (int n = static_cast<int>(random() % (most + 1)); n > 0; --n) d += pick(from);
    return d;
  };
  for (int i = 0; i < 200000; ++i) {
    std::string text = digits(1, "+--");
    text += digits(10, random() % 2 ? "0" : "0123456789");
    if (random() % 4 != 0) text += '.';
    text += digits(3, "0");
    text += digits(18, "0123456789");
    if (random() % 3 == 0) text += pick("Ee") + digits(1, "+-") + digits(6, "0123456789");
    // Now and then a character out of place, anywhere.
    if (random() % 5 == 0) text.insert(random() % (text.size() + 1), 1, pick("0.-+Ee ,x"));
    const std::string tail = digits(3, "0123456789.E,") + ",\r\n" + std::string(48, '7');
    const std::string file = text + tail;
    SCOPED_TRACE(file);

    double inFile = 0;
    const char* const fileEnd = ParseExactNumber(file.data(), file.data() + file.size(), inFile);
    // The same text with less than a word's reach after it: read byte by byte.
    const std::string alone = file.substr(0, text.size() + 4);
    double byBytes = 0;
    const char* const aloneEnd =
        ParseExactNumber(alone.data(), alone.data() + alone.size(), byBytes);
    ASSERT_EQ(fileEnd == nullptr, aloneEnd == nullptr);
    if (fileEnd == nullptr) continue;
    ASSERT_EQ(fileEnd - file.data(), aloneEnd - alone.data());
    ASSERT_EQ(std::bit_cast<std::uint64_t>(inFile), std::bit_cast<std::uint64_t>(byBytes));

    std::string normal(file.data(), fileEnd);
    if (normal[0] == '+') normal.erase(0, 1);
    // from_chars wants a digit before the point.
    const std::size_t first = normal[0] == '-' ? 1 : 0;
    if (normal[first] == '.') normal.insert(first, "0");
    double expected = 0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), expected);
    ASSERT_EQ(result.ptr, normal.data() + normal.size());
    ASSERT_EQ(std::bit_cast<std::uint64_t>(inFile), std::bit_cast<std::uint64_t>(expected));
  }
}

TEST(ParseNumber, AcceptsOnlyTheGivenSeparator) {
  EXPECT_EQ(ParseNumber("1,5", ','), 1.5);
  EXPECT_EQ(ParseNumber("-,5e1", ','), -5);
  EXPECT_EQ(ParseNumber("1.5", ','), std::nullopt);
}

}  // namespace
}  // namespace orva
