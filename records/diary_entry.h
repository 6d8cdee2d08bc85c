// One entry of a person's food diary as a program holds it: an item eaten, a day's weight or a
// deleted item, with the meal, unit and weight unit codes it uses; and a day's totals, alone and
// for a run of days. The file's layout of them is records/diary_file's and diary_index_file's.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/calendar.h"
#include "records/amount_unit.h"
#include "records/nutrients.h"

namespace nutra {

inline constexpr int kDiaryRecordLength = 560;
inline constexpr long kMaxDiaryEntries = 200000;  // 27 years of 20 items a day
inline constexpr const char* kDiaryExtension = ".LOG";
inline constexpr const char* kDiaryMark = "FOOD DIARY";
using records::kNutrientCount;             // calories ... vitamin D, the suite's order
inline constexpr int kServingValues = 19;  // ounces, grams per serving, then the 17 nutrients

enum class Meal : int { kBreakfast = 0, kLunch = 1, kDinner = 2, kSnack = 3 };
inline constexpr int kMeals = 4;
char MealLetter(Meal m);       // B L D S
const char* MealName(Meal m);  // "BREAKFAST" "LUNCH" "DINNER" "SNACKS"
bool MealOfLetter(char c, Meal& out);

char UnitLetter(AmountUnit u);       // S O G
const char* UnitName(AmountUnit u);  // "servings" "oz" "g"
bool UnitOfLetter(char c, AmountUnit& out);

enum class WeightUnit : unsigned char { kPounds, kKilograms };

enum class EntryKind : unsigned char { kItem, kWeight, kDeleted };

// One record of the diary. An item (and a deleted item, which keeps what it held) uses every
// field but the weight; a weight uses the date and the weight.
struct DiaryEntry {
  EntryKind kind = EntryKind::kItem;
  CalendarDate date;
  Meal meal = Meal::kBreakfast;
  std::string categoryFile;  // the category's file name (up to 8 characters), "PERSITM" too
  int foodRecord = 0;        // the food's record number in that file
  std::string foodName;      // up to 30 characters, trailing blanks removed
  double amount = 0;         // as typed, in the unit
  AmountUnit unit = AmountUnit::kServings;
  float factor = 0;  // the amount in servings of the food
  // The food's stored values of one serving when it was logged: ounces, grams, 17 nutrients.
  std::array<float, kServingValues> perServing{};
  std::string unitsPerServing;                // 3 characters as stored
  std::string servingCode;                    // 2 characters as stored
  std::array<float, kNutrientCount> eaten{};  // the nutrients of the amount eaten
  // Bit k: nutrient k of the food was not analysed (a blank in the food file), so its value per
  // serving and eaten is unknown (held as 0, stored as a blank field), never a zero.
  std::bitset<kNutrientCount> unknown;
  double weight = 0;  // kWeight
  WeightUnit weightUnit = WeightUnit::kPounds;
  friend bool operator==(const DiaryEntry&, const DiaryEntry&) = default;
};

// A day's totals (nutrition/day_total adds them up), from which its record is made.
struct DayTotals {
  std::array<double, kNutrientCount> nutrients{};  // exact sums of the items' values as eaten
  // Per nutrient, the items whose value is unknown: a total with any is a lower bound.
  std::array<int, kNutrientCount> unknownItems{};
  int items = 0;
  bool hasWeight = false;
  double weight = 0;
  WeightUnit weightUnit = WeightUnit::kPounds;
};

// What the diary's index keeps of a day: its totals, the counts of items of unknown value in
// 16 bits (a day of more items than that counts 65535).
struct DayRow {
  std::array<double, kNutrientCount> nutrients{};
  double weight = 0;
  int items = 0;
  std::array<uint16_t, kNutrientCount> unknownItems{};
  bool hasWeight = false;
  WeightUnit weightUnit = WeightUnit::kPounds;
};

inline DayRow RowOfTotals(const DayTotals& t) {
  DayRow r{t.nutrients, t.weight, t.items, {}, t.hasWeight, t.weightUnit};
  for (size_t k = 0; k < r.unknownItems.size(); ++k)
    r.unknownItems[k] = static_cast<uint16_t>(std::min(t.unknownItems[k], 65535));
  return r;
}
inline DayTotals TotalsOfRow(const DayRow& r) {
  DayTotals t;
  t.nutrients = r.nutrients;
  for (size_t k = 0; k < r.unknownItems.size(); ++k) t.unknownItems[k] = r.unknownItems[k];
  t.items = r.items;
  t.hasWeight = r.hasWeight;
  t.weight = r.weight;
  t.weightUnit = r.weightUnit;
  return t;
}

// Days' rows in the order of the days (DaySerial), held in one block: a diary's ten years of
// days without an allocation each.
class DayRowTable {
 public:
  using value_type = std::pair<long, DayRow>;
  using const_iterator = std::vector<value_type>::const_iterator;
  const_iterator begin() const { return rows_.begin(); }
  const_iterator end() const { return rows_.end(); }
  const_iterator lower_bound(long day) const {
    return std::lower_bound(rows_.begin(), rows_.end(), day,
                            [](const value_type& r, long d) { return r.first < d; });
  }
  const_iterator find(long day) const {
    const auto it = lower_bound(day);
    return it != rows_.end() && it->first == day ? it : rows_.end();
  }
  DayRow& operator[](long day) {
    auto it = std::lower_bound(rows_.begin(), rows_.end(), day,
                               [](const value_type& r, long d) { return r.first < d; });
    if (it == rows_.end() || it->first != day) it = rows_.insert(it, {day, DayRow{}});
    return it->second;
  }
  void erase(long day) {
    const auto it = find(day);
    if (it != rows_.end()) rows_.erase(it);
  }
  size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  void reserve(size_t n) { rows_.reserve(n); }

 private:
  std::vector<value_type> rows_;
};

}  // namespace nutra
