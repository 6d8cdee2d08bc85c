// The food operations of the main menu: modify and add a food (with the food form), copy a food
// to another category and delete a food.
#pragma once

#include "pantry/pantry_state.h"

namespace nutra {

// What the food operations show and change: the category directory and the page its list
// shows (kept between visits), and the current food file, which the operation opens.
struct FoodOperationWork {
  const CategoryDirectory& categories;
  int& firstShownCategory;
  OpenFood& food;
};

void ModifyFood(CommonRunState& c, const FoodOperationWork& w);
void AddFood(CommonRunState& c, const FoodOperationWork& w);
void CopyFood(CommonRunState& c, const FoodOperationWork& w);
void DeleteFood(CommonRunState& c, const FoodOperationWork& w);

// The menu's doors: each hands the run state's parts to its operation.
void ModifyFood(PantryRunState& s);
void AddFood(PantryRunState& s);
void CopyFood(PantryRunState& s);
void DeleteFood(PantryRunState& s);

}  // namespace nutra
