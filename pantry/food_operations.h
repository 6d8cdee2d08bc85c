// The food operations of the main menu: modify and add a food (with the food form), copy a food
// to another category and delete a food.
#pragma once

#include "pantry/pantry_state.h"

namespace nutra {

void ModifyFood(PantryRunState& s);
void AddFood(PantryRunState& s);
void CopyFood(PantryRunState& s);
void DeleteFood(PantryRunState& s);

}  // namespace nutra
