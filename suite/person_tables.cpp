#include "suite/person_tables.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/csv_table.h"
#include "base/numbers.h"
#include "platform/cp437.h"
#include "records/nutrients.h"
#include "suite/food_table.h"
#include "suite/json_number.h"
#include "suite/json_stream.h"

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
  // The order of these names must be that of DiaryEntry's `eaten`, since values are paired with
  // them by index.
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

// Written with < alone; both end days count as inside, and a reversed range holds no day.
bool InRange(const CalendarDate& d, const DayRange& days) {
  return !(d < days.from) && !(days.to < d);
}

bool KeyBefore(const DiaryEntryKey& a, const DiaryEntryKey& b) {
  if (a.day != b.day) return a.day < b.day;
  if (a.meal != b.meal) return a.meal < b.meal;
  return a.index < b.index;
}

void SortKeys(std::vector<DiaryEntryKey>& keys) {
  if (!std::is_sorted(keys.begin(), keys.end(), KeyBefore))
    std::sort(keys.begin(), keys.end(), KeyBefore);
}

// Each listed entry of the kind, read again in the order: f(entry) for those that still are
// what the order was made from.
template <typename F>
Status ForEachListed(FileSystem& fs, int slot, long count, const std::vector<DiaryEntryKey>& keys,
                     EntryKind kind, F&& f) {
  DiaryRecordReader reader(fs, slot, count, true);
  DiaryEntry e;
  for (const DiaryEntryKey& k : keys) {
    Status r = reader.Entry(k.index, e);
    if (!r.ok()) return r;
    if (e.kind != kind || DaySerial(e.date) != k.day) continue;  // deleted meanwhile
    f(e);
  }
  return {};
}

// The JSON type keeps insertion order, so the order of these assignments is the order in the
// output.
Json PersonObject(const PersonName& p) {
  Json j;
  j["number"] = p.number;
  j["id"] = Cp437ToUtf8(p.fileId);
  j["first_name"] = Cp437ToUtf8(p.firstName);
  j["last_name"] = Cp437ToUtf8(p.lastName);
  return j;
}

}  // namespace

namespace {

// Each row of an item: its cells up to the day's weight.
void AppendItemCells(std::string& b, const DiaryEntry& e) {
  b += IsoDate(e.date);
  b += ',';
  b += MealName(e.meal);
  b += ',';
  AppendCsvCell(b, FormulaGuarded(Cp437ToUtf8(e.categoryFile)));
  b += ',';
  AppendCsvCell(b, FormulaGuarded(Cp437ToUtf8(e.foodName)));
  b += ',';
  AppendCsvCell(b, ValueText(static_cast<float>(e.amount)));
  b += ',';
  b += UnitName(e.unit);
  b += ',';
  AppendCsvCell(b, ValueText(e.factor));
  // A value the food data does not know is an empty cell, never 0.
  for (size_t k = 0; k < e.eaten.size(); ++k) {
    b += ',';
    if (!e.unknown[k]) AppendCsvCell(b, ValueText(e.eaten[k]));
  }
}

constexpr long kNoDay = std::numeric_limits<long>::max();

long DayAt(const std::vector<DiaryEntryKey>& keys, size_t at) {
  return at < keys.size() ? keys[at].day : kNoDay;
}

}  // namespace

Status OrderDiaryExport(FileSystem& fs, int slot, long count, const DayRange& days,
                        DiaryExportOrder& out) {
  out = {};
  DiaryRecordReader reader(fs, slot, count);
  DiaryEntry e;
  for (long i = 0; i < count; ++i) {
    Status r = reader.Entry(i, e);
    if (!r.ok()) return r;
    if (e.kind == EntryKind::kDeleted || !InRange(e.date, days)) continue;
    DiaryEntryKey k{DaySerial(e.date), static_cast<int>(e.meal), i};
    if (e.kind == EntryKind::kItem) {
      out.items.push_back(k);
    } else {
      k.meal = 0;
      out.weights.push_back(k);
    }
  }
  SortKeys(out.items);
  SortKeys(out.weights);
  return {};
}

