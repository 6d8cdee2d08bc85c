// The recipe builder (main menu choice 7): ingredients typed by name and category, found in the
// category food lists with their amounts, named and divided down to one serving; and storing
// the result as a new food of the personal category PERSITM.
#pragma once

#include "pantry/pantry_state.h"

namespace nutra {

void RecipeBuilder(PantryRunState& s);
void StoreRecipe(PantryRunState& s);

}  // namespace nutra
