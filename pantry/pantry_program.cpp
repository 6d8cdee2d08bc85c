#include "pantry/pantry_program.h"

#include <iterator>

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

// The menu's choices in order: the line and what it runs (choice 8 returns to the central
// menu).
struct MenuChoice {
  const char* line;
  void (*run)(PantryRunState&);
};
constexpr MenuChoice kMenu[] = {
    {"  1 - Modify a food", ModifyFood},
    {"  2 - Add a food to a category", AddFood},
    {"  3 - Copy foods from one category to another category", CopyFood},
    {"  4 - Delete a food from a category", DeleteFood},
    {"  5 - Add a new food category", AddCategory},
    {"  6 - Look at an individual food item  (values not stored)", LookAtFood},
    {"  7 - Enter ingrediants to build a recipe for your personnal file", RecipeBuilder},
    {"  8 - Return to Central Menu ", nullptr},
};
constexpr int kMenuLines = static_cast<int>(std::size(kMenu));
constexpr int kReturnChoice = 8;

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
  s.common.lineInput.numeric = false;
  s.common.lineInput.endWhenFull = false;
}

// The menu; a category directory of another version adds the line that says so.
void DrawMenu(CommonRunState& c, bool directoryCompatible) {
  Cls(c);
  ShowBanner(c, 15);
  PrintAt(c, 4, 14, kTitle, kBanner);
  Locate(c, 7, 1);
  PrintLine(c, "What do you want to do?");
  for (const MenuChoice& choice : kMenu) PrintLine(c, choice.line);
  if (!directoryCompatible) PrintLine(c, "MASTER FOOD FILE BAD VERSION");
  ShowHotKeyDigits(c, 8, kMenuLines);
  ShowLegend(c);
  SetColor(c, kNormal);
  PrintLine(c);
}

void RunChoice(PantryRunState& s, int choice) {
  if (choice == kReturnChoice) ReturnToCentralMenu(s.common);
  kMenu[choice - 1].run(s);
}

}  // namespace

void RunPantry(Platform& platform) {
  PantryRunState s(platform);
  CommonRunState& c = s.common;
  Cls(c);
  StartScreen(s);
  WorkingStatus(c, "Checking for valid Configuration file");
  ConfigCheck(c);
  AbortUnlessConfigCurrent(c);
  WorkingStatus(c, "Reading In Variables");
  LoadCategoryDirectory(s);
  for (;;) {
    ResetForMenu(s);
    DrawMenu(c, s.categories.compatible);
    for (;;) {
      Key k = ReadKeyOrBreak(c);
      if (k == CharKey(code::kEnter)) break;
      int choice = IsExtended(k) ? 0 : static_cast<int>(ReadNumber(k));
      if (k.size() != 1 || k[0] < '0' || k[0] > '9') choice = 0;
      if (!s.categories.compatible && choice != kReturnChoice) break;
      if (choice < 1 || choice > kMenuLines) continue;
      Cls(c);
      RunChoice(s, choice);
      break;
    }
  }
}

}  // namespace nutra
