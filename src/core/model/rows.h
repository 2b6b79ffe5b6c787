// Volume rows (storeys, rooms) and envelope rows (a component placed on the building).
#pragma once

#include <cstdint>
#include <string>

#include "model/capacity.h"

namespace orva {

struct VolumeRow {
  std::string Gesch;          // up to 16 characters
  float L = 0, B = 0, H = 0;  // m
  float Anz = 0;
  std::int16_t Nu = 0;  // thermal zone 1..7 or buffer zone
};

struct EnvelopeRow {
  std::int16_t Ori = 0;  // orientation code 1..18, 0 = empty row
  std::int16_t Art = 0;  // component 1..150
  float Lt = 0, Bh = 0;  // m
  float Anz = 0;
  float Aab = 0;        // m²
  float A = 0;          // m²
  std::int16_t Nu = 0;  // 1..7 thermal zone, 91..97 buffer zone
  float Tn = 0;         // °C, or 91..97 for a buffer zone
  float H = 0;          // W/K
  Flag WinResized = flagFalse;
  std::string Bemt;
  Monthly QTm{};  // MJ per m² of zone AE; [0] = year

  bool operator==(const EnvelopeRow&) const = default;
};

}  // namespace orva
