// Draws the explanatory pictures of the component editor into the program folder's data/:
// b_Fenster.bmp, b_Puffer.bmp, "b Tampon.bmp" and "b_Erdreich ISO13370.bmp" (8-bit RLE8 BMP,
// as the other pictures of the program). Build and run with scripts/pictures/draw.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdint>
#include <vector>

namespace {

// Canvas size in pixels, shared by all pictures. The soil rectangles use W and H to reach the
// right and bottom edges.
constexpr int W = 800, H = 560;
const QColor ink(30, 30, 30), frame(127, 127, 127), glass(190, 225, 245), edge(200, 40, 40),
    insulation(250, 215, 90), soil(205, 170, 120), concrete(185, 185, 185), sun(240, 170, 0),
    heated(255, 225, 210), buffer(220, 238, 250), dim(0, 90, 170);

// BMP header fields are little-endian, low byte first.
void put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(v & 0xff);
  b.push_back(v >> 8);
}
// Little-endian as well: four bytes, least significant first.
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) b.push_back((v >> (8 * k)) & 0xff);
}

// Windows BMP with an 8-bit palette, run-length encoded (BI_RLE8), rows bottom-up.
bool saveRle8(const QImage& rgb, const QString& path) {
  // Threshold conversion maps each pixel to the nearest palette colour without dither patterns, so
  // flat areas stay one index and compress into long runs.
  const QImage img = rgb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
  std::vector<std::uint8_t> data;
  // With a positive height in the header, BMP stores rows bottom-up, so the last scan line is
  // encoded first.
  for (int y = img.height() - 1; y >= 0; --y) {
    const uchar* row = img.constScanLine(y);
    for (int x = 0; x < img.width();) {
      // Encoded-mode pairs of count and index; the count is one byte, so runs stop at 255. A white
      // 800-pixel row becomes runs of 255, 255, 255 and 35.
      int n = 1;
      while (x + n < img.width() && n < 255 && row[x + n] == row[x]) ++n;
      data.push_back(std::uint8_t(n));
      data.push_back(row[x]);
      x += n;
    }
    // Each row closes with the escape 0,0, end of line.
    data.push_back(0);
    data.push_back(0);
  }
  // Escape 0,1, end of bitmap, after the end of the last row.
  data.push_back(0);
  data.push_back(1);
  const QList<QRgb> table = img.colorTable();
  // Pixel data starts after the 14-byte file header, the 40-byte info header and 4 bytes per
  // palette entry; a 256-colour table gives 14 + 40 + 1024 = 1078.
  const std::uint32_t offset = 14 + 40 + 4 * std::uint32_t(table.size());
  std::vector<std::uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  // Total file size, then a zero reserved field, then the pixel data offset.
  put32(out, offset + std::uint32_t(data.size()));
  put32(out, 0);
  put32(out, offset);
  // Info header: its own size, width, positive height (rows bottom-up), one plane, 8 bits per
  // pixel and compression 1 (RLE8). Then the compressed data size and the resolution fields in
  // pixels per metre.
  put32(out, 40);
  put32(out, std::uint32_t(img.width()));
  put32(out, std::uint32_t(img.height()));
  put16(out, 1);
  put16(out, 8);
  put32(out, 1);
  put32(out, std::uint32_t(data.size()));
  put32(out, 2835);
  put32(out, 2835);
  // Colours used equals the table size; the following zero counts every colour as important.
  put32(out, std::uint32_t(table.size()));
  put32(out, 0);
  // Palette entries are stored blue, green, red, then a zero byte.
  for (QRgb c : table) {
    out.push_back(std::uint8_t(qBlue(c)));
    out.push_back(std::uint8_t(qGreen(c)));
    out.push_back(std::uint8_t(qRed(c)));
    out.push_back(0);
  }
  out.insert(out.end(), data.begin(), data.end());
  QFile f(path);
  // Returns false when the file cannot be opened or the write comes up short.
  if (!f.open(QIODevice::WriteOnly)) return false;
  return f.write(reinterpret_cast<const char*>(out.data()), qint64(out.size())) ==
         qint64(out.size());
}

QImage canvas() {
  QImage img(W, H, QImage::Format_RGB32);
  img.fill(Qt::white);
  return img;
}

