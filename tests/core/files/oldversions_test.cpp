// Project files of older format versions: their layouts, the adjustments after reading, and
// truncated or garbled files.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/projectfile.h"
#include "scriptedasker.h"
#include "tempdir.h"

namespace orva {
namespace {

// Builds the path only; a missing fixture shows up later, when the file is read or opened.
std::string fixture(const std::string& name) {
  return std::string(ORVA_TEST_DATA) + "/projects/" + name;
}

// A usage-standard file of the program folder; its title and values tell whether it was read.
std::string programStandard(const std::string& title) {
  // The title becomes CategoryName[0] and "kWh" becomes HeaderLine[0], as checked at 519 and 520
  // after a reread.
  std::string s = title + "\r\nkWh\r\n";
  // Seven empty lines fill the remaining header lines, so only the first header line carries text.
  for (int i = 1; i < 8; ++i) s += "\r\n";
  for (int i = 0; i < 16; ++i) s += std::to_string(100 + i) + "\r\n";
  s += "2\r\n";
  // Thirteen categories, each a numbered name line followed by one line of sixteen values.
  for (int c = 1; c <= 13; ++c) {
    s += std::to_string(c) + ",\"Ordner " + std::to_string(c) + "\"\r\n";
    s += "20,40,70,12,28,.7,.7,21,13,15,1,15,20,0,0,0\r\n";
  }
  // Three limit codes, 0, 1 and 2, matching the count written at 208.
  for (int k = 0; k <= 2; ++k) s += std::to_string(k) + ",\"Ordner-Code\",.3,.2\r\n";
  return s;
}

// Holds the state on the heap, so an Opened can be moved but not copied; the reassignment at 301
// moves it. Each Opened starts from a fresh default ProgramState.
struct Opened {
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  FileOutcome outcome;
  const ProjectData& d() const { return state->data; }
};

// Opens `path` as the open command does after New; `folder` is the program folder.
Opened open(const std::string& path, const test::TempDir& folder, std::int16_t language = 0) {
  // A new state each time, so no case sees data left over from another open.
  Opened o;
  o.state->ProgramTag = programTag;
  // The folder where the usage-standard files Standard-d.txt and Standard-f.txt are looked for;
  // tests that write none keep the file's own standard.
  o.state->programFolder = folder.path().string();
  // 0 gives German messages and the German standard file, and 1 gives French, as the tests at 530
  // and 795 show.
  o.state->Language = language;
  // Set before reading, so that tests can see a successful open clear it (377) and a failed one
  // leave it set (751).
  o.state->app.Modified = flagTrue;
  test::ScriptedAsker asker;
  o.outcome = ReadProjectHead(*o.state, path, asker);
  // The asker is given no answers, so reading any of these files must never prompt.
  EXPECT_TRUE(asker.asked.empty());
  return o;
}

// The fixture with the first `from` replaced by `to`, written into `dir`.
std::string variant(const test::TempDir& dir, const std::string& name, const std::string& from,
                    const std::string& to) {
  std::string text = test::readBytes(fixture(name));
  // Only the first occurrence is replaced. Markers therefore include the surrounding CRLFs, so
  // that they hit a whole line.
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // If the marker is missing, the expectation above fails and the unchanged fixture is written, so
  // the test then runs on the original text.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  // The name depends only on the fixture, so repeated calls in one folder overwrite the earlier
  // variant.
  return dir.write("variant-" + name, text);
}

// The fixture under another tag, as a file of another version with the same layout.
std::string retagged(const test::TempDir& dir, const std::string& name, const std::string& tag) {
  const std::string text = test::readBytes(fixture(name));
  // Everything before the first CRLF (the tag line, whatever it holds) is replaced, and the rest
  // is kept byte for byte; the file is named after the tag, e.g. "ORVA-S-41.do".
  return dir.write(tag + ".do", tag + text.substr(text.find("\r\n")));
}

// The fixture up to the first `marker`, which is cut off with everything after it.
std::string cutBefore(const test::TempDir& dir, const std::string& name,
                      const std::string& marker) {
  const std::string text = test::readBytes(fixture(name));
  // If the marker is missing, substr(0, npos) keeps the whole file and only the expectation
  // reports it.
  const std::size_t at = text.find(marker);
  EXPECT_NE(at, std::string::npos) << marker;
  return dir.write("cut-" + name, text.substr(0, at));
}

TEST(OldVersion, ComponentsAreAdjustedByTheirFileVersion) {
  // One expected component after opening: the number i, its name, choice, ground type, validity, U
  // value and glass edge length.
  struct Case {
    const char* file;
    int i;
    const char* name;
    std::int16_t wahl, groundType;
    Flag valid;
    float U, lvrb;
  };
  const Case cases[] = {
      // Version 40: U comes from the old component table; windows become layered
      // constructions, types 4 and 5 ground components with a wall case when Deqb is set; g or
      // Fabs and any ground component clear the validity.
      {"v40.do", 1, "Aussenwand verputzt", 0, 0, flagTrue, .32f, 0},
      {"v40.do", 2, "Fenster Holz-Metall", 0, 0, flagFalse, 1.6f, 0},
      {"v40.do", 3, "Kellerwand gegen Erdreich", 5, 3, flagFalse, .5f, 0},
      {"v40.do", 4, "Boden gegen Erdreich", 5, 0, flagFalse, .45f, 0},
      {"v40.do", 5, "Dach Ziegel", 0, 0, flagFalse, .28f, 0},
      // Version 41 (laid out as 42): the glass edge length follows from the panes, for every
      // component.
      {"v41", 2, "Fenster 2-fach IV", 1, 0, flagTrue, 1.4f, 10.8f},
      {"v41", 4, "Wärmebrücke Balkon", 3, 0, flagTrue, .25f, 0},
      // Version 42 keeps the stored length; only ground components lose their validity.
      {"v42.do", 1, "Aussenwand Kompakt", 0, 0, flagTrue, .25f, 0},
      {"v42.do", 2, "Fenster 2-fach IV", 1, 0, flagTrue, 1.4f, 7.7f},
      {"v42.do", 3, "Boden gegen Erdreich", 5, 1, flagFalse, .3f, 0},
      {"v42.do", 4, "Wärmebrücke Balkon", 3, 0, flagTrue, .25f, 3.5f},
      // Version 43 keeps what it stored and has components above 50.
      {"v43.do", 2, "Fenster", 1, 0, flagTrue, 1.6f, 7.7f},
      {"v43.do", 5, "Boden gegen Erdreich", 5, 2, flagTrue, .35f, 0},
      {"v43.do", 60, "Sturz", 3, 0, flagTrue, .12f, 0},
      {"v51.do", 51, "Fenster 3-fach", 1, 0, flagTrue, .9f, 7.7f},
  };
  test::TempDir folder;
  std::string file;
  // Kept across cases, because each file is opened again only when the file name changes; cases of
  // one file must therefore stay adjacent in the table.
  Opened o;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " component " + std::to_string(c.i));
    if (file != c.file) {
      file = c.file;
      o = open(file == "v41" ? retagged(folder, "v42.do", "ORVA-S-41") : fixture(c.file), folder);
      // A failed open stops the whole test, since later cases would read an empty state.
      ASSERT_TRUE(o.outcome.ok) << o.outcome.message;
    }
    // Components are indexed by their number in the file, so numbers above 50 (60 in v43, 51 in
    // v51) are direct indexes too.
    const Component& k = o.d().components[c.i];
    EXPECT_EQ(k.Bauteilbez, c.name);
    EXPECT_EQ(k.Wahl, c.wahl);
    EXPECT_EQ(k.GroundType, c.groundType);
    EXPECT_EQ(k.Valid, c.valid);
    // EXPECT_FLOAT_EQ allows a difference of four units in the last place, so values that are
    // computed during reading, such as Lvrb, must match closely but need not match bit for bit.
    EXPECT_FLOAT_EQ(k.U, c.U);
    EXPECT_FLOAT_EQ(k.Lvrb, c.lvrb);
  }
}

