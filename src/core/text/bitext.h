// A user-visible text in German and French, chosen by the language flag when shown.
#pragma once

#include <cstdint>
#include <string>

namespace orva {

struct BiText {
  std::string de;
  std::string fr;
  const std::string& get(std::int16_t language) const { return language == 0 ? de : fr; }
  bool operator==(const BiText&) const = default;
};

}  // namespace orva
