// The tables of a person's data that the tool exports: the diary's items over a range of days
// (one row per item: date, meal, food, amount and the nutrients it brought) and the person's
// requirements (one row per entry with its unit, the manual and the allowance value), as CSV
// or JSON.
#pragma once

#include <array>
#include <string>

#include "base/calendar.h"
#include "records/diary_file.h"

namespace nutra::suite {

struct PersonName {
  int number = 0;                   // the person's record number in the personnel file
  std::string fileId;               // without trailing blanks
  std::string firstName, lastName;  // without trailing blanks
};

// The days of an export, both included.
struct DayRange {
  CalendarDate from{kFirstYear, 1, 1};
  CalendarDate to{kLastYear, 12, 31};
};

std::string DiaryCsv(const Diary& diary, const DayRange& days);
// The items, and the weights logged on the days, with the person's names.
std::string DiaryJson(const PersonName& person, const Diary& diary, const DayRange& days);

inline constexpr int kRequirementRows = 20;

// The person's requirement file as NEEDCALC saved it: entries 1 to 20 of both columns.
// The requirements as NEEDCALC and DIETLOG read them (nutrition::SavedManualValue and
// SavedAllowanceValue: own values with their decimals, vitamins A and D in IU).
struct RequirementColumns {
  std::array<double, kRequirementRows + 1> manual{};
  std::array<double, kRequirementRows + 1> allowance{};
  bool metric = false;  // the person answers in metric units (the weight is in kilograms)
};

std::string RequirementsCsv(const RequirementColumns& columns);
std::string RequirementsJson(const PersonName& person, const RequirementColumns& columns);

// "2026-12-22" and back (false unless four, two and two digits of an existing date).
std::string IsoDate(const CalendarDate& d);
bool ParseIsoDate(std::string_view text, CalendarDate& out);

}  // namespace nutra::suite
