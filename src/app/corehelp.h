// The core's help rules for Qt code: Qt defines `slots` as a macro, which HelpText uses as a name.
#pragma once

#pragma push_macro("slots")
#undef slots
#include "shell/help.h"
#pragma pop_macro("slots")
