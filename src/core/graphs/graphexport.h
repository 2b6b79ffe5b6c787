// The export button of the graph window: the data of the shown graph kind as tab-separated text
// for a spreadsheet.
#pragma once

#include <string>

#include "graphs/graph.h"

namespace orva::graphs {

// Whether the kind has an export (every kind but 6).
bool HasGraphExport(int code);

// The text of the kind from the project and the working arrays of the last drawing: fields
// separated by a tab, every line ended by a carriage return alone. Empty for kind 6.
std::string GraphExportText(const ProgramState& state, int code, const WorkingArrays& arrays,
                            const Date& today);

}  // namespace orva::graphs
