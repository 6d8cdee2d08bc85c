/*
 * Selects categories of an installation and writes their foods as CSV rows or JSON objects. Names
 * asked for are matched against the category list, and the choice and the output path are checked
 * before any output is opened. The writer for the chosen format then takes one category at a time:
 * it reads the foods, converts them by walking the shared column list, writes them and empties the
 * list. The writers report trouble through the string why; when it is not empty the command fails
 * and the output is not finished.
 */
#include "suite/food_export.h"

#include <nlohmann/json.hpp>

#include "base/cp437_text.h"
#include "base/csv_table.h"
#include "base/text.h"
#include "nutrition/serving_types.h"
#include "platform/cp437.h"
#include "records/category_file.h"
#include "records/food_file.h"
#include "records/vitamin_a_file.h"
#include "suite/food_table.h"
#include "suite/json_number.h"
#include "suite/json_stream.h"
#include "suite/message_text.h"
#include "suite/tool_installation.h"
#include "suite/tool_output.h"

namespace nutra::suite {
namespace {

std::string ServingType(const FoodFields& food) {
  return ServingTypeName(static_cast<int>(FieldValue(food[kServingCodeField])));
}

constexpr size_t kVitaminAField = records::FieldOfNutrient(records::Nutrient::kVitaminA);

// The food's vitamin A record, while it still describes the food; else nullptr.
const records::VitaminARecord* VitaminAOf(const CategorySnapshot& category, const FoodFields& f) {
  return records::VitaminAOf(category.vitaminA, f[kNameField], f[kVitaminAField]);
}

// Pushes exactly one cell for each entry of FoodColumns, in that order. A figure that is not there
// must therefore still push an empty cell, or the later cells would shift left. The columns told
// by name are handled first, so that c.field serves as an index only for the rest.
std::vector<std::string> FoodRow(const CategorySnapshot& category, const FoodFields& food) {
  std::vector<std::string> row;
  const records::VitaminARecord* a = VitaminAOf(category, food);
  for (const FoodColumn& c : FoodColumns()) {
    if (c.name == std::string(kVitaminARaeColumn)) {
      row.push_back(a ? MicrogramCell(a->raeUg) : "");
    } else if (c.name == std::string(kRetinolColumn)) {
      row.push_back(a ? MicrogramCell(a->retinolUg) : "");
    } else if (c.name == std::string(kCategoryColumn)) {
      row.push_back(FormulaGuarded(Cp437ToUtf8(category.displayName)));
    } else if (c.name == std::string(kCategoryFileColumn)) {
      row.push_back(FormulaGuarded(Cp437ToUtf8(category.fileName)));
    } else if (c.name == std::string(kServingTypeColumn)) {
      row.push_back(ServingType(food));
    } else if (c.field == kNameField) {
      row.push_back(FormulaGuarded(Cp437ToUtf8(TrimRight(food[kNameField]))));
    } else {
      row.push_back(NumberFieldCell(food[static_cast<size_t>(c.field)]));
    }
  }
  return row;
}

// An unknown figure becomes JSON null, which keeps it apart from a measured 0.
nlohmann::ordered_json Micrograms(const std::optional<double>& ug) {
  return ug ? JsonNumber(*ug) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json FoodObject(const CategorySnapshot& category, const FoodFields& food) {
  nlohmann::ordered_json serving, nutrients;
  serving["type"] = ServingType(food);
  const records::VitaminARecord* a = VitaminAOf(category, food);
  for (const FoodColumn& c : FoodColumns()) {
    // Vitamin A in µg, null when not known (or the food has no such record).
    if (c.name == std::string(kVitaminARaeColumn))
      nutrients[c.name] = Micrograms(a ? a->raeUg : std::nullopt);
    else if (c.name == std::string(kRetinolColumn))
      nutrients[c.name] = Micrograms(a ? a->retinolUg : std::nullopt);
    // Columns without a numeric food field of their own end here. The two µg columns have to be
    // handled above this line, as they are found by name and not by field number.
    if (c.field <= kNameField) continue;
    nlohmann::ordered_json value = JsonNumber(FieldValue(food[static_cast<size_t>(c.field)]));
    // Fields up to 3 and from kUnitsField on describe the serving; those between are nutrients.
    // Only nutrients are tested for being unknown: a serving value is written as whatever number
    // FieldValue gives.
    if (c.field <= 3 || c.field >= kUnitsField) {
      serving[c.name] = value;
    } else {
      // A nutrient the food file leaves blank is not known: null, never 0.
      const bool unknown = records::ValueTextIsUnknown(food[static_cast<size_t>(c.field)]);
      nutrients[c.name] = unknown ? nlohmann::ordered_json(nullptr) : value;
    }
  }
  nlohmann::ordered_json out;
  out["name"] = Cp437ToUtf8(TrimRight(food[kNameField]));
  out["serving"] = serving;
  out["nutrients"] = nutrients;
  return out;
}

}  // namespace

// Both sides are compared as CP437 bytes, so wanted must already be converted from UTF-8. Trailing
// blanks and case do not count: "dairy " matches "DAIRY". The cast to uint8_t keeps bytes above
// 127 from turning negative where char is signed.
bool SameCategory(const CategorySnapshot& c, std::string_view wanted) {
  auto upper = [](std::string_view s) {
    std::string out(s);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    for (char& ch : out) ch = static_cast<char>(Cp437Capital(static_cast<uint8_t>(ch)));
    return out;
  };
  return upper(c.displayName) == upper(wanted) || upper(c.fileName) == upper(wanted);
}

namespace {

void WriteFoodsCsv(Installation& inst, std::vector<CategorySnapshot>& categories, TableOutput& out,
                   std::string& why) {
  out.Write(CsvLine(FoodTableHeading()));
  for (CategorySnapshot& category : categories) {
    if (!category.readable) continue;  // a category without a food file has no foods
    // A category can still fail here after earlier ones have been written. Setting why and
    // returning leaves it to ExportFoods to fail the command.
    if (!ReadCategoryFoods(inst, category)) {
      why = "category " + Cp437ToUtf8(category.displayName) + ": " + category.unreadable;
      return;
    }
    for (const FoodFields& food : category.foods) out.Write(CsvLine(FoodRow(category, food)));
    // Empties the list once its rows are out, so that the foods of a large database do not pile up
    // in memory.
    category.foods = {};
  }
}

void WriteFoodsJson(Installation& inst, std::vector<CategorySnapshot>& categories, TableOutput& out,
                    std::string& why) {
  nlohmann::ordered_json units;
  // Only columns with a unit text are listed. The test reads the first character, so a column
  // without a unit needs an empty string, not a null pointer.
  for (const FoodColumn& c : FoodColumns())
    if (*c.unit) units[c.name] = c.unit;
  // The outer braces and keys are written as plain text so that the categories can follow one
  // object at a time. The array has to be closed before the last brace is written.
  out.Write("{\n  \"units\": ");
  AppendJsonAt(out.buffer(), units, 1);
  out.Write(",\n  \"categories\": ");
  JsonArrayStream list(out, 1);
  for (CategorySnapshot& category : categories) {
    // Unlike the CSV table, which has no row to give it, a category that is not readable keeps its
    // object here; only the reading is skipped.
    if (category.readable && !ReadCategoryFoods(inst, category)) {
      why = "category " + Cp437ToUtf8(category.displayName) + ": " + category.unreadable;
      return;
    }
    // Starting from array() makes a category without foods come out as [] and not as null.
    nlohmann::ordered_json foods = nlohmann::ordered_json::array();
    for (const FoodFields& food : category.foods) foods.push_back(FoodObject(category, food));
    category.foods = {};
    nlohmann::ordered_json c;
    c["name"] = Cp437ToUtf8(category.displayName);
    c["file"] = Cp437ToUtf8(category.fileName);
    c["foods"] = std::move(foods);
    list.Add(c);
  }
  list.Close();
  out.Write("\n}\n");
}

}  // namespace

}  // namespace nutra::suite

namespace nutra::suite {

ExitStatus ExportFoods(const ExportFoodsOptions& options, ToolStreams io) {
  const char* command = "export-foods";
  Installation inst(options.target.installation);
  std::string why;
  std::vector<CategorySnapshot> all;
  if (!OpenInstallation(inst, why) || !ReadCategoryList(inst, all, why))
    return Fail(io, command, why);
  std::vector<CategorySnapshot> chosen;
  for (const std::string& wanted : options.categories) {
    bool found = false;
    // A name that cannot be converted to CP437 matches nothing and so ends in the "no category"
    // message. The loop does not stop at the first match: a name fitting two categories chooses
    // both.
    Cp437Text name = Utf8ToCp437(wanted);
    for (const CategorySnapshot& c : all)
      if (name.ok && SameCategory(c, name.bytes)) {
        chosen.push_back(c);
        found = true;
      }
    if (!found)
      return Fail(io, command, "no category " + Quoted(wanted) + " (see its list in PANTRY)");
  }
  if (options.categories.empty()) chosen = std::move(all);
  // Every chosen category's food file is checked first, so that a table is exported whole or
  // not at all; each one's foods are then read as its rows are written.
  std::string problems;
  // A category with kNoFileName has no food file to be at fault, so it passes. Problems are
  // collected over all chosen categories, one line each, so that a single run names them all.
  for (const CategorySnapshot& c : chosen)
    if (!c.readable && c.fileName != records::kNoFileName)
      problems += (problems.empty() ? "" : "\n") +
                  ("category " + Cp437ToUtf8(c.displayName) + ": " + c.unreadable);
  if (!problems.empty()) return Fail(io, command, problems + "\nnothing was exported");
  // This check has to come before out.Open(), so that a path among the data files is refused while
  // nothing has been opened for writing.
  if (!options.target.output.empty() && AmongDataFiles(inst, options.target.output))
    return Fail(io, command, options.target.output + ": is among the installation's data files");
  TableOutput out(io, command, options.target.output);
  if (!out.Open()) return ExitStatus::kFailure;
  if (options.target.format == TableFormat::kJson)
    WriteFoodsJson(inst, chosen, out, why);
  else
    WriteFoodsCsv(inst, chosen, out, why);
  if (!why.empty()) return Fail(io, command, why);
  return out.Finish();
}

}  // namespace nutra::suite
