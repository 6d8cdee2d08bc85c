/*
 * Turns an installation's saved meals into a CSV table or a JSON document, and reads the CSV form
 * back into meals to add. One heading, built from the fixed columns and the nutrient table, serves
 * both directions. Import gathers its complaints in one list, first from the rows and then from
 * the comparison with the saved file, and starts writing only when that list is empty. The meals
 * then go in one by one, so a failure halfway keeps those already added, and a repeated import
 * passes over them.
 */
#include "suite/meal_exchange.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "base/cp437_text.h"
#include "base/csv_table.h"
#include "base/numbers.h"
#include "installation/saved_meals.h"
#include "platform/cp437.h"
#include "records/diary_file.h"
#include "records/fixed_text.h"
#include "suite/json_number.h"
#include "suite/message_text.h"
#include "suite/tool_installation.h"
#include "suite/tool_output.h"

namespace nutra::suite {
namespace {

using Json = nlohmann::ordered_json;
using records::SavedMeal;
using records::SavedMealItem;

// The order is part of the format: ItemOfRow reads its cells by position and SavedMealsCsv fills
// its rows in the same order, so a column moved here must move in both.
constexpr const char* kFixedColumns[] = {
    "meal",     "category_file",     "food_record",  "food",   "amount", "unit",
    "servings", "units_per_serving", "serving_code", "ounces", "grams"};

// The nutrient columns come from the records' own table, so a change there changes the heading,
// and tables exported before it no longer pass the heading check.
std::vector<std::string> Heading() {
  std::vector<std::string> h(std::begin(kFixedColumns), std::end(kFixedColumns));
  for (int k = 0; k < records::kNutrientCount; ++k) h.emplace_back(records::InfoAt(k).column);
  return h;
}

std::string Value(float v) {
  return PlainNumber(v);
}

// Compares with the words UnitName gives, the same ones the export writes, so the match is exact,
// capitals included. On failure out is left as it was.
bool UnitOfName(const std::string& name, AmountUnit& out) {
  for (AmountUnit u : {AmountUnit::kServings, AmountUnit::kOunces, AmountUnit::kGrams})
    if (name == UnitName(u)) {
      out = u;
      return true;
    }
  return false;
}

// A number cell: a figure the reading rule takes whole.
bool NumberCell(const std::string& cell, float& out) {
  // An empty cell is refused rather than read as 0. The character test also keeps out blanks,
  // "nan" and "inf".
  if (cell.empty() || cell.size() > 13) return false;
  for (char c : cell)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == 'E' ||
          c == 'e' || c == '+'))
      return false;
  out = static_cast<float>(ReadNumber(cell));
  // Catches a figure whose exponent is too large for a single and so came out infinite.
  return std::isfinite(out);
}

// A text cell in the suite's code page, its formula guard taken off.
bool TextCell(const std::string& cell, const char* column, std::string& out, std::string& why) {
  // The guard comes off first because the export puts it on last, after the conversion to UTF-8. A
  // character the code page lacks refuses the cell instead of being replaced.
  const Cp437Text t = Utf8ToCp437(WithoutFormulaGuard(cell));
  if (!t.ok) {
    why = std::string(column) + " " + Quoted(cell) + ": " + t.fault;
    return false;
  }
  out = t.bytes;
  return true;
}

