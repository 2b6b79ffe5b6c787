// The printer dialog shared by every print command of the program.
#include "printing.h"

#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace orva::app {

bool runPrintDialog(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  // The file printer is the PDF printer, with which a proof is filed as a PDF.
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  return dialog.exec() == QDialog::Accepted;
}

void printWindowImage(QPrinter& printer, QWidget& window) {
  const QPixmap image = window.grab();
  QPainter painter;
  if (!painter.begin(&printer)) return;
  const QRect page = painter.viewport();
  QSize size = image.size();
  // Screen pixels are far larger than printer dots: map them at the screen's size on paper.
  const double scale = double(printer.logicalDpiX()) / window.logicalDpiX();
  size = QSize(int(size.width() * scale), int(size.height() * scale));
  if (size.width() > page.width()) size.scale(page.width(), page.height(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(QPoint(0, 0), size), image);
  painter.end();
}

}  // namespace orva::app
