#include "pantry/recipe_builder.h"

namespace nutra {

void RecipeBuilder(PantryRunState&) {}
void StoreRecipe(PantryRunState&) {}

}  // namespace nutra
