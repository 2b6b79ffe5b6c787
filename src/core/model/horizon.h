// A horizon profile: obstacle distance, height and angle for each azimuth -90..+90.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/capacity.h"

namespace orva {

struct HorizonProfile {
  std::string Titel;
  std::int16_t Ori = 0;
  float AlphaMean = 0;  // °
  float Fs = 0;
  std::array<float, azimuthPoints> DistHor{}, Hhor{}, Alpha{};  // m, m, °
};

}  // namespace orva
