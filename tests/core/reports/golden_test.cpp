// Every document of the two sample projects in both languages, compared byte by byte with the
// golden files in tests/golden/reports. ORVA_REFRESH_GOLDEN=1 (scripts/refresh-golden) writes
// them anew; look at the diff before committing it.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "reportfixture.h"

namespace orva::test {
namespace {

// Each case names the sample file, the document, the level and the part of the golden file name.
// The language is supplied separately by the test parameter.
struct GoldenCase {
  const char* example;
  Doc doc;
  int level;
  const char* name;
};

// There are sixteen cases, and each runs once per language, which makes 32 tests in all.
const GoldenCase goldenCases[] = {
    {"Einfamilienhaus.do", Doc::Title, -1, "title"},
    {"Einfamilienhaus.do", Doc::Title, 1, "title-level1"},
    {"Einfamilienhaus.do", Doc::Title, 2, "title-level2"},
    {"Einfamilienhaus.do", Doc::Title, 3, "title-level3"},
    {"Einfamilienhaus.do", Doc::Title, 4, "title-level4"},
    {"Einfamilienhaus.do", Doc::Components, 2, "components"},
    {"Einfamilienhaus.do", Doc::Heat, 2, "heat"},
    {"Einfamilienhaus.do", Doc::Heat, 3, "heat-level3"},
    {"Einfamilienhaus.do", Doc::Catalog, 0, "catalog"},
    {"Mehrfamilienhaus_Puffer.do", Doc::Title, 1, "title-level1"},
    {"Mehrfamilienhaus_Puffer.do", Doc::Title, 2, "title-level2"},
    {"Mehrfamilienhaus_Puffer.do", Doc::Title, 3, "title-level3"},
    {"Mehrfamilienhaus_Puffer.do", Doc::Title, 4, "title-level4"},
    {"Mehrfamilienhaus_Puffer.do", Doc::Components, 2, "components"},
    {"Mehrfamilienhaus_Puffer.do", Doc::Heat, 2, "heat"},
    {"Mehrfamilienhaus_Puffer.do", Doc::Proof, 2, "proof-level2"},
};

std::string readFile(const std::filesystem::path& path) {
  // Binary mode keeps line endings as stored, so the comparison with the printed text is exact.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Golden : public ::testing::TestWithParam<std::tuple<GoldenCase, int>> {};

TEST_P(Golden, MatchesTheStoredText) {
  const auto& [c, language] = GetParam();
  auto state = openExample(c.example, std::int16_t(language));
  shippedSettings(state->settings);
  PrintJob job = jobFor(*state, c.level);
  TextPageWriter writer;
  ASSERT_FALSE(printDoc(*state, job, c.doc, writer));
  EXPECT_TRUE(writer.ended());
  const std::string text = PagesText(writer);
  const std::string stem = std::filesystem::path(c.example).stem().string();
  // The stem drops ".do". For example, the first case in language 0 reads
  // Einfamilienhaus_title_de.txt.
  const auto path = sourceRoot / "tests" / "golden" / "reports" /
                    (stem + "_" + c.name + (language == 0 ? "_de" : "_fr") + ".txt");
  // In refresh mode the file is overwritten and the test is skipped, so that run compares nothing.
  if (const char* refresh = std::getenv("ORVA_REFRESH_GOLDEN"); refresh && *refresh == '1') {
    std::ofstream(path, std::ios::binary) << text;
    GTEST_SKIP() << "written " << path;
  }
  // This check comes before reading, so a missing file reports its path instead of a diff against
  // empty text.
  ASSERT_TRUE(std::filesystem::exists(path)) << path << " is missing; run scripts/refresh-golden";
  EXPECT_EQ(text, readFile(path)) << path;
}

INSTANTIATE_TEST_SUITE_P(Examples, Golden,
                         ::testing::Combine(::testing::ValuesIn(goldenCases),
                                            ::testing::Values(0, 1)),
                         [](const auto& info) {
                           const GoldenCase& c = std::get<0>(info.param);
                           // Test names take the first five characters of the file name, which
                           // differ between the two samples. Hyphens become underscores because
                           // gtest names allow only letters, digits and underscores; an example is
                           // Einfa_title_level1_de.
                           std::string name = std::string(c.example).substr(0, 5) + "_" + c.name +
                                              (std::get<1>(info.param) == 0 ? "_de" : "_fr");
                           for (char& ch : name) {
                             if (ch == '-') ch = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace orva::test
