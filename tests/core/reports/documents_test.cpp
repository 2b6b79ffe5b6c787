// Rules of single documents that the sample projects do not show by themselves.
#include "reportfixture.h"
#include "text/utf8.h"

namespace orva::test {
namespace {

// Flattens every page of the writer into one list in page order, so that a search by line text
// does not depend on where the page breaks fell.
std::vector<std::string> lines(const TextPageWriter& writer) {
  std::vector<std::string> out;
  for (const auto& page : writer.pages()) out.insert(out.end(), page.begin(), page.end());
  return out;
}

// The first line that begins, after the left margin, with `start`.
std::string lineStarting(const std::vector<std::string>& all, const std::string& start) {
  for (const std::string& line : all) {
    // Columns 0 to 4 are the left margin, so the match starts at column 5, and lines of five
    // characters or fewer can never match. With start "  1  Aussenwand", for example, the wall row
    // is found whatever stands after its name.
    if (line.size() > 5 && line.compare(5, start.size(), start) == 0) return line;
  }
  // An empty result means no line matched, and the tests check this with .empty() or by comparing
  // against a whole expected line.
  return "";
}

// Every test built on this opens the same sample project and then applies shippedSettings. This
// keeps margins and page length equal between tests, so the column positions used below stay
// fixed.
std::unique_ptr<ProgramState> house(std::int16_t language = 0) {
  auto state = openExample("Einfamilienhaus.do", language);
  shippedSettings(state->settings);
  return state;
}

// printDoc returns false on success here. A true result fails the test but still returns the lines
// already written.
std::vector<std::string> print(ProgramState& state, Doc doc, int level) {
  PrintJob job = jobFor(state, level);
  TextPageWriter writer;
  EXPECT_FALSE(printDoc(state, job, doc, writer));
  return lines(writer);
}

// Level 1 prints the single-component verdicts. Against Umax 0.30, the wall at 0.304 passes and
// the door at 0.305 fails. The two copies with Wahl 3 pass at 0.30 but fail already at 0.301.
TEST(SingleComponentProof, VerdictsAllowHalfAUnitOfTheSecondDecimal) {
  auto state = house();
  Component& wall = state->data.components[1];
  wall.Umax[0] = 0.30f;
  wall.U = 0.304f;
  Component& door = state->data.components[7];
  door.Umax[0] = 0.30f;
  door.U = 0.305f;
  Component& bridge = state->data.components[8];
  // The bridge starts as a whole copy of the door, so only the fields set below differ from a
  // component that is already valid.
  bridge = state->data.components[7];
  bridge.Wahl = 3;
  bridge.Bauteilbez = "Balkonplatte";
  bridge.U = 0.30f;
  bridge.Umax[0] = 0.30f;
  Component& bridge2 = state->data.components[9];
  bridge2 = bridge;
  bridge2.Bauteilbez = "Sockel";
  bridge2.U = 0.301f;
  Component& free = state->data.components[10];
  // Component 3 is copied and then stripped of LimitCode and Umax. Its row therefore shows "- " in
  // the limit column and 0.00 at column 70.
  free = state->data.components[3];
  free.Bauteilbez = "Ohne Grenzwert";
  free.LimitCode = 0;
  free.Umax[0] = 0;
  const auto all = print(*state, Doc::Title, 1);
  // Column 87, counted in UTF-8 characters, holds the Ja/Nein verdict of each row.
  EXPECT_EQ(Utf8Mid(lineStarting(all, "  1  Aussenwand"), 87), "Ja");
  EXPECT_EQ(Utf8Mid(lineStarting(all, "  7  Haustür"), 87), "Nein");
  EXPECT_EQ(Utf8Mid(lineStarting(all, "  8  Balkonplatte"), 87), "Ja");
  EXPECT_EQ(Utf8Mid(lineStarting(all, "  9  Sockel"), 87), "Nein");
  const std::string line = lineStarting(all, " 10  Ohne Grenzwert");
  EXPECT_EQ(Utf8Mid(line, 37, 2), "- ");
  EXPECT_EQ(Utf8Mid(line, 70), "    0.00");
  // Two rows fail, so the summary line must end in "Nein".
  EXPECT_EQ(lineStarting(all, "Alle Bauteile erfüllen Anforderungen ?  "),
            "     Alle Bauteile erfüllen Anforderungen ?  Nein");
}

// A name of 70 characters does not fit beside its head. The head "Objekt" then stands alone and
// the name follows on the next line at the margin. The loop stops at the first such head, and if
// none is found the test fails.
TEST(SingleComponentProof, LongObjectNameStandsBelowItsHead) {
  auto state = house();
  const std::string name(70, 'x');
  state->data.project.Obj[0] = name;
  const auto all = print(*state, Doc::Title, -1);
  for (std::size_t i = 0; i + 1 < all.size(); ++i) {
    if (all[i] == "     Objekt") {
      EXPECT_EQ(all[i + 1], "     " + name);
      return;
    }
  }
  ADD_FAILURE() << "no head line \"Objekt\" alone";
}

// At level -1 the title document fits on one page, holds the energy figures and none of the proof
// sections, and ends with the footer. The rfind starts at size minus 2 to skip the final newline,
// so it finds the start of the last line.
TEST(SingleComponentProof, WithoutLevelOnlyTitleProjectAndFooter) {
  auto state = house();
  PrintJob job = jobFor(*state, -1);
  TextPageWriter writer;
  ASSERT_FALSE(PrintTitleDocument(*state, job, writer));
  ASSERT_EQ(writer.pages().size(), 1u);
  const std::string text = PagesText(writer);
  EXPECT_NE(text.find("KENNWERTE  ENERGIE"), std::string::npos);
  EXPECT_EQ(text.find("Einzelbauteilnachweis"), std::string::npos);
  EXPECT_EQ(text.find("Systemnachweis"), std::string::npos);
  EXPECT_EQ(text.substr(text.rfind("\n", text.size() - 2) + 1, 24), "     baluvent  ORVA-S-55");
}

TEST(SingleComponentProof, SignatureSpacingFollowsTheRoomLeft) {
  // Lines left -> empty lines before each signature: (k - 3) / 2 with halves to even, at most 7.
  const std::pair<double, int> cases[] = {{62, 7}, {17, 7}, {16.6, 7}, {8, 2}, {10, 4},
                                          {12, 4}, {4, 0},  {3, 0},    {1, 0}, {0, 0}};
  // Worked cases: 10 gives 3.5, which rounds to the even 4. 12 gives 4.5, which rounds to 4. 8
  // gives 2.5, which rounds to 2. 16.6 gives 6.8, which becomes 7. 62 is capped at 7. 4 gives 0.5,
  // which rounds to 0. The values 3, 1 and 0 also give 0.
  for (const auto& [left, spacing] : cases) EXPECT_EQ(SignatureSpacing(left), spacing) << left;
}

// A U-value below 0.3 takes three decimals (0.25 prints as 0.250). At 0.30 it keeps two decimals
// plus a space, so the column width does not change.
TEST(ComponentProtocol, ThreeDecimalsBelowPointThree) {
  auto state = house();
  state->data.components[1].U = 0.25f;
  state->data.components[3].U = 0.30f;
  const auto all = print(*state, Doc::Components, 2);
  EXPECT_EQ(lineStarting(all, "     U[W/m2K] = 0.250   b =").empty(), false);
  EXPECT_EQ(lineStarting(all, "     U[W/m2K] = 0.30    b =").empty(), false);
}

TEST(ComponentProtocol, TwoSectionsMissingConductivityAndAngles) {
  auto state = house();
  Component& roof = state->data.components[2];
  ASSERT_GT(roof.Fa1, 0);
  // Co[1][0] is the material code of the first layer of section 2. It indexes the material table
  // directly, and setting its Lambda to 0 leaves that layer without a conductivity.
  state->data.materials[std::size_t(roof.Co[1][0])].Lambda = 0;
  Component& window = state->data.components[4];
  window.Fs2 = 45;
  const auto all = print(*state, Doc::Components, 3);
  // The area shares print without a leading zero, as Plain does.
  EXPECT_EQ(lineStarting(all, "     Abschnitt 1"), "          Abschnitt 1   Flächenanteil .88 ");
  EXPECT_EQ(lineStarting(all, "     Abschnitt 2"), "          Abschnitt 2   Flächenanteil .12 ");
  const std::string layer = lineStarting(all, "     1    501");
  // The missing conductivity prints as dots at column 75 in place of a number.
  EXPECT_EQ(Utf8Mid(layer, 75, 5), " ....");
  // The shading factors print in one row, and the second one, set to 45, shows as an angle.
  EXPECT_NE(lineStarting(all, "     g(90°)   = 0.50").find("Fs1,2,3= 1.00  45° 1.00"),
            std::string::npos);
  // At level 3 the protocol has no closing line.
  for (const std::string& line : all)
    EXPECT_EQ(line.find("Ende Bauteile-Protokoll"), std::string::npos);
}

TEST(CatalogPrint, LongNamesContinueAndHeadingsKeepTheirRoom) {
  auto state = house();
  auto& materials = state->data.materials;
  // Clearing every material leaves only the two rows set below, so the search for code 2 cannot
  // hit any other row.
  for (Material& m : materials) m = Material{};
  const std::string name = std::string(50, 'a') + "bbbbbbbbbb";
  materials[1] = {"GRUPPE", 0, 0, ""};
  materials[2] = {name, 1200, 0.5f, "Bemerkung"};
  const auto all = print(*state, Doc::Catalog, 0);
  std::size_t at = 0;
  while (at < all.size() && all[at].rfind("       2 ", 0) != 0) ++at;
  ASSERT_LT(at + 1, all.size());
  EXPECT_EQ(all[at], "       2 " + std::string(50, 'a'));
  // The continuation line is indented nine columns and dotted out like a heading. It then takes
  // the density, the conductivity in Plain style (.5) and the remark.
  EXPECT_EQ(all[at + 1], std::string(9, ' ') + Dotted("bbbbbbbbbb") + "1200   .5     Bemerkung");
  // An empty catalog prints the title and the headings only.
  for (Material& m : materials) m = Material{};
  const auto empty = print(*state, Doc::Catalog, 0);
  // Even with no rows, the title and the column headings are still printed.
  EXPECT_FALSE(lineStarting(empty, "BAUSTOFF - KATALOG").empty());
  EXPECT_FALSE(lineStarting(empty, "Code  Baustoff").empty());
}

// With a single zone the protocol has no Total column and no per-zone headings. Only the word
// "Nutzungszonen" may appear.
TEST(HeatProtocol, OneZoneHasNoHeadingsAndValuesInTheZoneColumn) {
  auto state = house();
  const auto all = print(*state, Doc::Heat, 2);
  for (const std::string& line : all) {
    EXPECT_EQ(line.find("Total"), std::string::npos) << line;
    if (line.find("Nutzungszonen") == std::string::npos) {
      EXPECT_EQ(line.find("Nutzungszone"), std::string::npos) << line;
    }
  }
  // fcor and the design heat load in the zone 1 column: LM + 17 + 28.
  EXPECT_EQ(Utf8Mid(lineStarting(all, ".Temperaturfaktor"), 50, 7),
            FormatField(state->data.project.fcor, 7, 2));
  // At level 2 the protocol ends with its closing line and leaves out the constants table, which
  // level 3 adds.
  EXPECT_EQ(lineStarting(all, "Ende Heizwärme-Protokoll").empty(), false);
  EXPECT_EQ(lineStarting(all, "Konstanten für").empty(), true);
}

TEST(HeatProtocol, BufferZonesRowsAndLevelThree) {
  // Language 1 prints the French texts. This project has exactly one buffer zone, so the row for
  // net buffer volumes is left out.
  auto state = openExample("Mehrfamilienhaus_Puffer.do", 1);
  shippedSettings(state->settings);
  const auto all = print(*state, Doc::Heat, 3);
  EXPECT_FALSE(lineStarting(all, "Zones tampon").empty());
  EXPECT_TRUE(lineStarting(all, "Vol.net zones tampon").empty());  // one buffer zone only
  EXPECT_FALSE(lineStarting(all, "Constantes pour        a0").empty());
  bool facing = false;
  // The "(91)" reference must appear on at least one line of the level-3 protocol.
  for (const std::string& line : all) facing = facing || line.find("  (91)") != std::string::npos;
  EXPECT_TRUE(facing);
  // As in the German protocol at level 3, no closing line is printed.
  for (const std::string& line : all) EXPECT_EQ(line.find("Fin du registre"), std::string::npos);
  // The radiation stays in MJ/m2 while the energies are in kWh/m2.
  EXPECT_NE(lineStarting(all, "Rayonnement global     GH  [MJ/m2]"), "");
  EXPECT_NE(lineStarting(all, "Perte ventilation    Qv   [kWh/m2]"), "");
}

TEST(HeatProtocol, ChangedClimateDataPrintTheMonthlyTable) {
  auto state = house();
  state->data.climate.Bemmet = "bearbeitet";
  const auto all = print(*state, Doc::Heat, 3);
  // An edited climate remark adds the table of twelve months plus the annual column "a".
  EXPECT_EQ(lineStarting(all, "                1    2"),
            "                     1    2    3    4    5    6    7    8    9   10   11   12    a");
  EXPECT_FALSE(lineStarting(all, "GN [MJ/m2]  ").empty());
}

TEST(ProofPrint, OneJobWithThreeDocuments) {
  auto state = house();
  PrintJob job = jobFor(*state, 2);
  TextPageWriter writer;
  // PrintProof writes all documents of the level into one writer and ends it. Afterwards the job
  // is still not marked as a batch.
  ASSERT_FALSE(PrintProof(*state, job, writer));
  EXPECT_TRUE(writer.ended());
  EXPECT_FALSE(job.Batch);
  const std::string text = PagesText(writer);
  const auto title = text.find("Systemnachweis");
  const auto components = text.find("BAUTEILE-PROTOKOLL");
  const auto heat = text.find("HEIZWÄRME-PROTOKOLL");
  // An npos result compares greater than any position. A missing title or component heading
  // therefore fails these ordering checks, and the last check covers the heat protocol.
  EXPECT_LT(title, components);
  EXPECT_LT(components, heat);
  EXPECT_NE(heat, std::string::npos);
  // Level 1: the component protocol ends the job, without the heat protocol.
  job = jobFor(*state, 1);
  TextPageWriter single;
  ASSERT_FALSE(PrintProof(*state, job, single));
  EXPECT_EQ(PagesText(single).find("HEIZWÄRME-PROTOKOLL"), std::string::npos);
}

}  // namespace
}  // namespace orva::test

