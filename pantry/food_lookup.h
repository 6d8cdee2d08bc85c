// Looking at one food scaled to an amount (servings, ounces or grams) beside the running
// totals: main menu choice 6, and the amount screen the recipe builder uses per ingredient.
#pragma once

#include "pantry/pantry_state.h"

namespace nutra {

void LookAtFood(PantryRunState& s);
// Shows food record r of the open food file scaled to the amount the user gives and adds it to
// the running totals. slot > 0: for recipe ingredient slot (its 99 and "CANCELED" rules).
void ShowScaledFood(PantryRunState& s, int record, int slot = 0);

}  // namespace nutra
