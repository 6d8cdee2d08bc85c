#include "pantry/pantry_program.h"

#include <iterator>
#include <optional>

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

// An operation that never ends the program, as a menu choice.
template <void (*Operation)(PantryRunState&)>
std::optional<ProgramEnd> Continuing(PantryRunState& s) {
  Operation(s);
  return std::nullopt;
}

// The menu's choices in order: the line and what it runs, which gives the end of the program
// when it ends it (choice 8 returns to the central menu).
struct MenuChoice {
  const char* line;
  std::optional<ProgramEnd> (*run)(PantryRunState&);
};
constexpr MenuChoice kMenu[] = {
    {"  1 - Modify a food", Continuing<ModifyFood>},
    {"  2 - Add a food to a category", Continuing<AddFood>},
    {"  3 - Copy foods from one category to another category", Continuing<CopyFood>},
    {"  4 - Delete a food from a category", Continuing<DeleteFood>},
    {"  5 - Add a new food category", AddCategory},
    {"  6 - Look at an individual food item  (values not stored)", Continuing<LookAtFood>},
    {"  7 - Enter ingrediants to build a recipe for your personnal file",
     Continuing<RecipeBuilder>},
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

// Every operation starts clean: the entry settings the menu resets each time it is drawn.
void ResetForMenu(PantryRunState& s) {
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

// The end of the program when the choice ends it (the return to the central menu, a category
// directory that stays missing).
std::optional<ProgramEnd> RunChoice(PantryRunState& s, int choice) {
  if (choice == kReturnChoice) return ReturnToCentralMenu(s.common);
  return kMenu[choice - 1].run(s);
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
  if (!LoadCategoryDirectory(c, s.categories)) return CategoryDirectoryMissing();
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
      if (std::optional<ProgramEnd> end = RunChoice(s, choice)) return *end;
      break;
    }
  }
}

}  // namespace nutra
