// The material extract: volumes and masses of the materials in the envelope, the glass and
// frame areas of the windows and the areas of components without layers, as tab-separated
// text for a spreadsheet.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/program.h"
#include "shell/question.h"

namespace orva {

struct MaterialQuantities {
  std::array<float, materialMax + 1> V{};  // m³ per material code
  std::array<float, materialMax + 1> M{};  // kg per material code
  float Ag = 0;                            // m², glass of all windows
  float Af = 0;                            // m², frames of all windows
};

// Throws ArithmeticError, and FileError (index out of range) for a layer whose material code
// lies outside the catalog.
MaterialQuantities ComputeMaterialQuantities(const ProjectData& data);

// The extract's lines, each ending with a carriage return. `date` is today's "dd.mm.yyyy";
// the decimal numbers use `decimalSeparator`, the one a spreadsheet of the user's locale reads.
std::string MaterialExtractText(const ProjectData& data, const MaterialQuantities& q,
                                const std::string& date, char decimalSeparator);

// The menu command: the extract's text, or nullopt after the message "Fehler ..." (a failed
// quantity computation also clears Project.Valid). On success the status line names the time
// "hh:mm"; the caller puts the text on the clipboard.
std::optional<std::string> MaterialExtract(ProgramState& state, Asker& asker,
                                           const std::string& date, const std::string& time);

}  // namespace orva
