// Copying and deleting foods, the limit of foods per file, and the order of the writes of every
// food operation (a stop at any write loses nothing), run whole on the headless console.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/pantry/pantry_fixture.h"
#include "tests/support/data_invariants.h"
#include "tests/support/file_faults.h"

namespace nutra::test {
namespace {

// Plays key scripts against a small installation of food files and compares the bytes left on disk
// and the screens shown with what copying and deleting should give. Each test builds an Installed,
// which keeps the original bytes, runs keys through it and reads the files back. A script starts
// with the menu choice, then the category number from this list and the food number, so
// "31{ENTER}" copies from FRUITS and "41{ENTER}" deletes from it. Foods are numbered by record
// from 2, because record 1 is the header. The last test repeats the operations with a disk error
// injected at successive writes.
const std::vector<std::pair<std::string, std::string>> kCategories = {
    {"FRUITS", "FRUIT"}, {"VEGGIES", "VEGETABLES"}, {"NO-FILE", "NOWHERE"}, {"OLD", "OLD STUFF"}};

// The lower-case strings are the bytes first written and serve as the reference, while Fruits()
// and Veggies() read the files as they are now. A test that rewrites a file itself must compare
// with its own bytes instead.
struct Installed {
  PantryInstallation inst;
  std::string fruits, veggies, old;
  explicit Installed(int fruitCount = 8, int veggieCount = 6) {
    // Four categories are listed but only three files written: NO-FILE stays without one and OLD
    // gets another version, so choices 3 and 4 lead to the two refusals.
    inst.WriteCategories(kCategories);
    fruits = FoodFileBytes(NumberedFoods("FRUIT ", fruitCount));
    veggies = FoodFileBytes(NumberedFoods("VEG ", veggieCount));
    old = FoodFileBytes({FoodBytes("RELIC")}, "VERSION 2.0");
    inst.WriteFoodFile("FRUITS.DAT", fruits);
    inst.WriteFoodFile("VEGGIES.DAT", veggies);
    inst.WriteFoodFile("OLD.DAT", old);
  }
  std::string Fruits() const { return inst.FoodFile("FRUITS.DAT"); }
  std::string Veggies() const { return inst.FoodFile("VEGGIES.DAT"); }
};

// The first 30 bytes of record 1 hold the number of the last record as padded text. Eight foods
// occupy records 2 to 9, so the header reads " 9".
std::string Header(const std::string& file) {
  return file.substr(0, 30);
}

// ---- Copy ----

TEST(CopyFoodTest, ToAnotherCategoryAppendsTheRecordByteForByte) {
  Installed f;  // VEGGIES holds L = 7
  // Give food 3 of FRUITS bytes that the storing rules would change: the copy keeps them.
  std::string odd = FoodBytes("ODD ONE", {"25  0", "     ", "ABC  "});
  std::string fruits = f.fruits;
  // Record n starts at (n - 1) * 132, so food 3 starts at byte 264.
  fruits.replace(2 * 132, 132, odd);
  f.inst.WriteFoodFile("FRUITS.DAT", fruits);
  HeadlessRun& run = f.inst.Prepare("31{ENTER}3{ENTER}2{ENTER}");
  run.console.recordFrames = true;
  f.inst.Start();
  ASSERT_TRUE(run.result.exhausted);
  EXPECT_EQ(run.Row(7), "What do you want to do?");  // no message on success
  std::string veg = f.Veggies();
  // Header, six old foods and the copy make 8 records of 132 bytes.
  ASSERT_EQ(veg.size(), 8u * 132);
  EXPECT_EQ(FoodRecordOf(veg, 8), odd);
  EXPECT_EQ(Header(veg), Pad(" 8", 30));
  // Only the count in the header may change; the other 102 bytes of record 1 must survive.
  EXPECT_EQ(veg.substr(30, 102), f.veggies.substr(30, 102));
  EXPECT_EQ(veg.substr(132, 6 * 132), f.veggies.substr(132));
  EXPECT_EQ(f.Fruits(), fruits);
  // The titles of the three lists.
  const auto& fr = run.console.frames();
  // One frame is recorded per key awaited: 0 is the menu, 1 the category list after "3", 3 the
  // food list after "1{ENTER}", and 5 the target list after "3{ENTER}".
  EXPECT_EQ(fr[1].RowText(1).substr(24, 37), "File to copy from ? Put in the number");
  EXPECT_EQ(fr[3].RowText(1).substr(39, 31), "Food to copy? Put in the number");
  EXPECT_EQ(fr[5].RowText(1).substr(24, 39), "File to copy food to? Put in the number");
}

TEST(CopyFoodTest, IntoItsOwnCategoryAppendsADuplicate) {
  Installed f;
  f.inst.Run("31{ENTER}4{ENTER}1{ENTER}");
  std::string fruits = f.Fruits();
  EXPECT_EQ(Header(fruits), Pad(" 10", 30));
  EXPECT_EQ(FoodRecordOf(fruits, 10), FoodRecordOf(f.fruits, 4));
  EXPECT_EQ(fruits.substr(132, 8 * 132), f.fruits.substr(132));
  // The next pass lists the copy at the end.
  HeadlessRun& run = f.inst.Run("11{ENTER}");
  // Foods are listed in two columns from row 10, even numbers on the left: number 10 falls on row
  // 10 + (10 - 2) / 2 = 14.
  EXPECT_EQ(run.Text(14, 1, 12), " 10 FRUIT 03");
}

TEST(CopyFoodTest, EndsWithoutWritingWhenTheTargetIsNotThere) {
  struct Case {
    const char* what;
    const char* keys;
    const char* lastScreenRow1;
  };
  const Case cases[] = {
      {"Enter in the target list", "31{ENTER}2{ENTER}{ENTER}", "What do you want to do?"},
      {"abort in the target list", "31{ENTER}2{ENTER}A", "What do you want to do?"},
      {"abort in the food list", "31{ENTER}A", "What do you want to do?"},
      {"Enter in the food list", "31{ENTER}{ENTER}", "What do you want to do?"},
      {"target without a file", "31{ENTER}2{ENTER}3{ENTER}{ESC}",
       "Could not find category NO-FILE.DAT so aborting this segment."},
      {"target of another version", "31{ENTER}2{ENTER}4{ENTER}",
       "This food category is not a current and compatible version."},
  };
  for (const Case& c : cases) {
    Installed f;
    HeadlessRun& run = f.inst.Run(c.keys);
    ASSERT_TRUE(run.result.exhausted) << c.what;
    std::string text = run.Dump();
    // The text is searched for in the whole screen, so the row it stands on is not checked here.
    EXPECT_NE(text.find(c.lastScreenRow1), std::string::npos) << c.what << "\n" << text;
    EXPECT_EQ(f.Fruits(), f.fruits) << c.what;
    EXPECT_EQ(f.Veggies(), f.veggies) << c.what;
    EXPECT_EQ(f.inst.FoodFile("OLD.DAT"), f.old) << c.what;
  }
}

TEST(CopyFoodTest, NotCompatibleTargetMessageThenTheMenu) {
  Installed f;
  HeadlessRun& run = f.inst.Run("31{ENTER}2{ENTER}4{ENTER}");
  EXPECT_EQ(run.Row(1), "This food category is not a current and compatible version.");
  EXPECT_EQ(run.Row(2), "Press any key");
  HeadlessRun& back = f.inst.Run("31{ENTER}2{ENTER}4{ENTER}x");
  EXPECT_EQ(back.Row(7), "What do you want to do?");
}

// ---- Delete ----

struct DeleteCase {
  const char* what;
  int foods;   // L = foods + 1
  int record;  // the food deleted
};

// Deleting moves the last record into the gap, lowers the count by one and marks the old last
// record. With 8 foods and record 5 deleted, record 9 is copied to 5, the header goes from " 9" to
// " 8", and record 9 stays in the file behind the count.
TEST(DeleteFoodTest, LastFoodTakesTheDeletedPlace) {
  const DeleteCase cases[] = {{"middle", 8, 5}, {"last", 8, 9}, {"only", 1, 2}, {"first", 3, 2}};
  for (const DeleteCase& c : cases) {
    Installed f(c.foods);
    std::string r = std::to_string(c.record);
    HeadlessRun& run = f.inst.Prepare("41{ENTER}" + r + "{ENTER}y");
    run.console.recordFrames = true;
    f.inst.Start();
    ASSERT_TRUE(run.result.exhausted) << c.what;
    const int last = c.foods + 1;
    std::string file = f.Fruits();
    EXPECT_EQ(file.size(), f.fruits.size()) << c.what;  // nothing shortens the file
    EXPECT_EQ(Header(file), Pad(" " + std::to_string(last - 1), 30)) << c.what;
    EXPECT_EQ(file.substr(30, 102), f.fruits.substr(30, 102));
    std::string oldLast = FoodRecordOf(f.fruits, last);
    // Only the 30 characters of the name are overwritten; the other 102 bytes of the old last
    // record remain.
    std::string marked = Pad("zzzzz", 30) + oldLast.substr(30);
    EXPECT_EQ(FoodRecordOf(file, last), marked) << c.what;
    // When the last food itself is deleted there is nothing to move, and its record carries the
    // mark instead of a copy.
    if (c.record != last) {
      EXPECT_EQ(FoodRecordOf(file, c.record), oldLast) << c.what;
    }
    for (int i = 2; i < last; ++i) {
      if (i != c.record) {
        EXPECT_EQ(FoodRecordOf(file, i), FoodRecordOf(f.fruits, i)) << c.what << i;
      }
    }
    // The question names the food in its 30 characters.
    const auto& fr = run.console.frames();
    // The final frame is the screen after "y", so the one before it still shows the question.
    const Screen& ask = fr[fr.size() - 2];
    EXPECT_EQ(ask.RowTrimmed(1),
              "Do you want to delete " + FoodNameOf(f.fruits, c.record) + " <Y/N>")
        << c.what;
    EXPECT_EQ(run.Row(1), "Would you like to delete another food from this category? <Y/N>");
  }
}

TEST(DeleteFoodTest, OnlyFoodLeavesAnEmptyList) {
  Installed f(1);
  HeadlessRun& run = f.inst.Run("41{ENTER}2{ENTER}yy");
  ASSERT_TRUE(run.result.exhausted);
  for (int row = 10; row <= 23; ++row) EXPECT_EQ(run.Row(row), "") << run.Dump();
  EXPECT_EQ(run.Row(5), "Enter number");
}

TEST(DeleteFoodTest, AnotherDeletionShowsTheMovedFoodUnderItsNewNumber) {
  Installed f(8);
  // Delete 3 (FRUIT 02): FRUIT 08 moves to 3; then delete 2 as well.
  HeadlessRun& run = f.inst.Prepare("41{ENTER}3{ENTER}yy2{ENTER}y{ENTER}");
  run.console.recordFrames = true;
  f.inst.Start();
  ASSERT_TRUE(run.result.exhausted);
  const auto& fr = run.console.frames();
  // Seven keys lead to the second food list and the eighth types its "2", so frame 8 shows that
  // list with the number entered.
  const Screen& second = fr[8];
  EXPECT_EQ(second.RowText(10).substr(39, 12), "  3 FRUIT 08") << ScreenDump(second);
  EXPECT_EQ(second.RowTrimmed(13), "  8 FRUIT 07");
  std::string file = f.Fruits();
  EXPECT_EQ(Header(file), Pad(" 7", 30));
  // The second deletion counts from the shortened list: record 8, FRUIT 07, is now the last and
  // moves to 2. Record 9 keeps its mark from the first deletion.
  EXPECT_EQ(FoodNameOf(file, 2), Pad("FRUIT 07", 30));
  EXPECT_EQ(FoodNameOf(file, 3), Pad("FRUIT 08", 30));
  EXPECT_EQ(FoodNameOf(file, 8), Pad("zzzzz", 30));
  EXPECT_EQ(FoodNameOf(file, 9), Pad("zzzzz", 30));
  EXPECT_EQ(run.Row(7), "What do you want to do?");
}

TEST(DeleteFoodTest, AnythingButYChangesNothing) {
  for (const char* answer : {"n", "{ENTER}", "{ESC}", "x"}) {
    Installed f;
    // After a refusal the menu returns directly, without the question about another food.
    HeadlessRun& run = f.inst.Run(std::string("41{ENTER}5{ENTER}") + answer);
    ASSERT_TRUE(run.result.exhausted);
    EXPECT_EQ(run.Row(7), "What do you want to do?") << answer;
    EXPECT_EQ(f.Fruits(), f.fruits) << answer;
  }
}

TEST(DeleteFoodTest, IncompatibleFileShowsBothMessages) {
  Installed f;
  HeadlessRun& run = f.inst.Prepare("44{ENTER}xx");
  run.console.recordFrames = true;
  f.inst.Start();
  ASSERT_TRUE(run.result.exhausted);
  const auto& fr = run.console.frames();
  // Each "x" answers one notice. The second notice is drawn below the first without clearing it,
  // so both are on the frame before the last.
  const Screen& second = fr[fr.size() - 2];
  EXPECT_EQ(second.RowTrimmed(1), "This food category is not a current and compatible version.");
  EXPECT_EQ(second.RowTrimmed(4), "Press any key");
  EXPECT_EQ(second.RowTrimmed(5), "INCOMPATIBLE VERSION OF FOOD DATA FILE");
  EXPECT_EQ(second.RowTrimmed(6), "Press any key");
  EXPECT_EQ(f.inst.FoodFile("OLD.DAT"), f.old);
}

// ---- The most foods a file holds ----

TEST(FoodLimitTest, FullFileTakesNoMoreFoods) {
  // 399 foods fill records 2 to 400. Both files are full, so adding to FRUITS and copying into
  // VEGGIES must each be refused, and one installation serves both runs because neither writes.
  Installed f(399, 399);
  for (const char* keys : {"21{ENTER}", "31{ENTER}2{ENTER}2{ENTER}"}) {
    HeadlessRun& run = f.inst.Run(keys);
    ASSERT_TRUE(run.result.exhausted) << keys;
    EXPECT_EQ(run.Row(1), "This category already holds 399 foods, the most a category can hold.")
        << run.Dump();
    EXPECT_EQ(run.Row(3), "Nothing was added.");
    EXPECT_EQ(f.Fruits(), f.fruits);
    EXPECT_EQ(f.Veggies(), f.veggies);
  }
  // One place left: one food is added, the next is refused.
  Installed room(398);
  // The "y" asks for another food once LAST has taken record 400, and that request meets the
  // limit.
  HeadlessRun& run = room.inst.Run("21{ENTER}LAST{ENTER}{ENTER}y");
  EXPECT_EQ(run.Row(1), "This category already holds 399 foods, the most a category can hold.");
  EXPECT_EQ(Header(room.Fruits()), Pad(" 400", 30));
  EXPECT_EQ(FoodNameOf(room.Fruits(), 400), Pad("LAST", 30));
}

// ---- A stop at any write ----

struct StopCase {
  const char* what;
  std::string keys;
  // Compared exactly with the number of write points found, so an additional write fails the test
  // as well as a missing one.
  int writes;                // writes of the complete operation
  // Modifying counts as removing too, since FRUIT 03 is replaced by CHANGED.
  std::string mayDisappear;  // the food the operation removes, if any
};

TEST(FoodWriteOrderTest, StoppedAtAnyWriteLosesNothing) {
  const StopCase cases[] = {
      {"add", "21{ENTER}NEW FOOD{ENTER}{ENTER}n", 2, ""},
      {"modify", "11{ENTER}4{ENTER}CHANGED{ENTER}n", 1, "FRUIT 03"},
      {"copy", "31{ENTER}4{ENTER}2{ENTER}", 2, ""},
      {"delete middle", "41{ENTER}4{ENTER}yn", 3, "FRUIT 03"},
      {"delete last", "41{ENTER}9{ENTER}yn", 3, "FRUIT 08"},
  };
  for (const StopCase& c : cases) {
    const long points = ForEachWritePoint([&](long k) {
      bool fired = false;
      // ASSERT_TRUE returns from the function it stands in and needs a void one, while the outer
      // lambda returns bool. If it fails here, fired is still false.
      [&] {
        Installed f;
        // Replaces the file of VERSION 2.0 with one of the default version, since the installation
        // must pass the check before the fault is injected.
        f.inst.WriteFoodFile("OLD.DAT", FoodFileBytes({FoodBytes("RELIC")}));
        InstallationContents before = CheckInstallation(f.inst.path());
        ASSERT_TRUE(before.ok()) << before.problems[0];
        HeadlessRun& run = f.inst.Prepare(c.keys);
        // The fault hits write k. Once k lies beyond the last write nothing fires, and that run
        // must complete and use up its keys; a run that was hit must end with the failure status.
        test::InjectFault(run.files, FileSystem::FaultOp::kWrite, k, FileError::kDiskFull, true);
        f.inst.Start();
        fired = FaultFired(run.files);
        const bool complete = !fired;
        EXPECT_EQ(run.result.exhausted, complete) << c.what << " k=" << k;
        EXPECT_EQ(run.result.ended, !complete) << c.what << " k=" << k;
        if (run.result.ended) {
          EXPECT_EQ(run.result.end.status, kExitFailure);
        }
        InstallationContents after = CheckInstallation(f.inst.path());
        EXPECT_TRUE(after.ok()) << c.what << " k=" << k << ": "
                                << (after.ok() ? "" : after.problems[0]);
        for (const std::string& m : MissingItems(before, after))
          EXPECT_NE(m.find(c.mayDisappear.empty() ? "\x01" : c.mayDisappear), std::string::npos)
              << c.what << " k=" << k << " lost " << m;
      }();
      return fired;
    });
    EXPECT_EQ(points, c.writes) << c.what;
  }
}

}  // namespace
}  // namespace nutra::test
