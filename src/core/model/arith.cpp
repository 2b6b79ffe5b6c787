// Checked arithmetic for the computations.
#include "model/arith.h"

#include <cfloat>
#include <cmath>

#include "text/number.h"

namespace orva {

void ThrowDivisionFailure(double b) {
  // A zero b is division by zero; any other b arriving here produced a non-finite quotient.
  throw ArithmeticError{b == 0 ? arithErrors::divisionByZero : arithErrors::overflow};
}

void ThrowOverflow() {
  throw ArithmeticError{arithErrors::overflow};
}

std::int16_t Int16(double x) {
  const std::optional<std::int16_t> v = ToInt16(x);
  // A value that ToInt16 cannot give is reported as overflow.
  if (!v) throw ArithmeticError{arithErrors::overflow};
  return *v;
}

void ThrowInvalidArgument() {
  throw ArithmeticError{arithErrors::invalidArgument};
}

double Pow(double x, double y) {
  const double r = std::pow(x, y);
  // NaN, as from a negative base with a fractional exponent, is an invalid argument. An infinite
  // result from base 0, as Pow(0, -1), counts as division by zero.
  if (std::isnan(r)) ThrowInvalidArgument();
  if (!std::isfinite(r))
    throw ArithmeticError{x == 0 ? arithErrors::divisionByZero : arithErrors::overflow};
  return r;
}

double Ln(double x) {
  // The negated test also rejects NaN.
  if (!(x > 0)) ThrowInvalidArgument();
  return std::log(x);
}

std::string ArithmeticErrorMessage(const ArithmeticError& error, std::int16_t language) {
  return "Fehler " + error.description.get(language);
}

}  // namespace orva