namespace {

constexpr int kVitaminA = static_cast<int>(records::Nutrient::kVitaminA);

// The columns after the day's weight: the item's vitamin A in µg RAE, then the day's needs.
std::vector<std::string> MeasureHeadings() {
  std::vector<std::string> out = {"vitamin_a_ug_rae", "vitamin_a_estimated", "needs_reference",
                                  "needs_group"};
  for (const std::string& n : NutrientNames()) {
    out.push_back("need_" + n);
    if (n == records::InfoAt(kVitaminA).column) out.push_back("need_vitamin_a_ug_rae");
  }
  return out;
}

nutrition::ItemVitaminA VitaminAOf(const DiaryEntry& e, const DiaryMeasures& m) {
  return nutrition::VitaminAOfItem(e, m.companions ? m.companions(e) : nullptr);
}

// ",612.5,no" (empty cells when the item's vitamin A is not known).
std::string VitaminACells(const nutrition::ItemVitaminA& a) {
  if (!a.raeUg) return ",,";
  return "," + ValueText(static_cast<float>(*a.raeUg)) + (a.estimated ? ",yes" : ",no");
}

// The day's need cells, each after a comma: the reference, the group, then each nutrient's
// need (empty without one); vitamin A's in the column of its unit.
std::string NeedCells(const std::optional<nutrition::PersonNeeds>& p, size_t cells) {
  if (!p) return std::string(cells, ',');
  std::string b = "," + std::string(nutrition::ChoiceName(p->choice)) + ",";
  AppendCsvCell(b, p->group);
  for (int k = 0; k < kNutrientCount; ++k) {
    const nutrition::NutrientNeed& n = p->need[static_cast<size_t>(k)];
    const std::string value = n.value > 0 ? ValueText(static_cast<float>(n.value)) : "";
    if (k != kVitaminA) {
      b += "," + value;
    } else {
      b += p->vitaminAInIu ? "," + value + "," : ",," + value;
    }
  }
  return b;
}

}  // namespace

Status WriteDiaryCsv(FileSystem& fs, int slot, long count, const DiaryExportOrder& order,
                     TableOutput& out, const DiaryMeasures& measures) {
  std::vector<std::string> heading = {"date",   "meal", "category_file", "food",
                                      "amount", "unit", "servings"};
  for (const std::string& n : NutrientNames()) heading.push_back(n);
  heading.insert(heading.end(), {"day_weight", "weight_unit"});
  const size_t throughWeight = heading.size();
  for (const std::string& n : MeasureHeadings()) heading.push_back(n);
  const size_t needCells = heading.size() - throughWeight - 2;
  out.Write(CsvLine(heading));
  DiaryRecordReader reader(fs, slot, count, true);
  DiaryEntry e;
  size_t item = 0, weight = 0;
  // Day by day: the day's weight (the last one logged), then its items, each row with it.
  for (long day = std::min(DayAt(order.items, 0), DayAt(order.weights, 0)); day != kNoDay;
       day = std::min(DayAt(order.items, item), DayAt(order.weights, weight))) {
    std::string weightCells = ",";
    for (; DayAt(order.weights, weight) == day; ++weight) {
      Status r = reader.Entry(order.weights[weight].index, e);
      if (!r.ok()) return r;
      if (e.kind != EntryKind::kWeight || DaySerial(e.date) != day) continue;
      weightCells = ValueText(static_cast<float>(e.weight)) +
                    (e.weightUnit == WeightUnit::kKilograms ? ",kg" : ",lb");
    }
    std::string needs;  // worked out once a day, for its first item
    bool any = false;
    for (; DayAt(order.items, item) == day; ++item) {
      Status r = reader.Entry(order.items[item].index, e);
      if (!r.ok()) return r;
      if (e.kind != EntryKind::kItem || DaySerial(e.date) != day) continue;  // deleted since
      if (!any)
        needs = NeedCells(measures.needsOn ? measures.needsOn(e.date) : std::nullopt, needCells);
      any = true;
      AppendItemCells(out.buffer(), e);
      out.Write("," + weightCells + VitaminACells(VitaminAOf(e, measures)) + needs + "\r\n");
    }
    if (!any && weightCells != ",")  // a day with a weight and nothing eaten
      out.Write(IsoDate(DateOfSerial(day)) + std::string(throughWeight - 2, ',') + weightCells +
                std::string(heading.size() - throughWeight, ',') + "\r\n");
  }
  return {};
}

