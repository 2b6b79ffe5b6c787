// Shading factors from horizon and overhang angles, and the glass fraction of a window row.
#pragma once

#include <cstdint>

namespace orva {

// The factor of the horizon (Fs1) or overhang (Fs2) tables for an angle above 1°, in the row's
// orientation code and the project's rotation state.
float HorizonAngleFactor(float angle, int ori, int rot22);
float OverhangAngleFactor(float angle, int ori, int rot22);

// Fs1 (horizon) and Fs2 (overhang): a factor 0..1 stays, an angle 2..90° becomes the factor of
// the tables. Inline, as most rows enter a plain factor.
inline float FS1c(float fs1, int ori, int rot22) {
  return fs1 <= 1 ? fs1 : HorizonAngleFactor(fs1, ori, rot22);
}
inline float FS2c(float fs2, int ori, int rot22) {
  return fs2 <= 1 ? fs2 : OverhangAngleFactor(fs2, ori, rot22);
}

// Glass fraction of a window row of width bw and height hw, from the component's reference
// window (opening Bmau × Hmau, glass Bglas × Hglas in Anzglas panes). Throws ArithmeticError.
float FFF(int component, float Bmau, float Hmau, float Bglas, float Hglas, std::int16_t Anzglas,
          float bw, float hw);

}  // namespace orva
