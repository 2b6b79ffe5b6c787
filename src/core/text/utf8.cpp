// UTF-8 character counting and cutting.
#include "text/utf8.h"

#include <algorithm>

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

namespace {

void upperInPlace(char* out, std::size_t size) {
  for (std::size_t k = 0; k < size; ++k) {
    const unsigned char b = static_cast<unsigned char>(out[k]);
    if (b >= 'a' && b <= 'z') {
      out[k] = static_cast<char>(b - 32);
    } else if (b == 0xC3 && k + 1 < size) {
      // U+00E0..U+00FE are the lower-case partners of U+00C0..U+00DE, except the division sign.
      const unsigned char next = static_cast<unsigned char>(out[k + 1]);
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) out[k + 1] = static_cast<char>(next - 32);
      ++k;
    }
  }
}

}  // namespace

std::string UpperCase(std::string_view s) {
  std::string out(s);
  upperInPlace(out.data(), out.size());
  return out;
}

UpperText::UpperText(std::string_view s) {
  if (s.size() <= buffer_.size()) {
    std::copy(s.begin(), s.end(), buffer_.begin());
    upperInPlace(buffer_.data(), s.size());
    view_ = std::string_view(buffer_.data(), s.size());
  } else {
    long_ = UpperCase(s);
    view_ = long_;
  }
}

}  // namespace orva
