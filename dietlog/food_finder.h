// Finding a food for the diary: typing any part of a name narrows the list of matching foods
// across every category (words in any order, case ignored, the personal category included),
// with each food's category beside it; with the name empty the categories are listed and a
// category's foods can be browsed. The arrow keys, or Tab and a list number, choose.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dietlog/dietlog_state.h"

namespace nutra {

// The indexes into catalog.foods whose names hold every word of the text (case ignored), in
// catalogue order with names that begin with the first word first. from: the matches of a
// text this one extends (only they can match), or nullptr.
std::vector<int> MatchFoods(const FoodCatalog& catalog, std::string_view text,
                            const std::vector<int>* from = nullptr);

// Loads the catalogue at its first use in a run.
void EnsureCatalog(DietlogRunState& s);

// The finder; false when the user gave up (Escape). title: the screen's second row.
bool FindFood(DietlogRunState& s, const std::string& title, FoodItem& out);

}  // namespace nutra