// The item of one row, or the reason it is refused.
bool ItemOfRow(const std::vector<std::string>& row, SavedMealItem& item, std::string& why) {
  if (!TextCell(row[1], "category_file", item.categoryFile, why) ||
      !TextCell(row[3], "food", item.foodName, why))
    return false;
  // The length is taken after the conversion, where a character is one byte: "é" counts as 1 here,
  // though it is two bytes in the table.
  if (item.categoryFile.empty() || item.categoryFile.size() > 8) {
    why = "category_file " + Quoted(row[1]) + " is not 1 to 8 characters";
    return false;
  }
  if (item.foodName.empty() || item.foodName.size() > 30) {
    why = "food " + Quoted(row[3]) + " is not 1 to 30 characters";
    return false;
  }
  float record = 0, amount = 0;
  // NumberCell must come first, since the range tests need the figure it stores. Whole numbers up
  // to 99999 are exact in a single, so the comparison with floor is reliable: 12.5 is refused, 12
  // passes.
  if (!NumberCell(row[2], record) || record < 0 || record > 99999 || record != std::floor(record)) {
    why = "food_record " + Quoted(row[2]) + " is not a whole number from 0 to 99999";
    return false;
  }
  item.foodRecord = static_cast<int>(record);
  if (!NumberCell(row[4], amount) || amount <= 0) {
    why = "amount " + Quoted(row[4]) + " is not a number above 0";
    return false;
  }
  item.amount = amount;
  if (!UnitOfName(row[5], item.unit)) {
    why = "unit " + Quoted(row[5]) + " is not servings, oz or g";
    return false;
  }
  if (!NumberCell(row[6], item.factor) || item.factor <= 0 || item.factor > 327.67f) {
    why = "servings " + Quoted(row[6]) + " is not a number above 0 and up to 327.67";
    return false;
  }
  if (row[7].size() > 3 || row[8].size() > 2) {
    why = "units_per_serving or serving_code is too long (3 and 2 characters)";
    return false;
  }
  item.unitsPerServing = records::FixedWidth(row[7], 3);
  item.servingCode = records::FixedWidth(row[8], 2);
  // Cells 9 and 10 are the ounces and grams of a serving and the nutrients follow, so nutrient k,
  // in cell 11 + k, lands in perServing[k + 2], where SavedMealsJson looks for it.
  for (int i = 0; i < records::kSavedMealValues; ++i)
    if (!NumberCell(row[static_cast<size_t>(9 + i)], item.perServing[static_cast<size_t>(i)])) {
      why = Heading()[static_cast<size_t>(9 + i)] + " " + Quoted(row[static_cast<size_t>(9 + i)]) +
            " is not a number";
      return false;
    }
  return true;
}

std::string PathOf(const Installation& inst) {
  return SavedMealsPath(inst.personDir);
}

// Opens the installation before it loads, so callers need only construct it. When the status
// carries no message of its own, the words for the file error stand in.
bool LoadMeals(Installation& inst, records::SavedMealsFile& f, std::string& why) {
  if (!OpenInstallation(inst, why)) return false;
  const Status r = LoadSavedMeals(inst.files, kDataSlot, PathOf(inst), f);
  if (r.ok()) return true;
  why = Cp437ToUtf8(PathOf(inst)) +
        " cannot be read: " + (r.message().empty() ? FileErrorWords(r.fault()) : r.message());
  return false;
}

}  // namespace

// The meal's name is repeated on every row, as the import groups rows by it alone. A meal without
// items gives no row, whereas the JSON document lists it with an empty array.
std::string SavedMealsCsv(const records::SavedMealsFile& f) {
  std::string out = CsvLine(Heading());
  for (long i : LiveSavedMeals(f)) {
    const SavedMeal& m = f.meals[static_cast<size_t>(i)];
    for (const SavedMealItem& item : m.items) {
      std::vector<std::string> row = {FormulaGuarded(Cp437ToUtf8(m.name)),
                                      FormulaGuarded(Cp437ToUtf8(item.categoryFile)),
                                      std::to_string(item.foodRecord),
                                      FormulaGuarded(Cp437ToUtf8(item.foodName)),
                                      Value(static_cast<float>(item.amount)),
                                      UnitName(item.unit),
                                      Value(item.factor),
                                      FormulaGuarded(Cp437ToUtf8(item.unitsPerServing)),
                                      FormulaGuarded(Cp437ToUtf8(item.servingCode))};
      for (float v : item.perServing) row.push_back(Value(v));
      out += CsvLine(row);
    }
  }
  return out;
}

