// The numbered lines an export template is filled in: set, remove and repeat blocks of lines.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

class LineStore {
 public:
  static constexpr int capacity = 3000;

  // Reads a template's lines into 1..; false (and lines 1..capacity filled) when the text has
  // more lines than the store holds, so that the end of the template would be lost.
  bool load(const std::vector<std::string>& lines);

  // Lines 1..capacity; any other number reads as an empty line and cannot be set.
  const std::string& line(int k) const;
  void set(int k, std::string text);

  // The first line from `from` on that contains `text`; 0 when there is none.
  int find(std::string_view text, int from = 1) const;

  // Removes lines p..p+n-1: the lines after them move n up. The n lines freed at the end are
  // emptied, so that a document reaching the last line is not left with its end twice.
  void remove(int p, int n);

  // Opens the block of the (l+1)-th element of a kind whose first block of n lines starts at p:
  // the lines from p + (l-1)·n on move n down, so that lines p + l·n .. p + l·n + n-1 start as a
  // copy of the previous element's block. Returns the first line of the new block, or 0 (and
  // changes nothing) when a line that is not empty would be pushed beyond the last line.
  int openCopy(int p, int l, int n);

  // Lines 1.. up to the first empty line.
  std::vector<std::string> document() const;

 private:
  bool valid(int k) const { return k >= 1 && k <= capacity; }
  std::array<std::string, capacity + 1> lines_;  // [0] unused
};

}  // namespace orva
