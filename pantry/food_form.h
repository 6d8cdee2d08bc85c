// The food entry form: its 22 rows and labels, the start values of a new food, editing with
// the form editor, the serving type help and the rules by which the form becomes a stored
// record (ounces and grams from each other, zeros, percentages).
#pragma once

#include <string>

#include "pantry/pantry_state.h"

namespace nutra {

inline constexpr double kGramsPerOunce = 28.3498;

// Fills s.formLabels (rows 1 to 22).
void SetFoodFormLabels(PantryRunState& s);
// The name of serving type code (1 to 23 named; any other code gives "").
std::string ServingTypeName(int code);
FoodRecord NewFoodValues();
FoodRecord EditFoodForm(PantryRunState& s, FoodRecord food);
void ChooseServingType(PantryRunState& s, FoodRecord& food);
// Applies the storing rules to the typed values, giving the record to store. False when a value
// cannot be stored in its field without a wrong magnitude; the user has been told which.
bool PrepareFoodForStore(PantryRunState& s, FoodRecord food, double divisor, FoodRecord& stored);

}  // namespace nutra
