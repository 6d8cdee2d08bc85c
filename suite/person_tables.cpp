#include "suite/person_tables.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "base/csv_table.h"
#include "base/numbers.h"
#include "platform/cp437.h"
#include "records/nutrients.h"
#include "suite/food_table.h"
#include "suite/json_number.h"

namespace nutra::suite {
namespace {

using Json = nlohmann::ordered_json;

struct RequirementRow {
  const char* key;   // the requirement set's key, as NEEDCALC shows it
  const char* name;  // the column name of the same nutrient in the foods table
  const char* unit;
};

// The entries that are no nutrient: the resting and basal rates and the recommended weight
// (entries 2 to 4); the others are the nutrient table's.
constexpr RequirementRow kBodyRows[] = {
    {"RMRCAL", "resting_metabolic_rate", "kcal"},
    {"100BMR", "basal_rate_x100", "kcal/min x 100"},
    {"RECWET", "recommended_weight", "lb"},
};

// Entry 1 to 20. The nutrient table's texts are literals, ended by a null character.
RequirementRow RowOfEntry(int entry) {
  records::Nutrient n{};
  if (!records::NutrientOfRequirementEntry(entry, n)) return kBodyRows[entry - 2];
  const records::NutrientInfo& info = records::InfoOf(n);
  return {info.requirementKey.data(), info.column.data(), info.diaryUnit.data()};
}

const char* RequirementUnit(int entry, bool metric) {
  if (entry == 4 && metric) return "kg";
  return RowOfEntry(entry).unit;
}

// The nutrient columns of the foods table (fields 4 to 20), in the suite's order.
std::vector<std::string> NutrientNames() {
  std::vector<std::string> out;
  for (const FoodColumn& c : FoodColumns())
    if (c.field >= 4 && c.field <= 20) out.push_back(c.name);
  return out;
}

// A single-precision value as the figure it was typed as: "0.39" in a table, 63.1 in JSON
// (a whole number as an integer).
std::string ValueText(float v) {
  return PlainNumber(v);
}
Json ValueNumber(float v) {
  return JsonNumber(SingleAsDecimal(v));
}

bool InRange(const CalendarDate& d, const DayRange& days) {
  return !(d < days.from) && !(days.to < d);
}

// The items of the range: by day, then by meal, then as they were logged.
std::vector<const DiaryEntry*> ItemsOf(const Diary& diary, const DayRange& days) {
  std::vector<const DiaryEntry*> out;
  for (const auto& [serial, indexes] : diary.byDay)
    for (long i : indexes) {
      const DiaryEntry& e = diary.entries[static_cast<size_t>(i)];
      if (e.kind == EntryKind::kItem && InRange(e.date, days)) out.push_back(&e);
    }
  std::stable_sort(out.begin(), out.end(), [](const DiaryEntry* a, const DiaryEntry* b) {
    if (a->date != b->date) return a->date < b->date;
    return static_cast<int>(a->meal) < static_cast<int>(b->meal);
  });
  return out;
}

Json PersonObject(const PersonName& p) {
  Json j;
  j["number"] = p.number;
  j["id"] = Cp437ToUtf8(p.fileId);
  j["first_name"] = Cp437ToUtf8(p.firstName);
  j["last_name"] = Cp437ToUtf8(p.lastName);
  return j;
}

}  // namespace

std::string IsoDate(const CalendarDate& d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buf;
}

bool ParseIsoDate(std::string_view text, CalendarDate& out) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  auto number = [&](size_t at, size_t n) {
    return std::atoi(std::string(text.substr(at, n)).c_str());
  };
  CalendarDate d{number(0, 4), number(5, 2), number(8, 2)};
  if (!IsValidDate(d)) return false;
  out = d;
  return true;
}

// The day's weight cells: the weight and its unit, or two empty cells.
std::vector<std::string> WeightCells(const Diary& diary, long weightIndex) {
  if (weightIndex < 0) return {"", ""};
  const DiaryEntry& w = diary.entries[static_cast<size_t>(weightIndex)];
  return {ValueText(static_cast<float>(w.weight)),
          w.weightUnit == WeightUnit::kKilograms ? "kg" : "lb"};
}

