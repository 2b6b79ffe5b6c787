// The printer dialog shared by every print command of the program.
#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace orva::app {

// Lets the user choose a printer and the number of copies; false when cancelled.
using PrinterChooser = std::function<bool(QPrinter& printer, QWidget* parent)>;

// The system's printer dialog with the PDF printer among the printers; printing a selection is
// not offered.
bool runPrintDialog(QPrinter& printer, QWidget* parent);

// Prints the image of a window, scaled to the page width when it is wider.
void printWindowImage(QPrinter& printer, QWidget& window);

}  // namespace orva::app
