// U-values of floors and basement walls against the ground by the equivalent-thickness method.
#include "components/ground.h"

#include <cmath>

#include "components/failure.h"
#include "model/arith.h"

namespace orva {

namespace {

// The value the program's own ground formulas use, not the library's π: results must match.
constexpr double pi = 3.1416;

namespace msg {
const BiText soilCodes{" Versch. Erde-Codes in beiden Abschnitten",
                       " Différents codes terre dans les 2 sections"};
const BiText soilLambda{" Wärmeleitfähigkeit Erde unzulässig",
                        " Conductibilité du terrain incorrecte"};
const BiText soilLambdaDoubtful{" lamda_Erde ?  ", " lamda_terre ?  "};
const BiText noConstruction{" keine Baukonstruktion", " aucune construction"};
const BiText soilThickness{" Schichtdicke Erde d=0 setzen", " Posez épaisseur terre d=0"};
const BiText bZero{" B = 0 ???", " B = 0 ???"};
const BiText bBelowOne{" B < 1 ?  ", " B < 1 ?  "};
const BiText floorDimensions{" unvollständige Bodenabmessungen",
                             " Dimensions du plancher incomplètes"};
const BiText negativeDepth{" z < 0 ???", " z < 0 ???"};
const BiText smallRn{" Widerstand Rn sehr klein  ", " Résistance Rn très faible  "};
const BiText noMatchingFloor{" Kein Boden mit äq.Dicke df  ", " Plancher avec df inexistant  "};
const BiText noFloorThickness{" df ???", " df ???"};
const BiText zeroDepth{" z=0 ???", " z=0 ???"};
const BiText periodicRatio{" Nachweise Hpe/Hg=1  ", " Justificatif Hpe/Hg=1  "};
}  // namespace msg

constexpr int wallCase = 3;

bool isFloorCase(int groundType) {
  return groundType >= 0 && groundType <= 2;
}

// A code that no catalog can hold is treated as an undefined material, as the layered
// computation has already reported it.
const Material& materialOf(const ProjectData& data, int code) {
  static const Material none{};
  if (code < 0 || code > materialMax) return none;
  return data.materials[code];
}

// Some floor of the project whose equivalent thickness the wall's df was taken from.
bool hasFloorWithThickness(const ProjectData& data, float df) {
  for (int j = 1; j <= componentMax; ++j) {
    const Component& f = data.components[j];
    if (f.Wahl == 5 && isFloorCase(f.GroundType) &&
        std::fabs(static_cast<double>(f.Deq) - df) <= 0.15) {
      return true;
    }
  }
  return false;
}

// ISO 13370 edge insulation: the linear correction Ψ along the exposed perimeter.
double edgePsi(const Component& c, double lambda, double dt) {
  if (c.GroundType != 1 && c.GroundType != 2) return 0;
  const double dPrime = static_cast<double>(c.Rn) * lambda - c.Dn;
  // Vertical insulation reaches twice as far into the heat flow paths as horizontal.
  const double reach = c.GroundType == 2 ? 2.0 * c.Drand : static_cast<double>(c.Drand);
  return -(lambda / pi) * (Ln(Div(reach, dt) + 1) - Ln(Div(reach, dt + dPrime) + 1));
}

}  // namespace

bool ComputeGround(ProgramState& state, int i, MessageLines& lines) {
  ProjectData& data = state.data;
  Component& c = data.components[i];
  if (c.Wahl != 5) return true;

  const int n = c.LayerCount;
  const int soilCode = c.Co[n][0];
  const double lambda = materialOf(data, soilCode).Lambda;
  const float rse = c.R[10][0];

  if (c.Fa1 > 0 && c.Co[n][0] != c.Co[n][1]) FailComponent(c, lines, msg::soilCodes);
  if (lambda < 0.3) {
    FailComponent(c, lines, msg::soilLambda);
    return false;
  }
  if (lambda < 1.8 || lambda > 3.6) lines.addWarning(msg::soilLambdaDoubtful);
  if (std::fabs(static_cast<double>(c.Rtb[0]) - rse) < 0.0001) {
    FailComponent(c, lines, msg::noConstruction);
    return false;
  }
  if (c.D[n] != 0) FailComponent(c, lines, msg::soilThickness);
  if (c.B == 0) FailComponent(c, lines, msg::bZero);
  if (c.B < 1) lines.addWarning(msg::bBelowOne);

  const bool wall = c.GroundType == wallCase;
  if (!wall && (c.Lbo <= 0 || c.Bbo <= 0 || c.Peri <= 0)) {
    FailComponent(c, lines, msg::floorDimensions);
    return false;
  }
  if (c.Zue < 0) {
    FailComponent(c, lines, msg::negativeDepth);
    return false;
  }
  if ((c.GroundType == 1 || c.GroundType == 2) && c.Rn < 0.4) lines.addWarning(msg::smallRn);
  if (wall && !hasFloorWithThickness(data, c.Deqb)) lines.addWarning(msg::noMatchingFloor);

  const double layeredU = c.U;
  c.Uo = layeredU > 0 ? Single(Div(1, Div(1, layeredU) - rse)) : 0.0f;
  const double bPrime = c.Peri > 0 ? Div(2.0 * c.Lbo * static_cast<double>(c.Bbo), c.Peri) : 0.0;
  const double w = wall ? 0.0 : static_cast<double>(c.Wall);
  c.Deq = Single(w + Div(lambda, layeredU));

  const double z = c.Zue;
  double u = 0;
  if (wall) {
    const double df = c.Deqb;
    if (df <= 0) {
      FailComponent(c, lines, msg::noFloorThickness);
      return false;
    }
    if (z == 0) {
      FailComponent(c, lines, msg::zeroDepth);
      return false;
    }
    const double dw = c.Deq;
    // The thinner of wall and floor governs the two-dimensional flow around the wall's foot.
    const double d = dw >= df ? df : dw;
    u = Div(2 * lambda, pi * z) * (1 + Div(d / 2, d + z)) * Ln(Div(z, dw) + 1);
  } else {
    const double dt = c.Deq;
    const double psi = edgePsi(c, lambda, dt);
    const double dz = dt + z / 2;
    if (bPrime > dz) {
      u = Div(2 * lambda, pi * bPrime + dz) * Ln(Div(pi * bPrime, dz) + 1);
    } else {
      u = Div(lambda, 0.457 * bPrime + dz);
    }
    // The edge correction is added to U as the field already holds it.
    u = static_cast<double>(Single(u)) + Div(2 * psi, bPrime);
  }
  c.U = Single(u);

  if (c.Famp != 1) lines.addWarning(msg::periodicRatio);
  return true;
}

}  // namespace orva
