// Wording and escaping of what orva-cli prints.
#include "textout.h"

#include <cstdio>

#include "model/arith.h"

namespace orva::cli {

namespace {

// Length of the valid UTF-8 sequence at `i` (its code point in `cp`), or 0 when the byte there
// starts none: overlong forms, surrogates and code points above U+10FFFF are not valid.
std::size_t sequenceAt(std::string_view s, std::size_t i, char32_t& cp) {
  const auto lead = static_cast<unsigned char>(s[i]);
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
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
    return 0;
  }
  if (i + length > s.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(s[i + k]);
    if (next < low || next > high) return 0;
    low = 0x80;
    high = 0xBF;
    cp = (cp << 6) | (next & 0x3F);
  }
  return length;
}

bool isControl(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

std::string hexByte(const char* format, unsigned value) {
  char buffer[12];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// Copies valid, printable UTF-8 and hands everything else to `control` or `invalid`.
template <typename Control, typename Invalid>
std::string escape(std::string_view s, Control control, Invalid invalid) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp = 0;
    const std::size_t n = sequenceAt(s, i, cp);
    if (n == 0) {
      out += invalid(static_cast<unsigned char>(s[i]));
      ++i;
    } else if (isControl(cp)) {
      out += control(cp);
      i += n;
    } else {
      out.append(s.substr(i, n));
      i += n;
    }
  }
  return out;
}

}  // namespace

std::optional<std::int16_t> ParseLanguage(std::string_view name) {
  if (name == "de") return 0;
  if (name == "fr") return 1;
  return std::nullopt;
}

std::string FileMessage(const BiText& prefix, const std::string& path, const FileError& error,
                        std::int16_t language) {
  return prefix.get(language) + DisplayText(path) + ": " + error.description.get(language) +
         FileErrorPosition(error, language);
}

std::string FailureText(const std::string& failure, std::int16_t language) {
  static const std::string german = ArithmeticErrorMessage({{"", ""}}, 0);
  if (language == 0 || failure.rfind(german, 0) != 0) return failure;
  return "Erreur " + failure.substr(german.size());
}

std::string UsageMessage(const std::string& what, std::int16_t language) {
  const std::string shown = DisplayText(what);
  return language == 0 ? "orva-cli: unbekannter Befehl oder falsche Argumente \"" + shown +
                             "\"; siehe \"orva-cli help\""
                       : "orva-cli : commande inconnue ou arguments incorrects \"" + shown +
                             "\" ; voir \"orva-cli help\"";
}

std::string DisplayText(std::string_view text) {
  return escape(
      text, [](char32_t cp) { return cp < 0x80 ? hexByte("\\x%02X", cp) : hexByte("\\u%04X", cp); },
      [](unsigned byte) { return hexByte("\\x%02X", byte); });
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // Quote and backslash first, so that the escapes below stay escapes.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else {
      out += c;
    }
  }
  out = escape(
      out, [](char32_t cp) { return hexByte("\\u%04x", cp); },
      [](unsigned byte) { return hexByte("\\\\x%02X", byte); });
  return out + "\"";
}

}  // namespace orva::cli
