// What orva-cli prints: messages wholly in the chosen language, and names from files or the
// command line made safe for a terminal and for JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "files/fileerror.h"
#include "text/bitext.h"

namespace orva::cli {

// The window shows these prefixes in German only; a French batch run reads French throughout.
inline const BiText openPrefix{"Fehler beim Öffnen von ", "Erreur à l'ouverture de "};
inline const BiText savePrefix{"Fehler beim Speichern von ", "Erreur à l'enregistrement de "};

// "de" or "fr"; nullopt for anything else.
std::optional<std::int16_t> ParseLanguage(std::string_view name);

// prefix + path + ": " + description + where reading stopped.
std::string FileMessage(const BiText& prefix, const std::string& path, const FileError& error,
                        std::int16_t language);

// A computation's "Fehler ..." text with its prefix in the chosen language.
std::string FailureText(const std::string& failure, std::int16_t language);

// The wrong-command-line message.
std::string UsageMessage(const std::string& what, std::int16_t language);

// Valid UTF-8 as it is; control characters and bytes that are not UTF-8 as \xHH (C1 controls
// as \u0085), so that no name can move the cursor, clear the terminal or garble the output.
std::string DisplayText(std::string_view text);

// A JSON string literal of the text: control characters as \u00XX, and what is not UTF-8 as
// the text "\xHH", so that the document stays valid UTF-8.
std::string JsonString(std::string_view text);

}  // namespace orva::cli
