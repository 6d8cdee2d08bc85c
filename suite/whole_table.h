// The whole food table: every food of USDA SR28 as a table in the starter table's columns, the
// starter table's foods exactly as they are and in their categories, every other food in the
// category of its food group or sub-kind with a fitted name, a serving from its household
// measures and its values per serving (per 100 g × grams / 100, a USDA blank left empty).
// Three columns more: the USDA long description and vitamin A in µg RAE and µg retinol.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "suite/usda_release.h"

namespace nutra::suite {

struct WholeTableCounts {
  std::string file;
  std::string display;
  int starterFoods = 0;
  int otherFoods = 0;
};

struct WholeTable {
  std::string csv;                           // the table, a heading row, CRLF line ends
  std::vector<WholeTableCounts> categories;  // in the table's order
  int foods = 0;
};

// The columns of the table: the starter table's and the three more.
std::vector<std::string> WholeTableHeading();

// Builds the table from the starter table's text and the release. False with the reason when
// the starter table names a food the release lacks, a food fits no category, or a category
// would pass the programs' limits (399 foods, 49 categories beside the personal one).
bool BuildWholeTable(std::string_view starterCsv, const UsdaRelease& release, WholeTable& out,
                     std::string& error);

// The per-serving text of a nutrient per 100 g: value × grams / 100 to as many decimals (at
// most four) as its five characters in the food record show ("162.4", "6.44", "0.0712",
// "12346"), so that it is rounded once; "" for a blank.
std::string PerServingCell(const std::optional<double>& per100g, double grams);
// The same for vitamin A in µg, to one decimal as the starter table's.
std::string VitaminACell(const std::optional<double>& per100g, double grams);

}  // namespace nutra::suite
