// Project texts in the XML exports: the reserved characters, umlauts and what XML cannot hold.
#include "export/xmltext.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

TEST(XmlText, EscapesWhatXmlReservesAndSpellsOutEveryOtherCharacter) {
  struct Case {
    const char* text;
    const char* xml;
  };
  const Case cases[] = {
      {"Müller & Söhne", "M&#252;ller &amp; S&#246;hne"},
      {"<a href=\"x\">'y'</a>", "&lt;a href=&quot;x&quot;&gt;&apos;y&apos;&lt;/a&gt;"},
      {"Fläche 12 m² à 5 €", "Fl&#228;che 12 m&#178; &#224; 5 &#8364;"},
      {"Zeile\x01mit\tSteuerzeichen", "Zeile mit Steuerzeichen"},
      {"kaputt \xC3 und \xFF", "kaputt   und  "},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(XmlText(c.text), c.xml) << c.text;
}

}  // namespace
}  // namespace orva
