// The heat demand export for the Polysun solar simulation: the template
// "BuildingModelResults.txt" with the heated area and the monthly demand and losses in kWh.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "export/exportfile.h"
#include "model/program.h"
#include "shell/question.h"

namespace orva {

inline const std::string polysunTemplateName = "BuildingModelResults.txt";
inline constexpr int polysunTemplateLines = 60;

// Of the whole building, in kWh; [0] the year, [1..12] the months.
struct PolysunValues {
  std::array<double, monthSlots> demand{};
  std::array<double, monthSlots> losses{};  // transmission and ventilation
};

PolysunValues ComputePolysunValues(const ProjectData& data);

// Sets the template's lines 3, 4, 7, 13, 15, 17..28 and 30..41; `lines` holds lines 1.. of the
// template (fewer than 41 are filled up with empty lines). Returns the lines up to the first
// empty one.
std::vector<std::string> FillPolysun(const ProgramState& state, std::vector<std::string> lines);

// The menu command: the file "<project>_P.xml" next to the project file (or `target`) and the
// status line (with the time "hh:mm").
ExportResult ExportPolysun(ProgramState& state, Asker& asker, const std::string& time,
                           const std::string& target = {});

}  // namespace orva
