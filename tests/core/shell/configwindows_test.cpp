// Climate take-over and save, and the rules of the program settings window.
#include "shell/configwindows.h"

#include <gtest/gtest.h>

#include "files/climatefile.h"
#include "files/settingsfile.h"
#include "scriptedchooser.h"
#include "tempdir.h"
#include "text/number.h"

namespace orva {
namespace {

// Each test gets a fresh state whose program folder is the temporary directory, so proposed save
// paths, the settings file and dialog start paths all land inside it and can be compared with
// `dir.file(...)`.
std::unique_ptr<ProgramState> stateIn(const test::TempDir& dir) {
  auto s = std::make_unique<ProgramState>();
  s->ProgramTag = programTag;
  s->programFolder = dir.path().string();
  s->MonthDays = monthDaysOfYear;
  return s;
}

// A consistent station: Te year = day-weighted mean, radiation years = sums of the months.
ClimateData station(const std::string& name) {
  // The station's months are chosen so its year entries follow from them. Te runs from -2 in month
  // 1 to 9 in month 12, and Te[0] is their day-weighted mean rounded to one decimal. Each
  // radiation year entry is the sum of its months: for o = 9 that is 780 + 12·9 = 888.
  ClimateData c;
  c.Station = name;
  c.Bemmet = "Messreihe";
  c.H = 440;
  c.Temin = -8;
  double te = 0;
  for (int m = 1; m <= 12; ++m) {
    c.Te[m] = static_cast<float>(m - 3);
    te += c.Te[m] * monthDaysOfYear[m];
  }
  c.Te[0] = static_cast<float>(RoundTo(te / 365, 1));
  for (int o : {9, 4, 2, 6, 8}) {
    float sum = 0;
    for (int m = 1; m <= 12; ++m) {
      c.G[m][o] = static_cast<float>(10 * m + o);
      sum += c.G[m][o];
    }
    c.G[0][o] = sum;
  }
  return c;
}

TEST(DefineClimate, ChangedDataMarkTheProjectModifiedAndRejectedDataChangeNothing) {
  test::TempDir dir;
  auto s = stateIn(dir);
  s->data.climate = station("Bern");
  s->app.Modified = flagFalse;

  // The same values taken over again: nothing to save.
  ClimateGrid same = GridFromClimate(s->data.climate);
  EXPECT_FALSE(DefineClimate(*s, same).error);
  EXPECT_EQ(s->app.Modified, flagFalse);

  // A rejected grid must leave the stored climate, here Temin still at -8, and the modified flag
  // untouched.
  ClimateGrid wrong = same;
  wrong.Temin = 20;
  EXPECT_TRUE(DefineClimate(*s, wrong).error);
  EXPECT_EQ(s->data.climate.Temin, -8);
  EXPECT_EQ(s->app.Modified, flagFalse);

  // A changed station name alone is enough to count as a change and to set Modified.
  ClimateGrid renamed = same;
  renamed.Station = "Bern neu";
  const ClimateCheck ok = DefineClimate(*s, renamed);
  EXPECT_FALSE(ok.error);
  EXPECT_EQ(ok.message.de, " Meteodaten definiert");
  EXPECT_EQ(s->data.climate.Station, "Bern neu");
  EXPECT_EQ(s->app.Modified, flagTrue);
}

TEST(SaveClimate, ProposesTheStationFileAndWritesWhatReadsBackIdentically) {
  test::TempDir dir;
  auto s = stateIn(dir);
  s->data.climate = station("Bern neu");
  // The chooser's single scripted answer is the file the command proposed, so the save goes ahead
  // without a real dialog.
  test::ScriptedChooser chooser({dir.file("M-Bern neu.txt")});
  const auto result = SaveClimateCommand(*s, chooser);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->failure);
  EXPECT_EQ(result->label, dir.file("M-Bern neu.txt") + "  gespeichert");
  ASSERT_EQ(chooser.shown.size(), 1u);
  const FileDialogRequest& r = chooser.shown[0];
  EXPECT_EQ(r.title, "Speichern Meteodatei");
  EXPECT_EQ(r.filterName, "Meteodateien  M-*.txt");
  EXPECT_EQ(r.pattern, "M-*.txt");
  EXPECT_EQ(r.initialPath, dir.file("M-Bern neu.txt"));
  EXPECT_TRUE(r.save);

