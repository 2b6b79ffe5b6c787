// The lookup tables: list lines, the values callers cut from a chosen line, the angle calculator.
#include "components/lookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tempdir.h"
#include "text/utf8.h"

namespace orva {
namespace {

// component() sets B to 1, so type lines show 1.00 unless a test changes B.
class Lookup : public ::testing::Test {
 protected:
  Lookup() : state(std::make_unique<ProgramState>()) {}

  Component& component(int i, const std::string& name, int wahl, float u) {
    Component& c = state->data.components[i];
    c.Bauteilbez = name;
    c.Wahl = static_cast<std::int16_t>(wahl);
    c.U = u;
    c.B = 1;
    return c;
  }

  std::unique_ptr<ProgramState> state;
};

// The words must match exactly, case included. An unknown or lowercase word gives nullopt.
TEST_F(Lookup, RequestWords) {
  EXPECT_EQ(LookupRequestOf("Fs1"), LookupRequest::Fs1);
  EXPECT_EQ(LookupRequestOf("Fs23"), LookupRequest::Fs23);
  EXPECT_EQ(LookupRequestOf("Codes"), LookupRequest::Codes);
  EXPECT_EQ(LookupRequestOf("AequiDick"), LookupRequest::AequiDick);
  EXPECT_EQ(LookupRequestOf("Arten"), LookupRequest::Arten);
  EXPECT_EQ(LookupRequestOf("VonMultiCodes"), std::nullopt);
  EXPECT_EQ(LookupRequestOf("codes"), std::nullopt);
}

// Each material entry is name, density, conductivity and remark.
TEST_F(Lookup, MaterialCodesListCodeNameDensityConductivityAndRemark) {
  auto& m = state->data.materials;
  m[1] = {"Mauerwerk", 0, 0, ""};
  m[12] = {"Beton", 2400, 2.3f, "armiert"};
  m[13] = {"Wärmedämmung EPS", 20, 0.038f, ""};
  m[14] = {std::string(60, 'N'), 1, 0.5f, "lang"};
  m[1200] = {"Luft -'-", 1, 0, "Luftschicht"};

  // In a line the code is right-aligned in 4 places. The name is padded with dots to 50
  // characters, and a 60-character name is cut to 50. Density takes 4 places, conductivity takes 8
  // with three decimals, then two spaces and the remark follow. Entry 1, with density and
  // conductivity both 0, comes out as its name alone.
  const std::vector<std::string> lines = MaterialCodeLines(state->data);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Mauerwerk");  // a heading of the catalog, without code
  EXPECT_EQ(lines[1], "  12 Beton" + std::string(45, '.') + "2400   2.300  armiert");
  // Umlauts count as one character each, so the columns stay aligned.
  EXPECT_EQ(lines[2], "  13 Wärmedämmung EPS" + std::string(34, '.') + "  20   0.038  ");
  EXPECT_EQ(lines[3], "  14 " + std::string(50, 'N') + "   1   0.500  lang");
  EXPECT_EQ(lines[4], "1200 Luft -'-" + std::string(42, '.') + "   1   0.000  Luftschicht");

  // The code is the line's leading number, so a heading line gives 0.
  EXPECT_EQ(MaterialCodeOfLine(lines[0]), 0);
  EXPECT_EQ(MaterialCodeOfLine(lines[1]), 12);
  EXPECT_EQ(MaterialCodeOfLine(lines[4]), 1200);
}

// Only Wahl 5 components of ground type 0, 1 or 2 are listed. The type 3 wall and the Wahl 0
// ceiling are left out.
TEST_F(Lookup, EquivalentThicknessesListOnlyGroundFloors) {
  const struct {
    int i;
    const char* name;
    int wahl, groundType;
  } components[] = {
      {3, "Bodenplatte", 5, 0},
      {4, "Kellerwand", 5, 3},
      {5, "Boden mit Randdämmung waagrecht", 5, 1},
      {6, "Decke", 0, 0},
      {9, "Boden senkrecht", 5, 2},
  };
  for (const auto& k : components) {
    Component& c = component(k.i, k.name, k.wahl, 0.3f);
    c.GroundType = static_cast<std::int16_t>(k.groundType);
    c.Lbo = 10;
    c.Bbo = 8;
    c.Peri = 36;
    c.Deq = 5.64f;
    c.Zue = 1.5f;
  }
  state->data.components[9].Lbo = 123.456f;
  state->data.components[9].Deq = 12.345f;

  // The columns are the number (3), the name cut to 25 characters, L (7), B (6), P (6, one
  // decimal), then df and z (6 each), 60 characters in all. 123.456 shows as 123.46 and Deq 12.345
  // as 12.35.
  const std::vector<std::string> lines = EquivalentThicknessLines(state->data);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "  3 Bodenplatte                10.00  8.00  36.0  5.64  1.50");
  EXPECT_EQ(lines[1], "  5 Boden mit Randdämmung waa  10.00  8.00  36.0  5.64  1.50");
  EXPECT_EQ(lines[2], "  9 Boden senkrecht           123.46  8.00  36.0 12.35  1.50");

