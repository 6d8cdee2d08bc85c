#include "pantry/recipe_store.h"

#include <array>
#include <cmath>
#include <string>

#include "base/numbers.h"
#include "common/console.h"
#include "pantry/food_file.h"
#include "pantry/recipe_builder.h"

namespace nutra {
namespace {

// The recipe's totals: the serving weights and the nutrients, in the record's order.
constexpr int kFirstTotalField = records::kOuncesField;
constexpr int kLastTotalField = records::kLastNutrientField;

// What a field holds, for the message about a value that does not fit.
std::string FieldWord(int field) {
  records::Nutrient n{};
  if (records::NutrientOfField(field, n)) return std::string(records::InfoOf(n).recipeWord);
  return field == records::kOuncesField ? "ounces" : "grams";
}

void NotSavedScreen(CommonRunState& c, const std::string& first, const std::string& second) {
  Cls(c);
  Beep(c);
  PrintLine(c, first);
  if (!second.empty()) PrintLine(c, second);
  PrintLine(c);
  PrintLine(c, "Item Not Saved");
  PrintLine(c);
  PressAnyKey(c);
}

}  // namespace

RecipeRecord BuildRecipeRecord(const RecipeAnswers& answers, const RunningTotals& perServing) {
  RecipeRecord out;
  Food& f = out.food;
  f.name = FixedWidth(answers.name, records::kFoodNameWidth);
  for (int i = kFirstTotalField; i <= kLastTotalField; ++i) {
    std::string text;
    float value = perServing[static_cast<size_t>(i)];
    if (!std::isfinite(value) ||
        !FitNumberText(NumberText(value), records::FoodFieldWidth(i), text)) {
      if (out.unfitField == 0) out.unfitField = i;
      text = NumberText(0);
    }
    records::FoodField(f, i) = FixedWidth(text, records::FoodFieldWidth(i));
  }
  f.units = FixedWidth(answers.items, records::kFoodUnitsWidth);
  f.servingCode = FixedWidth(answers.servingType, records::kServingCodeWidth);
  return out;
}

void StoreRecipe(CommonRunState& c, const RecipeAnswers& answers, const RunningTotals& perServing,
                 OpenFood& food) {
  Cls(c);
  PrintAt(c, 1, 1, "Do you want to store this recipe? <Y/N>");
  if (WaitKey(c) != "Y") {
    PrintLine(c, "Item Not Saved");
    ShortPause(c);
    return;
  }
  std::string file = std::string(kPersonalFileName) + ".DAT";
  // The personal file comes with the installation; it is never created here.
  std::string path = c.config.foodDataDir + file;
  if (!c.files().Exists(path) || c.files().IsDirectory(path)) {
    NotSavedScreen(c, "The personal food file " + file + " cannot be found",
                   "in the food data directory " + c.config.foodDataDir);
    return;
  }
  if (!OpenFoodFile(c, kPersonalFileName, food)) return;  // the user has been told
  if (FoodFileReadOnly(food)) return;                     // told when it was opened
  if (RefuseFullFoodFile(c, food.last)) return;
  RecipeRecord recipe = BuildRecipeRecord(answers, perServing);
  if (recipe.unfitField != 0) {
    auto value = perServing[static_cast<size_t>(recipe.unfitField)];
    NotSavedScreen(c,
                   "The " + FieldWord(recipe.unfitField) + " per serving," + NumberText(value) +
                       ", need more than 5 characters.",
                   "Divide the recipe into more servings to store it.");
    return;
  }
  // The record first, the header that counts it after, behind the last food the personal file
  // holds now (another program may have stored one meanwhile).
  StoreNewFood(c, food, recipe.food);
}

}  // namespace nutra
