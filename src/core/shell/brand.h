// The maker's words shown on the main window and in the header and footer of printed documents.
#pragma once

#include <string>

namespace orva {

inline const std::string brandWord = "ORVA";
inline const std::string makerIdentification = "  ORVA Bauphysik-Software, Schweiz";
// Behind the program tag in the header of every printed page: what the results rest on. It
// names no certificate, as the program holds none.
inline const std::string printCertification =
    " Rechenkern SIA 380/1:2016, EN ISO 13790 (Monatsverfahren)";

}  // namespace orva
