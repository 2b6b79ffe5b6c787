// New's reset of the project model and the presence rules of components.
#include "model/project.h"

#include <gtest/gtest.h>

#include <memory>

namespace orva {
namespace {

// Sets at least one field in every section, so the tests can tell which of them ResetProject
// clears and which it keeps.
std::unique_ptr<ProjectData> filledProject() {
  auto data = std::make_unique<ProjectData>();
  data->project.ShortName = "haus";
  data->project.Obj[0] = "Einfamilienhaus";
  data->project.ZoneCount = 2;
  data->project.Valid = flagTrue;
  data->project.nAreaComp = 3;
  data->project.UnitFactor = 3.6f;
  data->project.UnitLabel = "kWh/m2";
  data->materials[12] = {"Beton", 2400, 2.5f, "ISO 10456"};
  data->components[1].Bauteilbez = "Aussenwand";
  data->components[1].U = 0.17f;
  data->components[1].Co[1][0] = 12;
  data->components[1].Asum = 120;
  data->components[1].Lsum = 4;
  // Asum, Lsum, QT, QTnet and bEff are the envelope results that a reset clears even from kept
  // components.
  data->components[1].QT = 33;
  data->components[1].QTnet = 30;
  data->components[1].bEff = 0.8f;
  data->envelopeRows[5].Art = 1;
  data->zones[0].AE = 150;
  data->zoneStandards[1].Ti = 20;
  // QhStd, QvStd and etagStd are the standard airflow results; they survive a reset with either
  // value of keep.
  data->balances[0].QhStd = 42;
  data->balances[0].QvStd = 7;
  data->balances[0].etagStd = 0.9f;
  data->balances[0].Qh[0] = 40;
  data->bufferZones[1].Pubez = "Keller";
  data->horizons[1].Titel = "Berg";
  data->standard.CategoryName[0] = "SIA 380/1:2016";
  data->standard.CategoryName[2] = "Wohnen EFH";
  data->climate.Station = "Bern-Liebefeld";
  return data;
}

TEST(ResetProject, WithoutKeepingComponentsTheProjectBecomesEmpty) {
  auto data = filledProject();
  // false: components are not kept, so they are cleared along with the rest.
  ResetProject(*data, false);
  EXPECT_EQ(data->components[1].U, 0);
  EXPECT_EQ(data->components[1].Bauteilbez, "");
  EXPECT_EQ(data->components[1].Co[1][0], 0);
  // With its name and U cleared, component 1 is absent, and the project then counts as empty.
  EXPECT_FALSE(IsComponentPresent(*data, 1));
  EXPECT_TRUE(IsProjectEmpty(*data));
  EXPECT_EQ(data->project.ShortName, "");
  EXPECT_EQ(data->project.Obj[0], "");
  EXPECT_EQ(data->project.ZoneCount, 0);
  EXPECT_EQ(data->project.Valid, flagFalse);
  EXPECT_EQ(data->envelopeRows[5].Art, 0);
  EXPECT_EQ(data->zones[0].AE, 0);
  EXPECT_EQ(data->zoneStandards[1].Ti, 0);
  EXPECT_EQ(data->balances[0].Qh[0], 0);
  EXPECT_EQ(data->bufferZones[1].Pubez, "");
  EXPECT_EQ(data->horizons[1].Titel, "");
}

TEST(ResetProject, KeepsCatalogStandardClimateAndStandardAirflowResults) {
  // The catalog, standard, climate and standard results must survive both with and without keeping
  // components.
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep);
    auto data = filledProject();
    ResetProject(*data, keep);
    EXPECT_EQ(data->materials[12].Name, "Beton");
    EXPECT_EQ(data->standard.CategoryName[0], "SIA 380/1:2016");
    EXPECT_EQ(data->standard.CategoryName[2], "Wohnen EFH");
    EXPECT_EQ(data->climate.Station, "Bern-Liebefeld");
    EXPECT_EQ(data->balances[0].QhStd, 42);
    EXPECT_EQ(data->balances[0].QvStd, 7);
    EXPECT_EQ(data->balances[0].etagStd, 0.9f);
    // The display unit is the program's, not the project's.
    EXPECT_EQ(data->project.UnitFactor, 3.6f);
    EXPECT_EQ(data->project.UnitLabel, "kWh/m2");
  }
}

TEST(ResetProject, KeptComponentsLoseTheirEnvelopeResults) {
  auto data = filledProject();
  ResetProject(*data, true);
  const Component& c = data->components[1];
  EXPECT_EQ(c.Bauteilbez, "Aussenwand");
  EXPECT_EQ(c.U, 0.17f);
  EXPECT_EQ(c.Co[1][0], 12);
  EXPECT_EQ(c.Asum, 0);
  EXPECT_EQ(c.Lsum, 0);
  EXPECT_EQ(c.QT, 0);
  EXPECT_EQ(c.QTnet, 0);
  EXPECT_EQ(c.bEff, 0);
  // The kept U of 0.17 on component 1 is what keeps the project from counting as empty.
  EXPECT_FALSE(IsProjectEmpty(*data));
}

TEST(IsComponentPresent, NameOrUValueMakesAComponentPresent) {
  struct Case {
    const char* name;
    float u;
    bool present;
  };
  // A component is present when its name is non-empty or its U is non-zero; the -1 case shows that
  // a negative U also counts.
  const Case cases[] = {{"", 0, false}, {"Wand", 0, true}, {"", 0.3f, true}, {"", -1, true}};
  auto data = std::make_unique<ProjectData>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data->components[7].Bauteilbez = c.name;
    data->components[7].U = c.u;
    EXPECT_EQ(IsComponentPresent(*data, 7), c.present);
  }
}

TEST(IsProjectEmpty, CountsUsedComponentKindsAndTheFirstComponent) {
  auto data = std::make_unique<ProjectData>();
  EXPECT_TRUE(IsProjectEmpty(*data));
  // Any non-zero count of a component kind is enough to make the project non-empty.
  data->project.nPsiComp = 1;
  EXPECT_FALSE(IsProjectEmpty(*data));
  data->project.nPsiComp = 0;
  data->components[1].U = 1.2f;
  EXPECT_FALSE(IsProjectEmpty(*data));
  // A name alone does not count: the rule looks at the U-value of component 1 only.
  data->components[1].U = 0;
  data->components[1].Bauteilbez = "Wand";
  EXPECT_TRUE(IsProjectEmpty(*data));
}

}  // namespace
}  // namespace orva