std::string SavedMealsJson(const records::SavedMealsFile& f) {
  // Made an array explicitly, because a default Json is null and an installation without meals
  // would export null instead of [].
  Json meals = Json::array();
  for (long i : LiveSavedMeals(f)) {
    const SavedMeal& m = f.meals[static_cast<size_t>(i)];
    Json items = Json::array();
    for (const SavedMealItem& item : m.items) {
      // The figures are held as singles. Widened directly to a double, 63.1 would come out as
      // about 63.0999985, hence SingleAsDecimal before JsonNumber.
      Json nutrients;
      for (int k = 0; k < records::kNutrientCount; ++k)
        nutrients[std::string(records::InfoAt(k).column)] =
            JsonNumber(SingleAsDecimal(item.perServing[static_cast<size_t>(k + 2)]));
      items.push_back({{"category_file", Cp437ToUtf8(item.categoryFile)},
                       {"food_record", item.foodRecord},
                       {"food", Cp437ToUtf8(item.foodName)},
                       {"amount", JsonNumber(SingleAsDecimal(static_cast<float>(item.amount)))},
                       {"unit", UnitName(item.unit)},
                       {"servings", JsonNumber(SingleAsDecimal(item.factor))},
                       {"serving",
                        {{"units", Cp437ToUtf8(item.unitsPerServing)},
                         {"code", Cp437ToUtf8(item.servingCode)},
                         {"ounces", JsonNumber(SingleAsDecimal(item.perServing[0]))},
                         {"grams", JsonNumber(SingleAsDecimal(item.perServing[1]))},
                         {"nutrients", nutrients}}}});
    }
    meals.push_back({{"name", Cp437ToUtf8(m.name)}, {"items", items}});
  }
  Json doc;
  doc["meals"] = meals;
  return doc.dump(2) + "\n";
}

// A refused row is noted and skipped and reading goes on, so one run reports them all. After a
// false return meals may therefore lack items, and must not be saved. firstLines runs parallel to
// meals.
bool ParseSavedMealsCsv(const std::string& text, std::vector<SavedMeal>& meals,
                        std::vector<int>& firstLines, std::vector<std::string>& problems) {
  const CsvReadResult csv = ReadCsv(text);
  if (!csv.ok) {
    problems.push_back("line " + std::to_string(csv.faultLine) + ": " + csv.fault);
    return false;
  }
  // A wrong heading ends the reading at once, since every cell is taken by its position. The test
  // for an empty table guards records[0].
  if (csv.records.empty() || csv.records[0].cells != Heading()) {
    problems.push_back(
        "line 1: the heading is not export-meals' (meal, category_file, "
        "food_record, food, amount, unit, servings, ...)");
    return false;
  }
  // Holds positions in meals rather than pointers, which push_back could invalidate. The key is
  // the name as SavedMealName returns it, so spellings it makes alike fall into one meal, and a
  // meal's rows need not be adjacent.
  std::map<std::string, size_t> byName;
  for (size_t r = 1; r < csv.records.size(); ++r) {
    const CsvRecord& rec = csv.records[r];
    const std::string at = "line " + std::to_string(rec.line) + ": ";
    // ItemOfRow indexes the cells without checking, so a row of any other length must stop here.
    if (rec.cells.size() != Heading().size()) {
      problems.push_back(at + std::to_string(rec.cells.size()) + " cells, the heading has " +
                         std::to_string(Heading().size()));
      continue;
    }
    std::string typed, name, why;
    if (!TextCell(rec.cells[0], "meal", typed, why)) {
      problems.push_back(at + why);
      continue;
    }
    if (const Status named = SavedMealName(typed, name); !named.ok()) {
      problems.push_back(at + named.message());
      continue;
    }
    SavedMealItem item;
    if (!ItemOfRow(rec.cells, item, why)) {
      problems.push_back(at + why);
      continue;
    }
    // The position offered counts only if the name is new. For rows Lunch, Dinner, Lunch the first
    // two get 0 and 1; the third offers 2 but finds 0 and joins the first meal. Coming after
    // ItemOfRow, this never enters a meal for a refused row.
    auto [it, added] = byName.emplace(name, meals.size());
    if (added) {
      meals.push_back(SavedMeal{false, name, {}});
      firstLines.push_back(rec.line);
    }
    SavedMeal& m = meals[it->second];
    if (m.items.size() >= static_cast<size_t>(records::kMaxSavedMealItems)) {
      problems.push_back(at + "the meal " + Quoted(Cp437ToUtf8(name)) + " has more than " +
                         std::to_string(records::kMaxSavedMealItems) + " items");
      continue;
    }
    m.items.push_back(item);
  }
  return problems.empty();
}

