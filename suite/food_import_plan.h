// The plan of a food import: a CSV table in the export's format, or any table with a name and
// calories column, checked against the food database as it stands, giving either the refused
// rows (each with its line and reason) or the categories to create and the foods to add to
// each. A column the table lacks is derived as PANTRY derives it (the ounces from the grams and
// back, the serving code from the serving type) or is unknown: a nutrient 0, one unit of the
// serving type Average, the personal category. Reads and writes no file.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/csv_table.h"
#include "records/category_file.h"
#include "records/food_file.h"
#include "records/vitamin_a_file.h"
#include "suite/food_table.h"

namespace nutra::suite {

// The database's limits: categories (the personal one included) and foods of a category.
inline constexpr int kMostCategories = records::kMaxCategories;
inline constexpr int kMostFoods = records::kMaxFoodRecords - 1;  // beside the header

// One category of the database as the import finds it.
struct CategorySnapshot {
  std::string fileName;     // as stored, without its trailing blanks
  std::string displayName;  // as stored, without its trailing blanks
  bool readable = false;    // its food file was read (and is of a compatible version)
  std::string unreadable;   // why not, for the rows that would go there
  std::vector<FoodFields> foods;
  records::VitaminATable vitaminA;  // its foods' vitamin A in µg (<FILE>.RAE) when foods are read
};

struct ImportTarget {
  std::string category;  // "" to take each row's category columns; else a display name
  std::string fileName;  // for a category `category` that does not exist; "" to derive it
  // Whether a file of this name (and ".DAT") lies in the food directory, listed or not.
  std::function<bool(const std::string& fileName)> fileExists;
  // Names with characters the suite's character set lacks take the nearest it holds.
  bool takeNearest = false;
};

struct RefusedRow {
  int line = 0;
  std::string reason;
};

struct CategoryAdditions {
  size_t category = 0;  // index into the snapshot, then into newCategories after it
  std::string records;  // the new foods' records, one after the other, as they are written
  // The vitamin A in µg of the new foods and of foods there that lack it, written after them.
  std::vector<records::VitaminARecord> vitaminA;
  size_t count() const { return records.size() / records::kFoodRecordLength; }
  std::string_view record(size_t k) const {
    return std::string_view(records).substr(k * records::kFoodRecordLength,
                                            records::kFoodRecordLength);
  }
};

// The refused rows a plan keeps with their reasons; the others are only counted.
inline constexpr size_t kRefusalsKept = 20;

struct ImportPlan {
  std::vector<RefusedRow> refused;  // the first kRefusalsKept; when any, nothing is written
  size_t refusedRows = 0;           // every refusal, those kept and those only counted
  std::vector<CategorySnapshot> newCategories;
  std::vector<CategoryAdditions> additions;  // in the order of the categories' first rows
  int foodsToAdd = 0;
  int alreadyThere = 0;                    // rows that are foods the category holds already
  int repeated = 0;                        // rows that repeat an earlier row: imported once
  int vitaminA = 0;                        // foods given their vitamin A in µg
  std::vector<std::string> unusedColumns;  // headings that are no column of the export's
  LineEndCounts lineEnds;                  // of the table's text
};

ImportPlan PlanFoodImport(std::string_view csv, const std::vector<CategorySnapshot>& database,
                          const ImportTarget& target);

// The file name a new category gets from its display name: its first eight letters and digits
// in capitals ("CATEGORY" for "my category!"); "" when it has none.
std::string FileNameFromDisplayName(std::string_view displayName);

}  // namespace nutra::suite
