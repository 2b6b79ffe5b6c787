// Escaping project texts for the XML exports.
#include "export/xmltext.h"

#include <cstdint>
#include <utility>

#include "text/utf8.h"

namespace orva {

namespace {

// Rejects code points below 0x20, which includes tab, line feed and carriage return, and also
// U+FFFE and U+FFFF.
bool allowedInXml(char32_t cp) {
  return cp >= 0x20 && cp != 0xFFFE && cp != 0xFFFF;
}

}  // namespace

std::string XmlText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const char c = utf8[i];
    // An ASCII byte is always one character, so it is escaped or copied without decoding.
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
    // A non-ASCII byte starts a multi-byte sequence. If the sequence is invalid, one blank is
    // written and decoding resumes at the very next byte.
    const Utf8Sequence sequence = DecodeUtf8(utf8, i);
    if (!sequence.valid) {
      out += ' ';
      ++i;
      continue;
    }
    // Example: é (U+00E9) becomes "&#233;".
    out += allowedInXml(sequence.codePoint)
               ? "&#" + std::to_string(static_cast<std::uint32_t>(sequence.codePoint)) + ";"
               : " ";
    i += sequence.length;
  }
  return out;
}

}  // namespace orva
