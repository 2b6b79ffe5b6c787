// Whether the building meets its requirement: thermal envelope area, limit value Qh,li,
// deviations from the standard proof, warm water and the design heat load.
#pragma once

#include "balance/run.h"

namespace orva::balance {

// At the end of the standard-airflow pass: Ath, fcor and Qh,li. False when a ground component
// without Uo ends the balance (older editions weigh ground areas by U / Uo).
bool LimitValues(Run& r);

// After both passes: Project.Deviations, Qw and Pw, PT, PV, Ph, H, Phspez and Ph,li.
void DeviationsAndPower(Run& r);

// The 2016 edition of the standard and later (by the title of the standard data) count every
// area with b > 0 fully in Ath.
bool Uses2016Rule(const std::string& title);

}  // namespace orva::balance
