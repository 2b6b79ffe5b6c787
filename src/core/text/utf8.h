// Character counts and cuts of UTF-8 text, where column layouts need characters, not bytes.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace orva {

std::size_t Utf8Length(std::string_view s);

// The UTF-8 sequence starting at s[i]. A well-formed one gives its code point and length; bytes
// that start none (overlong forms, surrogates, code points above U+10FFFF, a broken or cut
// sequence) give valid = false and as length the longest start that could have been valid, at
// least 1, which Unicode recommends to replace as one character.
struct Utf8Sequence {
  char32_t codePoint = 0;
  std::size_t length = 1;
  bool valid = false;
};
Utf8Sequence DecodeUtf8(std::string_view s, std::size_t i);

// The characters [start, start + count) of s; shorter at the end of s.
std::string Utf8Mid(std::string_view s, std::size_t start, std::size_t count = std::string::npos);

// Upper case of the Latin letters a-z and à-þ (the Windows-1252 range the files can hold), as the
// program compares names and file extensions.
std::string UpperCase(std::string_view s);

// UpperCase of a name without allocating, for the name recognition that runs for every
// component on every balance; only texts longer than any name the program keeps are copied.
class UpperText {
 public:
  explicit UpperText(std::string_view s);
  UpperText(const UpperText&) = delete;
  UpperText& operator=(const UpperText&) = delete;

  std::string_view view() const { return view_; }
  bool startsWith(std::string_view upperHead) const { return view_.starts_with(upperHead); }
  bool contains(std::string_view upperPart) const {
    return view_.find(upperPart) != std::string_view::npos;
  }

 private:
  std::array<char, 256> buffer_;
  std::string long_;
  std::string_view view_;
};

}  // namespace orva
