// PANTRY's program-wide run state, one instance per run: the foundation's state, the category
// directory, the selection state of the lists, the open food file, the unit choice, the running
// totals and the recipe builder's tables. Operations share it; nothing else is global.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/common_state.h"

namespace nutra {

inline constexpr int kMaxCategories = 50;    // the recipe builder's marks
inline constexpr int kMaxFoodRecords = 400;  // header and 399 foods
inline constexpr int kMaxIngredients = 200;
inline constexpr int kIngredientAborted = 99;

struct CategoryEntry {
  std::string fileName;     // 8 characters, blanks as stored
  std::string displayName;  // 26 characters, as stored
};

struct CategoryDirectory {
  int count = 0;
  std::vector<CategoryEntry> entries;  // index 0 is the "no_file" placeholder; 1..count
  bool valid = true;                   // the header's version is compatible
  // The header claims more categories than the file holds or than PANTRY works with: what is
  // there is listed, and nothing is added to the file.
  bool damaged = false;
};

// Fields 1 to 22 of a food record, each exactly as wide as its field (index 0 unused).
using FoodRecord = std::array<std::string, 23>;

struct OpenFood {
  std::string openFileName;            // as stored in the directory, or "PERSITM"
  int last = 1;                        // L, the last record in use
  bool valid = false;                  // opened, and the header's version is compatible
  std::vector<std::string> foodNames;  // index r = record r (2..last), 30 characters each
  int firstShownFood = 2;
  // The header claims more records than the file holds (or than the table has room for): the
  // foods that are there are listed, and nothing is written to the file.
  bool damaged = false;
};

struct Ingredient {
  std::string name;
  int mark = 0;  // category number while waiting, 0 handled, 99 aborted
};

// A text blank-padded or cut to the width, as the fixed-width fields of the data files hold it.
inline std::string FixedWidth(std::string_view text, size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

// The text without its trailing blanks.
inline std::string TrimTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

// The recipe builder's answers to its naming questions, kept as typed (a value of 0 becomes "1").
struct RecipeAnswers {
  std::string name;         // at most 30 characters
  std::string servings;     // at most 3 characters; its value is the divisor
  std::string items;        // items per serving, at most 3 characters
  std::string servingType;  // the serving type code, at most 3 characters (2 are stored)
};

struct PantryRunState {
  explicit PantryRunState(Platform& p);

  CommonRunState common;
  CategoryDirectory categories;
  // Selection state of the lists.
  std::string operationTitle;
  int firstShownCategory = 1;
  // The current food file (one at a time; the copy opens its target separately).
  OpenFood food;
  // Look-ups and recipes.
  int unitChoice = 1;                     // 1 servings, 2 ounces, 3 grams
  std::array<float, 21> runningTotals{};  // fields 2 to 20
  double servingsDivisor = 1;             // divides amounts entered as percentages
  std::array<Ingredient, kMaxIngredients + 1> ingredients{};
  int ingredientCount = 0;
  std::array<bool, kMaxCategories + 1> searchFlags{};
  int enteringSlot = 0;  // the ingredient the recipe builder is entering (0: none)
  RecipeAnswers recipe;  // the recipe builder's naming answers, used by the store
  // The food form's labels (rows 1 to 22), set at start.
  std::array<std::string, 23> formLabels;
};

// The ingredient the recipe builder is entering, or none.
inline Ingredient* EnteringIngredient(PantryRunState& s) {
  if (s.enteringSlot < 1 || s.enteringSlot > kMaxIngredients) return nullptr;
  return &s.ingredients[static_cast<size_t>(s.enteringSlot)];
}

}  // namespace nutra
