// The main window frmSelect: captions, menu enabling, summary panel, New, Exit and print entry.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "mainwindow.h"
#include "scriptedasker.h"
#include "shell/newexit.h"
#include "shell/startup.h"

using orva::Answer;
using orva::app::MainWindow;

namespace {

// Menu items that stay disabled until an opener is registered under their object name, as
// itemsNeedAnOpener checks; registerAll registers every one of them.
const QStringList openerItems = {
    "mnuOeffnen",         "mnuOeffnenMeteo",   "mnuOeffnenStandard", "mnuOeffnenSovik",
    "mnuSpeichern",       "mnuSpeichernUnter", "mnuExportGeak",      "mnuExportPolysun",
    "mnuExportMatAuszug", "mnuObjekt",         "mnuVolumen",         "mnuStandard",
    "mnuBauteile",        "mnuHuelle",         "mnuBilanz",          "mnuGrafik6",
    "mnuGrafik7",         "mnuGrafik18",       "mnuGrafik50",        "mnuGrafik60",
    "mnuGrafik12",        "mnuGrafik14",       "mnuGrafik16",        "mnuHorizont",
    "mnuBenutzung",       "mnuBaukatalog",     "mnuMeteodaten"};

// Turns a script into asker answers, one per character in order: 'Y' is Yes, 'N' is No, 'C' is
// Cancel and any other character is Ok. For example, "YN" gives Yes then No, and an empty script
// gives none.
std::deque<Answer> answers(const QString& script) {
  std::deque<Answer> result;
  for (QChar c : script) {
    result.push_back(c == 'Y'   ? Answer::Yes
                     : c == 'N' ? Answer::No
                     : c == 'C' ? Answer::Cancel
                                : Answer::Ok);
  }
  return result;
}

// The German texts of the questions the asker recorded, in the order asked, so a test can compare
// the whole dialogue at once.
QStringList germanQuestions(const ScriptedAsker& asker) {
  QStringList texts;
  for (const auto& q : asker.asked) texts << QString::fromStdString(q.text.de);
  return texts;
}

// Writes content to a file, replacing it; used to put help and manual files into a temporary
// program folder.
void writeFile(const QString& path, const QByteArray& content) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(content);
}

}  // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

 private:
  // Rebuilt by init for every test function and data row, so no state carries over between them.
  std::unique_ptr<orva::ProgramState> state_;
  std::unique_ptr<ScriptedAsker> asker_;
  std::unique_ptr<MainWindow> window_;
  // Counts calls of the save callback that init gives the window.
  int saves_ = 0;
  // AutosaveMode as the save callback saw it; exit reads it only after a save in the same row.
  int autosaveModeWhenSaved_ = 0;

  // Looks for a label first, then an action of that name. A missing control yields a marker
  // string, so a comparison fails with the name in its message.
  QString textOf(const QString& name) {
    if (auto* l = window_->findChild<QLabel*>(name)) return l->text();
    if (auto* a = window_->findChild<QAction*>(name)) return a->text();
    return QStringLiteral("<no control %1>").arg(name);
  }
  // Stops the run at once on a missing action instead of dereferencing null later.
  QAction* action(const QString& name) {
    auto* a = window_->findChild<QAction*>(name);
    if (!a) qFatal("no action %s", qPrintable(name));
    return a;
  }
  // Registers do-nothing openers for every item, so enabling then depends only on the project
  // state.
  void registerAll() {
    for (const QString& name : openerItems) window_->registerOpener(name.toStdString(), [] {});
  }
  // A named project with a present component, as New finds it.
  void fillProject() {
    auto& p = state_->data.project;
    p.ShortName = "Haus";
    p.Obj[0] = "Einfamilienhaus";
    p.nAreaComp = 1;
    state_->data.components[1].U = 0.25f;
    state_->data.components[1].Bauteilbez = "Aussenwand";
    // lblDatei shows this status line, and a reset by New clears it.
    state_->app.StatusLine = "Datei  /tmp/Haus.do  geöffnet";
  }

 private Q_SLOTS:
  // Fresh state, asker and window for each test function. The window's save callback counts calls
  // and records AutosaveMode at that moment.
  void init() {
    state_ = std::make_unique<orva::ProgramState>();
    state_->ProgramTag = orva::programTag;
    state_->programFolder = ORVA_PROGRAM_FOLDER;
    asker_ = std::make_unique<ScriptedAsker>();
    saves_ = 0;
    window_ = std::make_unique<MainWindow>(*state_, *asker_, [this](orva::ProgramState& s) {
      ++saves_;
      autosaveModeWhenSaved_ = s.app.AutosaveMode;
    });
  }
  // The window is destroyed before the check, so any question asked while it goes away is counted
  // too. Every test must leave the asker's unscripted count at zero.
  void cleanup() {
    window_.reset();
    QCOMPARE(asker_->unscripted, 0);
  }

  // Each row gives a control name with its German and French captions. The loop below turns each
  // row into two test rows, language 0 for German and 1 for French, named for example "de
  // lblTitel".
  void captions_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    const struct {
      const char* name;
      const char* de;
      const char* fr;
    } rows[] = {
        {"lblTitel", "ORVA-S-55   KENNWERTE  ENERGIE  VON  GEBÄUDEN",
         "ORVA-S-55   VALEURS ÉNERGÉTIQUES DES BÂTIMENTS"},
        {"lblTitel2", "Komplexe  Gebäude     nach  SIA 380/1:2007/2009/2016,  EN ISO 13790",
         "Bâtiments  complexes     selon  SIA 380/1:2007/2009/2016,  EN ISO 13790"},
        {"lbZusfassung", "Zusammenfassung", "Résumé"},
        {"lbDatum", "Speicherdatum", "Enregistrement"},
        {"lbDateiinfo", "Datei-Info", "Info fichier"},
        {"lbQh", "Qh   Qh,li", "Qh   Qh,li"},
        {"lblHlz", "F1 =  Hilfe", "F1 = Aide"},
        {"mnuDatei", "&Datei", "&Fichier"},
        {"mnuObjekt", "&Objekt", "&Objet"},
        {"mnuVolumen", "&Volumen", "&Volume"},
        {"mnuStandard", "&Standard", "&Standard"},
        {"mnuBauteile", "&Bauteile", "&Eléments"},
        {"mnuHuelle", "&Hülle", "&Enveloppe"},
        {"mnuBilanz", "BILAN&Z", "&BILAN"},
        {"mnuGrafik", "&Grafik", "&Graphique"},
        {"mnuKonfigurieren", "&Konfigurieren", "Conf&igurer"},
        {"mnuHandbuch", "H&andbuch...", "&Manuel..."},
        {"mnuNeu", "&Neu...", "&Nouveau..."},
        {"mnuOeffnenMeteo", "Oeffnen &Meteo...", "Ouvrir &Météo..."},
        {"mnuSpeichern", "&Speichern", "Enregi&strer"},
        {"mnuSpeichernUnter", "Speichern &unter...", "Enregistrer so&us..."},
        {"mnuDrucken", "&Drucken...", "Im&primer..."},
        {"mnuExportieren", "&Exportieren...", "&Exporter..."},
        {"mnuExportGeak", "Exp&ort Geak xml", "Export Cecb xml"},
        {"mnuExportMatAuszug", "Export &Materialauszug", "Export Relevé Matériaux"},
        {"mnuBeenden", "&Beenden", "F&ermer"},
        {"mnuGrafik6", "Projekt- und &Grenzwert", "Valeur du projet et e&xigence"},
        {"mnuGrafik14", "Monatsgrafik &Pufferzone", "Graphique mensuel &tampon"},
        {"mnuHorizont", "H&orizontgrafik", "Graphique h&orizon"},
        {"mnuBenutzung", "Programm&benutzung", "&Utilisation logiciel"},
        {"mnuMeteodaten", "&Meteodaten", "Données &météo"},
    };
    for (const auto& r : rows) {
      QTest::addRow("de %s", r.name) << 0 << r.name << QString::fromUtf8(r.de);
      QTest::addRow("fr %s", r.name) << 1 << r.name << QString::fromUtf8(r.fr);
    }
  }
  // The language is taken when the window is shown or activated, not only when it is built.
  void captions() {
    QFETCH(int, language);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    state_->Language = std::int16_t(language);
    window_->show();
    QCOMPARE(textOf(name), caption);
  }

  void menuBarOrder() {
    QStringList names;
    for (QAction* a : window_->menuBar()->actions()) names << a->objectName();
    QCOMPARE(names, (QStringList{"mnuDatei", "mnuObjekt", "mnuVolumen", "mnuStandard",
                                 "mnuBauteile", "mnuHuelle", "mnuBilanz", "mnuGrafik",
                                 "mnuKonfigurieren", "mnuHandbuch"}));
    QStringList submenu;
    // Separators in the graph menu are skipped, so only the order of the items counts.
    for (QAction* a : window_->findChild<QMenu*>("mnuGrafik")->actions()) {
      if (!a->isSeparator()) submenu << a->objectName();
    }
    QCOMPARE(submenu,
             (QStringList{"mnuGrafik6", "mnuGrafik7", "mnuGrafik18", "mnuGrafik50", "mnuGrafik60",
                          "mnuGrafik12", "mnuGrafik14", "mnuGrafik16", "mnuHorizont"}));
    QCOMPARE(window_->findChild<QMenu*>("mnuExportieren")->actions().size(), 3);
    QCOMPARE(window_->findChild<QMenu*>("mnuKonfigurieren")->actions().size(), 3);
  }

  // Each row pairs a menu action with the key sequence it must carry.
  void shortcuts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("Neu") << "mnuNeu" << QKeySequence("Ctrl+N");
    QTest::newRow("Oeffnen") << "mnuOeffnen" << QKeySequence("Ctrl+O");
    QTest::newRow("Speichern") << "mnuSpeichern" << QKeySequence("Ctrl+S");
    QTest::newRow("Drucken") << "mnuDrucken" << QKeySequence("Ctrl+P");
    QTest::newRow("Beenden") << "mnuBeenden" << QKeySequence("Ctrl+B");
  }
  void shortcuts() {
    QFETCH(QString, name);
    QFETCH(QKeySequence, key);
    QCOMPARE(action(name)->shortcut(), key);
  }

  // valid and deviations are filled with -1 for set and 0 for clear, and an empty shortName is the
  // never-saved case. The rows show the rules: deviations disable only the limit graph, an empty
  // short name disables only the exports, and buffer zones enable the buffer graph even when the
  // balance is not valid.
  void menuEnabling_data() {
    QTest::addColumn<int>("valid");
    QTest::addColumn<int>("deviations");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<int>("bufferCount");
    QTest::addColumn<bool>("limitGraph");
    QTest::addColumn<bool>("balanceGraphs");
    QTest::addColumn<bool>("exports");
    QTest::addColumn<bool>("bufferGraph");
    QTest::newRow("balance not valid") << 0 << 0 << "Haus" << 0 << false << false << false << false;
    QTest::newRow("valid") << -1 << 0 << "Haus" << 0 << true << true << true << false;
    QTest::newRow("valid with deviations")
        << -1 << -1 << "Haus" << 0 << false << true << true << false;
    QTest::newRow("valid, never saved") << -1 << 0 << "" << 0 << true << true << false << false;
    QTest::newRow("buffer zones, not valid")
        << 0 << 0 << "" << 2 << false << false << false << true;
    QTest::newRow("valid with buffer zones")
        << -1 << 0 << "Haus" << 2 << true << true << true << true;
  }
  void menuEnabling() {
    QFETCH(int, valid);
    QFETCH(int, deviations);
    QFETCH(QString, shortName);
    QFETCH(int, bufferCount);
    QFETCH(bool, limitGraph);
    QFETCH(bool, balanceGraphs);
    QFETCH(bool, exports);
    QFETCH(bool, bufferGraph);
    // Openers are registered first; otherwise every opener item would stay disabled and the rows
    // could not be told apart.
    registerAll();
    auto& p = state_->data.project;
    p.Valid = std::int16_t(valid);
    p.Deviations = std::int16_t(deviations);
    p.ShortName = shortName.toStdString();
    p.BufferCount = std::int16_t(bufferCount);
    window_->refresh();
    QCOMPARE(action("mnuGrafik6")->isEnabled(), limitGraph);
    QCOMPARE(action("mnuGrafik7")->isEnabled(), balanceGraphs);
    QCOMPARE(action("mnuGrafik18")->isEnabled(), balanceGraphs);
    for (const char* name : {"mnuExportGeak", "mnuExportPolysun", "mnuExportMatAuszug"}) {
      QCOMPARE(action(name)->isEnabled(), exports);
    }
    QCOMPARE(action("mnuGrafik14")->isEnabled(), bufferGraph);
    // These four items stay enabled in every row, whatever the balance and buffer state.
    for (const char* name : {"mnuObjekt", "mnuBilanz", "mnuGrafik12", "mnuHorizont"}) {
      QVERIFY2(action(name)->isEnabled(), name);
    }
  }

  // Without an opener an item stays disabled whatever the project allows; the commands of the
  // main window itself are always there.
  void itemsNeedAnOpener() {
    // Project flags that would enable everything, so only the missing openers can explain the
    // disabled items.
    auto& p = state_->data.project;
    p.Valid = orva::flagTrue;
    p.ShortName = "Haus";
    p.BufferCount = 1;
    window_->refresh();
    for (const QString& name : openerItems) QVERIFY2(!action(name)->isEnabled(), qPrintable(name));
    for (const char* name : {"mnuNeu", "mnuDrucken", "mnuBeenden", "mnuHandbuch"}) {
      QVERIFY2(action(name)->isEnabled(), name);
    }

    int opened = 0;
    // Registering one opener enables its own item at once, without a refresh, and triggering that
    // item calls the opener.
    window_->registerOpener("mnuObjekt", [&] { ++opened; });
    QVERIFY(action("mnuObjekt")->isEnabled());
    QVERIFY(!action("mnuVolumen")->isEnabled());
    action("mnuObjekt")->trigger();
    QCOMPARE(opened, 1);
  }

  // Rows for the eight graph items, each named mnuGrafik plus the kind number it must set.
  void graphItemsSetKind_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    for (int kind : {6, 7, 18, 50, 60, 12, 14, 16}) {
      QTest::addRow("mnuGrafik%d", kind) << QStringLiteral("mnuGrafik%1").arg(kind) << kind;
    }
  }
  // One graph window serves all eight items; it learns the graph from GraphKind.
  void graphItemsSetKind() {
    QFETCH(QString, name);
    QFETCH(int, kind);
    auto& p = state_->data.project;
    p.Valid = orva::flagTrue;
    p.BufferCount = 1;
    int seenKind = -1;
    // Only the graph opener is registered, so mnuHorizont, which needs an opener of its own, stays
    // disabled.
    window_->registerOpener(orva::app::graphWindowOpener,
                            [&] { seenKind = state_->app.GraphKind; });
    window_->refresh();
    QVERIFY(action(name)->isEnabled());
    QVERIFY(!action("mnuHorizont")->isEnabled());
    action(name)->trigger();
    // The opener reads GraphKind when it runs, so the item must set GraphKind before opening.
    QCOMPARE(seenKind, kind);
  }

  // Energies are stored in MJ/m2 and shown in kWh/m2, divided by 3.6: QhStd 170 gives 47.2 and
  // Qh[0] 200 gives 55.6. Qhli 38.5 appears unchanged, and the area 1234.56 is rounded to 1234.6.
  // Deviations replace only the Qh line with "."; with nothing computed every value shows ".".
  void summary_data() {
    QTest::addColumn<int>("volumValid");
    QTest::addColumn<int>("valid");
    QTest::addColumn<int>("deviations");
    QTest::addColumn<QString>("ebf");
    QTest::addColumn<QString>("qh");
    QTest::addColumn<QString>("qheff");
    QTest::newRow("valid") << -1 << -1 << 0 << "1234.6   m2"
                           << "47.2   38.5   kWh/m2"
                           << "55.6   kWh/m2";
    QTest::newRow("valid with deviations") << -1 << -1 << -1 << "1234.6   m2"
                                           << "."
                                           << "55.6   kWh/m2";
    QTest::newRow("nothing computed") << 0 << 0 << 0 << "."
                                      << "."
                                      << ".";
  }
  void summary() {
    QFETCH(int, volumValid);
    QFETCH(int, valid);
    QFETCH(int, deviations);
    QFETCH(QString, ebf);
    QFETCH(QString, qh);
    QFETCH(QString, qheff);
    fillProject();
    auto& d = state_->data;
    d.project.VolumValid = std::int16_t(volumValid);
    d.project.Valid = std::int16_t(valid);
    d.project.Deviations = std::int16_t(deviations);
    // Obj[35] holds the save date that lblDatum shows.
    d.project.Obj[35] = "01.02.2024";
    d.zones[0].AE = 1234.56f;
    d.balances[0].QhStd = 170;  // MJ/m2
    d.balances[0].Qhli = 38.5f;
    d.balances[0].Qh[0] = 200;  // MJ/m2
    // lblStandard shows CategoryName[0] and lblMeteo shows the station name.
    d.standard.HeaderLine[0] = "kWh";
    d.standard.CategoryName[0] = "SIA 380/1:2016";
    d.climate.Station = "Zürich-MeteoSchweiz";
    window_->refresh();
    QCOMPARE(textOf("lblEbf"), ebf);
    QCOMPARE(textOf("lblQh"), qh);
    QCOMPARE(textOf("lblQheff"), qheff);
    QCOMPARE(textOf("lblStandard"), QString("SIA 380/1:2016"));
    QCOMPARE(textOf("lblMeteo"), QString("Zürich-MeteoSchweiz"));
    QCOMPARE(textOf("lblDatum"), QString("01.02.2024"));
    QCOMPARE(textOf("lblDatei"), QString("Datei  /tmp/Haus.do  geöffnet"));
    // The title is the program tag followed by the short name.
    QCOMPARE(window_->windowTitle(), QString("ORVA-S-55      Haus"));
  }

  // With a fresh state every summary value shows ".", not an empty label.
  void emptySummaryShowsPoints() {
    window_->refresh();
    for (const char* name : {"lblMeteo", "lblEbf", "lblQh", "lblQheff", "lblDatum"}) {
      QCOMPARE(textOf(name), QString("."));
    }
  }

  // The answer script follows the questions in order: keep components first, then erase the data
  // when the project is modified. "YN" keeps the components and refuses the erase, so nothing is
  // reset. "NY" drops them and confirms, so everything is reset. Without a component only the
  // erase question can come, and on an unmodified project none comes at all.
  void newProject_data() {
    QTest::addColumn<bool>("componentPresent");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("componentKept");
    QTest::addColumn<bool>("reset");
    const QString keep = "Bauteile behalten ?";
    const QString erase = QString::fromUtf8("Residente Daten Haus löschen?");
    QTest::newRow("keep components? Cancel")
        << true << false << "C" << QStringList{keep} << true << false;
    QTest::newRow("keep components? Yes")
        << true << false << "Y" << QStringList{keep} << true << true;
    QTest::newRow("keep components? No")
        << true << false << "N" << QStringList{keep} << false << true;
    QTest::newRow("modified, erase refused")
        << true << true << "YN" << QStringList{keep, erase} << true << false;
    QTest::newRow("modified, erase confirmed")
        << true << true << "NY" << QStringList{keep, erase} << false << true;
    QTest::newRow("empty project") << false << false << "" << QStringList{} << false << true;
    QTest::newRow("empty project, modified")
        << false << true << "Y" << QStringList{erase} << false << true;
  }
  void newProject() {
    QFETCH(bool, componentPresent);
    QFETCH(bool, modified);
    QFETCH(QString, answers);
    QFETCH(QStringList, questions);
    QFETCH(bool, componentKept);
    QFETCH(bool, reset);
    fillProject();
    // Clears the component so that New finds nothing to keep and skips the keep question.
    if (!componentPresent) {
      state_->data.project.nAreaComp = 0;
      state_->data.components[1] = orva::Component{};
    }
    state_->app.Modified = orva::toFlag(modified);
    window_->refresh();
    // The namespace qualifier is needed because the fetched QString named answers hides the helper
    // function of the same name.
    asker_->answers = ::answers(answers);

    action("mnuNeu")->trigger();

    QCOMPARE(germanQuestions(*asker_), questions);
    // The component survives only when it existed and was kept.
    QCOMPARE(state_->data.components[1].U == 0.25f, componentKept && componentPresent);
    const QString name = reset ? "" : "Haus";
    QCOMPARE(QString::fromStdString(state_->data.project.ShortName), name);
    QCOMPARE(window_->windowTitle(), "ORVA-S-55      " + name);
    QCOMPARE(textOf("lblDatei").isEmpty(), reset);
    // A reset clears Modified; otherwise Modified stays as it was set above.
    QCOMPARE(state_->app.Modified, reset ? orva::flagFalse : orva::toFlag(modified));
  }

  // Both commands must close the windows an opener showed. Exit gets a No answer, so the main
  // window stays open.
  void secondaryWindowsClosed_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("New") << "mnuNeu";
    QTest::newRow("Exit, answered No") << "mnuBeenden";
  }
  // Windows that openers show as children of the main window are closed by New and Exit.
  void secondaryWindowsClosed() {
    QFETCH(QString, command);
    // QPointer turns null when WA_DeleteOnClose deletes the window on closing, so the check below
    // accepts either a deleted window or a hidden one.
    QPointer<QWidget> secondary;
    window_->registerOpener("mnuObjekt", [&] {
      secondary = new QWidget(window_.get(), Qt::Window);
      secondary->setAttribute(Qt::WA_DeleteOnClose);
      secondary->show();
    });
    window_->show();
    action("mnuObjekt")->trigger();
    QVERIFY(secondary && secondary->isVisible());
    // No answers the Exit question and keeps the main window open. New on this fresh project asks
    // nothing, as the empty-project row of newProject shows, so there the answer may stay unused.
    asker_->answers = {Answer::No};
    action(command)->trigger();
    QVERIFY(!secondary || !secondary->isVisible());
    QVERIFY(window_->isVisible());
  }

  // Unsaved data turns the question into a warning whose line break is '\r'. On Yes it saves once
  // through the callback when there is one, and still closes without one. No keeps the window open
  // in every row.
  void exit_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("withSaver");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("saves");
    const QString warning =
        QString::fromUtf8("Achtung, nicht gespeicherte Daten gehen verloren.\rBeenden ?");
    QTest::newRow("saved, Yes") << false << true << "Y"
                                << "Beenden ?" << true << 0;
    QTest::newRow("saved, No") << false << true << "N"
                               << "Beenden ?" << false << 0;
    QTest::newRow("unsaved, No") << true << true << "N" << warning << false << 0;
    QTest::newRow("unsaved, Yes") << true << true << "Y" << warning << true << 1;
    QTest::newRow("unsaved, Yes, no saver") << true << false << "Y" << warning << true << 0;
  }
  void exit() {
    QFETCH(bool, modified);
    QFETCH(bool, withSaver);
    QFETCH(QString, answer);
    QFETCH(QString, question);
    QFETCH(bool, closed);
    QFETCH(int, saves);
    // Replaces the window with one built without a save callback; the assignment destroys the old
    // window.
    if (!withSaver) window_ = std::make_unique<MainWindow>(*state_, *asker_);
    state_->app.Modified = orva::toFlag(modified);
    window_->show();
    asker_->answers = answers(answer);

    // close() returns whether the window accepted closing, which here follows the scripted answer.
    QCOMPARE(window_->close(), closed);

    QCOMPARE(germanQuestions(*asker_), QStringList{question});
    // The question's title is the program tag plus Beenden.
    QCOMPARE(asker_->asked[0].title, std::string("ORVA-S-55      Beenden"));
    QCOMPARE(window_->isVisible(), !closed);
    QCOMPARE(saves_, saves);
    // The save runs with AutosaveMode at -1, as the callback recorded it.
    if (saves > 0) QCOMPARE(autosaveModeWhenSaved_, -1);
  }

  // Three routes to Exit, which must all ask the same question.
  void exitRoutes_data() {
    QTest::addColumn<QString>("route");
    QTest::newRow("menu") << "menu";
    QTest::newRow("hidden Esc button") << "button";
    QTest::newRow("Esc key") << "key";
  }
  void exitRoutes() {
    QFETCH(QString, route);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    asker_->answers = {Answer::No};
    if (route == "menu") {
      action("mnuBeenden")->trigger();
    } else if (route == "button") {
      auto* button = window_->findChild<QPushButton*>("cmdExit");
      QVERIFY(button);
      // The Esc button lies outside the window's rectangle and has NoFocus, so users can neither
      // see it nor tab to it; the test clicks it directly.
      QVERIFY(!window_->rect().intersects(button->geometry()));
      QCOMPARE(button->focusPolicy(), Qt::NoFocus);
      button->click();
    } else {
      QTest::keyClick(window_.get(), Qt::Key_Escape);
    }
    QCOMPARE(germanQuestions(*asker_), QStringList{"Beenden ?"});
    // Answering No keeps the window open, whichever route asked.
    QVERIFY(window_->isVisible());
  }

  // An "AutoSave" short name refuses printing with one Ok message and no printer dialog. A
  // cancelled dialog opens no print window and leaves Copies at 0. An accepted dialog opens the
  // print window once with the three copies the chooser set.
  void printEntry_data() {
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<bool>("dialogAccepted");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("printWindows");
    QTest::addColumn<int>("copies");
    QTest::newRow("autosave project refused") << "AutoSave" << true << true << 0 << 0;
    QTest::newRow("printer dialog cancelled") << "Haus" << false << false << 0 << 0;
    QTest::newRow("three copies") << "Haus" << true << false << 1 << 3;
  }
  void printEntry() {
    QFETCH(QString, shortName);
    QFETCH(bool, dialogAccepted);
    QFETCH(bool, refused);
    QFETCH(int, printWindows);
    QFETCH(int, copies);
    state_->data.project.ShortName = shortName.toStdString();
    int dialogs = 0;
    // The chooser asks for three copies, counts its calls and reports whether the dialog was
    // accepted.
    window_->context().choosePrinter = [&](QPrinter& printer, QWidget*) {
      ++dialogs;
      printer.setCopyCount(3);
      return dialogAccepted;
    };
    int opened = 0;
    int copiesSeen = -1;
    window_->registerOpener(orva::app::printWindowOpener, [&] {
      ++opened;
      copiesSeen = state_->app.Copies;
    });
    // Only the refusal asks a question, so only that row scripts an answer, Ok.
    if (refused) asker_->answers = {Answer::Ok};

    action("mnuDrucken")->trigger();

    QCOMPARE(dialogs, refused ? 0 : 1);
    QCOMPARE(opened, printWindows);
    QCOMPARE(state_->app.Copies, std::int16_t(copies));
    if (printWindows > 0) {
      QCOMPARE(copiesSeen, copies);
      // The print window repeats the documents; the printer must not repeat them again.
      QCOMPARE(window_->context().printer().copyCount(), 1);
    }
    // A refused print asks exactly one question, with the refusal text, the program tag as title
    // and an Ok button; the other rows ask none.
    QCOMPARE(asker_->asked.size(), std::size_t(refused ? 1 : 0));
    if (refused) {
      QCOMPARE(asker_->asked[0].text, orva::printRefusedText);
      QCOMPARE(asker_->asked[0].title, std::string("ORVA-S-55"));
      QCOMPARE(asker_->asked[0].buttons, orva::Buttons::Ok);
    }
  }

  // The German help file name has an underscore where the French one has a blank.
  void helpKey_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("German") << 0 << "1_Info.hlp";
    QTest::newRow("French") << 1 << "1 Info.hlp";
  }
  void helpKey() {
    QFETCH(int, language);
    QFETCH(QString, file);
    QTemporaryDir folder;
    // Both language files sit in the same folder, so the text shown tells which one Language
    // selected.
    writeFile(folder.filePath("1_Info.hlp"), "Einleitung\r\n");
    writeFile(folder.filePath("1 Info.hlp"), "Introduction\r\n");
    state_->programFolder = folder.path().toStdString();
    state_->Language = std::int16_t(language);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));

    // F1 opens the help viewer as a child named frmHlp. Its title ends with the full path, which
    // is also stored in HelpFile.
    QTest::keyClick(window_.get(), Qt::Key_F1);

    auto* viewer = window_->findChild<QWidget*>("frmHlp");
    QVERIFY(viewer && viewer->isVisible());
    const QString path = folder.path() + "/" + file;
    QCOMPARE(QString::fromStdString(state_->app.HelpFile), path);
    QVERIFY(viewer->windowTitle().endsWith(path));
    QCOMPARE(viewer->findChild<QPlainTextEdit*>("txtHlp")->toPlainText().section('\n', 0, 0),
             language == 0 ? QString("Einleitung") : QString("Introduction"));
  }

  // Each row lists which test files the first and second filter must match; the current language's
  // files come first.
  void manualDialog_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("firstFilterFiles");
    QTest::addColumn<QStringList>("secondFilterFiles");
    const QStringList german{"1_Info.hlp", "b_Fenster.bmp"};
    const QStringList french{"1 Info.hlp", "b Fenetre.bmp"};
    QTest::newRow("German") << 0 << "ORVA-S-55      Handbuch" << german << french;
    QTest::newRow("French") << 1 << "ORVA-S-55      Manuel" << french << german;
  }
  // The filters must tell the two languages' help files apart: the French names have a blank
  // where Qt separates patterns. A picture of the program folder that is no help file
  // ("Logo.bmp") is in neither list.
  void manualDialog() {
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QStringList, firstFilterFiles);
    QFETCH(QStringList, secondFilterFiles);
    // The folder holds help files in both languages plus unrelated files. Each filter must pick
    // one language's files and nothing else.
    QTemporaryDir folder;
    for (const char* name : {"1_Info.hlp", "1 Info.hlp", "b_Fenster.bmp", "b Fenetre.bmp",
                             "Logo.bmp", "Baukat.txt", "Usero.txt"}) {
      writeFile(folder.filePath(name), "x");
    }
    state_->programFolder = folder.path().toStdString();
    state_->Language = std::int16_t(language);

    // The dialog is built without being shown, so its settings can be read directly.
    auto dialog = window_->makeManualDialog();

    QCOMPARE(dialog->windowTitle(), title);
    // canonicalPath resolves symbolic links, so two spellings of the same temporary folder compare
    // equal.
    QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
    QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
    const QStringList filters = dialog->nameFilters();
    QCOMPARE(filters.size(), 2);
    // The dialog shows the filters without their patterns.
    QVERIFY(filters[0].startsWith(dialog->selectedNameFilter()));
    // Captures the text in the parentheses that end each filter and splits it at blanks, the way
    // Qt separates patterns. The test then lists, sorted by name, which test files those wildcards
    // match.
    const QRegularExpression patterns(R"(\(([^)]*)\)$)");
    for (int i = 0; i < 2; ++i) {
      const QStringList wildcards =
          patterns.match(filters[i]).captured(1).split(' ', Qt::SkipEmptyParts);
      QStringList files = QDir(folder.path()).entryList(wildcards, QDir::Files, QDir::Name);
      QCOMPARE(files, i == 0 ? firstFilterFiles : secondFilterFiles);
    }
  }

  // Start-up with the program folder the build ships: the panel shows the standard read there.
  void startsWithShippedProgramFolder() {
    // StartUp reads the shipped program folder. With no fatal error, the panel must show the
    // standard category it loaded.
    const auto result = orva::StartUp(*state_, ORVA_PROGRAM_FOLDER, "", 600);
    QVERIFY(!result.fatalError);
    window_->show();
    QVERIFY(!state_->data.standard.CategoryName[0].empty());
    QCOMPARE(textOf("lblStandard"), QString::fromStdString(state_->data.standard.CategoryName[0]));
    QVERIFY(textOf("lblTitel").startsWith("ORVA-S-55   "));
  }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
