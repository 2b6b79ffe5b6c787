// The GEAK export: checks, header and usage lines, element blocks and their numbers, the
// messages of openings without a wall, the line limit, and the file next to the project.
#include "export/geak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "export/materials.h"
#include "export/polysun.h"
#include "exportfixture.h"
#include "model/arith.h"
#include "projectgen.h"
#include "scriptedasker.h"
#include "tempdir.h"

namespace orva {
namespace {

using test::addRow;
using test::blocksOf;
using test::smallHouse;

std::vector<std::string> filled(const ProgramState& s, test::ScriptedAsker& asker) {
  auto store = test::geakTemplate();
  EXPECT_TRUE(FillGeak(s, *store, asker));
  return store->document();
}

std::vector<std::string> filled(const ProgramState& s) {
  test::ScriptedAsker asker;
  auto document = filled(s, asker);
  EXPECT_TRUE(asker.asked.empty()) << asker.asked.front().text.de;
  return document;
}

TEST(GeakChecks, RefuseInTheirOrder) {
  struct Case {
    const char* name;
    std::function<void(ProjectData&)> change;
    const BiText* refusal;  // nullptr: accepted
  };
  const Case cases[] = {
      {"the small house", [](ProjectData&) {}, nullptr},
      {"apartment house", [](ProjectData& d) { d.zoneStandards[1].Gek = 1; }, nullptr},
      {"two zones before anything else",
       [](ProjectData& d) {
         d.project.ZoneCount = 2;
         d.envelopeRows[3].Ori = 11;
         d.zoneStandards[1].Gek = 3;
       },
       &geakMessages::oneZone},
      {"inclined roof", [](ProjectData& d) { d.envelopeRows[9].Ori = 11; },
       &geakMessages::orientations},
      {"& in the short name", [](ProjectData& d) { d.project.ShortName = "A&B"; },
       &geakMessages::ampersand},
      {"& in the owner's telephone", [](ProjectData& d) { d.project.Obj[9] = "031 & 032"; },
       &geakMessages::ampersand},
      {"& in component 150", [](ProjectData& d) { d.components[150].Bauteilbez = "X & Y"; },
       &geakMessages::ampersand},
      {"& in the e-mail, which the check leaves alone",
       [](ProjectData& d) { d.project.Obj[11] = "a&b@example.ch"; }, nullptr},
      {"office", [](ProjectData& d) { d.zoneStandards[1].Gek = 3; }, &geakMessages::category},
  };
  for (const Case& c : cases) {
    auto s = smallHouse();
    c.change(s->data);
    const std::optional<BiText> refusal = GeakRefusal(*s);
    if (c.refusal) {
      EXPECT_EQ(refusal, *c.refusal) << c.name;
    } else {
      EXPECT_FALSE(refusal) << c.name << ": " << refusal->de;
    }
  }
}

TEST(GeakChecks, ConstructionTypeBounds) {
  struct Case {
    float cae, unitFactor;
    const char* type;
  };
  const Case cases[] = {{2.0f, 1, "Heavy"},      {0.4f, 1, "Heavy"},     {0.3f, 1, "Middle"},
                        {0.2f, 1, "Middle"},     {0.1f, 1, "Light"},     {0.08f, 1, "Light"},
                        {0.07f, 1, "VeryLight"}, {2.1f, 1, "VeryLight"}, {0.08f, 3.6f, "Middle"},
                        {0.03f, 3.6f, "Light"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ConstructionType(c.cae, c.unitFactor), c.type) << c.cae << " / " << c.unitFactor;
  }
}

TEST(GeakHeader, LinesOfTheTemplateAndTheUsageBlock) {
  auto s = smallHouse();
  const auto doc = filled(*s);
  EXPECT_EQ(doc[4], "<n1:General ProjectName=\"Haus\">");
  EXPECT_EQ(doc[7], "<n1:Name1>Eva Muster</n1:Name1>");
  EXPECT_EQ(doc[8], "<n1:Name2>Hans Muster</n1:Name2>");
  EXPECT_EQ(doc[9], "<n1:Address>Hangweg 3, 3000 Bern</n1:Address>");
  EXPECT_EQ(doc[14], "<n1:EMail>eva@example.ch</n1:EMail>");
  EXPECT_EQ(doc[15], "<n1:Phone1>031 111 11 11</n1:Phone1>");
  EXPECT_EQ(doc[24], "<n1:BuildingName>Haus am Hang</n1:BuildingName>");
  EXPECT_EQ(doc[30], "<n1:BuildingCategory>SingleHome</n1:BuildingCategory>");
  EXPECT_EQ(doc[41], "<n1:EnergyReferenceArea>150</n1:EnergyReferenceArea>");
  EXPECT_EQ(doc[46], "<n1:ConstructionType>Heavy</n1:ConstructionType>");
  // The single home block moved to where the apartment block began; hotels are gone.
  EXPECT_EQ(doc[48], "<n1:SingleHomeBuildingUsage>");
  EXPECT_EQ(doc[49], "<n1:Area>150</n1:Area>");
  EXPECT_EQ(doc[69], "</n1:SingleHomeBuildingUsage>");
  EXPECT_EQ(doc[70], "</n1:BuildingUsages>");
  for (const char* gone : {"ApartmentHouse", "Hotel"}) {
    EXPECT_TRUE(blocksOf(doc, std::string(gone) + "BuildingUsage").empty()) << gone;
  }

  s->data.zoneStandards[1].Gek = 1;
  s->data.project.Obj[11].clear();
  const auto apartments = filled(*s);
  EXPECT_EQ(apartments[14], "<n1:EMail></n1:EMail>");  // the template's line
  EXPECT_EQ(apartments[30], "<n1:BuildingCategory>ApartmentHouse</n1:BuildingCategory>");
  EXPECT_EQ(apartments[48], "<n1:ApartmentHouseBuildingUsage>");
  EXPECT_EQ(apartments[49], "<n1:Area>150</n1:Area>");
  EXPECT_EQ(apartments[68], "</n1:ApartmentHouseBuildingUsage>");
  EXPECT_EQ(apartments[69], "</n1:BuildingUsages>");
}

TEST(GeakElements, LinesOfEachKind) {
  auto s = smallHouse();
  const auto doc = filled(*s);

  const auto walls = blocksOf(doc, "WallExterior");
  ASSERT_EQ(walls.size(), 2u);
  EXPECT_EQ(walls[0].at("ExpertCode"), "1-4");
  EXPECT_EQ(walls[0].at("ExpertDescription"), "Aussenwand");
  EXPECT_EQ(walls[0].at("Quantity"), "1");
  EXPECT_EQ(walls[0].at("Area"), "50");  // gross: the openings are in the certificate's own
  EXPECT_EQ(walls[0].at("UValue"), " 0.2000000");
  EXPECT_EQ(walls[0].at("Orientation"), "South");
  EXPECT_EQ(walls[1].at("ExpertCode"), "1-6");
  EXPECT_EQ(walls[1].at("Orientation"), "West");

  const auto other = blocksOf(doc, "WallOther");
  ASSERT_EQ(other.size(), 2u);
  EXPECT_EQ(other[0].at("ExpertCode"), "2-2");  // orientations in order 1..8
  EXPECT_EQ(other[1].at("ExpertCode"), "2-8");
  EXPECT_EQ(other[1].at("Area"), "25");
  EXPECT_EQ(other[1].at("BFactor"), "0.6");
  EXPECT_EQ(other[1].at("Orientation"), "North");
  EXPECT_EQ(other[1].at("Type"), "TowardsUnheatedWithIsolation");
  EXPECT_EQ(other[1].at("TemperatureNextRoom"), "0");

  const auto roofs = blocksOf(doc, "Roof");
  ASSERT_EQ(roofs.size(), 1u);
  EXPECT_EQ(roofs[0].at("ExpertCode"), "3");
  EXPECT_EQ(roofs[0].at("Area"), "80");
  EXPECT_EQ(roofs[0].at("Orientation"), "Horizontal");
  const auto ceilings = blocksOf(doc, "Ceiling");
  ASSERT_EQ(ceilings.size(), 1u);
  EXPECT_EQ(ceilings[0].at("Area"), "6");
  EXPECT_EQ(ceilings[0].at("Type"), "CeilingUnheated");
  const auto floors = blocksOf(doc, "FloorExterior");
  ASSERT_EQ(floors.size(), 1u);
  EXPECT_EQ(floors[0].at("ExpertDescription"), "Boden &#252;ber Aussenluft");
  const auto floorOther = blocksOf(doc, "FloorOther");
  ASSERT_EQ(floorOther.size(), 1u);
  EXPECT_EQ(floorOther[0].at("Area"), "80");
  EXPECT_EQ(floorOther[0].at("Type"), "TowardsUnheatedWithIsolation");

  // Openings: the component number followed by the running number; the parent is the wall of
  // the next deducting row.
  const auto windows = blocksOf(doc, "Window");
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0].at("ExpertCode"), "50");
  EXPECT_EQ(windows[0].at("Area"), "1.8");
  EXPECT_EQ(windows[0].at("UValue"), " 0.9000000");
  EXPECT_EQ(windows[0].at("GValue"), " 0.5000000");
  EXPECT_EQ(windows[0].at("FF"), " 0.7000000");
  EXPECT_EQ(windows[0].at("FS"), " 0.3600000");
  EXPECT_EQ(windows[0].at("BFactor"), "1");
  EXPECT_EQ(windows[0].at("ExpertCodeParent"), "1-4");
  EXPECT_EQ(windows[1].at("ExpertCode"), "51");
  EXPECT_EQ(windows[1].at("ExpertCodeParent"), "1-6");
  const auto doors = blocksOf(doc, "Door");
  ASSERT_EQ(doors.size(), 1u);
  EXPECT_EQ(doors[0].at("ExpertCode"), "70");
  EXPECT_EQ(doors[0].at("GValue"), "0");
  EXPECT_EQ(doors[0].at("FF"), "0");
  EXPECT_EQ(doors[0].at("FS"), "0");
  EXPECT_EQ(doors[0].at("ExpertCodeParent"), "1-4");
  const auto attachedWindows = blocksOf(doc, "WindowTowardsAttachedRoom");
  ASSERT_EQ(attachedWindows.size(), 1u);
  EXPECT_EQ(attachedWindows[0].at("ExpertCode"), "60");
  EXPECT_EQ(attachedWindows[0].at("FS"), "0");  // no sun from a room at 5 °C
  EXPECT_EQ(attachedWindows[0].at("BFactor"), "0.6");
  EXPECT_EQ(attachedWindows[0].at("ExpertCodeParent"), "2-8");
  s->data.envelopeRows[5].Tn = 91;  // the same window into a buffer zone gets its sun
  EXPECT_EQ(blocksOf(filled(*s), "WindowTowardsAttachedRoom")[0].at("FS"), " 1.0000000");
  const auto attachedDoors = blocksOf(doc, "DoorTowardsAttachedRoom");
  ASSERT_EQ(attachedDoors.size(), 1u);
  EXPECT_EQ(attachedDoors[0].at("ExpertCode"), "80");
  EXPECT_EQ(attachedDoors[0].at("BFactor"), "0.6");