TEST(OldVersion, Version40ReadsItsOwnLayoutToTheEnd) {
  test::TempDir folder;  // without a usage-standard file: the file's own values stay
  const Opened o = open(fixture("v40.do"), folder);
  ASSERT_TRUE(o.outcome.ok) << o.outcome.message;
  const ProjectData& d = o.d();
  // Material 12 holding its name shows that the catalogue of the old layout was read at its stored
  // positions.
  EXPECT_EQ(d.materials[12].Name, "Glaswolle");
  EXPECT_EQ(d.project.ArtVorhaben, 2);

  // Values of the old component table and of the two number lines of the blocks.
  const Component& wall = d.components[1];
  EXPECT_FLOAT_EQ(wall.Umax[0], .4f);
  EXPECT_FLOAT_EQ(wall.Asum, 120.5f);
  EXPECT_FLOAT_EQ(wall.QTnet, 40.1f);
  EXPECT_FLOAT_EQ(wall.Rtb[0], 3.12f);
  EXPECT_EQ(wall.LayerCount, 2);
  EXPECT_EQ(wall.Co[2][1], 12);
  EXPECT_FLOAT_EQ(wall.R[2][0], 3.333f);
  EXPECT_FLOAT_EQ(d.components[2].g, .62f);
  EXPECT_FLOAT_EQ(d.components[3].Dth, 1.5f);
  EXPECT_FLOAT_EQ(d.components[3].Deqb, 1.8f);
  EXPECT_FLOAT_EQ(d.components[3].Zue, 2.2f);
  EXPECT_FLOAT_EQ(d.components[4].Peri, 40);

  // Three values instead of header lines and constants; 23 limit codes whatever the file says.
  const UsageStandard& s = d.standard;
  EXPECT_EQ(s.CategoryName[0], "SIA 380/1:1988 Standardnutzung");
  EXPECT_EQ(s.HeaderLine[0], "");
  EXPECT_FLOAT_EQ(s.Const[0], .06f);
  EXPECT_EQ(s.CategoryName[13], "ohne Grenzwert");
  EXPECT_FLOAT_EQ(s.CategoryValue[15][13], 13);
  // Twenty-two is both the highest code and the value of the count; LimitName[22] being filled
  // shows that all codes up to it were read.
  EXPECT_EQ(s.nLimitCodes, 22);
  EXPECT_EQ(s.LimitName[22], "Grenzwert 22");
  EXPECT_FLOAT_EQ(s.LimitValue[1][22], .37f);

  EXPECT_EQ(d.climate.Station, "Bern-Liebefeld");
  EXPECT_EQ(d.climate.H, 565);
  EXPECT_FLOAT_EQ(d.climate.G[12][8], 39);
  EXPECT_EQ(d.project.MainOri, 3);
  EXPECT_FLOAT_EQ(d.volumeRows[1].H, 2.6f);

  // The last two values of an envelope row are no window flag and no remark yet.
  const EnvelopeRow& window = d.envelopeRows[1];
  EXPECT_EQ(window.Art, 2);
  EXPECT_FLOAT_EQ(window.H, 9.2f);
  EXPECT_EQ(window.WinResized, 0);
  EXPECT_EQ(window.Bemt, "");
  EXPECT_FLOAT_EQ(window.QTm[12], 42);

  // Two lines per orientation; the last value of the zone proves the count.
  EXPECT_EQ(d.zones[1].Nubez, "Wohnen");
  EXPECT_FLOAT_EQ(d.zones[1].AreaOri[18], 28);
  EXPECT_FLOAT_EQ(d.zoneStandards[1].Fs4[12][18], .992f);
  EXPECT_FLOAT_EQ(d.zoneStandards[1].dTi, 1.5f);  // no factor of the old kind: kept

  // Three monthly rows per buffer zone, then the heating section ends the reading.
  EXPECT_EQ(d.bufferZones[1].Pubez, "Treppenhaus");
  EXPECT_FLOAT_EQ(d.bufferZones[1].Tu[12], 14);
  // Default-constructed means that no monthly values were read into Qpus for this layout.
  EXPECT_EQ(d.bufferZones[1].Qpus, Monthly{});
  EXPECT_EQ(d.horizons[1].Titel, "");

  // After a successful open, the volumes count as invalid for this old file.
  EXPECT_EQ(d.project.VolumValid, flagFalse);
  // The file path and the short name (the file name without ".do") are only set when reading
  // succeeds; compare 749 and 750.
  EXPECT_EQ(o.state->app.FilePath, fixture("v40.do"));
  EXPECT_EQ(d.project.ShortName, "v40");
  // Cleared from the flagTrue that open() set, so a freshly opened file counts as unmodified.
  EXPECT_EQ(o.state->app.Modified, flagFalse);
}

