// A construction component: layered construction, window, entered U, thermal bridge or ground.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/capacity.h"

namespace orva {

struct Component {
  std::string Bauteilbez;       // name, up to 81 characters
  std::int16_t Wahl = 0;        // 0 layers, 1 window, 2 U entered, 3 Psi, 4 Chi, 5 against ground
  std::int16_t GroundType = 0;  // 0..3
  float U = 0;                  // W/m²K (W/mK for type 3, W/K for type 4); 0 = undefined
  std::array<float, 2> Umax{};  // [0] limit value after corrections; [1] unused
  Flag Valid = flagFalse;
  std::int16_t IsDoor = 0;
  std::int16_t LimitCode = 0;       // index into the limit codes of the usage standard, 0 = none
  float B = 0;                      // reduction factor b 0..1
  float Dth = 0;                    // K
  float Fabs = 0;                   // solar absorption factor 0..1
  float Re = 0;                     // m²K/W
  float g = 0;                      // total solar energy transmittance
  float Fs1 = 0, Fs2 = 0, Fs3 = 0;  // factor 0..1, or angle 2..90° (Fs1, Fs2)
  float Fa1 = 0;                    // section-1 fraction, or glass fraction of a window
  float Farah = 0;                  // frame fraction
  float Bglas = 0, Hglas = 0;       // m
  std::int16_t Anzglas = 0;
  float Bmau = 0, Hmau = 0;   // m
  float Uglas = 0, Urah = 0;  // W/m²K
  float Psivrb = 0;           // W/mK
  float Lvrb = 0;             // m
  float Lbo = 0, Bbo = 0;     // m
  float Peri = 0;             // m
  float Wall = 0;             // m
  float Deq = 0, Deqb = 0;    // m
  float Zue = 0;              // m
  float Drand = 0, Dn = 0;    // m
  float Rn = 0;               // m²K/W
  std::int16_t Betam = 0;     // months 0..6
  float Famp = 0;
  float Uo = 0;                                                // W/m²K
  float Ro = 0, Ru = 0;                                        // m²K/W
  std::array<float, 2> Rtb{};                                  // m²K/W, sections 1 and 2
  std::int16_t LayerCount = 0;                                 // 0..9
  std::array<std::array<std::int16_t, 2>, layerMax + 1> Co{};  // [layer 1..9][section]
  std::array<float, layerMax + 1> D{};                         // m; [0] = total thickness
  std::array<std::array<float, 2>, layerMax + 2> R{};          // m²K/W; [0][0] Rsi, [10][0] Rse
  std::int16_t WinResized = 0;  // component 0: 1 when some envelope row has a recomputed window
  float Asum = 0, Lsum = 0;     // m², m or count
  float QT = 0, QTnet = 0;      // MJ/m²
  float bEff = 0;

  bool operator==(const Component&) const = default;
};

}  // namespace orva
