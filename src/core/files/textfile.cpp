// Reading and writing the line and value conventions of the data files.
#include "files/textfile.h"

#include <cfloat>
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

TextReader::TextReader(std::string_view cp1252Content) : content_(Cp1252ToUtf8(cp1252Content)) {}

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
  std::string line = content_.substr(start, pos_ - start);
  skipLineEnd();
  return line;
}

void TextReader::skipLines(int n) {
  for (int i = 0; i < n; ++i) readLine();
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

TextReader::Field TextReader::readField() {
  mark_ = pos_;
  if (pos_ >= content_.size()) throw FileError{fileErrors::pastEnd};
  while (pos_ < content_.size() && isBlank(content_[pos_])) ++pos_;
  Field field;
  if (pos_ < content_.size() && content_[pos_] == '"') {
    field.quoted = true;
    const std::size_t start = ++pos_;
    while (!atLineEnd() && content_[pos_] != '"') ++pos_;
    field.text = content_.substr(start, pos_ - start);
    if (pos_ < content_.size() && content_[pos_] == '"') ++pos_;
    // Anything between the closing quote and the separator is not part of the field.
    while (!atLineEnd() && content_[pos_] != ',') ++pos_;
  } else {
    const std::size_t start = pos_;
    while (!atLineEnd() && content_[pos_] != ',') ++pos_;
    std::size_t end = pos_;
    while (end > start && isBlank(content_[end - 1])) --end;
    field.text = content_.substr(start, end - start);
  }
  if (pos_ < content_.size() && content_[pos_] == ',') {
    ++pos_;
  } else {
    skipLineEnd();
  }
  return field;
}

std::string TextReader::readText() {
  return readField().text;
}

double TextReader::readNumber() {
  const Field field = readField();
  if (field.text.empty()) return 0;
  if (field.text == "#TRUE#") return -1;
  if (field.text == "#FALSE#") return 0;
  const std::optional<double> value = ParseNumber(field.text);
  if (!value) throw FileError{fileErrors::typeMismatch};
  return *value;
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
  for (char c : text) content_ += isLineEnd(c) ? ' ' : c;
  content_ += "\r\n";
}

void TextWriter::ValueLine::separate() {
  if (!first_) text_ += ',';
  first_ = false;
}

TextWriter::ValueLine& TextWriter::ValueLine::text(std::string_view s) {
  separate();
  text_ += '"';
  // A quote inside a quoted field would end it early and shift every later value.
  for (char c : s) text_ += c == '"' ? '\'' : c;
  text_ += '"';
  return *this;
}

TextWriter::ValueLine& TextWriter::ValueLine::integer(int value) {
  separate();
  text_ += std::to_string(value);
  return *this;
}

TextWriter::ValueLine& TextWriter::ValueLine::real(float value) {
  separate();
  text_ += FileRealText(value);
  return *this;
}

TextWriter::ValueLine& TextWriter::ValueLine::flag(Flag value) {
  separate();
  text_ += value != 0 ? "#TRUE#" : "#FALSE#";
  return *this;
}

void TextWriter::save(const std::string& path) const {
  if (FileStatus error = trySave(path)) throw *error;
}

FileStatus TextWriter::trySave(const std::string& path) const {
  return SaveFileSafely(path, Utf8ToCp1252(content_));
}

}  // namespace orva
