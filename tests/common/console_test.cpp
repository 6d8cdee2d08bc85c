/*
 * Checks the console routines that wait for keys, write prompts and the status line, colour menus
 * and clear the screen, in the PANTRY and NEEDCALC conventions. A test builds a harness with a
 * convention and, where keys are needed, a scripted key string, then passes Run a lambda that
 * calls the routines on the run state. The checks come after Run returns and read what the
 * routines left behind: screen text, colours, cursor place and unread keys.
 */
#include "common/console.h"

#include <gtest/gtest.h>

#include "tests/common/common_harness.h"

namespace nutra {
namespace {

using test::CommonHarness;
using test::Conventions;
using test::RangeHasColors;
using test::SameColors;

TEST(WaitKeyTest, UpperCasesLettersAndLeavesOtherKeysAlone) {
  // Each brace group is one key and {#200} gives a key by its code, so the script holds six keys,
  // as many as the loop reads.
  CommonHarness h(Conventions::kPantry, "y{UP}{ENTER}{ESC}7{#200}");
  std::vector<Key> got;
  h.Run([&](CommonRunState& s) {
    for (int i = 0; i < 6; ++i) got.push_back(WaitKey(s));
  });
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got[0], "Y");
  EXPECT_EQ(got[1], ExtendedKey(scan::kUp));  // two characters, first one 0, never changed
  EXPECT_EQ(got[2], CharKey(code::kEnter));
  EXPECT_EQ(got[3], CharKey(code::kEscape));
  EXPECT_EQ(got[4], "7");
  EXPECT_EQ(got[5], CharKey(200));
}

// Ctrl-C at any key routine ends the program at once, leaving no screen of its own behind.
TEST(WaitKeyTest, CtrlCEndsTheProgramAtOnceFromEveryKeyRoutine) {
  using Routine = Key (*)(CommonRunState&);
  for (Conventions v : {Conventions::kPantry, Conventions::kNeedcalc}) {
    for (Routine routine : {&WaitKey, &PressAnyKey, &YesNoKey}) {
      // The Y after Ctrl-C would be a valid answer for YesNoKey; one key left at the end proves
      // that no routine read on.
      CommonHarness h(v, "{^C}Y");
      // Turns true only if the routine comes back to its caller, which Ctrl-C must prevent.
      bool returned = false;
      auto& r = h.Run([&](CommonRunState& s) {
        routine(s);
        returned = true;
      });
      ASSERT_TRUE(r.ended);
      EXPECT_FALSE(returned);
      EXPECT_EQ(r.end.status, kExitBreak);
      EXPECT_FALSE(r.end.keepScreen);
      EXPECT_TRUE(r.end.handOff.empty());
      EXPECT_EQ(h.console().keysLeft(), 1u);
    }
  }
}

TEST(PressAnyKeyTest, PantryWritesAtTheCursor) {
  CommonHarness h(Conventions::kPantry, "q");
  Key k;
  h.Run([&](CommonRunState& s) {
    Locate(s, 5, 30);
    k = PressAnyKey(s);
  });
  EXPECT_EQ(k, "Q");
  EXPECT_EQ(h.Text(5, 30, 13), "Press any key");
}

TEST(PressAnyKeyTest, NeedcalcWritesAtColumn13OfThisRowOrTheNext) {
  struct Case {
    int col;
    int row;  // where the prompt lands
  };
  // Columns 1 and 13 have not passed column 13, so the prompt fits in row 7; from 14 or 60 it must
  // go down to row 8.
  for (Case c : {Case{1, 7}, Case{13, 7}, Case{14, 8}, Case{60, 8}}) {
    CommonHarness h(Conventions::kNeedcalc, "x");
    h.Run([&](CommonRunState& s) {
      Locate(s, 7, c.col);
      PressAnyKey(s);
    });
    EXPECT_EQ(h.Text(c.row, 13, 13), "PRESS ANY KEY") << "from column " << c.col;
    EXPECT_EQ(h.Text(c.row, 1, 12), std::string(12, ' ')) << "from column " << c.col;
  }
}

TEST(YesNoKeyTest, WaitsForYNOrEnter) {
  // X, 1, Up and Escape are swallowed, n answers the first call and Enter the second, which leaves
  // no key.
  CommonHarness h(Conventions::kNeedcalc, "X1{UP}{ESC}n{ENTER}");
  Key first, second;
  h.Run([&](CommonRunState& s) {
    first = YesNoKey(s);
    second = YesNoKey(s);
  });
  EXPECT_EQ(first, "N");
  EXPECT_EQ(second, CharKey(code::kEnter));
  EXPECT_EQ(h.console().keysLeft(), 0u);
}

TEST(StatusLineTest, ReplacesRow24AndNeverTouchesColumn80) {
  CommonHarness h(Conventions::kPantry);
  h.Run([&](CommonRunState& s) {
    PrintAt(s, 1, 1, "top row");
    // Fills columns 1 to 79, so the 20-character text that follows matches the whole row only if
    // the leftover letters are blanked.
    StatusLine(s, std::string(79, 'A'));
    StatusLine(s, "Reading In Variables");
  });
  EXPECT_EQ(h.Row(24), "Reading In Variables");
  EXPECT_EQ(h.Row(1), "top row");  // nothing scrolled
  EXPECT_EQ(h.screen().row(), 24);
  EXPECT_EQ(h.screen().col(), 21);
}

TEST(StatusLineTest, ATextTooLongForTheRowIsCutAtColumn79) {
  CommonHarness h(Conventions::kNeedcalc);
  h.Run([&](CommonRunState& s) {
    PrintAt(s, 1, 1, "top row");
    // Six characters more than the row takes: 79 stay and column 80 remains blank.
    StatusLine(s, std::string(85, 'B'));
  });
  EXPECT_EQ(h.Row(1), "top row");
  EXPECT_EQ(h.Row(24), std::string(79, 'B'));
  EXPECT_EQ(h.screen().At(24, 80).ch, ' ');
}

TEST(ShowHotKeyDigitsTest, OnlyTheMenuDigitsTurnGreen) {
  CommonHarness h(Conventions::kPantry);
  h.Run([&](CommonRunState& s) {
    Locate(s, 8, 1);
    for (int i = 1; i <= 8; ++i) PrintLine(s, "  " + std::to_string(i) + " - choice");
    ShowHotKeyDigits(s, 8, 8);
  });
  for (int i = 1; i <= 8; ++i) {
    int row = 7 + i;
    EXPECT_EQ(h.Row(row), "  " + std::to_string(i) + " - choice");
    // Two blanks put the digit in column 3; columns 1 and 5 hold a blank and the dash, which must
    // keep the normal colour.
    EXPECT_TRUE(SameColors(h.screen().At(row, 3), kHotKey)) << row;
    EXPECT_TRUE(SameColors(h.screen().At(row, 1), kNormal)) << row;
    EXPECT_TRUE(SameColors(h.screen().At(row, 5), kNormal)) << row;
  }
  EXPECT_EQ(h.screen().fg(), kNormal.fg);
  EXPECT_EQ(h.screen().bg(), kNormal.bg);
}

TEST(ShowLegendTest, ColourWordsThenNormalText) {
  CommonHarness h(Conventions::kNeedcalc);
  h.Run([&](CommonRunState& s) { ShowLegend(s); });
  EXPECT_EQ(h.Row(20), "RED indicates a warning");
  EXPECT_EQ(h.Row(21), "GREEN indicates a Hot Key.  No Return required");
  // The last number is a length: RED takes 3 cells and the other 20 of the 23-character line start
  // at column 4.
  EXPECT_TRUE(RangeHasColors(h.screen(), 20, 1, 3, kWarning));
  EXPECT_TRUE(RangeHasColors(h.screen(), 20, 4, 20, kNormal));
  EXPECT_TRUE(RangeHasColors(h.screen(), 21, 1, 5, kHotKey));
  EXPECT_TRUE(RangeHasColors(h.screen(), 21, 6, 41, kNormal));
  EXPECT_EQ(h.screen().row(), 22);
  EXPECT_EQ(h.screen().col(), 1);
  EXPECT_EQ(h.screen().fg(), kNormal.fg);
}

TEST(ShowBannerTest, ProductAndVersionAtTheColumnNoticeAtRow2Column8) {
  for (Conventions v : {Conventions::kPantry, Conventions::kNeedcalc}) {
    CommonHarness h(v);
    h.Run([&](CommonRunState& s) { ShowBanner(s, 15); });
    std::string title =
        v == Conventions::kPantry ? "NUTRALOG VERSION 1.1A" : "NUTRALOG  VERSION 1.1A";
    const std::string& notice = h.state().settings.titles.noticeLine;
    EXPECT_EQ(h.Text(1, 15, static_cast<int>(title.size())), title);
    EXPECT_TRUE(RangeHasColors(h.screen(), 1, 15, static_cast<int>(title.size()), kBanner));
    EXPECT_TRUE(SameColors(h.screen().At(1, 14), kNormal));
    // With an empty notice the two checks below would compare nothing and still pass.
    EXPECT_FALSE(notice.empty());
    EXPECT_EQ(h.Text(2, 8, static_cast<int>(notice.size())), notice);
    EXPECT_TRUE(RangeHasColors(h.screen(), 2, 8, static_cast<int>(notice.size()), kBanner));
    EXPECT_EQ(h.screen().fg(), kNormal.fg);
    EXPECT_EQ(h.screen().bg(), kNormal.bg);
  }
}

TEST(ConsoleTest, ClsBlanksInNormalAndShortPauseIsAboutHalfASecond) {
  CommonHarness h(Conventions::kPantry);
  h.Run([&](CommonRunState& s) {
    // Leaves a warning colour and text behind, so that Cls has both to undo.
    SetColor(s, kWarning);
    Print(s, "red");
    Cls(s);
    ShortPause(s);
  });
  EXPECT_EQ(h.Row(1), "");
  EXPECT_TRUE(SameColors(h.screen().At(1, 1), kNormal));
  EXPECT_EQ(h.screen().fg(), kNormal.fg);
  EXPECT_EQ(h.console().pausedMs(), 500);
}

}  // namespace
}  // namespace nutra
