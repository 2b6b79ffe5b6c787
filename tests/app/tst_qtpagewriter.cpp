// The page writer on a Qt paint device, checked through the PDF it writes.
#include <QFile>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "qtpagewriter.h"

namespace {

const orva::PrintFont mono{"DejaVu Sans Mono", false, 12};

struct Word {
  QString text;
  double x = 0, y = 0;  // pt from the page's top left
};

// The words of one page with their boxes, as pdftotext -bbox reports them.
QList<QList<Word>> wordsByPage(const QString& pdftotext, const QString& pdf) {
  QProcess run;
  run.start(pdftotext, {"-bbox", pdf, "-"});
  run.waitForFinished();
  const QString html = QString::fromUtf8(run.readAllStandardOutput());
  QList<QList<Word>> pages;
  const QRegularExpression page("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)<");
  for (auto it = page.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(0).startsWith("<page")) {
      pages.append(QList<Word>{});
    } else if (!pages.isEmpty()) {
      pages.last().append(Word{m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
  }
  return pages;
}

const Word* find(const QList<Word>& words, const QString& text) {
  for (const Word& w : words) {
    if (w.text == text) return &w;
  }
  return nullptr;
}

}  // namespace

class TestQtPageWriter : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  // Two pages: a line, a column jump on the same line, a column already passed, a new page.
  QString writeDocument(double* positions, const orva::PrintFont& font = mono) {
    const QString pdf = dir_.filePath("doc.pdf");
    QPdfWriter device(pdf);
    device.setResolution(1200);
    orva::QtPageWriter writer(device);
    if (!writer.isActive()) return {};
    writer.setFont(font);
    positions[0] = writer.position();
    writer.text("Erste");
    writer.column(11);
    writer.text("Spalte");
    positions[1] = writer.position();
    writer.endLine();
    positions[2] = writer.position();
    writer.text("ABCDEFGHIJKL");
    writer.column(5);
    positions[3] = writer.position();
    writer.text("Weiter");
    writer.newPage();
    positions[4] = writer.position();
    writer.text("Zweite Wärme");
    writer.endDocument();
    return pdf;
  }

 private Q_SLOTS:
  void positions() {
    double p[5] = {};
    QVERIFY(!writeDocument(p).isEmpty());
    QCOMPARE(p[0], 0.0);
    QCOMPARE(p[1], 0.0);  // a column ahead stays on the line
    QCOMPARE(p[2], 0.2);  // 12 pt / 60
    QCOMPARE(p[3], 0.4);  // a column already passed is on the next line
    QCOMPARE(p[4], 0.0);
  }

  void pages() {
    double p[5] = {};
    const QString pdf = writeDocument(p);
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                 bytes.count("/Type /Page/") + bytes.count("/Type /Page "),
             2);
  }

  void layout_data() {
    QTest::addColumn<QString>("family");
    QTest::newRow("fixed pitch") << QString::fromStdString(mono.name);
    QTest::newRow("proportional") << "DejaVu Sans";
  }
  // Columns are average character widths of the font, lines are 1/60 inch per point.
  void layout() {
    QFETCH(QString, family);
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
    double p[5] = {};
    const orva::PrintFont printFont{family.toStdString(), false, 12};
    const QString pdf = writeDocument(p, printFont);
    const auto pages = wordsByPage(pdftotext, pdf);
    QCOMPARE(pages.size(), 2);

    const Word* erste = find(pages[0], "Erste");
    const Word* spalte = find(pages[0], "Spalte");
    const Word* abc = find(pages[0], "ABCDEFGHIJKL");
    const Word* weiter = find(pages[0], "Weiter");
    QVERIFY(erste && spalte && abc && weiter);
    QVERIFY(find(pages[1], QString::fromUtf8("Wärme")));

    QPdfWriter probe(dir_.filePath("probe.pdf"));
    probe.setResolution(1200);
    QFont font(family);
    font.setPointSizeF(printFont.size);
    const double column = QFontMetricsF(font, &probe).averageCharWidth() / 1200 * 72;  // pt
    QVERIFY(qAbs(spalte->x - erste->x - 10 * column) < 0.5);
    QVERIFY(qAbs(weiter->x - erste->x - 4 * column) < 0.5);
    QVERIFY(qAbs(spalte->y - erste->y) < 0.5);
    QVERIFY(qAbs(abc->y - erste->y - 14.4) < 0.5);
    QVERIFY(qAbs(weiter->y - abc->y - 14.4) < 0.5);
  }

  // A device that cannot start is a failure the documents report, not an empty success.
  void failureOfAnUnwritableFile() {
    QPdfWriter device(dir_.filePath("missing/doc.pdf"));
    orva::QtPageWriter writer(device);
    QVERIFY(!writer.isActive());
    QVERIFY(writer.failure().has_value());
    writer.text("nichts");
    writer.endDocument();
    QVERIFY(!QFile::exists(dir_.filePath("missing/doc.pdf")));
  }

  // Lines wider than the page are shrunk as a whole; page breaks stay where the document put
  // them, and the last column is still on the paper.
  void wideLinesFitThePage() {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
    const QString pdf = dir_.filePath("wide.pdf");
    {
      QPdfWriter device(pdf);
      device.setResolution(1200);
      device.setPageSize(QPageSize(QPageSize::A4));
      device.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
      orva::QtPageWriter writer(device);
      writer.fitWidth(110, mono);
      QVERIFY(writer.scale() < 1);
      writer.setFont(mono);
      writer.text("Anfang");
      writer.column(105);
      writer.text("Ende");
      writer.endLine();
      QCOMPARE(writer.position(), 0.2);
      writer.endDocument();
      QVERIFY(!writer.failure());
    }
    const auto pages = wordsByPage(pdftotext, pdf);
    QCOMPARE(pages.size(), 1);
    const Word* end = find(pages[0], "Ende");
    QVERIFY(end);
    const double pageWidth = 595.0 - 2 * 10 / 25.4 * 72;  // pt inside the margins
    QVERIFY(end->x < 10 / 25.4 * 72 + pageWidth);
  }
};

QTEST_MAIN(TestQtPageWriter)
#include "tst_qtpagewriter.moc"
