// The line store of the template exports: its three operations and its limit of 3000 lines.
#include "export/linestore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orva {
namespace {

std::vector<std::string> numbered(int n) {
  std::vector<std::string> lines;
  for (int k = 1; k <= n; ++k) lines.push_back("L" + std::to_string(k));
  return lines;
}

TEST(LineStore, RemoveMovesTheRestUp) {
  auto store = std::make_unique<LineStore>();
  ASSERT_TRUE(store->load(numbered(10)));
  store->remove(3, 4);
  EXPECT_EQ(store->document(), (std::vector<std::string>{"L1", "L2", "L7", "L8", "L9", "L10"}));
  EXPECT_EQ(store->find("L8"), 4);
  EXPECT_EQ(store->find("L"), 1);
  EXPECT_EQ(store->find("L1", 2), 6);  // "L10"
  EXPECT_EQ(store->find("L5"), 0);
}

TEST(LineStore, OpenCopyRepeatsThePreviousBlock) {
  // A block of 3 lines at 2..4; the second element's block opens at 5, the third at 8.
  auto store = std::make_unique<LineStore>();
  ASSERT_TRUE(store->load({"head", "<b>", "x", "</b>", "tail"}));
  EXPECT_EQ(store->openCopy(2, 1, 3), 5);
  store->set(6, "y");
  EXPECT_EQ(store->openCopy(2, 2, 3), 8);
  EXPECT_EQ(store->document(), (std::vector<std::string>{"head", "<b>", "x", "</b>", "<b>", "y",
                                                         "</b>", "<b>", "y", "</b>", "tail"}));
}

TEST(LineStore, WritingStopsAtTheFirstEmptyLine) {
  auto store = std::make_unique<LineStore>();
  ASSERT_TRUE(store->load({"a", "b", "", "c"}));
  EXPECT_EQ(store->document(), (std::vector<std::string>{"a", "b"}));
  store->set(3, "filled");
  EXPECT_EQ(store->document(), (std::vector<std::string>{"a", "b", "filled", "c"}));
}

// The limit is reported instead of pushing the end of the document out of the store; a
// document may fill every line.
TEST(LineStore, LimitOfThreeThousandLines) {
  auto store = std::make_unique<LineStore>();
  EXPECT_FALSE(store->load(numbered(LineStore::capacity + 1)));
  ASSERT_TRUE(store->load(numbered(LineStore::capacity - 10)));
  EXPECT_EQ(store->openCopy(1, 1, 10), 11);
  EXPECT_EQ(store->document().size(), 3000u);
  EXPECT_EQ(store->document().back(), "L2990");

  const std::vector<std::string> before = store->document();
  EXPECT_EQ(store->openCopy(1, 1, 1), 0);
  EXPECT_EQ(store->document(), before);

  // Removing from a full store leaves no copy of its last lines behind.
  store->remove(1, 5);
  EXPECT_EQ(store->document().size(), 2995u);
  EXPECT_EQ(store->line(2996), "");
  EXPECT_EQ(store->document().back(), "L2990");
}

}  // namespace
}  // namespace orva
