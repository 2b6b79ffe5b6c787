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

// What follows a successful read: the status line names the file and the balance is no longer
// valid.
void StandardOpened(ProgramState& state, const std::string& path);

}  // namespace orva
