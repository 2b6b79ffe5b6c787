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
// past the end or of a bad value throws FileError. The file stays as read: fields are found in
// place, numbers parsed there, and only the texts handed out are converted to UTF-8.
class TextReader {
 public:
  // Throws FileError when the file cannot be read.
  static TextReader fromFile(const std::string& path);
  explicit TextReader(std::string cp1252Content) : content_(std::move(cp1252Content)) {}
  explicit TextReader(std::string_view cp1252Content) : content_(cp1252Content) {}
  explicit TextReader(const char* cp1252Content) : content_(cp1252Content) {}

  // The rest of the current line.
  std::string readLine();
  void skipLines(int n);

  // The next field; fields end at commas and line ends alike.
  std::string readText();
  std::int16_t readInt();
  float readReal();
  Flag readFlag() { return readInt(); }
  // Passes over the next field, whatever it holds.
  void skipValue() { readField(); }

  // Nothing but line ends and blanks remain.
  bool atEnd() const;

  // Where the last read started, from line 1, and the section the reader says it is in; both
  // are put into an error that passes through locate().
  int lineNumber() const;
  void setSection(std::string title) { section_ = std::move(title); }
  FileError locate(FileError error) const;

 private:
  // A field's text in the file, blanks around an unquoted one removed.
  std::string_view readField();
  double readNumber();
  // The next field when it is a number whose text gives its value exactly, read where it lies
  // with no second pass; false, with nothing read, for any other field.
  bool readNumberInPlace(double& value);
  bool atLineEnd() const;
  void skipLineEnd();

  std::string content_;  // Windows-1252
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

// Builds a file of text lines and value lines, in Windows-1252 as it is saved; the texts given
// to it are UTF-8.
class TextWriter {
 public:
  void line(std::string_view text = {});
  // Room for a file of about this size, so that a large file is not copied as it grows.
  void reserve(std::size_t bytes) { content_.reserve(bytes); }

  // One value line: values separated by single commas, composed in a buffer of its own and
  // added to the file in a few pieces. One line at a time: nothing else is written while a
  // ValueLine is open.
  class ValueLine {
   public:
    explicit ValueLine(TextWriter& writer) : out_(writer.content_) {}
    ValueLine(const ValueLine&) = delete;
    ValueLine& operator=(const ValueLine&) = delete;
    ~ValueLine() {
      *at_++ = '\r';
      *at_++ = '\n';
      flush();
    }
    ValueLine& text(std::string_view s);  // quoted
    ValueLine& integer(int value);
    ValueLine& real(float value);
    ValueLine& flag(Flag value);

   private:
    // Room for one more value of any kind but a text, its comma, and the line end.
    static constexpr std::size_t valueRoom = 40;
    void separate() {
      if (static_cast<std::size_t>(buffer_ + sizeof buffer_ - at_) < valueRoom) flush();
      if (!first_) *at_++ = ',';
      first_ = false;
    }
    void flush() {
      out_.append(buffer_, at_);
      at_ = buffer_;
    }
    std::string& out_;
    bool first_ = true;
    char buffer_[512];
    char* at_ = buffer_;
  };
  ValueLine values() { return ValueLine(*this); }

  // The file as saved, and as the program's UTF-8 text.
  const std::string& bytes() const { return content_; }
  std::string content() const;

  // Saves through SaveFileSafely: a failed save leaves the previous file as it was.
  // Throws FileError.
  void save(const std::string& path) const;
  // The same, with a failure's description returned instead of thrown.
  FileStatus trySave(const std::string& path) const;

 private:
  std::string content_;  // Windows-1252
};

}  // namespace orva
