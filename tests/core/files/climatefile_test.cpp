// Climate station files: reading, the steps after a read, writing, and the stations we ship.
#include "files/climatefile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/climateedit.h"
#include "tempdir.h"

namespace orva {
namespace {

// Te[m] = m - 0.5; radiation of row r (0 = horizontal .. 4 = north) in month m = 1000 (r + 1) + m.
// The north row is split over two lines: values are counted, not lines.
const std::string stationText =
    "Z\xFCrich Test\r\nSIA 2028, unveraendert\r\n556,-8\r\n"
    "6.5,.5,1.5,2.5,3.5,4.5,5.5,6.5,7.5,8.5,9.5,10.5,11.5\r\n"
    "1000,1001,1002,1003,1004,1005,1006,1007,1008,1009,1010,1011,1012\r\n"
    "2000,2001,2002,2003,2004,2005,2006,2007,2008,2009,2010,2011,2012\r\n"
    "3000,3001,3002,3003,3004,3005,3006,3007,3008,3009,3010,3011,3012\r\n"
    "4000,4001,4002,4003,4004,4005,4006,4007,4008,4009,4010,4011,4012\r\n"
    "5000,5001,5002,5003,5004,5005,5006\r\n5007,5008,5009,5010,5011,5012\r\n";

// The order of the five radiation rows in a station file, as G columns: horizontal, south, east,
// west, north.
constexpr int fileOrientations[] = {9, 4, 2, 6, 8};

// dir.write saves the text and returns its path. The read fills Station, remark, H, Temin, Te and
// the five file rows, each with its year in slot 0.
TEST(ClimateFile, ReadsStationRemarkAltitudeTeminAndTheSixMonthlyRows) {
  test::TempDir dir;
  ClimateData m;
  // Column 1 is not in the file, so the read must keep it.
  m.G[3][1] = 7;  // an orientation the file does not hold
  ASSERT_FALSE(ReadClimate(dir.write("M-Test.txt", stationText), m));
  EXPECT_EQ(m.Station, "Zürich Test");
  EXPECT_EQ(m.Bemmet, "SIA 2028, unveraendert");
  EXPECT_EQ(m.H, 556);
  EXPECT_EQ(m.Temin, -8);
  EXPECT_EQ(m.Te[0], 6.5f);
  for (int month = 1; month < monthSlots; ++month) EXPECT_EQ(m.Te[month], month - 0.5f);
  for (int r = 0; r < 5; ++r) {
    SCOPED_TRACE(fileOrientations[r]);
    for (int month = 0; month < monthSlots; ++month) {
      // For example, row 2 (east) in March holds 3003.
      EXPECT_EQ(m.G[month][fileOrientations[r]], 1000.0f * (r + 1) + month);
    }
  }
  EXPECT_EQ(m.G[3][1], 7);
}

// A failing read returns its error but keeps every value stored before the failure; nothing is
// rolled back.
TEST(ClimateFile, AnErrorKeepsWhatWasReadBeforeIt) {
  struct Case {
    const char* what;
    std::string content;
    BiText expected;
    std::string station;
  };
  // The cut falls just before south May (2005), so the south row stops after April.
  const std::string cutInSouth = stationText.substr(0, stationText.find(",2005"));
  // 40000 exceeds the int16 range of H, so it yields overflow. A word where a number is due yields
  // typeMismatch. An empty file fails before even the station name is stored.
  const Case cases[] = {
      {"cut in the south row", cutInSouth, fileErrors::pastEnd, "Zürich Test"},
      {"empty file", "", fileErrors::pastEnd, "vorher"},
      {"altitude as text", "Davos\r\nBem\r\nhoch,-13\r\n", fileErrors::typeMismatch, "Davos"},
      {"altitude beyond int16", "Davos\r\nBem\r\n40000,-13\r\n", fileErrors::overflow, "Davos"},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClimateData m;
    m.Station = "vorher";
    m.G[6][4] = -1;
    m.G[1][2] = -2;
    EXPECT_EQ(ReadClimate(dir.write("M-x.txt", c.content), m), c.expected);
    EXPECT_EQ(m.Station, c.station);
    // Every error case stops before the east row, so its marker survives.
    EXPECT_EQ(m.G[1][2], -2);  // the east row comes after every error
    if (c.content == cutInSouth) {
      EXPECT_EQ(m.Temin, -8);
      EXPECT_EQ(m.G[12][9], 1012);
      EXPECT_EQ(m.G[4][4], 2004);
      EXPECT_EQ(m.G[6][4], -1);
    }
  }
  ClimateData m;
  // A missing file is reported as notFound, not as an empty read.
  EXPECT_EQ(ReadClimate(dir.file("M-fehlt.txt"), m), fileErrors::notFound);
}

// The status line follows Language (0 German, 1 French), with two spaces around the path, and the
// balance is always invalidated. Modified becomes true only in the case where a component carries
// a limit code and a Umax.
TEST(ClimateFile, OpenedNamesTheFileInvalidatesTheBalanceAndRecomputesLimits) {
  struct Case {
    std::int16_t language;
    bool limitedComponent;
    std::string status;
  };
  const Case cases[] = {
      {0, true, "Datei  /p/M-Davos.txt  geöffnet"},
      {1, false, "Fichier  /p/M-Davos.txt  ouvert"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    auto s = std::make_unique<ProgramState>();
    s->Language = c.language;
    s->data.project.Valid = flagTrue;
    if (c.limitedComponent) {
      s->data.components[4].LimitCode = 1;
      s->data.components[4].Umax[0] = 0.17f;
    }
    ClimateOpened(*s, "/p/M-Davos.txt");
    EXPECT_EQ(s->app.StatusLine, c.status);
    EXPECT_EQ(s->data.project.Valid, flagFalse);
    EXPECT_EQ(s->app.Modified, toFlag(c.limitedComponent));
  }
}

TEST(ClimateFile, WritesTheNineLinesInWindows1252AndReadsThemBack) {
  ClimateData m;
  m.Station = "Güttingen";
  m.Bemmet = "eigene Werte";
  m.H = 440;
  m.Temin = -7;
  for (int month = 0; month < monthSlots; ++month) {
    m.Te[month] = month * 0.5f - 1.25f;
    for (int r = 0; r < 5; ++r) m.G[month][fileOrientations[r]] = 100.0f * r + month;
  }
  // A year slot is not derived when writing: it is written as stored, here 0. A fraction below one
  // loses its leading zero, so 0.05 becomes .05.
  m.G[1][9] = 0.05f;
  // Column 3 is not written, so the read-back copy holds 0 there; the test zeroes it before
  // comparing.
  m.G[2][3] = 99;  // computed by the balance, not part of the file
  test::TempDir dir;
  // The file name is given in UTF-8, while the contents hold the station name in single-byte
  // Windows-1252, as the expected bytes show.
  const std::string path = dir.file("M-G\xC3\xBCttingen.txt");
  ASSERT_FALSE(WriteClimate(path, m));
  EXPECT_EQ(test::readBytes(path),
            "G\xFCttingen\r\neigene Werte\r\n440,-7\r\n"
            "-1.25,-.75,-.25,.25,.75,1.25,1.75,2.25,2.75,3.25,3.75,4.25,4.75\r\n"
            "0,.05,2,3,4,5,6,7,8,9,10,11,12\r\n"
            "100,101,102,103,104,105,106,107,108,109,110,111,112\r\n"
            "200,201,202,203,204,205,206,207,208,209,210,211,212\r\n"
            "300,301,302,303,304,305,306,307,308,309,310,311,312\r\n"
            "400,401,402,403,404,405,406,407,408,409,410,411,412\r\n");

  ClimateData back;
  ASSERT_FALSE(ReadClimate(path, back));
  m.G[2][3] = 0;
  EXPECT_EQ(back.Station, m.Station);
  EXPECT_EQ(back.Te, m.Te);
  EXPECT_EQ(back.G, m.G);

  // As with catalogs, writing into a folder that does not exist gives pathNotFound.
  EXPECT_EQ(WriteClimate(dir.file("fehlt/M-x.txt"), m), fileErrors::pathNotFound);
}

// This is the same data folder the catalog test uses.
std::filesystem::path shippedDataFolder() {
  return std::filesystem::path(ORVA_TEST_DATA).parent_path().parent_path() / "data";
}

// Every station we ship must load and pass the climate window's own OK, apart from the two
// year sums in which SIA's published figure differs from the sum of its rounded months.
TEST(ClimateStations, EveryShippedStationReadsAndPassesTheWindowChecks) {
  const auto& monthDays = monthDaysOfYear;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(shippedDataFolder())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("M-") && name.ends_with(".txt")) files.push_back(entry.path());
  }
  // At least 40 station files are expected, so an empty or wrong folder fails instead of passing
  // with no stations.
  ASSERT_GE(files.size(), 40u);
  // A current station with another name keeps the protected-name rule from rejecting shipped data.
  ClimateData other;
  other.Station = "anderswo";
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    ClimateData m;
    ASSERT_FALSE(ReadClimate(file.string(), m));
    EXPECT_FALSE(m.Station.empty());
    EXPECT_NE(m.Bemmet.find("unveraendert"), std::string::npos);
    EXPECT_GT(m.H, 0);
    double weighted = 0;
    for (int month = 1; month < monthSlots; ++month) weighted += m.Te[month] * monthDays[month];
    // The year Te must be within 0.1 of the day-weighted mean of the months.
    EXPECT_NEAR(m.Te[0], weighted / 365, 0.1);
    for (int o : fileOrientations) {
      double sum = 0;
      for (int month = 1; month < monthSlots; ++month) sum += m.G[month][o];
      // Each year sum must be within 3 of its months, the same margin where the window check
      // starts failing.
      EXPECT_NEAR(m.G[0][o], sum, 3) << "orientation " << o;
      EXPECT_GT(sum, 0) << "orientation " << o;
    }

    const ClimateCheck check = CheckClimate(GridFromClimate(m), other, monthDays);
    const std::string name = file.filename().string();
    // In these two files a published year sum is 3 or more away from its months, so OK rejects
    // them with the months' sum.
    if (name == "M-Grand-St-Bernard.txt") {
      EXPECT_EQ(check.message.de, " Summe GH_Monat = 4865");
    } else if (name == "M-Guettingen.txt") {
      EXPECT_EQ(check.message.de, " Summe GN_Monat = 1211");
    } else {
      EXPECT_FALSE(check.error) << check.message.de;
    }
  }
}

}  // namespace
}  // namespace orva
