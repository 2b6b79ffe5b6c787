// Draws the explanatory pictures of the building windows (F2 in the zones and standard-use
// windows) into the data folder, German and French, as 8-bit RLE-compressed BMP files.
//   g++ -std=c++20 -fPIC scripts/pictures/drawpictures.cpp $(pkg-config --cflags --libs Qt6Gui) \
//       -o /tmp/drawpictures && QT_QPA_PLATFORM=offscreen /tmp/drawpictures data
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

constexpr int width = 800;
constexpr int height = 560;
const QColor ink(30, 40, 36);
const QColor heated(246, 214, 190);
const QColor outside(236, 242, 236);
const QColor accent(22, 120, 48);
const QColor warm(190, 70, 40);

// Holds a German and a French string; calling it with true returns the French one.
struct Text {
  QString de, fr;
  QString operator()(bool french) const { return french ? fr : de; }
};

QFont font(int pixels, bool bold = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// Title, subtitle and a rule at y 80; content is placed below that line.
void title(QPainter& p, const QString& text, const QString& sub) {
  p.setPen(accent);
  p.setFont(font(24, true));
  p.drawText(QRect(30, 18, width - 60, 32), Qt::AlignLeft | Qt::AlignVCenter, text);
  p.setPen(ink);
  p.setFont(font(14));
  p.drawText(QRect(30, 52, width - 60, 22), Qt::AlignLeft | Qt::AlignVCenter, sub);
  p.setPen(QPen(accent, 2));
  p.drawLine(30, 80, width - 30, 80);
}

// A table with a header row; column widths in pixels.
void table(QPainter& p, int x, int y, const std::vector<int>& widths,
           const std::vector<std::vector<QString>>& rows, int rowHeight = 30) {
  // The total is the sum of the column widths. For the heat capacity table that is 150 + 330 + 130
  // + 130 = 740, which fits inside the 30 px margins of the 800 px canvas.
  int total = 0;
  for (int w : widths) total += w;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int top = y + int(r) * rowHeight;
    p.fillRect(
        QRect(x, top, total, rowHeight),
        r == 0 ? QColor(214, 228, 216) : (r % 2 ? QColor(255, 255, 255) : QColor(246, 249, 244)));
    // Header text is 13 px bold, body text 14 px regular.
    p.setFont(font(r == 0 ? 13 : 14, r == 0));
    p.setPen(ink);
    int left = x;
    // Stops at whichever is shorter, the widths or the row, so a short row leaves its last cells
    // empty and extra strings are ignored.
    for (std::size_t c = 0; c < widths.size() && c < rows[r].size(); ++c) {
      const Qt::Alignment align =
          c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignHCenter | Qt::AlignVCenter;
      // 8 px of padding on each side. The first column is left-aligned and the others centred.
      p.drawText(QRect(left + 8, top, widths[c] - 16, rowHeight), align | Qt::TextWordWrap,
                 rows[r][c]);
      left += widths[c];
    }
  }
  p.setPen(QPen(QColor(160, 180, 165), 1));
  // The outline is drawn after all fills so that no row covers it.
  p.drawRect(x, y, total, int(rows.size()) * rowHeight);
}

void note(QPainter& p, int y, const QString& text) {
  p.setPen(ink);
  p.setFont(font(13));
  // The note box runs from y down to 10 px above the canvas bottom and wraps words.
  p.drawText(QRect(30, y, width - 60, height - y - 10), Qt::AlignLeft | Qt::TextWordWrap, text);
}

