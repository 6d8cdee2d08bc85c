/*
 * Adds diary entries up to a day's nutrient totals, counting for each nutrient the items that lack
 * it, and keeps the day's weight. ComputeDayTotals walks the entries and hands each one that
 * passes the filter to AddToDay. StoredDayTotals reads the index row instead when the diary is
 * indexed, and ExpectedDayRecords builds its table from that.
 */
#include "nutrition/day_total.h"

namespace nutra {

void AddToTotal(NutrientAmounts& total, const std::array<float, kNutrientCount>& eaten) {
  for (size_t k = 0; k < total.size(); ++k) total[k] += static_cast<double>(eaten[k]);
}

void AddToTotal(NutrientAmounts& total, const NutrientAmounts& amounts) {
  for (size_t k = 0; k < total.size(); ++k) total[k] += amounts[k];
}

void AddToDay(DayTotals& t, const DiaryEntry& e) {
  if (e.kind == EntryKind::kWeight) {
    t.hasWeight = true;
    t.weight = e.weight;
    t.weightUnit = e.weightUnit;
  } else if (e.kind == EntryKind::kItem) {
    ++t.items;
    AddToTotal(t.nutrients, e.eaten);
    for (size_t k = 0; k < t.unknownItems.size(); ++k)
      if (e.unknown[k]) ++t.unknownItems[k];
  }
}

DayTotals ComputeDayTotals(const Diary& d, const CalendarDate& day, const DayTotalFilter& filter) {
  DayTotals t;
  for (long i : EntriesOfDay(d, day)) {
    const DiaryEntry& e = d.entries[static_cast<size_t>(i)];
    // The filter holds back items only: a weight entry still reaches AddToDay when a meal is
    // chosen.
    if (e.kind == EntryKind::kItem &&
        (i == filter.leaveOut || (filter.meal && e.meal != *filter.meal)))
      continue;
    AddToDay(t, e);
  }
  return t;
}

DayTotals StoredDayTotals(const Diary& d, long day) {
  if (!d.indexed) return ComputeDayTotals(d, DateOfSerial(day));
  const auto it = d.dayTotals.find(day);
  return it == d.dayTotals.end() ? DayTotals{} : TotalsOfRow(it->second);
}

DayRecordTable ExpectedDayRecords(const Diary& d, const CalendarDate& reference) {
  DayRecordTable out{};
  for (int n = 1; n <= kDayRecords; ++n) {
    CalendarDate day;
    // A number without a date keeps its zeroed fields, as does slot 0, since n starts at 1.
    if (DateOfDayRecord(n, reference, day))
      out[static_cast<size_t>(n)] = DayRecordFields(StoredDayTotals(d, DaySerial(day)), day);
  }
  return out;
}

}  // namespace nutra
