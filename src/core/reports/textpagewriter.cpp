// Plain-text layout of printed documents.
#include "reports/textpagewriter.h"

#include "text/utf8.h"

namespace orva {

// pages_ starts with one empty line and newPage adds one, so back() always has an element.
std::string& TextPageWriter::current() {
  return pages_.back().back();
}

void TextPageWriter::setFont(const PrintFont& font) {
  font_ = font;
}

void TextPageWriter::text(const std::string& s) {
  current() += s;
}

void TextPageWriter::column(int n) {
  // Columns count from 1: column(26) pads the line to 25 characters.
  const std::size_t target = n > 1 ? static_cast<std::size_t>(n - 1) : 0;
  // A line already past the target is ended first, so the padding starts on a new line.
  if (Utf8Length(current()) > target) endLine();
  current().append(target - Utf8Length(current()), ' ');
}

void TextPageWriter::endLine() {
  pages_.back().emplace_back();
  // position_ counts the height used on the page; newPage resets it to 0.
  position_ += lineHeight(font_.size);
}

void TextPageWriter::newPage() {
  pages_.push_back({std::string{}});
  position_ = 0;
}

void TextPageWriter::endDocument() {
  ended_ = true;
}

std::string PagesText(const TextPageWriter& writer) {
  std::string out;
  bool first = true;
  for (const auto& page : writer.pages()) {
    if (!first) out += "\f\n";
    first = false;
    std::size_t lines = page.size();
    // The line begun after the last end of line is empty unless text followed it.
    if (lines > 0 && page.back().empty()) --lines;
    for (std::size_t i = 0; i < lines; ++i) {
      const std::string& line = page[i];
      // Trailing spaces are dropped; an all-blank line comes out empty.
      const std::size_t end = line.find_last_not_of(' ');
      out.append(line, 0, end == std::string::npos ? 0 : end + 1);
      out += '\n';
    }
  }
  return out;
}

}  // namespace orva
