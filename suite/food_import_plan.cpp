#include "suite/food_import_plan.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <unordered_map>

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

// Names are the same when they differ only in the case of their letters and trailing blanks:
// when their keys are.
std::string_view WithoutTrailingBlanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}
std::string NameKey(std::string_view s) {
  return Upper(WithoutTrailingBlanks(s));
}
bool SameName(std::string_view a, std::string_view b) {
  return NameKey(a) == NameKey(b);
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
  out = std::move(text.bytes);
  out.resize(WithoutTrailingBlanks(out).size());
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
  // A character other than a blank was found, so the search from the end succeeds too: "  Name "
  // becomes "name".
  std::string out(cell.substr(a, cell.find_last_not_of(' ') - a + 1));
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// A food record's bytes from its field texts (each as wide as its field).
constexpr int kVitaminAField = records::FieldOfNutrient(records::Nutrient::kVitaminA);

std::string RecordOf(const FoodFields& food) {
  std::string out;
  out.reserve(records::kFoodRecordLength);
  for (int i = 1; i <= kLastFoodField; ++i)
    out += records::FixedWidth(food[static_cast<size_t>(i)], FoodFieldTextWidth(i));
  return out + "\r\n";
}

class Planner {
 public:
  Planner(const std::vector<CategorySnapshot>& database, const ImportTarget& target)
      : database_(database), target_(target), blank_(RecordOf(FoodFields{})) {
    for (const CategorySnapshot& c : database_) counts_.push_back(static_cast<int>(c.foods.size()));
    matched_.resize(database_.size());
    foodsNamed_.resize(database_.size());
    plannedNamed_.resize(database_.size());
    for (size_t i = 0; i < database_.size(); ++i) {
      matched_[i].assign(database_[i].foods.size(), false);
      categoryNamed_.emplace(NameKey(database_[i].displayName), i);  // the first of a name
    }
    for (int f = 1; f <= kLastFoodField; ++f)
      fieldAt_[static_cast<size_t>(f)] = records::FoodFieldOffset(f);
  }

  ImportPlan Run(std::string_view csv);

 private:
  static constexpr size_t kAbsent = std::string::npos;
  bool ReadHeading(const CsvRow& heading);
  void PlanRow(const CsvRow& row);
  bool ReadFood(const CsvRow& row, std::string& food, std::string& why);
  std::string ReadServing(const CsvRow& row, std::string& food);
  std::string ServingTypeFault(const CsvRow& row, std::string_view food);
  void ReadVitaminA(const CsvRow& row, std::string_view food, std::string& faults);
  bool SameVitaminA(size_t category, const std::string& key, std::string& why);
  bool CompleteVitaminA(size_t category, size_t j, std::string& why);
  CategoryAdditions& Additions(size_t category);
  // The row's cell of a column (its index); "" for a column the table does not have.
  static std::string_view Cell(const CsvRow& row, size_t at) {
    return at == kAbsent ? std::string_view() : std::string_view(row.cells[at]);
  }
  size_t ColumnAt(const char* name) const {
    auto found = column_.find(name);
    return found == column_.end() ? kAbsent : found->second;
  }
  // A field's text in a food record, and the text put there.
  std::string_view Field(std::string_view food, int field) const {
    return food.substr(fieldAt_[static_cast<size_t>(field)], FoodFieldTextWidth(field));
  }
  void Put(std::string& food, int field, std::string_view text) const {
    std::copy(text.begin(), text.end(),
              food.begin() + static_cast<long>(fieldAt_[static_cast<size_t>(field)]));
  }
  // The index of the row's category (an existing or a planned one); false with the reason.
  bool FindCategory(const CsvRow& row, size_t& index, std::string& why);
  bool LookUpCategory(const CsvRow& row, size_t& index, std::string& why);
  bool NewCategory(const std::string& display, std::string file, int line, size_t& index,
                   std::string& why);
  bool PlaceFood(size_t category, const std::string& food, std::string& why);
  const CategorySnapshot& Category(size_t i) const {
    return i < database_.size() ? database_[i] : plan_.newCategories[i - database_.size()];
  }
  void Refuse(int line, std::string why) {
    if (++plan_.refusedRows <= kRefusalsKept) plan_.refused.push_back({line, std::move(why)});
  }

  const std::vector<CategorySnapshot>& database_;
  const ImportTarget& target_;
  const std::string blank_;  // a food record of blank fields
  ImportPlan plan_;
  std::map<std::string, size_t> column_;
  size_t columns_ = 0;
  // The columns read for every row, found once.
  size_t nameAt_ = kAbsent, categoryAt_ = kAbsent, fileAt_ = kAbsent, unitsAt_ = kAbsent,
         codeAt_ = kAbsent, typeAt_ = kAbsent, ouncesAt_ = kAbsent, gramsAt_ = kAbsent,
         raeAt_ = kAbsent, retinolAt_ = kAbsent;
  // The weights and nutrients in the order their faults are named, with their columns.
  std::vector<std::pair<int, const char*>> valueFields_;
  std::vector<int> counts_;                 // foods each category will hold
  std::vector<std::vector<bool>> matched_;  // existing foods a row turned out to be
  std::map<size_t, size_t> additionOf_;     // category index -> index into plan_.additions
  std::map<size_t, int> createdOn_;         // planned category index -> its first line
  bool rowCategories_ = false;              // the rows name their categories
  size_t personal_ = 0;                     // the personal category, for a table without them
  // Categories by the key of their display name (the first one of a name); each category's
  // foods, and the foods planned for it, by the key of their names, in order.
  std::unordered_map<std::string, size_t> categoryNamed_;
  std::vector<std::unordered_map<std::string, std::vector<size_t>>> foodsNamed_;
  std::vector<std::unordered_map<std::string, std::vector<size_t>>> plannedNamed_;
  std::vector<bool> foodsIndexed_;
  std::vector<std::vector<std::string>> heldRecords_;  // each category's foods as records
  const std::vector<size_t>& FoodsNamed(size_t category, const std::string& key);
  std::array<size_t, kLastFoodField + 1> fieldColumn_{};  // each food field's column, or npos
  std::array<size_t, kLastFoodField + 1> fieldAt_{};      // each field's place in the record
  // The field texts of cells met before, per field (a table repeats its values a great deal),
  // and the last one asked for, which the next row most often repeats.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view t) const { return std::hash<std::string_view>()(t); }
  };
  std::array<std::unordered_map<std::string, FieldText, TextHash, std::equal_to<>>,
             kLastFoodField + 1>
      fieldTexts_;
  struct LastText {
    std::string cell;
    const FieldText* text = nullptr;
  };
  std::array<LastText, kLastFoodField + 1> lastText_;
  const FieldText& FieldTextOf(int field, std::string_view cell);
  // The last rows' category cells and the category they found; the last serving type and code
  // found to agree.
  std::string lastCategoryCell_, lastFileCell_, lastTypeCell_, lastCodeText_;
  size_t lastCategory_ = kAbsent;
  bool typeAgreed_ = false;
  std::string food_;  // the row's food record, its bytes used again
  // The row's vitamin A in µg, when it gives either value; per category, the record an earlier
  // row gave each name.
  std::optional<records::VitaminARecord> foodA_;
  using Micrograms = std::pair<std::optional<double>, std::optional<double>>;
  std::vector<std::unordered_map<std::string, Micrograms>> vitaminANamed_;
};

