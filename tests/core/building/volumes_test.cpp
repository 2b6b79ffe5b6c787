// Zones and volumes: AE and volumes, the list checks, field rules, rows and moves of the window.
#include "building/volumes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orva {
namespace {

// One storey as a test writes it: the four floats are copied in this order into a volume row, and
// Nu is narrowed to int16 on the way.
struct Floor {
  float L, B, H, Anz;
  int Nu;
};

// Expected error texts as German/French pairs; the tests compare them with lines.error, so the
// exact spelling, leading space included, must match what the code under test produces.
const BiText noVolume{" kein Volumen", " kein Volumen"};
const BiText gap{" Lücke in Liste (L=0)", " Lücke in Liste (L=0)"};
const BiText noArea{" AE ???", " AE ???"};
const BiText noZoneVolume{" fehlendes Volumen Nu-Zone", " manque volume zone chauffée"};
const BiText badBuffer{" Inkorrekte Eingabe Pu-Zone", " Entrée incorrecte zone tampon"};

class Volumes : public ::testing::Test {
 protected:
  // Tests that never call reset run with one zone, no buffer zones and an empty row list.
  Volumes() { reset(1, 0); }

  // A project with the given counts, every zone and buffer zone at fv 0.8 and belonging to zone 1.
  void reset(int zones, int buffers) {
    // A fresh state per call matters because the table-driven tests reuse one fixture: results of
    // an earlier case would otherwise leak into the next.
    state = std::make_unique<ProgramState>();
    Project& p = state->data.project;
    p.ZoneCount = static_cast<std::int16_t>(zones);
    p.BufferCount = static_cast<std::int16_t>(buffers);
    // Indexes start at 1 because index 0 holds the building totals; every zone up to zoneMax gets
    // the factor, not just the counted ones, so raising the count later still finds 0.8.
    for (int z = 1; z <= zoneMax; ++z) state->data.zones[z].Fv = 0.8f;
    for (int b = 1; b <= bufferMax; ++b) {
      state->data.bufferZones[b].Fvpu = 0.8f;
      // Nupu 1 ties each buffer zone to zone 1, which passes the buffer-zone check unless a case
      // overrides it.
      state->data.bufferZones[b].Nupu = 1;
    }
    lines.clear();
  }

  // Rows land at from, from+1, …; the description stays empty and any row not listed keeps
  // whatever it held.
  void floors(const std::vector<Floor>& rows, int from = 0) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Floor& f = rows[i];
      state->data.volumeRows[from + i] = {"",  f.L,   f.B,
                                          f.H, f.Anz, static_cast<std::int16_t>(f.Nu)};
    }
  }

  // An empty result means no arithmetic failure; list problems are reported through lines, not
  // through the return value.
  std::optional<std::string> ncalc() { return NcalcVolumes(*state, lines); }

  // The focus is built from the field and its index, which is a row for row fields and a zone or
  // buffer zone for the others.
  VolumesOutcome leave(VolumesField field, int index, const std::string& typed) {
    return LeaveVolumesField(*state, window, {field, index}, typed, lines);
  }

  ThermalZone& zone(int z) { return state->data.zones[z]; }
  VolumeRow& row(int r) { return state->data.volumeRows[r]; }

  std::unique_ptr<ProgramState> state;
  VolumesWindow window;
  MessageLines lines;
};

