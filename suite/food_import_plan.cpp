#include "suite/food_import_plan.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "base/cp437_text.h"
#include "base/csv_table.h"
#include "base/numbers.h"
#include "base/text.h"
#include "nutrition/food_scaling.h"
#include "nutrition/serving_types.h"
#include "platform/cp437.h"
#include "records/category_file.h"
#include "records/file_names.h"
#include "records/fixed_text.h"
#include "suite/food_table.h"
#include "suite/message_text.h"

namespace nutra::suite {
namespace {

// Names are the same when they differ only in the case of their letters and trailing blanks.
bool SameName(std::string_view a, std::string_view b) {
  return Upper(TrimRight(a)) == Upper(TrimRight(b));
}

// A text cell of the table as the suite's bytes, without its trailing blanks, within width.
bool TextCell(std::string_view cell, size_t width, const char* what, bool takeNearest,
              std::string& out, std::string& why) {
  Cp437Text text = Utf8ToCp437(WithoutFormulaGuard(cell), takeNearest);
  if (!text.ok) {
    why = std::string("the ") + what + " " + Quoted(cell) + " " + text.fault +
          (text.nearest.empty() ? "" : " (--nearest takes it)");
    return false;
  }
  out = TrimRight(text.bytes);
  if (out.find_first_not_of(' ') == std::string::npos) {
    why = std::string("no ") + what;
    return false;
  }
  if (out.size() > width) {
    // A long value's piece already says how long it is.
    const std::string length =
        out.size() > kQuotedCharacters
            ? " is longer than "
            : " has " + std::to_string(out.size()) + " characters, more than ";
    why = std::string("the ") + what + " " + Quoted(cell) + length + std::to_string(width);
    return false;
  }
  return true;
}

bool IsBlank(std::string_view cell) {
  return cell.find_first_not_of(' ') == std::string_view::npos;
}

// The serving code of a serving type's name (any case); 0 when it names none.
int ServingCodeOfName(std::string_view name) {
  for (int code = 1; !ServingTypeName(code).empty(); ++code)
    if (SameName(name, ServingTypeName(code))) return code;
  return 0;
}

// What a new category's file name must be: 1 to 8 characters a DOS file name may hold, not a
// device, not NO-FILE, not the name of another category's file or of a file already there.
bool CheckFileName(const std::string& name, std::string& why) {
  if (name.empty() || name.size() > records::kCategoryFileNameWidth) {
    why = "the category file name " + Quoted(name) + " is not 1 to 8 characters";
    return false;
  }
  for (char c : name)
    if (!records::IsFileNameCharacter(c)) {
      why = "the category file name " + Quoted(name) + " holds a character a file name cannot";
      return false;
    }
  if (records::IsDeviceName(name) || name == "NO-FILE") {
    why = "the category file name " + name + " names no file the suite can use";
    return false;
  }
  return true;
}

// A heading as the columns are named: without blanks around it, in small letters.
std::string HeadingName(std::string_view cell) {
  size_t a = cell.find_first_not_of(' ');
  if (a == std::string_view::npos) return "";
  std::string out(cell.substr(a, cell.find_last_not_of(' ') - a + 1));
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

class Planner {
 public:
  Planner(const std::vector<CategorySnapshot>& database, const ImportTarget& target)
      : database_(database), target_(target) {
    for (const CategorySnapshot& c : database_) counts_.push_back(static_cast<int>(c.foods.size()));
    matched_.resize(database_.size());
    for (size_t i = 0; i < database_.size(); ++i)
      matched_[i].assign(database_[i].foods.size(), false);
  }

  ImportPlan Run(std::string_view csv);

 private:
  bool ReadHeading(const CsvRecord& heading);
  void PlanRow(const CsvRecord& row);
  bool ReadFood(const CsvRecord& row, FoodFields& food, std::string& why);
  std::string ReadServing(const CsvRecord& row, FoodFields& food) const;
  std::string ServingTypeFault(const CsvRecord& row, const FoodFields& food) const;
  // The row's cell of a column; "" for a column the table does not have.
  std::string_view Cell(const CsvRecord& row, const std::string& column) const {
    auto found = column_.find(column);
    return found == column_.end() ? std::string_view() : std::string_view(row.cells[found->second]);
  }
  // The index of the row's category (an existing or a planned one); false with the reason.
  bool FindCategory(const CsvRecord& row, size_t& index, std::string& why);
  bool NewCategory(const std::string& display, std::string file, int line, size_t& index,
                   std::string& why);
  bool PlaceFood(size_t category, const FoodFields& food, std::string& why);
  const CategorySnapshot& Category(size_t i) const {
    return i < database_.size() ? database_[i] : plan_.newCategories[i - database_.size()];
  }
  void Refuse(int line, std::string why) {
    if (++plan_.refusedRows <= kRefusalsKept) plan_.refused.push_back({line, std::move(why)});
  }

  const std::vector<CategorySnapshot>& database_;
  const ImportTarget& target_;
  ImportPlan plan_;
  std::map<std::string, size_t> column_;
  size_t columns_ = 0;
  std::vector<int> counts_;                 // foods each category will hold
  std::vector<std::vector<bool>> matched_;  // existing foods a row turned out to be
  std::map<size_t, size_t> additionOf_;     // category index -> index into plan_.additions
  std::map<size_t, int> createdOn_;         // planned category index -> its first line
  bool rowCategories_ = false;              // the rows name their categories
  size_t personal_ = 0;                     // the personal category, for a table without them
};

ImportPlan Planner::Run(std::string_view csv) {
  CsvReadResult table = ReadCsv(csv);
  plan_.lineEnds = table.lineEnds;
  if (table.records.empty() && table.ok) {
    Refuse(1, "the file is empty: it has no heading row");
    return plan_;
  }
  if (!table.records.empty() && !ReadHeading(table.records.front())) return plan_;
  for (size_t i = 1; i < table.records.size(); ++i) PlanRow(table.records[i]);
  if (!table.ok) Refuse(table.faultLine, "the file stops being a CSV table here: " + table.fault);
  if (!plan_.refused.empty()) {
    plan_.newCategories.clear();
    plan_.additions.clear();
    plan_.foodsToAdd = 0;
  }
  return plan_;
}

bool Planner::ReadHeading(const CsvRecord& heading) {
  for (size_t i = 0; i < heading.cells.size(); ++i) {
    const std::string name = HeadingName(heading.cells[i]);
    if (column_.count(name)) {
      Refuse(heading.line, "the heading names the column " + Piece(name) + " twice");
      return false;
    }
    column_[name] = i;
    bool known = false;  // the export's own columns that are not read are not named
    for (const FoodColumn& c : FoodColumns()) known = known || c.name == name;
    if (!known) plan_.unusedColumns.push_back(Piece(name));
  }
  columns_ = heading.cells.size();
  std::vector<std::string> missing;
  for (const char* need : {"name", "calories_kcal"})
    if (!column_.count(need)) missing.push_back(need);
  rowCategories_ = target_.category.empty() && column_.count(kCategoryColumn);
  if (missing.empty() && target_.category.empty() && !rowCategories_) {
    for (personal_ = 0; personal_ < database_.size(); ++personal_)
      if (database_[personal_].fileName == records::kPersonalFileName) break;
    if (personal_ == database_.size()) {
      Refuse(heading.line,
             "the table has no category column and the food database no personal category "
             "(PERSITM): name a category with -c");
      return false;
    }
  }
  if (missing.empty()) return true;
  std::string list;
  for (const std::string& m : missing) list += (list.empty() ? "" : ", ") + m;
  bool semicolons = heading.cells.size() == 1 && heading.cells[0].find(';') != std::string::npos;
  Refuse(heading.line, std::string("the heading lacks the column") +
                           (missing.size() > 1 ? "s " : " ") + list +
                           (semicolons ? " (the cells are separated by semicolons, not commas)"
                                       : " (the columns are those of 'nutralog export-foods')"));
  return false;
}

void Planner::PlanRow(const CsvRecord& row) {
  if (row.cells.size() != columns_) {
    Refuse(row.line, "the row has " + std::to_string(row.cells.size()) + " cells, the heading " +
                         std::to_string(columns_));
    return;
  }
  FoodFields food;
  std::string why;
  if (!ReadFood(row, food, why)) {
    Refuse(row.line, why);
    return;
  }
  size_t category = 0;
  if (!FindCategory(row, category, why) || !PlaceFood(category, food, why)) Refuse(row.line, why);
}

bool Planner::ReadFood(const CsvRecord& row, FoodFields& food, std::string& why) {
  std::string name;
  if (!TextCell(Cell(row, "name"), records::kFoodNameWidth, "name", target_.takeNearest, name, why))
    return false;
  food[kNameField] = records::FixedWidth(name, records::kFoodNameWidth);
  std::string faults;
  for (const FoodColumn& c : FoodColumns()) {
    if (c.field <= kNameField || c.field >= kUnitsField) continue;
    // A nutrient the table has no column for is 0 (an own table of names and calories); an
    // empty cell of one it has is a value not known.
    FieldText text = NumberFieldText(c.field, column_.count(c.name) ? Cell(row, c.name) : "0");
    if (text.ok) {
      food[static_cast<size_t>(c.field)] = text.text;
    } else {
      faults += (faults.empty() ? "" : "; ") + std::string(c.name) + ": " + text.fault;
    }
  }
  if (faults.empty()) faults = ReadServing(row, food);
  why = faults;
  return faults.empty();
}

// The serving's units, code and weight. An empty units cell is one unit; an empty serving code
// is the one of the serving_type cell (Average when that is empty too); an empty ounces or
// grams cell is worked out from the other, as PANTRY stores a food.
std::string Planner::ReadServing(const CsvRecord& row, FoodFields& food) const {
  std::string_view units = Cell(row, "units_per_serving");
  FieldText u = NumberFieldText(kUnitsField, IsBlank(units) ? "1" : units);
  if (!u.ok) return "units_per_serving: " + u.fault;
  food[kUnitsField] = u.text;
  std::string_view code = Cell(row, "serving_code");
  std::string_view type = Cell(row, kServingTypeColumn);
  std::string codeCell(code);
  if (IsBlank(code) && !IsBlank(type)) {
    int named = ServingCodeOfName(TrimRight(type.substr(type.find_first_not_of(' '))));
    if (named == 0)
      return "serving_type: \"" + TrimRight(type) + "\" is no serving type (see PANTRY's list)";
    codeCell = std::to_string(named);
  } else if (IsBlank(code)) {
    codeCell = "1";
  }
  FieldText c = NumberFieldText(kServingCodeField, codeCell);
  if (!c.ok) return "serving_code: " + c.fault;
  food[kServingCodeField] = c.text;
  if (IsBlank(Cell(row, "ounces")) || IsBlank(Cell(row, "grams"))) {
    std::string& ounces = food[records::kOuncesField];
    std::string& grams = food[records::kGramsField];
    MadeWeight made = CompleteServingWeight(ounces, grams);
    if (made != MadeWeight::kNone) {
      const int field = made == MadeWeight::kOunces ? records::kOuncesField : records::kGramsField;
      std::string& text = food[static_cast<size_t>(field)];
      std::string fitted;
      if (!FitNumberText(text, FoodFieldTextWidth(field), fitted))
        return std::string(field == records::kOuncesField ? "ounces" : "grams") + ": " +
               PlainNumber(ReadNumber(text)) + ", worked out from the other weight, needs more " +
               "than the field's " + std::to_string(FoodFieldTextWidth(field)) + " places";
      text = records::FixedWidth(fitted, FoodFieldTextWidth(field));
    }
  }
  return ServingTypeFault(row, food);
}

// The serving code decides a food's serving type; a serving_type cell (which the export writes
// and a person filling in a table may change alone) must name that same type, or the food
// would be stored with another serving than the row says.
std::string Planner::ServingTypeFault(const CsvRecord& row, const FoodFields& food) const {
  auto column = column_.find(kServingTypeColumn);
  if (column == column_.end()) return "";
  const std::string& cell = row.cells[column->second];
  size_t a = cell.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  const std::string named = TrimRight(cell.substr(a));
  const int code = static_cast<int>(FieldValue(food[kServingCodeField]));
  if (SameName(named, ServingTypeName(code))) return "";
  std::string why = "serving_type: " + Quoted(named) + " is not the type of serving code " +
                    std::to_string(code) + " (" + ServingTypeName(code) + ")";
  if (int other = ServingCodeOfName(named); other != 0)
    return why + "; " + ServingTypeName(other) + " is serving code " + std::to_string(other);
  return why;
}

bool Planner::FindCategory(const CsvRecord& row, size_t& index, std::string& why) {
  std::string display = target_.category;
  std::string file = target_.fileName;
  if (display.empty()) {
    if (!rowCategories_) {
      index = personal_;
      return true;
    }
    if (!TextCell(Cell(row, kCategoryColumn), records::kCategoryDisplayNameWidth, "category",
                  target_.takeNearest, display, why))
      return false;
    file = Upper(TrimRight(WithoutFormulaGuard(Cell(row, kCategoryFileColumn))));
  }
  for (size_t i = 0; i < database_.size() + plan_.newCategories.size(); ++i) {
    const CategorySnapshot& c = Category(i);
    if (!SameName(c.displayName, display)) continue;
    if (!c.readable) {
      why = "category " + Cp437ToUtf8(c.displayName) + ": " + c.unreadable;
      return false;
    }
    if (i >= database_.size() && !file.empty() && file != c.fileName) {
      why = "category " + Cp437ToUtf8(display) + " is given the file name " + c.fileName +
            " on line " + std::to_string(createdOn_[i]) + ", here " + Piece(file);
      return false;
    }
    index = i;
    return true;
  }
  if (file.empty()) file = FileNameFromDisplayName(display);
  return NewCategory(display, file, row.line, index, why);
}

bool Planner::NewCategory(const std::string& display, std::string file, int line, size_t& index,
                          std::string& why) {
  const std::string hint = target_.category.empty() ? "" : "; choose another with --file";
  if (!CheckFileName(file, why)) {
    why = "new category " + Cp437ToUtf8(display) + ": " + why + hint;
    return false;
  }
  size_t total = database_.size() + plan_.newCategories.size();
  for (size_t i = 0; i < total; ++i)
    if (Upper(Category(i).fileName) == file) {
      why = "new category " + Cp437ToUtf8(display) + ": the file name " + file + " is category " +
            Cp437ToUtf8(Category(i).displayName) + "'s" + hint;
      return false;
    }
  if (target_.fileExists && target_.fileExists(file)) {
    why = "new category " + Cp437ToUtf8(display) + ": a file " + file +
          ".DAT is already in the food directory" + hint;
    return false;
  }
  if (total >= static_cast<size_t>(kMostCategories)) {
    why = "new category " + Cp437ToUtf8(display) + ": the food database holds " +
          std::to_string(kMostCategories) + " categories, the most it can";
    return false;
  }
  plan_.newCategories.push_back(CategorySnapshot{file, display, true, "", {}});
  counts_.push_back(0);
  matched_.emplace_back();
  createdOn_[total] = line;
  index = total;
  return true;
}

bool Planner::PlaceFood(size_t category, const FoodFields& food, std::string& why) {
  const CategorySnapshot& c = Category(category);
  for (size_t j = 0; j < c.foods.size(); ++j)
    if (!matched_[category][j] && c.foods[j] == food) {
      matched_[category][j] = true;  // this very food: left as it is
      ++plan_.alreadyThere;
      return true;
    }
  auto planned = additionOf_.find(category);
  const bool repeat = std::find(c.foods.begin(), c.foods.end(), food) != c.foods.end() ||
                      (planned != additionOf_.end() &&
                       std::find(plan_.additions[planned->second].foods.begin(),
                                 plan_.additions[planned->second].foods.end(),
                                 food) != plan_.additions[planned->second].foods.end());
  if (repeat) {  // the same row as an earlier one: the food goes in once
    ++plan_.repeated;
    return true;
  }
  for (size_t j = 0; j < c.foods.size(); ++j)
    if (SameName(c.foods[j][kNameField], food[kNameField])) {
      why = "category " + Cp437ToUtf8(c.displayName) + " already holds a food named " +
            Cp437ToUtf8(TrimRight(c.foods[j][kNameField])) + " (food " + std::to_string(j + 2) +
            ") with other values; existing foods are never changed";
      return false;
    }
  if (counts_[category] >= kMostFoods) {
    why = "category " + Cp437ToUtf8(c.displayName) + " is full: it would hold more than " +
          std::to_string(kMostFoods) + " foods";
    return false;
  }
  ++counts_[category];
  auto found = additionOf_.find(category);
  if (found == additionOf_.end()) {
    found = additionOf_.emplace(category, plan_.additions.size()).first;
    plan_.additions.push_back(CategoryAdditions{category, {}});
  }
  plan_.additions[found->second].foods.push_back(food);
  ++plan_.foodsToAdd;
  return true;
}

}  // namespace

std::string FileNameFromDisplayName(std::string_view displayName) {
  std::string out;
  for (char c : displayName) {
    if (out.size() == records::kCategoryFileNameWidth) break;
    if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 128)
      out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return out;
}

ImportPlan PlanFoodImport(std::string_view csv, const std::vector<CategorySnapshot>& database,
                          const ImportTarget& target) {
  return Planner(database, target).Run(csv);
}

}  // namespace nutra::suite
