// The spans of days the diary views show: a day, the week around it (Sunday to Saturday), its
// month or its year, as runs of day serials, and a date moved on by whole spans.
#pragma once

#include "base/calendar.h"

namespace nutra {

enum class PeriodKind { kDay, kWeek, kMonth, kYear };

// A run of whole days from firstDay (a DaySerial).
struct Period {
  PeriodKind kind = PeriodKind::kWeek;
  long firstDay = 0;
  int days = 7;
  long lastDay() const { return firstDay + days - 1; }
  bool operator==(const Period&) const = default;
};

// The day itself, its week (Sunday to Saturday), its month or its year.
Period PeriodAround(PeriodKind kind, const CalendarDate& d);
// The date moved by steps whole spans: days, weeks, months or years. A month or year step keeps
// the day of the month where the target month has it, else takes its last day (31 January plus
// one month is 28 or 29 February).
CalendarDate Moved(const CalendarDate& d, PeriodKind kind, int steps);

const char* MonthAbbreviation(int month);      // "JAN" ... ("???" outside 1 to 12)
const char* WeekdayAbbreviation(int weekday);  // 0 "SUN" ... 6 "SAT"

}  // namespace nutra
