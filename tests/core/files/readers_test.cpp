// The three readers start-up needs: settings, material catalog and usage standard.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "files/catalogfile.h"
#include "files/settingsfile.h"
#include "files/standardfile.h"
#include "tempdir.h"

namespace orva {
namespace {

// Line by line: a first line that yields language 1, two font lines (name, bold flag, size),
// margins, page length, two quoted folders, two kept free lines, then twelve address lines,
// Arpv[0] to Arpv[11]. The single byte \xFC comes back as "ü" in "Müller", and the save writes it
// back as that same byte.
const std::string settingsText =
    "0,1\r\n\"DejaVu Sans Mono\",#FALSE#,10\r\n\"DejaVu Serif\",#TRUE#,12.5\r\n2,5\r\n10.5\r\n"
    "\"/home/a/proj/\"\r\n\"/home/a/sovik/\"\r\nfree line 8\r\n\r\nArchitekt AG\r\nM\xFCller\r\n"
    "Bahnhofstr. 1\r\n031 111\r\n\r\na@b.ch\r\nVerfasser\r\nMeier\r\nGasse 2\r\n031 222\r\n\r\n"
    "v@b.ch\r\n";

// Success is a value that tests false, and errors compare equal to fileErrors entries. Writing the
// read settings must reproduce the input exactly, blank lines included.
TEST(Settings, ReadsEveryLineAndWritesTheSameFileBack) {
  test::TempDir dir;
  const std::string path = dir.write("Usero.txt", settingsText);
  Settings s;
  std::int16_t language = 0;
  ASSERT_FALSE(ReadSettings(path, s, language));
  EXPECT_EQ(language, 1);
  EXPECT_EQ(s.Fona0, "DejaVu Sans Mono");
  EXPECT_EQ(s.Fobo0, flagFalse);
  EXPECT_EQ(s.Fosi0, 10);
  EXPECT_EQ(s.Fona1, "DejaVu Serif");
  EXPECT_EQ(s.Fobo1, flagTrue);
  EXPECT_EQ(s.Fosi1, 12.5f);
  EXPECT_EQ(s.Rando, 2);
  EXPECT_EQ(s.RandL, 5);
  EXPECT_EQ(s.Pglen, 10.5f);
  EXPECT_EQ(s.PathK, "/home/a/proj/");
  EXPECT_EQ(s.PathW, "/home/a/sovik/");
  EXPECT_EQ(s.KeptLines[0], "free line 8");
  EXPECT_EQ(s.KeptLines[1], "");
  EXPECT_EQ(s.Arpv[1], "Müller");
  EXPECT_EQ(s.Arpv[4], "");
  EXPECT_EQ(s.Arpv[11], "v@b.ch");

  const std::string copy = dir.file("copy.txt");
  ASSERT_FALSE(SaveSettings(copy, s, language));
  EXPECT_EQ(test::readBytes(copy), settingsText);
}

// A cut anywhere, even just before the address block, gives pastEnd. Text where a number is
// expected, or raw bytes, gives typeMismatch.
TEST(Settings, TruncatedOrGarbledFilesReportTheError) {
  struct Case {
    const char* what;
    std::string content;
    BiText expected;
  };
  const Case cases[] = {
      {"truncated", settingsText.substr(0, 60), fileErrors::pastEnd},
      {"no address lines", settingsText.substr(0, settingsText.find("Architekt")),
       fileErrors::pastEnd},
      {"text as margin", "0,0\r\n\"F\",#FALSE#,10\r\n\"G\",#TRUE#,12\r\nzwei,5\r\n",
       fileErrors::typeMismatch},
      {"binary", std::string("\x00\xFF\x01,\x80\x81", 6), fileErrors::typeMismatch},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings s;
    std::int16_t language = 0;
    EXPECT_EQ(ReadSettings(dir.write("Usero.txt", c.content), s, language), c.expected);
  }
}

// Title, two blank lines, a quoted column heading and a blank line come before the first entry. A
// file holding only the title fails with pastEnd.
const std::string catalogHead =
    "BAUSTOFF-KATALOG\r\n\r\n\r\n\"Code\",\"Baustoff\",\"rho[kg/m3]\",\"lamda[W/mK]\"\r\n\r\n";

// Each entry (code, name, density, lambda, remark) goes to the slot numbered by its code, and
// 1.5E-01 is read as 0.15. Reading stops at the first code above 1200, so the later entry with
// code 3 is never stored. Slot 5, absent from the file, keeps its previous entry, so the catalog
// is not cleared first.
TEST(Catalog, ReadsEntriesUntilTheEndOrACodeAbove1200) {
  test::TempDir dir;
  const std::string path = dir.write(
      "Baukat.txt", catalogHead +
                        "1,\"MAUERWERK\",0,0,\"\"\r\n2,\"Backstein\",1100,.44,\"SIA\"\r\n"
                        "1200,\"Letzter\",500,1.5E-01,\"\"\r\n1201,\"Zu gross\",1,1,\"\"\r\n"
                        "3,\"nach dem Ende\",1,1,\"\"\r\n");
  auto catalog = std::make_unique<Catalog>();
  (*catalog)[5] = {"Alt", 10, 1, ""};
  ASSERT_FALSE(ReadCatalog(path, *catalog));
  EXPECT_EQ((*catalog)[1].Name, "MAUERWERK");
  EXPECT_EQ((*catalog)[1].Rho, 0);
  EXPECT_EQ((*catalog)[2].Name, "Backstein");
  EXPECT_EQ((*catalog)[2].Rho, 1100);
  EXPECT_FLOAT_EQ((*catalog)[2].Lambda, 0.44f);
  EXPECT_EQ((*catalog)[2].Remark, "SIA");
  EXPECT_FLOAT_EQ((*catalog)[1200].Lambda, 0.15f);
  EXPECT_EQ((*catalog)[3].Name, "");  // after code 1201 nothing more is read
  EXPECT_EQ((*catalog)[5].Name, "Alt");
}

// A density of 99999 gives overflow rather than a type error, so the density field cannot hold it.
// A negative code is outOfRange.
TEST(Catalog, BrokenFilesReportTheError) {
  struct Case {
    const char* what;
    std::string content;
    BiText expected;
  };
  const Case cases[] = {
      {"no heading lines", "BAUSTOFF-KATALOG\r\n", fileErrors::pastEnd},
      {"entry cut short", catalogHead + "2,\"Backstein\",1100", fileErrors::pastEnd},
      {"density as text", catalogHead + "2,\"Backstein\",schwer,.44,\"\"\r\n",
       fileErrors::typeMismatch},
      {"negative code", catalogHead + "-4,\"X\",1,1,\"\"\r\n", fileErrors::outOfRange},
      {"density too large", catalogHead + "2,\"X\",99999,1,\"\"\r\n", fileErrors::overflow},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto catalog = std::make_unique<Catalog>();
    EXPECT_EQ(ReadCatalog(dir.write("Baukat.txt", c.content), *catalog), c.expected);
  }
}

// A usage-standard file with `codes` + 1 limit codes; category c has the values c*100 + v.
std::string standardText(int codes, const std::string& unit = "kWh") {
  std::string s = "SIA 380/1:2016 Test\r\n" + unit + "\r\n";
  for (int i = 1; i < 8; ++i) s += "Kopf " + std::to_string(i) + "\r\n";
  for (int i = 0; i < 16; ++i) s += std::to_string(i) + ".5\r\n";
  s += std::to_string(codes) + "\r\n";
  for (int c = 1; c <= 13; ++c) {
    s += std::to_string(c) + ",\"Kategorie " + std::to_string(c) + "\"\r\n";
    for (int v = 0; v < 16; ++v) s += (v ? "," : "") + std::to_string(c * 100 + v);
    s += "\r\n";
  }
  for (int k = 0; k <= codes; ++k) {
    s += std::to_string(k) + ",\"U" + std::to_string(k) + "neu\"," + std::to_string(k) +
         ".25,.5\r\n";
  }
  return s;
}

// Reading 10 codes and then 3 into the same object must clear codes 4 and up, so nothing from the
// longer file survives. The first line lands in CategoryName[0], the unit in HeaderLine[0] and the
// headings in HeaderLine[1] to [7]. CategoryValue is indexed [value][category]: value 15 of
// category 13 is 13*100+15 = 1315.
TEST(Standard, ReadsTheWholeFileAndClearsTheCodesBeyondItsLast) {
  test::TempDir dir;
  auto standard = std::make_unique<UsageStandard>();
  ASSERT_FALSE(ReadStandard(dir.write("a.txt", standardText(10)), *standard));
  ASSERT_FALSE(ReadStandard(dir.write("b.txt", standardText(3)), *standard));
  EXPECT_EQ(standard->CategoryName[0], "SIA 380/1:2016 Test");
  EXPECT_EQ(standard->HeaderLine[0], "kWh");
  EXPECT_EQ(standard->HeaderLine[7], "Kopf 7");
  EXPECT_EQ(standard->Const[0], 0.5f);
  EXPECT_EQ(standard->Const[15], 15.5f);
  EXPECT_EQ(standard->nLimitCodes, 3);
  EXPECT_EQ(standard->CategoryName[13], "Kategorie 13");
  EXPECT_EQ(standard->CategoryValue[0][1], 100);
  EXPECT_EQ(standard->CategoryValue[15][13], 1315);
  EXPECT_EQ(standard->LimitName[3], "U3neu");
  EXPECT_EQ(standard->LimitValue[0][3], 3.25f);
  EXPECT_EQ(standard->LimitValue[1][3], 0.5f);
  for (int k = 4; k <= limitCodeMax; ++k) {
    EXPECT_EQ(standard->LimitName[k], "");
    EXPECT_EQ(standard->LimitValue[0][k], 0);
    EXPECT_EQ(standard->LimitValue[1][k], 0);
  }
}

// "Kategorie 5" is 11 characters, so +12 cuts the text right after its closing quote. Category 5's
// name is stored, its values are missing, and category 13 keeps its earlier text: an error clears
// nothing.
TEST(Standard, AnErrorKeepsWhatWasReadAndThePreviousRest) {
  test::TempDir dir;
  auto standard = std::make_unique<UsageStandard>();
  standard->CategoryName[13] = "vorher";
  const std::string full = standardText(3);
  const std::string cut = full.substr(0, full.find("Kategorie 5") + 12);
  EXPECT_EQ(ReadStandard(dir.write("cut.txt", cut), *standard), fileErrors::pastEnd);
  EXPECT_EQ(standard->CategoryName[0], "SIA 380/1:2016 Test");
  EXPECT_EQ(standard->CategoryName[5], "Kategorie 5");
  EXPECT_EQ(standard->CategoryName[13], "vorher");
}

// With too many limit codes the count is rejected before it is stored, so nLimitCodes stays 0.
TEST(Standard, TooManyLimitCodesIsAnErrorAndNotStored) {
  test::TempDir dir;
  auto standard = std::make_unique<UsageStandard>();
  EXPECT_EQ(ReadStandard(dir.write("x.txt", standardText(51)), *standard), fileErrors::outOfRange);
  EXPECT_EQ(standard->nLimitCodes, 0);
}

}  // namespace
}  // namespace orva
