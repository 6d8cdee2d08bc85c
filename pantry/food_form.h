// The food entry form: its 22 rows (one per field of the food record) and labels, the start
// values of a new food, editing with the form editor, the serving type help and the rules by
// which the form becomes a food to store (ounces and grams from each other, zeros, percentages).
// They take the console and the food, nothing of the run.
#pragma once

#include <string>

#include "nutrition/food_scaling.h"
#include "nutrition/serving_types.h"
#include "pantry/pantry_state.h"

namespace nutra {

// The label of form row 1 to 22 (empty for any other row); the look-up and the recipe summary
// show the same labels.
const std::string& FoodFormLabel(int row);
Food NewFoodValues();
// The food on the form until Enter; a serving code of 0 asks for the serving type.
Food EditFoodForm(CommonRunState& c, Food food);
void ChooseServingType(CommonRunState& c, Food& food);
// Applies the storing rules to the food as the form left it, ready to be written. False when a
// value cannot be stored in its field without a wrong magnitude; the user has been told which.
bool PrepareFoodForStore(CommonRunState& c, Food& food, double divisor);

}  // namespace nutra
