// The SVG writer: names from project files are text, never markup, and blanks survive.
#include "graphs/svgsurface.h"

#include <gtest/gtest.h>

namespace orva::graphs {
namespace {

TEST(SvgSurface, EscapesMarkupKeepsBlanksAndDropsControlCharacters) {
  SvgSurface svg;
  svg.setBold(true);
  svg.text(1080, 360, "  A&B <Büro> \"x\"\x01", red);
  svg.filledBox(300, 200, 100, 100, {245, 245, 245});
  const std::string doc = svg.document();
  EXPECT_NE(doc.find("<text x=\"1080\" y=\"540\" font-weight=\"bold\" fill=\"#ff0000\">  A&amp;B "
                     "&lt;Büro&gt; &quot;x&quot;</text>"),
            std::string::npos)
      << doc;
  EXPECT_NE(doc.find("xml:space=\"preserve\""), std::string::npos);
  // Corners in any order give the same box.
  EXPECT_NE(doc.find("<rect x=\"100\" y=\"100\" width=\"200\" height=\"100\" fill=\"#f5f5f5\"/>"),
            std::string::npos);
  EXPECT_NE(doc.find("viewBox=\"0 0 11280 8595\""), std::string::npos);
  svg.clear();
  EXPECT_EQ(svg.document().find("<text"), std::string::npos);
  EXPECT_FALSE(svg.bold());
}

}  // namespace
}  // namespace orva::graphs
