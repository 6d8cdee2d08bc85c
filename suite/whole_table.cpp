/*
 * Merges the starter table and the USDA release into one CSV text, grouped by category.
 * ReadStarter runs first: it fills the category map, the category order and the set of foods
 * already placed. BuildWholeTable then sorts the remaining foods into the same map and writes each
 * category, starter rows before the others. The categories point into the release's foods, so the
 * release must stay unchanged during the build. A failure can leave part of the table in the
 * output, which is usable only after true.
 */
#include "suite/whole_table.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "base/csv_table.h"
#include "records/category_file.h"
#include "records/food_file.h"
#include "suite/usda_categories.h"
#include "suite/usda_names.h"
#include "suite/usda_servings.h"

namespace nutra::suite {
namespace {

// The same figure as in usda_servings.cpp, so that the 28.35 g serving of a food without measures
// shows as exactly 1 in the ounces column.
constexpr double kGramsPerOunce = 28.35;
constexpr int kMaxFoods = records::kMaxFoodRecords - 1;
constexpr int kMaxTableCategories = records::kMaxCategories - 1;

// The order is fixed in code elsewhere: ReadStarter takes cells by index, and RowOfUsdaFood writes
// nine leading cells and then 17 nutrients in the order of per100g. A column moved here must move
// there too.
const std::vector<std::string>& StarterHeading() {
  static const std::vector<std::string> kHeading = {
      "category",          "category_file", "usda_ndb",     "name",          "serving_desc",
      "units_per_serving", "serving_code",  "grams",        "ounces",        "calories_kcal",
      "carbohydrate_g",    "fat_g",         "protein_g",    "fiber_g",       "sodium_mg",
      "calcium_mg",        "phosphorus_mg", "potassium_mg", "magnesium_mg",  "iron_mg",
      "thiamin_mg",        "niacin_mg",     "vitamin_a_iu", "riboflavin_mg", "vitamin_c_mg",
      "vitamin_d_iu"};
  return kHeading;
}

std::string Trimmed(std::string text) {
  // Zeros are cut only after a decimal point: "1.50" becomes "1.5" and "2.00" becomes "2", but
  // "100" stays. A small negative value rounded to "-0.00" ends as "0".
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  if (text.empty() || text == "-0") return "0";
  return text;
}

std::string Decimal(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  return Trimmed(buf);
}

struct Row {
  std::vector<std::string> cells;  // in WholeTableHeading's order
};

struct Category {
  std::string file;
  std::string display;
  std::vector<Row> starter;
  std::vector<const UsdaFood*> others;
  std::vector<std::string> starterNames;
};

// The categories in the table's order: the starter table's in the order of their first row,
// each added one after the one it follows.
std::vector<std::string> CategoryOrder(const std::vector<std::string>& starterOrder) {
  std::vector<std::string> order = starterOrder;
  // An added category may follow one added before it. Two that name the same predecessor end up in
  // reverse order, the later one directly after it; an unknown predecessor puts the category at
  // the end.
  for (const WholeCategory& added : AddedCategories()) {
    auto at = std::find(order.begin(), order.end(), added.after);
    order.insert(at == order.end() ? order.end() : at + 1, added.file);
  }
  return order;
}

Row RowOfUsdaFood(const UsdaFood& food, const Category& c, const std::string& name) {
  const UsdaServing s = ServingOfUsdaFood(food, c.file);
  Row row;
  row.cells = {c.display,
               c.file,
               food.ndb,
               name,
               s.text,
               Decimal(s.units, 4),
               std::to_string(s.code),
               Decimal(s.grams, 4),
               Decimal(s.grams / kGramsPerOunce, 2)};
  for (int v = 0; v < kUsdaValues; ++v) {
    // The description stands between the 17 nutrients and the two vitamin A columns, as in
    // WholeTableHeading.
    if (v == kRaeValue) row.cells.push_back(food.description);
    row.cells.push_back(v >= kRaeValue ? VitaminACell(food.per100g[v], s.grams)
                                       : PerServingCell(food.per100g[v], s.grams));
  }
  return row;
}

bool ReadStarter(std::string_view csv, const UsdaRelease& release,
                 std::map<std::string, Category>& byFile, std::vector<std::string>& order,
                 std::set<std::string>& starterNdbs, std::string& error) {
  CsvReadResult table = ReadCsv(csv);
  if (!table.ok || table.records.empty()) {
    error = "the starter table is not a table: " + table.fault;
    return false;
  }
  if (table.records[0].cells != StarterHeading()) {
    error = "the starter table's columns are not the ones expected";
    return false;
  }
  for (size_t r = 1; r < table.records.size(); ++r) {
    const std::vector<std::string>& cells = table.records[r].cells;
    // Checked before any cell is taken by index; a row with too many cells is refused as well.
    if (cells.size() != StarterHeading().size()) {
      error = "line " + std::to_string(table.records[r].line) + " of the starter table is short";
      return false;
    }
    auto found = release.byNdb.find(cells[2]);
    if (found == release.byNdb.end()) {
      error = "the starter table's food " + cells[2] + " is not in the release";
      return false;
    }
    const UsdaFood& food = release.foods[found->second];
    Category& c = byFile[cells[1]];
    // An empty file name marks an entry the lookup has just created, so each category enters the
    // order once and keeps the display name of its first row.
    if (c.file.empty()) {
      c.file = cells[1];
      c.display = cells[0];
      order.push_back(c.file);
    }
    Row row;
    row.cells = cells;
    // The grams serve only the two vitamin A cells; the starter's own nutrient cells are copied,
    // not worked out again.
    double grams = std::strtod(cells[7].c_str(), nullptr);
    row.cells.push_back(food.description);
    row.cells.push_back(VitaminACell(food.per100g[kRaeValue], grams));
    row.cells.push_back(VitaminACell(food.per100g[kRetinolValue], grams));
    c.starter.push_back(std::move(row));
    c.starterNames.push_back(cells[3]);
    // Keeps BuildWholeTable from adding the food a second time from the release.
    starterNdbs.insert(cells[2]);
  }
  return true;
}

}  // namespace

std::vector<std::string> WholeTableHeading() {
  std::vector<std::string> h = StarterHeading();
  h.push_back("description");
  h.push_back("vitamin_a_ug_rae");
  h.push_back("vitamin_a_ug_retinol");
  return h;
}

std::string PerServingCell(const std::optional<double>& per100g, double grams) {
  if (!per100g) return "";
  const double value = *per100g * grams / 100.0;
  // Each try rounds the full value anew, never the previous text. 31.354 is six characters at four
  // and at three decimals, so two give "31.35". With no decimals left the text is returned
  // whatever its width, which ends the loop.
  for (int decimals = 4;; --decimals) {
    std::string text = Decimal(value, decimals);
    // The leading zero is left out only for measuring: 0.07123 counts as ".0712", which fits, and
    // is returned as "0.0712".
    std::string shown = text.rfind("0.", 0) == 0 ? text.substr(1) : text;  // ".07" as stored
    if (shown.size() <= records::kFoodValueWidth || decimals == 0) return text;
  }
}

std::string VitaminACell(const std::optional<double>& per100g, double grams) {
  if (!per100g) return "";
  return Decimal(*per100g * grams / 100.0, 1);
}

bool BuildWholeTable(std::string_view starterCsv, const UsdaRelease& release, WholeTable& out,
                     std::string& error) {
  out = WholeTable{};
  std::map<std::string, Category> byFile;
  std::vector<std::string> starterOrder;
  std::set<std::string> starterNdbs;
  if (!ReadStarter(starterCsv, release, byFile, starterOrder, starterNdbs, error)) return false;
  // Must come before the foods are sorted, since a category missing from the map is an error
  // there. The assignment replaces a whole entry, so an added file name must differ from the
  // starter's or its rows are lost.
  for (const WholeCategory& added : AddedCategories())
    byFile[added.file] = {added.file, added.display};
  for (const UsdaFood& food : release.foods) {
    if (starterNdbs.count(food.ndb)) continue;
    std::string file = CategoryOfUsdaFood(food.group, food.description);
    // A lookup with find, because indexing would quietly create a category that is in no order and
    // is never written.
    auto c = byFile.find(file);
    if (c == byFile.end()) {
      error = "food " + food.ndb + " (group " + food.group + ") fits no category";
      return false;
    }
    c->second.others.push_back(&food);
  }
  const std::vector<std::string> order = CategoryOrder(starterOrder);
  if (static_cast<int>(order.size()) > kMaxTableCategories) {
    error = std::to_string(order.size()) + " categories, more than " +
            std::to_string(kMaxTableCategories);
    return false;
  }
  out.csv = CsvLine(WholeTableHeading());
  for (const std::string& file : order) {
    Category& c = byFile[file];
    const int total = static_cast<int>(c.starter.size() + c.others.size());
    if (total > kMaxFoods) {
      error = "category " + file + " would hold " + std::to_string(total) + " foods, more than " +
              std::to_string(kMaxFoods);
      return false;
    }
    std::vector<std::string> descriptions;
    for (const UsdaFood* f : c.others) descriptions.push_back(f->description);
    // The names are matched to the foods by position, so the descriptions must be in the order of
    // c.others.
    std::vector<std::string> names = FitNamesOfFile(descriptions, c.starterNames);
    for (const Row& r : c.starter) out.csv += CsvLine(r.cells);
    for (size_t i = 0; i < c.others.size(); ++i)
      out.csv += CsvLine(RowOfUsdaFood(*c.others[i], c, names[i]).cells);
    out.categories.push_back(
        {c.file, c.display, static_cast<int>(c.starter.size()), static_cast<int>(c.others.size())});
    out.foods += total;
  }
  return true;
}

}  // namespace nutra::suite
