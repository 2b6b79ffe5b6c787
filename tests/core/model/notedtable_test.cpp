/*
 * Checks NotedTable, a fixed-size table that notes each entry it hands out for writing. A new
 * table has every entry noted. Mutable indexing, noteRange, begin, fill and noteAll add notes, and
 * const reads add none. forEachNoted visits noted indices in from..to-1, and forgetWhere clears
 * the notes its callback returns true for. Most cases start from withNothingNoted, which forgets
 * every entry. Copies keep their notes, but equality compares entries only.
 */
#include "model/notedtable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace orva {
namespace {

using Table = NotedTable<int, 130>;  // three words of notes, the last one partly used

// The table is taken by value, so the caller's notes stay untouched; the indices come in
// forEachNoted's order.
std::vector<std::size_t> notedBetween(Table t, std::size_t from, std::size_t to) {
  std::vector<std::size_t> seen;
  t.forEachNoted(from, to, [&](std::size_t i, int&) { seen.push_back(i); });
  return seen;
}

// A callback that always returns true clears the note of every entry from 0 to size()-1.
Table withNothingNoted() {
  Table t;
  t.forgetWhere(0, t.size(), [](std::size_t, int&) { return true; });
  return t;
}

TEST(NotedTable, NotesWhatItHandsOutForWriting) {
  Table fresh;
  EXPECT_EQ(notedBetween(fresh, 0, 130).size(), 130u) << "a new table has every entry noted";

  Table t = withNothingNoted();
  EXPECT_TRUE(notedBetween(t, 0, 130).empty());
  // std::as_const selects the const operator[], which must leave the notes alone.
  EXPECT_EQ(std::as_const(t)[5], 0);
  EXPECT_FALSE(t.noted(5)) << "reading notes nothing";
  t[63] = 1;
  t[64] = 2;
  // 129 is the last entry, so it checks that the partly used last word of notes is walked.
  t[129] = 3;
  EXPECT_EQ(notedBetween(t, 0, 130), (std::vector<std::size_t>{63, 64, 129}));
  EXPECT_EQ(notedBetween(t, 64, 129), (std::vector<std::size_t>{64})) << "to is excluded";
  EXPECT_EQ(notedBetween(t, 65, 129), std::vector<std::size_t>{});

  // noteRange(10, 12) notes entries 10 and 11 and hands back a span over them, so span[1] is entry
  // 11.
  const auto span = t.noteRange(10, 12);
  span[1] = 7;
  EXPECT_EQ(t[11], 7);
  EXPECT_EQ(notedBetween(t, 0, 63), (std::vector<std::size_t>{10, 11}));

  // Whatever hands out the whole table notes all of it.
  const auto all = [](void (*handOut)(Table&)) {
    Table u = withNothingNoted();
    handOut(u);
    return notedBetween(u, 0, 130).size();
  };
  // Calling begin() on a non-const table notes every entry, even though nothing is written.
  EXPECT_EQ(all([](Table& u) { (void)u.begin(); }), 130u);
  EXPECT_EQ(all([](Table& u) { u.fill(0); }), 130u);
  EXPECT_EQ(all([](Table& u) { u.noteAll(); }), 130u);
}

// Words noted throughout are walked by index, the others bit by bit: both forget what f chose,
// only within from..to-1.
TEST(NotedTable, ForgetsTheEntriesChosen) {
  for (const bool throughout : {true, false}) {
    SCOPED_TRACE(throughout);
    Table t;
    // When throughout is false, entry 70's note is forgotten first, so its word is no longer noted
    // throughout and must be walked bit by bit.
    if (!throughout) t.forgetWhere(70, 71, [](std::size_t, int&) { return true; });
    std::vector<std::size_t> visited;
    t.forgetWhere(3, 129, [&](std::size_t i, int& entry) {
      visited.push_back(i);
      entry = 1;
      // Even indices have their notes cleared and odd ones keep theirs. Indices 3..128 are 126
      // entries, and 125 when 70 is already forgotten. 129 stays noted because to is excluded.
      return i % 2 == 0;
    });
    EXPECT_EQ(visited.size(), throughout ? 126u : 125u);
    EXPECT_EQ(visited.front(), 3u);
    EXPECT_EQ(visited.back(), 128u);
    // Forgetting a note keeps the value written through the callback.
    EXPECT_EQ(std::as_const(t)[128], 1);
    const std::vector<std::size_t> left = notedBetween(t, 0, 130);
    std::vector<std::size_t> expected = {0, 1, 2};
    for (std::size_t i = 3; i < 129; i += 2) {
      if (i != 70) expected.push_back(i);
    }
    expected.push_back(129);
    EXPECT_EQ(left, expected);
  }
}

TEST(NotedTable, CopiesCarryTheNotesAndCompareByEntries) {
  Table a = withNothingNoted();
  a[3] = 9;
  const Table b = a;
  EXPECT_EQ(notedBetween(b, 0, 130), std::vector<std::size_t>{3});
  // c has all 130 notes and b has only one, yet they compare equal because the entries match.
  Table c;  // everything noted, same entries
  c[3] = 9;
  EXPECT_TRUE(b == c);
  c[4] = 1;
  EXPECT_FALSE(b == c);
}

}  // namespace
}  // namespace orva
