#include "base/calendar.h"

#include <cstdio>
#include <vector>

namespace nutra {
namespace {

constexpr const char* kWeekdays[7] = {"SUNDAY",   "MONDAY", "TUESDAY", "WEDNESDAY",
                                      "THURSDAY", "FRIDAY", "SATURDAY"};
constexpr const char* kMonths[13] = {"",        "JANUARY",  "FEBRUARY", "MARCH",  "APRIL",
                                     "MAY",     "JUNE",     "JULY",     "AUGUST", "SEPTEMBER",
                                     "OCTOBER", "NOVEMBER", "DECEMBER"};

bool AllDigits(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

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

bool IsValidDate(const CalendarDate& d) {
  return d.year >= kFirstYear && d.year <= kLastYear && d.day >= 1 &&
         d.day <= DaysInMonth(d.year, d.month);
}

// The civil-from-days and days-from-civil algorithms on an era of 400 years.
long DaySerial(const CalendarDate& d) {
  const long y = d.year - (d.month <= 2 ? 1 : 0);
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long mp = (d.month + 9) % 12;
  const long doy = (153 * mp + 2) / 5 + d.day - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CalendarDate DateOfSerial(long serial) {
  const long z = serial + 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  CalendarDate d;
  d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2 ? 1 : 0));
  return d;
}

CalendarDate AddDays(const CalendarDate& d, long days) {
  return DateOfSerial(DaySerial(d) + days);
}

int Weekday(const CalendarDate& d) {
  const long s = DaySerial(d);  // 1 January 1970 was a Thursday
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

namespace {

// Splits at "-" and "/"; false for more than three parts.
bool DateParts(std::string_view text, std::string_view (&parts)[3], int& n) {
  n = 0;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '-' || text[i] == '/') {
      if (n == 3) return false;
      parts[n++] = text.substr(start, i - start);
      start = i + 1;
    }
  }
  return true;
}

bool NumericDate(std::string_view text, int referenceYear, CalendarDate& d) {
  std::string_view p[3];
  int n = 0;
  if (!DateParts(text, p, n) || n < 2) return false;
  for (int i = 0; i < n; ++i)
    if (!AllDigits(p[i]) || p[i].size() > 4) return false;
  if (n == 3 && p[0].size() == 4) {  // ISO: year, month, day
    if (p[1].size() > 2 || p[2].size() > 2) return false;
    d = {DigitsValue(p[0]), DigitsValue(p[1]), DigitsValue(p[2])};
    return true;
  }
  if (p[0].size() > 2 || p[1].size() > 2) return false;
  d = {referenceYear, DigitsValue(p[0]), DigitsValue(p[1])};
  if (n == 2) return referenceYear != 0;
  if (p[2].size() == 2) {
    d.year = 2000 + DigitsValue(p[2]);
  } else if (p[2].size() == 4) {
    d.year = DigitsValue(p[2]);
  } else {
    return false;
  }
  return true;
}

std::string Capitals(std::string_view t) {
  std::string out(t);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// The month of a name or of its first three letters, 0 for none.
int MonthOfName(std::string_view word) {
  const std::string w = Capitals(word);
  for (int m = 1; m <= 12; ++m) {
    const std::string_view name = kMonths[m];
    if (w == name || (w.size() == 3 && name.substr(0, 3) == w)) return m;
  }
  return 0;
}

// "[WEEKDAY] d MONTH yyyy"; weekday says which one was given (-1: none).
bool WordDate(std::string_view text, CalendarDate& d, int& weekday) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == ',')) ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != ',') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  weekday = -1;
  if (words.size() == 4) {
    const std::string w = Capitals(words[0]);
    for (int k = 0; k < 7; ++k) {
      const std::string_view name = kWeekdays[k];
      if (w == name || (w.size() == 3 && name.substr(0, 3) == w)) weekday = k;
    }
    if (weekday < 0) return false;
    words.erase(words.begin());
  }
  if (words.size() != 3 || !AllDigits(words[0]) || words[0].size() > 2 || !AllDigits(words[2]) ||
      words[2].size() != 4)
    return false;
  d = {DigitsValue(words[2]), MonthOfName(words[1]), DigitsValue(words[0])};
  return d.month != 0;
}

}  // namespace

bool ParseDate(std::string_view text, int referenceYear, CalendarDate& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  CalendarDate d;
  int weekday = -1;
  const bool read = text.size() == 8 && AllDigits(text)
                        ? (d = {DigitsValue(text.substr(0, 4)), DigitsValue(text.substr(4, 2)),
                                DigitsValue(text.substr(6, 2))},
                           true)
                        : NumericDate(text, referenceYear, d) || WordDate(text, d, weekday);
  if (!read || !IsValidDate(d) || (weekday >= 0 && weekday != Weekday(d))) return false;
  out = d;
  return true;
}

std::string ShortDate(const CalendarDate& d, DateForm form) {
  return form == DateForm::kIso ? IsoDate(d) : DateText(d);
}

const char* DateFormPattern(DateForm form) {
  return form == DateForm::kIso ? "yyyy-mm-dd" : "mm-dd-yyyy";
}

std::string IsoDate(const CalendarDate& d) {
  char b[16];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d", d.year % 10000, d.month % 100, d.day % 100);
  return b;
}

std::string DateText(const CalendarDate& d) {
  char b[16];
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
