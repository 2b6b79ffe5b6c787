// Plain-text layout of printed documents.
#include "reports/textpagewriter.h"

#include "text/utf8.h"

namespace orva {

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
  const std::size_t target = n > 1 ? static_cast<std::size_t>(n - 1) : 0;
  if (Utf8Length(current()) > target) endLine();
  current().append(target - Utf8Length(current()), ' ');
}

void TextPageWriter::endLine() {
  pages_.back().emplace_back();
  position_ += lineHeight(font_.size);
}

void TextPageWriter::newPage() {
  pages_.push_back({std::string{}});
  position_ = 0;
}

void TextPageWriter::endDocument() {
  ended_ = true;
}

}  // namespace orva