void heatCapacity(QPainter& p, bool fr) {
  title(p, fr ? "Capacité thermique C/AE" : "Wärmespeicherfähigkeit C/AE",
        fr ? "Capacité thermique de la zone rapportée à sa surface de référence énergétique AE"
           : "Wirksame Wärmespeicherfähigkeit der Zone, bezogen auf ihre Energiebezugsfläche AE");
  const QString heavy = fr ? "lourde" : "schwer";
  const QString medium = fr ? "moyenne" : "mittel";
  const QString light = fr ? "légère" : "leicht";
  const QString veryLight = fr ? "très légère" : "sehr leicht";
  // Five rows of 44 px starting at y 100 end at y 320, above the room sections at y 350.
  table(
      p, 30, 100, {150, 330, 130, 130},
      {{fr ? "Construction" : "Bauweise", fr ? "Description" : "Beschreibung", "[MJ/m2K]",
        "[kWh/m2K]"},
       {heavy,
        fr ? "au moins 2 des 3 éléments (plafond, plancher, parois) massifs, sans revêtement"
           : "mind. 2 der 3 Elemente (Decke, Boden, Wände) massiv, ohne Abdeckung",
        "0.5", "0.14"},
       {medium,
        fr ? "1 des 3 éléments massif, sans revêtement" : "1 der 3 Elemente massiv, ohne Abdeckung",
        "0.3", "0.08"},
       {light, fr ? "construction en bois (ossature)" : "Holz-Ständerbauweise", "0.1", "0.03"},
       {veryLight, fr ? "construction industrielle en acier" : "Industrie-Stahlbau", "0.05",
        "0.014"}},
      44);
  // Two sections: a massive room and a light one.
  const auto room = [&p](int x, bool massive, const QString& label) {
    const int y = 350;
    p.setPen(Qt::NoPen);
    p.setBrush(massive ? QColor(170, 170, 165) : QColor(222, 190, 140));
    p.drawRect(x, y, 220, 16);        // ceiling
    p.drawRect(x, y + 106, 220, 16);  // floor
    p.drawRect(x, y + 16, massive ? 18 : 10, 90);
    p.drawRect(x + 220 - (massive ? 18 : 10), y + 16, massive ? 18 : 10, 90);
    if (!massive) {
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(x, y + 100, 220, 6);  // floor covering
      p.drawRect(x, y + 16, 220, 4);   // suspended ceiling
    }
    p.setPen(ink);
    p.setFont(font(13));
    p.drawText(QRect(x, y + 126, 220, 20), Qt::AlignHCenter, label);
  };
  // Two sections 220 px wide, at x 90 and 470.
  room(90, true, fr ? "lourde : C/AE = 0.5 MJ/m2K" : "schwer: C/AE = 0.5 MJ/m2K");
  room(470, false, fr ? "légère : C/AE = 0.1 MJ/m2K" : "leicht: C/AE = 0.1 MJ/m2K");
  note(p, 505,
       fr ? "1 kWh = 3.6 MJ. Les revêtements (plafonds suspendus, faux planchers, isolation "
            "intérieure) découplent la masse : compter l'élément comme léger."
          : "1 kWh = 3.6 MJ. Abdeckungen (abgehängte Decken, Hohlböden, Innendämmung) koppeln "
            "die Masse ab: das Element zählt dann als leicht.");
}

void ventilation(QPainter& p, bool fr) {
  title(p,
        fr ? "Ventilation : récupération de chaleur et efficacité"
           : "Lüftung: Wärmerückgewinnung, Effektivität",
        fr ? "Débit d'air thermiquement actif de la zone"
           : "Thermisch wirksamer Aussenluft-Volumenstrom der Zone");
  p.setPen(ink);
  p.setFont(font(20, true));
  p.drawText(QRect(30, 92, width - 60, 34), Qt::AlignHCenter | Qt::AlignVCenter,
             QString::fromUtf8("qth = qinf + (q − qinf) · (1 − ηv) / fv"));
  p.setFont(font(13));
  p.drawText(QRect(30, 128, width - 60, 40), Qt::AlignHCenter | Qt::TextWordWrap,
             fr ? "q : débit d'air neuf standard, qinf : infiltration (0.15 m3/hm2), ηv : "
                  "récupération de chaleur (txtEtav), fv : efficacité de ventilation (txtFv)"
                : "q: Standard-Aussenluftvolumenstrom, qinf: Infiltration (0.15 m3/hm2), ηv: "
                  "Wärmerückgewinnung (txtEtav), fv: Lüftungseffektivität (txtFv)");
  table(
      p, 30, 180, {360, 120, 120, 140},
      {{fr ? "Installation" : "Anlage", QString::fromUtf8("ηv"), "fv",
        fr ? "qth pour q = 0.7" : "qth bei q = 0.7"},
       {fr ? "aération par les fenêtres" : "Fensterlüftung", "0", "1", "0.70"},
       {fr ? "installation d'extraction simple" : "einfache Abluftanlage", "0", "1", "0.70"},
       {fr ? "ventilation double flux, échangeur à plaques" : "Zu-/Abluft mit Plattentauscher",
        "0.6 - 0.8", "1", "0.37 - 0.26"},
       {fr ? "ventilation double flux, échangeur rotatif" : "Zu-/Abluft mit Rotationstauscher",
        "0.7 - 0.85", "1", "0.32 - 0.23"},
       {fr ? "ventilation double flux, circuit à eau glycolée" : "Zu-/Abluft mit Kreislaufverbund",
        "0.5 - 0.7", "1", "0.43 - 0.32"}},
      36);
  // Six rows of 36 px from y 180 end at y 396, so the note starts just below them.
  note(p, 410,
       fr ? "ηv : valeur du fabricant pour le débit de dimensionnement, réduite des pertes "
            "(dégivrage, bypass, fuites). fv = 1 pour une ventilation par mélange ; une valeur "
            "supérieure à 1 suppose une efficacité prouvée (ventilation par déplacement). La "
            "fenêtre n'accepte que 0.01 à 1.21 pour fv et 0 à 1 pour ηv.\n\nExemple : q = 0.7, "
            "qinf = 0.15, ηv = 0.8, fv = 1  →  qth = 0.15 + 0.55 · 0.2 = 0.26 m3/hm2"
          : "ηv: Herstellerwert beim Auslegungsvolumenstrom, vermindert um Verluste (Abtauen, "
            "Bypass, Leckagen). fv = 1 für Mischlüftung; Werte über 1 setzen eine nachgewiesene "
            "Effektivität voraus (Quelllüftung). Das Fenster nimmt fv von 0.01 bis 1.21 und ηv "
            "von 0 bis 1 an.\n\nBeispiel: q = 0.7, qinf = 0.15, ηv = 0.8, fv = 1  →  "
            "qth = 0.15 + 0.55 · 0.2 = 0.26 m3/hm2");
}

