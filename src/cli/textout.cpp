// Wording and escaping of what orva-cli prints.
#include "textout.h"

#include <cstdio>

#include "model/arith.h"
#include "text/utf8.h"

namespace orva::cli {

namespace {

// C0 controls, DEL and the C1 range 0x80–0x9F.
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
  // A sequence that does not decode makes the loop emit one byte and move one byte on. A lone 0xC3
  // followed by "A" gives the invalid form of 0xC3, then "A".
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const Utf8Sequence sequence = DecodeUtf8(s, i);
    if (!sequence.valid) {
      // Byte by byte, so that every byte of a broken sequence shows.
      out += invalid(static_cast<unsigned char>(s[i]));
      ++i;
    } else if (isControl(sequence.codePoint)) {
      out += control(sequence.codePoint);
      i += sequence.length;
    } else {
      out.append(s.substr(i, sequence.length));
      i += sequence.length;
    }
  }
  return out;
}

}  // namespace

// The numbers are the language indexes used by BiText::get.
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
  // The German prefix is taken once from an empty arithmetic error. Only texts that start with it
  // are rewritten, and only when the language is not German.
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

// The backslashes added here are printable ASCII, so the escape pass below leaves them alone. An
// invalid byte 0xFF is written as \\xFF, which a JSON reader turns into the four characters \xFF.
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
