/*
 * Parses the comma-separated food table into categories of food records whose text already has the
 * widths of the food file's fields. ParseStarterFoods takes the first row as the header, checks it
 * for the needed columns, then passes each later row through FoodOfRow and UsdaColumnsOfRow, so
 * that foods and descriptions grow side by side. The other two entry points add to a database
 * already parsed: ParseStarterVitaminA matches rows to foods by category file and name,
 * TakeStarterDescriptions by position with the names as a check. Each stops at the first fault it
 * meets and returns false with the reason.
 */
#include "suite/starter_foods.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "base/csv_table.h"
#include "base/numbers.h"
#include "base/text.h"
#include "nutrition/serving_types.h"
#include "records/file_names.h"
#include "records/fixed_text.h"
#include "records/food_field_text.h"
#include "records/food_file.h"
#include "records/nutrients.h"

namespace nutra::suite {
namespace {

// The programs work with 50 categories, the personal one included.
constexpr int kMaxStarterCategories = records::kMaxCategories - 1;
// A food file holds the header and 399 foods.
constexpr int kMaxFoods = records::kMaxFoodRecords - 1;
constexpr double kLargestAmount = 1e30;  // beyond it single precision is not exact enough

// The table's column of the food record's field 2 to 20 (the serving's ounces and grams, then
// the seventeen nutrients under the nutrient table's column names).
const char* NumberColumn(int field) {
  if (field == records::kOuncesField) return "ounces";
  if (field == records::kGramsField) return "grams";
  // The first nutrient field gives index 0 of the nutrient table. Callers use the result as a C
  // string, so the column name must end in a NUL and outlive the call.
  return records::InfoAt(field - records::kFirstNutrientField).column.data();
}

// The whole cell must be one number: from_chars stops at the first character it cannot use, so
// "12g" leaves ptr short of the end and is refused, as is a leading space or plus sign. It does
// accept "inf" and "nan", which the finite test turns away. An empty cell gives 0, so a caller for
// whom empty means unknown has to test for that first.
bool ReadAmount(const std::string& cell, double& value) {
  if (cell.empty()) {
    value = 0;  // a nutrient the source has no value for
    return true;
  }
  const char* end = cell.data() + cell.size();
  auto [ptr, ec] = std::from_chars(cell.data(), end, value);
  return ec == std::errc() && ptr == end && std::isfinite(value) &&
         std::fabs(value) < kLargestAmount;
}

// An empty cell gives no value, which keeps "not analysed" apart from a measured 0. The test must
// come before ReadAmount, which would read the empty cell as 0.
bool ReadMicrograms(const std::string& cell, std::optional<double>& out) {
  if (cell.empty()) {
    out.reset();
    return true;
  }
  double v = 0;
  if (!ReadAmount(cell, v) || v < 0) return false;
  out = v;
  return true;
}

// The starter table's file names: a category file name (records/file_names) of capitals and
// digits only.
bool IsFileName(std::string_view name) {
  // back() needs at least one character, so an empty name has to be turned down by the test before
  // it.
  if (!records::IsCategoryFileName(name) || name.back() == ' ') return false;
  // Plain ranges keep the test independent of the locale: "FRUIT1" passes, "Fruit1" and "FRUIT-1"
  // do not.
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

}  // namespace

namespace {

// The food a row of the table describes; false with the reason when a cell cannot be used.
template <typename Cell>
bool FoodOfRow(const Cell& cell, records::Food& food, std::string& why) {
  food.name = records::FixedWidth(cell("name"), records::kFoodNameWidth);
  for (int field = records::kOuncesField; field <= records::kLastNutrientField; ++field) {
    const char* name = NumberColumn(field);
    double value = 0;
    // Tested before ReadAmount, which would turn the empty cell into 0. Ounces and grams are not
    // excepted: an empty cell there is stored as 0.
    if (field >= records::kFirstNutrientField && cell(name).empty()) {
      records::FoodField(food, field) = std::string(records::kUnknownValueText);
      continue;  // not analysed: stays unknown, never 0
    }
    if (!ReadAmount(cell(name), value)) {
      why = std::string("column ") + name + " is not a number";
      return false;
    }
    records::FoodField(food, field) = records::FixedWidth(
        records::FittedNumber(value, records::kFoodValueWidth), records::kFoodValueWidth);
  }
  double units = 0, code = 0;
  // An empty cell reads as 0, so it is refused here by the lower bound, and in the same way for
  // the serving code below.
  if (!ReadAmount(cell("units_per_serving"), units) || units <= 0) {
    why = "units_per_serving is not a number above 0";
    return false;
  }
  // The code is read as a double, so "3.0" is accepted while "2.5" differs from its floor and is
  // refused. The range is checked before the cast to int further down, which therefore cannot
  // overflow.
  if (!ReadAmount(cell("serving_code"), code) || code != std::floor(code) || code < 1 ||
      code > kServingTypeCount) {
    why = "serving_code is not a serving type from 1 to " + std::to_string(kServingTypeCount);
    return false;
  }
  food.units = records::FixedWidth(records::UnitsText(units), records::kFoodUnitsWidth);
  food.servingCode = records::ServingCodeText(static_cast<int>(code));
  return true;
}

// The first column the table needs that its header does not name; nullptr when it has all.
const char* MissingColumn(const std::map<std::string, size_t>& column) {
  for (const char* need :
       {"category", "category_file", "name", "units_per_serving", "serving_code"})
    if (!column.count(need)) return need;
  // Asks NumberColumn for the names, as FoodOfRow does, so the header is checked for exactly the
  // number columns the rows are read by.
  for (int field = records::kOuncesField; field <= records::kLastNutrientField; ++field)
    if (!column.count(NumberColumn(field))) return NumberColumn(field);
  return nullptr;
}

}  // namespace

namespace {

// The whole table's own columns of a row, when it has them: USDA's description and the vitamin A
// in µg, for the category's companion files.
template <typename Cell>
bool UsdaColumnsOfRow(const Cell& cell, const std::map<std::string, size_t>& column,
                      const records::Food& food, StarterCategory& category, std::string& why) {
  // The two columns count only as a pair; a table with just one of them gets no descriptions. The
  // count test also guards the cell calls, which need a column that exists.
  if (column.count("description") && column.count("usda_ndb")) {
    const std::string& text = cell("description");
    if (text.size() > records::kDescriptionTextWidth) {
      why = "the description is longer than " + std::to_string(records::kDescriptionTextWidth) +
            " characters";
      return false;
    }
    // The name is stored without its padding, the form in which TakeStarterDescriptions compares
    // it.
    category.descriptions.push_back({TrimRight(food.name), cell("usda_ndb"), text});
  }
  // A record is added even when both cells are empty; its two amounts are then unset.
  if (column.count("vitamin_a_ug_rae") && column.count("vitamin_a_ug_retinol")) {
    records::VitaminARecord r;
    r.name = TrimRight(food.name);
    r.iuText = food.nutrient(records::Nutrient::kVitaminA);
    if (!ReadMicrograms(cell("vitamin_a_ug_rae"), r.raeUg) ||
        !ReadMicrograms(cell("vitamin_a_ug_retinol"), r.retinolUg)) {
      why = "a vitamin A value is not a number of 0 or more";
      return false;
    }
    category.vitaminA.push_back(r);
  }
  return true;
}

}  // namespace

bool ParseStarterFoods(std::string_view csv, StarterDatabase& out, std::string& error) {
  out = StarterDatabase{};
  std::map<std::string, size_t> column;
  std::map<std::string, size_t> categoryIndex;
  int lineNumber = 0;
  size_t columns = 0;
  // Holds lineNumber by reference, so a message names whatever line was set last before the call.
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNumber) + ": " + why;
    return false;
  };
  // The records before a place where the text stops being a table are checked first, so that
  // the first fault of the table is the one reported.
  const CsvReadResult table = ReadCsv(csv);
  for (const CsvRecord& record : table.records) {
    lineNumber = record.line;
    const std::vector<std::string>& cells = record.cells;
    if (column.empty()) {
      for (size_t i = 0; i < cells.size(); ++i) column[cells[i]] = i;
      // The header's cell count is kept apart from the map's size, because a name that appears
      // twice in the header makes only one map entry.
      columns = cells.size();
      if (const char* missing = MissingColumn(column))
        return fail(std::string("no column ") + missing);
      continue;
    }
    if (cells.size() != columns)
      return fail("has " + std::to_string(cells.size()) + " cells, the header names " +
                  std::to_string(columns));
    // column[name] would insert a name it does not know with index 0 and so return the row's first
    // cell. Only names that MissingColumn or a count test has confirmed may be asked for.
    auto cell = [&](const char* name) -> const std::string& { return cells[column[name]]; };
    const std::string& file = cell("category_file");
    if (!IsFileName(file))
      return fail("category file name \"" + file + "\" is not 1 to 8 letters and digits");
    if (file == kPersonalFile)
      return fail("the category file name PERSITM is the personal category's");
    auto found = categoryIndex.find(file);
    if (found == categoryIndex.end()) {
      if (static_cast<int>(out.categories.size()) >= kMaxStarterCategories)
        return fail("more than " + std::to_string(kMaxStarterCategories) + " categories");
      // The index is taken before the push_back below, when the size is still the position the new
      // category will get: 0 for the first, 1 for the second.
      found = categoryIndex.emplace(file, out.categories.size()).first;
      out.categories.push_back(StarterCategory{
          file, records::FixedWidth(cell("category"), records::kCategoryDisplayNameWidth), {}});
    }
    // Taken only after a possible push_back, which may move the categories and would leave an
    // earlier reference dangling.
    StarterCategory& category = out.categories[found->second];
    if (static_cast<int>(category.foods.size()) >= kMaxFoods)
      return fail("more than " + std::to_string(kMaxFoods) + " foods in category " + file);

    records::Food food;
    std::string why;
    if (!FoodOfRow(cell, food, why)) return fail(why);
    category.foods.push_back(food);
    // Runs once for each food added, so with the description columns present descriptions[i]
    // belongs to foods[i].
    if (!UsdaColumnsOfRow(cell, column, food, category, why)) return fail(why);
    ++out.foodCount;
  }
  if (!table.ok) {
    lineNumber = table.faultLine;
    return fail(table.fault);
  }
  if (column.empty()) return fail("the table is empty");
  return true;
}