namespace orva::test {
namespace {

// The sample projects show kWh; in MJ mode the energies stay as held and say so.
TEST(UnitModes, MegajouleLabelsAndTheAnnualDemandInGigajoule) {
  auto state = house();
  // The first header word selects the unit. RefreshSummary must run before printing so that the
  // project's UnitFactor follows the change.
  state->data.standard.HeaderLine[0] = "MJ";
  RefreshSummary(*state);
  // A factor of 1 means the balances are held in MJ and printed without conversion.
  ASSERT_EQ(state->data.project.UnitFactor, 1.0f);
  const ZoneBalance& b = state->data.balances[0];
  const auto heat = print(*state, Doc::Heat, 2);
  // heat[3] is the second header line, with the demand right-aligned after 82 spaces.
  EXPECT_EQ(heat[3], std::string(82, ' ') + "Qh=" + FormatField(b.QhStd, 4, 0) + " MJ/m2");
  EXPECT_EQ(Utf8Mid(lineStarting(heat, "Lüftungsverlust      Qv   [MJ/m2]"), 49, 7),
            FormatField(b.Qv[0], 7, 1));
  const auto title = print(*state, Doc::Title, 3);
  const std::string demand = lineStarting(title, "Heizwärmebedarf                      Qh,eff");
  // The annual demand is Qh times AE divided by 1000, in GJ with one decimal. For example, 300
  // MJ/m2 over 200 m2 gives 60.0 GJ.
  EXPECT_EQ(Utf8Mid(demand, 70),
            FormatField(float(double{b.Qh[0]} * state->data.zones[0].AE / 1000), 10, 1) + " GJ");
  EXPECT_FALSE(lineStarting(title, "                    C/AE[MJ/m2K]    dTi [K]").empty());
  // In kWh mode the same demand is given in kWh without decimals.
  state->data.standard.HeaderLine[0] = "kWh";
  RefreshSummary(*state);
  const auto kwh = print(*state, Doc::Title, 3);
  // In kWh the same figure is Qh / 3.6 × AE with no decimals. With the same 300 MJ/m2 over 200 m2
  // this gives 16667 kWh.
  EXPECT_EQ(Utf8Mid(lineStarting(kwh, "Heizwärmebedarf                      Qh,eff"), 70),
            FormatField(float(b.Qh[0] / 3.6 * state->data.zones[0].AE), 10, 0) + " kWh");
}

}  // namespace
}  // namespace orva::test

