// The material extract: volumes and masses per material, glass and frame areas, components
// without layers, and the text for the clipboard.
#include "export/materials.h"

#include <gtest/gtest.h>

#include "exportfixture.h"
#include "scriptedasker.h"

namespace orva {
namespace {

// Material 12 (1800 kg/m³) and 30 (30 kg/m³); a wall of 100 m² with 0.2 m of material 12.
std::unique_ptr<ProgramState> project() {
  // The state every test here starts from; each test adds components to it or breaks one of its
  // values.
  auto s = std::make_unique<ProgramState>();
  s->ProgramTag = programTag;
  ProjectData& d = s->data;
  d.project.ShortName = "Haus";
  d.project.Valid = flagTrue;
  d.project.LastRow = -1;  // no envelope row yet
  d.zones[0].AE = 180.5f;
  d.balances[0].Qh[0] = 93.5f;
  // Entries are name, density in kg/m³, lambda and remark. Code 900 is the soil that the ground
  // test gives a layer without thickness.
  d.materials[12] = {"Kalksandstein", 1800, 0.99f, ""};
  d.materials[30] = {"Mineralwolle", 30, 0.035f, ""};
  d.materials[900] = {"Erdreich", 2000, 2, ""};
  Component& wall = test::setComponent(d, 1, "Wand", 0, 0.2f, 1);
  wall.Asum = 100;
  wall.LayerCount = 1;
  wall.Co[1] = {12, 0};
  wall.D[1] = 0.2f;
  return s;
}

// Formats the extract straight from the computed quantities, with a fixed date and the given
// decimal separator, so no asker or status line is involved.
std::string extract(const ProgramState& s, char separator = '.') {
  return MaterialExtractText(s.data, ComputeMaterialQuantities(s.data), "01.02.2026", separator);
}

TEST(MaterialExtract, OneLayerGivesVolumeAndMass) {
  auto s = project();
  const MaterialQuantities q = ComputeMaterialQuantities(s->data);
  // 100 m² × 0.2 m gives 20 m³, and 20 m³ × 1800 kg/m³ gives 36000 kg.
  EXPECT_FLOAT_EQ(q.V[12], 20);
  EXPECT_FLOAT_EQ(q.M[12], 36000);
  // Lines end with a bare carriage return. The head shows AE 180.5 as 180 and Qh 93.5 as 94.
  // Volumes take eight places with one decimal and masses eight whole places. The glass and frame
  // lines appear even at zero area.
  EXPECT_EQ(extract(*s),
            "Haus   MATERIALAUSZUG   AE=180m2   Qh=94MJ/m2   01.02.2026\r"
            "\r"
            "Baustoffe\r"
            "Code\tBezeichnung\trho[kg/m3]\tV[m3]\tM[kg]\r"
            "12\tKalksandstein\t1800\t    20.0\t   36000\r"
            "\r"
            "Bauteile ohne Schichtaufbau\r"
            "Art\tBezeichnung\tA[m2]\r"
            "   Ag\tFenster-Glas\t     0.0\r"
            "   Af\tFenster-Rahmen\t     0.0\r");
}

TEST(MaterialExtract, SectionsGroundLayersAndComponentsWithoutLayers) {
  auto s = project();
  ProjectData& d = s->data;
  // Two sections: 80 % of each layer's volume to section 1's material.
  Component& split = test::setComponent(d, 2, "Holzständer", 0, 0.15f, 1);
  split.Asum = 50;
  // The layer volume is 50 m² × 0.1 m = 5 m³, of which 4 m³ go to material 30 and 1 m³ to material
  // 12.
  split.Fa1 = 0.8f;
  split.LayerCount = 1;
  split.Co[1] = {30, 12};
  split.D[1] = 0.1f;
  // A floor against ground: its soil layer has no thickness and adds nothing.
  Component& ground = test::setComponent(d, 3, "Bodenplatte", 5, 0.3f, 1);
  ground.Asum = 10;
  ground.LayerCount = 2;
  ground.Co[1] = {30, 0};
  ground.D[1] = 0.1f;
  ground.Co[2] = {900, 0};
  // Components given by a U-value: an opaque door counts with its area, windows do not.
  test::setComponent(d, 4, "Tür", 2, 1.2f, 1).Asum = 2.25f;
  Component& window = test::setComponent(d, 5, "Fenster", 2, 1, 1);
  window.g = 0.5f;
  window.Fa1 = 0.75f;
  window.Asum = 4;
  test::setComponent(d, 6, "Balkon", 3, 0.3f, 1).Asum = 8;
  test::setComponent(d, 7, "Alte Wand", 0, 0, 1).Asum = 5;  // U 0: not computed, not counted
  d.components[7].LayerCount = 1;
  d.components[7].Co[1] = {12, 0};
  d.components[7].D[1] = 1;
  test::addRow(d, 4, 5, 2, 2);

  const MaterialQuantities q = ComputeMaterialQuantities(d);
  // Material 12 gets the wall's 20 m³ plus the stud wall's 1 m³, while the old wall's 5 m³ are
  // left out. Material 30 gets 4 m³ from the stud wall and 10 m² × 0.1 m from the floor slab.
  EXPECT_FLOAT_EQ(q.V[12], 20 + 1);
  EXPECT_FLOAT_EQ(q.V[30], 4 + 1);
  EXPECT_FLOAT_EQ(q.V[900], 0);
  // The window's 4 m² split by its fraction 0.75 gives 3 m² of glass and 1 m² of frame.
  EXPECT_FLOAT_EQ(q.Ag, 3);
  EXPECT_FLOAT_EQ(q.Af, 1);
  const std::string text = extract(*s, ',');
  // With the comma separator, 21 m³ × 1800 = 37800 kg and 5 m³ × 30 = 150 kg; masses stay whole.
  EXPECT_NE(text.find("\r12\tKalksandstein\t1800\t    21,0\t   37800\r"
                      "30\tMineralwolle\t30\t     5,0\t     150\r\r"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Erdreich"), std::string::npos);
  // The door's 2.25 m² is listed under its number 4 after the glass and frame lines and shows as
  // 2,3.
  EXPECT_NE(text.find("\r   Ag\tFenster-Glas\t     3,0\r   Af\tFenster-Rahmen\t     1,0\r"
                      "4\tTür\t     2,3\r"),
            std::string::npos)
      << text;
  // The window itself gets no line of its own among the components without layers.
  EXPECT_EQ(text.find("Fenster\t"), std::string::npos);
  EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST(MaterialExtract, ComputedWindowsUseTheGlassFractionOfTheirRow) {
  auto s = project();
  ProjectData& d = s->data;
  Component& w = test::setComponent(d, 5, "Fenster", 1, 0.9f, 1);
  w.g = 0.5f;
  w.Fa1 = 0.5f;  // the reference window's fraction, which a row of another size does not have
  w.Bmau = 1;
  w.Hmau = 1;
  w.Bglas = 0.8f;
  w.Hglas = 0.8f;
  w.Anzglas = 1;
  test::addRow(d, 4, 5, 2, 1);  // 2 × 1 m: glass 1.8 × 0.8
  const MaterialQuantities q = ComputeMaterialQuantities(d);
  // The row's glass keeps the reference window's 0.2 m of frame in width and height. That gives
  // 1.8 × 0.8 = 1.44 m² of glass and 2 − 1.44 = 0.56 m² of frame, not the 1 m² each that the
  // fraction 0.5 would give.
  EXPECT_NEAR(q.Ag, 1.44, 1e-5);
  EXPECT_NEAR(q.Af, 0.56, 1e-5);
}

TEST(MaterialExtract, FailuresClearTheBalance) {
  struct Case {
    const char* name;
    void (*change)(ProjectData&);
    const char* message;
  };
  // An area of 3e38 m² overflows a float once it is multiplied into volume and mass. Code 1201
  // lies one past the last catalog code.
  const Case cases[] = {
      {"overflow", [](ProjectData& d) { d.components[1].Asum = 3e38f; }, "Fehler Überlauf"},
      {"code outside the catalog", [](ProjectData& d) { d.components[1].Co[1][0] = 1201; },
       "Fehler Index außerhalb des gültigen Bereichs"},
  };
  // Each failure asks once, marks the project's balance invalid and leaves the status line empty.
  for (const Case& c : cases) {
    auto s = project();
    c.change(s->data);
    test::ScriptedAsker asker;
    EXPECT_FALSE(MaterialExtract(*s, asker, "01.02.2026", "09:30")) << c.name;
    ASSERT_EQ(asker.asked.size(), 1u) << c.name;
    EXPECT_EQ(asker.asked[0].text.de, c.message);
    EXPECT_EQ(s->data.project.Valid, flagFalse);
    EXPECT_EQ(s->app.StatusLine, "");
  }
  // The successful case in French: the program's decimal separator reaches the text, and the
  // status line reports the copy with the given time.
  auto s = project();
  s->Language = 1;
  s->decimalSeparator = ',';
  test::ScriptedAsker asker;
  const auto text = MaterialExtract(*s, asker, "01.02.2026", "09:30");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("    20,0"), std::string::npos);
  EXPECT_EQ(s->app.StatusLine, "Relevé des matériaux copié vers mémoire intermédiaire  09:30");
}

}  // namespace
}  // namespace orva
