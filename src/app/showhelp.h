// Opens help files in the two help viewers, as F1 and the manual do.
#pragma once

#include <string>

#include "appcontext.h"
#include "text/bitext.h"

class QWidget;

namespace orva::app {

class PictureViewer;
class TextViewer;

// The path of a help file of the program folder in the current language.
std::string helpFilePath(const ProgramState& state, const BiText& file);

// Shows `path` in the picture viewer when it is a picture, else in the text viewer. An open
// viewer of that kind showing another file is closed first; one showing the same file is raised.
// The viewers are secondary windows of the main window above `owner`.
void showHelp(AppContext& context, QWidget& owner, const std::string& path);

// The open viewers of the main window above `owner`, or null.
TextViewer* openTextViewer(QWidget& owner);
PictureViewer* openPictureViewer(QWidget& owner);

}  // namespace orva::app
