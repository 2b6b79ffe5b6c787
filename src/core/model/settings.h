// Settings of the installation, kept in the settings file of the program folder.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/capacity.h"

namespace orva {

struct Settings {
  std::string Fona0;       // normal print font (fixed pitch)
  Flag Fobo0 = flagFalse;  // bold
  float Fosi0 = 0;         // pt
  std::string Fona1;       // title print font
  Flag Fobo1 = flagFalse;
  float Fosi1 = 0;                       // pt
  std::int16_t Rando = 0;                // empty lines above the page header
  std::int16_t RandL = 0;                // left margin, character columns
  float Pglen = 0;                       // usable page height, inches
  std::string PathK;                     // folder proposed for project files
  std::string PathW;                     // folder proposed for predecessor files
  std::array<std::string, 2> KeptLines;  // lines 8 and 9 of the file, written back unchanged
  std::array<std::string, 12> Arpv;      // default address texts
};

}  // namespace orva
