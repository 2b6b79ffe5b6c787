// The balance window's rows over stored results: formats, units, the building column and the
// conditions under which a value is shown, left alone or highlighted.
#include "balance/balancetable.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

using Id = BalanceRowId;

// Two zones in MJ: a dwelling above its limit and a category-13 zone without limit values.
std::unique_ptr<ProgramState> twoZones() {
  // Index 0 of zones, balances and zoneStandards is the building column and 1 and 2 are the zones.
  // The table is given the building's sums and AE-weighted values as stored here; the test does
  // not compute them.
  auto s = std::make_unique<ProgramState>();
  // The tag and ShortName make up the window caption that BalanceCaption is checked against in the
  // captions test.
  s->ProgramTag = "ORVA-S-55";
  ProjectData& d = s->data;
  d.project.ShortName = "haus";
  d.project.ZoneCount = 2;
  // With flagTrue the Deviations row reads " vorhanden" and is highlighted; flagFalse gives
  // "keine" without highlight.
  d.project.Deviations = flagTrue;
  // Entry 0 is the edition shown in the Standard row. Entries 1 and 13 are what the zones' Gek
  // values select for the Category row.
  d.standard.CategoryName[0] = "SIA 380/1:2016";
  d.standard.CategoryName[1] = "Wohnen MFH";
  d.standard.CategoryName[13] = "Spezial";
  d.climate.Station = "Zürich-MeteoSchweiz";
  d.climate.Bemmet = "SIA 2028:2008 unveraendert";
  // Appears in the HeatingPower caption as "( -8 °C)" in German and "(-8°C)" in French.
  d.climate.Temin = -8;
  d.zones[1].Nubez = "Wohnen";
  d.zones[2].Nubez = "Büro";

  // One set of inputs per column, in the order of the initialisers below; Gek is the category
  // index.
  struct Zone {
    float AE, Aw, tau, etag, QT, Qv, Qug, Qh, Qw, Ath, fli, Qhli, QhStd, Phspez, Phli;
    std::int16_t Gek;
  };
  // Worked ratios: AwAE for zone 1 is 30/200 = 0.15 and for the building 50/300 ≈ 0.17. AthAE is
  // 400/200 = 2.00 and 150/100 = 1.50. The comparison is QhStd/Qhli = 110/100 = 1.10, which is
  // above 1 and so highlighted. Phspez 25 against Phli 20 is also highlighted.
  const Zone zones[] = {
      // building: sums, AE-weighted values, and 0 where a zone has no limit
      {300, 50, 99, 0.9f, 226.7f, 80, 150, 156.7f, 60, 550, 0, 0, 105, 16.7f, 0, 0},
      {200, 30, 123.4f, 0.95f, 250.04f, 90, 160, 180.04f, 75.4f, 400, 1, 100, 110, 25, 20, 1},
      {100, 20, 56.4f, 0.876f, 180, 60, 130, 110, 29, 150, 1.2f, 0, 95, 0, 0, 13},
  };
  for (int z = 0; z <= 2; ++z) {
    const Zone& v = zones[z];
    d.zones[z].AE = v.AE;
    d.zones[z].Aw[0] = v.Aw;
    ZoneBalance& b = d.balances[z];
    b.tau[1] = v.tau;
    b.etag[0] = v.etag;
    b.QT[0] = v.QT;
    b.Qv[0] = v.Qv;
    b.Qug[0] = v.Qug;
    b.Qh[0] = v.Qh;
    b.Qw = v.Qw;
    b.Ath = v.Ath;
    b.Qhli = v.Qhli;
    b.QhStd = v.QhStd;
    b.Phspez = v.Phspez;
    b.Phli = v.Phli;
    d.zoneStandards[z].fli = v.fli;
    d.zoneStandards[z].Gek = v.Gek;
  }
  return s;
}

