// Shading factors from horizon and overhang angles, and the glass fraction of a window row.
#include "envelope/shading.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "model/arith.h"
#include "text/number.h"

namespace orva {

namespace {

constexpr int maxAngle = 90;  // °

// Factor of each whole angle 0..90° for the three main directions.
struct AngleTables {
  std::array<float, maxAngle + 1> S{}, EW{}, N{};
};

// A listed table: factors at its angles; linear in between, constant beyond the last angle.
template <std::size_t n>
struct ListedTable {
  std::array<int, n> angle;
  std::array<double, n> S, EW, N;
};

template <std::size_t n>
std::array<float, maxAngle + 1> fillColumn(const std::array<int, n>& angle,
                                           const std::array<double, n>& factor) {
  std::array<float, maxAngle + 1> column{};
  for (int k = 0; k <= maxAngle; ++k) {
    std::size_t j = 0;
    while (j + 1 < n && angle[j + 1] <= k) ++j;
    if (j + 1 == n) {
      column[k] = static_cast<float>(factor[j]);
    } else {
      const double slope = (factor[j + 1] - factor[j]) / (angle[j + 1] - angle[j]);
      column[k] = static_cast<float>(factor[j] + slope * (k - angle[j]));
    }
  }
  return column;
}

template <std::size_t n>
AngleTables fill(const ListedTable<n>& listed) {
  return {fillColumn(listed.angle, listed.S), fillColumn(listed.angle, listed.EW),
          fillColumn(listed.angle, listed.N)};
}

const AngleTables& horizonTables() {
  static const AngleTables tables = fill(ListedTable<8>{
      {0, 10, 20, 30, 40, 50, 60, 70},
      {1, 0.96, 0.82, 0.59, 0.45, 0.36, 0.27, 0.19},
      {1, 0.94, 0.81, 0.68, 0.60, 0.50, 0.40, 0.30},
      {1, 1, 0.97, 0.94, 0.90, 0.86, 0.82, 0.78},
  });
  return tables;
}

const AngleTables& overhangTables() {
  static const AngleTables tables = fill(ListedTable<6>{
      {0, 15, 30, 45, 60, 75},
      {1, 0.95, 0.91, 0.75, 0.52, 0.26},
      {1, 0.95, 0.89, 0.77, 0.59, 0.34},
      {1, 0.96, 0.91, 0.80, 0.66, 0.48},
  });
  return tables;
}

struct Weights {
  double S = 0, EW = 0, N = 0;
};

constexpr Weights s{1, 0, 0}, ew{0, 1, 0}, n{0, 0, 1};
constexpr Weights halfS{0.5, 0.5, 0}, halfN{0, 0.5, 0.5};
constexpr Weights sMostly{0.75, 0.25, 0}, ewToS{0.25, 0.75, 0}, ewToN{0, 0.75, 0.25},
    nMostly{0, 0.25, 0.75};

// How much of each main direction the directions 1..8 see. A half step of rotation moves a
// direction a quarter of the way towards the next main direction, hence the 0.75 / 0.25 blends.
// [rotation 0, +1, -1][direction - 1]
constexpr Weights byDirection[3][8] = {
    {halfN, ew, halfS, s, halfS, ew, halfN, n},
    {ewToN, ewToS, sMostly, sMostly, ewToS, ewToN, nMostly, nMostly},
    {nMostly, ewToN, ewToS, sMostly, sMostly, ewToS, ewToN, nMostly},
};

// A rotation state other than a half step either way counts as unrotated.
Weights weightsOf(int ori, int rot22) {
  const int rotation = rot22 == 1 ? 1 : rot22 == -1 ? 2 : 0;
  if (ori >= 1 && ori <= 8) return byDirection[rotation][ori - 1];
  if (ori >= 11 && ori <= 18) return byDirection[rotation][ori - 11];  // roofs face 1..8
  // The horizontal surface takes the south table, turned like south.
  if (ori == 9) return byDirection[rotation][3];
  return {};  // 10 faces down and sees no sun
}

float angleFactor(const AngleTables& tables, float value, int ori, int rot22) {
  // The tables end at 90°; steeper angles see the same factor as 90°.
  const double angle = value > maxAngle ? maxAngle : value;
  // A whole angle, the usual entry, is its own table row.
  const bool whole = angle >= 1 && angle <= maxAngle && static_cast<int>(angle) == angle;
  const int k = whole ? static_cast<int>(angle) : Int16(RoundTo(angle, 2));
  const Weights w = weightsOf(ori, rot22);
  return static_cast<float>(w.S * tables.S[k] + w.EW * tables.EW[k] + w.N * tables.N[k]);
}

}  // namespace

float HorizonAngleFactor(float angle, int ori, int rot22) {
  return angleFactor(horizonTables(), angle, ori, rot22);
}

float OverhangAngleFactor(float angle, int ori, int rot22) {
  return angleFactor(overhangTables(), angle, ori, rot22);
}

float FFF(int /*component*/, float Bmau, float Hmau, float Bglas, float Hglas, std::int16_t Anzglas,
          float bw, float hw) {
  const double glass = static_cast<double>(Bglas) * Hglas * Anzglas;
  if (!(Bmau > 0) || !(Hmau > 0) || !(bw > 0) || !(hw > 0) || !(glass > 0)) return 0;
  const bool otherSize = std::fabs(static_cast<double>(Bmau) - bw) > 0.105 ||
                         std::fabs(static_cast<double>(Hmau) - hw) > 0.105;
  // A tall bottom or top frame (a parapet panel, a transom) does not grow with the window, so
  // only windows with slim frames are stretched to the row's size.
  if (otherSize && static_cast<double>(Hmau) - Hglas <= 0.45) {
    const double b = bw - (static_cast<double>(Bmau) - static_cast<double>(Anzglas) * Bglas);
    const double h = hw - (static_cast<double>(Hmau) - Hglas);
    if (!(b > 0) || !(h > 0)) return 0;
    return Single(Div(b * h, static_cast<double>(bw) * hw));
  }
  return Single(Div(glass, static_cast<double>(Bmau) * Hmau));
}

}  // namespace orva
