// Finding a food for the diary: typing words narrows the list of matching foods across every
// category (words in any order, as common/name_search compares and ranks them, the person's
// own foods first, the personal category included), with each food's category beside it; with
// the name empty the person's recent foods and the categories are listed and a category's
// foods can be browsed. The arrow keys, or Tab and a list number, choose.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/common_state.h"
#include "dietlog/food_habits.h"
#include "installation/food_catalogue.h"
#include "installation/vitamin_a_companions.h"
#include "platform/keys.h"

namespace nutra {

// The indexes into catalog.foods that match every word of the text, best first (see
// base/name_search.h); standing: the person's own foods (food_habits), or empty.
std::vector<int> FindFoods(const FoodCatalog& catalog, std::string_view text,
                           const std::vector<uint16_t>& standing = {});

// The person's own foods the finder offers and ranks first: the ten logged most lately; none
// when nobody is current.
FoodHabits FoodHabitsOf(const Diary& diary, const FoodCatalog& catalog, const CalendarDate& today,
                        bool personChosen);

// Loads the catalogue at its first use in a run, and again when its files have changed since;
// then the vitamin A companions read so far are forgotten, to be read again.
void EnsureCatalog(CommonRunState& c, FoodCatalog& catalog, VitaminACompanionCache& companions);

// What the finder shows and where it stands: the typed name, the list (the person's recent
// foods and the categories, a category's foods, or the foods matching the name), the row
// highlighted and the number box of Tab.
enum class FinderMode { kCategories, kCategoryFoods, kSearch };
struct Finder {
  FinderMode mode = FinderMode::kCategories;
  std::string text;
  std::vector<int> matches;  // foods (search, category foods) or, after the recent ones, categories
  int recentRows = 0;        // kCategories: the person's recent foods on the first rows
  FoodHabits habits;
  int category = -1;  // the category browsed
  int highlight = 0;
  bool numberEntry = false;  // Tab: the number box has the keys
  std::string number;
  std::string message;  // a refusal shown until the next key
  int taken = -1;       // the catalogue food taken (kTaken)
};
// The finder before any key: the person's recent foods (habits.recent), then the categories.
Finder StartFinder(const FoodCatalog& catalog, FoodHabits habits);

// What a key did: the finder goes on, a food was taken (f.taken), the user gave up, asked for
// the help, or was refused (a number not in the list, f.message says so).
enum class FinderStep { kGoOn, kTaken, kGiveUp, kHelp, kRefused };
FinderStep ApplyFinderKey(const FoodCatalog& catalog, Finder& f, const Key& k);

// The finder's screen until a food is taken (true, out set) or the user gives up (Escape).
// habits: the current person's foods, or none; title: the screen's second row.
bool FindFood(CommonRunState& c, const FoodCatalog& catalog, FoodHabits habits,
              const std::string& title, FoodItem& out);

}  // namespace nutra