namespace {

Json NeedsObject(const nutrition::PersonNeeds& p) {
  Json needs, sources;
  for (int k = 0; k < kNutrientCount; ++k) {
    const bool microgramsA = k == static_cast<int>(records::Nutrient::kVitaminA) && !p.vitaminAInIu;
    const std::string key =
        microgramsA ? std::string("vitamin_a_ug_rae") : std::string(records::InfoAt(k).column);
    const nutrition::NutrientNeed& n = p.need[static_cast<size_t>(k)];
    needs[key] = n.value > 0 ? Json(ValueNumber(static_cast<float>(n.value))) : Json(nullptr);
    sources[key] = nutrition::NeedSourceText(p, k);
  }
  return {{"group", p.group},
          {"reference", std::string(nutrition::ChoiceName(p.choice))},
          {"needs", needs},
          {"sources", sources}};
}

}  // namespace

Status WriteDiaryJson(FileSystem& fs, int slot, long count, const PersonName& person,
                      const DiaryExportOrder& order, TableOutput& out,
                      const DiaryMeasures& measures) {
  const std::vector<std::string> names = NutrientNames();
  out.Write("{\n  \"person\": ");
  AppendJsonAt(out.buffer(), PersonObject(person), 1);
  out.Write(",\n  \"items\": ");
  JsonArrayStream items(out, 1);
  Status r =
      ForEachListed(fs, slot, count, order.items, EntryKind::kItem, [&](const DiaryEntry& e) {
        Json item, nutrients;
        item["date"] = IsoDate(e.date);
        item["meal"] = MealName(e.meal);
        item["category_file"] = Cp437ToUtf8(e.categoryFile);
        item["food"] = Cp437ToUtf8(e.foodName);
        item["amount"] = ValueNumber(static_cast<float>(e.amount));
        item["unit"] = UnitName(e.unit);
        item["servings"] = ValueNumber(e.factor);
        for (size_t i = 0; i < names.size(); ++i)
          nutrients[names[i]] = e.unknown[i] ? Json(nullptr) : ValueNumber(e.eaten[i]);
        item["nutrients"] = nutrients;
        const nutrition::ItemVitaminA a = VitaminAOf(e, measures);
        item["vitamin_a_ug_rae"] =
            a.raeUg ? ValueNumber(static_cast<float>(*a.raeUg)) : Json(nullptr);
        item["vitamin_a_estimated"] = a.raeUg ? Json(a.estimated) : Json(nullptr);
        items.Add(item);
      });
  if (!r.ok()) return r;
  items.Close();
  out.Write(",\n  \"weights\": ");
  JsonArrayStream weights(out, 1);
  r = ForEachListed(fs, slot, count, order.weights, EntryKind::kWeight, [&](const DiaryEntry& e) {
    weights.Add({{"date", IsoDate(e.date)},
                 {"weight", ValueNumber(static_cast<float>(e.weight))},
                 {"unit", e.weightUnit == WeightUnit::kKilograms ? "kg" : "lb"}});
  });
  if (!r.ok()) return r;
  weights.Close();
  if (measures.needsOn) {  // the needs each day with an item was measured against
    out.Write(",\n  \"days\": ");
    JsonArrayStream days(out, 1);
    long last = -1;
    for (const DiaryEntryKey& k : order.items) {
      if (k.day == last) continue;
      last = k.day;
      const std::optional<nutrition::PersonNeeds> p = measures.needsOn(DateOfSerial(k.day));
      if (!p) continue;
      Json day = NeedsObject(*p);
      day["date"] = IsoDate(DateOfSerial(k.day));
      days.Add(day);
    }
    days.Close();
  }
  out.Write("\n}\n");
  return {};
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
                    {"manual", columns.manual[static_cast<size_t>(i)]},
                    {"allowance", columns.allowance[static_cast<size_t>(i)]}});
  }
  Json doc;
  doc["person"] = PersonObject(person);
  doc["requirements"] = rows;
  return doc.dump(2) + "\n";
}

}  // namespace nutra::suite
