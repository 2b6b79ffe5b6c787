// The climate station files "M-" + station + ".txt": reading, writing and what follows a read.
#pragma once

#include <string>

#include "files/fileerror.h"
#include "model/climate.h"
#include "model/program.h"

namespace orva {

// Reads the nine lines of a station file into `climate`. On an error the fields read so far
// stay and the rest keep their previous values, so a broken file can leave a mixed station.
FileStatus ReadClimate(const std::string& path, ClimateData& climate);

// What follows a successful read: the status line names the file, the balance is no longer
// valid and component limits follow the new design temperature.
void ClimateOpened(ProgramState& state, const std::string& path);

// Writes the nine lines of a station file; a failed write leaves an existing file unchanged.
FileStatus WriteClimate(const std::string& path, const ClimateData& climate);

}  // namespace orva
