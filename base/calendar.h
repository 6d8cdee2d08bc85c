// Calendar dates of the Gregorian calendar: validity, the day after and before, the weekday,
// the clock's date text, and the texts the screens and the diary file use. Pure functions.
#pragma once

#include <string>
#include <string_view>

namespace nutra {

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to the month's length
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
  friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);  // 0 for a month outside 1 to 12
// A date that exists, in the years 1 to 9999.
bool IsValidDate(const CalendarDate& d);
// Days since 1 January 1970 (negative before), and back.
long DaySerial(const CalendarDate& d);
CalendarDate DateOfSerial(long serial);
CalendarDate AddDays(const CalendarDate& d, long days);
// 0 Sunday to 6 Saturday.
int Weekday(const CalendarDate& d);
const char* WeekdayName(const CalendarDate& d);  // "SUNDAY" ...
const char* MonthName(int month);                // "JANUARY" ... ("" outside 1 to 12)

// The clock's date text "mm-dd-yyyy"; false when it is not a valid date.
bool ParseClockDate(std::string_view text, CalendarDate& out);
// A typed date: "mm-dd-yyyy", "mm/dd/yyyy", "mm-dd-yy" (years 00 to 99 are 2000 to 2099) or
// "mm-dd" (the year of the reference date). False when it names no existing date.
bool ParseTypedDate(std::string_view text, const CalendarDate& reference, CalendarDate& out);
// "12-22-2026", as the clock and the reports write dates.
std::string DateText(const CalendarDate& d);
// "TUESDAY 22 DECEMBER 2026", the day screen's heading.
std::string LongDateText(const CalendarDate& d);
// "20261222", the diary file's form, and back (false when not eight digits of a valid date).
std::string CompactDate(const CalendarDate& d);
bool ParseCompactDate(std::string_view text, CalendarDate& out);

}  // namespace nutra
