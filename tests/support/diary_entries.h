// Diaries made in memory for the tests of the day totals and day records.
#pragma once

#include <array>
#include <utility>
#include <vector>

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

}  // namespace nutra::test