// Shaft and head share the pen. The head strokes are 12 px long at ±25° and start at the tip,
// because setAngle turns about p1.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
  p.setPen(QPen(colour, 3));
  p.drawLine(from, to);
  const QLineF line(to, from);
  QLineF a = line;
  a.setLength(12);
  a.setAngle(line.angle() + 25);
  QLineF b = line;
  b.setLength(12);
  b.setAngle(line.angle() - 25);
  p.drawLine(to, a.p2());
  p.drawLine(to, b.p2());
}

// Writes an 8-bit BMP with RLE8 compression: every row as runs of one colour.
bool writeBmp(const QImage& source, const QString& path) {
  const QImage img =
      source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  const QList<QRgb> colours = img.colorTable();
  QByteArray pixels;
  for (int y = img.height() - 1; y >= 0; --y) {
    const uchar* line = img.constScanLine(y);
    for (int x = 0; x < img.width();) {
      // A run is at most 255 pixels, since its count is one byte.
      int run = 1;
      while (x + run < img.width() && run < 255 && line[x + run] == line[x]) ++run;
      pixels.append(char(run));
      pixels.append(char(line[x]));
      x += run;
    }
    // The top row (y == 0) is written last. It ends with 0,1, end of bitmap, instead of 0,0, end
    // of line.
    pixels.append('\0');
    pixels.append(y == 0 ? '\1' : '\0');
  }
  const quint32 paletteBytes = 4 * quint32(colours.size());
  // Header sizes as in a BMP: 14-byte file header, 40-byte info header, then 4 bytes per palette
  // entry.
  const quint32 offset = 14 + 40 + paletteBytes;
  QByteArray out;
  const auto u16 = [&out](quint16 v) { out.append(char(v & 0xFF)).append(char(v >> 8)); };
  const auto u32 = [&out](quint32 v) {
    for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
  };
  out.append("BM");
  u32(offset + quint32(pixels.size()));
  u32(0);
  u32(offset);
  u32(40);
  u32(quint32(img.width()));
  u32(quint32(img.height()));
  u16(1);
  u16(8);
  u32(1);  // BI_RLE8
  u32(quint32(pixels.size()));
  // Horizontal and vertical resolution, in pixels per metre.
  u32(2835);
  u32(2835);
  u32(quint32(colours.size()));
  u32(0);
  // Palette entries are stored blue, green, red, then a zero byte.
  for (QRgb c : colours) {
    out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
  }
  out.append(pixels);
  QFile f(path);
  // If open fails, nothing is written and the result is false.
  return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("data");
  // German and French file names, plus the function that draws the picture for the given language
  // flag.
  struct Picture {
    QString de, fr;
    std::function<void(QPainter&, bool)> draw;
  };
  const Picture pictures[] = {
      {QString::fromUtf8("b_Wärmespeicherfähigkeit.bmp"),
       QString::fromUtf8("b Capacité thermique.bmp"), heatCapacity},
      {QString::fromUtf8("b_Lüftung.bmp"), QStringLiteral("b Ventilation.bmp"), ventilation},
  };
  for (const Picture& picture : pictures) {
    // Each picture is drawn twice, German first, each time on a fresh, freshly filled image.
    for (const bool fr : {false, true}) {
      QImage image(width, height, QImage::Format_RGB32);
      image.fill(QColor(250, 252, 248));
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      picture.draw(p, fr);
      // Ends painting before the image is converted and saved.
      p.end();
      // The first failed write returns 1, and any remaining pictures are not written.
      if (!writeBmp(image, folder + "/" + (fr ? picture.fr : picture.de))) return 1;
    }
  }
  return 0;
}