// Pixel sizes keep the text the same size however the screen reports its resolution.
QFont font(int px, bool bold = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}

// QLineF::setAngle turns about p1, the tip. The two 8 px strokes at ±25° from the shaft therefore
// start at the tip and spread back toward from.
void arrowHead(QPainter& p, QPointF tip, QPointF from) {
  const QLineF l(tip, from);
  QLineF a = l;
  a.setLength(8);
  a.setAngle(l.angle() + 25);
  QLineF b = l;
  b.setLength(8);
  b.setAngle(l.angle() - 25);
  p.drawLine(a);
  p.drawLine(b);
}

// A dimension line between two points with arrows at both ends and its label beside it.
void dimension(QPainter& p, QPointF a, QPointF b, const QString& label, QPointF labelAt) {
  // The pen is set here because drawText uses the pen, so the label takes the dimension colour
  // too.
  p.setPen(QPen(dim, 1.5));
  p.drawLine(a, b);
  arrowHead(p, a, b);
  arrowHead(p, b, a);
  p.setFont(font(15, true));
  p.drawText(labelAt, label);
}

void pointer(QPainter& p, QPointF from, QPointF to) {
  p.setPen(QPen(ink, 1));
  p.drawLine(from, to);
  arrowHead(p, to, from);
}

// The point is the baseline of the first line. Each further line moves down by 1.4 × the pixel
// size, so 14 px text steps 19.6 px. The pen is left set to the colour for whatever is drawn next.
void text(QPainter& p, QPointF at, const QString& s, int px = 14, bool bold = false,
          QColor colour = ink) {
  p.setPen(colour);
  p.setFont(font(px, bold));
  for (const QString& line : s.split('\n')) {
    p.drawText(at, line);
    at.ry() += px * 1.4;
  }
}

