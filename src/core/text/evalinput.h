// Typed number expressions and fixed-width number texts.
#pragma once

#include <string>

namespace orva {

// Evaluates a typed expression such as "2*3.5" or "1-2+3" and rounds it to `decimals`;
// returns "" when the text cannot be evaluated or its value does not fit a single. The
// separator is the one numbers are typed with, and the result uses it too.
std::string EvalInput(const std::string& text, int decimals, char decimalSeparator = '.');

// Right-aligned number text of exactly `width` characters; fewer decimals when the value does
// not fit, a run of "#" when it fits in no way or is not finite. Rounds half away from zero,
// and a value that rounds to zero shows no minus.
std::string FormatField(float value, int width, int decimals);

}  // namespace orva
