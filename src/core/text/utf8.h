// Character counts and cuts of UTF-8 text, where column layouts need characters, not bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orva {

std::size_t Utf8Length(std::string_view s);

// The characters [start, start + count) of s; shorter at the end of s.
std::string Utf8Mid(std::string_view s, std::size_t start, std::size_t count = std::string::npos);

// Upper case of the Latin letters a-z and à-þ (the Windows-1252 range the files can hold), as the
// program compares names and file extensions.
std::string UpperCase(std::string_view s);

}  // namespace orva
