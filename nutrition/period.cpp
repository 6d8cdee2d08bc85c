/*
 * Turns a date into the run of day serials around it, and moves a date by whole spans. Days and
 * weeks are plain day arithmetic, while months and years go through a single month count because
 * their lengths vary.
 */
#include "nutrition/period.h"

#include <array>

namespace nutra {

Period PeriodAround(PeriodKind kind, const CalendarDate& d) {
  switch (kind) {
    case PeriodKind::kDay:
      return Period{kind, DaySerial(d), 1};
    case PeriodKind::kWeek:
      // Weekday counts from 0 for Sunday, so taking it off lands on the week's Sunday.
      return Period{kind, DaySerial(d) - Weekday(d), 7};
    case PeriodKind::kMonth:
      return Period{kind, DaySerial(CalendarDate{d.year, d.month, 1}),
                    DaysInMonth(d.year, d.month)};
    case PeriodKind::kYear:
      return Period{kind, DaySerial(CalendarDate{d.year, 1, 1}), IsLeapYear(d.year) ? 366 : 365};
  }
  return Period{};
}

CalendarDate Moved(const CalendarDate& d, PeriodKind kind, int steps) {
  if (kind == PeriodKind::kDay) return AddDays(d, steps);
  if (kind == PeriodKind::kWeek) return AddDays(d, 7L * steps);
  const int months = kind == PeriodKind::kYear ? 12 * steps : steps;
  // Months are counted from year 0 with January as 0: December 2023 plus one is 24288, which is
  // 2024 and month 1.
  const int index = d.year * 12 + (d.month - 1) + months;
  // Division of a negative int cuts towards zero, so 11 is taken off first to round down: index -1
  // gives year -1, month 12.
  const int year = index >= 0 ? index / 12 : (index - 11) / 12;
  const int month = index - year * 12 + 1;
  const int last = DaysInMonth(year, month);
  return CalendarDate{year, month, d.day < last ? d.day : last};
}

const char* MonthAbbreviation(int month) {
  static constexpr std::array<const char*, 12> kNames{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  return month >= 1 && month <= 12 ? kNames[static_cast<size_t>(month - 1)] : "???";
}

const char* WeekdayAbbreviation(int weekday) {
  static constexpr std::array<const char*, 7> kNames{"SUN", "MON", "TUE", "WED",
                                                     "THU", "FRI", "SAT"};
  return weekday >= 0 && weekday <= 6 ? kNames[static_cast<size_t>(weekday)] : "???";
}

}  // namespace nutra
