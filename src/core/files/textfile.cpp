// Reading and writing the line and value conventions of the data files.
#include "files/textfile.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "files/safefile.h"
#include "text/cp1252.h"
#include "text/number.h"

namespace orva {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}

}  // namespace

TextReader TextReader::fromFile(const std::string& path) {
  return TextReader(ReadWholeFile(path));
}

bool TextReader::atLineEnd() const {
  return pos_ >= content_.size() || isLineEnd(content_[pos_]);
}

void TextReader::skipLineEnd() {
  if (pos_ >= content_.size()) return;
  if (content_[pos_] == '\r') {
    ++pos_;
    if (pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
  } else if (content_[pos_] == '\n') {
    ++pos_;
  }
}

std::string TextReader::readLine() {
  mark_ = pos_;
  if (pos_ >= content_.size()) throw FileError{fileErrors::pastEnd};
  const std::size_t start = pos_;
  while (!atLineEnd()) ++pos_;
  std::string line = Cp1252ToUtf8(std::string_view(content_).substr(start, pos_ - start));
  skipLineEnd();
  return line;
}

void TextReader::skipLines(int n) {
  for (int i = 0; i < n; ++i) {
    mark_ = pos_;
    if (pos_ >= content_.size()) throw FileError{fileErrors::pastEnd};
    while (!atLineEnd()) ++pos_;
    skipLineEnd();
  }
}

bool TextReader::atEnd() const {
  for (std::size_t i = pos_; i < content_.size(); ++i) {
    const char c = content_[i];
    // Old editors close a text file with Ctrl+Z.
    if (!isBlank(c) && !isLineEnd(c) && c != '\x1A') return false;
  }
  return true;
}

int TextReader::lineNumber() const {
  // CR LF, a lone CR and a lone LF each end one line, as skipLineEnd reads them.
  int line = 1;
  for (std::size_t i = 0; i < mark_ && i < content_.size(); ++i) {
    if (content_[i] == '\r' || (content_[i] == '\n' && (i == 0 || content_[i - 1] != '\r'))) {
      ++line;
    }
  }
  return line;
}

FileError TextReader::locate(FileError error) const {
  if (error.line == 0) {
    error.line = lineNumber();
    error.section = section_;
  }
  return error;
}

std::string_view TextReader::readField() {
  mark_ = pos_;
  const std::size_t size = content_.size();
  if (pos_ >= size) throw FileError{fileErrors::pastEnd};
  const char* const c = content_.data();
  // A local position: the compiler need not store pos_ after every character it looks at.
  std::size_t at = pos_;
  const auto fieldGoesOn = [&](std::size_t k) {
    return k < size && c[k] != ',' && c[k] != '\r' && c[k] != '\n';
  };
  while (at < size && isBlank(c[at])) ++at;
  std::string_view field;
  if (at < size && c[at] == '"') {
    const std::size_t start = ++at;
    // Commas belong to a quoted text; only the quote or the line end close it.
    while (at < size && c[at] != '"' && c[at] != '\r' && c[at] != '\n') ++at;
    field = std::string_view(c + start, at - start);
    if (at < size && c[at] == '"') ++at;
    // Anything between the closing quote and the separator is not part of the field.
    while (fieldGoesOn(at)) ++at;
  } else {
    const std::size_t start = at;
    while (fieldGoesOn(at)) ++at;
    std::size_t end = at;
    while (end > start && isBlank(c[end - 1])) --end;
    field = std::string_view(c + start, end - start);
  }
  if (at < size && c[at] == ',') {
    ++at;
  } else if (at < size && c[at] == '\r') {
    ++at;
    if (at < size && c[at] == '\n') ++at;
  } else if (at < size && c[at] == '\n') {
    ++at;
  }
  pos_ = at;
  return field;
}

std::string TextReader::readText() {
  return Cp1252ToUtf8(readField());
}

bool TextReader::readNumberInPlace(double& value) {
  const std::size_t size = content_.size();
  const char* const c = content_.data();
  std::size_t at = pos_;
  while (at < size && isBlank(c[at])) ++at;
  const char* const numberEnd = ParseExactNumber(c + at, c + size, value);
  if (numberEnd == nullptr) return false;
  at = static_cast<std::size_t>(numberEnd - c);
  while (at < size && isBlank(c[at])) ++at;
  // The number must be the whole field; anything else is read the general way, which also
  // gives the errors.
  if (at < size) {
    if (c[at] == ',' || c[at] == '\n') {
      ++at;
    } else if (c[at] == '\r') {
      ++at;
      if (at < size && c[at] == '\n') ++at;
    } else {
      return false;
    }
  }
  mark_ = pos_;
  pos_ = at;
  return true;
}

double TextReader::readNumber() {
  double value = 0;
  if (readNumberInPlace(value)) return value;
  const std::string_view field = readField();
  if (field.empty()) return 0;
  if (field[0] == '#') {
    if (field == "#TRUE#") return -1;
    if (field == "#FALSE#") return 0;
  }
  const std::optional<double> parsed = ParseNumber(field);
  if (!parsed) throw FileError{fileErrors::typeMismatch};
  return *parsed;
}

std::int16_t TextReader::readInt() {
  const std::optional<std::int16_t> value = ToInt16(readNumber());
  if (!value) throw FileError{fileErrors::overflow};
  return *value;
}

float TextReader::readReal() {
  const double value = readNumber();
  if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) throw FileError{fileErrors::overflow};
  return static_cast<float>(value);
}

void TextWriter::line(std::string_view text) {
  // A line break inside a text would split one line of the file into two.
  AppendCp1252(content_, text, false);
  content_ += "\r\n";
}

std::string TextWriter::content() const {
  return Cp1252ToUtf8(content_);
}

TextWriter::ValueLine& TextWriter::ValueLine::text(std::string_view s) {
  separate();
  *at_++ = '"';
  flush();
  // A quote inside a quoted field would end it early and shift every later value.
  AppendCp1252(out_, s, true);
  *at_++ = '"';
  return *this;
}

TextWriter::ValueLine& TextWriter::ValueLine::integer(int value) {
  separate();
  at_ = std::to_chars(at_, at_ + 12, value).ptr;
  return *this;
}

TextWriter::ValueLine& TextWriter::ValueLine::real(float value) {
  static_assert(fileRealTextRoom + 3 <= valueRoom);
  separate();
  at_ = WriteFileRealText(at_, value);
  return *this;
}

TextWriter::ValueLine& TextWriter::ValueLine::flag(Flag value) {
  separate();
  const std::string_view text = value != 0 ? "#TRUE#" : "#FALSE#";
  at_ = std::copy(text.begin(), text.end(), at_);
  return *this;
}

void TextWriter::save(const std::string& path) const {
  if (FileStatus error = trySave(path)) throw *error;
}

FileStatus TextWriter::trySave(const std::string& path) const {
  return SaveFileSafely(path, content_);
}

}  // namespace orva
