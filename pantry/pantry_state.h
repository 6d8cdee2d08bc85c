// PANTRY's program-wide run state, one instance per run: the foundation's state, the category
// directory with its list's page, the open food file and the look-ups' running totals. The
// menu's doors hand these to the operations, which keep their own titles, units and tables.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/common_state.h"
#include "nutrition/food_scaling.h"
#include "records/category_file.h"
#include "records/fixed_text.h"
#include "records/food_file.h"
#include "records/record_io.h"

namespace nutra {

using records::FixedWidth;
using records::Food;
using records::kMaxCategories;
using records::kMaxFoodRecords;

inline constexpr int kMaxIngredients = 200;

// What the look-ups and a recipe have added up, indexed by the food record's field: the weights
// and the nutrients (ounces to Vit. D).
using RunningTotals = std::array<float, records::kLastNutrientField + 1>;

struct CategoryDirectory {
  int count = 0;
  std::vector<records::Category> entries;  // index 0 is the "no_file" placeholder; 1..count
  bool compatible = true;                  // CATTY.DAT was of a compatible version
  // The header claims more categories than the file holds or than PANTRY works with: what is
  // there is listed, and nothing is added to the file.
  bool damaged = false;
};

struct OpenFood {
  records::RecordFile file;            // open while the operation works on it
  std::string openFileName;            // as stored in the directory, or "PERSITM"
  int last = 1;                        // L, the last record in use
  bool usable = false;                 // the file was found and is of a compatible version
  std::vector<std::string> foodNames;  // index r = record r (2..last), 30 characters each
  int firstShownFood = 2;
  // The header claims more records than the file holds (or than the table has room for): the
  // foods that are there are listed, and nothing is written to the file.
  bool damaged = false;
};

// Where an ingredient of the recipe builder stands: waiting to be looked for in its category,
// handled (found, or left out), or given up in the first search (offered again in the second).
enum class IngredientState { kHandled, kWaiting, kAborted };

struct Ingredient {
  std::string name;
  IngredientState state = IngredientState::kHandled;
  int category = 0;  // the category it waits for
};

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
  int firstShownCategory = 1;  // the category list's page, kept between visits
  // The current food file (one at a time; the copy opens its target separately).
  OpenFood food;
  // What the look-ups add up (the recipe builder starts it again and leaves its recipe's
  // per-serving totals in it).
  RunningTotals runningTotals{};
};

}  // namespace nutra
