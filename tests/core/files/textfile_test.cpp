// The shared line and value conventions: fields, typed values, errors, Windows-1252, saving.
#include "files/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "tempdir.h"
#include "text/number.h"

namespace orva {
namespace {

// Commas and line ends both close a field, so each read takes the next field wherever it sits. The
// quoted field keeps its inner comma, "-2.5E-1" reads as -0.25, and the flag markers read as
// flagTrue and flagFalse.
TEST(TextReader, FieldsRunAcrossCommasAndLineEnds) {
  TextReader in("1,\"a, b\",-2.5E-1\r\n#TRUE#,#FALSE#,\r\n  7 , \"x\" \r\nrest of line\r\n");
  EXPECT_EQ(in.readInt(), 1);
  EXPECT_EQ(in.readText(), "a, b");
  EXPECT_FLOAT_EQ(in.readReal(), -0.25f);
  EXPECT_EQ(in.readFlag(), flagTrue);
  EXPECT_EQ(in.readFlag(), flagFalse);
  EXPECT_EQ(in.readInt(), 0);  // the empty field after the last comma
  EXPECT_EQ(in.readInt(), 7);
  EXPECT_EQ(in.readText(), "x");
  EXPECT_EQ(in.readLine(), "rest of line");
  EXPECT_TRUE(in.atEnd());
  // Once every line has been consumed, atEnd is true and a further readLine throws FileError
  // instead of returning an empty string.
  EXPECT_THROW(in.readLine(), FileError);
}

// A readLine after a field returns what follows the comma on the same line. A lone LF, a lone CR
// and the end of content without a line break each end a line.
TEST(TextReader, ReadLineTakesTheRestOfAPartlyReadLine) {
  TextReader in("5,tail text\nnext\rlast");
  EXPECT_EQ(in.readInt(), 5);
  EXPECT_EQ(in.readLine(), "tail text");
  EXPECT_EQ(in.readLine(), "next");
  EXPECT_EQ(in.readLine(), "last");
}

// A line with nothing on it still holds one field, which reads as 0. The next read therefore lands
// on the 3 of the following line.
TEST(TextReader, EmptyLineIsOneEmptyField) {
  TextReader in("\r\n3\r\n");
  EXPECT_EQ(in.readReal(), 0);
  EXPECT_EQ(in.readInt(), 3);
}

TEST(TextReader, BadValuesThrowWithTheirDescription) {
  struct Case {
    const char* content;
    bool asInt;
    BiText expected;
  };
  // "40000" and "-32769" lie just outside the -32768..32767 range that readInt accepts, and 1E39
  // lies beyond float. Empty content gives pastEnd, unlike the empty line above, which still held
  // one field.
  const Case cases[] = {
      {"abc", true, fileErrors::typeMismatch}, {"1.2.3", false, fileErrors::typeMismatch},
      {"40000", true, fileErrors::overflow},   {"-32769", true, fileErrors::overflow},
      {"1E39", false, fileErrors::overflow},   {"", true, fileErrors::pastEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    TextReader in(c.content);
    try {
      if (c.asInt) {
        in.readInt();
      } else {
        in.readReal();
      }
      // Reached only when the read returned instead of throwing; ADD_FAILURE fails the case and
      // lets the loop go on to the next one.
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_EQ(e.description, c.expected);
    }
  }
}

// Inside a file most numbers are read where they lie; a field that is more or other than one
// such number must still be read, or refused, as a field of its own.
TEST(TextReader, ReadsEveryKindOfFieldInsideALongFile) {
  struct Case {
    const char* field;
    double expected;  // when there is no error
    std::optional<BiText> error;
  };
  // Blanks around a number are accepted but a blank inside it is refused. A quoted number, a D
  // exponent and a padded exponent all read as numbers, "#TRUE#" reads as -1 and an empty field
  // reads as 0.
  const Case cases[] = {
      {"-.0008146976", -.0008146976, std::nullopt},
      {"  -6.961682E+08 ", -6.961682E+08, std::nullopt},
      {"\"12.5\"", 12.5, std::nullopt},
      {"1.2345678901234567", 1.2345678901234567, std::nullopt},
      {"2.5D+2", 250, std::nullopt},
      {"1E00005", 1e5, std::nullopt},
      {"#TRUE#", -1, std::nullopt},
      {"", 0, std::nullopt},
      {"12a", 0, fileErrors::typeMismatch},
      {"1 2", 0, fileErrors::typeMismatch},
      {"1.5.3", 0, fileErrors::typeMismatch},
      {"-1E39", 0, fileErrors::overflow},
  };
  // The ",7" shows where reading of the tested field stopped, and the line of sixty nines keeps
  // more content after it.
  const std::string after = ",7\r\n" + std::string(60, '9') + "\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    TextReader in("first line\r\n" + std::string(c.field) + after);
    in.skipLines(1);
    try {
      const float value = in.readReal();
      EXPECT_FALSE(c.error);
      // The expectation is rounded to float, so the seventeen-digit case only has to reach the
      // same float.
      EXPECT_EQ(value, static_cast<float>(c.expected));
      // Reading 7 next shows that exactly the tested field was consumed, including the quotes and
      // the comma after it.
      EXPECT_EQ(in.readInt(), 7);
    } catch (const FileError& e) {
      ASSERT_TRUE(c.error);
      EXPECT_EQ(e.description, *c.error);
      // The error is located on the field's own line, not on the line of nines that follows.
      EXPECT_EQ(in.locate(e).line, 2);
    }
  }
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. 32767.4 rounds down
// to 32767 and so stays inside the range instead of overflowing.
TEST(TextReader, WholeNumbersRoundHalvesToEven) {
  TextReader in("2.5,3.5,-2.5,32767.4");
  EXPECT_EQ(in.readInt(), 2);
  EXPECT_EQ(in.readInt(), 4);
  EXPECT_EQ(in.readInt(), -2);
  EXPECT_EQ(in.readInt(), 32767);
}

TEST(TextReader, EndOfFileIgnoresTrailingBlankLinesAndCtrlZ) {
  TextReader in("1\r\n\r\n  \r\n\x1A");
  // Before the value is read there is still content. Afterwards the empty line, the line of blanks
  // and the 0x1A byte all count as the end.
  EXPECT_FALSE(in.atEnd());
  in.readInt();
  EXPECT_TRUE(in.atEnd());
}

TEST(TextReader, ConvertsWindows1252ToUtf8) {
  TextReader in("H\xDCLLE\r\n\"L\xE4rm \x80\"\r\n");
  // Bytes are taken as Windows-1252 and returned as UTF-8, both by readLine and inside a quoted
  // readText.
  EXPECT_EQ(in.readLine(), "HÜLLE");
  EXPECT_EQ(in.readText(), "Lärm €");
}

TEST(TextReader, MissingFileAndFolder) {
  test::TempDir dir;
  try {
    TextReader::fromFile(dir.file("none.txt"));
    ADD_FAILURE();
  } catch (const FileError& e) {
    EXPECT_EQ(e.description, fileErrors::notFound);
  }
  // A path that names a folder also throws; only the missing file has its description checked.
  EXPECT_THROW(TextReader::fromFile(dir.path().string()), FileError);
}

TEST(TextWriter, WritesValueLinesAndTextLinesInWindows1252WithCrLf) {
  test::TempDir dir;
  TextWriter out;
  out.line("HÜLLE");
  // Values on one line are separated by commas. Text is quoted, a real drops its leading zero
  // (".5"), zero is written as "0", and the flags -1 and 0 become #TRUE# and #FALSE#.
  out.values().integer(-3).text("Bäume").real(0.5f).real(-0.25f).real(0).flag(-1).flag(0);
  out.line();
  // Reals keep seven significant digits in E notation, so 12345678 becomes 1.234568E+07; the
  // line() before this one wrote an empty line.
  out.values().real(1e-5f).real(12345678.f);
  out.save(dir.file("a.txt"));
  EXPECT_EQ(test::readBytes(dir.file("a.txt")),
            "H\xDCLLE\r\n-3,\"B\xE4ume\",.5,-.25,0,#TRUE#,#FALSE#\r\n\r\n1E-05,1.234568E+07\r\n");
}

// A value line is composed in pieces; one far longer than a piece must come out whole and in
// order, whatever kind of value falls on the boundaries.
TEST(TextWriter, WritesAValueLineOfAnyLength) {
  TextWriter out;
  std::string expected;
  {
    // The value line is open only inside this block. Its closing CR LF shows up in the bytes after
    // the block ends, before "next".
    TextWriter::ValueLine line = out.values();
    for (int i = 0; i < 400; ++i) {
      if (i > 0) expected += ',';
      // x grows with the cube of i, from 0 down to about -7.84 at i = 399, so the reals come out
      // in many different text lengths.
      const float x = -1.234567e-7f * static_cast<float>(i * i * i);
      switch (i % 4) {
        case 0:
          line.real(x);
          expected += FileRealText(x);
          break;
        case 1:
          // Integers start at -32767 (i = 1), near the low end of the range, so they are among the
          // longest integer texts.
          line.integer(-32768 + i);
          expected += std::to_string(-32768 + i);
          break;
        case 2:
          // Broken sequences, each one "?", before a whole one and a quote.
          line.text(std::string(static_cast<std::size_t>(i % 7), '\xC3') + "!\xC3\xA4\"");
          // Each lone 0xC3 byte becomes one "?". The complete two-byte sequence becomes the single
          // byte 0xE4, and the double quote becomes a single quote so that it cannot close the
          // field.
          expected += '"' + std::string(static_cast<std::size_t>(i % 7), '?') + "!\xE4'\"";
          break;
        default:
          // i % 8 == 3 holds at i = 3, 11, 19 ..., so the flags alternate between true and false
          // across the i % 4 == 3 positions.
          line.flag(i % 8 == 3 ? -1 : 0);
          expected += i % 8 == 3 ? "#TRUE#" : "#FALSE#";
      }
    }
  }
  out.line("next");
  EXPECT_EQ(out.bytes(), expected + "\r\nnext\r\n");
}

TEST(TextWriter, KeepsTheFileReadableWhateverTheTexts) {
  TextWriter out;
  // The CR LF inside the text is written as two blanks, so the text still comes back as one line.
  out.line("two\r\nlines");
  // The inner double quotes become single quotes, which keeps the quoted field and the integer
  // after it apart.
  out.values().text("say \"hi\"").integer(1);
  TextReader in(out.content());
  EXPECT_EQ(in.readLine(), "two  lines");
  EXPECT_EQ(in.readText(), "say 'hi'");
  EXPECT_EQ(in.readInt(), 1);
}

// Every kind of target is in the table of safefile_test; here only that save reports through
// an exception and trySave through its status.
TEST(TextWriter, FailedSaveLeavesThePreviousFile) {
  test::TempDir dir;
  const std::string target = dir.write("p.txt", "old content");
  // With only owner_read set, the target cannot be replaced.
  std::filesystem::permissions(target, std::filesystem::perms::owner_read);
  TextWriter out;
  out.line("new content");
  EXPECT_THROW(out.save(target), FileError);
  // The same failure comes back through two routes: save throws FileError, and trySave returns the
  // readOnly description as its status.
  EXPECT_EQ(out.trySave(target), fileErrors::readOnly);
  EXPECT_EQ(test::readBytes(target), "old content");
}

TEST(TextWriter, SaveReplacesTheTargetAndLeavesNoTemporaryFile) {
  test::TempDir dir;
  const std::string target = dir.write("p.txt", "old content");
  TextWriter out;
  out.line("new");
  out.save(target);
  EXPECT_EQ(test::readBytes(target), "new\r\n");
  // After a successful save, no file with the .orva-tmp suffix is left next to the target.
  EXPECT_FALSE(std::filesystem::exists(target + ".orva-tmp"));
}

}  // namespace
}  // namespace orva

namespace orva {
namespace {

// A read error says where reading stopped, whatever line ends the file uses.
TEST(ReadTextFile, AFailureCarriesTheLineAndSectionOfTheFailedRead) {
  test::TempDir dir;
  // The lines are a, b, c, "d,e" and an empty line five, ended in turn by CR LF, LF, CR, CR LF and
  // CR LF.
  const std::string path = dir.write("mixed.txt", "a\r\nb\nc\rd,e\r\n\r\n");
  struct Case {
    std::function<void(TextReader&)> read;
    BiText description;
    int line;
    const char* section;
  };
  const Case cases[] = {
      {[](TextReader& in) {
         in.skipLines(3);
         in.readText();
         in.readInt();
       },
       fileErrors::typeMismatch, 4, ""},
      {[](TextReader& in) {
         in.skipLines(2);
         in.setSection("ZWEI");
         in.readInt();
       },
       fileErrors::typeMismatch, 3, "ZWEI"},
      {[](TextReader& in) { in.skipLines(6); }, fileErrors::pastEnd, 6, ""},
  };
  for (const Case& c : cases) {
    // ReadTextFile turns a thrown FileError into a status that is true on failure and carries the
    // description, line and section.
    const FileStatus status = ReadTextFile(path, c.read);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->description, c.description);
    EXPECT_EQ(status->line, c.line);
    EXPECT_EQ(status->section, c.section);
  }
  EXPECT_EQ(ReadTextFile(dir.file("none.txt"), [](TextReader&) {})->line, 0);
  // Skipping exactly the five lines that exist succeeds and leaves the status empty.
  EXPECT_FALSE(ReadTextFile(path, [](TextReader& in) { in.skipLines(5); }));
}

}  // namespace
}  // namespace orva
