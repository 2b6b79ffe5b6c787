// The climate editions that count as the standard's own climate data.
#include "files/climateedition.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

// The second argument turns on case-insensitive matching. Both the 2008 and the 2010 edition are
// accepted, a lowercase "sia" only with it on, and other editions, other sources and an empty
// remark never.
TEST(NamesCurrentClimateEdition, Accepts2008AndIts2010Edition) {
  struct Case {
    const char* remark;
    bool exact, ignoringCase;
  };
  const Case cases[] = {
      {"SIA 2028:2008 unveraendert", true, true},
      {"SIA 2028:2010 Kompaktdaten (Ausgabe 2015), unveraendert", true, true},
      {"sia 2028:2010 unveraendert", false, true},
      {"SIA 2028:2015", false, false},
      {"Meteonorm 7, unveraendert", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remark);
    // With exact matching, lowercase "sia" is rejected.
    EXPECT_EQ(NamesCurrentClimateEdition(c.remark, false), c.exact);
    EXPECT_EQ(NamesCurrentClimateEdition(c.remark, true), c.ignoringCase);
  }
}

}  // namespace
}  // namespace orva
