// export-meals and import-meals through the tool: the CSV and JSON of an installation's saved
// meals, the round trip into another installation giving back the very meals, an import run
// again changing nothing, and a table with refused rows or a meal saved with other items
// changing nothing, each reason with its line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/child_process.h"
#include "records/saved_meal_file.h"
#include "tests/suite/tool_run.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra {
namespace {

using records::SavedMeal;
using records::SavedMealItem;
using records::SavedMealsFile;
using test::ReadFile;
using test::TempDir;
using test::Tool;
using test::WriteFile;

// Builds an item whose category, record and serving are fixed, so tests vary just the name,
// amount, unit, factor and calories. The CSV test shows the order of perServing: ounces, grams,
// calories, then the other nutrients.
SavedMealItem Item(const std::string& food, double amount, AmountUnit unit, float factor,
                   float calories) {
  SavedMealItem i;
  i.categoryFile = "DAIRY";
  i.foodRecord = 2;
  i.foodName = food;
  i.amount = amount;
  i.unit = unit;
  i.factor = factor;
  // Fill first, since the three lines below overwrite the front. 0.29 has no exact float, so the
  // values also show whether an export keeps the short decimal.
  i.perServing.fill(0.29f);
  i.perServing[0] = 8.61f;
  i.perServing[1] = 244;
  i.perServing[2] = calories;
  i.unitsPerServing = "001";
  i.servingCode = "01";
  return i;
}

// Two meals, the second with a name a spreadsheet would run and a character of code page 437
// (0x90, É); a deleted one between them is left out.
std::vector<SavedMeal> Fixture() {
  // The factor is given, not worked out by Item: 8 oz of an 8.61 oz serving is about 0.93, while
  // the 50 g of egg simply carry 1, and the CSV's servings column must show that stored 1.
  return {SavedMeal{false,
                    "WEEKDAY BREAKFAST",
                    {Item("MILK, WHOLE", 8, AmountUnit::kOunces, 0.93f, 149),
                     Item("CHEESE, CHEDDAR", 1, AmountUnit::kServings, 1, 114)}},
          SavedMeal{true, "OLD", {Item("EGG", 1, AmountUnit::kServings, 1, 72)}},
          SavedMeal{false, "=CAF\x90 SNACK", {Item("EGG", 50, AmountUnit::kGrams, 1, 72)}}};
}

SavedMealsFile Meals(const std::string& dir) {
  FileSystem fs(dir);
  SavedMealsFile f;
  // A fatal ASSERT needs a void function, so a failed load is recorded here and the caller still
  // gets f.
  EXPECT_TRUE(LoadSavedMeals(fs, 1, "PERSONS\\MEALS.DAT", f).ok());
  return f;
}

// Expects a directory without saved meals, because f starts empty and is not loaded. An ASSERT
// failing here ends this helper alone; the calling test goes on.
void WriteMeals(const std::string& dir, const std::vector<SavedMeal>& meals) {
  FileSystem fs(dir);
  SavedMealsFile f;
  f.dosPath = "PERSONS\\MEALS.DAT";
  for (size_t i = 0; i < meals.size(); ++i) {
    long at = 0;
    SavedMeal m = meals[i];
    // Every meal goes in as a live one; the mark is set in the second pass, when index i of the
    // list serves as the position to delete.
    m.deleted = false;
    ASSERT_TRUE(AddSavedMeal(fs, 1, f, m, at).ok());
  }
  for (size_t i = 0; i < meals.size(); ++i)
    if (meals[i].deleted) {
      ASSERT_TRUE(DeleteSavedMeal(fs, 1, f, static_cast<long>(i)).ok());
    }
}

TEST(MealExchange, TheCsvHasARowPerItemAndTheJsonAnObjectPerMeal) {
  TempDir d;
  test::WriteStandardInstallation(d.path());
  WriteMeals(d.path(), Fixture());
  const ChildRun csv = Tool({"export-meals", d.path()});
  ASSERT_EQ(csv.status, 0) << csv.err;
  std::istringstream lines(csv.out);
  std::string heading, first, second, third, more;
  std::getline(lines, heading);
  std::getline(lines, first);
  std::getline(lines, second);
  std::getline(lines, third);
  // Compares the front of a line, so a test need not spell out every nutrient; on failure the
  // whole line is printed.
  auto starts = [](const std::string& line, const std::string& start) {
    return line.rfind(start, 0) == 0 ? ::testing::AssertionSuccess()
                                     : ::testing::AssertionFailure() << line;
  };
  EXPECT_TRUE(starts(heading,
                     "meal,category_file,food_record,food,amount,unit,servings,units_per_serving,"
                     "serving_code,ounces,grams,calories_kcal,carbohydrate_g"));
  EXPECT_TRUE(starts(
      first,
      "WEEKDAY BREAKFAST,DAIRY,2,\"MILK, WHOLE\",8,oz,0.93,001,01,8.61,244,149,0.29,0.29,0.29,"));
  EXPECT_TRUE(starts(second, "WEEKDAY BREAKFAST,DAIRY,2,\"CHEESE, CHEDDAR\",1,servings,1,"));
  // The formula is guarded, é is UTF-8; the deleted meal is not there.
  EXPECT_TRUE(starts(third, "'=CAF\xC3\x89 SNACK,DAIRY,2,EGG,50,g,1,001,"));
  // Passes when nothing or just an empty line follows, which limits the table to the heading and
  // three items.
  EXPECT_FALSE(std::getline(lines, more) && !more.empty());

  const ChildRun json = Tool({"export-meals", "-fjson", d.path()});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json doc = nlohmann::json::parse(json.out);
  ASSERT_EQ(doc["meals"].size(), 2u);
  EXPECT_EQ(doc["meals"][0]["name"], "WEEKDAY BREAKFAST");
  EXPECT_EQ(doc["meals"][0]["items"][0]["amount"], 8);
  // The factor is a float, and 0.93f widened to double is about 0.930000007; this equality holds
  // only if the export writes the short decimal.
  EXPECT_EQ(doc["meals"][0]["items"][0]["servings"], 0.93);
  EXPECT_EQ(doc["meals"][0]["items"][0]["serving"]["nutrients"]["calories_kcal"], 149);
  // Unlike the CSV cell, the JSON name has no apostrophe in front of the equals sign.
  EXPECT_EQ(doc["meals"][1]["name"], "=CAF\xC3\x89 SNACK");
}

TEST(MealExchange, AnExportImportedGivesBackTheMealsAndAgainChangesNothing) {
  TempDir from, to;
  test::WriteStandardInstallation(from.path());
  test::WriteStandardInstallation(to.path());
  WriteMeals(from.path(), Fixture());
  const ChildRun csv = Tool({"export-meals", "-o", from / "meals.csv", from.path()});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const ChildRun check = Tool({"import-meals", "-n", to.path(), from / "meals.csv"});
  ASSERT_EQ(check.status, 0) << check.err;
  EXPECT_EQ(check.out, "2 meals would be added, 0 are saved already\n");
  // The dry run must not even create the file, which this installation does not have before the
  // first real import.
  EXPECT_FALSE(std::filesystem::exists(to / "PERSONS/MEALS.DAT"));
  const ChildRun import = Tool({"import-meals", to.path(), from / "meals.csv"});
  ASSERT_EQ(import.status, 0) << import.err;
  EXPECT_EQ(import.out, "2 meals added, 0 were saved already\n");
  const SavedMealsFile got = Meals(to.path());
  std::vector<SavedMeal> want = Fixture();
  // The deleted meal at index 1 is never exported, so it cannot be expected back.
  want.erase(want.begin() + 1);
  // Equality covers the name too: the apostrophe must be gone and the UTF-8 É be byte 0x90 again.
  EXPECT_EQ(got.meals, want);
  const std::string bytes = ReadFile(to / "PERSONS/MEALS.DAT");
  const ChildRun again = Tool({"import-meals", to.path(), from / "meals.csv"});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, "0 meals added, 2 were saved already\n");
  // Comparing bytes is stricter than comparing meals: a rewrite that altered the file in any way
  // would show.
  EXPECT_EQ(ReadFile(to / "PERSONS/MEALS.DAT"), bytes);
}