TEST(OldVersion, Version40IgnoresTheLimitCodeCountItStores) {
  // The count is replaced by 22 before any limit code is read, so no stored value can break it.
  test::TempDir folder;
  // Zero, a count above 22 and a negative count: each must still give exactly 22 codes.
  for (const char* stored : {"0", "60", "-1"}) {
    SCOPED_TRACE(stored);
    // Anchored on the preceding constants line, so that only the stored count line changes, e.g.
    // "12" becomes "60".
    const std::string path = variant(folder, "v40.do", "\r\n.06,0,0\r\n12\r\n",
                                     std::string("\r\n.06,0,0\r\n") + stored + "\r\n");
    const Opened o = open(path, folder);
    ASSERT_TRUE(o.outcome.ok) << o.outcome.message;
    EXPECT_EQ(o.d().standard.nLimitCodes, 22);
    EXPECT_EQ(o.d().standard.LimitName[22], "Grenzwert 22");
  }
}

TEST(OldVersion, IdentificationLinesMoveToTheirCurrentPlaces) {
  using Places = std::vector<std::pair<int, std::string>>;
  struct Case {
    const char* file;
    // Index into project.Obj paired with its expected text.
    Places filled;  // every other string is empty
  };
  const Case cases[] = {
      {"v40.do",
       {{0, "Zeile 0"},
        {1, "Zeile 1"},
        {6, "Zeile 2"},
        {8, "Zeile 3"},
        {12, "Zeile 4"},
        {14, "Zeile 5"},
        {18, "Zeile 6"},
        {20, "Zeile 7"},
        {24, "Zeile 8"},
        {25, "Zeile 9"},
        {26, "Zeile 10"},
        {27, "Zeile 11"},
        {28, "Zeile 12"}}},
      // Lines 15 to 17 of the file stay; line 14 is overwritten by line 5.
      {"v42.do",
       {{0, "Zeile 0"},
        {1, "Zeile 1"},
        {6, "Zeile 2"},
        {8, "Zeile 3"},
        {12, "Zeile 4"},
        {14, "Zeile 5"},
        {15, "Zeile 15"},
        {16, "Zeile 16"},
        {17, "Zeile 17"},
        {18, "Zeile 6"},
        {20, "Zeile 7"},
        {24, "Zeile 8"},
        {25, "Zeile 9"},
        {26, "Zeile 10"},
        {27, "Zeile 11"},
        {28, "Zeile 12"},
        {29, "Zeile 13"}}},
      {"v43.do",
       {{0, "Schulhaus Matte"},
        {2, "Zeile 2"},
        {13, "Zeile 13"},
        {29, "Zeile 29"},
        {35, "12.03.1999"}}},
  };
  test::TempDir folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Opened o = open(fixture(c.file), folder);
    ASSERT_TRUE(o.outcome.ok) << o.outcome.message;
    // Default strings are empty, so the loop at 448 also fails on any index that should be empty
    // but holds text.
    std::array<std::string, objMax + 1> expected;
    for (const auto& [index, text] : c.filled) expected[index] = text;
    // Every index from 0 to objMax is checked, not only the filled ones.
    for (int i = 0; i <= objMax; ++i) EXPECT_EQ(o.d().project.Obj[i], expected[i]) << "Obj " << i;
  }
}

