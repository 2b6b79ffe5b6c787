// The checks of a proof kind before its documents may be printed.
#include "reports/levels.h"

#include <cmath>

#include "files/climateedition.h"
#include "reports/page.h"

namespace orva {

namespace {

// Collects the failed print checks of a proof level into a German and French message and derives
// which print buttons stay enabled. CheckLevel picks the checks by level: level 1 runs its own
// single-component checks, levels 2 and 4 share one routine that adds component checks only at
// level 2, level 3 checks only the menu flags and the components, and any other level runs none.
// Each failed check appends a phrase to both languages through add. After the checks, an empty
// German message counts as clean, and that decides the heat and title buttons.
void add(LevelCheck& check, const BiText& text) {
  check.message.de += text.de;
  check.message.fr += text.fr;
}

// Appends the component number and two blanks to both phrases, so component 7 gives " Inkorrekter
// Bauteil7  ".
void addNumbered(LevelCheck& check, const BiText& text, int n) {
  add(check, {text.de + std::to_string(n) + "  ", text.fr + std::to_string(n) + "  "});
}

// A component with U of zero is never reported; one with nonzero U is incorrect unless its Valid
// flag is exactly flagTrue.
bool incorrect(const Component& c) {
  return c.U != 0 && c.Valid != flagTrue;
}

void checkIncorrect(const ProjectData& d, LevelCheck& check) {
  // Slots run from 1 to componentMax inclusive and index 0 is not examined; componentIncorrect
  // later turns off the component button in CheckLevel.
  for (int n = 1; n <= componentMax; ++n) {
    if (!incorrect(d.components[n])) continue;
    addNumbered(check, {" Inkorrekter Bauteil", " Elément incorrect"}, n);
    check.componentIncorrect = true;
  }
}

void checkStandard(const ProgramState& state, LevelCheck& check) {
  // rfind with start position 0 tests for a prefix, so only a first category name that begins with
  // "SIA 380/1" passes.
  if (state.data.standard.CategoryName[0].rfind("SIA 380/1", 0) != 0) {
    add(check, {" Falsche Standarddatei  ", " Fichier standard incorrect  "});
  }
}

void checkFlags(const Project& p, LevelCheck& check, bool envelopeAndBalance) {
  // Called twice per level: with false it checks only the volume menu and returns, with true the
  // envelope and balance menus, so callers can put the component check between the two calls and
  // keep the message in that order.
  if (!envelopeAndBalance) {
    if (p.VolumValid != flagTrue) {
      add(check, {" Inkorrektes Menü Volumen  ", " Menu Volume incorrect  "});
    }
    return;
  }
  if (p.TransValid != flagTrue) {
    add(check, {" Inkorrektes Menü Hülle  ", " Menu Enveloppe incorrect  "});
  }
  if (p.Valid != flagTrue) add(check, {" Inkorrektes Menü Bilanz  ", " Menu Bilan incorrect  "});
}

void checkSpecialCategory(const ProjectData& d, LevelCheck& check, bool anyZone) {
  // With anyZone false only zone 1 is checked, otherwise each zone up to ZoneCount, capped at
  // zoneMax so the array index stays in range.
  const int last = anyZone ? d.project.ZoneCount : 1;
  for (int z = 1; z <= last && z <= zoneMax; ++z) {
    // The loop returns at the first zone of category 13, so the phrase appears once even when
    // several zones use it.
    if (d.zoneStandards[z].Gek == 13) {
      add(check, {" Gebäudekategorie Spez.Bau  ", " Cat.d'ouvrages spéciale  "});
      return;
    }
  }
}

void levelOne(const ProgramState& state, LevelCheck& check) {
  const ProjectData& d = state.data;
  const Project& p = d.project;
  if (p.ArtVorhaben <= 0) add(check, {" Art Bauvorhaben fehlt  ", " Nature des travaux manque  "});
  checkStandard(state, check);
  if (p.ZoneCount > 2) add(check, {" Mehrere Zonen  ", " Plusieurs zones  "});
  // With two zones, their Ti must agree within 0.01, so 20.0 and 20.5 differ by 0.5 and add " Ti
  // ?".
  if (p.ZoneCount == 2 && std::abs(double{d.zoneStandards[1].Ti} - d.zoneStandards[2].Ti) > 0.01) {
    add(check, {" Ti ?  ", " Ti ?  "});
  }
  checkSpecialCategory(d, check, false);
  bool anyLimit = false;
  // At least one component must have a positive first Umax; once anyLimit is true the || stops
  // reading the rest.
  for (int n = 1; n <= componentMax; ++n) anyLimit = anyLimit || d.components[n].Umax[0] > 0;
  if (!anyLimit) add(check, {" Keine Bauteile mit Grenzwert  ", " Aucun élément avec limite  "});
  for (int n = 1; n <= componentMax; ++n) {
    const Component& c = d.components[n];
    if (incorrect(c)) {
      addNumbered(check, {" Inkorrekter Bauteil", " Elément incorrect"}, n);
      check.componentIncorrect = true;
    }
    // Only g strictly between 0 and 0.3 is flagged; a g of 0 passes.
    if (c.g > 0 && c.g < 0.3f) {
      addNumbered(check,
                  {" Einzelbauteilnachweis unzulässig Glas g<0.3 ",
                   " Justificatif ponctuel non admis verre g<0.3 "},
                  n);
    }
  }
}

void levelTwoOrFour(const ProgramState& state, int level, LevelCheck& check) {
  const ProjectData& d = state.data;
  // Only level 2 checks the standard file; level 4 skips it.
  if (level == 2) checkStandard(state, check);
  // The order is the volume menu, then the incorrect components, then the envelope and balance
  // menus, which keeps the same message order as level 3.
  checkFlags(d.project, check, false);
  checkIncorrect(d, check);
  checkFlags(d.project, check, true);
  if (ClimateChanged(state)) add(check, {" Veränderte Klimadatei  ", " Fichier météo modifié  "});
  checkSpecialCategory(d, check, true);
  for (int z = 1; z <= d.project.ZoneCount && z <= zoneMax; ++z) {
    // Any zone with etav above 0.78 fails; the break adds the phrase only once.
    if (d.zoneStandards[z].etav > 0.78f) {
      add(check, {" Nutzungsgrad WRG unzulässig  ", " rendement récupération inadmissible  "});
      break;
    }
  }
  // The opaque solar gain and beta checks below apply to level 2 only.
  if (level != 2) return;
  for (int n = 1; n <= componentMax; ++n) {
    const Component& c = d.components[n];
    if (c.Fabs > 0 && c.QT != 0) {
      addNumbered(check, {" Solargewinn Opakteil Art", " Apport solaire élément opaque Art"}, n);
    }
    if (c.Wahl == 5 && c.Betam != 0 && c.QT != 0) {
      addNumbered(check, {" beta unzulässig Art", " beta non conforme Art"}, n);
    }
  }
}

}  // namespace

// Returns true when the climate status lacks "unveraendert" (compared case-blind), and otherwise
// when edition and standard disagree: a 2008-edition climate with neither 380/1:2009 nor
// 380/1:2016, or another edition with one of them.
bool ClimateChanged(const ProgramState& state) {
  const std::string& status = state.data.climate.Bemmet;
  const std::string& standard = state.data.standard.CategoryName[0];
  if (!ContainsNoCase(status, "unveraendert")) return true;
  // The 2010 edition of the climate data is the 2008 data set with its corrigenda; the balance
  // accepts it for its limit values, and so do the print checks.
  const bool edition2008 = NamesCurrentClimateEdition(status, true);
  const bool newStandard =
      ContainsNoCase(standard, "380/1:2009") || ContainsNoCase(standard, "380/1:2016");
  if (!edition2008 && newStandard) return true;
  return edition2008 && !newStandard;
}

// Levels outside 1 to 4, level 0 included, run no checks, turn off the component, heat and title
// buttons, and leave docWord empty.
LevelCheck CheckLevel(const ProgramState& state, int level) {
  LevelCheck check;
  switch (level) {
    case 1:
      levelOne(state, check);
      check.docWord = {"Nachweis", "Justificatif"};
      break;
    case 2:
    case 4:
      levelTwoOrFour(state, level, check);
      check.docWord =
          level == 2 ? BiText{"Nachweis", "Justificatif"} : BiText{"Minergie", "Minergie"};
      break;
    case 3:
      checkFlags(state.data.project, check, false);
      checkIncorrect(state.data, check);
      checkFlags(state.data.project, check, true);
      check.docWord = {"Optimierung", "Optimisation"};
      break;
    default:
      check.cmdBauteile = check.cmdHeizwaerme = check.cmdTitel = false;
      return check;
  }
  // The component button needs only correct components, the heat button level 2 or more and a
  // clean check, the title button a clean check; cmdBaukat is never changed here and stays true.
  const bool clean = check.clean();
  check.cmdBauteile = !check.componentIncorrect;
  check.cmdHeizwaerme = level >= 2 && clean;
  check.cmdTitel = clean;
  return check;
}

}  // namespace orva
