// The categories of the whole food table: the starter table's categories with the other foods
// of their USDA food groups, and the food groups too large for one food file of 399 foods
// split into categories by sub-kind (beef by cut, vegetables by form ...). Owns the rules that
// put a USDA food into its category, in one table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nutra::suite {

struct WholeCategory {
  const char* file;     // the food file's name, 1 to 8 letters and digits
  const char* display;  // at most 26 characters
  const char* after;    // the category it is listed after ("" for one of the starter table)
};

// The categories the split adds to the starter table's, each listed after the one named.
const std::vector<WholeCategory>& AddedCategories();

// The category file of a food that is not in the starter table, from its USDA food group and
// its description: the first rule of its group whose words it holds. "" for a group no rule
// covers.
std::string CategoryOfUsdaFood(std::string_view group, std::string_view description);

// True when a word of the text (lower-cased, words starting after any character that is not a
// letter) starts with `word` ("ribs" and "rib eye" start with "rib", "tenderloin" does not).
bool HasWordStart(std::string_view text, std::string_view word);

}  // namespace nutra::suite
