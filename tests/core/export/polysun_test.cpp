// The Polysun export: demand and losses in kWh, the lines set in the template, the file.
#include "export/polysun.h"

#include <gtest/gtest.h>

#include "exportfixture.h"
#include "scriptedasker.h"
#include "tempdir.h"

namespace orva {
namespace {

// A house of 200 m² whose balance values are given in MJ/m². Index 0 is the year and 1 to 12 are
// the months.
std::unique_ptr<ProgramState> building() {
  auto s = test::smallHouse();
  ProjectData& d = s->data;
  // The date that the export writes into the template's Date line.
  d.project.Obj[objMax] = "03.02.2026";
  d.zones[0].AE = 200;
  ZoneBalance& b = d.balances[0];
  b.Qh[0] = 100;  // MJ/m²
  b.Qh[1] = 30;
  b.Qh[7] = 0;  // no heating in July
  b.Qh[12] = 0.009f;
  b.QT[1] = 50;
  b.Qv[1] = 22;
  b.QT[12] = 1e9f;  // far too much for ten characters
  return s;
}

std::vector<std::string> templateLines() {
  return ReadTemplate(std::string(ORVA_PROGRAM_FOLDER) + "/" + polysunTemplateName,
                      polysunTemplateLines);
}

TEST(Polysun, DemandAndLossesInKilowattHours) {
  auto s = building();
  const PolysunValues v = ComputePolysunValues(s->data);
  // Demand converts with the area and 3.6 MJ per kWh: 100 × 200 / 3.6 = 5555.556. Losses add
  // transmission and ventilation: (50 + 22) × 200 / 3.6 = 4000.
  EXPECT_NEAR(v.demand[0], 5555.556, 1e-3);
  EXPECT_NEAR(v.losses[1], 4000, 1e-3);

  const auto lines = FillPolysun(*s, templateLines());
  // The template's 43 lines come back in the same count; only values are set, each right-aligned
  // in ten places with one decimal. For example, 0.009 MJ/m² becomes 0.5 kWh.
  ASSERT_EQ(lines.size(), 43u);
  EXPECT_EQ(lines[2], "        <ExportSoftwareVersion>baluvent ORVA-S-55</ExportSoftwareVersion>");
  EXPECT_EQ(lines[3], "        <Date>03.02.2026</Date>");
  EXPECT_EQ(lines[6], "                <ProjectName>Haus</ProjectName>");
  EXPECT_EQ(lines[12], "                <HeatingArea unit=\"m2\">200</HeatingArea>");
  EXPECT_EQ(lines[14], "                <YearlyDemand unit=\"kWh\">    5555.6</YearlyDemand>");
  EXPECT_EQ(lines[15], "                <MonthlyDemand unit=\"kWh\"");  // the template's
  EXPECT_EQ(lines[16], "                  month1=\"    1666.7\"");
  EXPECT_EQ(lines[22], "                  month7=\"       0.0\"");
  EXPECT_EQ(lines[27], "                  month12=\"       0.5\" />");
  EXPECT_EQ(lines[28], "                <MonthlyLosses unit=\"kWh\"");
  EXPECT_EQ(lines[29], "                  month1=\"    4000.0\"");
  // 1e9 × 200 / 3.6 does not fit in ten places, so the field is filled with hashes.
  EXPECT_EQ(lines[40], "                  month12=\"##########\" />");
  EXPECT_EQ(lines.back(), "</BuildingModelResults>");
}

TEST(Polysun, CommandWritesTheFileBesideTheProject) {
  test::TempDir dir;
  auto s = building();
  s->app.FilePath = (dir.path() / "Haus.do").string();
  test::ScriptedAsker asker;
  const ExportResult result = ExportPolysun(*s, asker, "18:05");
  EXPECT_TRUE(result.written);
  EXPECT_TRUE(asker.asked.empty());
  // The file takes the project's name with _P.xml in the project's folder, and each template line
  // ends with CR LF.
  EXPECT_EQ(result.path, (dir.path() / "Haus_P.xml").string());
  EXPECT_EQ(s->app.StatusLine, "Datei  " + result.path + "  gespeichert  18:05");
  std::string expected;
  for (const std::string& line : FillPolysun(*s, templateLines())) expected += line + "\r\n";
  EXPECT_EQ(test::readBytes(result.path), expected);

  // A missing template: the message without a path, nothing written, the earlier file kept.
  test::TempDir emptyFolder;
  s->programFolder = emptyFolder.path().string();
  // A changed demand would make any rewritten file differ from the expected bytes checked below.
  s->data.balances[0].Qh[0] = 1;
  test::ScriptedAsker failing;
  EXPECT_FALSE(ExportPolysun(*s, failing, "18:06").written);
  ASSERT_EQ(failing.asked.size(), 1u);
  // The path after "von" is empty, and the French text keeps the German prefix.
  EXPECT_EQ(failing.asked[0].text.de, "Fehler beim Speichern von : Datei nicht gefunden");
  EXPECT_EQ(failing.asked[0].text.fr, "Fehler beim Speichern von : Fichier introuvable");
  EXPECT_EQ(test::readBytes(result.path), expected);
}

}  // namespace
}  // namespace orva
