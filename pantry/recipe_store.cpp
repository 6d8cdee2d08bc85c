#include "pantry/recipe_store.h"

#include <array>
#include <cmath>
#include <string>

#include "common/console.h"
#include "common/numbers.h"
#include "pantry/food_file.h"
#include "pantry/recipe_builder.h"

namespace nutra {
namespace {

// What fields 2 to 20 hold, for the message about a value that does not fit.
constexpr std::array<const char*, 21> kFieldNames = {
    "",        "",        "ounces",  "grams",   "calories",   "carbohydrates", "fat",
    "protein", "fiber",   "sodium",  "calcium", "phosphorus", "potassium",     "magnesium",
    "iron",    "Vit. B1", "Vit. B3", "Vit. A",  "Vit. B2",    "Vit. C",        "Vit. D"};

void NotSavedScreen(PantryRunState& s, const std::string& first, const std::string& second) {
  CommonRunState& c = s.common;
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

RecipeRecord BuildRecipeRecord(const PantryRunState& s) {
  RecipeRecord out;
  FoodRecord& f = out.food;
  f[1] = FixedWidth(s.recipe.name, 30);
  for (int i = 2; i <= 20; ++i) {
    std::string text;
    float value = s.runningTotals[static_cast<size_t>(i)];
    if (!std::isfinite(value) || !FitNumberText(NumberText(value), 5, text)) {
      if (out.unfitField == 0) out.unfitField = i;
      text = NumberText(0);
    }
    f[static_cast<size_t>(i)] = FixedWidth(text, 5);
  }
  f[21] = FixedWidth(s.recipe.items, 3);
  f[22] = FixedWidth(s.recipe.servingType, 2);
  return out;
}

void StoreRecipe(PantryRunState& s) {
  CommonRunState& c = s.common;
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
    NotSavedScreen(s, "The personal food file " + file + " cannot be found",
                   "in the food data directory " + c.config.foodDataDir);
    return;
  }
  if (!OpenFoodFile(s, kPersonalFileName)) return;  // the user has been told
  if (FoodFileReadOnly(s)) return;                  // told when it was opened
  if (RefuseFullFoodFile(s, s.food.last)) return;
  RecipeRecord recipe = BuildRecipeRecord(s);
  if (recipe.unfitField != 0) {
    auto value = s.runningTotals[static_cast<size_t>(recipe.unfitField)];
    NotSavedScreen(s,
                   std::string("The ") + kFieldNames[static_cast<size_t>(recipe.unfitField)] +
                       " per serving," + NumberText(value) + ", need more than 5 characters.",
                   "Divide the recipe into more servings to store it.");
    return;
  }
  int number = s.food.last + 1;
  // The record first, the header that counts it after: a stop in between loses nothing.
  WriteFoodRecord(s, number, recipe.food);
  SetLastRecordNumber(s, number);
  s.food.last = number;
}

}  // namespace nutra
