/*
 * Checks the two entry routines: LineInput, which edits a field at the cursor under rules that
 * differ between PANTRY and NEEDCALC, and ConsoleLineEntry, which prints a prompt and asks again
 * after a bad number. Settings go into the lineInput state before a run, and LineInput leaves its
 * text, ending key and number verdict in that same state. Keys come from a script, so the tests
 * can also check how many were consumed and whether the routine was still waiting when they ran
 * out. Screen checks cover echo, colours and the wrap at column 80.
 */
#include "common/line_input.h"

#include <gtest/gtest.h>

#include "tests/common/common_harness.h"

namespace nutra {
namespace {

using test::CommonHarness;
using test::Conventions;
using test::RangeHasColors;

constexpr int kRow = 5;
constexpr int kCol = 10;

// One scripted entry and its expected outcome. The fields from maxLength to hotKeys are copied
// into the state before the call, and the last five are compared after it.
struct EntryCase {
  const char* name;
  Conventions variant;
  int maxLength;
  bool numeric;
  bool endWhenFull;
  const char* hotKeys;
  // Braces name special keys and other characters are typed as they stand. Letters are stored in
  // upper case, so "a" also matches the hot key "A".
  const char* keys;
  const char* text;    // entered text
  const char* ending;  // key script of the ending key
  // True where PANTRY's number check ran and refused the text. "1.234{ENTER}" gives true for its
  // third decimal, while "1.234{ESC}" gives false because Escape bypasses the check.
  bool badNumber;
  size_t keysLeft;    // keys the entry did not read
  const char* shown;  // the field's cells after the entry (trailing blanks trimmed)
};

constexpr Conventions P = Conventions::kPantry;
constexpr Conventions N = Conventions::kNeedcalc;

// A full entry is where the variants differ most. With maxLength 2, PANTRY's numeric "123" ends as
// "12": the 3 is consumed as the ending key but neither stored nor echoed, so no key is left.
// NEEDCALC drops the 3 and 4 of "1234{ENTER}" and stays open until Enter. PANTRY text passes
// maxLength freely unless endWhenFull is set, and then the key after the last one that fits ends
// the entry.
const EntryCase kCases[] = {
    // PANTRY
    {"hot key ends at once", P, 2, true, false, "ANP", "a9", "A", "A", false, 1, ""},
    {"numeric full: check, key lost", P, 2, true, false, "ANP", "123", "12", "3", false, 0, "12"},
    {"four decimals is bad", P, 9, true, false, "", "1.234{ENTER}", "1.234", "{ENTER}", true, 0,
     "1.234"},
    {"leading minus is good", P, 9, true, false, "", "-1.25{ENTER}", "-1.25", "{ENTER}", false, 0,
     "-1.25"},
    {"minus not first is bad", P, 9, true, false, "", "1-2{ENTER}", "1-2", "{ENTER}", true, 0,
     "1-2"},
    {"two minus signs are bad", P, 9, true, false, "", "--1{ENTER}", "--1", "{ENTER}", true, 0,
     "--1"},
    {"two points are bad", P, 9, true, false, "", "1.2.3{ENTER}", "1.2.3", "{ENTER}", true, 0,
     "1.2.3"},
    {"empty numeric is good", P, 9, true, false, "", "{ENTER}", "", "{ENTER}", false, 0, ""},
    {"numeric full with bad text", P, 4, true, false, "", "1.2.3", "1.2.", "3", true, 0, "1.2."},
    {"numeric keeps - . digits only", P, 9, true, false, "", "1a2 /+x{TAB}3{ENTER}", "123",
     "{ENTER}", false, 0, "123"},
    {"escape skips the number check", P, 9, true, false, "", "1.234{ESC}", "1.234", "{ESC}", false,
     0, "1.234"},
    {"hot keys only in numeric mode", P, 9, false, false, "ANP", "an{ENTER}", "AN", "{ENTER}",
     false, 0, "AN"},
    {"end-when-full: ninth key ends", P, 8, false, true, "", "abcdefghi", "ABCDEFGH", "I", false, 0,
     "ABCDEFGH"},
    {"end-when-full: Enter before", P, 8, false, true, "", "abc{ENTER}x", "ABC", "{ENTER}", false,
     1, "ABC"},
    {"text mode has no limit", P, 3, false, false, "", "abcde{ENTER}", "ABCDE", "{ENTER}", false, 0,
     "ABCDE"},
    {"blank accepted", P, 9, false, false, "", "a b{ENTER}", "A B", "{ENTER}", false, 0, "A B"},
    {"extended and control keys ignored", P, 9, false, false, "", "a{LEFT}{F1}{^K}b{ENTER}", "AB",
     "{ENTER}", false, 0, "AB"},
    {"backspace", P, 9, false, false, "", "{BS}ab{BS}{ENTER}", "A", "{ENTER}", false, 0, "A"},
    {"backspace at full numeric", P, 2, true, false, "", "12{BS}3{ENTER}", "13", "{ENTER}", false,
     0, "13"},
    {"escape in text mode", P, 9, false, false, "", "ab{ESC}", "AB", "{ESC}", false, 0, "AB"},
    // NEEDCALC
    {"blank never accepted", N, 9, false, false, "", "a b{ENTER}", "AB", "{ENTER}", false, 0, "AB"},
    {"numeric digits only", N, 9, true, false, "", "-1.5{ENTER}", "15", "{ENTER}", false, 0, "15"},
    {"full: letters ignored until Enter", N, 3, false, false, "", "abcde{ENTER}", "ABC", "{ENTER}",
     false, 0, "ABC"},
    {"full numeric stays open", N, 2, true, false, "", "1234{ENTER}", "12", "{ENTER}", false, 0,
     "12"},
    {"end-when-full has no effect", N, 2, false, true, "", "abc{ENTER}", "AB", "{ENTER}", false, 0,
     "AB"},
    {"no hot keys", N, 9, true, false, "ANP", "a1{ENTER}", "1", "{ENTER}", false, 0, "1"},
    {"escape", N, 9, true, false, "", "12{ESC}", "12", "{ESC}", false, 0, "12"},
    {"backspace at full", N, 2, false, false, "", "ab{BS}c{ENTER}", "AC", "{ENTER}", false, 0,
     "AC"},
    {"backspace on empty", N, 2, false, false, "", "{BS}{BS}x{ENTER}", "X", "{ENTER}", false, 0,
     "X"},
    {"extended keys ignored", N, 9, false, false, "", "{UP}{DEL}z{ENTER}", "Z", "{ENTER}", false, 0,
     "Z"},
};

TEST(LineInputTest, BothProgramsFollowTheirRules) {
  for (const EntryCase& c : kCases) {
    SCOPED_TRACE(c.name);
    CommonHarness h(c.variant, c.keys);
    LineInputState& li = h.state().lineInput;
    li.maxLength = c.maxLength;
    li.numeric = c.numeric;
    li.endWhenFull = c.endWhenFull;
    li.hotKeys = c.hotKeys;
    auto& r = h.Run([&](CommonRunState& s) {
      // The caller draws the box and places the cursor; LineInput echoes from wherever the cursor
      // stands.
      Blanks(s, kRow, kCol, 10, kReverse);
      Locate(s, kRow, kCol);
      LineInput(s);
    });
    ASSERT_FALSE(r.ended);
    // Exhausted means the routine still wanted a key when the script ran out, so an entry that
    // fails to end shows up here along with its screen.
    ASSERT_FALSE(r.exhausted) << r.screenAtExhaustion;
    EXPECT_EQ(li.text, c.text);
    // The expected ending is written as key script, and it must parse to exactly one key before
    // element 0 is compared.
    std::vector<Key> ending = ParseKeys(c.ending);
    ASSERT_EQ(ending.size(), 1u);
    EXPECT_EQ(li.endingKey, ending[0]);
    EXPECT_EQ(li.badNumber, c.badNumber);
    EXPECT_EQ(h.console().keysLeft(), c.keysLeft);
    // Reads two columns beyond the ten-column box, so echo spilling past its edge would show.
    std::string shown = h.Text(kRow, kCol, 12);
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    EXPECT_EQ(shown, c.shown);
    // The settings are left as the caller set them.
    EXPECT_EQ(li.maxLength, c.maxLength);
    EXPECT_EQ(li.hotKeys, c.hotKeys);
    EXPECT_EQ(h.screen().fg(), kNormal.fg);
  }
}

// Typed characters are written in Normal over the Reverse box; Backspace blanks in Normal.
TEST(LineInputTest, EchoAndBackspaceColours) {
  for (Conventions v : {P, N}) {
    CommonHarness h(v, "ab{BS}");
    h.state().lineInput.maxLength = 6;
    h.Run([&](CommonRunState& s) {
      Blanks(s, kRow, kCol, 6, kReverse);
      Locate(s, kRow, kCol);
      LineInput(s);
    });
    EXPECT_EQ(h.state().lineInput.text, "A");
    EXPECT_EQ(h.Text(kRow, kCol, 6), "A     ");
    EXPECT_TRUE(RangeHasColors(h.screen(), kRow, kCol, 2, kNormal));
    // Columns 10 and 11 were written, by A and by the blank over B. The remaining four were never
    // touched and keep the box colour.
    EXPECT_TRUE(RangeHasColors(h.screen(), kRow, kCol + 2, 4, kReverse));
    EXPECT_EQ(h.screen().col(), kCol + 1);  // the cursor stands where B was
  }
}

// An entry that ran past column 80 has wrapped to the next row: Backspace takes back the
// character in column 80 of the row above, and the next key is echoed there again.
TEST(LineInputTest, BackspaceAfterTheEntryWrappedErasesColumn80OfTheRowAbove) {
  struct Case {
    const char* name;
    Conventions variant;
    int row;  // where the entry starts, in column 75
  };
  for (Case c : {Case{"PANTRY", P, 5}, Case{"NEEDCALC", N, 5}, Case{"bottom row", P, 24}}) {
    SCOPED_TRACE(c.name);
    // The entry starts in column 75, so "abcdef" fills columns 75 to 80 and the f wraps the
    // cursor. The first Backspace must cross back over the row boundary; the last two remove Z and
    // E, leaving "ABCD".
    CommonHarness h(c.variant, "abcdef{BS}z{BS}{BS}{ENTER}");
    LineInputState& li = h.state().lineInput;
    li.maxLength = 20;
    std::vector<Screen> seen;
    h.console().onKeyWait = [&](const Screen& s, size_t) { seen.push_back(s); };
    auto& r = h.Run([&](CommonRunState& s) {
      Locate(s, c.row, 75);
      LineInput(s);
    });
    ASSERT_FALSE(r.exhausted) << r.screenAtExhaustion;
    EXPECT_EQ(li.text, "ABCD");
    // The sixth character wrapped the cursor (on row 24 the screen scrolled by one row).
    const int top = c.row == 24 ? 23 : c.row;
    // One screen is captured before each of the 11 keys is read, so seen[n] shows the effect of
    // the first n keys: seen[6] follows the f, seen[7] the first Backspace and seen[8] the z.
    ASSERT_EQ(seen.size(), 11u);
    // RowText is indexed from 0, so offset 74 is column 75.
    EXPECT_EQ(seen[6].RowText(top).substr(74), "ABCDEF");
    EXPECT_EQ(seen[6].row(), top + 1);
    EXPECT_EQ(seen[6].col(), 1);
    EXPECT_EQ(seen[7].RowText(top).substr(74), "ABCDE ");
    EXPECT_EQ(seen[7].row(), top);
    EXPECT_EQ(seen[7].col(), 80);
    EXPECT_EQ(seen[8].RowText(top).substr(74), "ABCDEZ");
    EXPECT_EQ(h.Text(top, 75, 6), "ABCD  ");
    EXPECT_EQ(h.Row(top + 1), "");
  }
}

TEST(ConsoleLineEntryTest, BackspaceAfterTheLineWrappedErasesColumn80OfTheRowAbove) {
  // "N? " and 77 digits fill row 1, the 78th goes to row 2; three Backspaces take back both
  // rows' last characters.
  CommonHarness h(N, std::string(78, '7') + "{BS}{BS}{BS}{ENTER}");
  std::string got;
  auto& r = h.Run([&](CommonRunState& s) { got = ConsoleLineEntry(s, "N", false); });
  ASSERT_FALSE(r.exhausted) << r.screenAtExhaustion;
  EXPECT_EQ(got, std::string(75, '7'));
  // The first Backspace empties row 2 and the next two clear columns 80 and 79, leaving the
  // 3-column prompt and 75 digits.
  EXPECT_EQ(h.Row(1), "N? " + std::string(75, '7'));
  EXPECT_EQ(h.Row(2), "");
}

TEST(LineInputTest, EveryCallStartsWithAnEmptyEntry) {
  CommonHarness h(P, "12{ENTER}{ENTER}");
  LineInputState& li = h.state().lineInput;
  li.numeric = true;
  li.maxLength = 5;
  std::string first;
  h.Run([&](CommonRunState& s) {
    LineInput(s);
    first = li.text;
    // Plants a stale verdict beside the "12" left by the first call. The second call gets a bare
    // Enter, so both are cleared only if LineInput resets them itself.
    li.badNumber = true;
    LineInput(s);
  });
  EXPECT_EQ(first, "12");
  EXPECT_EQ(li.text, "");
  EXPECT_FALSE(li.badNumber);
  EXPECT_TRUE(li.numeric);  // settings persist
}

// Unlike {^K}, which is ignored, Ctrl-C doesn't come back as an ending key: it ends the run with
// kExitBreak. The unread "2" shows that nothing is consumed after it.
TEST(LineInputTest, CtrlCEndsTheProgramInBothPrograms) {
  for (Conventions v : {P, N}) {
    for (bool numeric : {false, true}) {
      CommonHarness h(v, "1{^C}2");
      h.state().lineInput.maxLength = 5;
      h.state().lineInput.numeric = numeric;
      auto& r = h.Run([&](CommonRunState& s) { LineInput(s); });
      ASSERT_TRUE(r.ended);
      EXPECT_EQ(r.end.status, kExitBreak);
      EXPECT_EQ(h.console().keysLeft(), 1u);
    }
  }
}

// The check accepts an empty text, one minus in first place, one point and up to two decimals.
// Digits may be missing on either side of the point, as in ".5" and "7.".
TEST(IsBadNumberTest, NumberCheck) {
  EXPECT_FALSE(IsBadNumber(""));
  EXPECT_FALSE(IsBadNumber("-12.25"));
  EXPECT_FALSE(IsBadNumber(".5"));
  EXPECT_FALSE(IsBadNumber("7."));
  EXPECT_TRUE(IsBadNumber("7.125"));
  EXPECT_TRUE(IsBadNumber("7-"));
  EXPECT_TRUE(IsBadNumber("-7-"));
  EXPECT_TRUE(IsBadNumber("..1"));
}

// "12x" is echoed and refused only at Enter. The message takes the next row and the prompt is
// repeated below it, so two attempts starting at row 3 leave the cursor on row 6.
TEST(ConsoleLineEntryTest, NumericEntryThatIsNotANumberIsAskedAgain) {
  CommonHarness h(N, "12x{ENTER}4{BS}42{ENTER}");
  std::string got;
  auto& r = h.Run([&](CommonRunState& s) {
    Locate(s, 3, 1);
    got = ConsoleLineEntry(s, "HOW OLD ARE YOU", true);
  });
  ASSERT_FALSE(r.exhausted) << r.screenAtExhaustion;
  EXPECT_EQ(got, "42");
  EXPECT_EQ(h.Row(3), "HOW OLD ARE YOU? 12X");
  EXPECT_EQ(h.Row(4), "?Redo from start");
  EXPECT_EQ(h.Row(5), "HOW OLD ARE YOU? 42");
  EXPECT_EQ(h.screen().row(), 6);
}

TEST(ConsoleLineEntryTest, TextEntryEchoesUpperCaseAndTakesAnything) {
  // Six characters are followed by seven Backspaces. The extra one meets an empty entry and must
  // not eat into the "NAME? " prompt.
  CommonHarness h(N, "smi th{BS}{BS}{BS}{BS}{BS}{BS}{BS}jo{ENTER}{ENTER}");
  std::string first, second;
  h.Run([&](CommonRunState& s) {
    first = ConsoleLineEntry(s, "NAME", false);
    second = ConsoleLineEntry(s, "AGAIN", true);  // an empty numeric entry is a 0
  });
  EXPECT_EQ(first, "JO");
  EXPECT_EQ(second, "");
  EXPECT_EQ(h.Row(1), "NAME? JO");
  EXPECT_EQ(h.Row(2), "AGAIN?");
}

TEST(ConsoleLineEntryTest, NumbersWithSignPointAndExponentAreAccepted) {
  for (const char* entry : {"-1.5", "+7", "1E3", " 12 ", ".5"}) {
    CommonHarness h(N, std::string(entry) + "{ENTER}");
    std::string got;
    auto& r = h.Run([&](CommonRunState& s) { got = ConsoleLineEntry(s, "N", true); });
    ASSERT_FALSE(r.exhausted) << entry;
    // The text comes back as typed, so " 12 " keeps its blanks.
    EXPECT_EQ(got, entry);
  }
  // Each script holds a single attempt. A refusal asks again and runs out of keys, which makes
  // exhaustion the expected result here; an accepted entry would return instead. "1E" fails for
  // want of exponent digits.
  for (const char* entry : {"1.2.3", "-", "1E", "12A"}) {
    CommonHarness h(N, std::string(entry) + "{ENTER}");
    auto& r = h.Run([&](CommonRunState& s) { ConsoleLineEntry(s, "N", true); });
    EXPECT_TRUE(r.exhausted) << entry;  // refused, asked again
    EXPECT_EQ(h.Row(2), "?Redo from start") << entry;
  }
}

TEST(ConsoleLineEntryTest, CtrlCEndsTheProgram) {
  CommonHarness h(N, "1{^C}");
  auto& r = h.Run([&](CommonRunState& s) { ConsoleLineEntry(s, "N", true); });
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(r.end.status, kExitBreak);
}

}  // namespace
}  // namespace nutra