// The window: an opening of 2.0 × 1.5 m with two panes, at 200 px per metre.
QImage window() {
  QImage img = canvas();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  text(p, {24, 34}, QStringLiteral("Fenster  /  Fenêtre"), 22, true);
  text(p, {24, 58},
       QStringLiteral(
           "Mauerlicht, Glas, Rahmen, Glasrand  /  ouverture, vitrage, cadre, intercalaire"),
       14);

  // Pixels per metre, opening width and height, pane count, and glass width and height, in metres.
  const double s = 200, bw = 2.0, hw = 1.5, ng = 2, bg = 0.9, hg = 1.36;
  const double x0 = 70, y0 = 110;
  // c is the frame strip at each side of a pane: (2.0 − 0.9·2)/(2·2) = 0.05 m, which is 10 px. h
  // is the strip above and below: (1.5 − 1.36)/2 = 0.07 m, which is 14 px.
  const double c = (bw - bg * ng) / (2 * ng), h = (hw - hg) / 2;
  p.setPen(QPen(ink, 1));
  p.setBrush(frame);
  p.drawRect(QRectF(x0, y0, bw * s, hw * s));
  p.setBrush(glass);
  for (int i = 0; i < ng; ++i) {
    // Left edge of pane i. Pane 0 starts at 70 + 10 = 80 and pane 1 at 70 + (0.05 + 1.0)·200 =
    // 280; each is 180 px wide, leaving 10 px of frame at the right edge, 470.
    const double gx = x0 + (c + i * (bg + 2 * c)) * s;
    p.setPen(QPen(ink, 1));
    p.drawRect(QRectF(gx, y0 + h * s, bg * s, hg * s));
    p.setPen(QPen(edge, 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The dashed outline 3 px inside the pane marks the glass edge, whose length the legend below
    // calls Lg.
    p.drawRect(QRectF(gx + 3, y0 + h * s + 3, bg * s - 6, hg * s - 6));
    p.setBrush(glass);
    text(p, {gx + bg * s / 2 - 12, y0 + hw * s / 2 + 6}, QStringLiteral("Ag"), 18, true);
  }
  // The Af label is white so that it shows on the 14 px frame strip above the panes.
  text(p, {x0 + bw * s / 2 - 10, y0 + 13}, QStringLiteral("Af"), 13, true, Qt::white);

  dimension(p, {x0, y0 + hw * s + 26}, {x0 + bw * s, y0 + hw * s + 26}, QStringLiteral("Bw"),
            {x0 + bw * s / 2 - 10, y0 + hw * s + 48});
  dimension(p, {x0 - 26, y0}, {x0 - 26, y0 + hw * s}, QStringLiteral("Hw"),
            {x0 - 58, y0 + hw * s / 2 + 5});
  // Bg is measured over the first pane only.
  const double gx = x0 + c * s;
  dimension(p, {gx, y0 - 18}, {gx + bg * s, y0 - 18}, QStringLiteral("Bg"),
            {gx + bg * s / 2 - 10, y0 - 26});
  const double rx = x0 + bw * s + 22;
  dimension(p, {rx, y0 + h * s}, {rx, y0 + (h + hg) * s}, QStringLiteral("Hg"),
            {rx + 8, y0 + hw * s / 2 + 5});
  text(p, {x0, y0 + hw * s + 78}, QStringLiteral("ng = 2  (Glasfelder / vitrages)"), 14);
  p.setPen(QPen(edge, 2, Qt::DashLine));
  p.drawLine(QPointF(x0, y0 + hw * s + 100), QPointF(x0 + 40, y0 + hw * s + 100));
  text(p, {x0 + 50, y0 + hw * s + 105}, QStringLiteral("Lg: Glasrand  /  bord du vitrage  (Psig)"),
       14);

  // The formula column starts right of the drawing, one line every 30 px.
  double y = 130;
  const double tx = 530;
  for (const QString& line :
       {QStringLiteral("Aw = Bw · Hw"), QStringLiteral("Ag = Bg · Hg · ng"),
        QStringLiteral("Af = Aw − Ag"), QStringLiteral("Lg = 2 · (Bg + Hg) · ng"),
        QStringLiteral("Ff = Ag / Aw")}) {
    text(p, {tx, y}, line, 17);
    y += 30;
  }
  y += 10;
  // A fraction: the numerator sits above a drawn bar and Aw below it.
  text(p, {tx, y}, QStringLiteral("U ="), 17, true);
  text(p, {tx + 40, y - 10}, QStringLiteral("Uf·Af + Ug·Ag + Psig·Lg"), 15);
  p.setPen(QPen(ink, 1.2));
  p.drawLine(QPointF(tx + 38, y - 4), QPointF(tx + 230, y - 4));
  text(p, {tx + 120, y + 14}, QStringLiteral("Aw"), 15);
  y += 60;
  text(p, {tx, y}, QStringLiteral("Vorschlag / proposition:"), 13, true);
  text(p, {tx, y + 22}, QStringLiteral("Bg = (Bw − 0.08 − (ng−1)·0.12) / ng"), 13);
  text(p, {tx, y + 42}, QStringLiteral("Hg = Hw − 0.14"), 13);
  text(p, {tx, y + 62}, QStringLiteral("Rahmen / cadre 0.04 m,"), 13);
  text(p, {tx, y + 80}, QStringLiteral("Sprossen / meneaux 0.12 m"), 13);
  return img;
}

struct BufferTexts {
  QString title, zone, bufferZone, outside, wall, separating, bufferRows, glazing, sunText;
};

// A heated zone with an attached glazed buffer zone, in section; the sun from the left.
QImage bufferZone(const BufferTexts& t) {
  QImage img = canvas();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  text(p, {24, 34}, t.title, 22, true);
  // Everything below this y is soil, down to the bottom of the canvas.
  const double ground = 430;
  p.setPen(QPen(ink, 1));
  p.setBrush(soil);
  p.drawRect(QRectF(0, ground, W, H - ground));
  // Heated zone: walls 16 px, roof.
  p.setBrush(heated);
  // The heated zone spans x 430 to 730. Its concrete walls are 16 px wide, and the roof overhangs
  // each wall by 16 px.
  p.drawRect(QRectF(430, 170, 300, ground - 170));
  p.setBrush(concrete);
  p.drawRect(QRectF(430, 170, 16, ground - 170));
  p.drawRect(QRectF(714, 170, 16, ground - 170));
  p.drawRect(QRectF(414, 154, 332, 16));
  text(p, {500, 310}, t.zone, 16, true);
  // Buffer zone: glazed front and sloping glass roof.
  p.setBrush(buffer);
  // The buffer's right edge lies on the heated zone's left wall at x 430. It falls from the wall
  // at y 230 to the glazed front at x 250.
  QPainterPath buf;
  buf.moveTo(430, 230);
  buf.lineTo(250, 290);
  buf.lineTo(250, ground);
  buf.lineTo(430, ground);
  buf.closeSubpath();
  p.drawPath(buf);
  // Thick blue lines mark the glazing: the vertical front and the sloping roof.
  p.setPen(QPen(QColor(60, 140, 200), 5));
  p.drawLine(QPointF(250, 292), QPointF(250, ground));
  p.drawLine(QPointF(250, 290), QPointF(430, 230));
  text(p, {280, 370}, t.bufferZone, 14, true);
  text(p, {40, 120}, t.outside, 15, true);
  // Sun rays through the buffer glazing onto the separating wall.
  p.setPen(QPen(sun, 2));
  // Rays fan from 6 px apart at the sun to 22 px apart where they end at x 426, just left of the
  // separating wall.
  for (int k = 0; k < 4; ++k) {
    const QPointF a(72, 158 + 6 * k), b(426, 330 + 22 * k);
    p.drawLine(a, b);
    arrowHead(p, b, a);
  }
  p.setBrush(sun);
  // No pen, so the sun disk has no outline.
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(50, 150), 22, 22);
  text(p, {24, 200}, t.sunText, 12);
  // Explanations with pointers.
  text(p, {470, 86}, t.wall, 13);
  // Each pointer runs from near its label to the element it names: the roof, the separating wall
  // and the buffer front.
  pointer(p, {600, 100}, {650, 152});
  text(p, {470, 470}, t.separating, 13);
  pointer(p, {470, 462}, {436, 400});
  text(p, {24, 470}, t.bufferRows, 13);
  pointer(p, {120, 456}, {250, 400});
  text(p, {24, 505}, t.glazing, 13);
  return img;
}

struct GroundTexts {
  QString title, horizontal, vertical, inside, outside, note1, note2, note3;
};

// x is the left edge of a section 360 px wide. The wall stands 150 px in and runs from y 110 to
// 360, so it reaches 110 px below the ground line as a foundation.
void groundSection(QPainter& p, double x, bool horizontal, const GroundTexts& t) {
  const double groundY = 250, slabTop = 262, wallX = x + 150, wallW = 40;
  p.setPen(QPen(ink, 1));
  p.setBrush(soil);
  p.drawRect(QRectF(x, groundY, 360, 230));
  p.setBrush(heated);
  // The room is 360 − 150 − 40 = 170 px wide, so it ends at the section's right edge.
  p.drawRect(QRectF(wallX + wallW, 110, 360 - 150 - wallW, slabTop - 110));
  p.setBrush(concrete);
  p.drawRect(QRectF(wallX, 110, wallW, 250));                         // wall and foundation
  p.drawRect(QRectF(wallX + wallW, slabTop, 360 - 150 - wallW, 22));  // slab
  p.setBrush(insulation);
  p.drawRect(QRectF(wallX + wallW, slabTop + 22, 360 - 150 - wallW, 12));  // floor insulation
  // Horizontal case: a 110 px strip reaching out from the wall, 30 px below ground, 14 px thick. D
  // is its width and dn its thickness.
  if (horizontal) {
    p.drawRect(QRectF(wallX - 110, groundY + 30, 110, 14));
    dimension(p, {wallX - 110, groundY + 66}, {wallX, groundY + 66}, QStringLiteral("D"),
              {wallX - 62, groundY + 86});
    dimension(p, {wallX - 126, groundY + 30}, {wallX - 126, groundY + 44}, QStringLiteral("dn"),
              {wallX - 150, groundY + 20});
  } else {
    // Vertical case: a 14 px strip against the outside of the wall, 100 px deep from the ground
    // line. D is its depth and dn its thickness.
    p.drawRect(QRectF(wallX - 14, groundY, 14, 100));
    dimension(p, {wallX - 34, groundY}, {wallX - 34, groundY + 100}, QStringLiteral("D"),
              {wallX - 56, groundY + 56});
    dimension(p, {wallX - 14, groundY + 118}, {wallX, groundY + 118}, QStringLiteral("dn"),
              {wallX - 24, groundY + 140});
  }
  dimension(p, {wallX, 100}, {wallX + wallW, 100}, QStringLiteral("w"), {wallX + 14, 92});
  p.setPen(QPen(ink, 1.5));
  // The ground line is drawn only outside the wall.
  p.drawLine(QPointF(x, groundY), QPointF(wallX, groundY));
  text(p, {x + 4, groundY - 8}, t.outside, 12);
  text(p, {wallX + wallW + 14, 150}, t.inside, 12);
  text(p, {x, 80}, horizontal ? t.horizontal : t.vertical, 15, true);
}

QImage ground(const GroundTexts& t) {
  QImage img = canvas();
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  text(p, {24, 34}, t.title, 22, true);
  // The two 360 px sections start at x 20 and 420, leaving 40 px between them.
  groundSection(p, 20, true, t);
  groundSection(p, 420, false, t);
  text(p, {24, 505}, t.note1, 13);
  text(p, {24, 525}, t.note2, 13);
  text(p, {24, 545}, t.note3, 13);
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  // The application object must exist before fonts and text painting can be used.
  QGuiApplication app(argc, argv);
  // The output folder is the first argument; without one it is data, relative to the working
  // directory.
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("data");
  bool ok = saveRle8(window(), dir + "/b_Fenster.bmp");
  // &= keeps going after a failure, so every picture is attempted; the exit code is 1 if any of
  // them failed.
  ok &= saveRle8(
      bufferZone(
          {QStringLiteral("Pufferzonen-Konzept"), QStringLiteral("beheizte Zone 1..7"),
           QStringLiteral("Pufferzone\n91..97"), QStringLiteral("Aussenluft"),
           QStringLiteral("Aussenbauteile der Zone: b = 1;\nopak mit Fabs und Re"),
           QStringLiteral("Trennwand: Zeile der Zone, Tn = 91..97"),
           QStringLiteral("Zeilen der Pufferzone: b = 1, opak Fabs ohne Re"),
           QStringLiteral(
               "Die Strahlung durch die Verglasung der Pufferzone wärmt Pufferzone und Trennwand."),
           QStringLiteral("Sonne")}),
      dir + "/b_Puffer.bmp");
  // Same drawing as the German buffer picture, with French labels and a file name containing a
  // space.
  ok &= saveRle8(
      bufferZone({QStringLiteral("Concept de zone tampon"), QStringLiteral("zone chauffée 1..7"),
                  QStringLiteral("zone tampon\n91..97"), QStringLiteral("air extérieur"),
                  QStringLiteral("éléments extérieurs de la zone: b = 1;\nopaques avec Fabs et Re"),
                  QStringLiteral("paroi de séparation: ligne de la zone, Tn = 91..97"),
                  QStringLiteral("lignes de la zone tampon: b = 1, opaque Fabs sans Re"),
                  QStringLiteral("Le rayonnement à travers le vitrage de la zone tampon réchauffe "
                                 "la zone tampon et la paroi."),
                  QStringLiteral("soleil")}),
      dir + "/b Tampon.bmp");
  ok &= saveRle8(
      ground({QStringLiteral("Randdämmung  /  isolation périphérique   (ISO 13370)"),
              QStringLiteral("6.2  waagrecht / horizontale"),
              QStringLiteral("6.3  senkrecht / verticale"), QStringLiteral("innen / intérieur"),
              QStringLiteral("aussen / extérieur"),
              QStringLiteral("D: Breite (6.2) bzw. Tiefe (6.3) / largeur (6.2) ou profondeur "
                             "(6.3);  dn: Dicke / épaisseur"),
              QStringLiteral(
                  "Rn = dn / lamda (Dämmung / isolant);   d' = Rn · lamda(Erde/terrain) − dn"),
              QStringLiteral(
                  "w: Dicke der Aussenwand / épaisseur du mur extérieur;   B' = 2 · L · B / P")}),
      dir + "/b_Erdreich ISO13370.bmp");
  return ok ? 0 : 1;
}
