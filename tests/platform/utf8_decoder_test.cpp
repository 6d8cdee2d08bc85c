/*
 * Checks that the decoder, fed one byte at a time, gives whole characters and drops malformed
 * bytes without losing valid ones after them.
 */
#include "platform/utf8_decoder.h"

#include <gtest/gtest.h>

#include <string>

namespace nutra {
namespace {

std::u32string Decode(const std::string& bytes) {
  Utf8Decoder d;
  std::u32string out;
  for (char b : bytes) {
    char32_t cp = 0;
    // False means either that more bytes are needed or that the byte was dropped, so cp counts
    // only on true. One decoder serves the whole string because it keeps unfinished sequences
    // between calls.
    if (d.Feed(static_cast<uint8_t>(b), cp)) out += cp;
  }
  return out;
}

TEST(Utf8DecoderTest, CharactersComeWholeAndBadBytesNeverSwallowTheKeysBehindThem) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string chars;
  } cases[] = {
      {"ascii and Enter", "A1\r", U"A1\r"},
      {"two, three and four bytes", "\xC3\xA9\xE2\x96\x91\xF0\x9F\x98\x80",
       U"\u00E9\u2591\U0001F600"},
      {"a Latin-1 byte before a digit and Enter",
       "\xE9"
       "1\r",
       U"1\r"},
      {"a lone continuation byte", "\x80X", U"X"},
      {"a character cut short by Enter", "\xE2\x96\r", U"\r"},
      {"a cut character then a whole one", "\xC3\xC3\xA9", U"\u00E9"},
      {"overlong and surrogate forms", "\xC0\xAF\xE0\x80\xAF\xED\xA0\x80Z", U"Z"},
      {"beyond Unicode", "\xF4\x90\x80\x80\xF5Q", U"Q"},
  };
  // In the Latin-1 case E9 announces three bytes, but 1 cannot continue it: E9 is dropped and 1
  // still comes out.
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.chars) << c.name;
}

}  // namespace
}  // namespace nutra
