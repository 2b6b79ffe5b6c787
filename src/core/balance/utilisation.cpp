// The utilisation factor of the gains (EN ISO 13790 monthly method, with the program's gamma0
// and m).
#include "balance/utilisation.h"

#include <algorithm>

#include "balance/run.h"
#include "model/arith.h"

namespace orva::balance {

double UtilisationFactor(double gamma, double a, double gamma0, double m) {
  if (gamma == 1) return Div(a, a + 1) * std::max(1 - m, 0.0);
  // Far more gains than losses: the losses are all that can be used.
  if (gamma > gamma0) return Div(1, gamma);
  return Div(1 - Pow(gamma, a), 1 - Pow(gamma, a + 1)) * std::max(1 - m * gamma, 0.0);
}

}  // namespace orva::balance
