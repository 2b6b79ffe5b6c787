// A fixed table of project entries that notes every entry handed out for writing, so that the
// recompute can pass over the many entries nobody touched since it last found them blank.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace orva {

// Every non-const access notes what it hands out: an element by its index, the whole table by
// an iterator or fill(). Writers therefore report nothing themselves; the recompute,
// once it has found a noted entry blank and left it as it leaves blank entries, forgets it.
// Invariant: an entry not noted is blank as the recompute last left it. A new table has every
// entry noted. Copies carry the notes with the entries they describe.
template <typename T, std::size_t N>
class NotedTable {
 public:
  using iterator = typename std::array<T, N>::iterator;
  using const_iterator = typename std::array<T, N>::const_iterator;

  NotedTable() { noteAll(); }

  static constexpr std::size_t size() { return N; }

  const T& operator[](std::size_t i) const { return items_[i]; }
  // Entries in use are noted already: testing first spares the hot loops a store per access.
  T& operator[](std::size_t i) {
    std::uint64_t& word = noted_[i / wordBits];
    if ((word & bitOf(i)) == 0) [[unlikely]]
      word |= bitOf(i);
    return items_[i];
  }

  // Entries from..to-1 noted at once and handed out together, for the loops that write the
  // entries in use (noted already) one after the other.
  std::span<T> noteRange(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) noted_[i / wordBits] |= bitOf(i);
    return {items_.data() + from, to - from};
  }

  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  iterator begin() {
    noteAll();
    return items_.begin();
  }
  iterator end() {
    noteAll();
    return items_.end();
  }
  void fill(const T& value) {
    noteAll();
    items_.fill(value);
  }

  // Every entry noted: the next recompute looks at all of them.
  void noteAll() { noted_.fill(~std::uint64_t{0}); }
  bool noted(std::size_t i) const { return (noted_[i / wordBits] & bitOf(i)) != 0; }

  // Calls f(i, entry) for every noted entry from..to-1, in ascending order, and forgets those
  // for which f returns true (found blank as the recompute leaves blank entries). The entries are
  // noted already, so handing them out notes nothing more; a word of notes is written once.
  // Without a branch on f's answer, the entries are read one after the other as fast as memory
  // gives them.
  template <typename F>
  void forgetWhere(std::size_t from, std::size_t to, F&& f) {
    for (std::size_t w = from / wordBits; w * wordBits < to; ++w) {
      const std::size_t first = w * wordBits;
      std::uint64_t bits = noted_[w];
      if (from > first) bits &= ~std::uint64_t{0} << (from - first);
      if (to < first + wordBits) bits &= (std::uint64_t{1} << (to - first)) - 1;
      std::uint64_t chosen = 0;
      if (bits == ~std::uint64_t{0}) {
        // A word noted throughout is walked by index, without finding each entry's bit first.
        for (std::size_t k = 0; k < wordBits; ++k) {
          chosen |= static_cast<std::uint64_t>(f(first + k, items_[first + k])) << k;
        }
        bits = 0;
      }
      while (bits != 0) {
        const std::uint64_t bit = bits & (~bits + 1);
        const std::size_t i = first + static_cast<std::size_t>(std::countr_zero(bits));
        bits ^= bit;
        chosen |= bit & (std::uint64_t{0} - static_cast<std::uint64_t>(f(i, items_[i])));
      }
      noted_[w] &= ~chosen;
    }
  }
  // The same, forgetting nothing.
  template <typename F>
  void forEachNoted(std::size_t from, std::size_t to, F&& f) {
    forgetWhere(from, to, [&](std::size_t i, T& entry) {
      f(i, entry);
      return false;
    });
  }

  friend bool operator==(const NotedTable& a, const NotedTable& b) { return a.items_ == b.items_; }

 private:
  static constexpr std::size_t wordBits = 64;
  static constexpr std::uint64_t bitOf(std::size_t i) { return std::uint64_t{1} << (i % wordBits); }

  std::array<T, N> items_{};
  std::array<std::uint64_t, (N + wordBits - 1) / wordBits> noted_;
};

}  // namespace orva
