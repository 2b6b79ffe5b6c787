// Computing one component: U-value, checks, window, ground and limit value.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "model/messagelines.h"
#include "model/program.h"

namespace orva {

// Recomputes component i (1..150) from its fields and sets Component.Valid; messages go to
// `lines`. `editorActive` shows the messages that only the active editor shows. Returns the
// "Fehler ..." text of an arithmetic failure, which also leaves the component invalid.
std::optional<std::string> ComputeComponent(ProgramState& state, int i, MessageLines& lines,
                                            bool editorActive = false);

// The slots a recompute computed, in ascending order; the others were empty. Of these, the
// slots found clear (as the editor leaves an empty slot) are listed apart: they took the empty
// result with no section total.
class ComputedSlots {
 public:
  void clear() { count_ = clearedCount_ = 0; }
  void add(int slot) { slots_[count_++] = static_cast<std::int16_t>(slot); }
  void addClear(int slot) { cleared_[clearedCount_++] = static_cast<std::int16_t>(slot); }
  std::span<const std::int16_t> list() const {
    return {slots_.data(), static_cast<std::size_t>(count_)};
  }
  std::span<const std::int16_t> clearSlots() const {
    return {cleared_.data(), static_cast<std::size_t>(clearedCount_)};
  }

 private:
  std::array<std::int16_t, componentMax> slots_, cleared_;
  int count_ = 0, clearedCount_ = 0;
};

// An empty slot as the editor leaves it, and the result the computation gives an empty slot
// whose section total is `rtb` (0 for a clear one).
bool IsClearSlot(const Component& c);
void SetEmptyResult(Component& c, float rtb);

// Components 1..150 as the balance recomputes them, their messages discarded. A slot the editor
// never filled takes at once the result the computation would give it; slots not noted as
// written hold that result already and are passed over. Returns the first arithmetic failure.
// `computed`, when given, tells afterwards which slots were computed; the others are empty.
std::optional<std::string> ComputeAllComponents(ProgramState& state,
                                                ComputedSlots* computed = nullptr);

}  // namespace orva