  for (const std::string& line : lines) EXPECT_EQ(Utf8Length(line), 60u);
  // df and z are cut back out of the chosen line, so the caller gets the rounded 12.35 rather than
  // the stored 12.345.
  const FloorThickness chosen = FloorThicknessOfLine(lines[2]);
  EXPECT_FLOAT_EQ(chosen.df, 12.35f);
  EXPECT_FLOAT_EQ(chosen.z, 1.5f);
}

// Every component with a nonzero U is listed, negative values included, and component 5 with U 0
// is not. The name takes 36 characters. An L (Wahl 3) or P (Wahl 4) appears just before U, and the
// g column appears only for the window with g 0.5.
TEST_F(Lookup, ComponentTypesListEveryComponentWithAValue) {
  component(1, "Aussenwand", 0, 0.25f);
  component(2, "Fenster", 1, 1.1f).g = 0.5f;
  component(3, "Balkonplatte", 3, 0.3f).B = 0.8f;
  component(4, "Stützen", 4, 0.15f);
  component(5, "ohne Wert", 0, 0);
  component(10, "Dach mit einem sehr langen Namen der abgeschnitten wird", 2, -0.5f);

  const std::vector<std::string> lines = ComponentTypeLines(state->data);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "  1 Aussenwand" + std::string(26, ' ') + "    0.25  1.00");
  EXPECT_EQ(lines[1], "  2 Fenster" + std::string(29, ' ') + "    1.10  1.00  0.50");
  EXPECT_EQ(lines[2], "  3 Balkonplatte" + std::string(24, ' ') + " L  0.30  0.80");
  EXPECT_EQ(lines[3], "  4 Stützen" + std::string(29, ' ') + " P  0.15  1.00");
  EXPECT_EQ(lines[4], " 10 Dach mit einem sehr langen Namen der   -0.50  1.00");

  // The number is read from the start of the line, so " 10" gives 10.
  EXPECT_EQ(ComponentNumberOfLine(lines[0]), 1);
  EXPECT_EQ(ComponentNumberOfLine(lines[4]), 10);
}

// A shading table as the program ships it: headings, then the angle in characters 1..4 and the
// factors S, SE/SW, E/W, NE/NW, N in 6-character fields from characters 17, 25, 33, 41, 49.
std::string shadingRow(int angle, double s, double se, double e, double ne, double n) {
  // The formatted row is 4 + 12 + 6 + 4 * 8 = 54 characters, which fits the 80-byte buffer.
  char row[80];
  std::snprintf(row, sizeof row, "%4d%12s%6.2f  %6.2f  %6.2f  %6.2f  %6.2f", angle, "", s, se, e,
                ne, n);
  return row;
}

std::string shadingFile(int rows, int headings = 4) {
  std::string text;
  for (int h = 1; h <= headings; ++h)
    text += "Verschattung Horizont Zeile " + std::to_string(h) + "\r\n";
  for (int r = 0; r < rows; ++r) {
    text += shadingRow(r * 5, 1 - r * 0.01, 0.99 - r * 0.01, 0.9, 0.8, 0.7) + "\r\n";
  }
  return text;
}

TEST_F(Lookup, ShadingTableListsLinesFiveToFifty) {
  test::TempDir dir;
  struct Case {
    const char* name;
    int rows;
    std::size_t listed;
  };
  const Case cases[] = {
      {"eight rows", 8, 8},
      {"no rows", 0, 0},
      {"46 rows fill the list", 46, 46},
      {"rows after line 50 are left out", 60, 46},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const std::string path = dir.write("a_Fs.hlp", shadingFile(k.rows));
    std::optional<BiText> failure;
    const std::vector<std::string> lines = ShadingTableLines(path, failure);
    EXPECT_EQ(failure, std::nullopt);
    ASSERT_EQ(lines.size(), k.listed);
    // Each listed line must equal the row without its CR LF.
    for (std::size_t r = 0; r < lines.size(); ++r) {
      EXPECT_EQ(lines[r],
                shadingRow(static_cast<int>(r) * 5, 1 - r * 0.01, 0.99 - r * 0.01, 0.9, 0.8, 0.7));
    }
  }
}