ImportPlan Planner::Run(std::string_view csv) {
  // Row by row, as the table is read; the line ends are those of the whole text (or of the
  // text up to a fault), as ReadCsv counts them.
  CsvRowReader table(csv);
  CsvRow row;
  auto done = [&]() {
    while (table.Next(row)) {
    }
    plan_.lineEnds = table.lineEnds();
    return std::move(plan_);
  };
  const bool heading = table.Next(row);
  if (!heading && !table.failed()) {
    Refuse(1, "the file is empty: it has no heading row");
    return done();
  }
  if (heading && !ReadHeading(row)) return done();
  while (table.Next(row)) PlanRow(row);
  if (table.failed())
    Refuse(table.faultLine(), "the file stops being a CSV table here: " + table.fault());
  if (!plan_.refused.empty()) {
    plan_.newCategories.clear();
    plan_.additions.clear();
    plan_.foodsToAdd = 0;
  }
  return done();
}

bool Planner::ReadHeading(const CsvRow& heading) {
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
  fieldColumn_.fill(std::string::npos);
  for (const FoodColumn& c : FoodColumns()) {
    if (c.field > 0) fieldColumn_[static_cast<size_t>(c.field)] = ColumnAt(c.name);
    if (c.field > kNameField && c.field < kUnitsField) valueFields_.emplace_back(c.field, c.name);
  }
  nameAt_ = ColumnAt("name");
  categoryAt_ = ColumnAt(kCategoryColumn);
  fileAt_ = ColumnAt(kCategoryFileColumn);
  unitsAt_ = ColumnAt("units_per_serving");
  codeAt_ = ColumnAt("serving_code");
  typeAt_ = ColumnAt(kServingTypeColumn);
  ouncesAt_ = ColumnAt("ounces");
  gramsAt_ = ColumnAt("grams");
  raeAt_ = ColumnAt(kVitaminARaeColumn);
  retinolAt_ = ColumnAt(kRetinolColumn);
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

void Planner::PlanRow(const CsvRow& row) {
  if (row.cells.size() != columns_) {
    Refuse(row.line, "the row has " + std::to_string(row.cells.size()) + " cells, the heading " +
                         std::to_string(columns_));
    return;
  }
  std::string why;
  if (!ReadFood(row, food_, why)) {
    Refuse(row.line, why);
    return;
  }
  size_t category = 0;
  if (!FindCategory(row, category, why) || !PlaceFood(category, food_, why)) Refuse(row.line, why);
}

const FieldText& Planner::FieldTextOf(int field, std::string_view cell) {
  static constexpr size_t kKept = 4096;  // distinct cells remembered per field
  LastText& last = lastText_[static_cast<size_t>(field)];
  if (last.text != nullptr && last.cell == cell) return *last.text;
  auto& known = fieldTexts_[static_cast<size_t>(field)];
  auto found = known.find(cell);
  if (found == known.end()) {
    if (known.size() >= kKept) known.clear();
    found = known.emplace(std::string(cell), NumberFieldText(field, cell)).first;
  }
  last.cell.assign(cell);
  last.text = &found->second;
  return found->second;
}

bool Planner::ReadFood(const CsvRow& row, std::string& food, std::string& why) {
  std::string name;
  if (!TextCell(Cell(row, nameAt_), records::kFoodNameWidth, "name", target_.takeNearest, name,
                why))
    return false;
  food = blank_;
  Put(food, kNameField, name);
  std::string faults;
  for (const auto& [field, column] : valueFields_) {
    // A column the table lacks holds nothing of the nutrient; an empty cell of a column it has
    // is a value not known (a blank field).
    const size_t at = fieldColumn_[static_cast<size_t>(field)];
    const FieldText& text = FieldTextOf(field, at != kAbsent ? Cell(row, at) : "0");
    if (text.ok) {
      Put(food, field, text.text);
    } else {
      faults += (faults.empty() ? "" : "; ") + std::string(column) + ": " + text.fault;
    }
  }
  ReadVitaminA(row, food, faults);
  if (faults.empty()) faults = ReadServing(row, food);
  why = faults;
  return faults.empty();
}

// Vitamin A in µg of RAE and of retinol: an empty cell is a value not known; a row that gives
// neither leaves the food without them, as a food typed in PANTRY is (the diary then estimates
// its µg RAE from its IU).
void Planner::ReadVitaminA(const CsvRow& row, std::string_view food, std::string& faults) {
  foodA_.reset();
  if (raeAt_ == kAbsent && retinolAt_ == kAbsent) return;
  std::optional<double> rae, retinol;
  std::string fault;
  if (!ReadMicrogramCell(Cell(row, raeAt_), rae, fault))
    faults += (faults.empty() ? "" : "; ") + std::string(kVitaminARaeColumn) + ": " + fault;
  if (!ReadMicrogramCell(Cell(row, retinolAt_), retinol, fault))
    faults += (faults.empty() ? "" : "; ") + std::string(kRetinolColumn) + ": " + fault;
  if (!rae && !retinol) return;
  foodA_ = records::VitaminARecord{TrimRight(Field(food, kNameField)),
                                   std::string(Field(food, kVitaminAField)), rae, retinol};
}

// The serving's units, code and weight. An empty units cell is one unit; an empty serving code
// is the one of the serving_type cell (Average when that is empty too); an empty ounces or
// grams cell is worked out from the other, as PANTRY stores a food.
std::string Planner::ReadServing(const CsvRow& row, std::string& food) {
  std::string_view units = Cell(row, unitsAt_);
  const FieldText& u = FieldTextOf(kUnitsField, IsBlank(units) ? "1" : units);
  if (!u.ok) return "units_per_serving: " + u.fault;
  Put(food, kUnitsField, u.text);
  std::string_view code = Cell(row, codeAt_);
  std::string_view type = Cell(row, typeAt_);
  std::string codeCell(code);
  if (IsBlank(code) && !IsBlank(type)) {
    int named = ServingCodeOfName(TrimRight(type.substr(type.find_first_not_of(' '))));
    if (named == 0)
      return "serving_type: \"" + TrimRight(type) + "\" is no serving type (see PANTRY's list)";
    codeCell = std::to_string(named);
  } else if (IsBlank(code)) {
    codeCell = "1";
  }
  const FieldText& c = FieldTextOf(kServingCodeField, codeCell);
  if (!c.ok) return "serving_code: " + c.fault;
  Put(food, kServingCodeField, c.text);
  if (IsBlank(Cell(row, ouncesAt_)) || IsBlank(Cell(row, gramsAt_))) {
    std::string ounces(Field(food, records::kOuncesField));
    std::string grams(Field(food, records::kGramsField));
    MadeWeight made = CompleteServingWeight(ounces, grams);
    if (made != MadeWeight::kNone) {
      const int field = made == MadeWeight::kOunces ? records::kOuncesField : records::kGramsField;
      const std::string& text = made == MadeWeight::kOunces ? ounces : grams;
      std::string fitted;
      if (!FitNumberText(text, FoodFieldTextWidth(field), fitted))
        return std::string(field == records::kOuncesField ? "ounces" : "grams") + ": " +
               PlainNumber(ReadNumber(text)) + ", worked out from the other weight, needs more " +
               "than the field's " + std::to_string(FoodFieldTextWidth(field)) + " places";
      Put(food, field, records::FixedWidth(fitted, FoodFieldTextWidth(field)));
    }
  }
  return ServingTypeFault(row, food);
}

// The serving code decides a food's serving type; a serving_type cell (which the export writes
// and a person filling in a table may change alone) must name that same type, or the food
// would be stored with another serving than the row says.
std::string Planner::ServingTypeFault(const CsvRow& row, std::string_view food) {
  if (typeAt_ == kAbsent) return "";
  const std::string_view cell = row.cells[typeAt_];
  const std::string_view codeText = Field(food, kServingCodeField);
  if (typeAgreed_ && cell == lastTypeCell_ && codeText == lastCodeText_) return "";
  size_t a = cell.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  const std::string named = TrimRight(cell.substr(a));
  const int code = static_cast<int>(FieldValue(codeText));
  if (SameName(named, ServingTypeName(code))) {
    lastTypeCell_ = cell;
    lastCodeText_ = codeText;
    typeAgreed_ = true;
    return "";
  }
  std::string why = "serving_type: " + Quoted(named) + " is not the type of serving code " +
                    std::to_string(code) + " (" + ServingTypeName(code) + ")";
  if (int other = ServingCodeOfName(named); other != 0)
    return why + "; " + ServingTypeName(other) + " is serving code " + std::to_string(other);
  return why;
}

// A row with the category cells of the row before finds the category that one found.
bool Planner::FindCategory(const CsvRow& row, size_t& index, std::string& why) {
  const std::string_view cell = rowCategories_ ? Cell(row, categoryAt_) : std::string_view();
  const std::string_view file = rowCategories_ ? Cell(row, fileAt_) : std::string_view();
  if (lastCategory_ != kAbsent && cell == lastCategoryCell_ && file == lastFileCell_) {
    index = lastCategory_;
    return true;
  }
  if (!LookUpCategory(row, index, why)) return false;
  lastCategoryCell_ = cell;
  lastFileCell_ = file;
  lastCategory_ = index;
  return true;
}

bool Planner::LookUpCategory(const CsvRow& row, size_t& index, std::string& why) {
  std::string display = target_.category;
  std::string file = target_.fileName;
  if (display.empty()) {
    if (!rowCategories_) {
      index = personal_;
      return true;
    }
    if (!TextCell(Cell(row, categoryAt_), records::kCategoryDisplayNameWidth, "category",
                  target_.takeNearest, display, why))
      return false;
    file = Upper(TrimRight(WithoutFormulaGuard(Cell(row, fileAt_))));
  }
  if (auto named = categoryNamed_.find(NameKey(display)); named != categoryNamed_.end()) {
    const size_t i = named->second;
    const CategorySnapshot& c = Category(i);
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
  categoryNamed_.emplace(NameKey(display), total);
  counts_.push_back(0);
  matched_.emplace_back();
  foodsNamed_.emplace_back();
  plannedNamed_.emplace_back();
  createdOn_[total] = line;
  index = total;
  return true;
}

const std::vector<size_t>& Planner::FoodsNamed(size_t category, const std::string& key) {
  static const std::vector<size_t> kNone;
  if (foodsIndexed_.size() <= category) {
    foodsIndexed_.resize(category + 1, false);
    heldRecords_.resize(category + 1);
  }
  auto& named = foodsNamed_[category];
  if (!foodsIndexed_[category]) {
    const std::vector<FoodFields>& foods = Category(category).foods;
    for (size_t j = 0; j < foods.size(); ++j) {
      named[NameKey(foods[j][kNameField])].push_back(j);
      heldRecords_[category].push_back(RecordOf(foods[j]));
    }
    foodsIndexed_[category] = true;
  }
  auto found = named.find(key);
  return found == named.end() ? kNone : found->second;
}

bool Planner::PlaceFood(size_t category, const std::string& food, std::string& why) {
  const CategorySnapshot& c = Category(category);
  // Only foods of the same name can be this food or stand in its way: those the category
  // holds and those planned for it, each in order.
  const std::string key = NameKey(Field(food, kNameField));
  if (foodA_ && !SameVitaminA(category, key, why)) return false;
  const std::vector<size_t>& same = FoodsNamed(category, key);
  const std::vector<std::string>& held = heldRecords_[category];
  for (size_t j : same)
    if (!matched_[category][j] && held[j] == food) {
      if (foodA_ && !CompleteVitaminA(category, j, why)) return false;
      matched_[category][j] = true;  // this very food: left as it is
      ++plan_.alreadyThere;
      return true;
    }
  auto planned = additionOf_.find(category);
  bool repeat = false;
  for (size_t j : same) repeat = repeat || held[j] == food;
  if (auto p = plannedNamed_[category].find(key);
      !repeat && planned != additionOf_.end() && p != plannedNamed_[category].end())
    for (size_t k : p->second)
      repeat = repeat || plan_.additions[planned->second].record(k) == food;
  if (repeat) {  // the same row as an earlier one: the food goes in once
    ++plan_.repeated;
    return true;
  }
  if (!same.empty()) {
    const size_t j = same.front();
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
  CategoryAdditions& adding = Additions(category);
  plannedNamed_[category][key].push_back(adding.count());
  adding.records += food;
  ++plan_.foodsToAdd;
  if (foodA_) {
    adding.vitaminA.push_back(*foodA_);
    ++plan_.vitaminA;
  }
  return true;
}

CategoryAdditions& Planner::Additions(size_t category) {
  auto planned = additionOf_.find(category);
  if (planned == additionOf_.end()) {
    planned = additionOf_.emplace(category, plan_.additions.size()).first;
    plan_.additions.push_back(CategoryAdditions{category, {}, {}});
  }
  return plan_.additions[planned->second];
}

// The rows of one name in a category give it the same vitamin A in µg (the companion file
// holds one record a name).
bool Planner::SameVitaminA(size_t category, const std::string& key, std::string& why) {
  if (vitaminANamed_.size() <= category) vitaminANamed_.resize(category + 1);
  auto [given, fresh] =
      vitaminANamed_[category].emplace(key, std::make_pair(foodA_->raeUg, foodA_->retinolUg));
  if (fresh || given->second == std::make_pair(foodA_->raeUg, foodA_->retinolUg)) return true;
  why = "the food " + Cp437ToUtf8(foodA_->name) + " is given other vitamin A values in " +
        "\u00b5g on an earlier row";
  return false;
}

// A food the category holds, which the row is, gets the row's vitamin A in µg when it has none
// (what a run stopped between the food and its record leaves); other values than its own are
// refused, as existing foods are never changed.
bool Planner::CompleteVitaminA(size_t category, size_t j, std::string& why) {
  const CategorySnapshot& c = Category(category);
  const FoodFields& f = c.foods[j];
  const records::VitaminARecord* held =
      records::VitaminAOf(c.vitaminA, f[kNameField], f[kVitaminAField]);
  if (held == nullptr) {
    Additions(category).vitaminA.push_back(*foodA_);
    ++plan_.vitaminA;
    return true;
  }
  if (held->raeUg == foodA_->raeUg && held->retinolUg == foodA_->retinolUg) return true;
  why = "category " + Cp437ToUtf8(c.displayName) + " already holds the food " +
        Cp437ToUtf8(foodA_->name) + " (food " + std::to_string(j + 2) +
        ") with other vitamin A values in \u00b5g; existing foods are never changed";
  return false;
}

}  // namespace

std::string FileNameFromDisplayName(std::string_view displayName) {
  std::string out;
  for (char c : Upper(displayName)) {
    if (out.size() == records::kCategoryFileNameWidth) break;
    if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 128)
      out.push_back(c);
  }
  return out;
}

ImportPlan PlanFoodImport(std::string_view csv, const std::vector<CategorySnapshot>& database,
                          const ImportTarget& target) {
  // Each table gets a new Planner, since Run does not reset the counts and matches it gathers.
  return Planner(database, target).Run(csv);
}

}  // namespace nutra::suite
