/*
 * Turns dates into a running count of days and back, so that adding days and finding the weekday
 * become plain integer arithmetic. The parsers share one pattern: check the text's shape and
 * digits, build a local date, test it with IsValidDate and only then write to out, which stays
 * unchanged on false. The functions that write text do not validate.
 */
#include "base/calendar.h"

#include <cstdio>

namespace nutra {
namespace {

constexpr const char* kWeekdays[7] = {"SUNDAY",   "MONDAY", "TUESDAY", "WEDNESDAY",
                                      "THURSDAY", "FRIDAY", "SATURDAY"};
constexpr const char* kMonths[13] = {"",        "JANUARY",  "FEBRUARY", "MARCH",  "APRIL",
                                     "MAY",     "JUNE",     "JULY",     "AUGUST", "SEPTEMBER",
                                     "OCTOBER", "NOVEMBER", "DECEMBER"};

// Empty text is refused, so a missing part such as the day in "12--2026" cannot pass as 0.
bool AllDigits(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// Callers run AllDigits first and pass at most four digits, so the int cannot overflow.
int DigitsValue(std::string_view t) {
  int v = 0;
  for (char c : t) v = v * 10 + (c - '0');
  return v;
}

}  // namespace

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month];
}

// The month needs no test of its own: DaysInMonth gives 0 for a bad one, and no day is both at
// least 1 and at most 0.
bool IsValidDate(const CalendarDate& d) {
  return d.year >= kFirstYear && d.year <= kLastYear && d.day >= 1 &&
         d.day <= DaysInMonth(d.year, d.month);
}

// The civil-from-days and days-from-civil algorithms on an era of 400 years.
long DaySerial(const CalendarDate& d) {
  // Years here run from March to February, which puts the leap day last; January and February
  // belong to the year before.
  const long y = d.year - (d.month <= 2 ? 1 : 0);
  // Subtracting 399 makes the division round down for negative years: -1 gives era -1, not 0.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long mp = (d.month + 9) % 12;
  // The fraction gives the days before month mp, counted from March as 0: 31 for April (155 / 5),
  // 61 for May (308 / 5).
  const long doy = (153 * mp + 2) / 5 + d.day - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CalendarDate DateOfSerial(long serial) {
  const long z = serial + 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  // The corrections take out leap days before dividing by 365. Day 1460, the first leap day of an
  // era, gives 1459 / 365 = 3, where 1460 / 365 would already give 4.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  CalendarDate d;
  d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2 ? 1 : 0));
  return d;
}

// Negative days go back. The result is not held to kLastYear: a day after 31 December 9999 is in
// year 10000, which IsValidDate refuses.
CalendarDate AddDays(const CalendarDate& d, long days) {
  return DateOfSerial(DaySerial(d) + days);
}

int Weekday(const CalendarDate& d) {
  const long s = DaySerial(d);  // 1 January 1970 was a Thursday
  // The remainder is negative before 1970, hence the added 7: serial -1 gives (-1 + 7 + 4) % 7 =
  // 3, a Wednesday.
  return static_cast<int>(((s % 7) + 7 + 4) % 7);
}

const char* WeekdayName(const CalendarDate& d) {
  return kWeekdays[Weekday(d)];
}

const char* MonthName(int month) {
  return month >= 1 && month <= 12 ? kMonths[month] : "";
}

bool ParseClockDate(std::string_view text, CalendarDate& out) {
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return false;
  if (!AllDigits(text.substr(0, 2)) || !AllDigits(text.substr(3, 2)) ||
      !AllDigits(text.substr(6, 4)))
    return false;
  CalendarDate d{DigitsValue(text.substr(6, 4)), DigitsValue(text.substr(0, 2)),
                 DigitsValue(text.substr(3, 2))};
  if (!IsValidDate(d)) return false;
  out = d;
  return true;
}

bool ParseTypedDate(std::string_view text, const CalendarDate& reference, CalendarDate& out) {
  std::string_view parts[3];
  int n = 0;
  size_t start = 0;
  // Running one step past the last character closes the final part without a separator after it.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '-' || text[i] == '/') {
      if (n == 3) return false;
      parts[n++] = text.substr(start, i - start);
      start = i + 1;
    }
  }
  if (n < 2) return false;
  // One-digit months and days pass here, unlike in ParseClockDate.
  for (int i = 0; i < n; ++i)
    if (!AllDigits(parts[i]) || parts[i].size() > (i == 2 ? 4u : 2u)) return false;
  // Only the year of the reference is used, so "2-29" fails when that is not a leap year.
  CalendarDate d{reference.year, DigitsValue(parts[0]), DigitsValue(parts[1])};
  if (n == 3) {
    if (parts[2].size() == 2)
      d.year = 2000 + DigitsValue(parts[2]);
    else if (parts[2].size() == 4)
      d.year = DigitsValue(parts[2]);
    else
      return false;
  }
  if (!IsValidDate(d)) return false;
  out = d;
  return true;
}

std::string DateText(const CalendarDate& d) {
  char b[16];
  // The remainders change nothing in a valid date; they bound each field so that the text fits the
  // buffer.
  std::snprintf(b, sizeof b, "%02d-%02d-%04d", d.month % 100, d.day % 100, d.year % 10000);
  return b;
}

std::string LongDateText(const CalendarDate& d) {
  return std::string(WeekdayName(d)) + " " + std::to_string(d.day) + " " + MonthName(d.month) +
         " " + std::to_string(d.year);
}

std::string CompactDate(const CalendarDate& d) {
  char b[16];
  std::snprintf(b, sizeof b, "%04d%02d%02d", d.year % 10000, d.month % 100, d.day % 100);
  return b;
}

bool ParseCompactDate(std::string_view text, CalendarDate& out) {
  if (text.size() != 8 || !AllDigits(text)) return false;
  CalendarDate d{DigitsValue(text.substr(0, 4)), DigitsValue(text.substr(4, 2)),
                 DigitsValue(text.substr(6, 2))};
  if (!IsValidDate(d)) return false;
  out = d;
  return true;
}

}  // namespace nutra
