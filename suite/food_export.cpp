#include "suite/food_export.h"

#include <nlohmann/json.hpp>

#include "base/cp437_text.h"
#include "base/csv_table.h"
#include "base/text.h"
#include "nutrition/serving_types.h"
#include "platform/cp437.h"
#include "records/category_file.h"
#include "suite/food_table.h"
#include "suite/json_number.h"
#include "suite/message_text.h"
#include "suite/tool_installation.h"
#include "suite/tool_output.h"

namespace nutra::suite {
namespace {

std::string ServingType(const FoodFields& food) {
  return ServingTypeName(static_cast<int>(FieldValue(food[kServingCodeField])));
}

std::vector<std::string> FoodRow(const CategorySnapshot& category, const FoodFields& food) {
  std::vector<std::string> row;
  for (const FoodColumn& c : FoodColumns()) {
    if (c.name == std::string(kCategoryColumn)) {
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

nlohmann::ordered_json FoodObject(const FoodFields& food) {
  nlohmann::ordered_json serving, nutrients;
  serving["type"] = ServingType(food);
  for (const FoodColumn& c : FoodColumns()) {
    if (c.field <= kNameField) continue;
    nlohmann::ordered_json value = JsonNumber(FieldValue(food[static_cast<size_t>(c.field)]));
    if (c.field <= 3 || c.field >= kUnitsField) {
      serving[c.name] = value;
    } else {
      nutrients[c.name] = value;
    }
  }
  nlohmann::ordered_json out;
  out["name"] = Cp437ToUtf8(TrimRight(food[kNameField]));
  out["serving"] = serving;
  out["nutrients"] = nutrients;
  return out;
}

}  // namespace

bool SameCategory(const CategorySnapshot& c, std::string_view wanted) {
  auto upper = [](std::string_view s) {
    std::string out(s);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    for (char& ch : out) ch = static_cast<char>(Cp437Capital(static_cast<uint8_t>(ch)));
    return out;
  };
  return upper(c.displayName) == upper(wanted) || upper(c.fileName) == upper(wanted);
}

std::string FoodsCsv(const std::vector<CategorySnapshot>& categories) {
  std::string out = CsvLine(FoodTableHeading());
  for (const CategorySnapshot& category : categories)
    for (const FoodFields& food : category.foods) out += CsvLine(FoodRow(category, food));
  return out;
}

std::string FoodsJson(const std::vector<CategorySnapshot>& categories) {
  nlohmann::ordered_json units;
  for (const FoodColumn& c : FoodColumns())
    if (*c.unit) units[c.name] = c.unit;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const CategorySnapshot& category : categories) {
    nlohmann::ordered_json foods = nlohmann::ordered_json::array();
    for (const FoodFields& food : category.foods) foods.push_back(FoodObject(food));
    nlohmann::ordered_json c;
    c["name"] = Cp437ToUtf8(category.displayName);
    c["file"] = Cp437ToUtf8(category.fileName);
    c["foods"] = foods;
    list.push_back(c);
  }
  nlohmann::ordered_json doc;
  doc["units"] = units;
  doc["categories"] = list;
  return doc.dump(2) + "\n";
}

}  // namespace nutra::suite

namespace nutra::suite {

ExitStatus ExportFoods(const ExportFoodsOptions& options, ToolStreams io) {
  const char* command = "export-foods";
  ToolInstallation inst(options.target.installation);
  std::string why;
  std::vector<CategorySnapshot> all;
  if (!OpenInstallation(inst, why) || !ReadFoodDatabase(inst, all, why))
    return Fail(io, command, why);
  std::vector<CategorySnapshot> chosen;
  for (const std::string& wanted : options.categories) {
    bool found = false;
    Cp437Text name = Utf8ToCp437(wanted);
    for (const CategorySnapshot& c : all)
      if (name.ok && SameCategory(c, name.bytes)) {
        chosen.push_back(c);
        found = true;
      }
    if (!found)
      return Fail(io, command, "no category " + Quoted(wanted) + " (see its list in PANTRY)");
  }
  if (options.categories.empty()) chosen = all;
  std::string problems;
  for (const CategorySnapshot& c : chosen)
    if (!c.readable && c.fileName != records::kNoFileName)
      problems += (problems.empty() ? "" : "\n") +
                  ("category " + Cp437ToUtf8(c.displayName) + ": " + c.unreadable);
  if (!problems.empty()) return Fail(io, command, problems + "\nnothing was exported");
  std::string data =
      options.target.format == TableFormat::kJson ? FoodsJson(chosen) : FoodsCsv(chosen);
  if (!options.target.output.empty() && AmongDataFiles(inst, options.target.output))
    return Fail(io, command, options.target.output + ": is among the installation's data files");
  return WriteOutput(io, command, options.target.output, data);
}

}  // namespace nutra::suite