ExitStatus ExportMeals(const OutputOptions& options, ToolStreams io) {
  const char* command = "export-meals";
  Installation inst(options.installation);
  records::SavedMealsFile f;
  std::string why;
  if (!LoadMeals(inst, f, why)) return Fail(io, command, why);
  const std::string data =
      options.format == TableFormat::kJson ? SavedMealsJson(f) : SavedMealsCsv(f);
  // Checked before anything is written, so that an export cannot replace the data it was made
  // from.
  if (!options.output.empty() && AmongDataFiles(inst, options.output))
    return Fail(io, command, options.output + ": is among the installation's data files");
  return WriteOutput(io, command, options.output, data);
}

ExitStatus ImportMeals(const ImportMealsOptions& options, ToolStreams io) {
  const char* command = "import-meals";
  std::string text, why;
  if (!ReadInput(io, options.input, text, why)) return Fail(io, command, why);
  std::vector<SavedMeal> meals;
  std::vector<std::string> problems;
  std::vector<int> lines;
  // The result is not tested here: the refusals stay in problems, and the comparison with the
  // saved file adds its own, so that both are reported together.
  ParseSavedMealsCsv(text, meals, lines, problems);
  Installation inst(options.installation);
  records::SavedMealsFile f;
  if (!LoadMeals(inst, f, why)) return Fail(io, command, why);
  // Points into meals, which must not grow or shrink from here on.
  std::vector<const SavedMeal*> toAdd;
  for (size_t i = 0; i < meals.size(); ++i) {
    const SavedMeal& m = meals[i];
    const long same = FindSavedMeal(f, m.name);
    if (same < 0)
      toAdd.push_back(&m);
    else if (f.meals[static_cast<size_t>(same)].items != m.items)
      problems.push_back("line " + std::to_string(lines[i]) + ": the meal " +
                         Quoted(Cp437ToUtf8(m.name)) +
                         " is saved already with other items (it is never changed)");
  }
  // Only live meals take up room. With 5 meals to add and room for 3, the whole import is refused
  // rather than the first 3 added.
  const size_t room = static_cast<size_t>(records::kMaxSavedMeals) - LiveSavedMeals(f).size();
  if (toAdd.size() > room)
    problems.push_back(std::to_string(toAdd.size()) + " meals to add, room for " +
                       std::to_string(room));
  if (!problems.empty()) {
    // With 25 problems, 20 are printed and the last line says that 5 more were refused.
    const size_t shown = std::min<size_t>(problems.size(), 20);
    for (size_t i = 0; i < shown; ++i)
      io.err << "nutralog: " << command << ": " << options.input << ", " << problems[i] << "\n";
    if (problems.size() > shown)
      io.err << "nutralog: " << command << ": ... and " << problems.size() - shown
             << " more refused\n";
    return Fail(io, command, "nothing was imported");
  }
  // Stands after every refusal, so a check finds the same problems as an import but writes
  // nothing. With no problems left, each meal outside toAdd is one the file holds with equal
  // items.
  if (options.checkOnly) {
    io.out << toAdd.size() << " meals would be added, " << meals.size() - toAdd.size()
           << " are saved already\n";
    return ExitStatus::kOk;
  }
  // Each meal is saved on its own. If the third of five fails, the first two stay in the file; the
  // next run finds them with equal items and adds only the rest.
  for (const SavedMeal* m : toAdd) {
    long at = 0;
    const Status r = AddSavedMeal(inst.files, kDataSlot, f, *m, at);
    if (!r.ok())
      return Fail(io, command,
                  Cp437ToUtf8(PathOf(inst)) + ": " +
                      (r.is(Status::Code::kChanged)
                           ? "another program changed the saved meals meanwhile; run the "
                             "import again to add the rest"
                       : r.fault() == FileError::kDiskFull
                           ? "the disk is full; run the import again to add the rest"
                           : r.message()));
  }
  io.out << toAdd.size() << " meals added, " << meals.size() - toAdd.size()
         << " were saved already\n";
  return ExitStatus::kOk;
}

}  // namespace nutra::suite
