// Importing predecessor projects (*.ds): the head as in a project file, the rooms condensed into
// envelope rows on request, and the adjustments of the imported components.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "files/projectfile.h"
#include "scriptedasker.h"
#include "tempdir.h"

namespace orva {
namespace {

std::string fixture(const std::string& name) {
  return std::string(ORVA_TEST_DATA) + "/projects/" + name;
}

struct Imported {
  explicit Imported(Answer surfaces) : asker({surfaces}) {}
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  test::ScriptedAsker asker;
  FileOutcome outcome;
  const ProjectData& d() const { return state->data; }
};

// Reads `path` as the import command does once its dialog chose the file.
std::unique_ptr<Imported> importFile(const std::string& path, Answer surfaces) {
  auto i = std::make_unique<Imported>(surfaces);
  i->state->ProgramTag = programTag;
  i->state->app.OpenPath = path;
  i->state->app.Modified = flagTrue;
  Project& p = i->state->data.project;
  p.VolumValid = p.TransValid = p.Valid = flagTrue;
  i->outcome = ReadProjectHead(*i->state, path, i->asker);
  return i;
}

TEST(Predecessor, AsksWhetherTheSurfacesAreWanted) {
  const auto i = importFile(fixture("altbau.ds"), Answer::No);
  ASSERT_TRUE(i->outcome.ok) << i->outcome.message;
  ASSERT_EQ(i->asker.asked.size(), 1u);
  const Question& q = i->asker.asked[0];
  EXPECT_EQ(q.title, "Oeffnen SOVIK");
  EXPECT_EQ(q.text.get(0),
            "Objekt- und Bauteildaten sind geöffnet.  Transmissionsflächen ebenfalls öffnen ?");
  EXPECT_EQ(q.buttons, Buttons::YesNo);
  EXPECT_EQ(q.defaultAnswer, Answer::No);
}

TEST(Predecessor, YesCondensesTheSurfacesIntoOneRowPerOrientationAndComponent) {
  const std::string path = fixture("altbau.ds");
  const auto i = importFile(path, Answer::Yes);
  ASSERT_TRUE(i->outcome.ok) << i->outcome.message;
  struct Row {
    std::int16_t ori, art;
    float lt, bh, anz;
  };
  const Row rows[] = {
      // Two rooms' east walls: 4.04 and 6.04 m², rounded after each room (10.1 otherwise).
      {2, 1, 10, 1, 1},
      {2, 2, 5, 1, 1},  // three windows of 1.2 x 1.4
      // Component 3 faces heated rooms (b = 0): no row. Lengths of the thermal bridges.
      {3, 4, 13.2f, 0, 1},
      {9, 5, 0, 0, 5},  // point bridges counted over two rooms
      {10, 6, 80, 1, 1},
      // Orientation 11 (roof) is never condensed; surface 0 of each room carries nothing.
      {0, 0, 0, 0, 0},
  };
  for (std::size_t k = 0; k < std::size(rows); ++k) {
    SCOPED_TRACE("row " + std::to_string(k));
    const EnvelopeRow& e = i->d().envelopeRows[k];
    EXPECT_EQ(e.Ori, rows[k].ori);
    EXPECT_EQ(e.Art, rows[k].art);
    EXPECT_FLOAT_EQ(e.Lt, rows[k].lt);
    EXPECT_FLOAT_EQ(e.Bh, rows[k].bh);
    EXPECT_FLOAT_EQ(e.Anz, rows[k].anz);
    EXPECT_EQ(e.Aab, 0);
    EXPECT_EQ(e.Nu, 0);
    EXPECT_EQ(e.Tn, 0);
  }
  const Project& p = i->d().project;
  EXPECT_EQ(p.ZoneCount, 1);
  EXPECT_EQ(p.LastRow, 0);  // the envelope computation finds the rows
  EXPECT_EQ(i->state->app.FilePath, "");
  EXPECT_EQ(p.ShortName, "altbau");
  EXPECT_EQ(i->state->app.StatusLine, "Datei  " + path + "  geöffnet      Altbau Lindenhof");
  EXPECT_EQ(i->state->app.Modified, flagFalse);
}

TEST(Predecessor, NoImportsMaterialsIdentificationAndComponentsOnly) {
  const auto i = importFile(fixture("altbau.ds"), Answer::No);
  ASSERT_TRUE(i->outcome.ok) << i->outcome.message;
  const ProjectData& d = i->d();
  EXPECT_EQ(d.materials[30].Name, "Kork");
  EXPECT_FLOAT_EQ(d.materials[1].Lambda, .44f);
  EXPECT_EQ(d.project.Obj[2], "3000 Bern");
  EXPECT_EQ(d.project.ArtVorhaben, 3);
  EXPECT_EQ(d.climate.H, 540);
  EXPECT_EQ(d.components[9].Bauteilbez, "Dachfenster");
  EXPECT_FLOAT_EQ(d.components[2].Lvrb, 0);
  EXPECT_EQ(d.project.ZoneCount, 0);
  for (int k = 0; k <= envelopeRowMax; ++k) {
    ASSERT_EQ(d.envelopeRows[k].Ori, 0) << k;
    ASSERT_EQ(d.envelopeRows[k].Lt, 0) << k;
  }
  EXPECT_EQ(d.project.ShortName, "altbau");
}

TEST(Predecessor, ComponentsAreAdjustedWhateverTheAnswer) {
  struct Expected {
    int i;
    Flag valid;
    float famp;
  };
  const Expected expected[] = {
      {1, flagTrue, .4f},  {2, flagFalse, .4f},  // g > 0
      {3, flagTrue, .4f},  {4, flagTrue, .4f},
      {5, flagTrue, .4f},  {6, flagFalse, 1},  // ground without Rsi; its U is set
      {7, flagTrue, .5f},                      // ground without U keeps its amplitude
      {8, flagFalse, .4f},                     // layered without Rsi
      {9, flagTrue, .4f},                      // U entered: Rsi does not matter
  };
  for (Answer answer : {Answer::Yes, Answer::No}) {
    SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
    const auto i = importFile(fixture("altbau.ds"), answer);
    ASSERT_TRUE(i->outcome.ok) << i->outcome.message;
    for (const Expected& e : expected) {
      EXPECT_EQ(i->d().components[e.i].Valid, e.valid) << "component " << e.i;
      EXPECT_FLOAT_EQ(i->d().components[e.i].Famp, e.famp) << "component " << e.i;
    }
    const Project& p = i->d().project;
    EXPECT_EQ(p.VolumValid, flagFalse);
    EXPECT_EQ(p.TransValid, flagFalse);
    EXPECT_EQ(p.Valid, flagFalse);
  }
}

// The fixture with 150 walls (b = 1) and one room with a wall of each facing each of the first
// `orientations` orientations (only the first `lastCount` walls face the last one); the wall of
// component m is m m² large.
std::string manyRows(int orientations, int lastCount = componentMax) {
  const std::string original = test::readBytes(fixture("altbau.ds"));
  const std::size_t componentsAt = original.find("BAUTEILE\r\n\r\n") + 12;
  const std::size_t generalAt = original.find("\r\n\r\nRAUMBUCH");
  const std::size_t roomsAt = original.find("RAEUME\r\n") + 8;
  std::string text = original.substr(0, componentsAt);
  for (int m = 1; m <= componentMax; ++m) {
    text += std::to_string(m) + "\r\nWand " + std::to_string(m) +
            "\r\n#TRUE#\r\n0,0,0,.04,.13,.04,3.2,0\r\n0,0,0,0,0,0,0,0,0\r\n0,0,0,0,1,1,1,.4\r\n"
            "0,0,0,0,0,0,0,0\r\n0,0,0,0,1.6,.25,.06,0\r\n.3,.4,0,.3,0,1,10,5\r\n"
            "0,4,1,0,3,0,0,0\r\n";
  }
  text += "-1\r\n" + original.substr(generalAt, roomsAt - generalAt);
  text += "1\r\nAlles\r\n20\r\n";
  for (int k = 0; k < 10; ++k) text += "0,0,0,0,0,0,0,0\r\n";
  const int surfaces = (orientations - 1) * componentMax + lastCount;
  text += std::to_string(surfaces) + "\r\n0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
  for (int l = 1; l <= orientations; ++l) {
    for (int m = 1; m <= (l == orientations ? lastCount : componentMax); ++m) {
      text += std::to_string(l) + "," + std::to_string(m) + "," + std::to_string(m) +
              ",1,1,0,0,0\r\n0,0,0,0,0,0,0,0\r\n";
    }
  }
  return text + "-1\r\n";
}

TEST(Predecessor, RowsBeyond900StopTheCondensingWithAMessage) {
  test::TempDir dir;
  {
    // 900 rows fit.
    const auto i = importFile(dir.write("sechs.ds", manyRows(6)), Answer::Yes);
    ASSERT_TRUE(i->outcome.ok) << i->outcome.message;
    EXPECT_EQ(i->asker.asked.size(), 1u);
    EXPECT_EQ(i->d().project.ZoneCount, 1);
    EXPECT_EQ(i->d().envelopeRows[899].Ori, 6);
    EXPECT_FLOAT_EQ(i->d().envelopeRows[899].Lt, 150);
    EXPECT_EQ(i->d().envelopeRows[900].Ori, 0);
  }
  {
    // 901 rows fill the list to its last row without an overflow.
    const auto i = importFile(dir.write("voll.ds", manyRows(7, 1)), Answer::Yes);
    ASSERT_TRUE(i->outcome.ok) << i->outcome.message;
    EXPECT_EQ(i->asker.asked.size(), 1u);
    EXPECT_EQ(i->d().project.ZoneCount, 1);
    EXPECT_EQ(i->d().envelopeRows[900].Ori, 7);
  }
  const auto i = importFile(dir.write("sieben.ds", manyRows(7)), Answer::Yes);
  ASSERT_TRUE(i->outcome.ok) << i->outcome.message;
  ASSERT_EQ(i->asker.asked.size(), 2u);
  EXPECT_EQ(i->asker.asked[1].text.get(0), "Max. Zeilenzahl überschritten");
  EXPECT_EQ(i->asker.asked[1].title, programTag);
  EXPECT_EQ(i->asker.asked[1].buttons, Buttons::Ok);
  const ProjectData& d = i->d();
  EXPECT_EQ(d.project.ZoneCount, 0);
  EXPECT_EQ(d.envelopeRows[0].Ori, 1);
  EXPECT_EQ(d.envelopeRows[0].Art, 1);
  EXPECT_EQ(d.envelopeRows[899].Art, 150);
  EXPECT_EQ(d.envelopeRows[900].Ori, 7);
  EXPECT_EQ(d.envelopeRows[900].Art, 1);
  EXPECT_FLOAT_EQ(d.envelopeRows[900].Lt, 1);
  EXPECT_EQ(d.project.Valid, flagFalse);
  EXPECT_EQ(d.project.ShortName, "sieben");
}

// Each added surface is stored in the row's single-precision length before the length is
// rounded: 0.1 x 3.5 is 0.35000000521 in double but 0.34999999404 once stored, which rounds down.
TEST(Predecessor, TheLengthIsRoundedAsStored) {
  test::TempDir dir;
  const std::string original = test::readBytes(fixture("altbau.ds"));
  std::string text = original.substr(0, original.find("RAEUME\r\n") + 8);
  text += "1\r\nProbe\r\n20\r\n";
  for (int k = 0; k < 10; ++k) text += "0,0,0,0,0,0,0,0\r\n";
  text += "2\r\n0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0\r\n";
  text += "2,1,.1,3.5,1,0,0,0\r\n0,0,0,0,0,0,0,0\r\n";  // an area: r1 x r2 x r3 - r4
  text += "3,4,.1,0,3.5,0,0,0\r\n0,0,0,0,0,0,0,0\r\n";  // a thermal bridge: r1 x r3
  text += "-1\r\n";
  const auto i = importFile(dir.write("rund.ds", text), Answer::Yes);
  ASSERT_TRUE(i->outcome.ok) << i->outcome.message;
  const ProjectData& d = i->d();
  EXPECT_EQ(d.envelopeRows[0].Ori, 2);
  EXPECT_EQ(d.envelopeRows[0].Art, 1);
  EXPECT_EQ(d.envelopeRows[0].Lt, .3f);
  EXPECT_EQ(d.envelopeRows[1].Ori, 3);
  EXPECT_EQ(d.envelopeRows[1].Art, 4);
  EXPECT_EQ(d.envelopeRows[1].Lt, .3f);
  EXPECT_EQ(d.envelopeRows[2].Ori, 0);
}

TEST(Predecessor, AReadErrorKeepsWhatWasReadAndSkipsTheAdjustments) {
  test::TempDir dir;
  const std::string original = test::readBytes(fixture("altbau.ds"));
  const std::string path = dir.write("kurz.ds", original.substr(0, original.find("Bad\r\n")));
  const auto i = importFile(path, Answer::Yes);
  EXPECT_FALSE(i->outcome.ok);
  EXPECT_EQ(i->outcome.message,
            "Fehler beim Öffnen von " + path + ": Einlesen hinter Dateiende (Zeile 223)");
  const ProjectData& d = i->d();
  EXPECT_EQ(d.components[6].Bauteilbez, "Boden gegen Erdreich");
  EXPECT_EQ(d.components[2].Valid, flagTrue);
  EXPECT_FLOAT_EQ(d.components[6].Famp, .4f);
  EXPECT_EQ(d.envelopeRows[0].Ori, 0);
  EXPECT_EQ(d.project.ZoneCount, 0);
  EXPECT_EQ(d.project.ShortName, "");
  EXPECT_EQ(i->state->app.Modified, flagTrue);
}

}  // namespace
}  // namespace orva
