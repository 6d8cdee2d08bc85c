// The category list, adding categories, the food list and opening food files, run whole on the
// headless console against small installations.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/pantry/pantry_fixture.h"
#include "tests/support/data_invariants.h"
#include "tests/support/file_faults.h"

namespace nutra::test {
namespace {

using Categories = std::vector<std::pair<std::string, std::string>>;

// Each pair is a file name without .DAT and the name shown on the screen. Their order gives the
// category numbers, so 1 opens FRUITS.DAT and 2 VEGGIES.DAT.
const Categories kThree = {
    {"FRUITS", "FRUIT"}, {"VEGGIES", "VEGETABLES"}, {"MEATS", "MEAT AND FISH"}};

// Numbers below 10 get a leading zero, as in CAT01 and CATEGORY 01, and the number in a name
// equals its place in the list.
Categories Numbered(int n) {
  Categories c;
  for (int i = 1; i <= n; ++i) {
    std::string num = (i < 10 ? "0" : "") + std::to_string(i);
    c.push_back({"CAT" + num, "CATEGORY " + num});
  }
  return c;
}

std::string Row(const Screen& s, int row) {
  return s.RowTrimmed(row);
}
// Columns count from 1 as on the screen, substr from 0. The row is not trimmed, so an empty cell
// compares equal to a run of blanks.
std::string Text(const Screen& s, int row, int col, int n) {
  return s.RowText(row).substr(static_cast<size_t>(col - 1), static_cast<size_t>(n));
}

// The screens the program showed while waiting for each key.
HeadlessRun& RunRecorded(PantryInstallation& inst, std::string_view keys) {
  // Recording is switched on between Prepare and Start, so frame 0 is the menu before the first
  // key and frame i the screen after i keys. With the final wait, when the keys have run out, n
  // keys give n + 1 frames; the frame indices in the tests below are counted that way.
  HeadlessRun& run = inst.Prepare(keys);
  run.console.recordFrames = true;
  inst.Start();
  return run;
}

std::vector<std::string> FoodDirectoryNames(const PantryInstallation& inst) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(inst.Food("")))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void ExpectListLegend(const Screen& s, const std::string& title, int titleCol, int titleBg) {
  EXPECT_EQ(Row(s, 2), " <A>bort entry, or show <N>ext/<P>revious page of Foods") << ScreenDump(s);
  // Columns 3, 26 and 33 are the key letters A, N and P, in colour 2; the bracket beside the A has
  // colour 7.
  for (int col : {3, 26, 33}) EXPECT_EQ(s.At(2, col).fg, 2) << col;
  EXPECT_EQ(s.At(2, 4).fg, 7);
  EXPECT_EQ(Text(s, 1, titleCol, static_cast<int>(title.size())), title);
  EXPECT_EQ(s.At(1, titleCol).bg, titleBg);
}

// ---- The category list ----

TEST(CategoryListTest, ThirtyCategoriesPageByTwentySix) {
  PantryInstallation inst;
  inst.WriteCategories(Numbered(30));
  HeadlessRun& run = RunRecorded(inst, "1NnP");
  const auto& f = run.console.frames();
  ASSERT_EQ(f.size(), 5u);
  ExpectListLegend(f[1], "Modify a food ", 25, 1);
  EXPECT_EQ(Row(f[1], 5), "Enter category number:");
  // Rows 10 to 23 in two columns hold 28 names, numbered across: 1 and 2 share row 10, 27 and 28
  // row 23. A page step is 26, though, so neighbouring pages overlap.
  EXPECT_EQ(Text(f[1], 10, 1, 15), "  1 CATEGORY 01");
  EXPECT_EQ(Text(f[1], 10, 40, 15), "  2 CATEGORY 02");
  EXPECT_EQ(Text(f[1], 23, 1, 15), " 27 CATEGORY 27");
  EXPECT_EQ(Text(f[1], 23, 40, 15), " 28 CATEGORY 28");
  // "N" shows 4 to 30 (27 pulled back to 30 - 26); "n" does the same at once.
  for (int i : {2, 3}) {
    EXPECT_EQ(Text(f[i], 10, 1, 15), "  4 CATEGORY 04") << ScreenDump(f[i]);
    EXPECT_EQ(Text(f[i], 23, 1, 15), " 30 CATEGORY 30");
    // 4 to 30 are 27 names, one short of a full page, so the last cell at the right must be blank
    // and not left over from the page before.
    EXPECT_EQ(Text(f[i], 23, 40, 39), std::string(39, ' '));
  }
  EXPECT_EQ(Text(run.screen(), 10, 1, 15), "  1 CATEGORY 01");
  EXPECT_EQ(Text(run.screen(), 23, 40, 15), " 28 CATEGORY 28");
}

TEST(CategoryListTest, EmptyDirectoryAcceptsNoNumber) {
  PantryInstallation inst;
  inst.WriteCategories({});
  HeadlessRun& run = RunRecorded(inst, "11{ENTER}0{ENTER}{ENTER}");
  const auto& f = run.console.frames();
  ASSERT_TRUE(run.result.exhausted);
  // Six keys give seven frames. Frame 5 is the one after 0 was entered, with just the closing
  // Enter still to come.
  ASSERT_EQ(f.size(), 7u);
  // Still in the list after 1 and 0 were refused; Enter leaves it.
  EXPECT_EQ(Row(f[5], 5), "Enter category number:");
  for (int row = 10; row <= 23; ++row) EXPECT_EQ(Row(f[5], row), "");
  EXPECT_EQ(run.Row(7), "What do you want to do?");
}

TEST(CategoryListTest, OutOfRangeAndNonWholeEntriesAreAskedAgain) {
  PantryInstallation inst;
  inst.WriteCategories(kThree);
  inst.WriteFoodFile("VEGGIES.DAT", FoodFileBytes({FoodBytes("CARROT")}));
  // 4 is beyond the list, .5 and 0 are no category; 2 opens VEGGIES, whose list refuses 2.5.
  HeadlessRun& run = inst.Run("14{ENTER}.5{ENTER}0{ENTER}2{ENTER}2.5{ENTER}");
  ASSERT_TRUE(run.result.exhausted);
  EXPECT_EQ(run.Text(10, 1, 10), "  2 CARROT") << run.Dump();
  // The title at column 40 in colour 7 marks the food list; the category list has it at column 25
  // in colour 1. So 2.5 was refused inside VEGGIES, neither taken as 2 nor thrown back to the list
  // before.
  EXPECT_EQ(run.Text(1, 40, 14), "Modify a food ");
  EXPECT_EQ(run.screen().At(1, 40).bg, 7);  // Reverse
}

// ---- Adding a category ----

TEST(AddCategoryTest, NewCategoryRecordHeaderAndEmptyFoodFile) {
  PantryInstallation inst;
  inst.WriteCategories(kThree);
  for (const char* file : {"FRUITS.DAT", "VEGGIES.DAT", "MEATS.DAT"})
    inst.WriteFoodFile(file, FoodFileBytes({}));
  std::string before = inst.Catty();
  HeadlessRun& run = RunRecorded(inst, "5{ENTER}dairy{ENTER}milk{ENTER}5");
  ASSERT_TRUE(run.result.exhausted);
  std::string catty = inst.Catty();
  // Five records of 36 bytes: the header and four categories. The header's count includes itself,
  // so it reads 5. A record is 8 bytes of file name, 26 of display name and a line end, and the
  // typed small letters are stored as capitals.
  ASSERT_EQ(catty.size(), 5u * 36);
  EXPECT_EQ(RecordOf(catty, 36, 1), Pad(" 5", 8) + before.substr(8, 28));
  EXPECT_EQ(RecordOf(catty, 36, 5), "MILK    DAIRY                     \r\n");
  EXPECT_EQ(catty.substr(36, 3 * 36), before.substr(36, 3 * 36));
  std::string food = inst.FoodFile("MILK.DAT");
  // An empty food file is its header record alone, 132 bytes, and the count of 1 is that record
  // itself.
  ASSERT_EQ(food.size(), 132u);
  EXPECT_EQ(food.substr(0, 30), Pad(" 1", 30));
  EXPECT_EQ(food.substr(31, 14), "VERSION 1.1A  ");
  EXPECT_EQ(food.substr(130, 2), "\r\n");
  // The prompts and their reverse boxes while typing.
  const auto& f = run.console.frames();
  EXPECT_EQ(Row(f[2], 1), "");  // the title is gone
  EXPECT_EQ(Text(f[2], 2, 1, 40), "What is the display name? max 26 letters");
  EXPECT_EQ(f[2].At(2, 41).bg, 7);
  EXPECT_EQ(f[2].At(2, 66).bg, 7);
  EXPECT_EQ(Text(f[2], 10, 1, 9), "  1 FRUIT");  // the names stay below
  EXPECT_EQ(Text(f[8], 3, 1, 48), "What file name do you want to use? max 8 letters");
  EXPECT_EQ(f[8].At(3, 49).bg, 7);
  // Shown at once as the last entry of the list, without reloading.
  EXPECT_EQ(run.Text(11, 40, 9), "  4 DAIRY");
  EXPECT_TRUE(CheckInstallation(inst.path()).ok());
}

TEST(AddCategoryTest, FullLengthEntriesEndWithoutEnterAndTheNextKeyIsLost) {
  PantryInstallation inst;
  inst.WriteCategories(kThree);
  // The 26th letter ends the display name and the eighth the file name, so the ! after each is
  // swallowed and no Enter is needed. Both fields are then full, with no blank between them: they
  // are told apart by position.
  inst.Run("5{ENTER}abcdefghijklmnopqrstuvwxyz!alphabet!");
  EXPECT_EQ(RecordOf(inst.Catty(), 36, 5), "ALPHABETABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n");
  EXPECT_EQ(inst.FoodFile("ALPHABET.DAT").size(), 132u);
}

TEST(AddCategoryTest, RefusedNamesAskAgainAndWriteNothing) {
  struct Case {
    const char* what;
    const char* keys;  // after "5{ENTER}"; each refusal is followed by an empty entry
    const char* message;
  };
  const Case cases[] = {
      {"display name in use", "fruit{ENTER}x{ENTER}", "That name already in use"},
      {"same name but blanks", "fruit   {ENTER}x{ENTER}", "That name already in use"},
      {"file name in use", "DAIRY{ENTER}fruits{ENTER}x{ENTER}", "That name already in use"},
      {"blank in file name", "DAIRY{ENTER}my milk{ENTER}{ENTER}", nullptr},
      {"point", "DAIRY{ENTER}..{ENTER}x{ENTER}", "File names take letters"},
      {"backslash", "DAIRY{ENTER}..\\CAT{ENTER}x{ENTER}", "File names take letters"},
      {"slash", "DAIRY{ENTER}A/B{ENTER}x{ENTER}", "File names take letters"},
      {"drive", "DAIRY{ENTER}C:MILK{ENTER}x{ENTER}", "File names take letters"},
      {"star", "DAIRY{ENTER}MI*K{ENTER}x{ENTER}", "File names take letters"},
      {"existing unlisted file", "DAIRY{ENTER}orphan{ENTER}x{ENTER}",
       "A file ORPHAN.DAT already exists"},
  };
  for (const Case& c : cases) {
    PantryInstallation inst;
    inst.WriteCategories(kThree);
    // ORPHAN.DAT is in the directory of food files but in no category, and its content is no food
    // file. It must come through each case untouched, also the one that asks for its name.
    inst.WriteFoodFile("ORPHAN.DAT", "keep me");
    std::string before = inst.Catty();
    std::vector<std::string> files = FoodDirectoryNames(inst);
    HeadlessRun& run = RunRecorded(inst, std::string("5{ENTER}") + c.keys);
    ASSERT_TRUE(run.result.exhausted) << c.what;
    // The message on row 4 was shown, then cleared, and the menu came back.
    bool shown = false;
    // The message is gone by the last screen, so the recorded frames are searched. The test of
    // c.message comes first because find must not be given a null pointer.
    for (const Screen& s : run.console.frames())
      shown = shown || (c.message && Row(s, 4).find(c.message) == 0);
    // "No spaces " stands there for a short pause only.
    EXPECT_TRUE(c.message ? shown : run.console.pausedMs() > 0) << c.what;
    EXPECT_EQ(run.console.beeps(), 1) << c.what;
    EXPECT_EQ(run.Row(7), "What do you want to do?") << c.what << "\n" << run.Dump();
    EXPECT_EQ(inst.Catty(), before) << c.what;
    EXPECT_EQ(FoodDirectoryNames(inst), files) << c.what;
    EXPECT_EQ(inst.FoodFile("ORPHAN.DAT"), "keep me");
  }
}

TEST(AddCategoryTest, RefusalShowsPressAnyKeyOnTheSameRowThenClearsIt) {
  PantryInstallation inst;
  inst.WriteCategories(kThree);
  HeadlessRun& run = RunRecorded(inst, "5{ENTER}fruit{ENTER}xdairy{ENTER}");
  const auto& f = run.console.frames();
  ASSERT_GE(f.size(), 9u);
  // Frame 8 is the screen after fruit and Enter. The x that follows answers the request for a key;
  // dairy is then accepted as a fresh display name, which the prompt for the file name shows.
  EXPECT_EQ(Row(f[8], 4), "That name already in usePress any key");
  EXPECT_EQ(Row(run.screen(), 4), "");
  EXPECT_EQ(Text(run.screen(), 3, 1, 34), "What file name do you want to use?");
}

TEST(AddCategoryTest, NoFileCategoryIsListedWithoutAFile) {
  PantryInstallation inst;
  inst.WriteCategories(kThree);
  std::vector<std::string> files = FoodDirectoryNames(inst);
  // Added, then chosen in "Add a food": the locator's dialogue, Escape, the notice.
  HeadlessRun& run = RunRecorded(inst, "5{ENTER}EXTRAS{ENTER}no-file{ENTER}24{ENTER}{ESC}");
  // Three categories are there already, so the new one is number 4, which the keys 2 and 4 then
  // choose. NO-FILE is stored like a file name, yet no file is made for it.
  EXPECT_EQ(RecordOf(inst.Catty(), 36, 5), "NO-FILE EXTRAS                    \r\n");
  EXPECT_EQ(FoodDirectoryNames(inst), files);
  ASSERT_TRUE(run.result.exhausted);
  EXPECT_EQ(run.Row(1), "Could not find category NO-FILE.DAT so aborting this segment.");
  EXPECT_EQ(run.Row(2), "Press any key");
  bool dialogue = false;
  for (const Screen& s : run.console.frames())
    dialogue =
        dialogue || Row(s, 2) == "NO-FILE.DAT, the program to Add a food is not on this disk";
  EXPECT_TRUE(dialogue);
}

TEST(AddCategoryTest, FiftyCategoriesAreTheMost) {
  PantryInstallation inst;
  inst.WriteCategories(Numbered(50));
  std::string before = inst.Catty();
  HeadlessRun& run = inst.Run("5{ENTER}");
  ASSERT_TRUE(run.result.exhausted);
  EXPECT_EQ(run.Row(4).find("There are 50 categories, no more can be added"), 0u) << run.Dump();
  EXPECT_EQ(inst.Catty(), before);
  // Forty-nine leave room for one more.
  PantryInstallation room;
  room.WriteCategories(Numbered(49));
  room.Run("5{ENTER}LAST ONE{ENTER}LAST{ENTER}");
  // The fiftieth category is record 51, since record 1 is the header, and the count of 51 includes
  // that header.
  EXPECT_EQ(RecordOf(room.Catty(), 36, 51), "LAST    LAST ONE                  \r\n");
  EXPECT_EQ(room.Catty().substr(0, 8), " 51     ");
}

TEST(AddCategoryTest, IncompatibleDirectoryFoundWhenAddingWritesNothing) {
  PantryInstallation inst;
  inst.WriteCategories(kThree);
  HeadlessRun& run = inst.Prepare("5{ENTER}DAIRY{ENTER}MILK{ENTER}");
  // The program starts with a directory it accepts and meets this other version later, so the
  // refusal shows that the version is checked again before anything is written. The lambda below
  // holds other and inst by reference; both outlive Start.
  std::string other = CategoryFileBytes(kThree, "VERSION 3.0");
  // The directory is replaced by one of another version while the names are typed.
  run.console.onKeyWait = [&](const Screen&, size_t i) {
    if (i == 2) inst.WriteCategoryBytes(other);
  };
  inst.Start();
  ASSERT_TRUE(run.result.exhausted);
  EXPECT_EQ(run.Row(4), "INCOMPATIBLE VERSION OF food dir DATA FILE") << run.Dump();
  EXPECT_EQ(run.Row(5), "Press any key");
  EXPECT_EQ(inst.Catty(), other);
  EXPECT_FALSE(std::filesystem::exists(inst.Food("MILK.DAT")));
}

// Every write of the operation in turn fails (as if the program were stopped there): each file
// still parses, nothing stored is lost, and the complete run gives the full result.
TEST(AddCategoryTest, StoppedAtAnyWriteLosesNothing) {
  for (const char* file : {"MILK", "NO-FILE"}) {
    const long points = ForEachWritePoint([&](long k) {
      bool fired = false;
      // ASSERT macros return from the function they stand in, which must return void. This inner
      // lambda gives them one, while the outer lambda hands back fired, which tells
      // ForEachWritePoint whether k still met a write.
      [&] {
        PantryInstallation inst;
        inst.WriteCategories(kThree);
        inst.WriteFoodFile("FRUITS.DAT", FoodFileBytes({FoodBytes("APPLE")}));
        inst.WriteFoodFile("VEGGIES.DAT", FoodFileBytes({}));
        inst.WriteFoodFile("MEATS.DAT", FoodFileBytes({FoodBytes("BEEF")}));
        // The contents before the run are the yardstick: after a stop the new category may be
        // there or not, but the installation must parse and MissingItems must find nothing old
        // gone.
        InstallationContents before = CheckInstallation(inst.path());
        ASSERT_TRUE(before.ok());
        HeadlessRun& run = inst.Prepare(std::string("5{ENTER}DAIRY{ENTER}") + file + "{ENTER}");
        test::InjectFault(run.files, FileSystem::FaultOp::kWrite, k, FileError::kDiskFull, true);
        inst.Start();
        fired = FaultFired(run.files);
        InstallationContents after = CheckInstallation(inst.path());
        EXPECT_TRUE(after.ok()) << file << " k=" << k << ": "
                                << (after.ok() ? "" : after.problems[0]);
        EXPECT_TRUE(MissingItems(before, after).empty()) << file << " k=" << k;
        if (!fired) {  // no write failed: the category is complete
          EXPECT_TRUE(run.result.exhausted) << file;
          EXPECT_EQ(inst.Catty().substr(0, 8), " 5      ");
          return;
        }
        ASSERT_TRUE(run.result.ended);
        EXPECT_EQ(run.result.end.status, kExitFailure);
      }();
      return fired;
    });
    // MILK also gets a food file, NO-FILE none, which accounts for the one write fewer. A
    // different number here means the sequence of writes has changed.
    EXPECT_EQ(points, std::string(file) == "MILK" ? 3 : 2) << file;
  }
}

// ---- The food list and opening food files ----

TEST(FoodListTest, ThirtyNineFoodsPageByTwentySix) {
  PantryInstallation inst;
  inst.WriteCategories(kThree);
  inst.WriteFoodFile("FRUITS.DAT", FoodFileBytes(NumberedFoods("FOOD ", 39)));
  HeadlessRun& run = RunRecorded(inst, "11{ENTER}NPgos{ENTER}");
  const auto& f = run.console.frames();
  ASSERT_EQ(f.size(), 10u);
  // Foods go by record number. Record 1 is the header, so the 39 foods are 2 to 40 and the first
  // page holds 2 to 29. Frame 3 follows the keys 1, 1 and Enter.
  const Screen& first = f[3];
  ExpectListLegend(first, "Modify a food ", 40, 7);
  EXPECT_EQ(Row(first, 5), "Enter number");
  EXPECT_EQ(Text(first, 10, 1, 11), "  2 FOOD 01");
  EXPECT_EQ(Text(first, 10, 40, 11), "  3 FOOD 02");
  EXPECT_EQ(Text(first, 23, 1, 11), " 28 FOOD 27");
  EXPECT_EQ(Text(first, 23, 40, 11), " 29 FOOD 28");
  // "N": 28 is pulled back to 40 - 26.
  EXPECT_EQ(Text(f[4], 10, 1, 11), " 14 FOOD 13");
  EXPECT_EQ(Text(f[4], 23, 1, 11), " 40 FOOD 39");
  EXPECT_EQ(Text(f[4], 23, 40, 39), std::string(39, ' '));
  EXPECT_EQ(Text(f[5], 10, 1, 11), "  2 FOOD 01");
  // G, O and S keep the list as it is.
  for (int i : {6, 7, 8}) EXPECT_EQ(f[i], f[5]);
  // Enter left the list: back at the menu, nothing written.
  EXPECT_EQ(run.Row(7), "What do you want to do?");
  EXPECT_EQ(inst.FoodFile("FRUITS.DAT"), FoodFileBytes(NumberedFoods("FOOD ", 39)));
}

TEST(FoodListTest, NamesAreReadWithTheirCategoryShown) {
  PantryInstallation inst;
  inst.WriteCategories(kThree);
  inst.WriteFoodFile("FRUITS.DAT", FoodFileBytes({FoodBytes("APPLE")}));
  HeadlessRun& run = RunRecorded(inst, "11{ENTER}");
  ASSERT_TRUE(run.result.exhausted);
  const auto& f = run.console.frames();
  // The file is read between the lists; the screen that says so is cleared by the food list.
  EXPECT_EQ(Text(f.back(), 10, 1, 9), "  2 APPLE");
  // Row 11 held the third category, MEAT AND FISH, in the list before; blank now, it shows that
  // nothing of that list remains under the single food.
  EXPECT_EQ(Row(f.back(), 11), "");
}

TEST(FoodListTest, EmptyFileRefusesEveryNumber) {
  PantryInstallation inst;
  inst.WriteCategories(kThree);
  inst.WriteFoodFile("VEGGIES.DAT", FoodFileBytes({}));
  // 2 would be the first food and 1 is the header record, so both are refused; A then goes back to
  // the menu. The last frame but one is the list as it stood before A.
  HeadlessRun& run = RunRecorded(inst, "12{ENTER}2{ENTER}1{ENTER}A");
  const auto& f = run.console.frames();
  ASSERT_TRUE(run.result.exhausted);
  EXPECT_EQ(Row(f[f.size() - 2], 5), "Enter number");
  EXPECT_EQ(run.Row(7), "What do you want to do?");
}

TEST(FoodListTest, HeaderCountReadsWithItsBlanksIgnored) {
  // "25  0" counts 250 records (the blanks are ignored), so food 250 can be chosen.
  PantryInstallation inst;
  inst.WriteCategories(kThree);
  // 249 foods and the header make 250 records, so the count agrees with the file, and number 250
  // is F249, the last food.
  std::vector<std::string> foods = NumberedFoods("F", 249);
  std::string bytes = FoodHeader("25  0");
  for (const std::string& r : foods) bytes += r;
  inst.WriteFoodFile("FRUITS.DAT", bytes);
  HeadlessRun& run = inst.Run("11{ENTER}250{ENTER}");
  ASSERT_TRUE(run.result.exhausted);
  EXPECT_EQ(run.Text(1, 39, 32), "|F249                          |") << run.Dump();
}

TEST(FoodListTest, HeaderClaimingMoreRecordsThanTheFileHoldsIsReadOnly) {
  PantryInstallation inst;
  inst.WriteCategories(kThree);
  std::string bytes = FoodFileBytes(NumberedFoods("F", 4));
  // Thirty bytes replace thirty, so the records behind stay in place. The header now claims 20
  // while the file holds 5: itself and four foods.
  bytes.replace(0, 30, Pad(" 20", 30));
  inst.WriteFoodFile("FRUITS.DAT", bytes);
  // Add a food: told about the damage, back to the menu; Modify likewise.
  for (const char* keys : {"21{ENTER}", "11{ENTER}"}) {
    HeadlessRun& run = inst.Run(keys);
    ASSERT_TRUE(run.result.exhausted);
    EXPECT_EQ(run.Row(1), "FRUITS.DAT is damaged: its header counts 20 records, the file holds 5.")
        << run.Dump();
    EXPECT_EQ(run.Row(3),
              "The foods that are there are listed; nothing will be written to this file.");
    inst.Run(std::string(keys) + "x");
    EXPECT_EQ(inst.last().Row(7), "What do you want to do?");
  }
  // Copying from it lists the four foods that are there.
  HeadlessRun& copy = inst.Run("31{ENTER}x");
  // The x dismisses the notice, and the list ends with number 5 where the file does; row 12 would
  // hold 6 and 7 if the header's 20 were believed.
  EXPECT_EQ(copy.Text(10, 1, 7), "  2 F01");
  EXPECT_EQ(copy.Text(11, 40, 7), "  5 F04");
  EXPECT_EQ(copy.Row(12), "");
  EXPECT_EQ(inst.FoodFile("FRUITS.DAT"), bytes);
}

TEST(FoodListTest, NotCompatibleFilesShowTheMessageScreen) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"other version", FoodFileBytes({FoodBytes("APPLE")}, "VERSION 2.0")},
      {"no point", FoodFileBytes({FoodBytes("APPLE")}, "VERSION 1")},
      {"too short for a header", "short"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    for (const char* choice : {"1", "2", "3"}) {
      PantryInstallation inst;
      inst.WriteCategories(kThree);
      inst.WriteFoodFile("FRUITS.DAT", c.bytes);
      HeadlessRun& run = RunRecorded(inst, std::string(choice) + "1{ENTER}x");
      ASSERT_TRUE(run.result.exhausted) << c.what;
      const auto& f = run.console.frames();
      const Screen& s = f[f.size() - 2];
      EXPECT_EQ(Row(s, 1), "This food category is not a current and compatible version.") << c.what;
      EXPECT_EQ(Row(s, 2), "");
      EXPECT_EQ(Row(s, 3), "Aborting this section");
      EXPECT_EQ(Row(s, 4), "Press any key");
      EXPECT_EQ(run.Row(7), "What do you want to do?") << c.what << choice;
      // Even the short and the empty file keep their bytes: no header is written into them.
      EXPECT_EQ(inst.FoodFile("FRUITS.DAT"), c.bytes) << c.what;
    }
  }
}

