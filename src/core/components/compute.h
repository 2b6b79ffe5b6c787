// Computing one component: U-value, checks, window, ground and limit value.
#pragma once

#include <optional>
#include <string>

#include "model/messagelines.h"
#include "model/program.h"

namespace orva {

// Recomputes component i (1..150) from its fields and sets Component.Valid; messages go to
// `lines`. `editorActive` shows the messages that only the active editor shows. Returns the
// "Fehler ..." text of an arithmetic failure, which also leaves the component invalid.
std::optional<std::string> ComputeComponent(ProgramState& state, int i, MessageLines& lines,
                                            bool editorActive = false);

}  // namespace orva
