/*
 * Turns calendar dates into serial day numbers and back, and builds and moves the spans of days on
 * top of them. DaysFromCivil and DateOfDayNumber undo each other for valid dates; weekdays, weeks
 * and steps of days go through these numbers, while steps of months and years count months
 * instead. Nothing here keeps state.
 */
#include "dietlog/period.h"

#include <array>

namespace nutra {
namespace {

// Days from the civil date, by the era arithmetic of the proleptic Gregorian calendar.
int DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, so that a leap day falls at the very end; January and February
  // belong to the year before.
  y -= m <= 2 ? 1 : 0;
  // Division truncates towards zero, so negative years are shifted first: year -1 gives era -1,
  // not 0.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  // With March as month 0, the fraction gives the days before each month: 0 for March, 31 for
  // April, 61 for May.
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days. 1 January 1970 gives era 4 and day 135080 in it, together
  // 719468, so its day number is 0.
  return era * 146097 + doe - 719468;
}

std::string TwoDigits(int v) {
  return std::string{static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
}

}  // namespace

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

int DayNumber(const CivilDate& d) {
  return DaysFromCivil(d.year, d.month, d.day);
}

CivilDate DateOfDayNumber(int z) {
  z += 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
  // Taking out the leap days first makes every year 365 long for the division: day 135080 of the
  // era gives 134991 / 365, year 369.
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int day = doy - (153 * mp + 2) / 5 + 1;
  const int month = mp < 10 ? mp + 3 : mp - 9;
  const int year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  return CivilDate{year, month, day};
}

int Weekday(const CivilDate& d) {
  const int n = DayNumber(d);  // 1 January 1970 was a Thursday
  // The remainder is negative for days before 1970, hence the 7; the 4 is Thursday. Day -1 gives
  // (-1 + 7 + 4) % 7 = 3, Wednesday.
  return ((n % 7) + 7 + 4) % 7;
}

std::string DateText(const CivilDate& d) {
  std::string year = std::to_string(d.year);
  if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
  return TwoDigits(d.month) + "-" + TwoDigits(d.day) + "-" + year;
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

Period PeriodAround(PeriodKind kind, const CivilDate& d) {
  switch (kind) {
    case PeriodKind::kDay:
      return Period{kind, DayNumber(d), 1};
    case PeriodKind::kWeek:
      // Going back by the weekday lands on Sunday: for Thursday 1 January 1970 the week runs from
      // day -4 to day 2.
      return Period{kind, DayNumber(d) - Weekday(d), 7};
    case PeriodKind::kMonth:
      return Period{kind, DayNumber(CivilDate{d.year, d.month, 1}), DaysInMonth(d.year, d.month)};
    case PeriodKind::kYear:
      return Period{kind, DayNumber(CivilDate{d.year, 1, 1}), IsLeapYear(d.year) ? 366 : 365};
  }
  return Period{};
}

CivilDate Moved(const CivilDate& d, PeriodKind kind, int steps) {
  if (kind == PeriodKind::kDay) return DateOfDayNumber(DayNumber(d) + steps);
  if (kind == PeriodKind::kWeek) return DateOfDayNumber(DayNumber(d) + 7 * steps);
  const int months = kind == PeriodKind::kYear ? 12 * steps : steps;
  // Months are counted in one row from year 0, so a step crosses year ends without special cases.
  // 29 February 2024 plus a year is 24301, February 2025, and the day is then held to 28.
  const int index = d.year * 12 + (d.month - 1) + months;
  const int year = index >= 0 ? index / 12 : (index - 11) / 12;
  const int month = index - year * 12 + 1;
  const int last = DaysInMonth(year, month);
  return CivilDate{year, month, d.day < last ? d.day : last};
}

}  // namespace nutra