TEST(FoodListTest, MissingFileGivesTheDialogueThenTheNotice) {
  PantryInstallation inst;
  inst.WriteCategories(kThree);
  for (const char* choice : {"1", "2", "3", "4"}) {
    HeadlessRun& run = RunRecorded(inst, std::string(choice) + "1{ENTER}{ESC}x");
    ASSERT_TRUE(run.result.exhausted);
    const auto& f = run.console.frames();
    ASSERT_GE(f.size(), 4u);
    // Frame 3 follows the choice, 1 and Enter, and frame 4 the Escape. Just the start of the row
    // is compared, as the rest names the section chosen.
    EXPECT_EQ(Row(f[3], 2).find("FRUITS.DAT, the program to "), 0u) << ScreenDump(f[3]);
    EXPECT_EQ(Row(f[4], 1), "Could not find category FRUITS.DAT so aborting this segment.");
    EXPECT_EQ(Row(f[4], 2), "Press any key");
    EXPECT_EQ(run.Row(7), "What do you want to do?");
    EXPECT_FALSE(std::filesystem::exists(inst.Food("FRUITS.DAT")));
  }
}

}  // namespace
}  // namespace nutra::test

namespace nutra::test {
namespace {

TEST(FoodListTest, StoredFileNameLeadingOutOfTheFoodDirectoryIsNotOpened) {
  PantryInstallation inst;
  inst.WriteCategories({{"..\\OUT", "ESCAPE"}, {"A/B", "SLASHED"}});
  // This is a well-formed food file in the installation's own directory, so following the stored
  // name to it would bring up its food and not the notice.
  WriteFile(inst.path() + "/OUT.DAT", FoodFileBytes({FoodBytes("OUTSIDE")}));
  std::string outside = ReadFile(inst.path() + "/OUT.DAT");
  for (const char* keys : {"21{ENTER}", "22{ENTER}", "41{ENTER}"}) {
    // No Escape is among the keys: the notice comes straight away, without the dialogue that a
    // plainly missing file brings first.
    HeadlessRun& run = inst.Run(keys);
    ASSERT_TRUE(run.result.exhausted);
    EXPECT_EQ(run.Row(1).find("Could not find category "), 0u) << run.Dump();
    EXPECT_EQ(run.Row(2), "Press any key");
  }
  EXPECT_EQ(ReadFile(inst.path() + "/OUT.DAT"), outside);
}

}  // namespace
}  // namespace nutra::test
