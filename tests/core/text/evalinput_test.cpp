// Typed number expressions (EvalInput) and fixed-width number texts (FormatField).
#include "text/evalinput.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

// An empty expected text means that EvalInput finds no value.
struct EvalCase {
  const char* text;
  int decimals;
  const char* expected;
};

// The decimal separator defaults to the point; the comma cases pass their own.
void expectAll(const std::vector<EvalCase>& cases, char decimalSeparator = '.') {
  for (const EvalCase& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\" with " + std::to_string(c.decimals));
    EXPECT_EQ(EvalInput(c.text, c.decimals, decimalSeparator), c.expected);
  }
}

// Division by zero gives 0, not an empty text. "x" multiplies like "*". Negative decimals round to
// tens, so 1234.5 gives 1230. Trailing zeros go, so 1.004 with two decimals reads "1".
TEST(EvalInput, EvaluatesTermsAndRounds) {
  expectAll({
      {"  12.5", 2, "12.5"},
      {"2*3.5", 2, "7"},
      {"4x2", 2, "8"},
      {"5/0", 2, "0"},
      {"10/4", 1, "2.5"},
      {"2.345", 2, "2.35"},
      {"-2.345", 2, "-2.35"},
      {"0.015", 2, "0.01"},  // a term is held in single precision: 0.0149999997
      {"-2.5", 0, "-2"},     // one half is added, then rounded down
      {"1.004", 2, "1"},
      {"-0.001", 2, "0"},
      {"0.1+0.2", 6, "0.3"},
      {"1 + 2 ", 0, "3"},
      {"1e3x2", 0, "2000"},
      {"1234.5", -1, "1230"},
  });
}

// The results pin the grouping: "1-2+3" gives 2 as (1-2)+3, and "3-1-1" gives 1 as (3-1)-1. Three
// "+" terms are summed, but a fourth term gives no value.
TEST(EvalInput, MinusTakesTheOperatorPosition) {
  expectAll({
      {"1-2+3", 2, "2"},
      {"1+2-3", 2, ""},  // the head "1+2" is no number
      {"-3+5", 2, "2"},
      {"+5", 0, "5"},
      {"3-1-1", 0, "1"},
      {"1+2+3", 0, "6"},
      {"1+2+3+4", 0, ""},
      {"2*3+4/2", 2, "8"},
      {"1.5+2.25", 1, "3.8"},
      // A sign after an operator or inside an exponent is taken for an operator as well.
      {"2*-3", 0, ""},
      {"1E-5", 5, ""},
      {"1E+5", 0, ""},
      {"1E5", 0, "100000"},
  });
}

// With ten blanks removed, the minus leads and counts as a sign. An eleventh blank stays in front
// of it.
TEST(EvalInput, RemovesAtMostTenLeadingBlanks) {
  expectAll({
      {"          -3+5", 0, "2"},
      {"           -3+5", 0, ""},  // the eleventh blank makes the minus an operator
  });
}

// Parentheses, a missing operand, three factors, two separators, and any operand or result beyond
// single range all give an empty text.
TEST(EvalInput, GivesEmptyTextWhenThereIsNoValue) {
  expectAll({
      {"", 2, ""},
      {"(1)", 2, ""},
      {"1+(2", 2, ""},
      {"2)", 2, ""},
      {"abc", 2, ""},
      {"5/", 2, ""},
      {"1+", 2, ""},
      {"2*3*4", 0, ""},
      {"6/2x3", 2, ""},  // "/" overrides "x", leaving "2x3" as the divisor
      {"4X2", 0, ""},
      {"1.5.2", 1, ""},
      {"1e39", 0, ""},
      {"1e30*1e30", 0, ""},
      {"3e38+3e38", 0, ""},
  });
}

// With ',' as the separator, a point is refused and results are written with a comma.
TEST(EvalInput, ReadsAndWritesTheGivenSeparator) {
  expectAll(
      {
          {"2,5*2", 1, "5"},
          {"10/4", 1, "2,5"},
          {"  1,25-0,5", 2, "0,75"},
          {"2.5", 1, ""},
      },
      ',');
}

