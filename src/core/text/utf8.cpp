// UTF-8 character counting and cutting.
#include "text/utf8.h"

#include <algorithm>
#include <cstring>

namespace orva {

namespace {
bool isContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

Utf8Sequence DecodeUtf8(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  if (lead < 0x80) return {lead, 1, true};
  // The allowed range of the second byte excludes overlong forms, surrogates and code points
  // above U+10FFFF; later bytes are plain continuation bytes.
  std::size_t length = 0;
  char32_t cp = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {};
  }
  std::size_t k = 1;
  for (; k < length && i + k < s.size(); ++k) {
    const auto next = static_cast<unsigned char>(s[i + k]);
    if (next < low || next > high) break;
    low = 0x80;
    high = 0xBF;
    cp = (cp << 6) | (next & 0x3F);
  }
  if (k < length) return {0, k, false};
  return {cp, length, true};
}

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
  // Without the lead byte of a two-byte letter only ASCII letters change, all alike, which the
  // compiler does many bytes at a time.
  if (std::memchr(out, 0xC3, size) == nullptr) {
    for (std::size_t k = 0; k < size; ++k) {
      const auto b = static_cast<unsigned char>(out[k]);
      out[k] = static_cast<char>(b - (static_cast<unsigned char>(b - 'a') < 26 ? 32 : 0));
    }
    return;
  }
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
