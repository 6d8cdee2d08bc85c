#include "suite/food_import_plan.h"

#include <cctype>
#include <map>

#include "base/cp437_text.h"
#include "base/csv_table.h"
#include "base/text.h"
#include "nutrition/serving_types.h"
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
bool TextCell(std::string_view cell, size_t width, const char* what, std::string& out,
              std::string& why) {
  Cp437Text text = Utf8ToCp437(WithoutFormulaGuard(cell));
  if (!text.ok) {
    why = std::string("the ") + what + " " + text.fault;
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
  std::string ServingTypeFault(const CsvRecord& row, const FoodFields& food) const;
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
  const bool rowCategories = target_.category.empty();
  auto read = [&](const FoodColumn& c) {
    if (c.field > 0) return true;
    return rowCategories && c.name != std::string(kServingTypeColumn);
  };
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
  for (const FoodColumn& c : FoodColumns())
    if (read(c) && !column_.count(c.name)) missing.push_back(c.name);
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
  if (!TextCell(row.cells[column_.at("name")], records::kFoodNameWidth, "name", name, why))
    return false;
  food[kNameField] = records::FixedWidth(name, records::kFoodNameWidth);
  std::string faults;
  for (const FoodColumn& c : FoodColumns()) {
    if (c.field <= kNameField) continue;
    FieldText text = NumberFieldText(c.field, row.cells[column_.at(c.name)]);
    if (text.ok) {
      food[static_cast<size_t>(c.field)] = text.text;
    } else {
      faults += (faults.empty() ? "" : "; ") + std::string(c.name) + ": " + text.fault;
    }
  }
  if (faults.empty()) faults = ServingTypeFault(row, food);
  why = faults;
  return faults.empty();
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
  for (int other = 1; !ServingTypeName(other).empty(); ++other)
    if (SameName(named, ServingTypeName(other)))
      return why + "; " + ServingTypeName(other) + " is serving code " + std::to_string(other);
  return why;
}

bool Planner::FindCategory(const CsvRecord& row, size_t& index, std::string& why) {
  std::string display = target_.category;
  std::string file = target_.fileName;
  if (display.empty()) {
    if (!TextCell(row.cells[column_.at(kCategoryColumn)], records::kCategoryDisplayNameWidth,
                  "category", display, why))
      return false;
    file = Upper(TrimRight(WithoutFormulaGuard(row.cells[column_.at(kCategoryFileColumn)])));
  }
  for (size_t i = 0; i < database_.size() + plan_.newCategories.size(); ++i) {
    const CategorySnapshot& c = Category(i);
    if (!SameName(c.displayName, display)) continue;
    if (!c.readable) {
      why = "category " + c.displayName + ": " + c.unreadable;
      return false;
    }
    if (i >= database_.size() && !file.empty() && file != c.fileName) {
      why = "category " + display + " is given the file name " + c.fileName + " on line " +
            std::to_string(createdOn_[i]) + ", here " + Piece(file);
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
    why = "new category " + display + ": " + why + hint;
    return false;
  }
  size_t total = database_.size() + plan_.newCategories.size();
  for (size_t i = 0; i < total; ++i)
    if (Upper(Category(i).fileName) == file) {
      why = "new category " + display + ": the file name " + file + " is category " +
            Category(i).displayName + "'s" + hint;
      return false;
    }
  if (target_.fileExists && target_.fileExists(file)) {
    why = "new category " + display + ": a file " + file + ".DAT is already in the food directory" +
          hint;
    return false;
  }
  if (total >= static_cast<size_t>(kMostCategories)) {
    why = "new category " + display + ": the food database holds " +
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
  for (size_t j = 0; j < c.foods.size(); ++j)
    if (SameName(c.foods[j][kNameField], food[kNameField])) {
      why = "category " + c.displayName + " already holds a food named " +
            TrimRight(c.foods[j][kNameField]) + " (food " + std::to_string(j + 2) +
            ") with other values; existing foods are never changed";
      return false;
    }
  if (counts_[category] >= kMostFoods) {
    why = "category " + c.displayName + " is full: it would hold more than " +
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