TEST(MealExchange, RefusedRowsAndAMealSavedWithOtherItemsChangeNothing) {
  TempDir d;
  test::WriteStandardInstallation(d.path());
  WriteMeals(d.path(), {Fixture()[0]});
  const std::string before = ReadFile(d / "PERSONS/MEALS.DAT");
  const ChildRun csv = Tool({"export-meals", d.path()});
  ASSERT_EQ(csv.status, 0);
  // Taken from a real export, line break included, so the rows below sit under the tool's own
  // heading.
  const std::string heading = csv.out.substr(0, csv.out.find('\n') + 1);
  // Completes a row after its first 7 cells: 4 for the serving and 17 nutrients make the heading's
  // 28.
  std::string tail = ",001,01,8.61,244";
  for (int k = 0; k < 17; ++k) tail += ",1";
  tail += "\r\n";
  struct Case {
    std::string row;
    std::string message;
  };
  const Case cases[] = {
      {"WEEKDAY BREAKFAST,DAIRY,2,EGG,1,servings,1" + tail,
       "line 3: the meal \"WEEKDAY BREAKFAST\" is saved already with other items"},
      {"NEW,DAIRY,2,EGG,0,servings,1" + tail, "line 3: amount \"0\" is not a number above 0"},
      {"NEW,DAIRY,2,EGG,1,cups,1" + tail, "line 3: unit \"cups\" is not servings, oz or g"},
      {"NEW,DAIRY,2,EGG,1,servings,400" + tail, "line 3: servings \"400\" is not a number above 0"},
      {"NEW,TOOLONGNAME,2,EGG,1,servings,1" + tail, "category_file \"TOOLONGNAME\" is not 1 to 8"},
      {",DAIRY,2,EGG,1,servings,1" + tail, "line 3: a saved meal needs a name"},
      {"NEW,DAIRY,2,EGG\r\n", "line 3: 4 cells, the heading has 28"},
  };
  for (const Case& c : cases) {
    WriteFile(d / "in.csv", heading + "OK MEAL,DAIRY,2,EGG,1,servings,1" + tail + c.row);
    const ChildRun r = Tool({"import-meals", d.path(), d / "in.csv"});
    EXPECT_EQ(r.status, 1) << c.row;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("nothing was imported"), std::string::npos);
    EXPECT_EQ(ReadFile(d / "PERSONS/MEALS.DAT"), before) << c.row;
  }
  // A table with some other heading is refused as a whole, before its rows matter.
  WriteFile(d / "in.csv", "name,calories\r\nX,1\r\n");
  const ChildRun foods = Tool({"import-meals", d.path(), d / "in.csv"});
  EXPECT_EQ(foods.status, 1);
  EXPECT_NE(foods.err.find("the heading is not export-meals'"), std::string::npos);
}

}  // namespace
}  // namespace nutra
