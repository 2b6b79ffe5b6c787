// The page model: header labels, page breaks, footer, plain numbers; over the sample projects
// and over a project that fills every capacity.
#include <cmath>
#include <regex>

#include "balance/balance.h"
#include "balance/balancefixture.h"
#include "projectgen.h"
#include "reportfixture.h"
#include "text/utf8.h"

namespace orva::test {
namespace {

// Records where every text lands, so that a test can see a line printed below the page.
class RecordingWriter : public TextPageWriter {
 public:
  // page is the number of pages already started when the text was written, top is the writer
  // position, and size is the last font size set.
  struct Placed {
    std::size_t page;
    double top;
    float size;
    std::string text;
  };
  // The size is recorded before the base class is called, so each following text carries the font
  // that is in effect.
  void setFont(const PrintFont& font) override {
    size_ = font.size;
    TextPageWriter::setFont(font);
  }
  void text(const std::string& s) override {
    // Empty strings are not recorded, so blank lines cannot count as placed text.
    if (!s.empty()) placed.push_back({pages().size(), position(), size_, s});
    TextPageWriter::text(s);
  }
  std::vector<Placed> placed;

 private:
  // Until the first setFont, a size of 10 is assumed.
  float size_ = 10;
};

// Every capacity filled with values of any magnitude, results included.
std::unique_ptr<ProgramState> largest() {
  auto state = ProjectGenerator(11).largest();
  state->ArtVorhabenList = artVorhabenList;
  shippedSettings(state->settings);
  RefreshSummary(*state);
  return state;
}

// The largest real building, balanced.
std::unique_ptr<ProgramState> largestBalanced() {
  auto state = largestProject();
  state->ArtVorhabenList = artVorhabenList;
  shippedSettings(state->settings);
  // This test needs a balance that did not fail; otherwise the balanced cases would print empty
  // results.
  EXPECT_FALSE(NcalcBalance(*state).failure);
  RefreshSummary(*state);
  return state;
}

const std::string footerStart = "baluvent  ORVA-S-55";

// The header line of each page, after the top margin's empty lines.
std::string headerLine(const std::vector<std::string>& page, int margin) {
  // If the page is shorter than the margin, the result is empty, so the header checks fail instead
  // of reading past the page.
  return page.size() > std::size_t(margin) ? page[std::size_t(margin)] : std::string();
}

struct LargeCase {
  const char* name;
  Doc doc;
  int level;
  const char* docWord;
  int docNo;  // 0: running page numbers from 1
  bool balanced = false;
};

class LargestProject : public ::testing::TestWithParam<LargeCase> {};

TEST_P(LargestProject, EveryPageHasItsHeaderNoLineFallsOffAndTheFooterEnds) {
  const LargeCase& c = GetParam();
  auto state = c.balanced ? largestBalanced() : largest();
  PrintJob job = jobFor(*state, -1);
  job.Level = std::int16_t(c.level);
  job.DocWord = c.docWord;
  RecordingWriter writer;
  ASSERT_FALSE(printDoc(*state, job, c.doc, writer));
  const auto& pages = writer.pages();
  ASSERT_GT(pages.size(), 3u);
  const int margin = state->settings.Rando;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1));
    const std::string header = headerLine(pages[i], margin);
    EXPECT_EQ(
        header.rfind("     " + std::string(c.docWord) + " " + state->data.project.ShortName, 0), 0u)
        << header;
    // With a document number, the label is the number, a dot and the page number. Page 1 of
    // document 3 gives " 3.1", and page 10 gives " 3.10". Without a number, the label is the page
    // number between spaces.
    const std::string label = c.docNo > 0 ? FormatField(float(c.docNo), 2, 0) + "." +
                                                FormatField(float(i + 1), i + 1 >= 10 ? 2 : 1, 0)
                                          : " " + std::to_string(i + 1) + " ";
    EXPECT_EQ(Utf8Mid(header, 50, Utf8Length(label)), label) << header;
  }
  for (const auto& placed : writer.placed) {
    // The text's top plus size/60 must stay within Pglen, with only a rounding tolerance.
    ASSERT_LE(placed.top + placed.size / 60.0, state->settings.Pglen + 1e-9)
        << "page " << placed.page << " at " << placed.top << ": " << placed.text;
  }
  std::size_t footers = 0;
  for (const auto& placed : writer.placed) footers += placed.text.rfind(footerStart, 0) == 0;
  // The optimisation and Minergie summaries close their own page with a footer.
  const std::size_t allowed = c.doc == Doc::Title && c.level >= 3 ? 2 : 1;
  EXPECT_LE(footers, allowed);
  // When the full number of footers is reached, the very last text placed must be a footer.
  if (footers == allowed) {
    EXPECT_EQ(writer.placed.back().text.rfind(footerStart, 0), 0u);
  }
  // The pattern matches inf or nan only as separate words, in any case and with an optional minus.
  // Words such as "Info" do not match.
  const std::regex nonFinite("(^|[^A-Za-z])-?(inf|nan)([^A-Za-z]|$)", std::regex::icase);
  for (const auto& page : pages) {
    for (const std::string& line : page) EXPECT_FALSE(std::regex_search(line, nonFinite)) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, LargestProject,
    ::testing::Values(LargeCase{"Heat", Doc::Heat, 2, "Nachweis", 3},
                      LargeCase{"HeatOptimisation", Doc::Heat, 3, "Optimierung", 3},
                      LargeCase{"Components", Doc::Components, 2, "Nachweis", 2},
                      LargeCase{"TitleSingleComponents", Doc::Title, 1, "Nachweis", 1},
                      LargeCase{"TitleSystem", Doc::Title, 2, "Nachweis", 1},
                      LargeCase{"TitleMinergie", Doc::Title, 4, "Minergie", 1},
                      LargeCase{"Catalog", Doc::Catalog, 0, "", 0},
                      LargeCase{"HeatBalanced", Doc::Heat, 2, "Nachweis", 3, true},
                      LargeCase{"ComponentsBalanced", Doc::Components, 2, "Nachweis", 2, true},
                      LargeCase{"TitleSystemBalanced", Doc::Title, 2, "Nachweis", 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageModel, PageLabelsFromPageTenOnTakeTwoDigits) {
  auto state = largest();
  PrintJob job = jobFor(*state, 2);
  TextPageWriter writer;
  ASSERT_FALSE(PrintHeatProtocol(*state, job, writer));
  ASSERT_GE(writer.pages().size(), 10u);
  // Index 8 is page 9, whose label keeps one digit. Index 9 is page 10, where the label widens to
  // two digits.
  EXPECT_EQ(Utf8Mid(headerLine(writer.pages()[8], 2), 50, 5), " 3.9 ");
  EXPECT_EQ(Utf8Mid(headerLine(writer.pages()[9], 2), 50, 5), " 3.10");
}

TEST(PageModel, ShortPageLengthIsReplacedWhenTheWindowOpens) {
  auto state = openExample("Einfamilienhaus.do", 0);
  state->settings.Pglen = 0.5f;
  state->app.Copies = 3;
  // Opening the job replaces a page length of 0.5 with 10.9. It moves the copy count from the
  // application into the job and sets LeftCol one past RandL.
  const PrintJob job = OpenPrintJob(*state, fixedStamp);
  EXPECT_FLOAT_EQ(state->settings.Pglen, 10.9f);
  EXPECT_EQ(job.Copies, 3);
  EXPECT_EQ(state->app.Copies, 0);
  EXPECT_EQ(job.LeftCol, state->settings.RandL + 1);
}

TEST(PageModel, FooterNeedsFourLinesOfRoom) {
  auto state = openExample("Einfamilienhaus.do", 0);
  shippedSettings(state->settings);
  PrintJob job = jobFor(*state, -1);
  // With 4.5 lines left the footer is printed; with 3.5 lines it is not.
  for (const auto& [lines, printed] : {std::pair{4.5, true}, std::pair{3.5, false}}) {
    TextPageWriter writer;
    Page page(writer, *state, job);
    page.normal();
    while (page.linesLeft() > lines) page.empty();
    page.footer();
    const std::string text = PagesText(writer);
    EXPECT_EQ(text.find(footerStart) != std::string::npos, printed) << lines;
  }
}

TEST(PageModel, HeaderShowsTheDemandFromLevelTwoOnInTheDisplayUnit) {
  auto state = openExample("Einfamilienhaus.do", 0);
  shippedSettings(state->settings);
  const float qh = state->data.balances[0].QhStd;
  for (int level : {1, 2}) {
    PrintJob job = jobFor(*state, level);
    TextPageWriter writer;
    Page page(writer, *state, job);
    job.DocNo = 3;
    job.PageNo = 1;
    // kopf writes the header and advances the page number from 1 to 2.
    ASSERT_TRUE(page.kopf());
    const std::string second = writer.pages()[0][3];
    if (level == 1) {
      EXPECT_EQ(second, "");
    } else {
      // From level 2 the second header line shows QhStd converted to kWh. For example, 360 MJ/m2 /
      // 3.6 gives 100 kWh/m2.
      EXPECT_EQ(second, std::string(81, ' ') + "Qh=" + FormatField(qh / 3.6f, 4, 0) + " kWh/m2");
    }
    EXPECT_EQ(job.PageNo, 2);
  }
}

TEST(PageModel, PlainNumbers) {
  // Plain drops the leading zero, lets a minus take the place of the leading space, and adds a
  // trailing space. Shortest keeps the zero.
  EXPECT_EQ(Plain(0.5f), " .5 ");
  EXPECT_EQ(Plain(-0.25f), "-.25 ");
  EXPECT_EQ(Plain(12.5f), " 12.5 ");
  EXPECT_EQ(Plain(3), " 3 ");
  EXPECT_EQ(Shortest(1.5f), "1.5");
  EXPECT_EQ(Shortest(0.5f), "0.5");
  EXPECT_EQ(Dotted("Rsi "), "Rsi  .............................................");
  // Dotted pads to 50 characters counted in UTF-8, so the ä counts as one character.
  EXPECT_EQ(Utf8Length(Dotted("Dämmung")), 50u);
}

}  // namespace
}  // namespace orva::test