// nullopt means the cell is left untouched, while an empty string means it is written blank. Only
// zone 1 may be highlighted; the loop requires the other cells to be plain.
struct Expected {
  Id id;
  std::optional<std::string> total, zone1, zone2;
  bool highlighted1 = false;
};

TEST(BalanceTable, ValueRowsOfSeveralZonesInTheirFormats) {
  const auto s = twoZones();
  const BalanceTable table = BuildBalanceTable(*s);
  ASSERT_EQ(table.zoneCount, 2);
  const std::optional<std::string> none;
  const std::vector<Expected> expected = {
      {Id::Zone, "Total", "1 Wohnen", "2 Büro"},
      {Id::AE, "  300.0", "  200.0", "  100.0"},
      {Id::AwAE, "   0.17", "   0.15", "   0.20"},
      {Id::Tau, none, "    123", "     56"},  // zones only, January
      {Id::Etag, "   0.90", "   0.95", "   0.88"},
      {Id::QT, "  226.7", "  250.0", "  180.0"},
      {Id::Qv, "   80.0", "   90.0", "   60.0"},
      {Id::Qug, "  150.0", "  160.0", "  130.0"},
      {Id::Qh, " 156.7", " 180.0", " 110.0"},  // six wide
      {Id::Qw, "     60", "     75", "     29"},
      {Id::Category, none, "Wohnen MFH", "Spezial"},
      {Id::AthAE, none, "   2.00", "   1.50"},
      {Id::Fli, none, "   1.00", "   1.20"},
      {Id::Qhli, "", " 100.0", ""},
      {Id::Comparison, "", "   1.10", "", true},       // 110 > 100
      {Id::Phspez, "   16.7", "   25.0", none, true},  // 0 W/m2 is not written
      {Id::Phli, "", "   20.0", ""},
  };
  // Column 3 exists in the row but must stay untouched because ZoneCount is 2.
  for (const Expected& e : expected) {
    const BalanceRow& row = table.row(e.id);
    // Names the failing row by its German caption.
    SCOPED_TRACE(row.caption.de);
    ASSERT_EQ(row.id, e.id);
    EXPECT_EQ(row.cells[0].text, e.total);
    EXPECT_EQ(row.cells[1].text, e.zone1);
    EXPECT_EQ(row.cells[2].text, e.zone2);
    EXPECT_EQ(row.cells[1].highlighted, e.highlighted1);
    EXPECT_FALSE(row.cells[0].highlighted);
    EXPECT_FALSE(row.cells[2].highlighted);
    EXPECT_FALSE(row.cells[3].text) << "column beyond ZoneCount";
  }
}

TEST(BalanceTable, RowsInWindowOrderWithTheirKinds) {
  const BalanceTable table = BuildBalanceTable(*twoZones());
  // Exactly one row per BalanceRowId, in enum order, with Phli as the last row.
  ASSERT_EQ(table.rows.size(), static_cast<std::size_t>(Id::Phli) + 1);
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    EXPECT_EQ(table.rows[i].id, static_cast<Id>(i));
  }
  for (Id id : {Id::KeyFigures, Id::AnnualBalance, Id::SystemRequirement, Id::HeatingPower}) {
    EXPECT_EQ(table.row(id).kind, BalanceRowKind::Section);
  }
  for (Id id : {Id::Climate, Id::Standard, Id::Deviations}) {
    EXPECT_EQ(table.row(id).kind, BalanceRowKind::Text);
  }
  EXPECT_EQ(table.row(Id::Zone).kind, BalanceRowKind::Header);
  EXPECT_EQ(table.row(Id::QT).kind, BalanceRowKind::Values);
}