bool ParseStarterVitaminA(std::string_view csv, StarterDatabase& db, std::string& error) {
  std::map<std::pair<std::string, std::string>, std::pair<StarterCategory*, const records::Food*>>
      foods;
  for (StarterCategory& c : db.categories) {
    // Records from an earlier read go first, so reading again replaces them instead of adding to
    // them.
    c.vitaminA.clear();
    // The map points into db, which is sound because the loop below changes only the vitaminA
    // lists, never the categories or foods themselves.
    for (const records::Food& f : c.foods) foods[{c.fileName, TrimRight(f.name)}] = {&c, &f};
  }
  const CsvReadResult table = ReadCsv(csv);
  int lineNumber = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNumber) + ": " + why;
    return false;
  };
  // Checked before any row is used, unlike in ParseStarterFoods, so a table broken near its end
  // adds no records at all.
  if (!table.ok) {
    lineNumber = table.faultLine;
    return fail(table.fault);
  }
  std::map<std::string, size_t> column;
  for (const CsvRecord& record : table.records) {
    lineNumber = record.line;
    const std::vector<std::string>& cells = record.cells;
    if (column.empty()) {
      for (size_t i = 0; i < cells.size(); ++i) column[cells[i]] = i;
      for (const char* need : {"category_file", "name", "vitamin_a_ug_rae", "vitamin_a_ug_retinol"})
        if (!column.count(need)) return fail(std::string("no column ") + need);
      continue;
    }
    if (cells.size() != column.size()) return fail("the row's cells are not the header's");
    auto cell = [&](const char* name) -> const std::string& { return cells[column[name]]; };
    // The name goes through the same cut and trim as the stored one; otherwise a name longer than
    // the field would never match its food.
    const std::string name = TrimRight(records::FixedWidth(cell("name"), records::kFoodNameWidth));
    auto found = foods.find({cell("category_file"), name});
    if (found == foods.end()) continue;
    records::VitaminARecord r;
    r.name = TrimRight(found->second.second->name);
    r.iuText = found->second.second->nutrient(records::Nutrient::kVitaminA);
    if (!ReadMicrograms(cell("vitamin_a_ug_rae"), r.raeUg) ||
        !ReadMicrograms(cell("vitamin_a_ug_retinol"), r.retinolUg))
      return fail("a vitamin A value is not a number of 0 or more");
    // Records follow the order of this table's rows, not that of the category's foods, and foods
    // without a row get none.
    found->second.first->vitaminA.push_back(r);
  }
  return true;
}

