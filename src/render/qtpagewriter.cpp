// The page writer on a Qt paint device.
#include "qtpagewriter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QString>

namespace orva {

namespace {

QFont qtFont(const PrintFont& font) {
  QFont f(QString::fromStdString(font.name));
  f.setPointSizeF(font.size > 0 ? font.size : 10);
  f.setBold(font.bold);
  return f;
}

}  // namespace

QtPageWriter::QtPageWriter(QPagedPaintDevice& device) : device_(device) {
  started_ = painter_.begin(&device_);
  if (painter_.isActive()) painter_.setFont(qtFont(font_));
}

QtPageWriter::~QtPageWriter() {
  if (painter_.isActive()) painter_.end();
}

void QtPageWriter::setFont(const PrintFont& font) {
  font_ = font;
  if (painter_.isActive()) painter_.setFont(qtFont(font_));
}

double QtPageWriter::columnWidth() const {
  if (!painter_.isActive()) return 0;
  // Metrics in device pixels: the font size of the painter follows the device's resolution.
  QFontMetricsF metrics(painter_.font(), painter_.device());
  return metrics.averageCharWidth() / device_.logicalDpiX();
}

void QtPageWriter::text(const std::string& s) {
  if (!painter_.isActive() || s.empty()) return;
  const QString t = QString::fromStdString(s);
  QFontMetricsF metrics(painter_.font(), painter_.device());
  const double dpiX = device_.logicalDpiX();
  const double dpiY = device_.logicalDpiY();
  // The position is the top of the line; Qt draws at the baseline.
  painter_.drawText(QPointF(x_ * dpiX, y_ * dpiY + metrics.ascent()), t);
  x_ += metrics.horizontalAdvance(t) / dpiX;
}

void QtPageWriter::column(int n) {
  const double target = (n - 1) * columnWidth();
  // A tolerance of a thousandth column keeps text that ends exactly at the column on its line.
  if (x_ > target + columnWidth() / 1000) endLine();
  x_ = target;
}

void QtPageWriter::endLine() {
  x_ = 0;
  y_ += lineHeight(font_.size);
}

void QtPageWriter::newPage() {
  if (painter_.isActive()) device_.newPage();
  x_ = 0;
  y_ = 0;
}

void QtPageWriter::fitWidth(int columns, const PrintFont& font) {
  if (!painter_.isActive() || columns <= 0) return;
  const QFontMetricsF metrics(qtFont(font), painter_.device());
  const double needed = columns * metrics.averageCharWidth() / device_.logicalDpiX();  // inches
  const double available = double(device_.width()) / device_.logicalDpiX();
  if (needed <= available || needed <= 0) return;
  const double shrink = available / needed;
  painter_.scale(shrink / scale_, shrink / scale_);
  scale_ = shrink;
}

std::optional<std::string> QtPageWriter::failure() const {
  if (!finished_) {
    return std::string("Das Ausgabegerät hat den Druckauftrag nicht angenommen");
  }
  if (started_) return std::nullopt;
  return std::string(
      "Das Ausgabegerät lässt sich nicht öffnen (Drucker nicht bereit oder Datei nicht "
      "schreibbar)");
}

void QtPageWriter::endDocument() {
  // Ending hands the job to the printer or writes the file; a full disk shows here.
  if (painter_.isActive() && !painter_.end()) finished_ = false;
}

}  // namespace orva