TEST(OldVersion, ComponentListBefore43EndsAtANumberAbove50) {
  test::TempDir folder;
  // The -1 that ends the component list is replaced by 51, which must end the list in the same way
  // before version 43.
  const std::string path =
      variant(folder, "v42.do", "\r\n-1\r\n\r\n\r\nSTANDARD", "\r\n51\r\n\r\n\r\nSTANDARD");
  const Opened o = open(path, folder);
  ASSERT_TRUE(o.outcome.ok) << o.outcome.message;
  EXPECT_EQ(o.d().components[4].Bauteilbez, "Wärmebrücke Balkon");
  // Component 51 stays empty, so 51 was taken as the end and not as a component number.
  EXPECT_EQ(o.d().components[51].Bauteilbez, "");
  // The standard section right after the list was still read, so reading went on at the right
  // line.
  EXPECT_EQ(o.d().standard.CategoryName[0], "SIA 380/1:1988 Standardnutzung");
}

TEST(OldVersion, OldConstantsAreSetAfterReading) {
  struct Case {
    const char* file;
    const char* tag;  // nullptr: the file's own
    float const0, const3, const8, const9;
    const char* headerLine0;
  };
  // The files store 1.5, .07 and .03 as constants 3, 8 and 9 (versions from 46 on).
  const Case cases[] = {
      {"v40.do", nullptr, .06f, 1.4f, .05f, .02f, ""},
      {"v43.do", nullptr, .07f, 1.4f, .05f, .02f, ""},
      {"v46.do", nullptr, .06f, 1.4f, .05f, .02f, "MJ"},
      {"v47.do", nullptr, .06f, 1.4f, .05f, .02f, "MJ"},
      {"v47.do", "ORVA-S-48", .06f, 1.4f, .07f, .03f, "MJ"},
      {"v51.do", "ORVA-S-49", .06f, 1.5f, .07f, .03f, "kWh"},
      {"v51.do", nullptr, .06f, 1.5f, .07f, .03f, "kWh"},
  };
  test::TempDir folder;  // no usage-standard file to read again
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.tag ? std::string(" as ") + c.tag : ""));
    // A tag is written with the fixture's content, so only the version number changes between rows
    // of the same file.
    const Opened o = open(c.tag ? retagged(folder, c.file, c.tag) : fixture(c.file), folder);
    ASSERT_TRUE(o.outcome.ok) << o.outcome.message;
    const UsageStandard& s = o.d().standard;
    EXPECT_FLOAT_EQ(s.Const[0], c.const0);
    EXPECT_FLOAT_EQ(s.Const[3], c.const3);
    EXPECT_FLOAT_EQ(s.Const[8], c.const8);
    EXPECT_FLOAT_EQ(s.Const[9], c.const9);
    EXPECT_EQ(s.HeaderLine[0], c.headerLine0);
  }
}