TEST(BalanceTable, TextRowsAndCaptionsBuiltFromTheProject) {
  auto s = twoZones();
  const BalanceTable table = BuildBalanceTable(*s);
  // Station and remark are joined by six spaces.
  EXPECT_EQ(table.row(Id::Climate).text.de, "Zürich-MeteoSchweiz      SIA 2028:2008 unveraendert");
  EXPECT_EQ(table.row(Id::Standard).text.fr, "SIA 380/1:2016");
  const BalanceRow& deviations = table.row(Id::Deviations);
  EXPECT_EQ(deviations.text, (BiText{" vorhanden", " existants"}));
  EXPECT_TRUE(deviations.textHighlighted);
  EXPECT_EQ(table.row(Id::HeatingPower).caption,
            (BiText{"Amtliche Heizleistung ( -8 °C)", "Puissance chauffage officielle (-8°C)"}));
  EXPECT_EQ(table.row(Id::Qw).caption, (BiText{"Wärmebedarf WW ", "Besoins chaleur ECS"}));
  EXPECT_EQ(table.row(Id::Qhli).caption, (BiText{"GRENZWERT", "V a l e u r   l i m i t e"}));
  // Both limit rows share one caption.
  EXPECT_EQ(table.row(Id::Phli).caption, table.row(Id::Qhli).caption);
  EXPECT_EQ(table.row(Id::QT).unit, "[MJ/m2]");
  EXPECT_EQ(table.row(Id::Phspez).unit, "[W/m2]");
  // Six spaces separate the program tag, the word for balance and the project's short name.
  EXPECT_EQ(BalanceCaption(*s), "ORVA-S-55      Bilanz      haus");

  s->data.project.Deviations = flagFalse;
  s->data.climate.Temin = 3;
  // Language 1 switches the caption to French. The table itself carries both texts in every
  // BiText.
  s->Language = 1;
  const BalanceTable again = BuildBalanceTable(*s);
  EXPECT_EQ(again.row(Id::Deviations).text, (BiText{"keine", "aucune"}));
  EXPECT_FALSE(again.row(Id::Deviations).textHighlighted);
  // A positive Temin prints without the sign padding seen for -8.
  EXPECT_EQ(again.row(Id::HeatingPower).caption.fr, "Puissance chauffage officielle (3°C)");
  EXPECT_EQ(BalanceCaption(*s), "ORVA-S-55      Bilan      haus");
}

// One zone in kWh: the building column repeats the zone, energies are divided by 3.6 and the
// limit values (already in the display unit) are not.
TEST(BalanceTable, OneZoneInKWh) {
  auto s = std::make_unique<ProgramState>();
  ProjectData& d = s->data;
  d.project.ZoneCount = 1;
  // QT 360/3.6 = 100.0 and Qh 330/3.6 ≈ 91.7, which fits the six-wide format.
  d.project.UnitFactor = 3.6f;
  d.project.UnitLabel = "kWh/m2";
  // Building and zone get identical inputs, so the loop at the end can require the two columns to
  // match.
  for (int z = 0; z <= 1; ++z) {
    d.zones[z].AE = 148.26f;
    d.zones[z].Aw[0] = 22.2f;
    ZoneBalance& b = d.balances[z];
    b.tau[1] = 88;
    b.etag[0] = 0.81f;
    b.QT[0] = 360;
    b.Qv[0] = 90;
    b.Qug[0] = 120;
    b.Qh[0] = 330;
    // This shows as "14": 13.9 rounded, not divided by 3.6.
    b.Qw = 13.9f;
    b.Qhli = 40.25f;
    // The comparison divides the converted QhStd by the unconverted limit: 38.9/40.25 ≈ 0.97,
    // below 1 and so not highlighted.
    b.QhStd = 140;  // 38.9 kWh/m2, below the limit
    // Power is in W/m2 and is not divided; 31.4 above the limit of 30 is highlighted.
    b.Phspez = 31.4f;
    b.Phli = 30;
    d.zoneStandards[z].Gek = 1;
    d.zoneStandards[z].fli = 1;
  }
  const BalanceTable table = BuildBalanceTable(*s);
  EXPECT_EQ(table.row(Id::QT).cells[1].text, "  100.0");
  EXPECT_EQ(table.row(Id::QT).unit, "[kWh/m2]");
  EXPECT_EQ(table.row(Id::Qh).cells[1].text, "  91.7");
  EXPECT_EQ(table.row(Id::Qw).cells[1].text, "     14");
  EXPECT_EQ(table.row(Id::Qhli).cells[1].text, "  40.3");
  EXPECT_EQ(table.row(Id::Comparison).cells[1].text, "   0.97");
  EXPECT_FALSE(table.row(Id::Comparison).cells[1].highlighted);
  EXPECT_TRUE(table.row(Id::Phspez).cells[1].highlighted);
  for (const BalanceRow& row : table.rows) {
    // Rows without a building value, such as Tau or Category, have nothing to compare.
    if (row.kind != BalanceRowKind::Values || !row.cells[0].text) continue;
    SCOPED_TRACE(row.caption.de);
    EXPECT_EQ(row.cells[0].text, row.cells[1].text);
    EXPECT_EQ(row.cells[0].highlighted, row.cells[1].highlighted);
  }
}

