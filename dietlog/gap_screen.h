// The gap list of the day screen: the foods that would best fill what the person still lacks on
// the day shown (dietlog/gap_model), with keys to choose the nutrient, per serving or per
// 100 kcal, a category and the foods eaten before; Enter logs the chosen food.
#pragma once

#include <vector>

#include "dietlog/dietlog_state.h"

namespace nutra {

// Marks each catalogue food the diary holds an item of (same category file and name).
std::vector<bool> FoodsEatenBefore(const FoodCatalog& catalog, const Diary& diary);

void OpenGapList(DietlogRunState& s);

}  // namespace nutra
