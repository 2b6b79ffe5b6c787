// The file commands of the main window: dialogs, questions, messages and what they change.
#include "shell/filecommands.h"

#include <gtest/gtest.h>

#include <functional>

#include "files/catalogfile.h"
#include "scriptedasker.h"
#include "scriptedchooser.h"
#include "shell/summary.h"
#include "tempdir.h"

namespace orva {
namespace {

// A fixed save stamp is used for every save here, so written files do not depend on the clock.
const SaveStamp stamp{"13.12.2026", "10:15"};

std::unique_ptr<ProgramState> stateIn(const test::TempDir& dir) {
  auto s = std::make_unique<ProgramState>();
  s->ProgramTag = programTag;
  s->programFolder = dir.path().string();
  return s;
}

// A saved project with one named component, written by the program itself.
std::string savedProject(const test::TempDir& dir, const std::string& name) {
  // The project is written by SaveProject itself, so the file has exactly the layout the open
  // commands expect to read.
  auto s = stateIn(dir);
  s->data.project.Obj[0] = "Haus Muster";
  s->data.components[2].Bauteilbez = "Wand";
  s->data.components[2].U = 0.2f;
  s->app.FilePath = dir.file(name);
  EXPECT_TRUE(SaveProject(*s, stamp).ok);
  return dir.file(name);
}

TEST(OpenProjectCommand, AsksDialogsAndReadsTheChosenFile) {
  test::TempDir dir;
  const std::string path = savedProject(dir, "haus.do");
  auto s = stateIn(dir);
  // PathK already ends in '/', and the dialog starts at PathK plus "*.do" with no doubled
  // separator.
  s->settings.PathK = "/projekte/";
  test::ScriptedAsker asker;
  test::ScriptedChooser chooser({path});
  OpenProjectCommand(*s, asker, chooser);
  ASSERT_EQ(chooser.shown.size(), 1u);
  EXPECT_EQ(chooser.shown[0].title, "ORVA-S-55      Oeffnen ORVA");
  EXPECT_EQ(chooser.shown[0].filterName, "ORVA-Dateien  *.do");
  EXPECT_EQ(chooser.shown[0].pattern, "*.do");
  EXPECT_EQ(chooser.shown[0].initialPath, "/projekte/*.do");
  EXPECT_FALSE(chooser.shown[0].save);
  // With nothing modified or named, opening asks no question. ShortName is the file name without
  // ".do", and Modified is reset after reading.
  EXPECT_TRUE(asker.asked.empty());
  EXPECT_EQ(s->data.components[2].Bauteilbez, "Wand");
  EXPECT_EQ(s->data.project.ShortName, "haus");
  EXPECT_EQ(s->app.FilePath, path);
  EXPECT_EQ(s->app.StatusLine, "Datei  " + path + "  geöffnet      Haus Muster");
  EXPECT_EQ(s->app.Modified, flagFalse);
}

TEST(OpenProjectCommand, RefusedNewOrCancelledDialogStops) {
  test::TempDir dir;
  auto s = stateIn(dir);
  s->Language = 1;
  s->data.project.Obj[0] = "Alt";
  s->data.project.ShortName = "alt";
  // A named project makes the command first ask whether to discard it; answering No stops before
  // any dialog, and the data stays.
  test::ScriptedAsker refuse({Answer::No});
  test::ScriptedChooser chooser;
  OpenProjectCommand(*s, refuse, chooser);
  EXPECT_EQ(refuse.asked.at(0).text.fr, "Supprimer les données résidentes alt ?");
  EXPECT_TRUE(chooser.shown.empty());
  EXPECT_EQ(s->data.project.Obj[0], "Alt");

  // Answering Yes clears the project before the dialog, which starts in the program folder because
  // PathK is empty. The chooser has no scripted answer, so the dialog counts as cancelled.
  test::ScriptedAsker agree({Answer::Yes});
  OpenProjectCommand(*s, agree, chooser);
  ASSERT_EQ(chooser.shown.size(), 1u);
  EXPECT_EQ(chooser.shown[0].title, "ORVA-S-55      Ouvrir ORVA");
  EXPECT_EQ(chooser.shown[0].initialPath, dir.path().string() + "/*.do");
  EXPECT_EQ(s->data.project.Obj[0], "");  // New has run; the cancelled dialog reads nothing
}

TEST(OpenProjectCommand, ReadErrorIsShown) {
  test::TempDir dir;
  // A file that holds only the header line and an empty line runs out during the catalog section.
  // The error, with line and section, is shown through the asker.
  const std::string path = dir.write("kaputt.do", "ORVA-S-55\r\n\r\n");
  auto s = stateIn(dir);
  test::ScriptedAsker asker;
  test::ScriptedChooser chooser({path});
  OpenProjectCommand(*s, asker, chooser);
  ASSERT_EQ(asker.asked.size(), 1u);
  EXPECT_EQ(asker.asked[0].text.de,
            "Fehler beim Öffnen von " + path +
                ": Einlesen hinter Dateiende (Zeile 3, Abschnitt BAUSTOFF-KATALOG)");
  EXPECT_EQ(asker.asked[0].title, "ORVA-S-55");
}

// Kinds of file an open must fail on without touching the project that is open.
struct BadFile {
  const char* what;
  std::function<std::string(const test::TempDir&)> make;
};

const BadFile badFiles[] = {
    {"truncated",
     [](const test::TempDir& d) {
       // The first half of a valid saved project, cut in mid-file.
       const std::string text = test::readBytes(savedProject(d, "voll.do"));
       return d.write("kurz.do", text.substr(0, text.size() / 2));
     }},
    {"old file whose glass edge overflows",
     [](const test::TempDir& d) {
       // An older-format file gets its header replaced and one stored window line changed so that
       // two of its values are 3E+38, close to the largest float; anything computed from them can
       // overflow.
       std::string text = test::readBytes(std::string(ORVA_TEST_DATA) + "/projects/v42.do");
       text = "ORVA-S-41" + text.substr(text.find("\r\n"));
       const std::string window = "1.1,1.2,1.5,2,1.6,.25,.06,7.7";
       text.replace(text.find(window), window.size(), "1.1,3E+38,3E+38,2,1.6,.25,.06,7.7");
       return d.write("riesig.do", text);
     }},
    {"random bytes",
     [](const test::TempDir& d) {
       // A fixed seed makes the random content the same on every run. Each byte is the state
       // shifted right by 16, truncated to char.
       std::string bytes;
       unsigned x = 12345;
       for (int i = 0; i < 5000; ++i)
         bytes += static_cast<char>((x = x * 1103515245 + 12345) >> 16);
       return d.write("zufall.do", bytes);
     }},
    {"newer format version",
     [](const test::TempDir& d) {
       // A valid project whose header names the next format version.
       const std::string text = test::readBytes(savedProject(d, "neu.do"));
       return d.write("neuer.do", "ORVA-S-56" + text.substr(text.find("\r\n")));
     }},
    {"device", [](const test::TempDir&) { return std::string("/dev/zero"); }},
};

TEST(OpenProjectCommand, AFailedOpenLeavesThePreviousProjectAsItWas) {
  for (const BadFile& bad : badFiles) {
    SCOPED_TRACE(bad.what);
    test::TempDir dir;
    const std::string previous = savedProject(dir, "haus.do");
    const std::string broken = bad.make(dir);
    // Files under /dev are not read back, because /dev/zero never ends. For every other file its
    // bytes are kept so the test can show that the failed open did not rewrite it.
    const std::string brokenBytes = broken.rfind("/dev/", 0) == 0 ? "" : test::readBytes(broken);
    auto s = stateIn(dir);
    test::ScriptedAsker quiet;
    // Opening with nothing modified asks nothing; the ASSERT makes sure the previous project
    // really is open before it is edited.
    OpenProjectFile(*s, quiet, previous);
    ASSERT_TRUE(quiet.asked.empty());
    s->data.components[2].U = 0.25f;  // an edit not yet saved
    s->app.Modified = flagTrue;
    // A full copy of the state before the failed open, compared field by field below.
    const auto before = std::make_unique<ProgramState>(*s);
    const Summary summaryBefore = RefreshSummary(*s);

    test::ScriptedAsker asker({Answer::Yes});
    test::ScriptedChooser chooser({broken});
    OpenProjectCommand(*s, asker, chooser);
    ASSERT_EQ(asker.asked.size(), 2u);  // delete the resident data?, then the error
    EXPECT_EQ(asker.asked[1].text.de.rfind("Fehler beim Öffnen von " + broken + ": ", 0), 0u)
        << asker.asked[1].text.de;
    EXPECT_EQ(s->app.FilePath, before->app.FilePath);
    EXPECT_EQ(s->app.OpenPath, before->app.OpenPath);
    EXPECT_EQ(s->app.StatusLine, before->app.StatusLine);
    EXPECT_EQ(s->app.Modified, flagTrue);
    EXPECT_EQ(s->data.project.ShortName, "haus");
    EXPECT_EQ(s->data.project.Obj[0], "Haus Muster");
    EXPECT_EQ(s->data.components[2].Bauteilbez, "Wand");
    EXPECT_EQ(s->data.components[2].U, 0.25f);
    // Every catalog entry is compared, so a catalog left half read by the failed open would show
    // here.
    for (int code = 1; code <= materialMax; ++code) {
      EXPECT_EQ(s->data.materials[code].Name, before->data.materials[code].Name);
    }
    EXPECT_EQ(RefreshSummary(*s).caption, summaryBefore.caption);

    // Ctrl+S goes to the project's own file, never to the one that failed.
    test::ScriptedAsker saveAsker;
    // Saving afterwards must ask nothing and must write to the previous project's path. Finding
    // "Wand" in that file proves where the save went, and the broken file's bytes must stay
    // unchanged.
    SaveCommand(*s, saveAsker, stamp);
    EXPECT_TRUE(saveAsker.asked.empty());
    EXPECT_NE(test::readBytes(previous).find("\r\nWand\r\n"), std::string::npos);
    if (!brokenBytes.empty()) {
      EXPECT_EQ(test::readBytes(broken), brokenBytes);
    }
  }
}

TEST(OpenProjectFile, CommandLineProjectOpensWithoutAnyQuestion) {
  test::TempDir dir;
  const std::string path = savedProject(dir, "Haus A.do");
  auto s = stateIn(dir);
  s->app.Modified = flagTrue;
  s->data.project.Obj[0] = "ungespeichert";
  test::ScriptedAsker asker;
  // Opening by path asks no question even with unsaved changes. ShortName keeps the space of "Haus
  // A".
  OpenProjectFile(*s, asker, path);
  EXPECT_TRUE(asker.asked.empty());
  EXPECT_EQ(s->data.project.ShortName, "Haus A");
  EXPECT_EQ(s->app.FilePath, path);  // Ctrl+S saves back to it
}

TEST(SaveAsCommand, ProposesANameAndSavesUnderTheChosenOne) {
  test::TempDir dir;
  auto s = stateIn(dir);
  s->data.project.ShortName = "sovik";
  test::ScriptedAsker asker;
  // A chooser with no answers cancels. The proposal is ShortName plus ".do" in the program folder,
  // and a cancel asks nothing.
  test::ScriptedChooser cancel;
  SaveAsCommand(*s, asker, cancel, stamp);
  ASSERT_EQ(cancel.shown.size(), 1u);
  EXPECT_EQ(cancel.shown[0].title, "ORVA-S-55      Speichern unter");
  EXPECT_EQ(cancel.shown[0].initialPath, dir.path().string() + "/sovik.do");
  EXPECT_TRUE(cancel.shown[0].save);
  EXPECT_TRUE(asker.asked.empty());

  test::ScriptedChooser chooser({dir.file("neu.do")});
  SaveAsCommand(*s, asker, chooser, stamp);
  EXPECT_TRUE(std::filesystem::exists(dir.file("neu.do")));
  EXPECT_EQ(s->data.project.ShortName, "neu");
  EXPECT_TRUE(asker.asked.empty());

  // The name "AUTOSAVE.do" is refused with a message instead of being written.
  test::ScriptedChooser autosave({dir.file("AUTOSAVE.do")});
  SaveAsCommand(*s, asker, autosave, stamp);
  ASSERT_EQ(asker.asked.size(), 1u);
  EXPECT_EQ(asker.asked[0].text.de, "NICHT gespeichert: Dateiname inkorrekt");
}

TEST(SaveAutosave, WritesTheProgramFolderFileAndLeavesTheProjectFileAlone) {
  test::TempDir dir;
  const std::string path = savedProject(dir, "haus.do");
  const std::string before = test::readBytes(path);
  auto s = stateIn(dir);
  test::ScriptedAsker asker;
  OpenProjectFile(*s, asker, path);
  s->data.project.Obj[1] = "geändert";
  s->app.Modified = flagTrue;
  // The autosave goes to autosave.do in the program folder. The project file keeps its bytes and
  // Modified stays true, so the project still counts as unsaved. The edited text appears in the
  // file with ä as the single byte 0xE4.
  SaveAutosave(*s, asker, stamp);
  EXPECT_EQ(test::readBytes(path), before);
  EXPECT_NE(test::readBytes(dir.file("autosave.do")).find("ge\xE4ndert"), std::string::npos);
  EXPECT_EQ(s->app.AutosaveMode, 0);
  EXPECT_EQ(s->app.Modified, flagTrue);
}

TEST(OpenClimateCommand, ReadsTheStationAndMarksTheProjectModified) {
  test::TempDir dir;
  // The file holds station name, remark, a line with 500 and -9, a temperature line, and five
  // radiation lines that each start with a year value. The last of these, 60, must land in
  // G[0][8].
  const std::string path = dir.write(
      "M-Test.txt", "Teststation\r\nBemerkung\r\n500,-9\r\n9,0,1,2,3,4,5,6,7,8,9,10,11\r\n" +
                        std::string("100,1,2,3,4,5,6,7,8,9,10,11,12\r\n") +
                        "90,1,2,3,4,5,6,7,8,9,10,11,12\r\n" +
                        "80,1,2,3,4,5,6,7,8,9,10,11,12\r\n70,1,2,3,4,5,6,7,8,9,10,11,12\r\n" +
                        "60,1,2,3,4,5,6,7,8,9,10,11,12\r\n");
  auto s = stateIn(dir);
  s->data.project.Valid = flagTrue;
  test::ScriptedAsker asker;
  test::ScriptedChooser chooser({path});
  OpenClimateCommand(*s, asker, chooser);
  EXPECT_EQ(chooser.shown.at(0).initialPath, dir.path().string() + "/M-*.txt");
  EXPECT_EQ(chooser.shown.at(0).filterName, "Meteodateien  M-*.txt");
  EXPECT_EQ(s->data.climate.Station, "Teststation");
  EXPECT_EQ(s->data.climate.G[0][8], 60);
  // Taking over a climate marks the project results invalid and the project modified.
  EXPECT_EQ(s->data.project.Valid, flagFalse);
  EXPECT_EQ(s->app.Modified, flagTrue);
  EXPECT_EQ(s->app.StatusLine, "Datei  " + path + "  geöffnet");
}

TEST(OpenStandardCommand, WarnsOnceWhenZonesHaveValues) {
  test::TempDir dir;
  // A minimal standard file: title, unit, seven empty lines, seventeen zeros, thirteen categories
  // each with a name line and sixteen values, and a closing line.
  std::string text = "Titel\r\nkWh\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
  for (int i = 0; i < 17; ++i) text += "0\r\n";
  for (int c = 1; c <= 13; ++c)
    text += std::to_string(c) + ",\"K\"\r\n0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
  text += "0,\"keine\",0,0\r\n";
  const std::string path = dir.write("Standard-x.txt", text);
  // The warning is asked once only when zone 1 already has a non-zero Ti. In both cases the zone
  // values themselves survive the load.
  for (float ti : {0.0f, 20.0f}) {
    auto s = stateIn(dir);
    s->data.zoneStandards[1].Ti = ti;
    test::ScriptedAsker asker;
    test::ScriptedChooser chooser({path});
    OpenStandardCommand(*s, asker, chooser);
    EXPECT_EQ(chooser.shown.at(0).initialPath, dir.path().string() + "/Standard*.txt");
    EXPECT_EQ(s->data.standard.CategoryName[0], "Titel");
    EXPECT_EQ(s->data.zoneStandards[1].Ti, ti);
    ASSERT_EQ(asker.asked.size(), ti != 0 ? 1u : 0u);
    if (ti != 0) {
      EXPECT_EQ(asker.asked[0].text.de,
                "Kontrollieren Sie (a) die Eingaben von Menü Standard und (b) die "
                "Limiten-Eingaben der Bauteile !");
    }
  }
}

TEST(LoadCatalogCommand, ReplacesTheCatalogAndInvalidatesLayeredComponents) {
  test::TempDir dir;
  const std::string path = dir.write(
      "Andereskat.txt", "BAUSTOFF-KATALOG\r\n\r\n\r\n\"Code\"\r\n\r\n7,\"Lehm\",1500,.7,\"\"\r\n");
  auto s = stateIn(dir);
  s->data.materials[3].Name = "alt";
  for (int i : {1, 2, 3}) s->data.components[i].Valid = flagTrue;
  s->data.components[1].Wahl = 0;
  s->data.components[2].Wahl = 1;
  s->data.components[3].Wahl = 5;
  test::ScriptedAsker asker;
  test::ScriptedChooser chooser({path});
  LoadCatalogCommand(*s, asker, chooser);
  EXPECT_EQ(chooser.shown.at(0).initialPath, dir.path().string() + "/*at.txt");
  EXPECT_EQ(chooser.shown.at(0).title, "ORVA-S-55      Oeffnen Baustoffkatalog");
  // Loading replaces the whole catalog, so material 3 is emptied. Components with Wahl 0 and 5
  // lose their valid flag, while the one with Wahl 1 keeps it.
  EXPECT_EQ(s->data.materials[3].Name, "");
  EXPECT_EQ(s->data.materials[7].Name, "Lehm");
  EXPECT_EQ(s->data.components[1].Valid, flagFalse);
  EXPECT_EQ(s->data.components[2].Valid, flagTrue);
  EXPECT_EQ(s->data.components[3].Valid, flagFalse);
  EXPECT_EQ(s->app.StatusLine, "Datei  " + path + "  geöffnet");

  // A missing catalog file leaves its "Datei nicht gefunden" description in one error question.
  test::ScriptedChooser missing({dir.file("fehltat.txt")});
  LoadCatalogCommand(*s, asker, missing);
  ASSERT_EQ(asker.asked.size(), 1u);
  EXPECT_EQ(asker.asked[0].text.de,
            "Fehler beim Oeffnen von " + dir.file("fehltat.txt") + ": Datei nicht gefunden");
}

TEST(ImportPredecessorCommand, StartsInThePredecessorFolder) {
  test::TempDir dir;
  auto s = stateIn(dir);
  // PathW has no trailing '/', and the start path still gets exactly one separator before "*.ds".
  s->settings.PathW = "/sovik";
  test::ScriptedAsker asker;
  test::ScriptedChooser chooser;
  ImportPredecessorCommand(*s, asker, chooser);
  ASSERT_EQ(chooser.shown.size(), 1u);
  EXPECT_EQ(chooser.shown[0].initialPath, "/sovik/*.ds");
  EXPECT_EQ(chooser.shown[0].filterName, "SOVIK-Dateien  *.ds");
}

}  // namespace
}  // namespace orva
