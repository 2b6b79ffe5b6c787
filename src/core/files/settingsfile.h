// The settings file of the program folder ("Usero.txt").
#pragma once

#include <cstdint>
#include <string>

#include "files/fileerror.h"
#include "model/settings.h"

namespace orva {

inline const std::string settingsFileName = "Usero.txt";

// Fills `settings` and `language` as far as the file can be read.
FileStatus ReadSettings(const std::string& path, Settings& settings, std::int16_t& language);

FileStatus SaveSettings(const std::string& path, const Settings& settings, std::int16_t language);

}  // namespace orva
