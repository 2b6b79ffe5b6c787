// Windows-1252 <-> UTF-8 at the boundary of the data files.
#include "text/cp1252.h"

#include <array>
#include <cstddef>

#include "text/utf8.h"

namespace orva {

namespace {

// Bytes 0x80..0x9F; all other bytes equal their code point. The five bytes that Windows-1252
// leaves undefined keep their C1 code point so that every byte survives the round trip.
constexpr std::array<char32_t, 32> kHighPunctuation = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char toCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHighPunctuation.size(); ++i) {
    if (kHighPunctuation[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// The length of the run of plain ASCII bytes at the start of `text` that need no mapping:
// files are mostly such runs, and each is copied in one piece.
std::size_t asciiRun(std::string_view text, bool stopAtSpecial, bool quotes) {
  std::size_t n = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) break;
    if (stopAtSpecial && (c == '\r' || c == '\n' || (quotes && c == '"'))) break;
    ++n;
  }
  return n;
}

void appendCp1252(std::string& out, std::string_view text, bool special, bool quotes) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t run = asciiRun(text.substr(i), special, quotes);
    out.append(text.data() + i, run);
    i += run;
    if (i >= text.size()) break;
    const char c = text[i];
    if (static_cast<unsigned char>(c) < 0x80) {
      out += c == '"' ? '\'' : ' ';
      ++i;
      continue;
    }
    // A broken sequence costs one "?" for its longest valid start, as Unicode recommends.
    const Utf8Sequence sequence = DecodeUtf8(text, i);
    out += sequence.valid ? toCp1252(sequence.codePoint) : '?';
    i += sequence.length;
  }
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t run = asciiRun(text.substr(i), false, false);
    out.append(text.data() + i, run);
    i += run;
    if (i >= text.size()) break;
    const auto byte = static_cast<unsigned char>(text[i++]);
    appendUtf8(out, byte < 0xA0 ? kHighPunctuation[byte - 0x80] : byte);
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendCp1252(out, text, false, false);
  return out;
}

void AppendCp1252(std::string& out, std::string_view text, bool quotesAsApostrophes) {
  appendCp1252(out, text, true, quotesAsApostrophes);
}

}  // namespace orva
