// Start-up from a program folder: its three files, their failures, and the command line.
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <memory>

#include "tempdir.h"

namespace orva {
namespace {

// Seven value lines, two kept lines and twelve empty address lines.
const std::string settings =
    "0,0\r\n\"Mono\",#FALSE#,10\r\n\"Mono\",#TRUE#,12\r\n2,5\r\n10.5\r\n\"\"\r\n\"\"\r\n" +
    std::string(14, '\n');
// The record starting with 1 is read into materials[1], as the first StartUp test checks.
const std::string catalog =
    "BAUSTOFF-KATALOG\r\n\r\n\r\n\"Code\"\r\n\r\n1,\"Beton\",2400,2.5,\"\"\r\n";

// Writes any chosen subset of the settings, German catalog and German standard files into a fresh
// scratch folder.
struct Folder {
  test::TempDir dir;
  Folder(bool withSettings, bool withCatalog, bool withStandard) {
    if (withSettings) dir.write("Usero.txt", settings);
    if (withCatalog) dir.write("Baukat.txt", catalog);
    if (withStandard) dir.write("Standard-d.txt", "Titel\r\nkWh\r\n");
  }
};

// The start time 9 * 60 + 30 = 570 is stored as the last autosave minute, and the mode starts at
// 0. Fixed tables such as month lengths and the project kinds are filled in as well.
TEST(StartUp, ReadsSettingsCatalogAndStandardOfTheLanguage) {
  Folder folder(true, true, true);
  auto state = std::make_unique<ProgramState>();
  const StartupResult r = StartUp(*state, folder.dir.path().string(), "", 9 * 60 + 30);
  EXPECT_FALSE(r.fatalError);
  EXPECT_EQ(state->ProgramTag, "ORVA-S-55");
  EXPECT_EQ(state->data.materials[1].Name, "Beton");
  EXPECT_EQ(state->settings.Fona0, "Mono");
  EXPECT_EQ(state->MonthDays[2], 28);
  EXPECT_EQ(state->MonthDays[12], 31);
  EXPECT_EQ(state->ArtVorhabenList[3].de, "Umbau");
  EXPECT_EQ(state->ArtVorhabenList[4].fr, "changement d'affectation");
  EXPECT_EQ(state->app.AutosaveMinute, 570);
  EXPECT_EQ(state->app.AutosaveMode, 0);
  // The standard file here is cut short: that stays silent, with what it had read.
  EXPECT_EQ(state->data.standard.CategoryName[0], "Titel");
  EXPECT_EQ(state->app.StatusLine, "");
}

// Without settings, the message names Usero.txt. With settings but no catalog, it names
// Baukat.txt. The full path is part of the message.
TEST(StartUp, MissingSettingsOrCatalogEndTheProgramWithTheMessage) {
  for (bool settingsThere : {false, true}) {
    Folder folder(settingsThere, false, true);
    auto state = std::make_unique<ProgramState>();
    const StartupResult r = StartUp(*state, folder.dir.path().string(), "", 0);
    ASSERT_TRUE(r.fatalError);
    const std::string file = folder.dir.file(settingsThere ? "Baukat.txt" : "Usero.txt");
    EXPECT_EQ(*r.fatalError, "Fehler beim Oeffnen von " + file + ": Datei nicht gefunden");
  }
}

TEST(StartUp, FrenchReadsTheFrenchFiles) {
  Folder folder(true, false, false);
  // Dropping the first three characters replaces "0,0" with "0,1". The second value selects
  // French, and with it Catmat.txt and Standard-f.txt.
  folder.dir.write("Usero.txt", "0,1" + settings.substr(3));
  // The catalog bytes are Windows-1252, and the name is expected back as UTF-8.
  folder.dir.write("Catmat.txt", "x\r\n\r\n\r\nx\r\n\r\n1,\"B\xE9ton\",2400,2.5,\"\"\r\n");
  folder.dir.write("Standard-f.txt", "Titre\r\n");
  auto state = std::make_unique<ProgramState>();
  ASSERT_FALSE(StartUp(*state, folder.dir.path().string(), "", 0).fatalError);
  EXPECT_EQ(state->Language, 1);
  EXPECT_EQ(state->data.materials[1].Name, "Béton");
  EXPECT_EQ(state->data.standard.CategoryName[0], "Titre");
}

TEST(StartUp, AMissingStandardIsSilentAndLeavesTheTitleEmpty) {
  Folder folder(true, true, false);
  auto state = std::make_unique<ProgramState>();
  const StartupResult r = StartUp(*state, folder.dir.path().string(), "", 0);
  EXPECT_FALSE(r.fatalError);
  EXPECT_EQ(state->data.standard.CategoryName[0], "");
  EXPECT_EQ(state->app.StatusLine, "");
}

// A path is accepted only when it ends in ".do" in any case, after one surrounding pair of quotes
// is removed. A closing quote without an opening one leaves the text ending in a quote, so it is
// refused.
TEST(StartUp, TheCommandLineNamesAProjectWithOrWithoutQuotes) {
  struct Case {
    const char* argument;
    const char* path;
  };
  const Case cases[] = {
      {"\"/home/a/Haus A.do\"", "/home/a/Haus A.do"},
      {"/home/a/haus.DO", "/home/a/haus.DO"},
      {"haus.Do", "haus.Do"},
      {"\"x.do", "\"x.do"},  // a lone quote belongs to the name
      {"/home/a/haus.ds", ""},
      {"\"\"", ""},
      {"", ""},
      {".do", ".do"},
      {"haus.do\"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    EXPECT_EQ(ProjectPathFromArgument(c.argument), c.path);
  }
}

}  // namespace
}  // namespace orva
