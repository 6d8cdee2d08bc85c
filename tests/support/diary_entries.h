// Diaries for the tests: made in memory for the day totals and day records, their items and
// weights, and a person's diary file written in an installation.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "records/diary_file.h"

namespace nutra::test {

// The entries as a loaded diary's, indexed by day.
inline Diary DiaryOf(std::vector<DiaryEntry> entries) {
  Diary d;
  d.exists = true;
  d.entries = std::move(entries);
  IndexDiary(d);
  return d;
}

// An item of the day with the nutrient values as eaten.
inline DiaryEntry Eaten(CalendarDate day, std::array<float, kNutrientCount> values,
                        Meal meal = Meal::kBreakfast) {
  DiaryEntry e;
  e.date = day;
  e.meal = meal;
  e.foodName = "X";
  e.eaten = values;
  return e;
}

// One serving of the food (record number in the category's file) eaten in the meal: the
// serving's units 001 and code 01; the nutrients eaten are zero until set.
inline DiaryEntry Serving(CalendarDate day, Meal meal, std::string category, int record,
                          std::string name) {
  DiaryEntry e;
  e.date = day;
  e.meal = meal;
  e.categoryFile = std::move(category);
  e.foodRecord = record;
  e.foodName = std::move(name);
  e.amount = 1;
  e.factor = 1;
  e.unitsPerServing = "001";
  e.servingCode = "01";
  return e;
}

// A weight of the day (in pounds unless told).
inline DiaryEntry Weighed(CalendarDate day, double weight, WeightUnit unit = WeightUnit::kPounds) {
  DiaryEntry e;
  e.kind = EntryKind::kWeight;
  e.date = day;
  e.weight = weight;
  e.weightUnit = unit;
  return e;
}

// Appends the entries to the person's diary PERSONS\<fileId>.LOG in the installation at dir,
// the file made when there is none.
inline Status AddToDiary(const std::string& dir, std::string_view fileId,
                         const std::vector<DiaryEntry>& entries) {
  FileSystem fs(dir);
  Diary d;
  Status r = LoadDiary(fs, 1, "PERSONS\\" + std::string(fileId) + ".LOG", fileId, d);
  if (r.ok()) r = AppendEntries(fs, 1, d, entries);
  return r;
}

}  // namespace nutra::test
