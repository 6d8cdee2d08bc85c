// The recipe builder (main menu choice 7): ingredients typed by name and category, found in the
// category food lists with their amounts, named and divided down to one serving; and storing
// the result as a new food of the personal category PERSITM.
#pragma once

#include "pantry/pantry_state.h"

namespace nutra {

// The builder over the directory and its list's page, the current food file (each searched
// category's in turn, the personal file's at the store) and the running totals, which it starts
// from zero and leaves holding the recipe's per-serving totals.
void RecipeBuilder(CommonRunState& c, const CategoryDirectory& categories, int& firstShownCategory,
                   OpenFood& food, RunningTotals& totals);
// The menu's door to it.
void RecipeBuilder(PantryRunState& s);
// Asks whether to store the recipe and appends it, made of the answers and the per-serving
// totals, to the personal food file, opened as the current food file.
void StoreRecipe(CommonRunState& c, const RecipeAnswers& answers, const RunningTotals& perServing,
                 OpenFood& food);

}  // namespace nutra