  const auto linear = blocksOf(doc, "ThermalBridgeLinear");
  ASSERT_EQ(linear.size(), 2u);
  EXPECT_EQ(linear[0].at("ExpertCode"), "9");
  EXPECT_EQ(linear[0].at("Quantity"), "1");
  EXPECT_EQ(linear[0].at("PsiValue"), " 0.2500000");
  EXPECT_EQ(linear[0].at("Length"), "12");
  EXPECT_EQ(linear[0].at("Type"), "Balcony");
  EXPECT_EQ(linear[1].at("Length"), "20.5");
  EXPECT_EQ(linear[1].at("Type"), "WindowStop");
  const auto points = blocksOf(doc, "ThermalBridgeDotLike");
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1].at("ExpertCode"), "12");
  EXPECT_EQ(points[1].at("Quantity"), "8");
  EXPECT_EQ(points[1].at("BFactor"), "0.6");
  EXPECT_EQ(points[1].at("ChiValue"), " 0.0100000");
  EXPECT_TRUE(blocksOf(doc, "TowardsHeated").empty());
}

// Each kind: the block is repeated per element, and removed when the project has none; the
// other kinds stay as they were.
TEST(GeakElements, BlockRules) {
  struct Case {
    const char* kind;
    std::size_t count;
    std::function<void(ProjectData&)> removeAll;
  };
  const auto noArea = [](std::vector<int> rows) {
    return [rows](ProjectData& d) {
      for (int r : rows) d.envelopeRows[r].A = 0;
    };
  };
  const auto noU = [](std::vector<int> components) {
    return [components](ProjectData& d) {
      for (int c : components) d.components[c].U = 0;
    };
  };
  const Case cases[] = {
      {"WallExterior", 2, noArea({2, 4})},
      {"FloorExterior", 1, noArea({11})},
      {"Roof", 1, noArea({9})},
      {"WallOther", 2, noArea({7, 8})},
      {"FloorOther", 1, noArea({12})},
      {"Ceiling", 1, noArea({10})},
      {"Door", 1, noArea({1})},
      {"DoorTowardsAttachedRoom", 1, noArea({6})},
      {"Window", 2, noArea({0, 3})},
      {"WindowTowardsAttachedRoom", 1, noArea({5})},
      {"ThermalBridgeLinear", 2, noU({9, 11})},
      {"ThermalBridgeDotLike", 2, noU({10, 12})},
  };
  const auto full = filled(*smallHouse());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(blocksOf(full, c.kind).size(), c.count);
    auto s = smallHouse();
    c.removeAll(s->data);
    const auto without = filled(*s);
    EXPECT_TRUE(blocksOf(without, c.kind).empty());
    for (const Case& other : cases) {
      if (&other != &c) {
        EXPECT_EQ(blocksOf(without, other.kind).size(), other.count) << other.kind;
      }
    }
    const std::string open = std::string("<n1:") + c.kind + ">";
    EXPECT_EQ(std::count(without.begin(), without.end(), open), 0);
    EXPECT_EQ(without.back(), "</n1:SIAImportPlus>");
    // The single home keeps its usage block with the Area line (no window among them).
    EXPECT_EQ(without[48], "<n1:SingleHomeBuildingUsage>");
    EXPECT_EQ(without[49], "<n1:Area>150</n1:Area>");
  }
}

