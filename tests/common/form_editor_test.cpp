/*
 * Checks the form editor, which shows labelled values between bars and lets the user move among
 * them and overtype until Enter. EditorRun feeds EditForm a prepared form and a key script and
 * notes the cursor at each key wait, so the tests can compare cursor, values and screen
 * afterwards. PANTRY starts on row 1 and NEEDCALC on the last row, with values at different
 * columns. Optional hooks add recalculation on Ctrl-K, a side column and an entry call; they may
 * change the form while it is being edited.
 */
#include "common/form_editor.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/common/common_harness.h"

namespace nutra {
namespace {

using test::CommonHarness;
using test::Conventions;
using test::RangeHasColors;
using test::RunResult;
using test::SameColors;

constexpr Conventions P = Conventions::kPantry;
constexpr Conventions N = Conventions::kNeedcalc;

std::string LabelOf(int i) {
  return "LABEL " + std::to_string(i);
}

// Rows 1 to n: row 2 holds a value of three characters, every other row six zeros.
FormTable FilledForm(int n) {
  FormTable form;
  // The shorter row 2 lets the tests bring the cursor beyond the end of a value by coming down
  // from a six-character one.
  for (int i = 1; i <= n; ++i) form.rows.push_back(FormRow{LabelOf(i), i == 2 ? "ABC" : "000000"});
  form.footer = {"MOVE WITH THE ARROWS, CTRL-K RECALCULATES"};
  return form;
}

// The editor on a filled form; the cursor is noted at every key wait.
struct EditorRun {
  CommonHarness h;
  FormTable form;
  std::vector<std::pair<int, int>> cursor;
  RunResult* result = nullptr;

