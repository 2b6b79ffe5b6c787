// The export menu of the shipped program: when its items are enabled, and that every file it
// writes is XML a parser reads back to the project's own texts.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMultiMap>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

#include "export/geak.h"
#include "exportmenu.h"
#include "files/projectfile.h"
#include "files/textfile.h"
#include "mainwindow.h"
#include "scriptedasker.h"
#include "shell/filecommands.h"
#include "shell/startup.h"

namespace {

// The only namespace the GEAK file's elements may use; geakOfTheSampleHouse compares the collected
// namespace list against exactly this one entry.
const QString geakNamespace = QStringLiteral("urn:orva:export:SIAImportPlus");

// What a parser reads from an XML file: the text of every element without child elements, and
// every attribute, each under its local name.
struct Parsed {
  // Empty when the file opened and the reader reported no error; otherwise "cannot open <path>" or
  // "line N: <reader message>", and the maps hold whatever was read before the failure.
  QString error;
  // A multimap keyed by local name, because one element name can occur many times (one
  // ExpertDescription per component, for example); values() returns them all.
  QMultiMap<QString, QString> texts;
  QMultiMap<QString, QString> attributes;
  QStringList namespaces;       // of the elements, once each
  QMap<QString, int> elements;  // how often each element occurs
};

Parsed parse(const QString& path) {
  Parsed result;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    result.error = QStringLiteral("cannot open ") + path;
    return result;
  }
  QXmlStreamReader reader(&file);
  // A stack of the open elements. The flag turns true once a child starts inside the element, so
  // only leaf elements end up in texts.
  QList<std::pair<QString, bool>> open;  // name, has a child element
  QString text;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      // The parent is marked before the child is pushed. In <Window><Name>a</Name></Window>, texts
      // gets Name = "a" but no entry for Window.
      if (!open.isEmpty()) open.last().second = true;
      open.append({reader.name().toString(), false});
      ++result.elements[open.last().first];
      // Cleared at every start, so whitespace between siblings ahead of a leaf never becomes part
      // of that leaf's text.
      text.clear();
      // Namespaces are kept in first-seen order, each once. An element in no namespace would add
      // an empty string and fail the exact comparison in the GEAK tests.
      if (!result.namespaces.contains(reader.namespaceUri().toString())) {
        result.namespaces.append(reader.namespaceUri().toString());
      }
      for (const QXmlStreamAttribute& a : reader.attributes()) {
        result.attributes.insert(a.name().toString(), a.value().toString());
      }
    } else if (reader.isCharacters()) {
      // Appended rather than assigned, since the reader may hand one element's text over in
      // several pieces.
      text += reader.text();
    } else if (reader.isEndElement()) {
      // A leaf without text is stored with an empty string, so its name still counts in values().
      if (!open.last().second) result.texts.insert(open.last().first, text);
      open.removeLast();
      text.clear();
    }
  }
  // Checked after the loop: atEnd() also turns true when the reader hits an error, so a broken
  // file ends the loop early.
  if (reader.hasError()) {
    result.error = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
  }
  return result;
}

}  // namespace

