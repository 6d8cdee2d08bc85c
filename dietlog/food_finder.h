// Finding a food for the diary: typing words narrows the list of matching foods across every
// category (words in any order, as common/name_search compares and ranks them, the person's
// own foods first, the personal category included), with each food's category beside it; with
// the name empty the person's recent foods and the categories are listed and a category's
// foods can be browsed. The arrow keys, or Tab and a list number, choose.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dietlog/dietlog_state.h"

namespace nutra {

// The indexes into catalog.foods that match every word of the text, best first (see
// base/name_search.h); standing: the person's own foods (food_habits), or empty.
std::vector<int> FindFoods(const FoodCatalog& catalog, std::string_view text,
                           const std::vector<uint16_t>& standing = {});

// Loads the catalogue at its first use in a run, and again when its files have changed since.
void EnsureCatalog(DietlogRunState& s);

// The finder; false when the user gave up (Escape). title: the screen's second row.
bool FindFood(DietlogRunState& s, const std::string& title, FoodItem& out);

}  // namespace nutra