TEST(OldVersion, FilesBefore47TakeTheProgramStandardAndMapTheControlSurcharge) {
  struct Case {
    const char* file;
    bool rereads;
    // One value per zone including zone 0, so the vector's size must be ZoneCount + 1.
    std::vector<float> dTi;  // zones 0..ZoneCount after reading
  };
  const Case cases[] = {
      {"v40.do", true, {1.5f, 1.5f}}, {"v42.do", true, {.7f, .7f}},
      {"v43.do", true, {1, 0}},  // zone 0 holds no factor to map
      {"v46.do", true, {1, 1, 2}},    {"v47.do", false, {1, 1}},
      {"v51.do", false, {1, 1}},
  };
  test::TempDir folder;
  folder.write("Standard-d.txt", programStandard("Programm-Standard"));
  folder.write("Standard-f.txt", programStandard("Standard du programme"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Opened o = open(fixture(c.file), folder);
    ASSERT_TRUE(o.outcome.ok) << o.outcome.message;
    const ProjectData& d = o.d();
    // Stops the case before c.dTi could be indexed past its end when the zone count differs.
    ASSERT_EQ(d.project.ZoneCount + 1, static_cast<int>(c.dTi.size()));
    for (int z = 0; z <= d.project.ZoneCount; ++z) {
      EXPECT_FLOAT_EQ(d.zoneStandards[z].dTi, c.dTi[z]) << "zone " << z;
    }
    if (c.rereads) {
      EXPECT_EQ(d.standard.CategoryName[0], "Programm-Standard");
      EXPECT_EQ(d.standard.HeaderLine[0], "kWh");
      EXPECT_FLOAT_EQ(d.standard.Const[8], 108);  // read after the old constants were set
      EXPECT_EQ(d.standard.nLimitCodes, 2);
      EXPECT_EQ(d.standard.LimitName[3], "");
      // Taking the program standard makes the volumes invalid, while files from 47 on keep them
      // valid (527).
      EXPECT_EQ(d.project.VolumValid, flagFalse);
    } else {
      // Only checks that the program standard was not taken; the file's own standard stays.
      EXPECT_NE(d.standard.CategoryName[0], "Programm-Standard");
      EXPECT_EQ(d.project.VolumValid, flagTrue);
    }
  }
  // Language 1 makes the same old file read Standard-f.txt instead of Standard-d.txt.
  const Opened french = open(fixture("v46.do"), folder, 1);
  ASSERT_TRUE(french.outcome.ok) << french.outcome.message;
  EXPECT_EQ(french.d().standard.CategoryName[0], "Standard du programme");
}

TEST(OldVersion, TheBalanceIsValidOnlyInFilesOfTheCurrentVersion) {
  // Every fixture stores the balance as valid.
  const std::pair<const char*, Flag> cases[] = {
      {"v40.do", flagFalse},           {"v42.do", flagFalse}, {"v43.do", flagFalse},
      {"v46.do", flagFalse},           {"v47.do", flagFalse}, {"v51.do", flagFalse},
      {"v55-zones-only.do", flagTrue},
  };
  test::TempDir folder;
  for (const auto& [file, valid] : cases) {
    SCOPED_TRACE(file);
    const Opened o = open(fixture(file), folder);
    ASSERT_TRUE(o.outcome.ok) << o.outcome.message;
    EXPECT_EQ(o.d().project.Valid, valid);
  }
}

TEST(OldVersion, Material999EndsTheListBeforeVersion52) {
  struct Case {
    const char* file;
    const char* tag;  // replaces the file's own tag
    const char* material999;
  };
  // The v51 content yields an empty material 999 under each of its three tags, while the v55
  // content yields "Zellulose" under tags 52, 53 and 55.
  const Case cases[] = {
      {"v51.do", "ORVA-S-51", ""},
      {"v51.do", "ORVA-S-52", ""},
      {"v51.do", "ORVA-A-52", ""},
      {"v55-zones-only.do", "ORVA-S-55", "Zellulose"},
      {"v55-zones-only.do", "ORVA-B-52", "Zellulose"},
      {"v55-zones-only.do", "ORVA-S-53", "Zellulose"},
  };
  test::TempDir folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " as " + c.tag);
    const Opened o = open(retagged(folder, c.file, c.tag), folder);
    ASSERT_TRUE(o.outcome.ok) << o.outcome.message;
    // Material 1 and component 1 show that reading went on past the material list in every case.
    EXPECT_EQ(o.d().materials[1].Name, "Kalksandstein");
    EXPECT_EQ(o.d().materials[999].Name, c.material999);
    EXPECT_EQ(o.d().components[1].Bauteilbez, "Aussenwand");
  }
  const Opened v51 = open(fixture("v51.do"), folder);
  EXPECT_EQ(v51.d().materials[998].Name, "Holzfaser");
  const Opened v55 = open(fixture("v55-zones-only.do"), folder);
  EXPECT_EQ(v55.d().materials[1000].Name, "Lehm");
}

