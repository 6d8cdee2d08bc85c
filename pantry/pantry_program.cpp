#include "pantry/pantry_program.h"

#include "base/numbers.h"
#include "common/config_file.h"
#include "common/console.h"
#include "common/hand_off.h"
#include "pantry/category_directory.h"
#include "pantry/food_form.h"
#include "pantry/food_lookup.h"
#include "pantry/food_operations.h"
#include "pantry/pantry_state.h"
#include "pantry/recipe_builder.h"

namespace nutra {
namespace {

constexpr const char* kTitle = "ADD/MODIFY A FOOD ITEM";

constexpr const char* kMenuLines[] = {
    "  1 - Modify a food",
    "  2 - Add a food to a category",
    "  3 - Copy foods from one category to another category",
    "  4 - Delete a food from a category",
    "  5 - Add a new food category",
    "  6 - Look at an individual food item  (values not stored)",
    "  7 - Enter ingrediants to build a recipe for your personnal file",
    "  8 - Return to Central Menu ",
};

void StartScreen(PantryRunState& s) {
  CommonRunState& c = s.common;
  Locate(c, 1, 18);
  SetColor(c, kBanner);
  PrintLine(c, c.settings.titles.productName + c.settings.titles.versionText);
  SetColor(c, kNormal);
  PrintAt(c, 2, 8, c.settings.titles.noticeLine, kBanner);
  PrintAt(c, 4, 14, kTitle, kBanner);
  PrintLine(c);
  PrintLine(c);
}

// Every operation starts clean: the values the menu resets each time it is drawn.
void ResetForMenu(PantryRunState& s) {
  s.searchFlags.fill(false);
  s.unitChoice = AmountUnit::kServings;
  s.servingsDivisor = 1;
  s.ingredientCount = 0;
  s.enteringSlot = 0;
  s.common.lineInput.numeric = false;
  s.common.lineInput.endWhenFull = false;
}

void DrawMenu(PantryRunState& s) {
  CommonRunState& c = s.common;
  Cls(c);
  ResetForMenu(s);
  ShowBanner(c, 15);
  PrintAt(c, 4, 14, kTitle, kBanner);
  Locate(c, 7, 1);
  PrintLine(c, "What do you want to do?");
  for (const char* line : kMenuLines) PrintLine(c, line);
  if (!s.categories.compatible) PrintLine(c, "MASTER FOOD FILE BAD VERSION");
  ShowHotKeyDigits(c, 8, 8);
  ShowLegend(c);
  SetColor(c, kNormal);
  PrintLine(c);
}

// The end of the program when the choice ends it (the return to the central menu, a category
// directory that stays missing).
std::optional<ProgramEnd> RunChoice(PantryRunState& s, int choice) {
  switch (choice) {
    case 1:
      ModifyFood(s);
      break;
    case 2:
      AddFood(s);
      break;
    case 3:
      CopyFood(s);
      break;
    case 4:
      DeleteFood(s);
      break;
    case 5:
      return AddCategory(s);
    case 6:
      LookAtFood(s);
      break;
    case 7:
      RecipeBuilder(s);
      break;
    default:
      return ReturnToCentralMenu(s.common);
  }
  return std::nullopt;
}

}  // namespace

ProgramEnd RunPantry(Platform& platform) {
  PantryRunState s(platform);
  CommonRunState& c = s.common;
  Cls(c);
  StartScreen(s);
  WorkingStatus(c, "Checking for valid Configuration file");
  if (std::optional<ProgramEnd> end = ConfigCheck(c)) return *end;
  if (std::optional<ProgramEnd> end = AbortUnlessConfigCurrent(c)) return *end;
  WorkingStatus(c, "Reading In Variables");
  SetFoodFormLabels(s);
  if (!LoadCategoryDirectory(s)) return CategoryDirectoryMissing();
  for (;;) {
    DrawMenu(s);
    for (;;) {
      Key k = ReadKeyOrBreak(c);
      if (k == CharKey(code::kEnter)) break;
      int choice = IsExtended(k) ? 0 : static_cast<int>(ReadNumber(k));
      if (k.size() != 1 || k[0] < '0' || k[0] > '9') choice = 0;
      if (!s.categories.compatible && choice != 8) break;
      if (choice < 1 || choice > 8) continue;
      Cls(c);
      if (std::optional<ProgramEnd> end = RunChoice(s, choice)) return *end;
      break;
    }
  }
}

}  // namespace nutra
