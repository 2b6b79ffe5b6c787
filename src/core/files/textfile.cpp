// Reading and writing the line and value conventions of the data files.
#include "files/textfile.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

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

BiText describeErrno(int error) {
  switch (error) {
    case ENOENT:
      return fileErrors::pathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return fileErrors::accessDenied;
    case ENOSPC:
    case EDQUOT:
      return fileErrors::diskFull;
    default:
      return fileErrors::accessError;
  }
}

}  // namespace

TextReader TextReader::fromFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) throw FileError{fileErrors::notFound};
  if (std::filesystem::is_directory(path, ec)) throw FileError{fileErrors::accessError};
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError{describeErrno(errno)};
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw FileError{fileErrors::accessError};
  return TextReader(bytes);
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

TextReader::Field TextReader::readField() {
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
  const std::string bytes = Utf8ToCp1252(content_);
  const std::string temporary = path + ".orva-tmp";
  errno = 0;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw FileError{describeErrno(errno)};
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      const int error = errno;
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      throw FileError{describeErrno(error)};
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw FileError{describeErrno(ec.value())};
  }
}

FileStatus TextWriter::trySave(const std::string& path) const {
  try {
    save(path);
  } catch (const FileError& error) {
    return error.description;
  }
  return std::nullopt;
}

}  // namespace orva