TEST(OldVersion, RowRemarksAndLongerBufferZonesComeWithVersion44) {
  test::TempDir folder;
  const Opened v43 = open(fixture("v43.do"), folder);
  ASSERT_TRUE(v43.outcome.ok) << v43.outcome.message;
  const EnvelopeRow& lintel = v43.d().envelopeRows[0];
  // Row kind 60 refers to the component number above 50 that v43 holds (the lintel at 290).
  EXPECT_EQ(lintel.Art, 60);
  EXPECT_FLOAT_EQ(lintel.H, 1.74f);
  EXPECT_EQ(lintel.WinResized, 0);
  // No remark is read before version 44, so Bemt stays empty and QTm still lands on its stored
  // value.
  EXPECT_EQ(lintel.Bemt, "");
  EXPECT_FLOAT_EQ(lintel.QTm[12], 4.2f);
  const BufferZone& hall = v43.d().bufferZones[1];
  EXPECT_EQ(hall.Pubez, "Pausenhalle");
  EXPECT_FLOAT_EQ(hall.Tu[12], 14);
  // The shorter buffer zone of v43 leaves Qpus at its default.
  EXPECT_EQ(hall.Qpus, Monthly{});

  const Opened v46 = open(fixture("v46.do"), folder);
  ASSERT_TRUE(v46.outcome.ok) << v46.outcome.message;
  EXPECT_EQ(v46.d().envelopeRows[0].Bemt, "Südfassade");
  EXPECT_FLOAT_EQ(v46.d().bufferZones[1].Qpus[12], 6);
  EXPECT_EQ(v46.d().bufferZones[1].Pubez, "Wintergarten");
  // Two lines per orientation up to version 46, five from 47 on.
  EXPECT_FLOAT_EQ(v46.d().zoneStandards[2].Fs4[12][18], .292f);
  // The two-line layout of v46 stores no window areas, so Aw stays default-constructed.
  EXPECT_EQ(v46.d().zones[2].Aw, PerOrientation{});
  const Opened v47 = open(fixture("v47.do"), folder);
  ASSERT_TRUE(v47.outcome.ok) << v47.outcome.message;
  // Values of the five-line layout of v47, including the project's QTnetOri, land at orientation
  // 18.
  EXPECT_FLOAT_EQ(v47.d().zones[1].WinShare[18], 18.11f);
  EXPECT_FLOAT_EQ(v47.d().project.QTnetOri[18], 22.5f);
  EXPECT_FLOAT_EQ(v47.d().zoneStandards[1].Fs4[12][18], .392f);
}

TEST(OldVersion, AHeatingSectionEndsTheReading) {
  test::TempDir folder;
  for (const char* file : {"v40.do", "v43.do"}) {
    SCOPED_TRACE(file);
    const Opened o = open(fixture(file), folder);
    ASSERT_TRUE(o.outcome.ok) << o.outcome.message;
    // The count where horizons are counted now counts heating entries in these files.
    EXPECT_EQ(o.d().project.nHorizons, 1);
    EXPECT_EQ(o.d().horizons[1].Titel, "");
  }
  // Under any other title the heating data would be read as a horizon profile.
  const Opened renamed = open(variant(folder, "v43.do", "HEIZUNG", "HORIZONTGRAFIK"), folder);
  // Reading the heating entries as a horizon profile makes the open fail.
  EXPECT_FALSE(renamed.outcome.ok);
}

TEST(OldVersion, FilesMayEndAfterTheZonesOrAfterTheVentilation) {
  test::TempDir folder;
  const Opened zonesOnly = open(fixture("v55-zones-only.do"), folder);
  ASSERT_TRUE(zonesOnly.outcome.ok) << zonesOnly.outcome.message;
  EXPECT_EQ(zonesOnly.d().zones[1].Nubez, "Wohnen");
  EXPECT_FLOAT_EQ(zonesOnly.d().zoneStandards[1].Fs4[12][18], .992f);
  EXPECT_EQ(zonesOnly.d().envelopeRows[0].Bemt, "Süd");
  // A file that ends after the zones still opens, keeps its volumes valid and gets its short name.
  EXPECT_EQ(zonesOnly.d().project.VolumValid, flagTrue);
  EXPECT_EQ(zonesOnly.d().project.ShortName, "v55-zones-only");

  const Opened ventilation = open(fixture("v46.do"), folder);
  ASSERT_TRUE(ventilation.outcome.ok) << ventilation.outcome.message;
  // A file that ends after the ventilation keeps its one ventilation entry.
  EXPECT_EQ(ventilation.d().project.nVentilation, 1);
}

TEST(OldVersion, HorizonPointsFollowTheStoredAzimuthIndexes) {
  test::TempDir folder;
  const Opened o = open(fixture("v51.do"), folder);
  ASSERT_TRUE(o.outcome.ok) << o.outcome.message;
  const HorizonProfile& h = o.d().horizons[1];
  EXPECT_EQ(h.Titel, "Nachbarhaus Süd");
  EXPECT_EQ(h.Ori, 4);
  EXPECT_FLOAT_EQ(h.AlphaMean, 12.5f);
  EXPECT_FLOAT_EQ(h.Fs, .82f);
  EXPECT_FLOAT_EQ(h.Alpha[1], 21.8f);
  // Points the file skips stay zero, so values are placed by their stored azimuth and not by their
  // order.
  EXPECT_FLOAT_EQ(h.Alpha[2], 0);  // skipped by the file
  EXPECT_FLOAT_EQ(h.Hhor[89], 9);
  EXPECT_FLOAT_EQ(h.DistHor[90], 15);
  // Beyond the last stored azimuth, values stay zero.
  EXPECT_FLOAT_EQ(h.Alpha[91], 0);
}