std::string DiaryCsv(const Diary& diary, const DayRange& days) {
  std::vector<std::string> heading = {"date",   "meal", "category_file", "food",
                                      "amount", "unit", "servings"};
  for (const std::string& n : NutrientNames()) heading.push_back(n);
  heading.insert(heading.end(), {"day_weight", "weight_unit"});
  const size_t cells = heading.size();
  std::string out = CsvLine(heading);
  const std::vector<const DiaryEntry*> items = ItemsOf(diary, days);
  size_t next = 0;
  for (const auto& [serial, indexes] : diary.byDay) {  // by day
    const CalendarDate day = diary.entries[static_cast<size_t>(indexes.front())].date;
    if (!InRange(day, days)) continue;
    const std::vector<std::string> weight = WeightCells(diary, WeightEntryOfDay(diary, day));
    bool any = false;
    for (; next < items.size() && items[next]->date == day; ++next, any = true) {
      const DiaryEntry* e = items[next];
      std::vector<std::string> row = {IsoDate(e->date),
                                      MealName(e->meal),
                                      FormulaGuarded(Cp437ToUtf8(e->categoryFile)),
                                      FormulaGuarded(Cp437ToUtf8(e->foodName)),
                                      ValueText(static_cast<float>(e->amount)),
                                      UnitName(e->unit),
                                      ValueText(e->factor)};
      // A value the food data does not know is an empty cell, never 0.
      for (size_t k = 0; k < e->eaten.size(); ++k)
        row.push_back(e->unknown[k] ? std::string() : ValueText(e->eaten[k]));
      row.insert(row.end(), weight.begin(), weight.end());
      out += CsvLine(row);
    }
    if (!any && !weight[0].empty()) {  // a day with a weight and nothing eaten
      std::vector<std::string> row(cells);
      row[0] = IsoDate(day);
      row[cells - 2] = weight[0];
      row[cells - 1] = weight[1];
      out += CsvLine(row);
    }
  }
  return out;
}

std::string DiaryJson(const PersonName& person, const Diary& diary, const DayRange& days) {
  const std::vector<std::string> names = NutrientNames();
  Json items = Json::array();
  for (const DiaryEntry* e : ItemsOf(diary, days)) {
    Json item, nutrients;
    item["date"] = IsoDate(e->date);
    item["meal"] = MealName(e->meal);
    item["category_file"] = Cp437ToUtf8(e->categoryFile);
    item["food"] = Cp437ToUtf8(e->foodName);
    item["amount"] = ValueNumber(static_cast<float>(e->amount));
    item["unit"] = UnitName(e->unit);
    item["servings"] = ValueNumber(e->factor);
    for (size_t i = 0; i < names.size(); ++i)
      nutrients[names[i]] = e->unknown[i] ? Json(nullptr) : Json(ValueNumber(e->eaten[i]));
    item["nutrients"] = nutrients;
    items.push_back(item);
  }
  Json weights = Json::array();
  for (const auto& [serial, indexes] : diary.byDay)  // by day
    for (long i : indexes) {
      const DiaryEntry& e = diary.entries[static_cast<size_t>(i)];
      if (e.kind != EntryKind::kWeight || !InRange(e.date, days)) continue;
      weights.push_back({{"date", IsoDate(e.date)},
                         {"weight", ValueNumber(static_cast<float>(e.weight))},
                         {"unit", e.weightUnit == WeightUnit::kKilograms ? "kg" : "lb"}});
    }
  Json doc;
  doc["person"] = PersonObject(person);
  doc["items"] = items;
  doc["weights"] = weights;
  return doc.dump(2) + "\n";
}

std::string RequirementsCsv(const RequirementColumns& columns) {
  std::string out = CsvLine({"entry", "key", "name", "unit", "manual", "allowance"});
  for (int i = 1; i <= kRequirementRows; ++i) {
    const RequirementRow r = RowOfEntry(i);
    out += CsvLine({std::to_string(i), r.key, r.name, RequirementUnit(i, columns.metric),
                    PlainNumberDouble(columns.manual[static_cast<size_t>(i)]),
                    PlainNumberDouble(columns.allowance[static_cast<size_t>(i)])});
  }
  return out;
}

std::string RequirementsJson(const PersonName& person, const RequirementColumns& columns) {
  Json rows = Json::array();
  for (int i = 1; i <= kRequirementRows; ++i) {
    const RequirementRow r = RowOfEntry(i);
    rows.push_back({{"entry", i},
                    {"key", r.key},
                    {"name", r.name},
                    {"unit", RequirementUnit(i, columns.metric)},
                    {"manual", JsonNumber(columns.manual[static_cast<size_t>(i)])},
                    {"allowance", JsonNumber(columns.allowance[static_cast<size_t>(i)])}});
  }
  Json doc;
  doc["person"] = PersonObject(person);
  doc["requirements"] = rows;
  return doc.dump(2) + "\n";
}

}  // namespace nutra::suite