// The factor is the number in the S field. A line with no number there gives 0.
TEST_F(Lookup, ChosenShadingLineGivesTheSouthFactor) {
  EXPECT_FLOAT_EQ(ShadingFactorOfLine(shadingRow(25, 0.85, 0.8, 0.7, 0.6, 0.5)), 0.85f);
  EXPECT_FLOAT_EQ(ShadingFactorOfLine(shadingRow(0, 1, 1, 1, 1, 1)), 1.0f);
  EXPECT_FLOAT_EQ(ShadingFactorOfLine("Winkel"), 0.0f);
}

// A missing file and a file that ends before the headings are read both return no lines and set a
// German and French failure text.
TEST_F(Lookup, ShadingTableFailuresKeepWhatWasRead) {
  test::TempDir dir;
  std::optional<BiText> failure;
  EXPECT_TRUE(ShadingTableLines(dir.file("a_Fs.hlp"), failure).empty());
  EXPECT_EQ(failure, (BiText{"Fehler Datei nicht gefunden", "Fehler Fichier introuvable"}));

  failure.reset();
  const std::string shortFile = dir.write("short.hlp", "Titel\r\nZeile 2\r\n");
  EXPECT_TRUE(ShadingTableLines(shortFile, failure).empty());
  EXPECT_EQ(failure, (BiText{"Fehler Einlesen hinter Dateiende",
                             "Fehler Tentative de lecture après la fin du fichier"}));
}

// Language 0 lists a_Fs.hlp (3 rows) and language 1 lists "a Fs.hlp" (5 rows), both from
// programFolder. Fs1 and Fs23 list the same lines without headings and at left position 0; only
// Fs23 turns on the angle calculator.
TEST_F(Lookup, EachLanguageListsItsOwnShadingTableFromTheProgramFolder) {
  test::TempDir dir;
  dir.write("a_Fs.hlp", shadingFile(3));
  dir.write("a Fs.hlp", shadingFile(5));
  state->programFolder = dir.path().string();
  const struct {
    std::int16_t language;
    std::size_t listed;
    const char* caption;
  } cases[] = {{0, 3, "Verschattungsfaktoren"}, {1, 5, "Facteurs d'ombrage"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.language);
    state->Language = k.language;
    for (LookupRequest request : {LookupRequest::Fs1, LookupRequest::Fs23}) {
      const LookupList list = BuildLookupList(*state, request);
      EXPECT_EQ(list.lines.size(), k.listed);
      EXPECT_EQ(list.failure, std::nullopt);
      EXPECT_EQ(state->text(list.caption), k.caption);
      EXPECT_TRUE(list.headings.empty());
      EXPECT_EQ(list.angleCalculator, request == LookupRequest::Fs23);
      EXPECT_EQ(list.defaultLeft, 0);
    }
  }
}

// Only the German table exists here, so the French list is empty and a failure is reported.
TEST_F(Lookup, FrenchListDoesNotFallBackOnTheGermanTable) {
  test::TempDir dir;
  dir.write("a_Fs.hlp", shadingFile(3));
  state->programFolder = dir.path().string();
  state->Language = 1;
  const LookupList list = BuildLookupList(*state, LookupRequest::Fs1);
  EXPECT_TRUE(list.lines.empty());
  ASSERT_TRUE(list.failure);
  EXPECT_EQ(list.failure->fr, "Fehler Fichier introuvable");
}

// The list shows lines 5 to 50: whatever the shipped tables hold below line 50 is never seen.
TEST(ShippedShadingList, EveryLineOfBothTablesIsListed) {
  // The shipped tables sit in the data folder two levels above ORVA_TEST_DATA. Counting '\n' gives
  // their line count, and listed equal to that count minus 4 means every line after the headings
  // is shown.
  const std::filesystem::path data =
      std::filesystem::path(ORVA_TEST_DATA).parent_path().parent_path() / "data";
  for (const char* name : {"a_Fs.hlp", "a Fs.hlp"}) {
    SCOPED_TRACE(name);
    std::optional<BiText> failure;
    const std::vector<std::string> listed = ShadingTableLines((data / name).string(), failure);
    EXPECT_EQ(failure, std::nullopt);
    const std::string bytes = test::readBytes((data / name).string());
    std::size_t lineCount = 0;
    for (char ch : bytes) lineCount += ch == '\n' ? 1 : 0;
    // More than 17 lines guarantees that listed[5] and listed[6] below exist.
    ASSERT_GT(lineCount, 17u);
    EXPECT_EQ(listed.size(), lineCount - 4);
    // The horizon rows stay where the list's callers cut the factor: line 10 is angle 0.
    EXPECT_FLOAT_EQ(ShadingFactorOfLine(listed[5]), 1.0f);
    EXPECT_FLOAT_EQ(ShadingFactorOfLine(listed[6]), 0.96f);
  }
}

