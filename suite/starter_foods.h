// The starter food database: the table of foods (one household serving each, with its weight
// and seventeen nutrients) read from its comma-separated form and turned into the foods of the
// category food files, every number written so that it fits its field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/category_file.h"
#include "records/description_file.h"
#include "records/food_file.h"
#include "records/vitamin_a_file.h"

namespace nutra::suite {

struct StarterCategory {
  std::string fileName;     // at most 8 letters and digits
  std::string displayName;  // cut to 26 characters
  std::vector<records::Food> foods;
  // USDA's description of each food, in the order of `foods`, when the table has the columns
  // usda_ndb and description (the whole table); empty otherwise.
  std::vector<records::FoodDescription> descriptions;
  // The foods' vitamin A in µg (RAE, retinol) for the category's companion file.
  std::vector<records::VitaminARecord> vitaminA;
};

// Categories in the order of their first row in the table.
struct StarterDatabase {
  std::vector<StarterCategory> categories;
  int foodCount = 0;
};

// The personal category that stored recipes go to; it is added by the installer, empty.
inline constexpr const char* kPersonalFile = records::kPersonalFileName;
inline constexpr const char* kPersonalName = records::kPersonalDisplayName;

// Reads the table (a header row naming the columns, then one row per food). False with the
// reason (and the line) when a row is malformed, a description does not fit its field, a number
// cannot be read, a category file name is not 1 to 8 letters and digits or is the personal file's,
// or the limits of the programs (49 starter categories beside the personal one, 399 foods a
// category) are passed.
bool ParseStarterFoods(std::string_view csv, StarterDatabase& out, std::string& error);

// Reads the vitamin A table (category_file, name, vitamin_a_ug_rae, vitamin_a_ug_retinol per
// serving; an empty cell is a value USDA did not analyse) into the categories' vitaminA, each
// record with its food's vitamin A IU text. A row naming no food of the database is passed
// over; false with the reason (and the line) when a row is malformed or a value no number.
bool ParseStarterVitaminA(std::string_view csv, StarterDatabase& db, std::string& error);

// Gives the starter database's foods the USDA descriptions the whole table holds for them: the
// whole table keeps each starter category's foods first, in the same order and by the same
// names. False with the reason when the whole table cannot be read or does not hold them so.
bool TakeStarterDescriptions(std::string_view wholeCsv, StarterDatabase& db, std::string& error);

}  // namespace nutra::suite
