// The maker's words shown on the main window and under printed documents.
#pragma once

#include <string>

namespace orva {

inline const std::string brandWord = "ORVA";
inline const std::string makerIdentification = "  ORVA Bauphysik-Software, Schweiz";

}  // namespace orva
