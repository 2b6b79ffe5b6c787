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

// x as an int16 with halves to the even neighbour; throws overflow when out of range.
std::int16_t Int16(double x);

// Square root, power and logarithm that throw invalidArgument where the result is not a real
// number.
double Sqrt(double x);
double Pow(double x, double y);
// Natural logarithm; throws invalidArgument for 0 and negative arguments.
double Ln(double x);

// "Fehler " + description in the given language.
std::string ArithmeticErrorMessage(const ArithmeticError& error, std::int16_t language);

}  // namespace orva