namespace orva::test {
namespace {

TEST(ComponentProtocol, WindowRecomputedForRowSizesGetsItsNote) {
  auto state = house();
  // Setting WinResized makes the protocol add the note that points to the resized window
  // dimensions.
  state->data.components[4].WinResized = 1;
  const auto all = print(*state, Doc::Components, 2);
  EXPECT_EQ(
      lineStarting(all, "     Dieser Fenstertyp"),
      "          Dieser Fenstertyp wurde mit weiteren Abmessungen Bw, Hw berechnet -> S. 3.1");
}

TEST(SystemSections, SmallUValuesTakeThreeDecimalsAndMarksTheirLegends) {
  auto state = house();
  Component& wall = state->data.components[1];
  // A U of 0.08 prints as 0.080, and a bEff below 1 puts the "§" mark at column 41. Its legend is
  // printed, but the "#" legend is not, because no component calls for it.
  wall.U = 0.08f;
  wall.bEff = 0.9f;  // faces a buffer zone
  const auto all = print(*state, Doc::Title, 2);
  const std::string line = lineStarting(all, "  1  Aussenwand");
  EXPECT_EQ(Utf8Mid(line, 41, 1), "§");
  EXPECT_EQ(Utf8Mid(line, 43, 13), " 0.080   0.90");
  EXPECT_FALSE(lineStarting(all, "§: Bauteil gegen Pufferzone").empty());
  EXPECT_TRUE(lineStarting(all, "#: nach SN EN ISO 13370").empty());
}

}  // namespace
}  // namespace orva::test
