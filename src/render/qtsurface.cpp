// QPainter drawing of the graph primitives; twips are converted here, not by a painter transform,
// so that text keeps the font's hinting at every scale.
#include "qtsurface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace orva {

namespace {

QColor toQt(graphs::Rgb c) {
  return QColor(c.r, c.g, c.b);
}

// A position that is no number is not drawn: the painter's behaviour with it is undefined.
bool finite(std::initializer_list<double> values) {
  for (const double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

QtSurface::QtSurface(QPainter& painter, double pixelsPerTwip)
    : painter_(painter), k_(pixelsPerTwip) {
  // The layout was designed for a narrow sans-serif; wide ones make neighbouring texts touch.
  font_.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                     QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans Condensed"),
                     QStringLiteral("DejaVu Sans")});
  font_.setStyleHint(QFont::SansSerif);
  // The designed font size, converted like every position (a point is 20 twips).
  int pixels = std::max(1, static_cast<int>(std::lround(graphs::fontTwips * k_)));
  font_.setPixelSize(pixels);
  // The tightest place of the layout: the legend of the comparisons must end before the
  // value columns 3960 twips further right. Fonts wider than the designed one are made smaller
  // until it fits, so that no two texts run into each other.
  const QString tightest = QStringLiteral("Qres= sum (QT,mo - etag,mo*Qs,mo)  [kWh/m2]");
  const double room = 3840 * k_;
  while (pixels > 6 && QFontMetricsF(font_, painter_.device()).horizontalAdvance(tightest) > room) {
    font_.setPixelSize(--pixels);
  }
  painter_.setFont(font_);
}

void QtSurface::clear() {
  const QRect all = painter_.viewport();
  painter_.fillRect(all, Qt::white);
  setBold(false);
}

void QtSurface::text(double x, double y, const std::string& utf8, graphs::Rgb colour) {
  if (!finite({x, y})) return;
  painter_.setPen(toQt(colour));
  const QFontMetricsF metrics(painter_.font(), painter_.device());
  // Fixed-width number fields pad with blanks on the left; a blank as wide as a digit keeps
  // their right edges in line in a proportional font.
  QString text = QString::fromStdString(utf8);
  for (qsizetype i = 0; i < text.size() && text[i] == QLatin1Char(' '); ++i) {
    text[i] = QChar(0x2007);
  }
  painter_.drawText(QPointF(x * k_, y * k_ + metrics.ascent()), text);
}

void QtSurface::line(double x1, double y1, double x2, double y2, graphs::Rgb colour) {
  if (!finite({x1, y1, x2, y2})) return;
  QPen pen(toQt(colour));
  pen.setWidthF(std::max(1.0, 15 * k_));
  pen.setCapStyle(Qt::FlatCap);
  painter_.setPen(pen);
  painter_.drawLine(QPointF(x1 * k_, y1 * k_), QPointF(x2 * k_, y2 * k_));
}

void QtSurface::box(double x1, double y1, double x2, double y2, graphs::Rgb colour) {
  if (!finite({x1, y1, x2, y2})) return;
  QPen pen(toQt(colour));
  pen.setWidthF(std::max(1.0, 15 * k_));
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(QRectF(QPointF(std::min(x1, x2) * k_, std::min(y1, y2) * k_),
                           QPointF(std::max(x1, x2) * k_, std::max(y1, y2) * k_)));
}

void QtSurface::filledBox(double x1, double y1, double x2, double y2, graphs::Rgb colour) {
  if (!finite({x1, y1, x2, y2})) return;
  painter_.fillRect(QRectF(QPointF(std::min(x1, x2) * k_, std::min(y1, y2) * k_),
                           QPointF(std::max(x1, x2) * k_, std::max(y1, y2) * k_)),
                    toQt(colour));
}

void QtSurface::setBold(bool bold) {
  bold_ = bold;
  font_.setBold(bold);
  painter_.setFont(font_);
}

QImage graphImage(double scale) {
  QImage image(static_cast<int>(std::lround(graphs::surfaceWidth / 15 * scale)),
               static_cast<int>(std::lround(graphs::surfaceHeight / 15 * scale)),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

}  // namespace orva
