// Monthly climate data of the station the project uses.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/capacity.h"

namespace orva {

struct ClimateData {
  std::string Station;
  std::string Bemmet;
  std::int16_t H = 0;                          // station altitude, m
  std::int16_t Temin = 0;                      // design outside temperature, °C
  Monthly Te{};                                // °C
  std::array<PerOrientation, monthSlots> G{};  // [month][orientation] MJ/m²
};

}  // namespace orva
