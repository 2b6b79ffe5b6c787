// Windows-1252 <-> UTF-8 conversion of data-file text.
#include "text/cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orva {
namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Cp1252ToUtf8(all);
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
  // Distinct bytes give distinct characters, and none of them is the "?" of a failure.
  EXPECT_EQ(std::count(utf8.begin(), utf8.end(), '?'), 1);
}

TEST(Cp1252, MapsBytesToTheirCharacters) {
  struct Case {
    unsigned char byte;
    const char* utf8;
  };
  const std::vector<Case> cases = {
      {'A', "A"},         {0x80, "€"},        {0x82, "‚"},        {0x85, "…"},
      {0x8A, "Š"},        {0x8C, "Œ"},        {0x8E, "Ž"},        {0x91, "‘"},
      {0x93, "“"},        {0x94, "”"},        {0x96, "–"},        {0x97, "—"},
      {0x99, "™"},        {0x9C, "œ"},        {0x9F, "Ÿ"},        {0x81, "\xC2\x81"},
      {0x8D, "\xC2\x8D"}, {0x8F, "\xC2\x8F"}, {0x90, "\xC2\x90"}, {0x9D, "\xC2\x9D"},
      {0xA0, "\xC2\xA0"}, {0xC4, "Ä"},        {0xE9, "é"},        {0xFC, "ü"},
      {0xFF, "ÿ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Cp1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8);
  }
  EXPECT_EQ(Cp1252ToUtf8("H\xDCLLE"), "HÜLLE");
  EXPECT_EQ(Utf8ToCp1252("Oriabhängiges – “ok” 5 €"), "Oriabh\xE4ngiges \x96 \x93ok\x94 5 \x80");
}

TEST(Cp1252, UnmappableAndBrokenUtf8BecomesQuestionMarks) {
  struct Case {
    const char* utf8;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"α", "?"},
      {"日本", "??"},
      {"a😀b", "a?b"},
      {"\xC2\x80", "?"},  // U+0080: byte 0x80 is the euro sign
      {"\xFF", "?"},
      {"\x80x", "?x"},  // stray continuation byte
      {"\xC3", "?"},    // cut off at the end
      {"\xC3(", "?("},
      {"\xE2\x82z", "?z"},           // one "?" for the valid start of a sequence
      {"\xC0\xAF", "??"},            // overlong "/"
      {"\xE0\x80\xAF", "???"},       // overlong "/"
      {"\xED\xA0\x80", "???"},       // surrogate
      {"\xF4\x90\x80\x80", "????"},  // above U+10FFFF
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.expected);
  }
}

}  // namespace
}  // namespace orva
