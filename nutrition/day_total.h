// The one sum behind every total the suite shows, prints or stores: an item's nutrients added
// to a total, a day's totals (also of one meal, or leaving one item out), and what each day
// record 1 to 366 should hold for a diary.
#pragma once

#include <array>
#include <optional>

#include "records/day_records.h"
#include "records/diary_file.h"

namespace nutra {

using NutrientAmounts = std::array<double, kNutrientCount>;

// Adds an item's nutrients as eaten to the total, in double precision.
void AddToTotal(NutrientAmounts& total, const std::array<float, kNutrientCount>& eaten);
void AddToTotal(NutrientAmounts& total, const NutrientAmounts& amounts);

// Which of a day's items count: all of them, one meal's, or all but one entry.
struct DayTotalFilter {
  std::optional<Meal> meal;  // only this meal's items
  long leaveOut = -1;        // the entry (index) not counted, e.g. the one being changed
};

// The entry added to its day's totals: an item's nutrients, or the day's weight (the last one
// holds); a deleted item adds nothing.
void AddToDay(DayTotals& t, const DiaryEntry& e);

// The day's items (deleted ones left out) in record order, and its weight (the last one holds).
DayTotals ComputeDayTotals(const Diary& d, const CalendarDate& day,
                           const DayTotalFilter& filter = {});

// The day's totals without reading its entries: from the index of a diary opened through it,
// else as ComputeDayTotals.
DayTotals StoredDayTotals(const Diary& d, long day);

// The fields of every record 1 to 366 for the diary and reference date.
DayRecordTable ExpectedDayRecords(const Diary& d, const CalendarDate& reference);

}  // namespace nutra
