// Main menu choice 7: a recipe built from foods of the database, divided down to one serving
// and stored as a new food of the personal category PERSITM.
#include <gtest/gtest.h>

#include "base/numbers.h"
#include "common/console.h"
#include "pantry/pantry_state.h"
#include "pantry/recipe_builder.h"
#include "tests/pantry/lookup_fixture.h"
#include "tests/support/file_faults.h"

namespace nutra::test {
namespace {

// Categories 1 DAIRY, 2 FRUITS, 3 BAKING and 4 the personal category.
void WriteKitchen(const TempDir& dir, const std::vector<std::string>& personalFoods = {}) {
  WriteFoodInstallation(
      dir, {{"DAIRY",
             "DAIRY AND EGG PRODUCTS",
             {FoodBytesWith("MILK", {{4, "200.5"}}), FoodBytesWith("CREAM", {{4, "67.18"}})}},
            {"FRUITS", "FRUITS", {FoodBytesWith("APPLE")}},
            {"BAKING",
             "BAKING",
             {FoodBytesWith("FLOUR", {{4, "400"}}), FoodBytesWith("EGGS", {{4, "70"}})}},
            {"PERSITM", "PERSONAL ITEMS", personalFoods}});
}

std::string Personal(const TempDir& dir) {
  return ReadFile(dir / "FOOD/PERSITM.DAT");
}

// Flour from category 3, milk from 1 and eggs from 3, then END.
const std::string kThreeIngredients =
    "7FLOUR{ENTER}3{ENTER}milk{ENTER}1{ENTER}EGGS{ENTER}3{ENTER}END{ENTER}";
// One serving of the food of that number, and the key after the result screen.
std::string Pick(int food, const std::string& amount = "1") {
  return std::to_string(food) + "{ENTER}" + amount + "{ENTER}x";
}
// The answers to the naming questions.
std::string Name(const std::string& name, const std::string& servings, const std::string& items,
                 const std::string& type) {
  return name + "{ENTER}" + servings + "{ENTER}" + items + "{ENTER}" + type + "{ENTER}";
}
// Milk (200.5 calories) and 1.5 servings of cream (67.18) make 301.27 calories; two servings.
const std::string kCakeKeys = "7MILK{ENTER}1{ENTER}CREAM{ENTER}1{ENTER}END{ENTER}x" + Pick(2) +
                              Pick(3, "1.5") + Name("CAKE", "2", "1", "13") + "x";

TEST(RecipeBuilder, EndOrEmptyAsFirstNameLeaves) {
  TempDir dir;
  WriteKitchen(dir);
  for (const char* keys : {"7END{ENTER}", "7end{ENTER}", "7{ENTER}"}) {
    PantryRun run(dir, keys);
    ASSERT_TRUE(run.h.result.exhausted) << keys;
    EXPECT_EQ(run.Row(7), "What do you want to do?") << keys;
  }
}

TEST(RecipeBuilder, EntryScreen) {
  TempDir dir;
  WriteKitchen(dir);
  PantryRun run(dir, "7");
  EXPECT_EQ(run.Row(1), "NUTRALOG VERSION 1.1A");
  EXPECT_TRUE(Colored(run.At(1, 1), kBanner));
  EXPECT_EQ(run.Row(4), "Enter  END  when Done, <CR> to review your entries");
  EXPECT_TRUE(Colored(run.At(4, 8), kReverse));
  EXPECT_TRUE(Colored(run.At(4, 24), kReverse));
  EXPECT_EQ(run.Text(5, 1, 13), "Name of Item ");
  EXPECT_TRUE(Colored(run.At(5, 1), kReverse));
  EXPECT_EQ(run.Text(5, 50, 8), "Category");
  EXPECT_EQ(run.Text(10, 1, 26), "  1 DAIRY AND EGG PRODUCTS");
  EXPECT_EQ(run.Text(10, 40, 10), "  2 FRUITS");
  EXPECT_EQ(run.h.screen().col(), 15);
  // The category question over the same page.
  PantryRun asked(dir, "7FLOUR{ENTER}");
  EXPECT_EQ(asked.Row(2), " <A>bort entry, or show <N>ext/<P>revious page of Foods Categories");
  for (int col : {3, 26, 33}) EXPECT_TRUE(Colored(asked.At(2, col), kHotKey)) << col;
  EXPECT_EQ(asked.Text(1, 25, 15), "Build a recipe ");
  EXPECT_EQ(asked.Row(5), "Enter category number:");
  EXPECT_EQ(asked.Row(4), "");
  EXPECT_EQ(asked.Text(10, 1, 26), "  1 DAIRY AND EGG PRODUCTS");
}

TEST(RecipeBuilder, ReviewAndSearchOrder) {
  TempDir dir;
  WriteKitchen(dir);
  PantryRun review(dir, kThreeIngredients);
  EXPECT_EQ(review.Row(1), "These foods will be searched for. HIT ANY KEY.");
  EXPECT_EQ(review.Row(6), "  1 FLOUR" + std::string(30, ' ') + "  2 MILK");
  EXPECT_EQ(review.Row(7), "  3 EGGS");
  // Category 1 first (for MILK), then category 3 twice (FLOUR, then EGGS).
  PantryRun first(dir, kThreeIngredients + "x");
  EXPECT_EQ(first.Text(1, 40, 15), "Build a recipe ");
  EXPECT_EQ(first.Text(10, 1, 8), "  2 MILK");
  PantryRun second(dir, kThreeIngredients + "x" + Pick(2));
  EXPECT_EQ(second.Text(10, 1, 9), "  2 FLOUR");
  PantryRun amount(dir, kThreeIngredients + "x" + Pick(2) + "2{ENTER}");
  EXPECT_EQ(amount.Text(2, 14, 32), "Standard Serving Sizes for FLOUR");
  PantryRun third(dir, kThreeIngredients + "x" + Pick(2) + Pick(2));
  EXPECT_EQ(third.Text(10, 1, 9), "  2 FLOUR");
  EXPECT_EQ(third.Text(10, 40, 8), "  3 EGGS");
  PantryRun naming(dir, kThreeIngredients + "x" + Pick(2) + Pick(2) + Pick(3));
  EXPECT_EQ(naming.Row(1), "What is the name of this food?");
  // The totals of the three: the recipe's totals on the last result screen.
  PantryRun last(dir, kThreeIngredients + "x" + Pick(2) + Pick(2) + "3{ENTER}1{ENTER}");
  EXPECT_EQ(last.Text(6, 55, 9), "   670.50");
}

TEST(RecipeBuilder, EmptyNameReviewsThenGoesOn) {
  TempDir dir;
  WriteKitchen(dir);
  const std::string two = "7FLOUR{ENTER}3{ENTER}MILK{ENTER}1{ENTER}{ENTER}";
  PantryRun review(dir, two);
  EXPECT_EQ(review.Row(1), " Press Any Key to Continue");
  EXPECT_EQ(review.Row(6), "  1 FLOUR" + std::string(30, ' ') + "  2 MILK");
  PantryRun again(dir, two + "x");
  EXPECT_EQ(again.Text(5, 1, 13), "Name of Item ");
  EXPECT_EQ(again.Text(10, 1, 26), "  1 DAIRY AND EGG PRODUCTS");
  PantryRun third(dir, two + "xEGGS{ENTER}3{ENTER}END{ENTER}");
  EXPECT_EQ(third.Row(7), "  3 EGGS");
}

TEST(RecipeBuilder, CategoryQuestionWhileEntering) {
  TempDir dir;
  WriteKitchen(dir);
  // "A" asks the same ingredient's name again; the new name replaces the old one.
  PantryRun replaced(dir, "7FLOUR{ENTER}ASUGAR{ENTER}3{ENTER}END{ENTER}");
  EXPECT_EQ(replaced.Row(6), "  1 SUGAR");
  // An empty entry does the same; a malformed number and an unknown category ask again.
  PantryRun empty(dir, "7FLOUR{ENTER}{ENTER}");
  EXPECT_EQ(empty.Text(5, 1, 13), "Name of Item ");
  for (const char* keys : {"7FLOUR{ENTER}1-{ENTER}", "7FLOUR{ENTER}9{ENTER}"}) {
    PantryRun asked(dir, keys);
    EXPECT_EQ(asked.Row(5), "Enter category number:") << keys;
  }
  PantryRun paged(dir, "7FLOUR{ENTER}1-{ENTER}3{ENTER}END{ENTER}");
  EXPECT_EQ(paged.Row(6), "  1 FLOUR");
}

TEST(RecipeBuilder, CanceledIngredientIsNeverOffered) {
  TempDir dir;
  WriteKitchen(dir);
  const std::string keys = "7canceled{ENTER}1{ENTER}MILK{ENTER}1{ENTER}END{ENTER}x";
  PantryRun list(dir, keys);
  EXPECT_EQ(list.Text(10, 1, 8), "  2 MILK");
  // One food list only (for MILK): then the naming questions, and only MILK in the totals.
  PantryRun naming(dir, keys + Pick(2));
  EXPECT_EQ(naming.Row(1), "What is the name of this food?");
  PantryRun summary(dir, keys + Pick(2) + Name("X", "1", "1", "1"));
  EXPECT_EQ(summary.Text(5, 40, 9), "   200.50");
}

TEST(RecipeBuilder, SecondSearch) {
  TempDir dir;
  WriteKitchen(dir);
  // "A" in MILK's food list: MILK is looked for again after FLOUR.
  const std::string keys = "7FLOUR{ENTER}3{ENTER}MILK{ENTER}1{ENTER}END{ENTER}xA" + Pick(2);
  PantryRun second(dir, keys);
  EXPECT_EQ(second.Text(1, 25, 15), "Build a recipe ");
  EXPECT_TRUE(Colored(second.At(1, 25), kBanner));
  EXPECT_EQ(second.Text(1, 45, 31), "Foods not found in first search");
  EXPECT_TRUE(Colored(second.At(1, 45), kReverse));
  EXPECT_EQ(second.Row(2), " <A>bort entry, or show <N>ext/<P>revious page of Foods");
  EXPECT_EQ(second.Row(3), "looking for MILK");
  EXPECT_TRUE(Colored(second.At(3, 1), kReverse));
  EXPECT_EQ(second.Row(4), "Enter category number:");
  EXPECT_EQ(second.h.screen().col(), 24);
  EXPECT_EQ(second.Text(10, 1, 26), "  1 DAIRY AND EGG PRODUCTS");
  // An unknown category drops MILK silently: the naming follows, with FLOUR only.
  PantryRun dropped(dir, keys + "9{ENTER}" + Name("X", "1", "1", "1"));
  EXPECT_EQ(dropped.Text(5, 40, 9), "   400.00");
  // A category: its food list; "A" there asks for MILK's category again; then MILK is found.
  PantryRun again(dir, keys + "1{ENTER}A");
  EXPECT_EQ(again.Row(3), "looking for MILK");
  PantryRun found(dir, keys + "1{ENTER}A1{ENTER}" + Pick(2) + Name("X", "1", "1", "1"));
  EXPECT_EQ(found.Text(5, 40, 9), "   600.50");
  // "A" at the amount: MILK stays given up, nothing more is asked.
  PantryRun givenUp(dir, keys + "1{ENTER}2{ENTER}A");
  EXPECT_EQ(givenUp.Row(1), "What is the name of this food?");
  // "A" or an empty entry at the category prompt leaves the recipe builder; nothing stored.
  for (const char* leave : {"A", "{ENTER}"}) {
    PantryRun left(dir, keys + leave);
    EXPECT_EQ(left.Row(7), "What do you want to do?") << leave;
  }
  EXPECT_EQ(Personal(dir), FoodFileBytes({}));
}

TEST(RecipeBuilder, UnusableCategoryFileIsLeftOut) {
  // Category 2's file is missing (the disk-swap dialogue is left with "q") or of another
  // version: its notice, then the builder goes on without its ingredients, which are not
  // looked for again; only MILK's calories reach the summary.
  struct Case {
    const char* what;
    bool missing;
    const char* keysToNotice;  // from the end of MILK's result screen to the notice
    const char* notice;
  };
  const std::vector<Case> cases = {
      {"missing", true, "q", "Could not find category GONE.DAT so aborting this segment."},
      {"other version", false, "", "This food category is not a current and compatible version."},
  };
  const std::string firstSearch = "7MILK{ENTER}1{ENTER}X{ENTER}2{ENTER}END{ENTER}x" + Pick(2);
  // MILK given up in the first search and looked for in category 2 in the second.
  const std::string secondSearch = "7MILK{ENTER}1{ENTER}END{ENTER}xA2{ENTER}";
  for (const Case& c : cases) {
    TempDir dir;
    WriteFoodInstallation(dir, {{"DAIRY", "DAIRY", {FoodBytesWith("MILK", {{4, "200.5"}})}},
                                {"GONE", "GONE", {FoodBytesWith("APPLE")}}});
    if (c.missing)
      std::filesystem::remove(dir / "FOOD/GONE.DAT");
    else
      WriteFile(dir / "FOOD/GONE.DAT", FoodFileBytes({FoodBytesWith("APPLE")}, "VERSION 2.0"));
    PantryRun notice(dir, firstSearch + c.keysToNotice);
    EXPECT_EQ(notice.Row(1), c.notice) << c.what << "\n" << notice.h.Dump();
    PantryRun naming(dir, firstSearch + c.keysToNotice + "x");
    EXPECT_EQ(naming.Row(1), "What is the name of this food?") << c.what;
    PantryRun summary(dir, firstSearch + c.keysToNotice + "x" + Name("X", "1", "1", "1"));
    EXPECT_EQ(summary.Text(5, 40, 9), "   200.50") << c.what;

    PantryRun given(dir, secondSearch + c.keysToNotice);
    EXPECT_EQ(given.Row(1), c.notice) << c.what;
    PantryRun after(dir, secondSearch + c.keysToNotice + "x" + Name("X", "1", "1", "1"));
    EXPECT_EQ(after.Text(5, 40, 9), "     0.00") << c.what << "\n" << after.h.Dump();
  }
}

TEST(RecipeBuilder, NamingScreenAndSummary) {
  TempDir dir;
  WriteKitchen(dir);
  const std::string before =
      "7MILK{ENTER}1{ENTER}CREAM{ENTER}1{ENTER}END{ENTER}x" + Pick(2) + Pick(3, "1.5");
  PantryRun naming(dir, before);
  EXPECT_EQ(naming.Row(3), "How many servings will it make?");
  EXPECT_EQ(naming.Row(5), "How many items per serving");
  EXPECT_EQ(naming.Row(7), "What is the serving type");
  for (int col = 1; col <= 30; ++col) EXPECT_TRUE(Colored(naming.At(2, col), kReverse)) << col;
  EXPECT_EQ(naming.Row(10), " 1  Average" + std::string(28, ' ') + " 2 Cup");
  EXPECT_EQ(naming.Row(14), " 9  Pat" + std::string(32, ' ') + " 10 Pie");
  EXPECT_EQ(naming.Row(21), " 23 Wine Glass");
  PantryRun boxes(dir, before + "CAKE{ENTER}2{ENTER}1{ENTER}");
  EXPECT_TRUE(Colored(boxes.At(8, 2), kReverse));
  EXPECT_FALSE(Colored(boxes.At(8, 3), kReverse));

  PantryRun summary(dir, kCakeKeys.substr(0, kCakeKeys.size() - 1));  // up to the summary
  EXPECT_EQ(summary.Row(1), "Name----------------------  CAKE");
  EXPECT_EQ(summary.Row(2), "Calories per ounce  120.5" + std::string(14, ' ') + "TOTALS");
  EXPECT_EQ(summary.Text(3, 1, 26), "Ounces per serving -------");
  EXPECT_EQ(summary.Text(3, 40, 9), "     1.25");
  EXPECT_EQ(summary.Text(4, 40, 9), "    35.37");
  EXPECT_EQ(summary.Text(5, 40, 9), "   150.63");  // 301.27 / 2 = 150.635, cut down
  EXPECT_EQ(summary.Text(21, 1, 27), "VIT. D -----------------(IU");
  EXPECT_EQ(summary.Row(22), "Units per Serving----------            1");
  EXPECT_EQ(summary.Row(23), "Code for serving ,0 for help           Slice");
  EXPECT_EQ(summary.Row(24), "Press Any Key to Continue");
}

TEST(RecipeBuilder, ServingsOfZeroCountAsOne) {
  TempDir dir;
  WriteKitchen(dir);
  const std::string before =
      "7MILK{ENTER}1{ENTER}CREAM{ENTER}1{ENTER}END{ENTER}x" + Pick(2) + Pick(3, "1.5");
  // A hot key letter ends the entry by itself.
  for (const char* servings : {"0{ENTER}", "{ENTER}", "A"}) {
    PantryRun summary(dir, before + "CAKE{ENTER}" + servings + "1{ENTER}1{ENTER}");
    EXPECT_EQ(summary.Text(5, 40, 9), "   301.27") << servings;
  }
}

TEST(RecipeBuilder, TwoHundredIngredientsAtMost) {
  TempDir dir;
  WriteKitchen(dir);
  std::string keys = "7";
  for (int i = 0; i < 200; ++i) keys += "X{ENTER}2{ENTER}";
  PantryRun full(dir, keys + "ONE MORE{ENTER}");
  EXPECT_EQ(full.Row(1), "A recipe holds at most 200 ingredients: this one is left out.");
  PantryRun review(dir, keys + "ONE MORE{ENTER}x");
  EXPECT_EQ(review.Row(1), "These foods will be searched for. HIT ANY KEY.");
  EXPECT_EQ(review.Row(23), "199 X" + std::string(34, ' ') + "200 X");
}

TEST(StoreRecipe, StoresTheRecipeAsTheNextPersonalFood) {
  TempDir dir;
  std::vector<std::string> four = {FoodBytesWith("A"), FoodBytesWith("B"), FoodBytesWith("C"),
                                   FoodBytesWith("D")};
  WriteKitchen(dir, four);
  PantryRun run(dir, kCakeKeys + "y");
  ASSERT_TRUE(run.h.result.exhausted);
  EXPECT_EQ(run.Row(7), "What do you want to do?");
  std::string file = Personal(dir);
  ASSERT_EQ(file.size(), 6u * 132u);
  EXPECT_EQ(RecordOf(file, 132, 1),
            Pad(" 6", 30) + " " + Pad("VERSION 1.1A", 14) + std::string(85, ' ') + "\r\n");
  std::string expected = Pad("CAKE", 30) + " 1.25" + " 35.3" + " 150.";
  for (int i = 5; i <= 20; ++i) expected += " 1.25";
  EXPECT_EQ(RecordOf(file, 132, 6), expected + "1  13\r\n");
  EXPECT_EQ(ReadNumber(FieldOf(RecordOf(file, 132, 6), 4)), 150);
  EXPECT_EQ(file.substr(0, 132 * 5).substr(132), FoodFileBytes(four).substr(132));
}

TEST(StoreRecipe, FieldsTwentyOneAndTwentyTwo) {
  struct Case {
    const char* name;
    const char* items;
    const char* type;
    const char* storedName;
    const char* field21;
    const char* field22;
  };
  for (const Case& c :
       {Case{"PIE", "0", "0", "PIE", "1  ", "1 "}, Case{"PIE", "", "", "PIE", "1  ", "1 "},
        Case{"", "12", "123", "", "12 ", "12"}, Case{"PIE", "3", "5", "PIE", "3  ", "5 "}}) {
    TempDir dir;
    WriteKitchen(dir);
    PantryRun run(dir, "7MILK{ENTER}1{ENTER}END{ENTER}x" + Pick(2) +
                           Name(c.name, "1", c.items, c.type) + "xY");
    std::string record = RecordOf(Personal(dir), 132, 2);
    ASSERT_EQ(record.size(), 132u) << c.type;
    EXPECT_EQ(FieldOf(record, 1), Pad(c.storedName, 30));
    EXPECT_EQ(FieldOf(record, 21), c.field21) << c.items;
    EXPECT_EQ(FieldOf(record, 22), c.field22) << c.type;
    EXPECT_EQ(FieldOf(record, 4), " 200.") << c.type;
  }
}

TEST(StoreRecipe, OtherKeysStoreNothing) {
  TempDir dir;
  WriteKitchen(dir);
  for (const char* key : {"{ENTER}", "n", "{ESC}"}) {
    PantryRun run(dir, kCakeKeys + key);
    EXPECT_EQ(run.Row(7), "What do you want to do?") << key;
    EXPECT_EQ(Personal(dir), FoodFileBytes({})) << key;
  }
  // The answer is written after the question.
  HeadlessRun h(dir.path(), "{ENTER}");
  PantryRunState s(h.platform);
  s.common.config.foodDataDir = "FOOD\\";
  StoreRecipe(s.common, RecipeAnswers{}, RunningTotals{}, s.food);
  EXPECT_EQ(h.Row(1), "Do you want to store this recipe? <Y/N>Item Not Saved");
  EXPECT_EQ(Personal(dir), FoodFileBytes({}));
}

TEST(StoreRecipe, StoredRecipeIsAnOrdinaryFood) {
  TempDir dir;
  WriteKitchen(dir);
  // Looked at with two servings: 2 x 150 calories beside the totals, which still hold the
  // recipe's per-serving values.
  PantryRun run(dir, kCakeKeys + "y" + "64{ENTER}2{ENTER}2{ENTER}");
  EXPECT_EQ(run.Text(1, 29, 4), "CAKE");
  EXPECT_EQ(run.Text(6, 40, 24), "   300.00         450.63");
}

TEST(StoreRecipe, RefusedWithoutAUsablePersonalFile) {
  struct Case {
    const char* what;
    bool present;
    std::string bytes;
    const char* firstRow;
  };
  std::vector<std::string> full(399, FoodBytesWith("F"));
  std::string damaged = FoodFileBytes({FoodBytesWith("F")});
  damaged.replace(0, 2, " 9");
  const std::vector<Case> cases = {
      {"missing", false, "", "The personal food file PERSITM.DAT cannot be found"},
      {"empty file", true, "", "This food category is not a current and compatible version."},
      {"other version", true, FoodFileBytes({}, "VERSION 2.0"),
       "This food category is not a current and compatible version."},
      {"header beyond the records", true, damaged,
       "PERSITM.DAT is damaged: its header counts 9 records, the file holds 2."},
      {"full", true, FoodFileBytes(full),
       "This category already holds 399 foods, the most a category can hold."},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteKitchen(dir);
    if (c.present)
      WriteFile(dir / "FOOD/PERSITM.DAT", c.bytes);
    else
      std::filesystem::remove(dir / "FOOD/PERSITM.DAT");
    PantryRun run(dir, kCakeKeys + "y");
    ASSERT_TRUE(run.h.result.exhausted) << c.what;
    EXPECT_EQ(run.Row(1), c.firstRow) << c.what << "\n" << run.h.Dump();
    EXPECT_EQ(std::filesystem::exists(dir / "FOOD/PERSITM.DAT"), c.present) << c.what;
    EXPECT_EQ(Personal(dir), c.bytes) << c.what;
    PantryRun after(dir, kCakeKeys + "yx");
    EXPECT_EQ(after.Row(7), "What do you want to do?") << c.what;
  }
}

TEST(StoreRecipe, DirectoryInPlaceOfThePersonalFile) {
  TempDir dir;
  WriteKitchen(dir);
  std::filesystem::remove(dir / "FOOD/PERSITM.DAT");
  std::filesystem::create_directory(dir / "FOOD/PERSITM.DAT");
  PantryRun run(dir, kCakeKeys + "y");
  ASSERT_TRUE(run.h.result.exhausted);
  EXPECT_EQ(run.Row(1), "The personal food file PERSITM.DAT cannot be found");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "FOOD/PERSITM.DAT"));
}

