// Fixed capacities and index ranges of the project model, and the flag convention.
#pragma once

#include <array>
#include <cstdint>

namespace orva {

// A flag holds -1 for true and 0 for false, as the project file stores it.
using Flag = std::int16_t;
inline constexpr Flag flagTrue = -1;
inline constexpr Flag flagFalse = 0;
inline constexpr Flag toFlag(bool b) {
  return b ? flagTrue : flagFalse;
}

inline constexpr int materialMax = 1200;    // codes 1..1200, 0 = no material
inline constexpr int componentMax = 150;    // 1..150, 0 = blank template
inline constexpr int layerMax = 9;          // layers 1..9 per section
inline constexpr int volumeRowMax = 75;     // rows 0..75
inline constexpr int envelopeRowMax = 900;  // rows 0..900
inline constexpr int zoneMax = 7;           // zones 1..7, 0 = building
inline constexpr int bufferMax = 7;         // buffer zones 1..7
inline constexpr int horizonMax = 6;        // profiles 1..6
inline constexpr int azimuthPoints = 181;   // azimuth -90..+90, index = azimuth + 90
inline constexpr int categoryMax = 13;      // building categories 1..13
inline constexpr int categoryValues = 16;   // values 0..15 per category
inline constexpr int constantCount = 16;    // general constants 0..15
inline constexpr int headerLineCount = 8;
inline constexpr int limitCodeMax = 50;      // limit codes 0..50
inline constexpr int objMax = 35;            // identification strings 0..35
inline constexpr int monthSlots = 13;        // 0 = year, 1..12 = January..December
inline constexpr int orientationSlots = 19;  // 0 = total, 1..18 orientation codes
inline constexpr int bufferZoneBase = 90;    // envelope rows name buffer zone b as 90 + b

using Monthly = std::array<float, monthSlots>;
using PerOrientation = std::array<float, orientationSlots>;

}  // namespace orva
