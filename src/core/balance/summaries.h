// The balance broken down per envelope row, component and orientation, the mean b factors, the
// flow temperatures of built-in heating and the demand on the height-corrected area.
#pragma once

#include "balance/run.h"

namespace orva::balance {

// Each pass, after months without losses were cleared: the annual QTm of every row, Asum, Lsum
// and QT of the components, Project.QTwb, Lpsi and QTori.
void RowSummaries(Run& r);

// Each pass, after the annual utilisation: QTnet of the components and Project.QTnetOri, the
// losses less the utilised solar gains.
void NetSummaries(Run& r);

// After the passes: ZoneBalance.bOri, the area-weighted b towards ground, unheated rooms and
// buffer zones per orientation class.
void OrientationB(Run& r);

// After the passes: TvlFl and TvlHk with the checks of components that need different flow
// temperatures.
void FlowTemperatures(Run& r);

// After the passes: AEkorr and Qhkorr.
void HeightCorrection(Run& r);

}  // namespace orva::balance