TEST(OldVersion, BrokenFilesReportTheErrorAndSkipTheAdjustments) {
  struct Case {
    const char* what;
    std::function<std::string(const test::TempDir&)> make;
    // Compared against the German text of the description.
    std::optional<BiText> description;  // nullopt: any description
    // Checks run on the state left after the failure; nullptr means none.
    std::function<void(const ProjectData&)> notAdjusted;
    const char* where = "";  // where reading stopped, as the message says it
  };
  const Case cases[] = {
      {"missing file", [](const test::TempDir& dir) { return dir.file("fehlt.do"); },
       fileErrors::notFound, nullptr},
      {"empty file", [](const test::TempDir& dir) { return dir.write("leer.do", ""); },
       fileErrors::pastEnd, nullptr, " (Zeile 1)"},
      {"binary",
       [](const test::TempDir& dir) {
         // Bytes with embedded zeros; the length taken from sizeof minus one keeps all of them but
         // the terminator, which a constructor from a plain char pointer would cut at the first
         // zero.
         const char png[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe";
         return dir.write("bild.do", std::string(png, sizeof png - 1));
       },
       std::nullopt, nullptr},
      {"cut in the components",
       [](const test::TempDir& dir) { return cutBefore(dir, "v40.do", "4\r\nBoden"); },
       fileErrors::pastEnd,
       [](const ProjectData& d) {
         EXPECT_EQ(d.components[2].Wahl, 1);
         EXPECT_EQ(d.components[3].Wahl, 4);
         EXPECT_EQ(d.components[1].Valid, flagTrue);
         EXPECT_EQ(d.project.Obj[2], "Zeile 2");
       },
       " (Zeile 53, Abschnitt BAUTEILE)"},
      {"cut in the zones",
       [](const test::TempDir& dir) { return cutBefore(dir, "v42.do", "Oriab"); },
       fileErrors::pastEnd,
       [](const ProjectData& d) {
         EXPECT_EQ(d.project.Obj[2], "Zeile 2");
         // Lvrb keeps the stored 7.7 and component 3 keeps its validity, whereas a successful open
         // of v42 clears both project flags and the validity of ground components.
         EXPECT_EQ(d.project.Obj[29], "");
         EXPECT_FLOAT_EQ(d.components[2].Lvrb, 7.7f);
         EXPECT_EQ(d.components[3].Valid, flagTrue);
         EXPECT_EQ(d.project.Valid, flagTrue);
         EXPECT_EQ(d.project.VolumValid, flagTrue);
       },
       " (Zeile 205, Abschnitt NUTZUNGSZONEN)"},
      {"cut in the buffer zones",
       [](const test::TempDir& dir) { return cutBefore(dir, "v46.do", "Wintergarten"); },
       fileErrors::pastEnd,
       [](const ProjectData& d) {
         // The factor stays .9 unmapped, and the file's own standard stays even though
         // Standard-d.txt lies in the folder.
         EXPECT_FLOAT_EQ(d.zoneStandards[1].dTi, .9f);
         EXPECT_EQ(d.standard.CategoryName[0], "SIA 380/1:2001 Standardnutzung");
       },
       " (Zeile 467, Abschnitt PUFFERZONEN)"},
      {"cut in a horizon",
       [](const test::TempDir& dir) { return cutBefore(dir, "v51.do", "90,15,9"); },
       fileErrors::pastEnd, nullptr, " (Zeile 508, Abschnitt HORIZONTGRAFIK)"},
      {"letter in a number",
       [](const test::TempDir& dir) { return variant(dir, "v51.do", "1180.1,", "11B0.1,"); },
       fileErrors::typeMismatch, [](const ProjectData& d) { EXPECT_EQ(d.project.Valid, flagTrue); },
       " (Zeile 147, Abschnitt EINZELDATEN)"},
      {"density beyond 16 bits",
       [](const test::TempDir& dir) {
         // 40000 exceeds 32767, the largest 16-bit signed value, so the read overflows.
         return variant(dir, "v55-zones-only.do", "\"Lehm\",1600", "\"Lehm\",40000");
       },
       fileErrors::overflow, nullptr, " (Zeile 8, Abschnitt BAUSTOFF-KATALOG)"},
      {"eight zones",
       [](const test::TempDir& dir) {
         // Anchored on a whole line, so only its first value changes from 1 to 8.
         return variant(dir, "v55-zones-only.do", "\r\n1,0,0,0,0,0,0,4\r\n",
                        "\r\n8,0,0,0,0,0,0,4\r\n");
       },
       fileErrors::outOfRange, nullptr, " (Zeile 137, Abschnitt EINZELDATEN)"},
      {"ten layers",
       [](const test::TempDir& dir) {
         return variant(dir, "v42.do", "\r\n2,0,0,0,0,0,0,0,0\r\n", "\r\n10,0,0,0,0,0,0,0,0\r\n");
       },
       fileErrors::outOfRange, nullptr, " (Zeile 37, Abschnitt BAUTEILE)"},
      {"component 151",
       [](const test::TempDir& dir) { return variant(dir, "v51.do", "\r\n51\r\n", "\r\n151\r\n"); },
       fileErrors::outOfRange, nullptr, " (Zeile 61, Abschnitt BAUTEILE)"},
      {"azimuth 181",
       [](const test::TempDir& dir) { return variant(dir, "v51.do", "\r\n180,0,", "\r\n181,0,"); },
       fileErrors::outOfRange, nullptr, " (Zeile 509, Abschnitt HORIZONTGRAFIK)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh folder with the German standard file per case, so a reread that should be skipped
    // would show up in the checks.
    test::TempDir folder;
    folder.write("Standard-d.txt", programStandard("Programm-Standard"));
    const std::string path = c.make(folder);
    const Opened o = open(path, folder);
    EXPECT_FALSE(o.outcome.ok);
    // German prefix because open() defaults to language 0.
    const std::string prefix = "Fehler beim Öffnen von " + path + ": ";
    if (c.description) {
      // Exact message: prefix, German description and the position, which is empty for a missing
      // file.
      EXPECT_EQ(o.outcome.message, prefix + c.description->get(0) + c.where);
    } else {
      // rfind with position 0 tests whether the message starts with the prefix; the next line
      // demands some text after it.
      EXPECT_EQ(o.outcome.message.rfind(prefix, 0), 0u) << o.outcome.message;
      EXPECT_GT(o.outcome.message.size(), prefix.size());
    }
    // A failed open leaves name, path and the modified flag as open() set them before reading.
    EXPECT_EQ(o.d().project.ShortName, "");
    EXPECT_EQ(o.state->app.FilePath, "");
    EXPECT_EQ(o.state->app.Modified, flagTrue);
    if (c.notAdjusted) c.notAdjusted(o.d());
  }
}

}  // namespace
}  // namespace orva

