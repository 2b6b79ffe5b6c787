// Help text slots and display, the help printout's page rules, and picture series.
#include "shell/help.h"

#include <gtest/gtest.h>

#include "files/fileerror.h"
#include "reports/textpagewriter.h"
#include "tempdir.h"

namespace orva {
namespace {

TEST(LoadHelpText, KeepsRunsOfEmptyLinesUpToTheirFourth) {
  test::TempDir dir;
  const std::string path = dir.write("1_Info.hlp", "A\r\n\r\n\r\n\r\n\r\n\r\n\r\nB\r\n\xC4nde\r\n");
  HelpText help;
  ASSERT_FALSE(LoadHelpText(path, help));
  EXPECT_EQ(help.lines[1], "A");
  EXPECT_EQ(help.lines[8], "B");
  EXPECT_EQ(help.lines[9], "Ände");
  EXPECT_EQ(help.lines[380], "");
  // Six empty lines show as four; after the end of the file only four more appear.
  EXPECT_EQ(help.display, "A\n\n\n\n\nB\nÄnde\n\n\n\n");
}

TEST(LoadHelpText, ReadsAtMost380Lines) {
  test::TempDir dir;
  std::string text;
  for (int i = 1; i <= 400; ++i) text += "L" + std::to_string(i) + "\r\n";
  HelpText help;
  ASSERT_FALSE(LoadHelpText(dir.write("long.hlp", text), help));
  EXPECT_EQ(help.lines[380], "L380");
  EXPECT_EQ(help.display.find("L381"), std::string::npos);
}

TEST(LoadHelpText, MissingFileGivesTheDescription) {
  HelpText help;
  EXPECT_EQ(LoadHelpText("/nonexistent/1_Info.hlp", help), fileErrors::notFound);
}

Settings printSettings(float pageLength) {
  Settings s;
  s.Fona0 = "Mono";
  s.Fosi0 = 6;  // a line is 0.1 inch
  s.Rando = 1;
  s.RandL = 2;
  s.Pglen = pageLength;
  return s;
}

HelpText helpOf(const std::vector<std::string>& lines) {
  HelpText help;
  for (std::size_t i = 0; i < lines.size(); ++i) help.lines[i + 1] = lines[i];
  return help;
}

TEST(PrintHelpText, ShortTextEndsWithTheFooterAtTheBottomOfThePage) {
  TextPageWriter w;
  PrintHelpText(w, helpOf({"Titel", "Text"}), printSettings(1.0f), "ORVA-S-55", "13.12.2026");
  ASSERT_EQ(w.pages().size(), 1u);
  const auto& lines = w.pages()[0];
  EXPECT_EQ(lines[0], "");  // top margin
  EXPECT_EQ(lines[1], "  Titel");
  EXPECT_EQ(lines[2], "  Text");
  const std::string footer = "  Software ORVA-S-55  ORVA Bauphysik-Software, Schweiz  13.12.2026";
  // Empty lines run on until fewer than five lines are left, then four more and the footer.
  EXPECT_EQ(lines[lines.size() - 2], footer);
  EXPECT_TRUE(w.ended());
  EXPECT_LE(w.position(), 1.0 + 1e-9 + 0.1);
}

TEST(PrintHelpText, ParagraphNearTheBottomStartsOnTheNextPage) {
  // Ten lines of 0.1 inch fit a 1.0 inch page; the paragraph break at line 7 comes too late.
  std::vector<std::string> lines = {"1", "2", "3", "4", "5", "6", "", "", "B1", "B2"};
  TextPageWriter w;
  PrintHelpText(w, helpOf(lines), printSettings(0.75f), "T", "d");
  ASSERT_GE(w.pages().size(), 2u);
  const auto& first = w.pages()[0];
  EXPECT_EQ(first[first.size() - 2], "  6");
  // The two empty lines of the break are not printed at the top of the new page.
  EXPECT_EQ(w.pages()[1][0], "");
  EXPECT_EQ(w.pages()[1][1], "  B1");
}

TEST(PictureSeries, RecognisedByPageDashCountBeforeTheExtension) {
  struct Case {
    const char* path;
    int page, count;
  };
  const Case cases[] = {{"/d/1_Ablauf1-3.bmp", 1, 3},
                        {"/d/x2-4.BMP", 2, 4},
                        {"/d/x.bmp", 0, 0},
                        {"/d/x1_3.bmp", 0, 0},
                        {"/d/xa-3.bmp", 0, 0},
                        {"x1-0.bmp", 0, 0},
                        {"-3.bmp", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto s = PictureSeriesOf(c.path);
    EXPECT_EQ(s.has_value(), c.count > 0);
    if (s) {
      EXPECT_EQ(s->page, c.page);
      EXPECT_EQ(s->count, c.count);
    }
  }
  EXPECT_EQ(PicturePage("/d/1_Ablauf1-3.bmp", 3), "/d/1_Ablauf3-3.bmp");
}

TEST(PictureSeries, PagingWrapsAround) {
  EXPECT_EQ(NextPicturePage({3, 3}, +1), 1);
  EXPECT_EQ(NextPicturePage({1, 3}, -1), 3);
  EXPECT_EQ(NextPicturePage({2, 3}, +1), 3);
  EXPECT_EQ(NextPicturePage({2, 3}, -1), 1);
}

TEST(IsPictureFile, ByExtensionInAnyCase) {
  EXPECT_TRUE(IsPictureFile("b_Fenster.bmp"));
  EXPECT_TRUE(IsPictureFile("B.BMP"));
  EXPECT_FALSE(IsPictureFile("1_Info.hlp"));
}

}  // namespace
}  // namespace orva