bool TakeStarterDescriptions(std::string_view wholeCsv, StarterDatabase& db, std::string& error) {
  StarterDatabase whole;
  if (!ParseStarterFoods(wholeCsv, whole, error)) {
    error = "the whole table: " + error;
    return false;
  }
  std::map<std::string, const StarterCategory*> byFile;
  for (const StarterCategory& c : whole.categories) byFile[c.fileName] = &c;
  for (StarterCategory& c : db.categories) {
    auto found = byFile.find(c.fileName);
    // The size test catches a category with too few foods and also a whole table without the
    // description columns, whose lists are empty. It also keeps the range copied below within
    // bounds.
    if (found == byFile.end() || found->second->descriptions.size() < c.foods.size()) {
      error = "the whole table does not hold the starter category " + c.fileName;
      return false;
    }
    // Only the leading part is taken: with 10 starter foods and 40 in the whole table,
    // descriptions 0 to 9 are copied.
    c.descriptions.assign(
        found->second->descriptions.begin(),
        found->second->descriptions.begin() + static_cast<std::ptrdiff_t>(c.foods.size()));
    // The copy went by position alone, so each name is compared to make sure no food carries
    // another's description. The message counts foods from 1.
    for (size_t i = 0; i < c.foods.size(); ++i)
      if (c.descriptions[i].name != TrimRight(c.foods[i].name)) {
        error = "the whole table names food " + std::to_string(i + 1) + " of " + c.fileName +
                " otherwise";
        return false;
      }
  }
  return true;
}

}  // namespace nutra::suite
