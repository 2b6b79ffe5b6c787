// The checks of each proof kind: every refusal for a project that lacks exactly that one thing.
#include <functional>

#include "reportfixture.h"

namespace orva::test {
namespace {

struct RefusalCase {
  const char* name;
  const char* example;
  int level;
  // spoil breaks exactly one condition in a project that otherwise passes the level. expected
  // holds the message in German and French.
  std::function<void(ProgramState&)> spoil;
  BiText expected;
};

const char* const house = "Einfamilienhaus.do";
const char* const zones2 = "Mehrfamilienhaus_Puffer.do";

// Each message begins with a space and ends with two. Where a component is at fault, its index is
// appended, as in "Bauteil3".
const RefusalCase refusals[] = {
    {"NoProjectKind",
     house,
     1,
     [](ProgramState& s) { s.data.project.ArtVorhaben = 0; },
     {" Art Bauvorhaben fehlt  ", " Nature des travaux manque  "}},
    {"WrongStandardLevel1",
     house,
     1,
     [](ProgramState& s) { s.data.standard.CategoryName[0] = "Eigene Standardnutzung"; },
     {" Falsche Standarddatei  ", " Fichier standard incorrect  "}},
    {"WrongStandardLevel2",
     house,
     2,
     [](ProgramState& s) { s.data.standard.CategoryName[0] = "Norm SIA 380/1:2016"; },
     {" Falsche Standarddatei  ", " Fichier standard incorrect  "}},
    {"ThreeZones",
     house,
     1,
     [](ProgramState& s) { s.data.project.ZoneCount = 3; },
     {" Mehrere Zonen  ", " Plusieurs zones  "}},
    {"TwoInsideTemperatures",
     zones2,
     1,
     [](ProgramState& s) { s.data.zoneStandards[2].Ti = 20.5f; },
     {" Ti ?  ", " Ti ?  "}},
    {"SpecialCategoryZone1",
     house,
     1,
     [](ProgramState& s) { s.data.zoneStandards[1].Gek = 13; },
     {" Gebäudekategorie Spez.Bau  ", " Cat.d'ouvrages spéciale  "}},
    {"SpecialCategoryAnyZoneLevel2",
     zones2,
     2,
     [](ProgramState& s) { s.data.zoneStandards[2].Gek = 13; },
     {" Gebäudekategorie Spez.Bau  ", " Cat.d'ouvrages spéciale  "}},
    {"SpecialCategoryOnceLevel4",
     zones2,
     4,
     [](ProgramState& s) { s.data.zoneStandards[1].Gek = s.data.zoneStandards[2].Gek = 13; },
     {" Gebäudekategorie Spez.Bau  ", " Cat.d'ouvrages spéciale  "}},
    {"NoLimitValues",
     house,
     1,
     [](ProgramState& s) {
       // Only when no component is left with a limit value is the single-component proof refused.
       for (Component& c : s.data.components) c.Umax[0] = 0;
     },
     {" Keine Bauteile mit Grenzwert  ", " Aucun élément avec limite  "}},
    {"IncorrectComponentLevel1",
     house,
     1,
     [](ProgramState& s) { s.data.components[3].Valid = flagFalse; },
     {" Inkorrekter Bauteil3  ", " Elément incorrect3  "}},
    {"IncorrectComponentLevel3",
     house,
     3,
     [](ProgramState& s) { s.data.components[7].Valid = flagFalse; },
     {" Inkorrekter Bauteil7  ", " Elément incorrect7  "}},
    {"LowSolarTransmittance",
     house,
     1,
     [](ProgramState& s) { s.data.components[4].g = 0.29f; },
     {" Einzelbauteilnachweis unzulässig Glas g<0.3 4  ",
      " Justificatif ponctuel non admis verre g<0.3 4  "}},
    {"VolumesNotValid",
     house,
     2,
     [](ProgramState& s) { s.data.project.VolumValid = flagFalse; },
     {" Inkorrektes Menü Volumen  ", " Menu Volume incorrect  "}},
    {"EnvelopeNotValid",
     house,
     3,
     [](ProgramState& s) { s.data.project.TransValid = flagFalse; },
     {" Inkorrektes Menü Hülle  ", " Menu Enveloppe incorrect  "}},
    {"BalanceNotValid",
     house,
     4,
     [](ProgramState& s) { s.data.project.Valid = flagFalse; },
     {" Inkorrektes Menü Bilanz  ", " Menu Bilan incorrect  "}},
    {"EditedClimate",
     house,
     2,
     [](ProgramState& s) { s.data.climate.Bemmet = "SIA 2028:2010 Kompaktdaten, bearbeitet"; },
     {" Veränderte Klimadatei  ", " Fichier météo modifié  "}},
    {"HeatRecoveryTooHigh",
     zones2,
     2,
     [](ProgramState& s) { s.data.zoneStandards[2].etav = 0.79f; },
     {" Nutzungsgrad WRG unzulässig  ", " rendement récupération inadmissible  "}},
    {"OpaqueSolarGain",
     house,
     2,
     [](ProgramState& s) { s.data.components[1].Fabs = 0.6f; },
     {" Solargewinn Opakteil Art1  ", " Apport solaire élément opaque Art1  "}},
    {"GroundPhaseLag",
     zones2,
     2,
     [](ProgramState& s) { s.data.components[3].Betam = 2; },
     {" beta unzulässig Art3  ", " beta non conforme Art3  "}},
};

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, NamesExactlyTheMissingThing) {
  const RefusalCase& c = GetParam();
  auto state = openExample(c.example, 0);
  // The unspoiled example must pass first; this proves that the refusal comes from the spoil
  // alone. CheckLevel runs a second time only to show the message if this check fails.
  ASSERT_TRUE(CheckLevel(*state, c.level).clean())
      << state->text(CheckLevel(*state, c.level).message);
  c.spoil(*state);
  const LevelCheck check = CheckLevel(*state, c.level);
  EXPECT_EQ(check.message, c.expected);
  // Every refusal disables the title document and the heat protocol, but the catalog always stays
  // enabled.
  EXPECT_FALSE(check.cmdTitel);
  EXPECT_FALSE(check.cmdHeizwaerme);
  EXPECT_TRUE(check.cmdBaukat);
}

INSTANTIATE_TEST_SUITE_P(Levels, Refusal, ::testing::ValuesIn(refusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelChecks, ButtonsAndDocWordOfCleanLevels) {
  auto state = openExample(zones2, 0);
  struct Expect {
    int level;
    bool bauteile, heizwaerme, titel;
    const char* docWord;
  };
  // Level 0 leaves only the catalog. Level 1 has no heat protocol. The document word changes with
  // the level and is not checked at level 0.
  const Expect expected[] = {{0, false, false, false, ""},
                             {1, true, false, true, "Nachweis"},
                             {2, true, true, true, "Nachweis"},
                             {3, true, true, true, "Optimierung"},
                             {4, true, true, true, "Minergie"}};
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.level);
    const LevelCheck check = CheckLevel(*state, e.level);
    EXPECT_TRUE(check.clean());
    EXPECT_EQ(check.cmdBauteile, e.bauteile);
    EXPECT_EQ(check.cmdHeizwaerme, e.heizwaerme);
    EXPECT_EQ(check.cmdTitel, e.titel);
    EXPECT_TRUE(check.cmdBaukat);
    if (e.level > 0) {
      EXPECT_EQ(check.docWord.de, e.docWord);
    }
  }
}

