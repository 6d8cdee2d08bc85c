#include "common/password_rejection.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/common/common_harness.h"

namespace nutra {
namespace {

using test::CommonHarness;
using test::Conventions;
using test::RangeHasColors;
using test::SameColors;

constexpr ColorPair kBar{0, 4};

// Both layouts: at a fixed place (DIETLOG's), and line by line from the cursor (NEEDCALC's,
// where the cursor stands at row 4 after two empty lines). The bars are 50 red columns from
// the first column of the layout, nothing red beside them, the message between them in its
// colour; five beeps; whatever is written next is in the normal colours.
TEST(PasswordRejected, DrawsBarsAndMessageWhereAskedThenBeepsFiveTimes) {
  struct Case {
    std::optional<ScreenPlace> at;
    ColorPair message;
    int top, col;  // where the first bar starts
    int cursorRow, cursorCol;
  };
  const Case cases[] = {
      {ScreenPlace{11, 5}, kWarning, 11, 5, 13, 55},
      {std::nullopt, kNormal, 4, 1, 7, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.top);
    CommonHarness h(Conventions::kNeedcalc);
    h.Run([&](CommonRunState& s) {
      Locate(s, 4, 1);
      ShowPasswordRejected(s, k.at, k.message);
      Print(s, "x");
    });
    const Screen& s = h.screen();
    for (int row : {k.top, k.top + 2}) {
      EXPECT_TRUE(RangeHasColors(s, row, k.col, 50, kBar)) << row;
      EXPECT_EQ(h.Text(row, k.col, 50), std::string(50, ' '));
      EXPECT_FALSE(SameColors(s.At(row, k.col + 50), kBar)) << row;
      if (k.col > 1) {
        EXPECT_FALSE(SameColors(s.At(row, k.col - 1), kBar)) << row;
      }
    }
    EXPECT_EQ(h.Text(k.top + 1, k.col, 36), "Invalid Password.  Request rejected.");
    EXPECT_TRUE(RangeHasColors(s, k.top + 1, k.col, 36, k.message));
    EXPECT_EQ(h.Text(k.cursorRow, k.cursorCol, 1), "x");
    EXPECT_TRUE(SameColors(s.At(k.cursorRow, k.cursorCol), kNormal));
    EXPECT_EQ(h.console().beeps(), 5);
    EXPECT_GE(h.console().pausedMs(), 2500);  // long enough to read, not 0.6 s
  }
}

}  // namespace
}  // namespace nutra
