// The monospaced lists and their headings, whose columns are counted in characters.
#pragma once

#include <QFont>

class QLabel;
class QListWidget;
class QWidget;

namespace orva::app {

// The system's fixed-pitch font at 9 pt, where the windows name "Lucida Console" 9.
QFont listFont();

// A list of lines in the list font, all of one height.
QListWidget* makeList(QWidget* parent, const char* name);

// A plain-text heading line in the list font.
QLabel* makeListHeading(QWidget* parent, const QString& name);

}  // namespace orva::app
