// Checked arithmetic: what a single-precision program reports as an error is reported here too.
#include "model/arith.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace orva {
namespace {

TEST(Arith, ValidResultsPassThrough) {
  EXPECT_DOUBLE_EQ(Div(1, 4), 0.25);
  EXPECT_EQ(Single(FLT_MAX), FLT_MAX);
  EXPECT_EQ(Int16(-32768.4), -32768);
  EXPECT_EQ(Int16(2.5), 2);
  EXPECT_DOUBLE_EQ(Sqrt(0), 0);
  EXPECT_DOUBLE_EQ(Pow(0.05, 0.44), std::pow(0.05, 0.44));
}

TEST(Arith, FailuresThrowWithTheirDescription) {
  struct Case {
    const char* what;
    std::function<void()> run;
    BiText expected;
  };
  const Case cases[] = {
      {"x / 0", [] { Div(1, 0); }, arithErrors::divisionByZero},
      {"0 / 0", [] { Div(0, 0); }, arithErrors::divisionByZero},
      {"quotient too large", [] { Div(1e308, 1e-10); }, arithErrors::overflow},
      {"beyond a single", [] { Single(3.5e38); }, arithErrors::overflow},
      {"NaN as single", [] { Single(std::nan("")); }, arithErrors::overflow},
      {"beyond int16", [] { Int16(32767.5); }, arithErrors::overflow},
      {"root of negative", [] { Sqrt(-1e-12); }, arithErrors::invalidArgument},
      {"fractional power of negative", [] { Pow(-2, 0.5); }, arithErrors::invalidArgument},
      {"zero to a negative power", [] { Pow(0, -1); }, arithErrors::divisionByZero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.run();
      ADD_FAILURE() << "no error";
    } catch (const ArithmeticError& e) {
      EXPECT_EQ(e.description, c.expected);
    }
  }
  EXPECT_EQ(ArithmeticErrorMessage({arithErrors::divisionByZero}, 0), "Fehler Division durch Null");
}

// The bits a single sum ends with, or nothing when it overflows.
template <class Value>
std::optional<std::uint32_t> sumBits(float sum, Value value) {
  try {
    AddToSingle(sum, value);
    return std::bit_cast<std::uint32_t>(sum);
  } catch (const ArithmeticError&) {
    return std::nullopt;
  }
}

// Adding a single in single precision must give what adding it in double gives, bit for bit and
// failure for failure, also where the double sum lies just above the largest single.
TEST(Arith, SingleSumsEqualTheDoubleSums) {
  const float below = std::nextafter(FLT_MAX, 0.f);
  const float halfUlp = std::ldexp(1.f, 103);  // half the gap between FLT_MAX and the next power
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<std::pair<float, float>> pairs = {
      {FLT_MAX, halfUlp},     {FLT_MAX, std::nextafter(halfUlp, 0.f)},
      {below, halfUlp},       {-FLT_MAX, -halfUlp},
      {FLT_MAX, FLT_MAX},     {FLT_MAX, -FLT_MAX},
      {below, below},         {FLT_MAX, 1.f},
      {inf, 1.f},             {1.f, -inf},
      {nan, 0.f},             {0.f, nan},
      {-0.f, -0.f},           {0.f, -0.f},
      {-0.f, 0.f},            {FLT_TRUE_MIN, -FLT_TRUE_MIN},
      {FLT_MIN, FLT_TRUE_MIN}, {1.f, std::ldexp(1.f, -24)},
      {1.f, std::ldexp(3.f, -25)}, {16777216.f, 1.f},
  };
  std::mt19937 random(380);
  std::uniform_int_distribution<int> exponent(-150, 128);
  std::uniform_real_distribution<float> mantissa(-2.f, 2.f);
  for (int k = 0; k < 200000; ++k) {
    const int e = exponent(random);
    // Partners near each other in size, where the roundings of the two ways could differ.
    pairs.emplace_back(std::ldexp(mantissa(random), e),
                       std::ldexp(mantissa(random), e + exponent(random) % 30));
  }
  for (const auto& [a, b] : pairs) {
    ASSERT_EQ(sumBits(a, b), sumBits(a, static_cast<double>(b))) << a << " + " << b;
  }
}

}  // namespace
}  // namespace orva
