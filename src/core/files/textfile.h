// The shared line and value conventions of every data file: reading and writing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "files/fileerror.h"
#include "model/capacity.h"

namespace orva {

// Reads a Windows-1252 text file of text lines and comma-separated value lines. Every read
// past the end or of a bad value throws FileError.
class TextReader {
 public:
  // Throws FileError when the file cannot be read.
  static TextReader fromFile(const std::string& path);
  explicit TextReader(std::string_view cp1252Content);

  // The rest of the current line.
  std::string readLine();
  void skipLines(int n);

  // The next field; fields end at commas and line ends alike.
  std::string readText();
  std::int16_t readInt();
  float readReal();
  Flag readFlag() { return readInt(); }

  // Nothing but line ends and blanks remain.
  bool atEnd() const;

  // Where the last read started, from line 1, and the section the reader says it is in; both
  // are put into an error that passes through locate().
  int lineNumber() const;
  void setSection(std::string title) { section_ = std::move(title); }
  FileError locate(FileError error) const;

 private:
  struct Field {
    std::string text;
    bool quoted = false;
  };
  Field readField();
  double readNumber();
  bool atLineEnd() const;
  void skipLineEnd();

  std::string content_;  // UTF-8
  std::size_t pos_ = 0;
  std::size_t mark_ = 0;  // start of the last read
  std::string section_;
};

// Reads the file at `path` with `read`; a failure comes back with where reading stopped.
template <typename Read>
FileStatus ReadTextFile(const std::string& path, Read&& read) {
  std::optional<TextReader> in;
  try {
    in.emplace(TextReader::fromFile(path));
    read(*in);
  } catch (const FileError& error) {
    return in ? in->locate(error) : error;
  }
  return std::nullopt;
}

// Builds a file of text lines and value lines; the content is UTF-8 until it is saved.
class TextWriter {
 public:
  void line(std::string_view text = {});

  // One value line: values separated by single commas.
  class ValueLine {
   public:
    explicit ValueLine(TextWriter& writer) : writer_(writer) {}
    ValueLine(const ValueLine&) = delete;
    ValueLine& operator=(const ValueLine&) = delete;
    ~ValueLine() { writer_.line(text_); }
    ValueLine& text(std::string_view s);  // quoted
    ValueLine& integer(int value);
    ValueLine& real(float value);
    ValueLine& flag(Flag value);

   private:
    void separate();
    TextWriter& writer_;
    std::string text_;
    bool first_ = true;
  };
  ValueLine values() { return ValueLine(*this); }

  const std::string& content() const { return content_; }

  // Saves through SaveFileSafely: a failed save leaves the previous file as it was.
  // Throws FileError.
  void save(const std::string& path) const;
  // The same, with a failure's description returned instead of thrown.
  FileStatus trySave(const std::string& path) const;

 private:
  std::string content_;
};

}  // namespace orva
