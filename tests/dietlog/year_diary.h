// A diary of a whole year for the measurements and cost checks: days × items entries ending
// on the given day, each an item of the standard fixture's foods, written in one append.
#pragma once

#include <string>
#include <vector>

#include "records/diary_file.h"

namespace nutra::test {

inline void WriteYearDiary(const std::string& dir, const CalendarDate& last, int days = 365,
                           int perDay = 20) {
  std::vector<DiaryEntry> entries;
  entries.reserve(static_cast<size_t>(days * perDay));
  for (int d = days - 1; d >= 0; --d) {
    for (int i = 0; i < perDay; ++i) {
      DiaryEntry e;
      e.date = AddDays(last, -d);
      e.meal = static_cast<Meal>(i % kMeals);
      e.categoryFile = "DAIRY";
      e.foodRecord = 2 + i % 3;
      e.foodName = "FOOD " + std::to_string(i + 1) + " OF THE DAY";
      e.amount = 1 + i % 3;
      e.factor = e.amount;
      e.perServing.fill(1);
      e.perServing[2] = 100 + i;
      e.unitsPerServing = "001";
      e.servingCode = "01";
      e.eaten.fill(e.factor);
      e.eaten[0] = e.factor * (100 + i);
      entries.push_back(e);
    }
  }
  FileSystem fs(dir);
  Diary d;
  LoadDiary(fs, 3, "PERSONS\\SMIT2.LOG", "SMIT2", d);
  AppendEntries(fs, 3, d, entries);
}

}  // namespace nutra::test
