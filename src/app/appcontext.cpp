// What every window of the program works with.
#include "appcontext.h"

#include <QPrinter>

namespace orva::app {

AppContext::AppContext(ProgramState& s, Asker& a) : state(s), asker(a) {}

AppContext::~AppContext() = default;

QPrinter& AppContext::printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

}  // namespace orva::app
