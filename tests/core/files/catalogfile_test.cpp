// Writing the material catalog, and the shipped catalogs surviving a read and a write.
#include "files/catalogfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tempdir.h"

namespace orva {
namespace {

// The heading is three lines, then the quoted column titles and a blank line, then one CRLF row
// per code in ascending order. The nameless code 3 is left out even though it has values. Numbers
// drop a leading zero (0.44 becomes .44, 1E-05 stays as is), and the remark is written as
// single-byte text.
TEST(CatalogFile, WritesTheHeadingThenEveryNamedCodeAscending) {
  auto catalog = std::make_unique<Catalog>();
  (*catalog)[1200] = {"Letzter", 500, 0.15f, ""};
  (*catalog)[7] = {"Backstein", 1100, 0.44f, "Wärme, SIA"};
  (*catalog)[1] = {"MAUERWERK", 0, 0, ""};
  (*catalog)[3] = {"", 900, 1.5f, "ohne Namen: nicht belegt"};
  (*catalog)[9] = {"Platte", -1, 1E-05f, "x"};
  test::TempDir dir;
  const std::string path = dir.file("Baukat.txt");
  // The writer returns an error value that is false on success, so ASSERT_FALSE means the write
  // worked.
  ASSERT_FALSE(WriteCatalog(path, *catalog));
  EXPECT_EQ(test::readBytes(path),
            "BAUSTOFF-KATALOG\r\n\r\n\r\n\"Code\",\"Baustoff\",\"rho[kg/m3]\",\"lamda[W/mK]\"\r\n"
            "\r\n1,\"MAUERWERK\",0,0,\"\"\r\n7,\"Backstein\",1100,.44,\"W\xE4rme, SIA\"\r\n"
            "9,\"Platte\",-1,1E-05,\"x\"\r\n1200,\"Letzter\",500,.15,\"\"\r\n");

  // A target inside a folder that does not exist gives pathNotFound rather than a written file.
  EXPECT_EQ(WriteCatalog(dir.file("fehlt/Baukat.txt"), *catalog), fileErrors::pathNotFound);
}

// Each shipped catalog must load, keep a name at code 100, and be written back identical to its
// source bytes, CRLFs and number formats included.
TEST(CatalogFile, ShippedCatalogsReadAndWriteBackByteForByte) {
  // The shipped data folder sits two levels above ORVA_TEST_DATA, in a sibling folder named data.
  const auto data = std::filesystem::path(ORVA_TEST_DATA).parent_path().parent_path() / "data";
  test::TempDir dir;
  for (const char* name : {"Baukat.txt", "Catmat.txt"}) {
    SCOPED_TRACE(name);
    const std::string original = (data / name).string();
    auto catalog = std::make_unique<Catalog>();
    ASSERT_FALSE(ReadCatalog(original, *catalog));
    // An empty name at code 100 would mean the read silently filled nothing.
    ASSERT_FALSE((*catalog)[100].Name.empty());
    const std::string copy = dir.file(name);
    ASSERT_FALSE(WriteCatalog(copy, *catalog));
    EXPECT_EQ(test::readBytes(copy), test::readBytes(original));
  }
}

}  // namespace
}  // namespace orva