TEST(GeakElements, ManyWindowsRepeatTheBlockInOrientationOrder) {
  auto s = smallHouse();
  ProjectData& d = s->data;
  // 30 more windows facing SE, each followed by a short wall that deducts it; they come first
  // in the Window block (orientation 3 before 4 and 6).
  for (int k = 0; k < 30; ++k) {
    addRow(d, 3, 5, 1, 1);
    addRow(d, 3, 1, 1, 3, 1);
  }
  const auto windows = blocksOf(filled(*s), "Window");
  ASSERT_EQ(windows.size(), 32u);
  for (int l = 0; l < 30; ++l) {
    EXPECT_EQ(windows[l].at("ExpertCode"), "5" + std::to_string(l));
    EXPECT_EQ(windows[l].at("Orientation"), "SouthEast");
    EXPECT_EQ(windows[l].at("ExpertCodeParent"), "1-3");
  }
  EXPECT_EQ(windows[30].at("ExpertCode"), "530");
  EXPECT_EQ(windows[30].at("ExpertCodeParent"), "1-4");
  EXPECT_EQ(windows[31].at("ExpertCode"), "531");
}

TEST(GeakElements, FloorsAfterAFloorCountTheirNetArea) {
  auto s = smallHouse();
  ProjectData& d = s->data;
  addRow(d, 10, 4, 4, 5, 3);  // right after floor 2 (orientation 10), deducting 3 m²
  addRow(d, 9, 3, 1, 1);
  addRow(d, 10, 4, 4, 5, 3);  // after a roof row: gross
  const auto floors = blocksOf(filled(*s), "FloorExterior");
  ASSERT_EQ(floors.size(), 1u);
  EXPECT_EQ(floors[0].at("Area"), "43");  // 6 + 17 + 20
}

