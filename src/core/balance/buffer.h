// Buffer zones in the balance: their b factor, the ventilation loss through them, the solar
// gains they pass on and their monthly temperature.
#pragma once

#include "balance/run.h"

namespace orva::balance {

// Once before the passes: HTiu, HTue, gPu, Hviu, Hvue and b of every buffer zone, with the
// checks of a too small b and of missing elements on either side.
void BufferCoefficients(Run& r);

// Each pass, between transmission and ventilation: QvPu of the buffer zones and their zones,
// and the buffer volume Vpu of every zone.
void BufferVentilation(Run& r);

// Each pass, after the annual losses: Qpus and Qsres of the buffer zones, Qsres of their zones,
// and the buffer temperature Tu.
void BufferGains(Run& r);

}  // namespace orva::balance
