/*
 * Checks how ReturnToCentralMenu ends a run, under both the kPantry and the kNeedcalc conventions.
 * Each test builds a harness with scripted keys, calls the routine through Run, then reads the
 * exit status, the hand-off name and the screen rows. The cases are a menu already on disk, one
 * still missing when the user gives up, and one that appears while the dialogue waits.
 */
#include "common/hand_off.h"

#include <gtest/gtest.h>

#include "tests/common/common_harness.h"

namespace nutra {
namespace {

using test::CommonHarness;
using test::Conventions;
using test::WriteFile;

constexpr Conventions P = Conventions::kPantry;
constexpr Conventions N = Conventions::kNeedcalc;

TEST(ReturnToCentralMenuTest, PresentMenuIsStartedInPlaceOfThisProgram) {
  for (Conventions v : {P, N}) {
    CommonHarness h(v, "");
    WriteFile(h.dir() / "hubmenu.exe", "");  // found whatever its case
    WriteFile(h.dir() / "OPEN.DAT", "x");
    h.state().locator.prefix = "FOOD\\";  // the test looks in the current directory
    auto& r = h.Run([&](CommonRunState& s) {
      // Left open on number 2 so that the IsOpen check after the run shows the hand-off closes
      // open files.
      EXPECT_EQ(s.files().Open(2, "OPEN.DAT", 1, OpenMode::kExisting), FileError::kNone);
      return ReturnToCentralMenu(s);
    });
    ASSERT_TRUE(r.ended);
    EXPECT_EQ(r.end.status, kExitNormal);
    EXPECT_EQ(r.end.handOff, "HUBMENU.EXE");
    EXPECT_TRUE(r.end.report.empty());
    EXPECT_EQ(h.Row(10), "         Returning to Central Menu");
    EXPECT_EQ(h.console().keysRead(), 0u);
    EXPECT_FALSE(h.files().IsOpen(2));
    EXPECT_EQ(h.state().locator.prefix, "");
  }
}

TEST(ReturnToCentralMenuTest, MissingMenuAndGivingUpEndsAtTheSystemLevel) {
  for (Conventions v : {P, N}) {
    CommonHarness h(v, "{ESC}");
    std::vector<Screen> seen;
    // The screen is copied at the wait because later output replaces the dialogue: under kNeedcalc
    // row 2 is blank by the end.
    h.console().onKeyWait = [&](const Screen& s, size_t) { seen.push_back(s); };
    auto& r = h.Run([](CommonRunState& s) { return ReturnToCentralMenu(s); });
    ASSERT_TRUE(r.ended);
    EXPECT_EQ(r.end.status, kExitGaveUp);
    EXPECT_TRUE(r.end.handOff.empty());
    EXPECT_TRUE(r.end.keepScreen);
    // Must hold before seen[0] is read; one wait also shows that a single ESC gives up without a
    // second prompt.
    ASSERT_EQ(seen.size(), 1u);
    if (v == P) {
      EXPECT_EQ(seen[0].RowTrimmed(2),
                "HUBMENU.EXE, the program to the Central Menu  is not on this disk");
      EXPECT_EQ(h.Row(10), "         Returning to Central Menu");
      EXPECT_EQ(h.Row(11), "");
      EXPECT_EQ(h.Row(12), "The Central Menu is not available.  Aborting to system level");
    } else {
      EXPECT_EQ(seen[0].RowTrimmed(2), "HUBMENU.EXE is not on this disk");
      EXPECT_EQ(h.Row(1), "Unable to find Central Menu.  Aborting to 'SYSTEM' level.");
      EXPECT_EQ(h.Row(2), "");
      EXPECT_EQ(h.Row(3), "Please find HUBMENU, the Central Menu, and try again.");
      EXPECT_EQ(h.Row(10), "");
    }
  }
}

TEST(ReturnToCentralMenuTest, MenuInsertedAtTheDialogueIsStarted) {
  for (Conventions v : {P, N}) {
    CommonHarness h(v, "{ENTER}");
    // Written during the wait, so the first search finds no menu and the one after ENTER does.
    h.console().onKeyWait = [&](const Screen&, size_t) { WriteFile(h.dir() / "HUBMENU.EXE", ""); };
    auto& r = h.Run([](CommonRunState& s) { return ReturnToCentralMenu(s); });
    ASSERT_TRUE(r.ended);
    EXPECT_EQ(r.end.status, kExitNormal);
    EXPECT_EQ(r.end.handOff, "HUBMENU.EXE");
    EXPECT_EQ(h.Row(10), "         Returning to Central Menu");
    EXPECT_EQ(h.Row(12), "");
  }
}

}  // namespace
}  // namespace nutra
