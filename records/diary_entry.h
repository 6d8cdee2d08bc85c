// One entry of a person's food diary as a program holds it: an item eaten, a day's weight or a
// deleted item, with the meal, unit and weight unit codes it uses. The file's layout of it is
// records/diary_file's.
#pragma once

#include <array>
#include <bitset>
#include <string>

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

enum class WeightUnit { kPounds, kKilograms };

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

}  // namespace nutra
