// The main window's menu bar: items, captions in both languages, openers and their enabling.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "mainwindow.h"
#include "qtext.h"

namespace orva::app {

// The parent is either the menu bar or a menu. The caption is left empty here and recorded in
// menuCaptions_, so both languages can be set later.
QMenu* MainWindow::addMenu(QWidget* parentMenu, const char* name, BiText caption) {
  QMenu* menu = nullptr;
  if (auto* bar = qobject_cast<QMenuBar*>(parentMenu)) {
    menu = bar->addMenu(QString());
  } else {
    menu = static_cast<QMenu*>(parentMenu)->addMenu(QString());
  }
  menu->setObjectName(QString::fromLatin1(name));
  // Both the menu and its action carry the name, so either can be found by it.
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  menuCaptions_.push_back({menu->menuAction(), std::move(caption)});
  return menu;
}

QAction* MainWindow::addAction(QWidget* menu, const char* name, BiText caption,
                               const QKeySequence& key) {
  auto* action = new QAction(menu);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(key);
  menu->addAction(action);
  menuCaptions_.push_back({action, std::move(caption)});
  return action;
}

// The item starts disabled; updateMenus enables it once an opener exists and its rule allows it.
// The name is copied into the lambda as a std::string.
void MainWindow::addOpenerItem(QWidget* menu, const char* name, BiText caption, Rule rule,
                               int graphKind, const QKeySequence& key) {
  QAction* action = addAction(menu, name, std::move(caption), key);
  action->setEnabled(false);
  openerItems_.push_back({action, name, rule, graphKind});
  connect(action, &QAction::triggered, this,
          [this, n = std::string(name), graphKind] { open(n, graphKind); });
}

void MainWindow::buildMenus() {
  QMenuBar* bar = menuBar();
  using K = QKeySequence;

  QMenu* datei = addMenu(bar, "mnuDatei", {"&Datei", "&Fichier"});
  connect(addAction(datei, "mnuNeu", {"&Neu...", "&Nouveau..."}, K(Qt::CTRL | Qt::Key_N)),
          &QAction::triggered, this, &MainWindow::newProject);
  // Items given without a rule use Rule::none, and items without a graph kind use 0; only graph
  // items pass a kind.
  addOpenerItem(datei, "mnuOeffnen", {"&Oeffnen ORVA...", "&Ouvrir ORVA..."}, Rule::none, 0,
                K(Qt::CTRL | Qt::Key_O));
  addOpenerItem(datei, "mnuOeffnenMeteo", {"Oeffnen &Meteo...", "Ouvrir &Météo..."});
  addOpenerItem(datei, "mnuOeffnenStandard", {"Oeffnen S&tandard...", "Ouvrir S&tandard..."});
  addOpenerItem(datei, "mnuOeffnenSovik", {"Oeffnen &Sovik...", "Ouvrir &Sovik..."});
  datei->addSeparator();
  addOpenerItem(datei, "mnuSpeichern", {"&Speichern", "Enregi&strer"}, Rule::none, 0,
                K(Qt::CTRL | Qt::Key_S));
  addOpenerItem(datei, "mnuSpeichernUnter", {"Speichern &unter...", "Enregistrer so&us..."});
  datei->addSeparator();
  connect(addAction(datei, "mnuDrucken", {"&Drucken...", "Im&primer..."}, K(Qt::CTRL | Qt::Key_P)),
          &QAction::triggered, this, &MainWindow::printEntry);
  QMenu* exportieren = addMenu(datei, "mnuExportieren", {"&Exportieren...", "&Exporter..."});
  addOpenerItem(exportieren, "mnuExportGeak", {"Exp&ort Geak xml", "Export Cecb xml"},
                Rule::exports);
  addOpenerItem(exportieren, "mnuExportPolysun", {"Export &Polysun xml", "Export &Polysun xml"},
                Rule::exports);
  addOpenerItem(exportieren, "mnuExportMatAuszug",
                {"Export &Materialauszug", "Export Relevé Matériaux"}, Rule::exports);
  datei->addSeparator();
  connect(addAction(datei, "mnuBeenden", {"&Beenden", "F&ermer"}, K(Qt::CTRL | Qt::Key_B)),
          &QAction::triggered, this, &MainWindow::close);

  // These top-level entries are plain actions on the bar, with no submenu.
  addOpenerItem(bar, "mnuObjekt", {"&Objekt", "&Objet"});
  addOpenerItem(bar, "mnuVolumen", {"&Volumen", "&Volume"});
  addOpenerItem(bar, "mnuStandard", {"&Standard", "&Standard"});
  addOpenerItem(bar, "mnuBauteile", {"&Bauteile", "&Eléments"});
  addOpenerItem(bar, "mnuHuelle", {"&Hülle", "&Enveloppe"});
  addOpenerItem(bar, "mnuBilanz", {"BILAN&Z", "&BILAN"});

  QMenu* grafik = addMenu(bar, "mnuGrafik", {"&Grafik", "&Graphique"});
  // The number is the graph kind open() writes into the state before the graph window reads it.
  addOpenerItem(grafik, "mnuGrafik6", {"Projekt- und &Grenzwert", "Valeur du projet et e&xigence"},
                Rule::projectAndLimitGraph, 6);
  addOpenerItem(grafik, "mnuGrafik7", {"Bilan&zgrafik", "Graphique du &bilan"}, Rule::balanceGraphs,
                7);
  addOpenerItem(grafik, "mnuGrafik18", {"&Fassaden-Vergleich", "Comparaison des &façades"},
                Rule::balanceGraphs, 18);
  addOpenerItem(grafik, "mnuGrafik50", {"&Bauteile-Vergleich", "Comparaison des &éléments"},
                Rule::none, 50);
  addOpenerItem(grafik, "mnuGrafik60", {"Bauteil-&Schichtaufbau", "&Construction élément"},
                Rule::none, 60);
  addOpenerItem(grafik, "mnuGrafik12", {"&Monatsgrafik", "Graphique &mensuel"}, Rule::none, 12);
  addOpenerItem(grafik, "mnuGrafik14", {"Monatsgrafik &Pufferzone", "Graphique mensuel &tampon"},
                Rule::bufferGraph, 14);
  addOpenerItem(grafik, "mnuGrafik16",
                {"Monatlicher &Ausnutzungsgrad", "Taux d'&utilisation mensuel"}, Rule::none, 16);
  grafik->addSeparator();
  addOpenerItem(grafik, "mnuHorizont", {"H&orizontgrafik", "Graphique h&orizon"});

  QMenu* konfigurieren = addMenu(bar, "mnuKonfigurieren", {"&Konfigurieren", "Conf&igurer"});
  addOpenerItem(konfigurieren, "mnuBenutzung", {"Programm&benutzung", "&Utilisation logiciel"});
  addOpenerItem(konfigurieren, "mnuBaukatalog", {"Baustoff&katalog", "&Catalogue matériaux"});
  addOpenerItem(konfigurieren, "mnuMeteodaten", {"&Meteodaten", "Données &météo"});

  connect(addAction(bar, "mnuHandbuch", {"H&andbuch...", "&Manuel..."}), &QAction::triggered, this,
          &MainWindow::showManual);
}

// A second opener under the same name replaces the first. The menus are re-enabled at once.
void MainWindow::registerOpener(const std::string& name, Opener opener) {
  openers_[name] = std::move(opener);
  updateMenus();
}

// Each rule other than none reads one flag of summary_, so the enabling changes only when that
// summary does.
bool MainWindow::allowed(Rule rule) const {
  switch (rule) {
    case Rule::none:
      return true;
    case Rule::projectAndLimitGraph:
      return summary_.projectAndLimitGraph;
    case Rule::balanceGraphs:
      return summary_.balanceGraphs;
    case Rule::exports:
      return summary_.exports;
    case Rule::bufferGraph:
      return summary_.bufferGraph;
  }
  // Reached only by a value outside the enumerators, which then disables the item.
  return false;
}

// An item's own non-empty opener wins. A graph item without one falls back to the graph window's
// opener; for example, mnuGrafik7 opens the graph window with kind 7. Anything else gets an empty
// opener.
MainWindow::Opener MainWindow::opener(const std::string& name, int graphKind) const {
  if (auto it = openers_.find(name); it != openers_.end() && it->second) return it->second;
  if (graphKind != 0) {
    if (auto it = openers_.find(graphWindowOpener); it != openers_.end()) return it->second;
  }
  return {};
}

void MainWindow::updateMenus() {
  for (const OpenerItem& item : openerItems_) {
    // An item is enabled only when it has an opener and its rule allows it.
    item.action->setEnabled(opener(item.name, item.graphKind) && allowed(item.rule));
  }
}

void MainWindow::open(const std::string& name, int graphKind) {
  Opener o = opener(name, graphKind);
  if (!o) return;
  // The kind is stored before the opener runs, because GraphWindow::openKind reads it from the
  // state.
  if (graphKind != 0) context_.state.app.GraphKind = std::int16_t(graphKind);
  o();
}

}  // namespace orva::app