// An empty programFolder gives an empty list and the German not-found text.
TEST_F(Lookup, MissingShadingTableIsReportedAsAFailure) {
  test::TempDir dir;
  state->programFolder = dir.path().string();
  const LookupList list = BuildLookupList(*state, LookupRequest::Fs1);
  EXPECT_TRUE(list.lines.empty());
  ASSERT_TRUE(list.failure);
  EXPECT_EQ(list.failure->de, "Fehler Datei nicht gefunden");
}

// Codes has two headings, offers to define a material and opens at left position 5040. AequiDick
// lists nothing because no ground floor exists. Arten lists the one wall, and none of these three
// turns on the angle calculator.
TEST_F(Lookup, OtherTablesHaveTheirHeadingsAndOpenRightOfTheEditor) {
  state->data.materials[5] = {"Kalk", 1800, 0.87f, ""};
  component(1, "Wand", 0, 0.2f);
  const LookupList codes = BuildLookupList(*state, LookupRequest::Codes);
  ASSERT_EQ(codes.headings.size(), 2u);
  EXPECT_EQ(codes.headings[0].fr,
            "Code Matériau                                           rho   lamda");
  EXPECT_EQ(codes.headings[1].de,
            "                                                      kg/m3    W/mK");
  EXPECT_TRUE(codes.defineMaterial);
  EXPECT_EQ(codes.lines.size(), 1u);
  EXPECT_EQ(codes.defaultLeft, 5040);

  const LookupList floors = BuildLookupList(*state, LookupRequest::AequiDick);
  EXPECT_EQ(floors.caption.fr, "Planchers en contact avec le sol ISO 13370");
  ASSERT_EQ(floors.headings.size(), 1u);
  EXPECT_EQ(floors.headings[0].de, "Art  Bauteil                   L[m]  B[m]  P[m]  df[m]  z[m]");
  EXPECT_TRUE(floors.lines.empty());
  EXPECT_FALSE(floors.defineMaterial);

  const LookupList types = BuildLookupList(*state, LookupRequest::Arten);
  EXPECT_EQ(types.caption.de, "Bauteilarten");
  ASSERT_EQ(types.headings.size(), 1u);
  EXPECT_EQ(types.headings[0].fr, "Art  Elément                                 U     B     g");
  EXPECT_EQ(types.lines.size(), 1u);
  EXPECT_FALSE(types.angleCalculator);
}

// Spaces are skipped even between digits ("1 2" gives 12). D works as an exponent like E. A sign
// and one point are accepted. A comma or a letter ends the number, and text without a leading
// number gives 0.
TEST(LookupValue, ReadsTheLeadingNumberLikeBasicVal) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"  12", 12},   {"1 2", 12},  {"Maue", 0}, {"  0.95  ", 0.95}, {"-.5x", -0.5},
      {"1.5E2", 150}, {"2D1", 20},  {"", 0},     {"3.", 3},          {".", 0},
      {"7e", 7},      {"+4 kg", 4}, {"0,5", 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    EXPECT_DOUBLE_EQ(LeadingValue(k.text), k.value);
  }
}

TEST(AngleCalculator, SeriesMatchesTheArctangentAwayFromOne) {
  // Up to a ratio of 54.9 the series must agree with std::atan to 1e-8.
  for (double t : {0.0, 0.1, 0.5, 0.8, 1.3, 2.0, 10.0, 54.9}) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(ArctanSeries(t), std::atan(t), 1e-8);
  }
  // At 1 the alternating series converges slowly; 401 terms still give 45° to 0.04°.
  EXPECT_NEAR(ArctanSeries(1) * 180 / 3.14159265, 45, 0.04);
}

// The text is atan(a / b) in whole degrees, right-aligned in 3 places before the degree sign. 1/2
// gives 26.57°, shown as 27, and 0.1 gives 5.71°, shown as "  6°". Zero or negative a, zero b,
// unreadable input and the ratios 55 and 60 give an empty text. With ',' as the separator, "1,5"
// reads as 1.5.
TEST(AngleCalculator, ShowsTheAngleOfATypedRatio) {
  const struct {
    const char* a;
    const char* b;
    char separator;
    const char* shown;
  } cases[] = {
      {"1", "1", '.', " 45°"},  {"1", "2", '.', " 27°"},   {"3", "1", '.', " 72°"},
      {"54", "1", '.', " 89°"}, {"60", "1", '.', ""},      {"55", "1", '.', ""},
      {"0", "1", '.', ""},      {"1", "0", '.', ""},       {"-1", "1", '.', ""},
      {"x", "1", '.', ""},      {"1,5", "1", ',', " 56°"}, {"0.1", "1", '.', "  6°"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.a) + " / " + k.b);
    EXPECT_EQ(AngleText(k.a, k.b, k.separator), k.shown);
  }
}

}  // namespace
}  // namespace orva
