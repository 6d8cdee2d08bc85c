#include "pantry/food_lookup.h"

namespace nutra {

void LookAtFood(PantryRunState&) {}
void ShowScaledFood(PantryRunState&, int, int) {}

}  // namespace nutra
