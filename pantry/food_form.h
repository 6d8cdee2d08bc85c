// The food entry form: its 22 rows (one per field of the food record) and labels, the start
// values of a new food, editing with the form editor, the serving type help and the rules by
// which the form becomes a food to store (ounces and grams from each other, zeros, percentages).
#pragma once

#include <string>

#include "nutrition/food_scaling.h"
#include "nutrition/serving_types.h"
#include "pantry/pantry_state.h"

namespace nutra {

// Fills s.formLabels (rows 1 to 22).
void SetFoodFormLabels(PantryRunState& s);
Food NewFoodValues();
Food EditFoodForm(PantryRunState& s, Food food);
void ChooseServingType(PantryRunState& s, Food& food);
// Applies the storing rules to the food as the form left it, ready to be written. False when a
// value cannot be stored in its field without a wrong magnitude; the user has been told which.
bool PrepareFoodForStore(PantryRunState& s, Food& food, double divisor);

}  // namespace nutra