struct FieldCase {
  float value;
  int width;
  int decimals;
  const char* expected;
};

// Decimals are dropped until the number fits, and "#" fills the field when even the whole part
// does not fit. For example, 99.96 with one decimal rounds to 100.0, which is five characters, so
// width 4 shows " 100". Likewise, 9.5 rounds to 10, which is too wide for one character.
TEST(FormatField, RightAlignsAndDropsDecimalsThatDoNotFit) {
  const std::vector<FieldCase> cases = {
      {123456, 7, 1, " 123456"},
      {12345678, 7, 0, "#######"},
      {-5, 4, 1, "-5.0"},
      {-12, 4, 1, " -12"},
      {0.085f, 6, 3, " 0.085"},
      {0, 3, 0, "  0"},
      {1234.5678f, 10, 3, "  1234.568"},
      {123.456f, 5, 3, "123.5"},
      {12.345f, 5, 3, "12.35"},
      {99.96f, 4, 1, " 100"},
      {99.95f, 4, 1, "99.9"},  // the single is 99.9499969, below the limit 99.95
      {9.4f, 1, 0, "9"},
      {9.5f, 1, 0, "#"},
      {-0.5f, 1, 0, "#"},
      {0.5f, 2, 1, ".5"},  // the rightmost characters are kept
      {3.4e38f, 10, 6, "##########"},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FormatField(c.value, c.width, c.decimals), c.expected);
  }
}

TEST(FormatField, RoundsTheExactValueHalfAwayFromZero) {
  const std::vector<FieldCase> cases = {
      {0.085f, 6, 2, "  0.09"},  // 0.0850000009
      {1.005f, 5, 2, " 1.00"},   // 1.0049999952
      {0.125f, 5, 2, " 0.13"},  {-0.125f, 5, 2, "-0.13"}, {2.5f, 3, 0, "  3"},
      {-2.5f, 3, 0, " -3"},     {9.96f, 5, 1, " 10.0"},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FormatField(c.value, c.width, c.decimals), c.expected);
  }
}

// A value that rounds to zero at the given decimals loses its sign, as -0.04 does with one
// decimal.
TEST(FormatField, ZeroShowsNoMinus) {
  EXPECT_EQ(FormatField(-0.0f, 3, 1), "0.0");
  EXPECT_EQ(FormatField(-0.04f, 5, 1), "  0.0");
  EXPECT_EQ(FormatField(-0.4f, 1, 0), "0");
}

TEST(FormatField, NonFiniteValuesFillTheFieldWithHashes) {
  EXPECT_EQ(FormatField(std::numeric_limits<float>::infinity(), 4, 1), "####");
  EXPECT_EQ(FormatField(-std::numeric_limits<float>::infinity(), 2, 0), "##");
  EXPECT_EQ(FormatField(std::numeric_limits<float>::quiet_NaN(), 3, 0), "###");
}

// The loops run every value with every width from 1 to 10 and every decimal count from 0 to 6.
TEST(FormatField, AlwaysGivesExactlyTheWidth) {
  const float values[] = {0,
                          -0.0f,
                          0.05f,
                          -0.05f,
                          0.95f,
                          -0.95f,
                          9.5f,
                          -9.5f,
                          99.95f,
                          -99.95f,
                          123456.f,
                          -1234567.f,
                          1e-30f,
                          -1e-30f,
                          1e30f,
                          -1e30f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest(),
                          std::numeric_limits<float>::denorm_min()};
  for (float value : values) {
    for (int width = 1; width <= 10; ++width) {
      for (int decimals = 0; decimals <= 6; ++decimals) {
        SCOPED_TRACE(testing::Message() << value << " " << width << " " << decimals);
        EXPECT_EQ(FormatField(value, width, decimals).size(), static_cast<std::size_t>(width));
      }
    }
  }
}

}  // namespace
}  // namespace orva
