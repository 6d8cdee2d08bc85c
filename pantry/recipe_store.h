// Storing a finished recipe as a new food of the personal category PERSITM: the food record
// made of the recipe's answers and per-serving totals, and StoreRecipe (declared with the
// recipe builder), which appends it to PERSITM.DAT, the record first and the header after it.
#pragma once

#include "pantry/pantry_state.h"

namespace nutra {

using records::kPersonalFileName;

struct RecipeRecord {
  Food food;
  int unfitField = 0;  // 0 when every value fits its field; else the first field that does not
};

// Field 1 the recipe name, fields 2 to 20 the per-serving totals as number texts fitted into
// 5 characters without changing their magnitude, field 21 the items per serving, field 22 the
// first two characters of the serving type.
RecipeRecord BuildRecipeRecord(const RecipeAnswers& answers, const RunningTotals& perServing);

}  // namespace nutra