  EditorRun(Conventions v, int n, std::string_view keys) : h(v, keys), form(FilledForm(n)) {
    h.console().onKeyWait = [this](const Screen& s, size_t) {
      // Noted before the awaited key takes effect, so the last entry is where the cursor stood
      // when Enter was read.
      cursor.emplace_back(s.row(), s.col());
    };
  }
  RunResult& Run(const FormHooks& hooks = {}) {
    // The form is the member itself, so tests can change it before the run, and hooks during it,
    // and read the edited values afterwards.
    result = &h.Run([&](CommonRunState& s) { EditForm(s, form, hooks); });
    return *result;
  }
  // Indexing the form counts rows from 1, unlike the rows vector inside it.
  const std::string& Value(int row) { return form[row].value; }
};

// Column of the first character of a value; the left bar stands one column before it, at 39 or 54.
int ValueCol(Conventions v) {
  return v == P ? 40 : 55;
}

struct MoveCase {
  Conventions variant;
  int n;
  const char* keys;  // Enter follows
  int row;           // cursor at the last key wait
  int pos;           // position within the value (from 1)
};

TEST(FormEditorTest, MovementAndWrapping) {
  // Left from the start of a row goes to the start of the row above, not to its end. Up and Down
  // keep the position: five Rights and Down reach position 6 of the three-character row 2. Another
  // Down then ends on row 4 and an Up on row 2, both at position 1.
  const MoveCase cases[] = {
      {P, 22, "", 1, 1},
      {P, 22, "{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}", 1, 6},
      {P, 22, "{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}", 2, 1},  // past the end: next row
      {P, 22, "{RIGHT}{RIGHT}{LEFT}", 1, 2},
      {P, 22, "{LEFT}", 22, 1},  // before the start of row 1: row N
      {P, 22, "{DOWN}{LEFT}", 1, 1},
      {P, 22, "{DOWN}{RIGHT}{RIGHT}{RIGHT}", 3, 1},
      {P, 22, "{UP}", 22, 1},
      {P, 22, "{UP}{DOWN}", 1, 1},
      {P, 22, "{UP}{DOWN}{DOWN}", 2, 1},
      {P, 22, "{RIGHT}{RIGHT}{TAB}", 2, 1},
      {P, 22, "{DOWN}{RIGHT}{TAB}", 3, 1},
      {P, 22, "{UP}{RIGHT}{RIGHT}{TAB}", 1, 1},  // TAB on the last row: row 1
      {P, 22, "{RIGHT}{RIGHT}{BS}", 1, 2},       // Backspace only moves
      {P, 22, "{#28}", 1, 2},
      {P, 22, "{#29}", 22, 1},
      {P, 22, "{#30}", 22, 1},
      {P, 22, "{#31}", 2, 1},
      {P, 22, "{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{DOWN}", 2, 6},  // beyond the shorter value
      // Beyond the end of the shorter value, a further Up or Down also carries past its end.
      {P, 22, "{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{DOWN}{DOWN}", 4, 1},
      {P, 22, "{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{DOWN}{UP}", 2, 1},
      {P, 22, "{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{DOWN}{RIGHT}", 3, 1},
      {P, 22, "{HOME}{END}{PGDN}{INS}{DEL}{F1}{^K}{ESC}{#127}", 1, 1},
      {N, 5, "", 5, 1},  // NEEDCALC starts on row N
      {N, 5, "{DOWN}", 1, 1},
      {N, 5, "{UP}", 4, 1},
      {N, 5, "{RIGHT}", 5, 2},
      {N, 5, "{LEFT}", 4, 1},
      {N, 5, "{TAB}", 1, 1},
      {N, 3, "{UP}{RIGHT}{RIGHT}{RIGHT}", 3, 1},
      {N, 22, "{HOME}{F10}{ESC}", 22, 1},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.keys);
    // The added Enter gives one more key wait after the last move, at which the final cursor is
    // noted.
    EditorRun e(c.variant, c.n, std::string(c.keys) + "{ENTER}");
    RunResult& r = e.Run();
    ASSERT_FALSE(r.ended);
    ASSERT_FALSE(r.exhausted) << r.screenAtExhaustion;
    ASSERT_FALSE(e.cursor.empty());
    // Positions count from 1, so position 6 in PANTRY is column 40 + 6 - 1 = 45.
    EXPECT_EQ(e.cursor.back(), std::make_pair(c.row, ValueCol(c.variant) + c.pos - 1));
    // No key in the table may alter a value, not even Delete or Backspace.
    for (int i = 1; i <= c.n; ++i) EXPECT_EQ(e.Value(i), i == 2 ? "ABC" : "000000");
  }
}

struct TypeCase {
  const char* keys;  // Enter follows
  const char* row1;
  const char* row2;
  const char* row3;
  int row, pos;  // the cursor afterwards
};

TEST(FormEditorTest, TypingOvertypesInPlaceAndMovesOn) {
  // Typing past a value's end goes on in the next row: abcd fills row 2 with ABC and puts D first
  // in row 3. From position 6 on row 2 the 7 replaces the last character, giving AB7. {{} types a
  // literal brace, code 123, the highest that is still accepted.
  const TypeCase cases[] = {
      {"x", "X00000", "ABC", "000000", 1, 2},
      {"{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}z", "00000Z", "ABC", "000000", 2, 1},
      {"{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{DOWN}7", "000000", "AB7", "000000", 3, 1},
      {"{DOWN}abcd", "000000", "ABC", "D00000", 3, 2},
      {"|}~", "000000", "ABC", "000000", 1, 1},  // codes above 123 change nothing
      {"{{}", "{00000", "ABC", "000000", 1, 2},
      {" 1", " 10000", "ABC", "000000", 1, 3},
      {"12{BS}{BS}9", "920000", "ABC", "000000", 1, 2},
  };
  for (Conventions v : {P, N}) {
    for (const TypeCase& c : cases) {
      SCOPED_TRACE(c.keys);
      // NEEDCALC starts on row N: Down takes it to row 1 first.
      std::string keys = std::string(v == N ? "{DOWN}" : "") + c.keys + "{ENTER}";
      EditorRun e(v, 5, keys);
      RunResult& r = e.Run();
      ASSERT_FALSE(r.exhausted) << r.screenAtExhaustion;
      EXPECT_EQ(e.Value(1), c.row1);
      EXPECT_EQ(e.Value(2), c.row2);
      EXPECT_EQ(e.Value(3), c.row3);
      EXPECT_EQ(e.cursor.back(), std::make_pair(c.row, ValueCol(v) + c.pos - 1));
      // The screen shows the edited values between the bars.
      EXPECT_EQ(e.h.Text(1, ValueCol(v) - 1, 8), std::string("|") + c.row1 + "|");
      // Three characters and two bars make five cells; row 1 needs eight.
      EXPECT_EQ(e.h.Text(2, ValueCol(v) - 1, 5), std::string("|") + c.row2 + "|");
    }
  }
}

TEST(FormEditorTest, PantryDrawsLabelsBarsAndFooter) {
  EditorRun e(P, 22, "{ENTER}x");
  e.form.footer = {"TAB WILL TAKE YOU TO BEGINNING OF NEXT LINE",
                   "CARRIAGE RETURN <CR> FINISHES INPUTS"};
  RunResult& r = e.Run();
  ASSERT_FALSE(r.exhausted);
  EXPECT_EQ(e.h.console().keysLeft(), 1u);  // Enter ended the editing
  for (int i = 1; i <= 22; ++i) {
    std::string value = i == 2 ? "ABC" : "000000";
    // Labels have seven or eight characters; padding with blanks and cutting to eight lets one
    // comparison serve both.
    EXPECT_EQ(e.h.Text(i, 1, 8), (LabelOf(i) + "   ").substr(0, 8)) << i;
    // Offset 38 is column 39, the left bar. Comparing the rest of the row also proves that nothing
    // follows the right bar.
    EXPECT_EQ(e.h.Row(i).substr(38), "|" + value + "|") << i;
  }
  EXPECT_EQ(e.h.Row(23), "TAB WILL TAKE YOU TO BEGINNING OF NEXT LINE");
  EXPECT_EQ(e.h.Row(24), "CARRIAGE RETURN <CR> FINISHES INPUTS");
  EXPECT_EQ(e.h.screen().fg(), kNormal.fg);
}

TEST(FormEditorTest, NeedcalcDrawsSideColumnFirstThenRowsAndInstructions) {
  EditorRun e(N, 4, "{ENTER}");
  // A starting value that is not empty tells a hook that was never called from one that saw a
  // blank row.
  std::string rowOneAtSideColumn = "unset";
  FormHooks hooks;
  hooks.sideColumn = [&] {
    rowOneAtSideColumn = e.h.Row(1);
    // Row 1 ends with its right bar at column 61, so text from column 66 must survive when the
    // rows are drawn afterwards.
    PrintAt(e.h.state(), 1, 66, "SIDE 1");
  };
  RunResult& r = e.Run(hooks);
  ASSERT_FALSE(r.exhausted);
  EXPECT_EQ(rowOneAtSideColumn, "");  // the screen was cleared, no row drawn yet
  for (int i = 1; i <= 4; ++i) {
    std::string value = i == 2 ? "ABC" : "000000";
    EXPECT_EQ(e.h.Text(i, 54, static_cast<int>(value.size()) + 2), "|" + value + "|") << i;
  }
  EXPECT_EQ(e.h.Text(1, 66, 6), "SIDE 1");
  EXPECT_EQ(e.h.Row(5), "");
  EXPECT_EQ(e.h.Row(23), "MOVE WITH THE ARROWS, CTRL-K RECALCULATES");
  EXPECT_EQ(e.h.Row(24), "");
}

TEST(FormEditorTest, CurrentLabelAndCursorCellInReverse) {
  for (Conventions v : {P, N}) {
    int first = v == P ? 1 : 5;
    int next = v == P ? 2 : 1;
    EditorRun e(v, 5, "{DOWN}{ENTER}");
    // Has to be set before the run; the two keys then give two frames, one before and one after
    // the move.
    e.h.console().recordFrames = true;
    e.Run();
    const auto& frames = e.h.console().frames();
    ASSERT_EQ(frames.size(), 2u);
    const int col = ValueCol(v);
    const int labelLength = static_cast<int>(LabelOf(first).size());
    // Before the move: the first row's label and cursor cell are highlighted.
    EXPECT_TRUE(RangeHasColors(frames[0], first, 1, labelLength, kReverse));
    EXPECT_TRUE(SameColors(frames[0].At(first, col), kReverse));
    EXPECT_TRUE(SameColors(frames[0].At(first, col + 1), kNormal));
    EXPECT_TRUE(RangeHasColors(frames[0], next, 1, labelLength, kNormal));
    // After it the highlight has moved and the old places are Normal again.
    EXPECT_TRUE(RangeHasColors(frames[1], first, 1, labelLength, kNormal));
    EXPECT_TRUE(SameColors(frames[1].At(first, col), kNormal));
    EXPECT_TRUE(
        RangeHasColors(frames[1], next, 1, static_cast<int>(LabelOf(next).size()), kReverse));
    EXPECT_TRUE(SameColors(frames[1].At(next, col), kReverse));
    // The highlight must not lose the character under it: PANTRY moves to row 2, which starts with
    // A, and NEEDCALC wraps to row 1, which starts with 0.
    EXPECT_EQ(frames[1].At(next, col).ch, next == 2 ? 'A' : '0');
  }
}

TEST(FormEditorTest, CursorCellBeyondAShorterValueShowsNothing) {
  EditorRun e(P, 22, "{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{DOWN}{ENTER}");
  e.h.console().recordFrames = true;
  e.Run();
  const Screen& last = e.h.console().frames().back();
  // Offsets 38 to 44 are columns 39 to 45: the bars around ABC and two blanks, the last being the
  // cursor cell at position 6.
  EXPECT_EQ(last.RowText(2).substr(38, 7), "|ABC|  ");
  EXPECT_TRUE(SameColors(last.At(2, 45), kNormal));
}

struct HookCase {
  bool recalculation;  // the form has a recalculation hook
  const char* keys;
  int recalculations;
  int sideColumns;
  size_t keysLeft;
};

TEST(FormEditorTest, NeedcalcHooksOnCtrlKAndEnter) {
  // Two Ctrl-K and Enter bring both counts to 3, one call for each Ctrl-K and one more. Without a
  // recalculation hook Ctrl-K triggers nothing, and the side column is still drawn once.
  const HookCase cases[] = {
      {true, "{ENTER}x", 1, 1, 1},
      {true, "{^K}{^K}{ENTER}", 3, 3, 0},
      {false, "{ENTER}x", 0, 1, 1},
      {false, "{^K}{ENTER}", 0, 1, 0},
  };
  for (const HookCase& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorRun e(N, 5, c.keys);
    int recalculations = 0, sideColumns = 0, entries = 0;
    FormHooks hooks;
    if (c.recalculation) hooks.recalculate = [&] { ++recalculations; };
    hooks.sideColumn = [&] { ++sideColumns; };
    hooks.onEntry = [&] { ++entries; };
    RunResult& r = e.Run(hooks);
    ASSERT_FALSE(r.exhausted) << r.screenAtExhaustion;
    EXPECT_EQ(recalculations, c.recalculations);
    EXPECT_EQ(sideColumns, c.sideColumns);
    // The entry hook runs once for the whole editing session, however often Ctrl-K is pressed.
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(e.h.console().keysLeft(), c.keysLeft);
    EXPECT_EQ(e.cursor.back(), std::make_pair(5, 55));  // Ctrl-K leaves the cursor where it was
  }
}

TEST(FormEditorTest, WithoutHooksCtrlKIsAnOrdinaryKey) {
  EditorRun e(P, 22, "{^K}x{ENTER}");
  RunResult& r = e.Run();
  ASSERT_FALSE(r.exhausted) << r.screenAtExhaustion;
  EXPECT_EQ(e.Value(1), "X00000");
  EXPECT_EQ(e.cursor.back(), std::make_pair(1, 41));
}

TEST(FormEditorTest, EditingGoesOnWithTheValuesTheRecalculationLeft) {
  EditorRun e(N, 5, "{RIGHT}{^K}7{^K}8{ENTER}");
  FormHooks hooks;
  int round = 0;
  // NEEDCALC starts on row 5, so the hook rewrites the very value under the cursor. After Right,
  // the 7 turns 999999 into 979999, and the second call then empties it, so the editor has to take
  // the value's new length into account before accepting the 8.
  hooks.recalculate = [&] {
    ++round;
    if (round == 1) e.form[5].value = "999999";
    if (round == 2) e.form[5].value.clear();  // a careless hook
  };
  RunResult& r = e.Run(hooks);
  ASSERT_FALSE(r.exhausted) << r.screenAtExhaustion;
  EXPECT_EQ(round, 3);
  // 7 went into position 2 of the new value; the emptied value got one character back, which
  // the 8 replaced.
  EXPECT_EQ(e.Value(5), "8");
}

TEST(FormEditorTest, CtrlCEndsTheProgram) {
  for (Conventions v : {P, N}) {
    // The typed x shows that Ctrl-C works in the middle of editing; the Enter must remain unread.
    EditorRun e(v, 5, "x{^C}{ENTER}");
    RunResult& r = e.Run();
    ASSERT_TRUE(r.ended);
    EXPECT_EQ(r.end.status, kExitBreak);
    EXPECT_EQ(e.h.console().keysLeft(), 1u);
  }
}

TEST(FormEditorTest, EmptyValuesGetOneCharacter) {
  EditorRun e(P, 22, "q{ENTER}");
  e.form[1].value.clear();
  e.Run();
  EXPECT_EQ(e.Value(1), "Q");
  // The q fills the single position given to the empty value, so the cursor has already moved on
  // to the start of row 2.
  EXPECT_EQ(e.cursor.back(), std::make_pair(2, 40));
}

}  // namespace
}  // namespace nutra
