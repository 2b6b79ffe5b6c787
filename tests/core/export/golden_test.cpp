// The three exports of the sample projects, compared byte by byte with the files in
// tests/golden/export. ORVA_REFRESH_GOLDEN=1 in the environment writes them anew on purpose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "balance/balance.h"
#include "building/standarduse.h"
#include "building/volumes.h"
#include "export/geak.h"
#include "export/materials.h"
#include "export/polysun.h"
#include "files/projectfile.h"
#include "scriptedasker.h"
#include "shell/startup.h"
#include "shell/summary.h"
#include "tempdir.h"

namespace orva {
namespace {

const std::filesystem::path root =
    std::filesystem::path(ORVA_TEST_DATA).parent_path().parent_path();
const std::filesystem::path golden = root / "tests" / "golden" / "export";

// Opened as the program opens it, then balanced as the balance window does.
std::unique_ptr<ProgramState> opened(const std::string& name,
                                     void (*change)(ProgramState&) = nullptr) {
  auto s = std::make_unique<ProgramState>();
  EXPECT_FALSE(StartUp(*s, (root / "data").string(), "", 0).fatalError);
  test::ScriptedAsker asker;
  EXPECT_TRUE(ReadProjectHead(*s, (root / "examples" / name).string(), asker).ok);
  if (change) change(*s);
  RefreshSummary(*s);
  MessageLines lines;
  EXPECT_FALSE(NcalcVolumes(*s, lines));
  EXPECT_FALSE(NcalcQth(*s));
  EXPECT_FALSE(NcalcBalance(*s).failure);
  EXPECT_EQ(s->data.project.Valid, flagTrue) << name;
  return s;
}

// The house with its office floor taken into the apartments' zone: one zone of category 1,
// with the buffer zone, attached rooms and thermal bridges that the certificate takes.
void oneZone(ProgramState& s) {
  ProjectData& d = s.data;
  for (VolumeRow& r : d.volumeRows) r.Nu = r.Nu == 2 ? 1 : r.Nu;
  for (EnvelopeRow& r : d.envelopeRows) r.Nu = r.Nu == 2 ? 1 : r.Nu;
  d.project.ZoneCount = 1;
}

void compareWithGolden(const std::string& file, const std::string& bytes) {
  const std::filesystem::path path = golden / file;
  if (std::getenv("ORVA_REFRESH_GOLDEN")) {
    std::filesystem::create_directories(golden);
    std::ofstream(path, std::ios::binary) << bytes;
  }
  EXPECT_EQ(test::readBytes(path.string()), bytes) << file;
}

void exportBoth(ProgramState& s, const std::string& name, bool geak) {
  test::TempDir dir;
  s.app.FilePath = (dir.path() / (name + ".do")).string();
  test::ScriptedAsker asker;
  if (geak) {
    const ExportResult result = ExportGeak(s, asker, "12:00");
    ASSERT_TRUE(result.written) << name;
    compareWithGolden(name + ".xml", test::readBytes(result.path));
  }
  const ExportResult result = ExportPolysun(s, asker, "12:00");
  ASSERT_TRUE(result.written) << name;
  compareWithGolden(name + "_P.xml", test::readBytes(result.path));
  std::optional<std::string> text = MaterialExtract(s, asker, "01.02.2026", "12:00");
  ASSERT_TRUE(text);
  // Stored with the line feeds that orva-cli writes in place of the clipboard's carriage
  // returns, so that the file reads as lines.
  ASSERT_EQ(text->find('\n'), std::string::npos);
  std::replace(text->begin(), text->end(), '\r', '\n');
  compareWithGolden(name + "_Materialauszug.txt", *text);
  for (const Question& q : asker.asked) ADD_FAILURE() << q.text.de;
}

TEST(ExportGolden, SingleFamilyHouse) {
  auto s = opened("Einfamilienhaus.do");
  exportBoth(*s, "Einfamilienhaus", true);
}

TEST(ExportGolden, HouseWithStaircase) {
  auto s = opened("Mehrfamilienhaus_Puffer.do");
  EXPECT_EQ(GeakRefusal(*s), geakMessages::oneZone);
  exportBoth(*s, "Mehrfamilienhaus_Puffer", false);
}

TEST(ExportGolden, HouseWithStaircaseAsOneZone) {
  auto s = opened("Mehrfamilienhaus_Puffer.do", oneZone);
  ASSERT_EQ(s->data.zoneStandards[1].Gek, 1);
  test::TempDir dir;
  s->app.FilePath = (dir.path() / "Mehrfamilienhaus_Puffer.do").string();
  test::ScriptedAsker asker;
  const ExportResult result = ExportGeak(*s, asker, "12:00");
  ASSERT_TRUE(result.written);
  for (const Question& q : asker.asked) ADD_FAILURE() << q.text.de;
  compareWithGolden("Mehrfamilienhaus_EineZone.xml", test::readBytes(result.path));
}

}  // namespace
}  // namespace orva
