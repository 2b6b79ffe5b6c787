// A building material of the catalog in use, addressed by its code 1..1200.
#pragma once

#include <cstdint>
#include <string>

namespace orva {

struct Material {
  std::string Name;      // "" = code not used
  std::int16_t Rho = 0;  // kg/m³; 0 or less marks a group heading
  float Lambda = 0;      // W/mK
  std::string Remark;
};

}  // namespace orva
