// The utilisation factor of the gains from the gain/loss ratio and the zone's constants.
#pragma once

namespace orva::balance {

// etag for the gain/loss ratio gamma with a = a0 + tau / tau0 (0 without tau0), and the zone's
// gamma0 and m. Throws ArithmeticError where the formula has no value.
double UtilisationFactor(double gamma, double a, double gamma0, double m);

}  // namespace orva::balance
