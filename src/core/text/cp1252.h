// Conversion between the Windows-1252 text of the data files and the program's UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace orva {

std::string Cp1252ToUtf8(std::string_view text);

// Characters without a Windows-1252 form become "?".
std::string Utf8ToCp1252(std::string_view text);

// Utf8ToCp1252(text) appended to `out`, with the line ends CR and LF written as blanks and,
// when `quotesAsApostrophes`, the double quote as an apostrophe: what a line or a quoted value
// of a data file cannot hold.
void AppendCp1252(std::string& out, std::string_view text, bool quotesAsApostrophes);

}  // namespace orva
