// The monospaced lists and their headings.
#include "listfont.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>

namespace orva::app {

// The point size is set explicitly, so lists and headings match whatever size the system's fixed
// font has.
QFont listFont() {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setPointSize(9);
  return f;
}

// Uniform item sizes let the list skip measuring each line, since every line has the same font and
// height.
QListWidget* makeList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setFont(listFont());
  list->setUniformItemSizes(true);
  return list;
}

// Plain-text format keeps any heading from being taken as rich text, so it shows character for
// character over the list's columns.
QLabel* makeListHeading(QWidget* parent, const QString& name) {
  auto* heading = new QLabel(parent);
  heading->setObjectName(name);
  heading->setFont(listFont());
  heading->setTextFormat(Qt::PlainText);
  return heading;
}

}  // namespace orva::app
