// Export texts of the graph window: line ends, field counts against the heading, and values
// that come from the working arrays of the last drawing.
#include "graphs/graphexport.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "balance/balance.h"
#include "balance/balancefixture.h"
#include "text/evalinput.h"

namespace orva::graphs {
namespace {

std::vector<std::string> splitAt(const std::string& s, char c) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, c)) parts.push_back(part);
  return parts;
}

struct Exported {
  std::unique_ptr<WorkingArrays> arrays = std::make_unique<WorkingArrays>();
  std::string text;
};

Exported exportOf(const ProgramState& s, int kind) {
  Exported e;
  GraphView v;
  v.kind = kind;
  PrepareView(s, v, true);
  NullSurface none;
  DrawGraph(s, v, *e.arrays, none, {15, 1, 2026});
  e.text = GraphExportText(s, kind, *e.arrays, {15, 1, 2026});
  return e;
}

TEST(GraphExport, LinesEndInCarriageReturnsAndRowsMatchTheirHeading) {
  const auto s = test::bufferHouse();
  s->data.project.Obj[0] = "Haus";
  ASSERT_FALSE(NcalcBalance(*s).failure);
  struct Case {
    int kind;
    std::size_t fields;  // of the heading and of every row
    int rows;            // rows per block
  };
  for (const Case c :
       {Case{7, 9, 3}, Case{12, 9, 13}, Case{14, 6, 12}, Case{16, 4, 12}, Case{18, 4, 11}}) {
    const std::string text = exportOf(*s, c.kind).text;
    ASSERT_FALSE(text.empty()) << c.kind;
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.back(), '\r');
    const auto lines = splitAt(text, '\r');
    int rows = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].empty() || lines[i].rfind("Haus", 0) == 0) continue;  // gaps and titles
      EXPECT_EQ(splitAt(lines[i], '\t').size(), c.fields) << c.kind << ": " << lines[i];
      ++rows;
    }
    const int blocks = c.kind == 12 || c.kind == 16 ? 2 : 1;
    EXPECT_EQ(rows, blocks * (c.rows + 1)) << c.kind;  // the heading and the rows
  }
  EXPECT_TRUE(GraphExportText(*s, 6, WorkingArrays{}, {15, 1, 2026}).empty());
}

TEST(GraphExport, TitlesRoundHalfUpAndValuesStayInMegajoules) {
  const auto s = test::bufferHouse();
  ASSERT_FALSE(NcalcBalance(*s).failure);
  ProjectData& d = s->data;
  d.project.Obj[0] = "Haus";
  d.project.UnitFactor = 3.6f;  // the display unit does not reach the export
  d.zones[0].AE = 150.5f;
  d.balances[0].Qh[0] = 80.5f;
  const Exported e = exportOf(*s, 7);
  EXPECT_EQ(e.text.substr(0, e.text.find('\r')),
            "Haus  Jahresbilanz  AE=151m2  Qh=81MJ/m2  15.1.2026");
  EXPECT_NE(e.text.find("\r0\tHaus\t   150.5\t"), std::string::npos);
  EXPECT_NE(e.text.find("\t  80.50\r"), std::string::npos);

  const Exported buffer = exportOf(*s, 14);
  const auto lines = splitAt(buffer.text, '\r');
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Haus  Pufferzone 91  Treppenhaus  15.1.2026");
  const auto january = splitAt(lines[2], '\t');
  ASSERT_EQ(january.size(), 6u);
  EXPECT_EQ(january[2], FormatField(buffer.arrays->Tub[1][1], 5, 1));
}

// The first line of a ground component keeps its place for B' even without a perimeter, so that
// every ground component's fields stand in the same columns.
TEST(GraphExport, GroundComponentLineHoldsAFieldForBPrime) {
  struct Case {
    float peri;
    const char* line;
  };
  for (const Case c : {Case{0, "U[W/m2K]=\t 0.130\tUo[W/m2K]=\t 0.175\t\t"},
                       Case{32, "U[W/m2K]=\t 0.130\tUo[W/m2K]=\t 0.175\t\tB'[m]=\t    7.50"}}) {
    auto s = std::make_unique<ProgramState>();
    s->data.project.Obj[0] = "Haus";
    Component& k = s->data.components[3];
    k.Wahl = 5;
    k.Valid = flagTrue;
    k.U = 0.13f;
    k.Uo = 0.175f;
    k.Lbo = 12;
    k.Bbo = 10;
    k.Peri = c.peri;  // B' = 2 x 12 x 10 / 32
    k.Asum = 120;
    const std::string text =
        GraphExportText(*s, 60, *std::make_unique<WorkingArrays>(), {15, 1, 2026});
    const auto lines = splitAt(text, '\r');
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Haus   Bauteil 3      15.1.2026");
    EXPECT_EQ(lines[1], c.line);
    EXPECT_EQ(lines[2], "A[m2]=\t   120.0");
  }
}

}  // namespace
}  // namespace orva::graphs
