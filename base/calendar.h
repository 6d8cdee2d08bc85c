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
// The one rule for a date a person gives, on a screen or on the tool's command line; it takes
// every form the suite shows: ISO "yyyy-mm-dd" (or "yyyy/mm/dd"); the month first,
// "mm-dd-yyyy", "mm/dd/yyyy", "mm-dd-yy" (years 00 to 99 are 2000 to 2099) or "mm-dd"; the
// day screen's heading, "2 JANUARY 2027" with the weekday before it or not and the month's
// name or its first three letters, in any case; and the diary's "yyyymmdd". referenceYear is
// the year of a date given without one, 0 where a year must be given. False when the text is
// none of these or names no existing date (also a weekday that is not the date's).
bool ParseDate(std::string_view text, int referenceYear, CalendarDate& out);

// The form of the short dates shown (prompts, titles, rows): the installation's choice.
enum class DateForm { kIso, kMonthFirst };
// "2026-12-22" or "12-22-2026".
std::string ShortDate(const CalendarDate& d, DateForm form);
// How the form reads in a prompt: "yyyy-mm-dd" or "mm-dd-yyyy".
const char* DateFormPattern(DateForm form);

// "12-22-2026", as the clock and the reports' "Print Out as of" line write dates.
std::string DateText(const CalendarDate& d);
// "2026-12-22".
std::string IsoDate(const CalendarDate& d);
// "TUESDAY 22 DECEMBER 2026", the day screen's heading.
std::string LongDateText(const CalendarDate& d);
// "20261222", the diary file's form, and back (false when not eight digits of a valid date).
std::string CompactDate(const CalendarDate& d);
bool ParseCompactDate(std::string_view text, CalendarDate& out);

}  // namespace nutra
