// Checked arithmetic: what a single-precision program reports as an error is reported here too.
#include "model/arith.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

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

}  // namespace
}  // namespace orva
