// PANTRY's start-up paths and main menu, run whole on the headless console.
#include <gtest/gtest.h>

#include "tests/pantry/pantry_fixture.h"

namespace nutra::test {
namespace {

// Feeds scripted keys to the whole program and compares the screen, the exit result and the files
// on disk with what is expected. Each test builds its own installation and, unless the missing
// file is the case under test, writes CATTY.DAT before the program starts. Run does everything in
// one call; tests that need a console hook call Prepare, set the hook, then call Start. Tests that
// stop at a prompt expect result.exhausted, and those where the program finishes expect
// result.ended and look at its status and hand-off.
const std::vector<std::pair<std::string, std::string>> kThree = {
    {"FRUITS", "FRUIT"}, {"VEGGIES", "VEGETABLES"}, {"MEATS", "MEAT AND FISH"}};

// Checks the cells from col rightwards, with rows and columns counted from 1. EXPECT rather than
// ASSERT lets one run report all wrong cells.
void ExpectColours(const HeadlessRun& run, int row, int col, int length, int fg, int bg) {
  for (int i = 0; i < length; ++i) {
    const Cell& cell = run.screen().At(row, col + i);
    EXPECT_EQ(cell.fg, fg) << "row " << row << " col " << col + i << "\n" << run.Dump();
    EXPECT_EQ(cell.bg, bg) << "row " << row << " col " << col + i;
  }
}

// Row 16 is left out on purpose: it is blank or holds the bad version message, so callers check it
// themselves.
void ExpectMenu(const HeadlessRun& run) {
  EXPECT_EQ(run.Text(1, 15, 21), "NUTRALOG VERSION 1.1A") << run.Dump();
  ExpectColours(run, 1, 15, 21, 7, 1);
  EXPECT_EQ(run.Text(4, 14, 22), "ADD/MODIFY A FOOD ITEM");
  ExpectColours(run, 4, 14, 22, 7, 1);
  EXPECT_EQ(run.Row(7), "What do you want to do?");
  EXPECT_EQ(run.Row(8), "  1 - Modify a food");
  EXPECT_EQ(run.Row(9), "  2 - Add a food to a category");
  EXPECT_EQ(run.Row(10), "  3 - Copy foods from one category to another category");
  EXPECT_EQ(run.Row(11), "  4 - Delete a food from a category");
  EXPECT_EQ(run.Row(12), "  5 - Add a new food category");
  EXPECT_EQ(run.Row(13), "  6 - Look at an individual food item  (values not stored)");
  EXPECT_EQ(run.Row(14), "  7 - Enter ingrediants to build a recipe for your personnal file");
  // Text keeps trailing blanks where Row drops them, so the 29 characters include the blank after
  // "Menu".
  EXPECT_EQ(run.Text(15, 1, 29), "  8 - Return to Central Menu ");
  for (int row = 8; row <= 15; ++row) {
    ExpectColours(run, row, 3, 1, 2, 0);  // the digit in green
    // Columns 5 to 7 hold the dash, a blank and the first letter of the choice.
    ExpectColours(run, row, 5, 3, 7, 0);  // the rest in Normal
  }
  EXPECT_EQ(run.Row(20), "RED indicates a warning");
  ExpectColours(run, 20, 1, 3, 4, 0);
  EXPECT_EQ(run.Row(21), "GREEN indicates a Hot Key.  No Return required");
  ExpectColours(run, 21, 1, 5, 2, 0);
  EXPECT_EQ(run.screen().row(), 23);
  EXPECT_EQ(run.screen().col(), 1);
}

TEST(PantryStartupTest, MenuLayoutAndKeysThatDoNothing) {
  PantryInstallation inst;
  inst.WriteCategories(kThree);
  // 9, 0, a letter, an arrow key and Escape are ignored; Enter redraws.
  HeadlessRun& run = inst.Run("90X{UP}{ESC}{ENTER}");
  ASSERT_TRUE(run.result.exhausted);
  ExpectMenu(run);
  EXPECT_EQ(run.Row(16), "");
}

TEST(PantryStartupTest, EveryOperationReturnsToTheSameMenu) {
  PantryInstallation inst;
  inst.WriteCategories(kThree);
  // Each list left with "A", back at the menu each time.
  for (const char* keys : {"1A", "2A", "3A", "4A", "5A"}) {
    // Each pass starts the program afresh on the same files, so no menu state carries over from
    // the previous keys.
    HeadlessRun& run = inst.Run(keys);
    ASSERT_TRUE(run.result.exhausted) << keys;
    ExpectMenu(run);
  }
}

// The start screen is sent to the terminal with each status line while its work runs, not
// only with the menu that replaces it.
TEST(PantryStartupTest, TheStartScreenIsShownWithEachStatusLine) {
  PantryInstallation inst;
  inst.WriteCategories(kThree);
  // With no keys the run stops at its first wait for one, which leaves only the start-up work to
  // observe.
  HeadlessRun& run = inst.Prepare("");
  std::vector<std::string> statuses;
  run.console.onShow = [&](const Screen& s) {
    // The start screen has its title from column 18, the menu from column 15, so this would fail
    // if the menu were shown through the hook.
    EXPECT_EQ(s.RowText(1).substr(17, 21), "NUTRALOG VERSION 1.1A");
    EXPECT_EQ(s.RowTrimmed(4), "             ADD/MODIFY A FOOD ITEM");
    statuses.push_back(s.RowTrimmed(24));
  };
  inst.Start();
  ASSERT_TRUE(run.result.exhausted);
  // Comparing the whole list fixes the order and also fails on a repeated or extra show.
  EXPECT_EQ(statuses,
            (std::vector<std::string>{"Checking for valid Configuration file",
                                      "Reading In Variables", "Reading Food Categories"}));
}

TEST(PantryStartupTest, ChoiceEightHandsOverToTheCentralMenu) {
  PantryInstallation inst;
  inst.WriteCategories(kThree);
  HeadlessRun& run = inst.Run("8");
  ASSERT_TRUE(run.result.ended);
  EXPECT_EQ(run.result.end.status, kExitNormal);
  EXPECT_EQ(run.result.end.handOff, "HUBMENU.EXE");
  EXPECT_EQ(run.Text(10, 10, 25), "Returning to Central Menu");
}

TEST(PantryStartupTest, BadDirectoryVersionAllowsOnlyEight) {
  PantryInstallation inst;
  inst.WriteCategories(kThree, "VERSION 2.0");
  HeadlessRun& run = inst.Run("1234567{ENTER}");
  EXPECT_GT(run.console.pausedMs(), 0);  // the short pause after the message
  ASSERT_TRUE(run.result.exhausted);
  ExpectMenu(run);
  EXPECT_EQ(run.Row(16), "MASTER FOOD FILE BAD VERSION");
  ExpectColours(run, 16, 1, 28, 7, 0);
  // The 5 must be ignored for the 8 to reach the menu; had it opened a list, the 8 would have been
  // typed there.
  HeadlessRun& end = inst.Run("58");
  ASSERT_TRUE(end.result.ended);
  EXPECT_EQ(end.result.end.handOff, "HUBMENU.EXE");
  // A version text without a point is no current version either.
  inst.WriteCategories(kThree, "VERSION 1");
  EXPECT_EQ(inst.Run("").Row(16), "MASTER FOOD FILE BAD VERSION");
}

TEST(PantryStartupTest, DirectoryTooShortForItsHeaderCountsAsBadVersion) {
  PantryInstallation inst;
  // The header stops after 15 bytes: the 8-byte count field, then "VERSION" without its number.
  inst.WriteCategoryBytes(" 4      VERSION");
  HeadlessRun& run = inst.Run("");
  ASSERT_TRUE(run.result.exhausted);
  EXPECT_EQ(run.Row(16), "MASTER FOOD FILE BAD VERSION");
}

TEST(PantryStartupTest, MissingDirectoryEndsTheProgramAfterTheDialogue) {
  PantryInstallation inst;  // no CATTY.DAT
  HeadlessRun& run = inst.Run("{ESC}");
  ASSERT_TRUE(run.result.ended);
  EXPECT_EQ(run.result.end.handOff, "");
  EXPECT_NE(run.result.end.status, kExitNormal);
  // One Escape is enough to leave the dialogue; nothing further is asked before the program ends.
  EXPECT_EQ(run.console.keysRead(), 1u);
}

TEST(PantryStartupTest, MissingDirectoryFoundAfterRetry) {
  PantryInstallation inst;
  HeadlessRun& run = inst.Prepare("{ENTER}");
  // The hook runs while the program waits, before Enter is delivered, so the directory exists by
  // the time of the retry.
  run.console.onKeyWait = [&](const Screen& screen, size_t) {
    // The dialogue names the file; the user "puts in the disk" before pressing Enter.
    EXPECT_NE(ScreenDump(screen).find("CATTY.DAT, the program to"), std::string::npos);
    inst.WriteCategories(kThree);
    // Without this, a later key wait would look for the dialogue again and fail.
    run.console.onKeyWait = nullptr;
  };
  inst.Start();
  ASSERT_TRUE(run.result.exhausted);
  ExpectMenu(run);
}

TEST(PantryStartupTest, ConfigurationNotCurrentHandsOver) {
  PantryInstallation inst;
  inst.WriteCategories(kThree);
  inst.WriteConfig("VERSION 2.0");
  HeadlessRun& run = inst.Prepare("x");
  std::string seen;
  // Each wait overwrites the text, so seen ends up with the screen of the last one.
  run.console.onKeyWait = [&](const Screen& screen, size_t) { seen = ScreenDump(screen); };
  inst.Start();
  ASSERT_TRUE(run.result.ended);
  EXPECT_EQ(run.result.end.handOff, "HUBMENU.EXE");
  EXPECT_NE(seen.find("The configuration file is not the current version"), std::string::npos)
      << seen;
  EXPECT_NE(seen.find("ABORTING TO CENTRAL MENU"), std::string::npos);
  EXPECT_NE(seen.find("Press any key"), std::string::npos);
}

TEST(PantryStartupTest, DirectoryClaimingMoreThanItHoldsIsListedAsFarAsItGoes) {
  PantryInstallation inst;
  std::string bytes = CategoryFileBytes(kThree);
  // The header counts itself too, so ten categories are written as 11. Padding to 8 replaces the
  // count field exactly and leaves the bytes after it in place.
  bytes.replace(0, 8, Pad(" 11", 8));  // claims ten categories, holds three
  inst.WriteCategoryBytes(bytes);
  HeadlessRun& run = inst.Prepare("x5");
  Screen start;
  run.console.onKeyWait = [&](const Screen& screen, size_t i) {
    // Only the first wait, at the damage message, is kept, and as a copy, because the program goes
    // on to draw the list over it.
    if (i == 0) start = screen;
  };
  inst.Start();
  // The start screen is still there above the message.
  EXPECT_EQ(start.RowText(1).substr(17, 21), "NUTRALOG VERSION 1.1A") << ScreenDump(start);
  EXPECT_EQ(start.At(1, 18).bg, 1);
  EXPECT_EQ(start.RowText(4).substr(13, 22), "ADD/MODIFY A FOOD ITEM");
  EXPECT_NE(ScreenDump(start).find("CATTY.DAT is damaged"), std::string::npos) << ScreenDump(start);
  // The list shows the three that are there; adding is refused and nothing is written.
  ASSERT_TRUE(run.result.exhausted);
  // Entries fill two columns row by row: 1 and 2 share row 10, 3 stands alone on row 11, and row
  // 12 must be empty.
  EXPECT_EQ(run.Text(10, 1, 9), "  1 FRUIT");
  EXPECT_EQ(run.Text(11, 1, 14), "  3 MEAT AND F");
  EXPECT_EQ(run.Row(12), "");
  inst.Run("x5{ENTER}");
  EXPECT_NE(inst.last().Dump().find("no category can be added"), std::string::npos)
      << inst.last().Dump();
  // Compared with the damaged bytes as written, so even a corrected header count would fail.
  EXPECT_EQ(inst.Catty(), bytes);
}

TEST(PantryStartupTest, MoreThanFiftyCategoriesLoadsFifty) {
  PantryInstallation inst;
  std::vector<std::pair<std::string, std::string>> many;
  for (int i = 1; i <= 55; ++i)
    many.push_back({"C" + std::to_string(i), "CATEGORY " + std::to_string(i)});
  inst.WriteCategories(many);
  HeadlessRun& run = inst.Run("x1NN51{ENTER}");
  ASSERT_TRUE(run.result.exhausted);
  // Page pulled back to 50 - 26: categories 24 to 50, 51 not accepted.
  EXPECT_EQ(run.Text(10, 1, 15), " 24 CATEGORY 24");
  EXPECT_EQ(run.Text(23, 1, 15), " 50 CATEGORY 50");
  // The 27 entries from 24 to 50 take rows 10 to 23 in pairs, so 50 stands alone on the left and
  // the place where 51 would be is blank.
  EXPECT_EQ(run.Text(23, 40, 10), std::string(10, ' '));
  // The list's title is still there, which shows that 51 opened nothing.
  EXPECT_EQ(run.Text(1, 25, 14), "Modify a food ");
}

}  // namespace
}  // namespace nutra::test
