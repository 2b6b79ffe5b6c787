// Saving and opening project files: round trips, the name rules, end-of-file and error rules.
#include "files/projectfile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "projectgen.h"
#include "scriptedasker.h"
#include "tempdir.h"

namespace orva {
namespace {

// The fixed stamp keeps saves repeatable. A save stores the stamp's first text in Obj[35], as the
// round-trip and refusal tests check, so two saves of the same data write the same bytes.
const SaveStamp stamp{"13.12.2026", "10:15"};

// Builds a blank state whose program folder is the temporary directory. Anything the code puts in
// the program folder, such as the autosave file or a proposed name when no project folder is set,
// then lands inside the directory and is removed with it.
std::unique_ptr<ProgramState> emptyState(const test::TempDir& dir) {
  auto s = std::make_unique<ProgramState>();
  s->ProgramTag = programTag;
  s->programFolder = dir.path().string();
  return s;
}

// Serialises the project into memory only. Tests compare this text before and after a round trip.
std::string writeText(const ProgramState& s) {
  TextWriter out;
  WriteProject(out, s.data, s.ProgramTag);
  return out.content();
}

// Writes the same text as writeText to `name` in dir and returns the full path. It goes around
// SaveProject, so no stamp, name check, Modified flag or status line is involved.
std::string saveText(const test::TempDir& dir, const std::string& name, const ProgramState& s) {
  TextWriter out;
  WriteProject(out, s.data, s.ProgramTag);
  out.save(dir.file(name));
  return dir.file(name);
}

// Opens through ReadProjectHead with a fresh scripted asker for each call. The tests look only at
// the outcome and the state it fills.
FileOutcome open(ProgramState& s, const std::string& path) {
  test::ScriptedAsker asker;
  return ReadProjectHead(s, path, asker);
}

// Generator seed 7 gives a fully filled project. It is saved, reopened and saved again, and both
// saves must be byte for byte equal, so any field the reader drops or the writer formats
// differently shows up as a difference.
TEST(ProjectFile, LargestProjectSurvivesSaveAndOpenByteForByte) {
  test::TempDir dir;
  auto original = test::ProjectGenerator(7).largest();
  original->programFolder = dir.path().string();
  original->app.FilePath = dir.file("gross.do");
  ASSERT_TRUE(SaveProject(*original, stamp).ok);
  const std::string saved = test::readBytes(dir.file("gross.do"));

  auto reopened = emptyState(dir);
  const FileOutcome r = open(*reopened, dir.file("gross.do"));
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(reopened->data.project.ShortName, "gross");
  EXPECT_EQ(reopened->app.FilePath, dir.file("gross.do"));
  EXPECT_EQ(reopened->data.project.Obj[35], "13.12.2026");
  // The reader restores LastRow as saved; 900 is the highest envelope row index the predecessor
  // tests fill.
  EXPECT_EQ(reopened->data.project.LastRow, 900);
  EXPECT_EQ(reopened->data.horizons[6].Titel, original->data.horizons[6].Titel);
  EXPECT_EQ(reopened->data.materials[1200].Name, original->data.materials[1200].Name);

  ASSERT_TRUE(SaveProject(*reopened, stamp).ok);
  EXPECT_EQ(test::readBytes(dir.file("gross.do")), saved);
}

// With every count zero, the zone heading is followed by an empty line and the count 0, no
// buffer-zone section is written, and the text ends in three CRLF pairs.
TEST(ProjectFile, EmptyProjectEndsAfterTheZoneBlocks) {
  test::TempDir dir;
  auto s = emptyState(dir);
  const std::string text = writeText(*s);
  // A lone -1 line is how the fixtures close a numbered list, such as the component list.
  EXPECT_NE(text.find("\r\n-1\r\n"), std::string::npos);
  EXPECT_EQ(text.find("PUFFERZONEN"), std::string::npos);
  EXPECT_EQ(text.find("NUTZUNGSZONEN\r\n\r\n0\r\n"), text.find("NUTZUNGSZONEN"));
  // Zone 0's block closes with two empty lines, then the single empty line ends the file.
  EXPECT_EQ(text.substr(text.size() - 6), "\r\n\r\n\r\n");

  // Reopening the saved text and serialising again must reproduce it exactly.
  const std::string path = saveText(dir, "leer.do", *s);
  auto reopened = emptyState(dir);
  EXPECT_TRUE(open(*reopened, path).ok);
  EXPECT_EQ(writeText(*reopened), text);
}

// A component is written only when it carries something. Component 3 has a name. Component 5 has
// only a U, so its name line is empty. Component 4 is blank and leaves no "4" line anywhere in the
// text.
TEST(ProjectFile, AbsentComponentsAreNotWritten) {
  test::TempDir dir;
  auto s = emptyState(dir);
  s->data.components[3].Bauteilbez = "Dach";
  s->data.components[5].U = 0.3f;
  const std::string text = writeText(*s);
  EXPECT_NE(text.find("\r\n3\r\nDach\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n5\r\n\r\n"), std::string::npos);
  EXPECT_EQ(text.find("\r\n4\r\n"), std::string::npos);
}

// Each pass sets only one of the three counts to 1. Both PUFFERZONEN and LÜFTUNG appear every
// time, so the optional sections are written together as soon as any count is nonzero, and they
// survive a round trip.
TEST(ProjectFile, OptionalSectionsAreWrittenWhenAnyCountIsSet) {
  test::TempDir dir;
  for (int which = 0; which < 3; ++which) {
    auto s = emptyState(dir);
    Project& p = s->data.project;
    (which == 0 ? p.BufferCount : which == 1 ? p.nVentilation : p.nHorizons) = 1;
    s->data.bufferZones[0].Pubez = "null";
    s->data.horizons[1].Titel = "Süd";
    const std::string text = writeText(*s);
    SCOPED_TRACE(which);
    EXPECT_NE(text.find("PUFFERZONEN\r\n90\r\nnull\r\n"), std::string::npos);
    EXPECT_NE(text.find("LÜFTUNG"), std::string::npos);
    const std::string path = saveText(dir, "p.do", *s);
    auto reopened = emptyState(dir);
    ASSERT_TRUE(open(*reopened, path).ok);
    EXPECT_EQ(writeText(*reopened), text);
  }
}

// Reals are written with seven significant digits: 12.3456789 comes back as 12.34568. A value as
// small as 1e-7 still comes back unchanged.
TEST(ProjectFile, RealsKeepSevenSignificantDigits) {
  test::TempDir dir;
  auto s = emptyState(dir);
  s->data.volumeRows[0].L = 12.3456789f;
  s->data.project.RhoC = 1.0e-7f;
  const std::string path = saveText(dir, "r.do", *s);
  auto reopened = emptyState(dir);
  ASSERT_TRUE(open(*reopened, path).ok);
  EXPECT_EQ(reopened->data.volumeRows[0].L, 12.34568f);
  EXPECT_FLOAT_EQ(reopened->data.project.RhoC, 1.0e-7f);
}

// These are refused: the autosave name in any letter case, an extension other than .do, no
// extension at all, and ".do" with nothing before it. Nothing is written and Modified stays set,
// but the stamp is applied before the name is checked.
TEST(SaveProject, RefusesNamesThatAreNoProjectFileOfTheirOwn) {
  test::TempDir dir;
  for (const char* name : {"autosave.do", "AutoSave.DO", "haus.txt", "haus", ".do"}) {
    SCOPED_TRACE(name);
    auto s = emptyState(dir);
    s->app.FilePath = dir.file(name);
    s->app.Modified = flagTrue;
    const FileOutcome r = SaveProject(*s, stamp);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "NICHT gespeichert: Dateiname inkorrekt");
    EXPECT_FALSE(std::filesystem::exists(dir.file(name)));
    EXPECT_EQ(s->app.Modified, flagTrue);
    EXPECT_EQ(s->data.project.Obj[35], "13.12.2026");  // dated even when refused
  }
}

// Language 1 selects the French status line, which ends with the stamp's time. The short name
// keeps the letter case of the file name.
TEST(SaveProject, SavedProjectIsUnmodifiedAndNamedInTheStatusLine) {
  test::TempDir dir;
  auto s = emptyState(dir);
  s->Language = 1;
  s->app.FilePath = dir.file("Haus.DO");
  s->app.Modified = flagTrue;
  ASSERT_TRUE(SaveProject(*s, stamp).ok);
  EXPECT_EQ(s->app.Modified, flagFalse);
  EXPECT_EQ(s->data.project.ShortName, "Haus");
  EXPECT_EQ(s->app.StatusLine, "Fichier  " + dir.file("Haus.DO") + "  enregistré  10:15");
}

// AutosaveMode -1 sends the save to autosave.do in the program folder instead of FilePath.
// Modified and StatusLine stay as they were, so the project still counts as unsaved.
TEST(SaveProject, AutosaveWritesTheProgramFolderFileAndLeavesTheProjectUnsaved) {
  test::TempDir dir;
  auto s = emptyState(dir);
  s->app.FilePath = dir.file("haus.do");
  s->app.Modified = flagTrue;
  s->app.StatusLine = "vorher";
  s->app.AutosaveMode = -1;
  ASSERT_TRUE(SaveProject(*s, stamp).ok);
  EXPECT_TRUE(std::filesystem::exists(dir.file("autosave.do")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("haus.do")));
  EXPECT_EQ(s->app.Modified, flagTrue);
  EXPECT_EQ(s->app.StatusLine, "vorher");
}

// The target is made owner-read-only. The save reports it as write-protected, the old bytes stay
// in the file and the project remains modified.
TEST(SaveProject, AFailedWriteKeepsThePreviousFileAndSaysWhy) {
  test::TempDir dir;
  auto s = emptyState(dir);
  const std::string path = dir.write("haus.do", "previous");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  s->app.FilePath = path;
  s->app.Modified = flagTrue;
  const FileOutcome r = SaveProject(*s, stamp);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Fehler beim Speichern von " + path + ": Datei ist schreibgeschützt");
  EXPECT_EQ(test::readBytes(path), "previous");
  EXPECT_EQ(s->app.Modified, flagTrue);
}

// A set FilePath wins. Otherwise the name is ShortName plus ".do" inside PathK, with a slash added
// only when PathK lacks one. An empty PathK falls back to the program folder.
TEST(ProposedSaveName, UsesTheProjectFolderOrTheProgramFolder) {
  test::TempDir dir;
  auto s = emptyState(dir);
  s->data.project.ShortName = "haus";
  s->settings.PathK = "/daten/orva/";
  EXPECT_EQ(ProposedSaveName(*s), "/daten/orva/haus.do");
  s->settings.PathK = "/daten/orva";
  EXPECT_EQ(ProposedSaveName(*s), "/daten/orva/haus.do");
  s->settings.PathK.clear();
  EXPECT_EQ(ProposedSaveName(*s), dir.path().string() + "/haus.do");
  s->app.FilePath = "/x/alt.DO";
  EXPECT_EQ(ProposedSaveName(*s), "/x/alt.DO");
}

// Only the last dot cuts, so "haus.v2" keeps its inner dot. Backslash and a drive colon count as
// separators. A dot in a folder name does not count. A name with nothing before its dot gives an
// empty short name. OpenPath is used when FilePath is empty, but in these cases only the .DS name
// yields a short name.
TEST(DeriveShortName, TakesTheTextBetweenTheLastSeparatorAndTheLastDot) {
  struct Case {
    const char* filePath;
    const char* openPath;
    const char* shortName;
  };
  const Case cases[] = {
      {"/home/a/Haus Muster.do", "", "Haus Muster"},
      {"C:\\Daten\\haus.v2.do", "", "haus.v2"},
      {"C:haus.do", "", "haus"},
      {"/home/a.b/haus", "", ""},
      {"/home/a/.do", "", ""},
      {"", "/alt/sovik.DS", "sovik"},
      {"", "/alt/projekt.do", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filePath);
    ProgramState s;
    s.app.FilePath = c.filePath;
    s.app.OpenPath = c.openPath;
    DeriveShortName(s);
    EXPECT_EQ(s.data.project.ShortName, c.shortName);
  }
}

// "-55" gives 55, so the dash is not taken as a sign. "RVA" and the empty string both give 0.
TEST(FileVersionOf, LastThreeCharactersAsANumber) {
  EXPECT_EQ(FileVersionOf("ORVA-S-55"), 55);
  EXPECT_EQ(FileVersionOf("ORVA-A-52"), 52);
  EXPECT_EQ(FileVersionOf("SOVIK 42"), 42);
  EXPECT_EQ(FileVersionOf("ORVA"), 0);
  EXPECT_EQ(FileVersionOf(""), 0);
}

}  // namespace
}  // namespace orva
