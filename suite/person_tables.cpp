#include "suite/person_tables.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "base/csv_table.h"
#include "base/numbers.h"
#include "platform/cp437.h"
#include "records/nutrients.h"
#include "suite/food_table.h"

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

// A single-precision value as its shortest text ("35.9"), and as the double of that text.
std::string ValueText(double v) {
  std::string t = NumberText(v);
  return t.empty() || t[0] != ' ' ? t : t.substr(1);
}
std::string AmountText(double v) {
  std::string t = NumberTextDouble(v);
  return t.empty() || t[0] != ' ' ? t : t.substr(1);
}
double ValueNumber(double v) {
  return std::strtod(ValueText(v).c_str(), nullptr);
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

std::string DiaryCsv(const Diary& diary, const DayRange& days) {
  std::vector<std::string> heading = {"date",   "meal", "category_file", "food",
                                      "amount", "unit", "servings"};
  for (const std::string& n : NutrientNames()) heading.push_back(n);
  std::string out = CsvLine(heading);
  for (const DiaryEntry* e : ItemsOf(diary, days)) {
    std::vector<std::string> row = {IsoDate(e->date),
                                    MealName(e->meal),
                                    FormulaGuarded(Cp437ToUtf8(e->categoryFile)),
                                    FormulaGuarded(Cp437ToUtf8(e->foodName)),
                                    AmountText(e->amount),
                                    UnitName(e->unit),
                                    ValueText(e->factor)};
    for (float v : e->eaten) row.push_back(ValueText(v));
    out += CsvLine(row);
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
    item["amount"] = std::strtod(AmountText(e->amount).c_str(), nullptr);
    item["unit"] = UnitName(e->unit);
    item["servings"] = ValueNumber(e->factor);
    for (size_t i = 0; i < names.size(); ++i) nutrients[names[i]] = ValueNumber(e->eaten[i]);
    item["nutrients"] = nutrients;
    items.push_back(item);
  }
  Json weights = Json::array();
  for (const auto& [serial, indexes] : diary.byDay)  // by day
    for (long i : indexes) {
      const DiaryEntry& e = diary.entries[static_cast<size_t>(i)];
      if (e.kind != EntryKind::kWeight || !InRange(e.date, days)) continue;
      weights.push_back({{"date", IsoDate(e.date)},
                         {"weight", std::strtod(AmountText(e.weight).c_str(), nullptr)},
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
                    std::to_string(columns.manual[static_cast<size_t>(i)]),
                    std::to_string(columns.allowance[static_cast<size_t>(i)])});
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
                    {"manual", columns.manual[static_cast<size_t>(i)]},
                    {"allowance", columns.allowance[static_cast<size_t>(i)]}});
  }
  Json doc;
  doc["person"] = PersonObject(person);
  doc["requirements"] = rows;
  return doc.dump(2) + "\n";
}

}  // namespace nutra::suite
