// Escaping project texts for the XML exports.
#include "export/xmltext.h"

#include <cstdint>
#include <utility>

namespace orva {

namespace {

// The code point starting at s[i] and its length in bytes; length 0 for a byte that starts no
// well-formed sequence.
std::pair<char32_t, std::size_t> decode(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t least = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2, cp = b0 & 0x1F, least = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3, cp = b0 & 0x0F, least = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, cp = b0 & 0x07, least = 0x10000;
  } else {
    return {0, 0};
  }
  if (i + length > s.size()) return {0, 0};
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return {0, 0};
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 0};
  return {cp, length};
}

bool allowedInXml(char32_t cp) {
  return cp >= 0x20 && cp != 0xFFFE && cp != 0xFFFF;
}

}  // namespace

std::string XmlText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char c = utf8[i];
    if (static_cast<unsigned char>(c) < 0x80) {
      switch (c) {
        case '&':
          out += "&amp;";
          break;
        case '<':
          out += "&lt;";
          break;
        case '>':
          out += "&gt;";
          break;
        case '"':
          out += "&quot;";
          break;
        case '\'':
          out += "&apos;";
          break;
        default:
          out += allowedInXml(static_cast<unsigned char>(c)) ? c : ' ';
      }
      ++i;
      continue;
    }
    const auto [cp, length] = decode(utf8, i);
    if (length == 0) {
      out += ' ';
      ++i;
      continue;
    }
    out += allowedInXml(cp) ? "&#" + std::to_string(static_cast<std::uint32_t>(cp)) + ";" : " ";
    i += length;
  }
  return out;
}

}  // namespace orva