TEST(BalanceTable, LimitsThatAreZeroShowNothingAndHighlightNothing) {
  auto s = twoZones();
  ProjectData& d = s->data;
  // A renovation has no power limit: Phspez above 0 is then never "exceeded".
  d.balances[1].Phli = 0;
  // With no energy limit, both the limit and the comparison cells are written empty.
  d.balances[1].Qhli = 0;
  // Zone 2 still shows its AE as "    0.0" while its per-AE ratios are skipped.
  d.zones[2].AE = 0;
  const BalanceTable table = BuildBalanceTable(*s);
  EXPECT_EQ(table.row(Id::Phli).cells[1].text, "");
  EXPECT_EQ(table.row(Id::Phspez).cells[1].text, "   25.0");
  EXPECT_FALSE(table.row(Id::Phspez).cells[1].highlighted);
  EXPECT_EQ(table.row(Id::Qhli).cells[1].text, "");
  EXPECT_EQ(table.row(Id::Comparison).cells[1].text, "");
  EXPECT_FALSE(table.row(Id::Comparison).cells[1].highlighted);
  // Without AE the ratios are left alone, not written empty.
  EXPECT_FALSE(table.row(Id::AwAE).cells[2].text);
  EXPECT_FALSE(table.row(Id::AthAE).cells[2].text);
  EXPECT_EQ(table.row(Id::AE).cells[2].text, "    0.0");
}

TEST(BalanceTable, TextTableListsTheZonesThenTheBuilding) {
  // Language 0 gives the German captions. Each row becomes one line, and the building column comes
  // after the zones.
  const std::string text = BalanceTableText(BuildBalanceTable(*twoZones()), 0);
  std::istringstream lines(text);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  ASSERT_EQ(all.size(), static_cast<std::size_t>(Id::Phli) + 1);
  // Captions padded to the longest one, "Vergleich mit Qh (Standard)"; the category names widen
  // the zone columns to 10 and 7 characters.
  EXPECT_EQ(all[static_cast<int>(Id::Zone)],
            "  Nutzungszone                 Nu                      1 Wohnen    2 Büro     Total");
  EXPECT_EQ(all[static_cast<int>(Id::QT)],
            "  Transmissionsverlust         QT           [MJ/m2]       250.0     180.0     226.7");
  EXPECT_EQ(all[static_cast<int>(Id::Comparison)],
            "  Vergleich mit Qh (Standard)  Qh/Qh,li                    1.10*");
  EXPECT_EQ(all[static_cast<int>(Id::Deviations)],
            "  Abweichungen                                        vorhanden *");
  // A section row is its caption alone, without the two-space indent of the other rows.
  EXPECT_EQ(all[static_cast<int>(Id::AnnualBalance)], "Jahresenergiebilanz");
  // Language 1 renders the French captions.
  EXPECT_NE(BalanceTableText(BuildBalanceTable(*twoZones()), 1).find("Perte transmission"),
            std::string::npos);
}

}  // namespace
}  // namespace orva
