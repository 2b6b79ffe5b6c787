// What every window of the program works with.
#include "appcontext.h"

#include <QPrinter>
#include <QTime>

namespace orva::app {

AppContext::AppContext(ProgramState& s, Asker& a) : state(s), asker(a) {}

AppContext::~AppContext() = default;

int AppContext::currentMinuteOfDay() {
  const QTime now = QTime::currentTime();
  return now.hour() * 60 + now.minute();
}

QPrinter& AppContext::printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

}  // namespace orva::app
