// Pieces every window of the program has: the hidden Esc button and the captions' prefix.
#pragma once

#include <functional>

#include "model/program.h"

class QPushButton;
class QWidget;
class QString;

namespace orva::app {

// The window's cancel button: outside the visible area, without tab stop; it and the Esc key
// run `onEscape`.
QPushButton* addEscapeButton(QWidget& window, const std::function<void()>& onEscape);

// Makes `window` a secondary window of `owner`: its own top-level window, gone when closed.
void makeSecondaryWindow(QWidget& window);

// The topmost window above `widget`: the main window, which parents every secondary window.
QWidget& rootWindow(QWidget& widget);

// `ProgramTag` + "      Hilfe      " + file, as both help viewers are captioned.
QString helpCaption(const ProgramState& state, const std::string& file);

}  // namespace orva::app