// Worked case: two storeys of 10×12 with Anz 1 and 2 give AE 120×3 = 360, Vbrutto 360×2.6 = 936
// and V 936×0.8 = 748.8. Buffer zone 92 is 4×3×2.5×0.8 = 24, zone 91 is 2×2×2.5×0.8 = 8, and index
// 0 holds their sum, 32.
TEST_F(Volumes, AreasAndVolumesPerZoneAndBufferZone) {
  struct Case {
    const char* name;
    int zones, buffers;
    std::vector<Floor> rows;
    std::vector<float> AE, Vbrutto, V;  // [0] = building
    std::vector<float> bufferV;         // [0] = sum
  };
  const Case cases[] = {
      {"two storeys of one zone",
       1,
       0,
       {{10, 12, 2.6f, 1, 1}, {10, 12, 2.6f, 2, 1}},
       {360, 360},
       {936, 936},
       {748.8f, 748.8f},
       {0}},
      {"a 4.5 m hall counts fully in AE and V",
       1,
       0,
       {{20, 15, 4.5f, 1, 1}},
       {300, 300},
       {1350, 1350},
       {1080, 1080},
       {0}},
      {"buffer zone 92 gets volume but no AE",
       1,
       2,
       {{10, 10, 2.5f, 1, 1}, {4, 3, 2.5f, 1, 92}, {2, 2, 2.5f, 1, 91}},
       {100, 100},
       {250, 250},
       {200, 200},
       {32, 8, 24}},
      {"two zones sum into index 0",
       2,
       1,
       {{8, 10, 2.5f, 2, 1}, {12, 10, 3, 1, 2}, {5, 2, 2.4f, 1, 91}},
       {280, 160, 120},
       {760, 400, 360},
       {608, 320, 288},
       {19.2f, 19.2f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset(c.zones, c.buffers);
    floors(c.rows);
    // The volume flag is set only when no list error was written, so the check on lines.error and
    // the flag go together.
    EXPECT_EQ(ncalc(), std::nullopt);
    EXPECT_EQ(lines.error, BiText{});
    EXPECT_EQ(state->data.project.VolumValid, flagTrue);
    // nVolumeRows holds the index of the last filled row, one less than the row count.
    EXPECT_EQ(state->data.project.nVolumeRows, static_cast<int>(c.rows.size()) - 1);
    for (std::size_t z = 0; z < c.AE.size(); ++z) {
      SCOPED_TRACE(z);
      EXPECT_FLOAT_EQ(zone(z).AE, c.AE[z]);
      EXPECT_FLOAT_EQ(zone(z).Vbrutto, c.Vbrutto[z]);
      EXPECT_FLOAT_EQ(zone(z).V, c.V[z]);
    }
    for (std::size_t b = 0; b < c.bufferV.size(); ++b) {
      EXPECT_FLOAT_EQ(state->data.bufferZones[b].V, c.bufferV[b]) << "buffer " << b;
    }
  }
}

// After shrinking the counts, results of zone 3 and buffer zone 1 must be zeroed, not left from
// the first run. Their rows are renumbered, so zone 2 gets 100 from its former zone 3 row plus 2×2
// = 4 from the former buffer row.
TEST_F(Volumes, ResultsOfZonesBeyondTheCountAreCleared) {
  reset(3, 1);
  floors({{10, 10, 2.5f, 1, 1}, {10, 10, 2.5f, 1, 3}, {2, 2, 2, 1, 91}});
  ncalc();
  ASSERT_GT(zone(3).AE, 0);
  state->data.project.ZoneCount = 2;
  state->data.project.BufferCount = 0;
  ncalc();
  EXPECT_EQ(zone(3).AE, 0);
  EXPECT_EQ(zone(3).V, 0);
  EXPECT_EQ(state->data.bufferZones[1].V, 0);
  EXPECT_FLOAT_EQ(zone(2).AE, 104) << "the rows of zone 3 and of the buffer zone moved to zone 2";
}

// Rules traced by the cases: a number above the zone count becomes the count, a number from 1 to
// 90 above it also does, buffer numbers up to 90+count are kept, numbers below 1 become 1, and
// numbers beyond the buffer zones stay as they are.
TEST_F(Volumes, ZoneNumbersOfTheRowsAreNormalised) {
  struct Case {
    int zones, buffers, before, after;
  };
  const Case cases[] = {
      {2, 0, 3, 2}, {2, 0, 91, 2}, {2, 2, 92, 92}, {2, 2, 50, 2},
      {2, 0, 0, 1}, {2, 0, -4, 1}, {2, 2, 95, 95},  // a number beyond the buffers is left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " with " + std::to_string(c.buffers) + " buffers");
    reset(c.zones, c.buffers);
    floors({{10, 10, 2.5f, 1, 1}, {5, 5, 2.5f, 1, c.before}});
    ncalc();
    EXPECT_EQ(row(1).Nu, c.after);
  }
}

TEST_F(Volumes, ListProblemsAreReportedAndClearTheVolumeFlag) {
  struct Case {
    const char* name;
    int zones, buffers;
    std::vector<Floor> rows;
    int nupu;
    BiText message;
  };
  const Case cases[] = {
      {"a length after an empty row",
       1,
       0,
       {{10, 10, 2.5f, 1, 1}, {0, 0, 0, 0, 0}, {5, 5, 2, 1, 1}},
       1,
       gap},
      {"a zone without rows", 2, 0, {{10, 10, 2.5f, 1, 1}}, 1, noZoneVolume},
      {"no height", 1, 0, {{10, 10, 0, 1, 1}}, 1, noZoneVolume},
      {"no area but a volume", 1, 0, {{10, 10, -3, -1, 1}}, 1, noArea},
      {"areas that cancel out", 1, 0, {{10, 10, 3, 1, 1}, {10, 10, -3, -1, 1}}, 1, noArea},
      {"a buffer zone without rows", 1, 1, {{10, 10, 2.5f, 1, 1}}, 1, badBuffer},
      {"a buffer zone of no zone", 1, 1, {{10, 10, 2.5f, 1, 1}, {3, 3, 2.5f, 1, 91}}, 0, badBuffer},
      {"a buffer zone of zone 2 of 1",
       1,
       1,
       {{10, 10, 2.5f, 1, 1}, {3, 3, 2.5f, 1, 91}},
       2,
       badBuffer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset(c.zones, c.buffers);
    floors(c.rows);
    state->data.bufferZones[1].Nupu = static_cast<std::int16_t>(c.nupu);
    // List problems still return an empty optional: they go only to lines.error and clear
    // VolumValid.
    EXPECT_EQ(ncalc(), std::nullopt);
    EXPECT_EQ(lines.error, c.message);
    EXPECT_EQ(state->data.project.VolumValid, flagFalse);
  }
}

TEST_F(Volumes, AnEmptyListEndsWithTheMessageOfItsZone) {
  // " kein Volumen" comes first, but the empty zone 1 is reported after it and the last wins.
  ncalc();
  // With no rows, the zone 1 check runs after the empty-list message and overwrites it; with zero
  // zones there is no zone check, so the empty-list text remains.
  EXPECT_EQ(lines.error, noZoneVolume);
  EXPECT_EQ(state->data.project.nVolumeRows, 0);
  state->data.project.ZoneCount = 0;
  ncalc();
  EXPECT_EQ(lines.error, noVolume);
}

// Rows 0..73 are filled, 74 is empty and 75 is set; that counts as a gap. Filling row 74 as well
// gives 76 rows of area 1 each, so AE is 76 and the last index is 75.
TEST_F(Volumes, TheGapCheckEndsBeforeTheLastTwoRows) {
  std::vector<Floor> full(74, Floor{1, 1, 1, 1, 1});
  floors(full);  // rows 0..73
  row(75) = {"", 1, 1, 1, 1, 1};
  ncalc();
  EXPECT_EQ(lines.error, gap) << "last row 73 checks row 75";

  row(74) = {"", 1, 1, 1, 1, 1};
  ncalc();
  EXPECT_EQ(lines.error, BiText{});
  EXPECT_EQ(state->data.project.nVolumeRows, 75);
  EXPECT_FLOAT_EQ(zone(1).AE, 76);
}

TEST_F(Volumes, AnArithmeticFailureGivesItsMessageAndClearsTheFlag) {
  // 3e38 × 3e38 exceeds the float range, so the computation fails with an overflow message and the
  // flag is cleared.
  floors({{3e38f, 3e38f, 2.5f, 1, 1}});
  EXPECT_EQ(ncalc(), "Fehler Überlauf");
  EXPECT_EQ(state->data.project.VolumValid, flagFalse);
  // The overflow message follows state->Language; 1 selects the French text.
  state->Language = 1;
  EXPECT_EQ(ncalc(), "Fehler Dépassement de capacité");
}

// Examples of the rules: "10/3" is stored rounded as 3.33; an expression in parentheses or in Anz
// is refused, stored as 0 and shown empty. Nux is clamped to 1..7 and Pux to 0..7. Nu 95 with
// three buffer zones becomes 93, and 2.5 rounds half to even, giving 2.
TEST_F(Volumes, FieldsStoreByTheirRules) {
  struct Case {
    const char* name;
    int zones, buffers;
    VolumesField field;
    int index;
    std::string typed;
    double stored;
    std::string shown;
  };
  // Nupu outside 1..zone count falls back to 1 instead of being clamped; this includes 40000,
  // which does not fit an int16.
  const Case cases[] = {
      {"L as a product", 1, 0, VolumesField::L, 0, "2.5*4", 10, "10"},
      {"B rounded to 2 decimals", 1, 0, VolumesField::B, 0, "10/3", 3.33, "3.33"},
      {"H as a sum", 1, 0, VolumesField::H, 0, "2.4+0.25", 2.65, "2.65"},
      {"L that is no expression", 1, 0, VolumesField::L, 0, "(2+3)", 0, ""},
      {"Anz as a plain number", 1, 0, VolumesField::Anz, 0, "3", 3, "3"},
      {"Anz that is no number", 1, 0, VolumesField::Anz, 0, "2*3", 0, ""},
      {"zones below 1", 1, 0, VolumesField::Nux, 0, "0", 1, "1"},
      {"zones above 7", 1, 0, VolumesField::Nux, 0, "9", 7, "7"},
      {"buffer zones below 0", 1, 0, VolumesField::Pux, 0, "-2", 0, "0"},
      {"buffer zones above 7", 1, 0, VolumesField::Pux, 0, "12", 7, "7"},
      {"zone above the count", 2, 0, VolumesField::Nu, 0, "5", 2, "2"},
      {"zone 91 without buffer zones", 2, 0, VolumesField::Nu, 0, "91", 2, "2"},
      {"buffer zone beyond the count", 2, 3, VolumesField::Nu, 0, "95", 93, "93"},
      {"buffer zone to the nearest integer", 2, 3, VolumesField::Nu, 0, "91.4", 91, "91"},
      {"between zones and buffer zones", 2, 3, VolumesField::Nu, 0, "60", 2, "2"},
      {"zone halves go to even", 7, 0, VolumesField::Nu, 0, "2.5", 2, "2"},
      {"Nupu 0", 2, 1, VolumesField::Nupu, 1, "0", 1, "1"},
      {"Nupu above the zones", 2, 1, VolumesField::Nupu, 1, "3", 1, "1"},
      {"Nupu of zone 2", 2, 1, VolumesField::Nupu, 1, "2", 2, "2"},
      // Nupu is a whole number: the rule judges the stored zone, not the typed fraction.
      {"Nupu that rounds to 0", 2, 1, VolumesField::Nupu, 1, "0.3", 1, "1"},
      {"Nupu of a half rounds to even 0", 2, 1, VolumesField::Nupu, 1, "0.5", 1, "1"},
      {"Nupu that rounds into the zones", 2, 1, VolumesField::Nupu, 1, "2.4", 2, "2"},
      {"Nupu beyond an int16", 2, 1, VolumesField::Nupu, 1, "40000", 1, "1"},
      {"nue stored as typed", 1, 1, VolumesField::Nepu, 1, "-0.5", -0.5, "-0.5"},
      {"niu below 0", 1, 1, VolumesField::Nipu, 1, "-0.5", 0, "0"},
      {"niu that is no number", 1, 1, VolumesField::Nipu, 1, "viel", 0, "0"},
      {"fv 0 becomes 0.8 on refresh", 1, 0, VolumesField::Fv, 1, "0", 0.8, "0.8"},
      {"buffer fv as typed", 1, 1, VolumesField::Fvpu, 1, "0.9", 0.9, "0.9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset(c.zones, c.buffers);
    // A fresh window and an activation precede each leave, because leaving works against the state
    // the activation set up.
    window = {};
    ActivateVolumes(*state, window, lines);
    const VolumesOutcome outcome = leave(c.field, c.index, c.typed);
    EXPECT_EQ(outcome.shown, c.shown);
    const ProjectData& d = state->data;
    // The value is read into a double so that float and int16 fields can be compared in one place;
    // both sides are narrowed to float below.
    double stored = 0;
    switch (c.field) {
      case VolumesField::L:
        stored = d.volumeRows[c.index].L;
        break;
      case VolumesField::B:
        stored = d.volumeRows[c.index].B;
        break;
      case VolumesField::H:
        stored = d.volumeRows[c.index].H;
        break;
      case VolumesField::Anz:
        stored = d.volumeRows[c.index].Anz;
        break;
      case VolumesField::Nu:
        stored = d.volumeRows[c.index].Nu;
        break;
      case VolumesField::Nux:
        stored = d.project.ZoneCount;
        break;
      case VolumesField::Pux:
        stored = d.project.BufferCount;
        break;
      case VolumesField::Nupu:
        stored = d.bufferZones[c.index].Nupu;
        break;
      case VolumesField::Nepu:
        stored = d.bufferZones[c.index].nue;
        break;
      case VolumesField::Nipu:
        stored = d.bufferZones[c.index].niu;
        break;
      case VolumesField::Fv:
        stored = d.zones[c.index].Fv;
        break;
      case VolumesField::Fvpu:
        stored = d.bufferZones[c.index].Fvpu;
        break;
      // A field without a storage branch fails the test instead of passing with 0.
      default:
        FAIL();
    }
    EXPECT_FLOAT_EQ(static_cast<float>(stored), static_cast<float>(c.stored));
  }
}

// The cut counts characters: "Wohnungen Süd-Fl" keeps 16 characters with ü counted as one. No
// activation is needed before leaving a text field.
TEST_F(Volumes, DescriptionsAreCutTo16Characters) {
  leave(VolumesField::Gesch, 0, "Erdgeschoss Nord-Ost");
  leave(VolumesField::Bez, 1, "Wohnungen Süd-Flügel");
  leave(VolumesField::Pubez, 1, "Wintergarten West");
  EXPECT_EQ(row(0).Gesch, "Erdgeschoss Nord");
  EXPECT_EQ(zone(1).Nubez, "Wohnungen Süd-Fl");
  EXPECT_EQ(state->data.bufferZones[1].Pubez, "Wintergarten Wes");
}

// Leaving Nupu with the text it already shows still applies the rule, so 0 becomes 1. The list is
// then recomputed, which clears the message and sets the volume flag.
TEST_F(Volumes, ABufferZoneOfNoZoneIsReportedUntilItsNupuIsLeft) {
  reset(1, 1);
  floors({{10, 10, 2.5f, 1, 1}, {3, 3, 2.5f, 1, 91}});
  state->data.bufferZones[1].Nupu = 0;
  ActivateVolumes(*state, window, lines);
  EXPECT_EQ(lines.error, badBuffer);
  const VolumesOutcome outcome =
      leave(VolumesField::Nupu, 1, VolumesFieldText(*state, {VolumesField::Nupu, 1}));
  EXPECT_EQ(outcome.shown, "1");
  EXPECT_EQ(lines.error, BiText{});
  EXPECT_EQ(state->data.project.VolumValid, flagTrue);
}

// Lowering Nux from 3 to 2 renumbers the zone 3 row to 2 and recomputes at once: zone 2 gets 100 +
// 100 = 200, and zone 3 is zeroed.
TEST_F(Volumes, FewerZonesMoveTheRowsOfTheLastZone) {
  reset(3, 0);
  floors({{10, 10, 2.5f, 1, 1}, {10, 10, 2.5f, 1, 2}, {10, 10, 2.5f, 1, 3}});
  ActivateVolumes(*state, window, lines);
  EXPECT_FLOAT_EQ(zone(3).AE, 100);
  leave(VolumesField::Nux, 0, "2");
  EXPECT_EQ(row(2).Nu, 2);
  EXPECT_FLOAT_EQ(zone(2).AE, 200);
  EXPECT_EQ(zone(3).AE, 0);
}

// Row 1 has L set but nothing else, and row 2 is empty. This shows that B is offered only once L
// is set, while H and Nu are taken from the row above.
TEST_F(Volumes, EmptyFieldsOfferDefaultsWhenEntered) {
  floors({{10, 10, 2.7f, 2, 1}, {8, 0, 0, 0, 0}, {0, 0, 0, 0, 0}});
  struct Case {
    const char* name;
    VolumesField field;
    int row;
    bool offered;
    float value;
  };
  const Case cases[] = {
      {"B is 1 when L is set", VolumesField::B, 1, true, 1},
      {"no B without L", VolumesField::B, 2, false, 0},
      {"H of the row above", VolumesField::H, 1, true, 2.7f},
      {"Anz 1", VolumesField::Anz, 1, true, 1},
      {"the zone of the row above", VolumesField::Nu, 1, true, 1},
      {"a filled field keeps its value", VolumesField::Anz, 0, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The result tells whether a default was written; the field is then read back to check the
    // value.
    EXPECT_EQ(OfferVolumesDefault(*state, {c.field, c.row}), c.offered);
    const VolumeRow& r = row(c.row);
    const float value = c.field == VolumesField::B     ? r.B
                        : c.field == VolumesField::H   ? r.H
                        : c.field == VolumesField::Anz ? r.Anz
                                                       : static_cast<float>(r.Nu);
    EXPECT_FLOAT_EQ(value, c.value);
  }

  // Row 0 has no row above, so no H is offered, but Nu still gets zone 1.
  row(0) = {};
  EXPECT_FALSE(OfferVolumesDefault(*state, {VolumesField::H, 0})) << "row 0 has no row above";
  EXPECT_TRUE(OfferVolumesDefault(*state, {VolumesField::Nu, 0}));
  EXPECT_EQ(row(0).Nu, 1);
}

TEST_F(Volumes, TheWindowMarksTheProjectModifiedOnlyForChangedValues) {
  // A new project: the first activation gives it one zone of fv 0.8 and counts as no change.
  state = std::make_unique<ProgramState>();
  ActivateVolumes(*state, window, lines);
  EXPECT_EQ(state->data.project.ZoneCount, 1);
  EXPECT_FLOAT_EQ(zone(1).Fv, 0.8f);
  EXPECT_EQ(state->data.project.VolumValid, flagFalse) << "nothing computed without row 0";
  EXPECT_EQ(state->app.Modified, flagFalse);

  floors({{10, 10, 2.5f, 1, 1}});
  // Valid is set by hand, so the test can see that a changed value clears it.
  state->data.project.Valid = flagTrue;
  window = {};
  ActivateVolumes(*state, window, lines);
  // Typing the same length changes no checked value, and descriptions are outside the checksum, so
  // neither sets Modified.
  leave(VolumesField::L, 0, "10");
  leave(VolumesField::Gesch, 0, "EG");
  leave(VolumesField::Bez, 1, "Wohnen");
  EXPECT_EQ(state->app.Modified, flagFalse) << "same length, and names are no checked values";
  EXPECT_EQ(state->data.project.Valid, flagTrue);

  // A new height changes the checksum, which marks the project modified and clears Valid.
  leave(VolumesField::H, 0, "2.6");
  EXPECT_EQ(state->app.Modified, flagTrue);
  EXPECT_EQ(state->data.project.Valid, flagFalse);
}

TEST_F(Volumes, ChecksumCoversCountsRowsFactorsAndBufferValues) {
  reset(2, 1);
  // Every change below must move the checksum by more than 0.001 from this baseline; each is
  // applied to its own copy, so the changes do not add up.
  const double before = VolumesChecksum(state->data);
  struct Change {
    const char* name;
    void (*apply)(ProjectData&);
  };
  const Change changes[] = {
      {"zone count", [](ProjectData& d) { d.project.ZoneCount = 3; }},
      {"buffer count", [](ProjectData& d) { d.project.BufferCount = 2; }},
      {"row 75 count", [](ProjectData& d) { d.volumeRows[75].Anz = 1; }},
      {"row zone", [](ProjectData& d) { d.volumeRows[3].Nu = 2; }},
      {"zone fv", [](ProjectData& d) { d.zones[2].Fv = 0.9f; }},
      {"buffer niu", [](ProjectData& d) { d.bufferZones[1].niu = 0.5f; }},
      {"buffer Nupu", [](ProjectData& d) { d.bufferZones[1].Nupu = 2; }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    auto changed = std::make_unique<ProjectData>(state->data);
    c.apply(*changed);
    EXPECT_GT(std::abs(VolumesChecksum(*changed) - before), 0.001);
  }
}

TEST_F(Volumes, InsertingAndDeletingRowsShiftTheList) {
  // Every row, up to volumeRowMax, is filled and labelled with its index, so shifts can be traced
  // by label.
  for (int r = 0; r <= volumeRowMax; ++r) row(r) = {"R" + std::to_string(r), 1, 1, 1, 1, 1};
  window.row = 2;
  // Inserting at window.row pushes rows 2..74 down by one and drops row 75. The empty new row at 2
  // then splits the list, so the recomputation ends at row 1 and reports a gap.
  InsertFloorRow(*state, window, lines);
  EXPECT_EQ(row(2).L, 0);
  EXPECT_EQ(row(2).Gesch, "");
  EXPECT_EQ(row(3).Gesch, "R2");
  EXPECT_EQ(row(75).Gesch, "R74") << "row 75 is lost";
  EXPECT_EQ(lines.error, gap) << "recomputed: the empty row splits the list";
  EXPECT_EQ(state->data.project.nVolumeRows, 1);

  // Deleting at the same row pulls everything back up and clears row 75, so the last index becomes
  // 74 again.
  DeleteFloorRow(*state, window, lines);
  EXPECT_EQ(row(2).Gesch, "R2") << "the inserted row is gone, R75 stays lost";
  EXPECT_EQ(row(74).Gesch, "R74");
  EXPECT_EQ(row(75).L, 0);
  EXPECT_EQ(row(75).Gesch, "");
  EXPECT_EQ(state->data.project.nVolumeRows, 74);
}

TEST_F(Volumes, ScrollButtonsMoveWithinTheList) {
  floors(std::vector<Floor>(15, Floor{1, 1, 1, 1, 1}));
  ncalc();  // nVolumeRows 14
  struct Case {
    const char* name;
    int from;
    FloorScroll scroll;
    int to;
  };
  const Case cases[] = {
      {"ten down", 2, FloorScroll::TenDown, 12},
      {"ten down stops at the last row", 8, FloorScroll::TenDown, 14},
      {"down onto the new row after the last one", 14, FloorScroll::Down, 15},
      {"not beyond the empty new row", 15, FloorScroll::Down, 15},
      {"ten up stops at row 0", 4, FloorScroll::TenUp, 0},
      {"last", 3, FloorScroll::Last, 14},
      {"first", 9, FloorScroll::First, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.row = c.from;
    // The result is true exactly when the row changed. The bottom limit is one past nVolumeRows
    // (15 here), the place where a new row is entered; ten down from 8 stops at 14.
    EXPECT_EQ(ScrollFloorRows(*state, window, c.scroll), c.from != c.to);
    EXPECT_EQ(window.row, c.to);
  }
}

TEST_F(Volumes, FocusMovesAsTheWindowPrescribes) {
  reset(2, 1);
  floors({{10, 10, 2.5f, 1, 1}, {5, 5, 2.5f, 1, 2}});
  using F = VolumesField;
  struct Case {
    const char* name;
    VolumesFocus at;
    bool up;
    std::optional<VolumesFocus> to;
  };
  // The list has rows 0 and 1, so row 2 is the empty entry row: down from it jumps to the zone
  // names. With two zones and one buffer zone, Bez 2 leads to Pubez 1, and there is nothing below
  // it. An empty result means the window gives no target.
  const Case keys[] = {
      {"up from the first storey", {F::Gesch, 0}, true, VolumesFocus{F::Nux, 0}},
      {"up between storeys", {F::Gesch, 1}, true, VolumesFocus{F::Gesch, 0}},
      {"down between storeys", {F::Gesch, 1}, false, VolumesFocus{F::Gesch, 2}},
      {"down beyond the list", {F::Gesch, 2}, false, VolumesFocus{F::Bez, 1}},
      {"up from L", {F::L, 1}, true, VolumesFocus{F::Gesch, 1}},
      {"up from the zone", {F::Nu, 1}, true, VolumesFocus{F::Anz, 1}},
      {"down from a floor number", {F::H, 1}, false, std::nullopt},
      {"down the zone names", {F::Bez, 1}, false, VolumesFocus{F::Bez, 2}},
      {"on to the buffer names", {F::Bez, 2}, false, VolumesFocus{F::Pubez, 1}},
      {"back to the zone names", {F::Pubez, 1}, true, VolumesFocus{F::Bez, 2}},
      {"no further down", {F::Pubez, 1}, false, std::nullopt},
  };
  for (const Case& c : keys) {
    SCOPED_TRACE(c.name);
    window.row = c.at.index;
    EXPECT_EQ(FocusOnKey(*state, window, c.at, c.up), c.to);
  }

  // Leaving L at 0 on the entry row ends the list; with L set, no target is given and normal tab
  // order applies.
  const Case leaving[] = {
      {"L = 0 ends the list", {F::L, 2}, false, VolumesFocus{F::Bez, 1}},
      {"L set follows the tab order", {F::L, 1}, false, std::nullopt},
      {"zone left normally", {F::Nu, 1}, false, VolumesFocus{F::Gesch, 2}},
  };
  for (const Case& c : leaving) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FocusAfterLeaving(*state, window, c.at, true), c.to);
  }
  // The key loop left window.row at 1, so the leaving cases moved the current row to 2.
  EXPECT_EQ(window.row, 2);
  // false stands for leaving backwards, by Up, Shift+Tab or a click; no target is prescribed then.
  EXPECT_EQ(FocusAfterLeaving(*state, window, {F::Nu, 0}, false), std::nullopt)
      << "Up, Shift+Tab or a click";
}

TEST_F(Volumes, ViewShowsFixedWidthResultsAndTotalsOfSeveralZones) {
  reset(2, 1);
  floors({{10, 12, 2.6f, 1, 1}, {10, 12, 2.6f, 2, 2}, {3, 2.5f, 2.4f, 1, 91}});
  ncalc();
  VolumesView view = ViewVolumes(*state);
  // Zone 1 is 120 m² and 120×2.6×0.8 = 249.6, shown as "     250". The total volume is 249.6 +
  // 499.2 = 748.8, shown as "749". The buffer zone is 3×2.5×2.4×0.8 = 14.4, shown as 14. Areas get
  // one decimal, volumes none.
  EXPECT_EQ(view.Ebf[1], "  120.0");
  EXPECT_EQ(view.Vnet[1], "     250");  // 249.6
  EXPECT_EQ(view.Ebf[0], "  360.0");
  EXPECT_EQ(view.Vnet[0], "     749");
  EXPECT_EQ(view.Vpu[1], "     14");  // 14.4
  // Totals are shown only for more than one zone: two zones show one, a single buffer zone does
  // not.
  EXPECT_TRUE(view.zoneTotal);
  EXPECT_FALSE(view.bufferTotal);
  // The area text of a row includes its Anz: 10×12×2 = 240.
  EXPECT_EQ(FloorAreaText(row(1)), "  240.0");

  reset(1, 0);
  view = ViewVolumes(*state);
  EXPECT_FALSE(view.zoneTotal);
}

TEST_F(Volumes, BufferFieldsExplainBufferZonesOnF2) {
  const BiText buffer{" F1 = Hilfe      F2 = Pu-Zonen-Konzept",
                      " F1 = Aide      F2 = Conception zone tampon"};
  const BiText plain{" F1 = Hilfe", " F1 = Aide"};
  // The fields that show the buffer picture are exactly those whose help line offers F2.
  for (VolumesField f : {VolumesField::Nu, VolumesField::Pux, VolumesField::Nupu,
                         VolumesField::Nepu, VolumesField::Nipu}) {
    EXPECT_TRUE(ShowsBufferPicture(f));
    EXPECT_EQ(VolumesHelpLine(f), buffer);
  }
  for (VolumesField f : {VolumesField::Nux, VolumesField::L, VolumesField::Fvpu}) {
    EXPECT_FALSE(ShowsBufferPicture(f));
    EXPECT_EQ(VolumesHelpLine(f), plain);
  }
}

}  // namespace
}  // namespace orva