TEST(StoreRecipe, ValueTooLongForItsFieldIsRefused) {
  TempDir dir;
  WriteFoodInstallation(dir, {{"BIG", "BIG FOODS", {FoodBytesWith("HUGE", {{4, "99999"}})}}});
  PantryRun run(
      dir, "7HUGE{ENTER}1{ENTER}END{ENTER}x" + Pick(2, "3") + Name("HEAP", "1", "1", "1") + "xy");
  EXPECT_EQ(run.Row(1), "The calories per serving, 299997, need more than 5 characters.");
  EXPECT_EQ(run.Row(4), "Item Not Saved");
  EXPECT_EQ(Personal(dir), FoodFileBytes({}));
  // Divided into more servings it fits.
  PantryRun fits(
      dir, "7HUGE{ENTER}1{ENTER}END{ENTER}x" + Pick(2, "3") + Name("HEAP", "30", "1", "1") + "xy");
  EXPECT_EQ(FieldOf(RecordOf(Personal(dir), 132, 2), 4), " 9999");
}

TEST(StoreRecipe, RecordIsWrittenBeforeTheHeader) {
  TempDir dir;
  WriteKitchen(dir);
  // The header write fails (as a stop between the two writes would leave it): the new record
  // stands behind the last counted one, the file still counts and holds its foods as before.
  HeadlessRun h(dir.path(), kCakeKeys + "y");
  test::InjectFault(h.files, FileSystem::FaultOp::kWrite, 2, FileError::kDiskFull, true);
  h.Run(RunPantry);
  ASSERT_TRUE(h.result.ended);
  std::string file = Personal(dir);
  EXPECT_EQ(RecordOf(file, 132, 1), RecordOf(FoodFileBytes({}), 132, 1));
  EXPECT_EQ(FieldOf(RecordOf(file, 132, 2), 1), Pad("CAKE", 30));
  // The next store puts its recipe into the same place and counts it.
  PantryRun again(dir, kCakeKeys + "y");
  file = Personal(dir);
  EXPECT_EQ(file.size(), 2u * 132u);
  EXPECT_EQ(ReadNumber(RecordOf(file, 132, 1).substr(0, 30)), 2);
}

}  // namespace
}  // namespace nutra::test