namespace orva {
namespace {

// Old files get their glass edge length computed; sizes no window has must not store infinity.
TEST(OldVersion, AGlassEdgeBeyondASingleIsAnOpenError) {
  test::TempDir folder;
  std::string text = test::readBytes(fixture("v42.do"));
  // The tag ORVA-S-41 makes reading compute the glass edge length, which v42 would keep as stored.
  text = "ORVA-S-41" + text.substr(text.find("\r\n"));
  const std::string window = "1.1,1.2,1.5,2,1.6,.25,.06,7.7";
  // 3E+38 is close to the largest float, about 3.4E+38, so a length derived from two such sizes
  // can exceed it.
  text.replace(text.find(window), window.size(), "1.1,3E+38,3E+38,2,1.6,.25,.06,7.7");
  const std::string path = folder.write("riesig.do", text);
  const Opened o = open(path, folder);
  EXPECT_FALSE(o.outcome.ok);
  // This message carries no position, unlike the errors at 684 to 733.
  EXPECT_EQ(o.outcome.message, "Fehler beim Öffnen von " + path + ": Überlauf");
  // Checks every component, including those not yet read, so no infinite length may be left behind
  // after the error.
  for (const Component& c : o.state->data.components) EXPECT_TRUE(std::isfinite(c.Lvrb));
}

}  // namespace
}  // namespace orva

namespace orva {
namespace {

// Saving a newer file as version 55 would silently drop what the newer version holds.
TEST(OldVersion, NewerVersionsAreRefusedInBothLanguages) {
  test::TempDir folder;
  const std::string text = test::readBytes(fixture("v55-zones-only.do"));
  // A higher number, a three-digit number and a different prefix are all refused.
  for (const char* tag : {"ORVA-S-56", "ORVA-S-999", "SOVIK-S-60"}) {
    SCOPED_TRACE(tag);
    // Every tag writes the same file, which overwrites the previous one.
    const std::string path = folder.write("neu.do", tag + text.substr(text.find("\r\n")));
    const Opened de = open(path, folder);
    EXPECT_FALSE(de.outcome.ok);
    EXPECT_EQ(de.outcome.message,
              "Fehler beim Öffnen von " + path +
                  ": Die Datei wurde von einer neueren Programmversion geschrieben (Zeile 1)");
    // The refused file leaves no path behind.
    EXPECT_EQ(de.state->app.FilePath, "");
    const Opened fr = open(path, folder, 1);
    // Only the description and the position word change with the language; the prefix stays
    // German.
    EXPECT_EQ(fr.outcome.message, "Fehler beim Öffnen von " + path +
                                      ": Le fichier a été écrit par une version plus récente du "
                                      "programme (ligne 1)");
  }
  // The same content under ORVA-S-55 opens, so the refusal comes from the tag alone.
  const std::string current = folder.write("v55.do", "ORVA-S-55" + text.substr(text.find("\r\n")));
  EXPECT_TRUE(open(current, folder).outcome.ok);
}

TEST(OldVersion, TheErrorPositionIsInTheChosenLanguage) {
  test::TempDir folder;
  const std::string path = cutBefore(folder, "v40.do", "4\r\nBoden");
  // The position words are French, while the section name BAUTEILE stays as the file writes it.
  EXPECT_EQ(open(path, folder, 1).outcome.message,
            "Fehler beim Öffnen von " + path +
                ": Tentative de lecture après la fin du fichier (ligne 53, section BAUTEILE)");
}

}  // namespace
}  // namespace orva
