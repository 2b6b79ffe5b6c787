// The font of the monospaced lists and tables.
#include "listfont.h"

#include <QFontDatabase>

namespace orva::app {

QFont listFont() {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setPointSize(9);
  return f;
}

}  // namespace orva::app