  // Reading the written file back must reproduce every field, including the year entries in row 0
  // of G.
  ClimateData back;
  ASSERT_FALSE(ReadClimate(dir.file("M-Bern neu.txt"), back));
  EXPECT_EQ(back.Station, "Bern neu");
  EXPECT_EQ(back.Bemmet, "Messreihe");
  EXPECT_EQ(back.H, 440);
  EXPECT_EQ(back.Temin, -8);
  EXPECT_EQ(back.Te, s->data.climate.Te);
  for (int m = 0; m <= 12; ++m) {
    for (int o : {9, 4, 2, 6, 8}) EXPECT_EQ(back.G[m][o], s->data.climate.G[m][o]) << m << " " << o;
  }
}

TEST(SaveClimate, CancelWritesNothingAndAFailedWriteIsReported) {
  test::TempDir dir;
  auto s = stateIn(dir);
  s->data.climate = station("Bern");
  // A chooser answering nullopt stands for a cancelled dialog; the command then gives no result at
  // all.
  test::ScriptedChooser cancel({std::nullopt});
  EXPECT_FALSE(SaveClimateCommand(*s, cancel));

  // A path inside a folder that does not exist makes the write fail. `rfind(..., 0) == 0` checks
  // only that the failure message starts with that text.
  test::ScriptedChooser nowhere({dir.file("missing/M-Bern.txt")});
  const auto result = SaveClimateCommand(*s, nowhere);
  ASSERT_TRUE(result);
  ASSERT_TRUE(result->failure);
  EXPECT_EQ(
      result->failure->rfind("Fehler beim Speichern von " + dir.file("missing/M-Bern.txt"), 0), 0u);
  // The `cancel` chooser has used up its one answer, so it returns nullopt again; in French the
  // command must still give no result.
  s->Language = 1;
  EXPECT_EQ(SaveClimateCommand(*s, cancel), std::nullopt);
}

TEST(SaveClimate, AStationNameCannotProposeAFileOutsideTheProgramFolder) {
  test::TempDir dir;
  auto s = stateIn(dir);
  s->Language = 1;
  // Names with path separators, drive colons or `..` must still yield a bare `M-` file name
  // directly inside the program folder. `substr(size + 1)` cuts off the folder and its separator.
  for (const char* name : {"../../etc/x", "a\\b:c", ".."}) {
    s->data.climate.Station = name;
    const FileDialogRequest r = ClimateSaveRequest(*s);
    const std::string file = r.initialPath.substr(dir.path().string().size() + 1);
    EXPECT_EQ(file.find_first_of("/\\:"), std::string::npos) << file;
    EXPECT_EQ(file.rfind("M-", 0), 0u);
    EXPECT_EQ(r.title, "Enregistrer fichier météo");
    EXPECT_EQ(r.filterName, "Fichiers météo  M-*.txt");
  }
}

TEST(SettingsWindow, MarginsFollowTheTextOnlyBelow32000) {
  struct Case {
    const char* typed;
    std::int16_t expected;
    bool taken;
  };
  // 2.5 gives 2 and 3.5 gives 4, so halves round to the even neighbour. Text that is not a number
  // counts as 0 and is taken. 40000 and -32000 are refused and leave the earlier 7 in place, while
  // 31999 is taken.
  const Case cases[] = {{"3", 3, true},       {"2.5", 2, true},      {"3.5", 4, true},
                        {"-12", -12, true},   {"abc", 0, true},      {"40000", 7, false},
                        {"-32000", 7, false}, {"31999", 31999, true}};
  for (const Case& c : cases) {
    std::int16_t margin = 7;
    EXPECT_EQ(TypeMargin(margin, c.typed, '.'), c.taken) << c.typed;
    EXPECT_EQ(margin, c.expected) << c.typed;
  }
  std::int16_t margin = 7;
  // With ',' as decimal sign, "4,6" reads as 4.6 and rounds to 5.
  EXPECT_TRUE(TypeMargin(margin, "4,6", ','));
  EXPECT_EQ(margin, 5);
  // A page length that cannot be read gives 0 rather than an error.
  EXPECT_FLOAT_EQ(TypePageLength("10.5", '.'), 10.5f);
  EXPECT_EQ(TypePageLength("zehn", '.'), 0.f);
}

TEST(SettingsWindow, AChosenFileGivesItsFolderUpToTheLastSeparator) {
  // The folder ends at the last '\', '/' or drive colon; a bare file name has no folder and gives
  // an empty string.
  EXPECT_EQ(FolderOfChosenFile("C:\\Daten\\ORVA\\x.do"), "C:\\Daten\\ORVA\\");
  EXPECT_EQ(FolderOfChosenFile("/home/ing/projekte/haus.do"), "/home/ing/projekte/");
  EXPECT_EQ(FolderOfChosenFile("D:x.do"), "D:");
  EXPECT_EQ(FolderOfChosenFile("x.do"), "");
}

TEST(SettingsWindow, FolderDialogsAndFontSizes) {
  test::TempDir dir;
  auto s = stateIn(dir);
  // With `false` the dialog starts in the program folder; with `true` it starts in PathW, looks
  // for `.ds` files, and here uses the French texts because Language is 1.
  const FileDialogRequest k = FolderDialogRequest(*s, false);
  EXPECT_EQ(k.title, "Suchen Pfad ORVA-Daten");
  EXPECT_EQ(k.filterName, "ORVA-Dateien  *.do");
  EXPECT_EQ(k.initialPath, dir.file("x.do"));
  s->Language = 1;
  s->settings.PathW = "/daten/sovik/";
  const FileDialogRequest w = FolderDialogRequest(*s, true);
  EXPECT_EQ(w.title, "Déterminer chemin d'accès SOVIK");
  EXPECT_EQ(w.filterName, "Fichiers SOVIK  *.ds");
  EXPECT_EQ(w.initialPath, "/daten/sovik/x.ds");

  // Font sizes are clamped to 7..12 for `false` and to 8..14 for `true`; a fractional size inside
  // the range is kept as it is.
  EXPECT_EQ(LimitFontSize(6, false), 7);
  EXPECT_EQ(LimitFontSize(13, false), 12);
  EXPECT_EQ(LimitFontSize(9.5f, false), 9.5f);
  EXPECT_EQ(LimitFontSize(7, true), 8);
  EXPECT_EQ(LimitFontSize(16, true), 14);
  EXPECT_EQ(ArpvMaxLength(3), 38);
  EXPECT_EQ(ArpvMaxLength(2), 90);
  EXPECT_FALSE(ArpvHasField(4));
  EXPECT_FALSE(ArpvHasField(10));
}

TEST(SettingsWindow, SavingWritesUseroAndKeepsLines8And9) {
  test::TempDir dir;
  const std::string original =
      "0,1\r\n\"Courier New\",#FALSE#,10\r\n\"Arial\",#TRUE#,12\r\n2,5\r\n10.5\r\n\"\"\r\n\"\"\r\n"
      "frei 1\r\nfrei 2\r\n";
  std::string lines = original;
  for (int i = 0; i < 12; ++i) lines += "A" + std::to_string(i) + "\r\n";
  dir.write("Usero.txt", lines);
  auto s = stateIn(dir);
  ASSERT_FALSE(ReadSettings(dir.file("Usero.txt"), s->settings, s->Language));
  EXPECT_EQ(s->Language, 1);
  s->Language = 0;
  s->settings.Rando = 3;
  const SettingsSaveResult saved = SaveSettingsCommand(*s);
  EXPECT_TRUE(saved.saved);
  EXPECT_EQ(saved.message, dir.file("Usero.txt") + " gespeichert");
  const std::string written = test::readBytes(dir.file("Usero.txt"));
  EXPECT_NE(written.find("\r\nfrei 1\r\nfrei 2\r\n"), std::string::npos);
  EXPECT_EQ(written.rfind("0,0\r\n", 0), 0u);

  Settings back;
  std::int16_t language = 9;
  ASSERT_FALSE(ReadSettings(dir.file("Usero.txt"), back, language));
  EXPECT_EQ(language, 0);
  EXPECT_EQ(back.Rando, 3);
  EXPECT_EQ(back.Arpv[11], "A11");

  // Pointing the program folder at a missing directory makes the save fail. The message starts
  // with the file path and a space and continues with a reason.
  s->programFolder = dir.file("missing");
  s->Language = 1;
  const SettingsSaveResult failed = SaveSettingsCommand(*s);
  EXPECT_FALSE(failed.saved);
  EXPECT_EQ(failed.message.rfind(dir.file("missing/Usero.txt") + " ", 0), 0u);
  EXPECT_GT(failed.message.size(), dir.file("missing/Usero.txt").size() + 1);
}

}  // namespace
}  // namespace orva