TEST(LevelChecks, EqualInsideTemperaturesPassTheSingleComponentProof) {
  auto state = openExample(zones2, 0);
  state->data.zoneStandards[1].Ti = state->data.zoneStandards[2].Ti = 20.0f;
  EXPECT_TRUE(CheckLevel(*state, 1).clean());
  // Inside temperatures differing by 0.005 still count as equal. A difference of 0.5, as in the
  // refusal table, does not.
  state->data.zoneStandards[2].Ti = 20.005f;
  EXPECT_TRUE(CheckLevel(*state, 1).clean());
}

TEST(LevelChecks, ChangedClimateLeavesComponentsAndCatalogEnabled) {
  auto state = openExample(house, 0);
  state->data.climate.Bemmet = "eigene Daten";
  // A changed climate blocks only the title and the heat protocol. The component protocol and the
  // catalog stay enabled.
  const LevelCheck check = CheckLevel(*state, 2);
  EXPECT_EQ(check.message.de, " Veränderte Klimadatei  ");
  EXPECT_FALSE(check.cmdTitel);
  EXPECT_FALSE(check.cmdHeizwaerme);
  EXPECT_TRUE(check.cmdBauteile);
  EXPECT_TRUE(check.cmdBaukat);
}

TEST(LevelChecks, IncorrectComponentsAreListedEachAndDisableTheProtocol) {
  auto state = openExample(house, 1);
  state->data.components[2].Valid = flagFalse;
  state->data.components[5].Valid = flagFalse;
  const LevelCheck check = CheckLevel(*state, 2);
  // Each incorrect component gets its own message, and the messages are joined in index order.
  EXPECT_EQ(check.message.fr, " Elément incorrect2   Elément incorrect5  ");
  EXPECT_FALSE(check.cmdBauteile);
  // A component without a value is not part of the project, whatever its flag.
  state = openExample(house, 0);
  // Component 40 has no value in this sample, so its flag is ignored.
  state->data.components[40].Valid = flagFalse;
  EXPECT_TRUE(CheckLevel(*state, 2).clean());
}

TEST(LevelChecks, ClimateEditionAgainstTheStandard) {
  struct Case {
    const char* remark;
    const char* standard;
    bool changed;
  };
  // Expected results: the remark is matched without regard to case. Unedited 2008 data fits both
  // the 2009 and the 2016 standards. "bearbeitet" counts as changed. Meteonorm data counts as
  // changed against the 2016 standard but not against 2007. SIA 2028:2008 data counts as changed
  // against 2007.
  const Case cases[] = {
      {"SIA 2028:2008, unveraendert", "SIA 380/1:2009 Standardnutzung", false},
      {"sia 2028:2008 UNVERAENDERT", "SIA 380/1:2016 Standardnutzung", false},
      {"SIA 2028:2010 Kompaktdaten (Ausgabe 2015), unveraendert", "SIA 380/1:2016", false},
      {"SIA 2028:2008, bearbeitet", "SIA 380/1:2016", true},
      {"Meteonorm, unveraendert", "SIA 380/1:2016", true},
      {"Meteonorm, unveraendert", "SIA 380/1:2007", false},
      {"SIA 2028:2008, unveraendert", "SIA 380/1:2007", true},
  };
  auto state = openExample(house, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remark + std::string(" / ") + c.standard);
    state->data.climate.Bemmet = c.remark;
    state->data.standard.CategoryName[0] = c.standard;
    EXPECT_EQ(ClimateChanged(*state), c.changed);
  }
}

}  // namespace
}  // namespace orva::test
