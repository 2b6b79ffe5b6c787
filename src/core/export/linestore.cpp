// The line store of the template exports.
#include "export/linestore.h"

#include <algorithm>

namespace orva {

namespace {
// Returned by reference for any line outside 1..capacity, so line() needs no copy.
const std::string noLine;
}

bool LineStore::load(const std::vector<std::string>& lines) {
  for (int k = 1; k <= capacity; ++k) {
    lines_[k] = k <= static_cast<int>(lines.size()) ? lines[k - 1] : std::string();
  }
  return static_cast<int>(lines.size()) <= capacity;
}

const std::string& LineStore::line(int k) const {
  return valid(k) ? lines_[k] : noLine;
}

void LineStore::set(int k, std::string text) {
  if (valid(k)) lines_[k] = std::move(text);
}

// Substring search from line `from` (at least 1); 0 means not found, since lines count from 1.
int LineStore::find(std::string_view text, int from) const {
  for (int k = std::max(from, 1); k <= capacity; ++k) {
    if (lines_[k].find(text) != std::string::npos) return k;
  }
  return 0;
}

// Later lines move up by n and the last n slots become empty; n is cut at the store's end.
void LineStore::remove(int p, int n) {
  if (!valid(p) || n <= 0) return;
  n = std::min(n, capacity + 1 - p);
  std::move(lines_.begin() + p + n, lines_.end(), lines_.begin() + p);
  std::fill(lines_.end() - n, lines_.end(), std::string());
}

// Returns 0 unless the last n slots are empty, so the shift loses no text; copy l lands right
// after copy l − 1: p 40, n 18 and l 2 give 76.
int LineStore::openCopy(int p, int l, int n) {
  const int g = p + l * n;
  if (l < 1 || n <= 0 || !valid(p) || g + n - 1 > capacity) return 0;
  for (int k = capacity - n + 1; k <= capacity; ++k) {
    if (!lines_[k].empty()) return 0;
  }
  // The lines from g - n on move n down; the source block g - n .. g - 1 keeps its text.
  std::move_backward(lines_.begin() + (g - n), lines_.begin() + (capacity - n + 1), lines_.end());
  std::copy(lines_.begin() + g, lines_.begin() + g + n, lines_.begin() + (g - n));
  return g;
}

// Stops at the first empty line, so an empty line inside the template ends the document there.
std::vector<std::string> LineStore::document() const {
  std::vector<std::string> out;
  for (int k = 1; k <= capacity && !lines_[k].empty(); ++k) out.push_back(lines_[k]);
  return out;
}

}  // namespace orva
