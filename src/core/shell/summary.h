// The main window's summary panel, caption and the menu items that depend on the project.
#pragma once

#include <string>

#include "model/program.h"

namespace orva {

struct Summary {
  std::string caption;
  std::string standard;               // lblStandard
  std::string meteo;                  // lblMeteo
  std::string ebf;                    // lblEbf
  std::string qh;                     // lblQh
  std::string qheff;                  // lblQheff
  std::string datum;                  // lblDatum
  bool projectAndLimitGraph = false;  // "Projekt- und &Grenzwert"
  bool balanceGraphs = false;         // "Bilan&zgrafik", "&Fassaden-Vergleich"
  bool exports = false;               // the three export items
  bool bufferGraph = false;           // "Monatsgrafik &Pufferzone"
};

// Also sets the project's display unit from the usage standard's unit line.
Summary RefreshSummary(ProgramState& state);

}  // namespace orva
