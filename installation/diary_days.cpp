/*
 * Works out from the diary what a person's day records should hold and hands the result to the
 * record writers.
 */
#include "installation/diary_days.h"

#include "nutrition/day_total.h"

namespace nutra {

DayRecordWrite WriteDayRecord(FileSystem& fs, int slot, std::string_view dosPath, const Diary& d,
                              const CalendarDate& day, const CalendarDate& reference) {
  const int n = DayRecordOf(day);
  CalendarDate held;
  // The number is turned back into a date under the reference; a day that does not come back is
  // left unwritten.
  if (!DateOfDayRecord(n, reference, held) || !(held == day)) return {};
  return WriteDayRecordFields(fs, slot, dosPath, n, DayRecordFields(ComputeDayTotals(d, day), day));
}

DayRecordWrite SyncDayRecords(FileSystem& fs, int slot, std::string_view dosPath, const Diary& d,
                              const CalendarDate& reference) {
  return SyncDayRecordFields(fs, slot, dosPath, ExpectedDayRecords(d, reference));
}

}  // namespace nutra
