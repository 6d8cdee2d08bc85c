// Calendar dates as the diary views count them, and the spans they show: the week (Sunday to
// Saturday) or the month around a day, or its year, each moved on by one span at a time.
// Dates convert to serial day numbers so that spans are plain ranges of integers.
#pragma once

#include <compare>
#include <string>

namespace nutra {

struct CivilDate {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to the month's length
  auto operator<=>(const CivilDate&) const = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// Days since 1 January 1970 (negative before), for any valid date.
int DayNumber(const CivilDate& d);
CivilDate DateOfDayNumber(int dayNumber);
// 0 Sunday to 6 Saturday.
int Weekday(const CivilDate& d);
// "12-22-2026", the suite's date form.
std::string DateText(const CivilDate& d);
// "DEC", "JAN" ...
const char* MonthAbbreviation(int month);
// "SUN" ... "SAT"
const char* WeekdayAbbreviation(int weekday);

enum class PeriodKind { kDay, kWeek, kMonth, kYear };

// A run of whole days: first and the count of days.
struct Period {
  PeriodKind kind = PeriodKind::kWeek;
  int firstDay = 0;  // day number
  int days = 7;
  int lastDay() const { return firstDay + days - 1; }
  bool Contains(int dayNumber) const { return dayNumber >= firstDay && dayNumber <= lastDay(); }
  bool operator==(const Period&) const = default;
};

// The day itself, its week (Sunday to Saturday), its month or its year.
Period PeriodAround(PeriodKind kind, const CivilDate& d);
// The date moved by steps whole spans of the kind: days, weeks, months or years. A month or
// year step keeps the day of the month where the target month has it, else takes its last day
// (31 January plus one month is 28 or 29 February).
CivilDate Moved(const CivilDate& d, PeriodKind kind, int steps);

}  // namespace nutra
