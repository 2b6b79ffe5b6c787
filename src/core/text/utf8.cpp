// UTF-8 character counting and cutting.
#include "text/utf8.h"

#include <cctype>

namespace orva {

namespace {
bool isContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::size_t Utf8Length(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) n += isContinuation(c) ? 0 : 1;
  return n;
}

std::string Utf8Mid(std::string_view s, std::size_t start, std::size_t count) {
  std::size_t i = 0, chars = 0;
  while (i < s.size() && chars < start) {
    ++i;
    while (i < s.size() && isContinuation(s[i])) ++i;
    ++chars;
  }
  const std::size_t from = i;
  chars = 0;
  while (i < s.size() && chars < count) {
    ++i;
    while (i < s.size() && isContinuation(s[i])) ++i;
    ++chars;
  }
  return std::string(s.substr(from, i - from));
}

std::string UpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace orva
