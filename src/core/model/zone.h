// Per-zone records: the zone's geometry, its standard use, its balance results; buffer zones.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/capacity.h"

namespace orva {

// Index 0 of the zone arrays is the whole building (sum, maximum or AE-weighted value).
struct ThermalZone {
  std::string Nubez;  // up to 16 characters
  float Fv = 0;
  float Vbrutto = 0;                                                                  // m³
  float V = 0;                                                                        // m³
  float AE = 0;                                                                       // m²
  float AEkorr = 0;                                                                   // m²
  float Vpu = 0;                                                                      // m³
  PerOrientation AreaOri{};                                                           // m²
  PerOrientation Aw{};                                                                // m²
  PerOrientation AreaOpak{}, AreaWin{}, AreaUnh{}, AreaErd{}, AreaHeat{}, AreaTot{};  // m²
  PerOrientation WinShare{};
  PerOrientation Fs1m{}, Fs2m{}, Fs3m{}, Fsm{};
};

struct ZoneStandard {
  std::int16_t Gek = 0;  // building category 1..13
  float Ti = 0;          // °C
  float Ap = 0;          // m²/P
  float Qp = 0;          // W/P
  float tp = 0;          // h/d
  Monthly Eel{};         // [0] display unit per m², [1..12] MJ/m²
  float fel = 0;
  float q = 0;     // m³/h m²
  float qinf = 0;  // m³/h m²
  float etav = 0;
  float fv = 0;
  float qth = 0;  // m³/h m²
  float dTi = 0;  // K
  float CAE = 0;  // display unit per m²K
  float fli = 0;
  float a0 = 0, tau0 = 0, gamma0 = 0, m = 0;  // tau0 in h
  Flag Fs4Var = flagFalse;
  std::array<PerOrientation, monthSlots> Fs4{};  // [month][orientation]
};

struct ZoneBalance {
  Monthly QT{}, Qv{}, QvPu{};                            // MJ/m²
  Monthly Qiel{}, Qip{}, Qs{}, QsOpak{}, Qsres{}, Qg{};  // MJ/m²
  Monthly gamma{}, tau{}, etag{};                        // tau in h
  Monthly Qug{}, Qh{};                                   // MJ/m²
  float QvStd = 0, etagStd = 0, QhStd = 0;
  float Qhli = 0;    // display unit
  float Qhkorr = 0;  // MJ/m²
  float Ath = 0;     // m²
  std::int16_t HeatingMonths = 0;
  float Qw = 0;                          // display unit
  float PT = 0, PV = 0, Ph = 0, Pw = 0;  // W
  float H = 0;                           // W/K
  float Phspez = 0, Phli = 0;            // W/m²
  std::int16_t TvlFl = 0, TvlHk = 0;     // °C
  PerOrientation bOri{};
};

struct BufferZone {
  std::string Pubez;      // up to 16 characters
  std::int16_t Nupu = 0;  // thermal zone it belongs to
  float Fvpu = 0;
  float V = 0;                                   // m³
  float nue = 0, niu = 0;                        // 1/h
  float HTiu = 0, HTue = 0, Hviu = 0, Hvue = 0;  // W/K
  float b = 0;
  float gPu = 0;
  Monthly QvPu{}, Qsres{}, Qpus{};  // MJ per m² AE of the zone
  Monthly Tu{};                     // °C
};

}  // namespace orva
