// The rest of a predecessor project file (*.ds): its rooms condensed into envelope rows.
#pragma once

#include <string>

#include "files/textfile.h"
#include "model/program.h"
#include "shell/question.h"

namespace orva {

// Reads what follows the head of a predecessor file; asks whether the surfaces are wanted.
void ReadPredecessorRest(TextReader& in, ProgramState& state, const std::string& path,
                         Asker& asker);

}  // namespace orva
