// An error on the component editor's error line always makes the component invalid.
#pragma once

#include "model/component.h"
#include "model/messagelines.h"

namespace orva {

inline void FailComponent(Component& c, MessageLines& lines, const BiText& text) {
  lines.setError(text);
  c.Valid = flagFalse;
}

}  // namespace orva