TEST(GeakElements, OpeningsWithoutWallAreReportedAndWrittenWithParentZero) {
  auto s = smallHouse();
  ProjectData& d = s->data;
  d.envelopeRows[4].Ori = 7;  // the W window's wall faces NW: no parent, although ...
  d.envelopeRows[8].Ori = 6;  // ... a later row faces W and deducts an area
  d.envelopeRows[8].Aab = 0.5f;
  addRow(d, 9, 5, 1, 1);      // a roof light as the last row: no row after it
  d.envelopeRows[6].Tn = 91;  // the cellar door looks into a buffer zone ...
  d.components[8].bEff = 0;   // ... whose b was never found
  test::ScriptedAsker asker;
  const auto doc = filled(*s, asker);
  std::vector<std::string> messages;
  for (const Question& q : asker.asked) {
    EXPECT_EQ(q.title, programTag);
    messages.push_back(q.text.de);
  }
  EXPECT_EQ(messages,
            (std::vector<std::string>{"Tür Zeile N=6 kann nicht zugeordnet werden",
                                      "Fenster Zeile N=3 kann nicht zugeordnet werden",
                                      "Fenster Zeile N=13 kann nicht zugeordnet werden"}));
  EXPECT_EQ(asker.asked[1].text.fr, "Fenêtre ligne N=3 ne peut pas être attribuée");
  const auto windows = blocksOf(doc, "Window");
  ASSERT_EQ(windows.size(), 3u);
  EXPECT_EQ(windows[1].at("ExpertCodeParent"), "0-6");
  EXPECT_EQ(windows[2].at("Orientation"), "Horizontal");
  EXPECT_EQ(windows[2].at("ExpertCodeParent"), "0");  // a roof light's parent is the roof's code
  // The door's b stays what the template has.
  EXPECT_EQ(blocksOf(doc, "DoorTowardsAttachedRoom")[0].at("BFactor"), "");
}

