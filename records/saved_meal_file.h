// The installation's saved meals: the file MEALS.DAT in the person data directory, of
// 3,899-byte records ending in CR LF. Record 1 is the header (the records in use, the version
// text, the mark "SAVED MEALS"); records 2 on hold one meal each (its name and up to twelve
// items: the food's source and name, the amount and unit, the serving factor and the food's
// stored values of one serving), or a deleted meal whose record a new one may take. Owns that
// layout, loading and checking the file, and the writing operations (add, replace, delete),
// each of which takes the file's lock, re-reads under it what it changes and writes nothing
// when the file no longer holds what the caller saw. Every change is one record write, but an
// added meal at the end: its record first, then the header that counts it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "records/amount_unit.h"
#include "records/nutrients.h"
#include "records/status.h"

namespace nutra::records {

inline constexpr const char* kSavedMealsFileName = "MEALS.DAT";
inline constexpr const char* kSavedMealsMark = "SAVED MEALS";
inline constexpr int kMaxSavedMealItems = 12;
inline constexpr size_t kSavedMealNameWidth = 30;
inline constexpr long kMaxSavedMeals = 999;
inline constexpr int kSavedMealValues = 19;  // ounces, grams per serving, then the 17 nutrients
inline constexpr int kSavedMealItemLength = 322;
inline constexpr int kSavedMealRecordLength = 33 + kMaxSavedMealItems * kSavedMealItemLength + 2;

struct SavedMealItem {
  std::string categoryFile;  // up to 8 characters
  int foodRecord = 0;
  std::string foodName;  // up to 30 characters, trailing blanks removed
  double amount = 0;
  AmountUnit unit = AmountUnit::kServings;
  float factor = 0;  // the amount in servings of the food
  std::array<float, kSavedMealValues> perServing{};
  std::string unitsPerServing;  // 3 characters as stored
  std::string servingCode;      // 2 characters as stored
  friend bool operator==(const SavedMealItem&, const SavedMealItem&) = default;
};

struct SavedMeal {
  bool deleted = false;
  std::string name;  // 1 to 30 characters, trailing blanks removed
  std::vector<SavedMealItem> items;
  friend bool operator==(const SavedMeal&, const SavedMeal&) = default;
};

// The file in memory: meals[i] is record i + 2, deleted ones among them.
struct SavedMealsFile {
  std::string dosPath;
  bool exists = false;  // created with the first meal
  std::vector<SavedMeal> meals;
  long count() const { return static_cast<long>(meals.size()); }
};

std::string EncodeSavedMealsHeader(long count);
// kDamaged (with the reason) when the record is not such a header.
Status DecodeSavedMealsHeader(std::string_view record, long& count, std::string& version);
// False when a text or value would not fit its field, or the meal holds more than twelve items.
bool EncodeSavedMeal(const SavedMeal& m, std::string& out);
// kDamaged (with the reason) when the record is no saved meal.
Status DecodeSavedMeal(std::string_view record, SavedMeal& out);

// Loads the file (opened in the slot and closed again, read under its lock); a missing file
// holds no meal.
Status LoadSavedMeals(FileSystem& fs, int slot, std::string_view dosPath, SavedMealsFile& out);
// Adds the meal: into the first deleted record (checked under the lock to be deleted still),
// else at the end. On success f holds it; index: where.
Status AddSavedMeal(FileSystem& fs, int slot, SavedMealsFile& f, const SavedMeal& m, long& index);
// Rewrites meal index in place (a new name, new amounts, an item left out).
Status ReplaceSavedMeal(FileSystem& fs, int slot, SavedMealsFile& f, long index,
                        const SavedMeal& m);
// Marks meal index deleted.
Status DeleteSavedMeal(FileSystem& fs, int slot, SavedMealsFile& f, long index);

}  // namespace nutra::records
