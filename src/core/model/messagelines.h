// The two message lines of an edit window: the red error line and the orange warning line.
#pragma once

#include "text/bitext.h"

namespace orva {

struct MessageLines {
  BiText error;    // the last error wins
  BiText warning;  // warnings are appended unless a rule replaces the line

  void setError(const BiText& text) { error = text; }
  void addWarning(const BiText& text) {
    warning.de += text.de;
    warning.fr += text.fr;
  }
  void setWarning(const BiText& text) { warning = text; }
  void clear() { *this = MessageLines{}; }
};

}  // namespace orva