// The parent of an opening added after the small house (its first row is 13): the search
// reaches ten rows on, stops at the first deducting row, and a roof's code has no orientation
// for openings to the outside only.
TEST(GeakElements, ParentSearchBounds) {
  struct Case {
    const char* name;
    std::function<void(ProjectData&)> rows;
    const char* kind;
    bool last;  // the added element is the last of its kind (else the first)
    const char* parent;
    const char* message;  // nullptr: none
  };
  const auto opening = [](int ori, int art, int walls, int deductingWallOri) {
    return [=](ProjectData& d) {
      addRow(d, ori, art, 1, 1);
      for (int k = 0; k < walls; ++k) addRow(d, ori, 1, 2, 3);
      addRow(d, deductingWallOri, 1, 4, 3, 1);
    };
  };
  const Case cases[] = {
      {"deducting row ten rows on", opening(3, 5, 9, 3), "Window", false, "1-3", nullptr},
      {"eleven rows on is too far", opening(3, 5, 10, 3), "Window", false, "0-3",
       "Fenster Zeile N=13 kann nicht zugeordnet werden"},
      {"the first deducting row faces elsewhere",
       [](ProjectData& d) {
         addRow(d, 3, 5, 1, 1);
         addRow(d, 4, 1, 4, 3, 1);
         addRow(d, 3, 1, 4, 3, 1);
       },
       "Window", false, "0-3", "Fenster Zeile N=13 kann nicht zugeordnet werden"},
      {"door to the outside in the roof",
       [](ProjectData& d) {
         addRow(d, 9, 7, 1, 1);
         addRow(d, 9, 3, 2, 2, 1);
       },
       "Door", true, "3", nullptr},
      {"door to an attached room in the ceiling",
       [](ProjectData& d) {
         addRow(d, 9, 8, 1, 1).Tn = 5;
         addRow(d, 9, 2, 2, 2, 1).Tn = 5;
       },
       "DoorTowardsAttachedRoom", true, "2-9", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = smallHouse();
    c.rows(s->data);
    test::ScriptedAsker asker;
    const auto blocks = blocksOf(filled(*s, asker), c.kind);
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ((c.last ? blocks.back() : blocks.front()).at("ExpertCodeParent"), c.parent);
    if (c.message) {
      ASSERT_EQ(asker.asked.size(), 1u);
      EXPECT_EQ(asker.asked[0].text.de, c.message);
    } else {
      EXPECT_TRUE(asker.asked.empty());
    }
  }
}

TEST(GeakElements, WindowsTowardsHeatedRoomsAreReportedWithoutBufferZone) {
  auto s = smallHouse();
  s->data.components[6].B = 0;  // the cellar window now looks into a heated room
  s->data.components[6].bEff = 0;
  test::ScriptedAsker asker;
  const auto doc = filled(*s, asker);
  ASSERT_EQ(asker.asked.size(), 1u);
  EXPECT_EQ(asker.asked[0].text.de, "Fenster Zeile N=5 kann nicht zugeordnet werden");
  EXPECT_TRUE(blocksOf(doc, "WindowTowardsAttachedRoom").empty());

  s->data.project.BufferCount = 1;
  test::ScriptedAsker quiet;
  filled(*s, quiet);
  EXPECT_TRUE(quiet.asked.empty());
}

// The limit: the most windows that fit give a document of at most 3000 lines that ends as it
// should; one more is refused instead of losing the document's end.
TEST(GeakLimit, TheLineStoreLimitIsReportedNotOverrun) {
  auto s = smallHouse();
  const std::size_t base = filled(*s).size();
  const int more = static_cast<int>((LineStore::capacity - base) / 21);
  for (int k = 0; k < more; ++k) addRow(s->data, 4, 5, 1, 1);
  test::ScriptedAsker asker;
  auto store = test::geakTemplate();
  ASSERT_TRUE(FillGeak(*s, *store, asker));
  const auto doc = store->document();
  EXPECT_GT(doc.size(), static_cast<std::size_t>(LineStore::capacity - 21));
  EXPECT_EQ(doc.back(), "</n1:SIAImportPlus>");
  EXPECT_EQ(blocksOf(doc, "Window").size(), static_cast<std::size_t>(2 + more));

  addRow(s->data, 4, 5, 1, 1);
  auto full = test::geakTemplate();
  EXPECT_FALSE(FillGeak(*s, *full, asker));

  // The command reports it and writes nothing.
  test::TempDir dir;
  s->app.FilePath = (dir.path() / "Haus.do").string();
  test::ScriptedAsker commandAsker;
  const ExportResult result = ExportGeak(*s, commandAsker, "10:00");
  EXPECT_FALSE(result.written);
  EXPECT_TRUE(result.refused);
  ASSERT_FALSE(commandAsker.asked.empty());
  EXPECT_EQ(commandAsker.asked.back().text, exportTooLong);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Haus.xml"));
}

TEST(GeakCommand, WritesNextToTheProjectAndReportsIt) {
  test::TempDir dir;
  auto s = smallHouse();
  const auto project = dir.path() / "Haus.do";
  { std::ofstream(project, std::ios::binary) << "ORVA-S-55\r\n"; }
  s->app.FilePath = project.string();
  s->Language = 1;
  test::ScriptedAsker asker;
  const ExportResult result = ExportGeak(*s, asker, "07:45");
  EXPECT_TRUE(result.written);
  EXPECT_TRUE(asker.asked.empty());
  EXPECT_EQ(result.path, (dir.path() / "Haus.xml").string());
  EXPECT_EQ(s->app.StatusLine, "Fichier  " + result.path + "  enregistré  07:45");
  EXPECT_EQ(test::readBytes(project.string()), "ORVA-S-55\r\n");
  const std::string xml = test::readBytes(result.path);
  EXPECT_EQ(xml.substr(0, 40), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
  EXPECT_NE(xml.find("<n1:ExpertDescription>Haust&#252;r</n1:ExpertDescription>\r\n"),
            std::string::npos);
}

TEST(GeakCommand, RefusalsAndFailures) {
  test::TempDir dir;
  test::TempDir emptyFolder;
  {
    // A failed check: a message box without title, nothing read or written.
    auto s = smallHouse();
    s->data.project.ZoneCount = 2;
    s->programFolder = emptyFolder.path().string();
    s->app.FilePath = (dir.path() / "Haus.do").string();
    test::ScriptedAsker asker;
    const ExportResult result = ExportGeak(*s, asker, "10:00");
    EXPECT_TRUE(result.refused);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].title, "");
    EXPECT_EQ(asker.asked[0].text, geakMessages::oneZone);
  }
  {
    // Never saved (an imported predecessor file): there is no place for the file yet.
    auto s = smallHouse();
    test::ScriptedAsker asker;
    EXPECT_TRUE(ExportGeak(*s, asker, "10:00").refused);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text, saveProjectFirst);
  }
  {
    // No template: the failure comes before the output path is formed.
    auto s = smallHouse();
    s->programFolder = emptyFolder.path().string();
    s->app.FilePath = (dir.path() / "Haus.do").string();
    test::ScriptedAsker asker;
    const ExportResult result = ExportGeak(*s, asker, "10:00");
    EXPECT_FALSE(result.written || result.refused);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(asker.asked[0].text.de, "Fehler beim Speichern von : Datei nicht gefunden");
    EXPECT_EQ(s->app.StatusLine, "");
  }
  {
    // A folder that does not exist: the message names the output path.
    auto s = smallHouse();
    s->app.FilePath = (dir.path() / "fehlt" / "Haus.do").string();
    s->app.StatusLine = "Datei  x  geöffnet";
    test::ScriptedAsker asker;
    const ExportResult result = ExportGeak(*s, asker, "10:00");
    EXPECT_FALSE(result.written || result.refused);
    ASSERT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(
        asker.asked[0].text.de.rfind(
            "Fehler beim Speichern von " + (dir.path() / "fehlt" / "Haus.xml").string() + ": ", 0),
        0u);
    EXPECT_EQ(s->app.StatusLine, "Datei  x  geöffnet");
  }
}

}  // namespace
}  // namespace orva