// Each test slot builds a fresh program through start; cleanup fails the test if any question
// reached the asker without a scripted answer.
class TestExports : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<orva::ProgramState> state_;
  std::unique_ptr<ScriptedAsker> asker_;
  std::unique_ptr<orva::app::MainWindow> window_;

  QAction* action(const char* name) { return window_->findChild<QAction*>(name); }
  QString status() { return window_->findChild<QLabel*>("lblDatei")->text(); }

  // A fresh program, as it starts with the shipped program folder, with `project` opened.
  void start(const QString& project) {
    state_ = std::make_unique<orva::ProgramState>();
    // Starts with the shipped program folder, so the exports find the files that ship with it; a
    // fatal startup error stops the test here.
    QVERIFY(!orva::StartUp(*state_, ORVA_PROGRAM_FOLDER, "", 0).fatalError);
    asker_ = std::make_unique<ScriptedAsker>();
    window_ = std::make_unique<orva::app::MainWindow>(*state_, *asker_);
    // Registration comes before refresh, so the export items already exist when refresh sets their
    // enabled state from the project.
    orva::app::registerExports(*window_);
    // An empty name starts without a project, as itemsFollowTheBalanceAndTheName does before it
    // sets the balance and the name itself.
    if (!project.isEmpty()) orva::OpenProjectFile(*state_, *asker_, project.toStdString());
    window_->refresh();
  }

  // A copy of a sample project in the scratch folder.
  QString example(const QString& name) {
    const QString copy = dir_->filePath(name);
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
    QFile::remove(copy);
    if (!QFile::copy(QStringLiteral(ORVA_TEST_DATA "/../../examples/") + name, copy)) {
      qFatal("cannot copy the sample %s", qPrintable(name));
    }
    return copy;
  }

  // The project in its file and opened again, so that its texts pass the Windows-1252 file.
  void reopen() {
    // Writes the project in the program's own file format and then opens it again.
    orva::TextWriter writer;
    orva::WriteProject(writer, state_->data, state_->ProgramTag);
    const std::string path = state_->app.FilePath;
    // trySave reports success with a false value.
    QVERIFY(!writer.trySave(path));
    // start replaces the state, the asker and the window, so questions from before the reopen are
    // no longer counted.
    start(QString::fromStdString(path));
  }

 private Q_SLOTS:
  // A new scratch folder for each test; replacing the pointer removes the previous folder.
  void init() { dir_ = std::make_unique<QTemporaryDir>(); }
  void cleanup() {
    // The window is destroyed first. The count is 0 when start never ran and no asker exists.
    window_.reset();
    QCOMPARE(asker_ ? asker_->unscripted : 0, 0);
  }

  void itemsFollowTheBalanceAndTheName_data() {
    QTest::addColumn<int>("valid");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<bool>("enabled");
    // Valid -1 together with a name enables all three items; Valid 0 or an empty ShortName
    // disables every one of them.
    QTest::newRow("valid balance, named") << -1 << "Haus" << true;
    QTest::newRow("balance not current") << 0 << "Haus" << false;
    QTest::newRow("never saved") << -1 << "" << false;
  }
  void itemsFollowTheBalanceAndTheName() {
    QFETCH(int, valid);
    QFETCH(QString, shortName);
    QFETCH(bool, enabled);
    start({});
    state_->data.project.Valid = std::int16_t(valid);
    state_->data.project.ShortName = shortName.toStdString();
    window_->refresh();
    for (const char* name : {"mnuExportGeak", "mnuExportPolysun", "mnuExportMatAuszug"}) {
      QVERIFY2(action(name)->isEnabled() == enabled, name);
    }
  }

  // The sample house: its names hold umlauts in Windows-1252, which the XML spells out.
  void geakOfTheSampleHouse() {
    start(example("Einfamilienhaus.do"));
    QVERIFY(action("mnuExportGeak")->isEnabled());
    action("mnuExportGeak")->trigger();
    QVERIFY(asker_->asked.empty());
    const QString path = dir_->filePath("Einfamilienhaus.xml");
    // The XML lands next to the project copy with the same base name, and the status line names
    // its full path.
    QVERIFY(status().startsWith("Datei  " + path + "  gespeichert  "));
    const Parsed xml = parse(path);
    QVERIFY2(xml.error.isEmpty(), qPrintable(xml.error));
    QCOMPARE(xml.namespaces, QStringList{geakNamespace});
    QVERIFY(xml.texts.values("ExpertDescription").contains("Haustür Holz, gedämmt"));
    QCOMPARE(xml.texts.value("BuildingCategory"), "SingleHome");
    QCOMPARE(xml.elements.value("Window"), 6);
    QCOMPARE(xml.elements.value("Door"), 1);
    // Six windows and one door give seven ExpertCodeParent texts.
    QCOMPARE(xml.texts.values("ExpertCodeParent").size(), 7);  // six windows and the door
  }

  void polysunOfBothSamples() {
    for (const QString name : {"Einfamilienhaus", "Mehrfamilienhaus_Puffer"}) {
      start(example(name + ".do"));
      action("mnuExportPolysun")->trigger();
      QVERIFY(asker_->asked.empty());
      const QString path = dir_->filePath(name + "_P.xml");
      QVERIFY(status().startsWith("Datei  " + path + "  gespeichert  "));
      const Parsed xml = parse(path);
      QVERIFY2(xml.error.isEmpty(), qPrintable(xml.error));
      QCOMPARE(xml.texts.value("ProjectName"), name);
      // The month12 attribute must occur exactly twice in each file.
      QCOMPARE(xml.attributes.values("month12").size(), 2);
      bool number = false;
      // trimmed allows padding; the ok flag shows that the whole text reads as a number.
      xml.texts.value("YearlyDemand").trimmed().toDouble(&number);
      QVERIFY(number);
    }
  }

  // Every character XML reserves, in every text the two files carry, read back unchanged.
  void reservedCharactersAndUmlauts() {
    start(example("Einfamilienhaus.do"));
    orva::Project& p = state_->data.project;
    // These texts carry <, >, &, both kinds of quote and non-ASCII letters such as Ä, € and ß.
    const std::string name = "Villa <\"Sonnenhof\"> 'Ä' – 5 €";
    const std::string owner = "Müller <Söhne> \"AG\" 'Zürich'";
    const std::string mail = "a&b<c>@example.ch";
    const std::string wall = "Wand <30 cm> \"alt\" 'Öl' ß";
    p.Obj[0] = name;
    p.Obj[6] = owner;
    p.Obj[11] = mail;
    state_->data.components[1].Bauteilbez = wall;
    // The texts pass through the project file before the export reads them.
    reopen();
    // Set after reopening, so this name reaches the GEAK file only as the ProjectName attribute,
    // which tests escaping inside attributes.
    state_->data.project.ShortName = "Haus \"Süd\" <1> 'b'";
    action("mnuExportGeak")->trigger();
    QVERIFY(asker_->asked.empty());
    Parsed xml = parse(dir_->filePath("Einfamilienhaus.xml"));
    QVERIFY2(xml.error.isEmpty(), qPrintable(xml.error));
    QCOMPARE(xml.attributes.value("ProjectName"), QString("Haus \"Süd\" <1> 'b'"));
    QCOMPARE(xml.texts.value("BuildingName"), QString::fromStdString(name));
    QCOMPARE(xml.texts.value("Name1"), QString::fromStdString(owner));
    QCOMPARE(xml.texts.value("EMail"), QString::fromStdString(mail));
    QVERIFY(xml.texts.values("ExpertDescription").contains(QString::fromStdString(wall)));

    // A second name, this time read back as element text from the Polysun file.
    state_->data.project.ShortName = "A&B <\"x\"> 'ü'";
    action("mnuExportPolysun")->trigger();
    xml = parse(dir_->filePath("Einfamilienhaus_P.xml"));
    QVERIFY2(xml.error.isEmpty(), qPrintable(xml.error));
    QCOMPARE(xml.texts.value("ProjectName"), QString("A&B <\"x\"> 'ü'"));
  }

  void twoZonesAreRefused() {
    start(example("Mehrfamilienhaus_Puffer.do"));
    action("mnuExportGeak")->trigger();
    QCOMPARE(asker_->asked.size(), std::size_t(1));
    // The refusal is one question with an empty title and the one-zone message.
    QCOMPARE(asker_->asked[0].title, std::string());
    QCOMPARE(asker_->asked[0].text, orva::geakMessages::oneZone);
    // That question had no scripted answer; zeroing the count keeps cleanup from failing on a
    // refusal the test expects.
    asker_->unscripted = 0;
    QVERIFY(!QFile::exists(dir_->filePath("Mehrfamilienhaus_Puffer.xml")));
  }

  void materialExtractOnTheClipboard() {
    start(example("Einfamilienhaus.do"));
    // A known old text on the clipboard means a copy that never happened cannot pass.
    QGuiApplication::clipboard()->setText("old");
    action("mnuExportMatAuszug")->trigger();
    QVERIFY(asker_->asked.empty());
    const QString text = QGuiApplication::clipboard()->text();
    // The text is split on carriage returns only; an empty last piece shows that the text ends
    // with one.
    const QStringList lines = text.split('\r');
    QVERIFY(lines.first().startsWith("Einfamilienhaus   MATERIALAUSZUG   AE=178m2   Qh=93MJ/m2"));
    QCOMPARE(lines.last(), QString());  // every line ends with a carriage return
    QVERIFY(!text.contains('\n'));
    // The check accepts either a point or a comma as the decimal separator.
    QVERIFY(lines.contains("505\tKalkzementputz / Kalkputz\t1800\t     4.0\t    7132") ||
            lines.contains("505\tKalkzementputz / Kalkputz\t1800\t     4,0\t    7132"));
    QVERIFY(lines.contains("7\tHaustür Holz, gedämmt\t     2.4") ||
            lines.contains("7\tHaustür Holz, gedämmt\t     2,4"));
    QVERIFY(status().startsWith("Materialauszug in Zwischenablage kopiert  "));
  }
};

QTEST_MAIN(TestExports)
#include "tst_exports.moc"
