// Conversions between the core's UTF-8 strings and Qt's strings.
#pragma once

#include <QString>
#include <string>

#include "model/program.h"
#include "text/bitext.h"

namespace orva::app {

inline QString toQt(const std::string& s) {
  return QString::fromStdString(s);
}
inline std::string fromQt(const QString& s) {
  return s.toStdString();
}

// The text of the current language.
inline QString toQt(const ProgramState& state, const BiText& t) {
  return toQt(state.text(t));
}

}  // namespace orva::app