namespace orva {
namespace {

// Every capacity used with values of every magnitude: the exports end with their file or a
// reported failure, never with a crash or a document cut short.
TEST(ExportRobustness, LargestProjects) {
  for (unsigned seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    auto s = test::ProjectGenerator(seed).largest();
    s->programFolder = ORVA_PROGRAM_FOLDER;
    s->data.project.ZoneCount = 1;
    s->data.zoneStandards[1].Gek = static_cast<std::int16_t>(1 + seed % 2);
    for (Component& c : s->data.components) {
      for (auto& codes : c.Co) {
        for (std::int16_t& code : codes) code = static_cast<std::int16_t>(code % (materialMax + 1));
      }
    }
    test::ScriptedAsker asker;
    auto store = test::geakTemplate();
    try {
      if (FillGeak(*s, *store, asker)) {
        EXPECT_EQ(store->document().back(), "</n1:SIAImportPlus>");
      }
    } catch (const ArithmeticError&) {
    }
    EXPECT_FALSE(
        FillPolysun(*s, ReadTemplate(std::string(ORVA_PROGRAM_FOLDER) + "/" + polysunTemplateName))
            .empty());
    try {
      const std::string text =
          MaterialExtractText(s->data, ComputeMaterialQuantities(s->data), "01.01.2026", '.');
      EXPECT_EQ(text.substr(text.size() - 1), "\r");
    } catch (const ArithmeticError&) {
    }
  }
}

}  // namespace
}  // namespace orva
