// Main menu choice 6: one food scaled to servings, ounces or grams beside the running totals.
#include <gtest/gtest.h>

#include "common/console.h"
#include "pantry/food_form.h"
#include "pantry/food_lookup.h"
#include "records/food_file.h"
#include "tests/pantry/lookup_fixture.h"

namespace nutra::test {
namespace {

constexpr ColorPair kGreen = kHotKey;
constexpr ColorPair kInverse = kReverse;

// A scaled value from column 40 and a total from column 55, as the result screen shows them.
std::string Pair(const std::string& scaled, const std::string& total) {
  return scaled + std::string(6, ' ') + total;
}

// Menu choice 6, category 1, food 2.
const std::string kLookAtFirstFood = "61{ENTER}2{ENTER}";

struct ScaleCase {
  const char* what;
  std::map<int, std::string> fields;
  const char* amountKeys;  // unit letter (if any) and the amount
  int row;                 // result row of the field checked
  const char* shown;       // the scaled value in "######.##" from column 40
};

TEST(LookAtFood, ServingFactorAndScalingExamples) {
  const std::vector<ScaleCase> cases = {
      {"2 oz of 1.5 oz: factor 1.33", {{2, "1.5"}, {4, "100"}}, "O2{ENTER}", 6, "   133.00"},
      {"factor 1.33 cuts 1.995 oz to 1.99", {{2, "1.5"}}, "O2{ENTER}", 4, "     1.99"},
      {"30 g of 45 g: factor 0.67", {{3, "45"}, {4, "100"}}, "G30{ENTER}", 6, "    67.00"},
      {"1 oz of 8 oz: 12.5 hundredths become 12",
       {{2, "8"}, {4, "100"}},
       "O1{ENTER}",
       6,
       "    12.00"},
      {"27 g of 200 g: 13.5 hundredths become 14",
       {{3, "200"}, {4, "100"}},
       "G27{ENTER}",
       6,
       "    14.00"},
      {"factor 1 cuts 0.129 to 0.12", {{6, "0.129"}}, "1{ENTER}", 8, "     0.12"},
      {"factor 1 keeps 0.29", {{6, "0.29"}}, "1{ENTER}", 8, "     0.29"},
      {"negative values go further down", {{6, "-.129"}}, "1{ENTER}", 8, "    -0.13"},
      {"three characters: 1, 2, point, 5 is 12", {{4, "100"}}, "12.5", 6, "  1200.00"},
      {"two points read as 1", {{4, "100"}}, "1..{ENTER}", 6, "   100.00"},
      {"Enter at once is 0 servings", {{4, "100"}}, "{ENTER}", 6, "     0.00"},
      {"a value beyond the mask", {{4, "99999"}}, "999{ENTER}", 6, "*********"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteFoodInstallation(dir, {{"TEST", "TEST FOODS", {FoodBytesWith("SAMPLE", c.fields)}}});
    PantryRun run(dir, kLookAtFirstFood + c.amountKeys);
    ASSERT_TRUE(run.h.result.exhausted) << c.what;
    EXPECT_EQ(run.Text(c.row, 40, 9), c.shown) << c.what << "\n" << run.h.Dump();
    EXPECT_EQ(run.Row(23), "Press any key") << c.what;
  }
}

// The scaling as a model: every shown field from the ounces on is scaled, the weights too (the
// recipe's total weight is their sum), and the calories per ounce are those stored.
TEST(LookAtFood, ScaleFoodScalesTheWeightsAndNutrientsAndKeepsTheCaloriesPerOunce) {
  Food food = NewFoodValues();
  records::FoodField(food, records::kOuncesField) = "2";
  records::FoodField(food, records::kGramsField) = "56.7";
  food.nutrient(records::Nutrient::kCalories) = "100";
  food.nutrient(records::Nutrient::kSodium) = "0.129";
  const ScaledFood scaled = ScaleFood(food, 1.5f);
  EXPECT_FLOAT_EQ(scaled.values[records::kOuncesField], 3.0f);
  EXPECT_FLOAT_EQ(scaled.values[records::kGramsField], 85.05f);
  EXPECT_FLOAT_EQ(scaled.values[records::FieldOfNutrient(records::Nutrient::kCalories)], 150.0f);
  // 0.1935 is cut to whole hundredths.
  EXPECT_FLOAT_EQ(scaled.values[records::FieldOfNutrient(records::Nutrient::kSodium)], 0.19f);
  EXPECT_FLOAT_EQ(scaled.caloriesPerOunce, 50.0f);
  EXPECT_FLOAT_EQ(ScaleFood(food, 0).values[records::kOuncesField], 0.0f);
}

TEST(LookAtFood, AmountScreenLayout) {
  TempDir dir;
  WriteFoodInstallation(
      dir, {{"TEST",
             "TEST FOODS",
             {FoodBytesWith("APPLE PIE", {{2, "4.5"}, {3, "128"}, {21, "002"}, {22, "10"}})}}});
  PantryRun run(dir, kLookAtFirstFood);
  ASSERT_TRUE(run.h.result.exhausted);
  EXPECT_EQ(run.Text(2, 14, 57), "Standard Serving Sizes for " + Pad("APPLE PIE", 30));
  EXPECT_EQ(run.Text(3, 14, 9), " 2   Pie ");
  EXPECT_EQ(run.Text(4, 14, 5), " 4.5 ");
  EXPECT_EQ(run.Text(5, 14, 5), " 128 ");
  EXPECT_EQ(run.Text(3, 1, 12), "0   Servings");
  EXPECT_EQ(run.Text(4, 1, 12), "    Ounces  ");
  EXPECT_EQ(run.Text(5, 1, 12), "    Grams   ");
  for (int row = 3; row <= 5; ++row) EXPECT_TRUE(Colored(run.At(row, 5), kGreen)) << row;
  for (int col = 6; col <= 12; ++col) EXPECT_TRUE(Colored(run.At(3, col), kInverse)) << col;
  EXPECT_TRUE(Colored(run.At(4, 6), kNormal));
  // The help table of standard serving sizes below.
  EXPECT_EQ(run.Row(8), "almonds 12 = 2 tbsp = 15 grams        apple 1 = 1/3 lb = 150 grams");
  EXPECT_EQ(run.Row(22), "salad dressing  1 tbsp = 15 grams     tortilla 6' diam = 30 grams");
  EXPECT_EQ(run.Row(23), "");
  EXPECT_EQ(run.h.screen().row(), 3);
  EXPECT_EQ(run.h.screen().col(), 1);
}

TEST(LookAtFood, UnitKeysMoveTheInputAndHighlight) {
  TempDir dir;
  WriteFoodInstallation(dir, {{"TEST", "TEST FOODS", {FoodBytesWith("SAMPLE")}}});
  {
    // "G" in the food list: the amount screen opens on grams.
    PantryRun run(dir, "61{ENTER}G2{ENTER}");
    ASSERT_TRUE(run.h.result.exhausted);
    EXPECT_EQ(run.Text(5, 1, 1), "0");
    EXPECT_EQ(run.Text(3, 1, 1), " ");
    for (int col = 6; col <= 12; ++col) EXPECT_TRUE(Colored(run.At(5, col), kInverse)) << col;
    for (int col = 6; col <= 12; ++col) EXPECT_TRUE(Colored(run.At(3, col), kNormal)) << col;
    EXPECT_EQ(run.h.screen().row(), 5);
  }
  {
    // "O" at the amount prompt: ounces; "rams   " of the earlier choice goes back to Normal.
    PantryRun run(dir, "61{ENTER}G2{ENTER}O");
    EXPECT_EQ(run.Text(4, 1, 1), "0");
    for (int col = 6; col <= 11; ++col) EXPECT_TRUE(Colored(run.At(4, col), kInverse)) << col;
    EXPECT_TRUE(Colored(run.At(4, 12), kNormal));
    EXPECT_TRUE(Colored(run.At(5, 6), kNormal));
    EXPECT_EQ(run.h.screen().row(), 4);
  }
  {
    // "N" and "P" redraw only the "0"; a typed digit covers it.
    PantryRun typed(dir, "61{ENTER}2{ENTER}7NP");
    EXPECT_EQ(typed.Text(3, 1, 4), "0   ");
    EXPECT_EQ(typed.h.screen().col(), 1);
  }
}

TEST(LookAtFood, RunningTotalsOverTwoLooks) {
  TempDir dir;
  WriteFoodInstallation(
      dir,
      {{"TEST",
        "TEST FOODS",
        {FoodBytesWith("MILK", {{2, "8.61"}, {3, "244"}, {4, "149"}, {5, "11.7"}, {20, "2.5"}})}}});
  const std::string look = kLookAtFirstFood + "1{ENTER}";
  PantryRun first(dir, look);
  EXPECT_EQ(first.Row(3), std::string(49, ' ') + "TOTALS");
  EXPECT_EQ(first.Text(6, 40, 24), Pair("   149.00", "   149.00"));
  EXPECT_EQ(first.Text(7, 40, 24), Pair("    11.70", "    11.70"));
  EXPECT_EQ(first.Text(22, 40, 24), Pair("     2.50", "     2.50"));
  // Ounces and grams are scaled, but their totals are not shown.
  EXPECT_EQ(first.Text(4, 40, 24), "     8.61" + std::string(15, ' '));
  EXPECT_EQ(first.Text(5, 40, 24), "   244.00" + std::string(15, ' '));
  PantryRun second(dir, look + "x" + look);
  EXPECT_EQ(second.Text(6, 40, 24), Pair("   149.00", "   298.00"));
  EXPECT_EQ(second.Text(7, 40, 24), Pair("    11.70", "    23.40"));
  EXPECT_EQ(second.Text(22, 40, 24), Pair("     2.50", "     5.00"));
  EXPECT_EQ(second.Text(4, 55, 9), std::string(9, ' '));
  // An abort at the amount or in the food list adds nothing; the next look works normally.
  PantryRun aborted(dir, kLookAtFirstFood + "A" + "61{ENTER}A" + look);
  EXPECT_EQ(aborted.Text(6, 40, 24), Pair("   149.00", "   149.00"));
}

TEST(LookAtFood, ResultScreenLayout) {
  TempDir dir;
  WriteFoodInstallation(
      dir, {{"TEST", "TEST FOODS", {FoodBytesWith("CHEESE", {{2, "1.5"}, {4, "100"}})}}});
  PantryRun run(dir, kLookAtFirstFood + "2{ENTER}");
  EXPECT_EQ(run.Row(1), "Name----------------------  " + std::string("CHEESE"));
  EXPECT_EQ(run.Text(1, 29, 30), Pad("CHEESE", 30));
  EXPECT_EQ(run.Row(2), "Calories per ounce   66.7");
  EXPECT_EQ(run.Text(4, 1, 26), "Ounces per serving -------");
  EXPECT_EQ(run.Text(22, 1, 27), "VIT. D -----------------(IU");
  EXPECT_EQ(run.Text(6, 40, 24), Pair("   200.00", "   200.00"));
}

TEST(LookAtFood, OpenQuestionsOfTheAmount) {
  TempDir dir;
  WriteFoodInstallation(dir,
                        {{"TEST",
                          "TEST FOODS",
                          {FoodBytesWith("NO WEIGHT", {{2, "0"}, {3, "0"}, {4, "50"}, {22, "77"}}),
                           FoodBytesWith("TINY", {{3, "1"}})}}});
  {
    // No ounces stored: ounces are refused with a message, servings still work; calories per
    // ounce show 0; a code without a name shows none.
    PantryRun refused(dir, kLookAtFirstFood + "O1{ENTER}");
    ASSERT_TRUE(refused.h.result.exhausted);
    EXPECT_EQ(refused.Row(6), "No ounces per serving stored: choose another unit");
    EXPECT_EQ(refused.Text(4, 1, 4), "0   ");
    EXPECT_EQ(refused.Text(3, 14, 20), " 1   " + std::string(15, ' '));
    EXPECT_EQ(refused.h.console.beeps(), 1);
    PantryRun then(dir, kLookAtFirstFood + "O1{ENTER}S2{ENTER}");
    EXPECT_EQ(then.Row(2), "Calories per ounce    0.0");
    EXPECT_EQ(then.Text(6, 40, 24), Pair("   100.00", "   100.00"));
  }
  {
    // 999 grams of a 1 gram food would be 999 servings: beyond 327.67, refused.
    PantryRun refused(dir, "61{ENTER}3{ENTER}G999{ENTER}");
    EXPECT_EQ(refused.Row(6), "That is more than 327.67 servings: enter a smaller amount");
    EXPECT_EQ(refused.Text(5, 1, 1), "0");
    PantryRun fits(dir, "61{ENTER}3{ENTER}G327{ENTER}");
    EXPECT_EQ(fits.Text(6, 40, 24), Pair(" 32700.00", " 32700.00"));
  }
}

TEST(LookAtFood, LeavingEarly) {
  TempDir dir;
  WriteFoodInstallation(
      dir, {{"TEST", "TEST FOODS", {FoodBytesWith("SAMPLE")}}, {"GONE", "MISSING FOODS", {}}});
  std::filesystem::remove(dir / "FOOD/GONE.DAT");
  // "A" or Enter at the category or food prompt: back at the menu.
  for (const char* keys : {"6A", "6{ENTER}", "61{ENTER}A", "61{ENTER}{ENTER}"}) {
    PantryRun run(dir, keys);
    ASSERT_TRUE(run.h.result.exhausted) << keys;
    EXPECT_EQ(run.Row(7), "What do you want to do?") << keys;
  }
  // A missing category file: the notice, then the menu.
  PantryRun missing(dir, "62{ENTER}{ESC}");
  EXPECT_EQ(missing.Row(1), "Could not find category GONE.DAT so aborting this segment.");
  EXPECT_EQ(missing.Row(2), "Press any key");
  // A file of another version: its notice.
  WriteFile(dir / "FOOD/TEST.DAT", FoodFileBytes({FoodBytesWith("SAMPLE")}, "VERSION 2.0"));
  PantryRun old(dir, "61{ENTER}");
  EXPECT_EQ(old.Row(1), "This food category is not a current and compatible version.");
  PantryRun back(dir, "61{ENTER}x");
  EXPECT_EQ(back.Row(7), "What do you want to do?");
}

}  // namespace
}  // namespace nutra::test
