// Arithmetic that reports what a single-precision program would report as an error, instead of
// storing inf or NaN: division by zero, and values that do not fit a single or an int16.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "text/bitext.h"

namespace orva {

// Thrown inside a computation; the computation's caller shows "Fehler " + description.
struct ArithmeticError {
  BiText description;
};

namespace arithErrors {
inline const BiText divisionByZero{"Division durch Null", "Division par zéro"};
inline const BiText overflow{"Überlauf", "Dépassement de capacité"};
inline const BiText invalidArgument{"Unzulässiger Prozeduraufruf oder ungültiges Argument",
                                    "Appel de procédure ou argument incorrect"};
}  // namespace arithErrors

[[noreturn]] void ThrowDivisionFailure(double b);
[[noreturn]] void ThrowOverflow();

// a / b; throws divisionByZero when b is 0 and overflow when the quotient is not finite. Inline,
// as the balance runs it some hundred thousand times.
inline double Div(double a, double b) {
  // Checked before dividing: the division itself must never see a zero.
  if (b == 0) [[unlikely]]
    ThrowDivisionFailure(b);
  const double q = a / b;
  if (!std::isfinite(q)) [[unlikely]]
    ThrowDivisionFailure(b);
  return q;
}

// x stored as a single; throws overflow when it does not fit (or is not a number).
inline float Single(double x) {
  if (!(std::fabs(x) <= FLT_MAX)) [[unlikely]]
    ThrowOverflow();
  return static_cast<float>(x);
}

// sum + value into a single field, as Single(double(sum) + value) stores it: sums that their
// fields hold step by step.
inline void AddToSingle(float& sum, double value) {
  sum = Single(static_cast<double>(sum) + value);
}

// The same for a single value, added in single precision: two singles added in double and then
// rounded to single give the single sum itself (a double holds more than twice the digits of a
// single), so only next to the largest single must the double decide whether it overflows. The
// sum then depends on the one before it by one addition instead of three conversions and one.
inline void AddToSingle(float& sum, float value) {
  const float s = sum + value;
  if (!(std::fabs(s) < FLT_MAX)) [[unlikely]] {
    AddToSingle(sum, static_cast<double>(value));
    return;
  }
  sum = s;
}

// x as an int16 with halves to the even neighbour; throws overflow when out of range.
std::int16_t Int16(double x);

[[noreturn]] void ThrowInvalidArgument();

// Square root, power and logarithm that throw invalidArgument where the result is not a real
// number. The square root inline, as the radiation takes a few dozen per balance.
inline double Sqrt(double x) {
  if (!(x >= 0)) [[unlikely]]
    ThrowInvalidArgument();
  return std::sqrt(x);
}
double Pow(double x, double y);
// Natural logarithm; throws invalidArgument for 0 and negative arguments.
double Ln(double x);

// "Fehler " + description in the given language.
std::string ArithmeticErrorMessage(const ArithmeticError& error, std::int16_t language);

}  // namespace orva
