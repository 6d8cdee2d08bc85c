/*
 * Checks the 80 by 25 text screen, the code page 437 conversions and the parser for key scripts,
 * all in memory. Screen tests place the cursor with Locate, write, then read back rows, cells and
 * the cursor, with rows and columns counted from 1.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/scripted_console.h"

namespace nutra {
namespace {

TEST(ScreenTest, TextPastColumn80ContinuesOnNextRow) {
  Screen s;
  s.Locate(3, 78);
  s.Write("ABCDE");
  // Columns 78 to 80 take ABC, and DE goes on at column 1 of row 4, which leaves the cursor at
  // column 3.
  EXPECT_EQ(s.RowText(3).substr(77), "ABC");
  EXPECT_EQ(s.RowTrimmed(4), "DE");
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.col(), 3);
}

TEST(ScreenTest, LineBreakOnRow24ScrollsRows1To24AndKeepsRow25) {
  Screen s;
  s.Locate(1, 1);
  s.Write("top");
  s.Locate(25, 1);
  s.Write("bottom");
  s.Locate(24, 1);
  s.WriteLine("last");
  EXPECT_EQ(s.RowTrimmed(23), "last");
  EXPECT_EQ(s.RowTrimmed(24), "");
  EXPECT_EQ(s.RowTrimmed(25), "bottom");
  EXPECT_EQ(s.RowTrimmed(1), "");
  EXPECT_EQ(s.row(), 24);
}

TEST(ScreenTest, SeventyNineBlanksOnRow24NeverScroll) {
  Screen s;
  s.Locate(1, 1);
  s.Write("keep");
  s.Locate(24, 1);
  s.Write(std::string(79, ' '));
  EXPECT_EQ(s.RowTrimmed(1), "keep");
  EXPECT_EQ(s.row(), 24);
  // 1 + 79 = 80: the cursor rests on the last column and has not wrapped, so nothing scrolls.
  EXPECT_EQ(s.col(), 80);
}

TEST(ScreenTest, Row25DropsTextBeyondColumn80) {
  Screen s;
  s.Locate(25, 79);
  s.Write("XYZ");
  EXPECT_EQ(s.RowText(25).substr(78), "XY");
  EXPECT_EQ(s.RowTrimmed(24), "");
}

TEST(ScreenTest, ClearBlanksInNormalColoursKeepingThePairInForce) {
  Screen s;
  s.SetColor(4, 1);
  s.Write("x");
  s.Clear();
  // The blank cell has colours 7 on 0, not the 4 on 1 in force, while later text still uses 4.
  EXPECT_EQ(s.At(1, 1), (Cell{' ', 7, 0}));
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.fg(), 4);
}

TEST(Cp437Test, EveryByteRoundTripsThroughUnicode) {
  // Byte 0 is left out of the round trip.
  for (int b = 1; b < 256; ++b) {
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<uint8_t>(b))), b) << b;
  }
  EXPECT_EQ(Cp437ToUnicode(0xC4), U'\u2500');
  EXPECT_EQ(UnicodeToCp437(U'\u00E9'), 0x82);
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), -1);  // the euro sign has no byte
  EXPECT_EQ(Cp437ToUtf8("\x82"), "\xC3\xA9");
}

TEST(KeyScriptTest, NamesAndPlainCharacters) {
  // An opening brace starts a key name, so a literal one is itself written in braces, as at the
  // end here.
  std::vector<Key> k = ParseKeys("a{ENTER}{UP}{^C}{F10}{#200}{{}");
  ASSERT_EQ(k.size(), 7u);
  EXPECT_EQ(k[0], "a");
  EXPECT_EQ(k[1], "\r");
  EXPECT_EQ(k[2], ExtendedKey(72));
  EXPECT_EQ(k[3], CharKey(3));
  EXPECT_EQ(k[4], ExtendedKey(68));
  EXPECT_EQ(k[5], CharKey(200));
  EXPECT_EQ(k[6], "{");
}

}  // namespace
}  // namespace nutra

namespace nutra {
namespace {

TEST(ScreenTest, LineBreakAfterAFullRowAddsNoBlankRow) {
  Screen s;
  s.Locate(5, 1);
  // The 80 characters already move the cursor to row 6, so the line break adds no second move.
  s.WriteLine(std::string(80, 'x'));
  s.WriteLine("next");
  EXPECT_EQ(s.RowTrimmed(6), "next");
  EXPECT_EQ(s.row(), 7);
}

}  // namespace
}  // namespace nutra
