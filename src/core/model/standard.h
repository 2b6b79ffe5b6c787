// The usage-standard data of a project: categories, constants and component limit codes.
#pragma once

#include <array>
#include <string>

#include "model/capacity.h"

namespace orva {

struct UsageStandard {
  std::array<std::string, categoryMax + 1> CategoryName;  // [0] title of the data set
  std::array<std::string, headerLineCount> HeaderLine;    // [0] "kWh" selects kWh display
  std::array<float, constantCount> Const{};               // [0] fcor slope, [3] renovation fli
  // [value 0..15][category 1..13]
  std::array<std::array<float, categoryMax + 1>, categoryValues> CategoryValue{};
  std::int16_t nLimitCodes = 0;  // 0..50
  std::array<std::string, limitCodeMax + 1> LimitName;
  std::array<std::array<float, limitCodeMax + 1>, 2> LimitValue{};  // [0..1][code] W/m²K
};

}  // namespace orva
