// The usage-standard files ("Standard-d.txt", "Standard-f.txt", any "Standard*.txt").
#pragma once

#include <string>

#include "files/fileerror.h"
#include "model/program.h"
#include "model/standard.h"
#include "text/bitext.h"

namespace orva {

inline const BiText standardFileName{"Standard-d.txt", "Standard-f.txt"};

// Reads the file into `standard`; on an error the fields read so far stay, the rest keep their
// previous values. Limit codes beyond the file's last one are cleared.
FileStatus ReadStandard(const std::string& path, UsageStandard& standard);

// What follows a successful read: the status line names the file, component limits follow the
// new data and the balance is no longer valid. True when the project already has zone values the
// user should check against the new standard (standardCheckText).
bool StandardOpened(ProgramState& state, const std::string& path);

inline const BiText standardCheckText{
    "Kontrollieren Sie (a) die Eingaben von Menü Standard und (b) die Limiten-Eingaben der "
    "Bauteile !",
    "Contrôlez (a) les entrées du menu Standard et (b) les entrées de la Limite des éléments !"};

}  // namespace orva
