// The proof of the print window as one print job, whatever proof kind is chosen.
#include "reportfixture.h"

namespace orva::test {
namespace {

// Before a proof kind is chosen the proof button is enabled with level 0: the proof then has no
// heat protocol, and the job must end after the component protocol without an empty sheet.
TEST(ProofPrint, EndsItsJobOnThePrintedLastPageAtEveryLevel) {
  auto state = openExample("Einfamilienhaus.do", 0);
  shippedSettings(state->settings);
  for (int level : {-1, 0, 1, 2, 3}) {
    SCOPED_TRACE(level);
    PrintJob job = jobFor(*state, level);
    TextPageWriter writer;
    ASSERT_FALSE(PrintProof(*state, job, writer));
    EXPECT_TRUE(writer.ended());
    EXPECT_FALSE(job.Batch);
    const auto& last = writer.pages().back();
    bool printed = false;
    for (const std::string& line : last) printed = printed || !line.empty();
    EXPECT_TRUE(printed) << writer.pages().size() << " pages, the last one empty";
  }
}

}  // namespace
}  // namespace orva::test
