// The day records of a person's requirement file (records 1 to 366), which hold the diary's
// totals of one day each for the rest of the suite: the day-of-year mapping, which date a
// record holds when the diary spans several years, the twenty fields of a day record made from
// a day's totals, and writing them (one record, or all that disagree with what they should hold).
//
// Mapping: record N is the day's place in a leap year, so that a record always stands for the
// same calendar day: 1 January is 1, 29 February 60, 1 March 61, 31 December 366; in a common
// year record 60 holds no day. Record N holds the latest date of place N on or before the
// reference date and at most 365 days before it (the year ending at the reference date); the
// reference is the later of today and the latest day of the diary, among the days up to
// kMostDaysAhead after today: a day logged by mistake far ahead (31-12-9999) never moves the
// records off the real year.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "records/diary_file.h"

namespace nutra {

inline constexpr int kDayRecords = 366;

// The twenty fields of a day record, and those of every record 1 to 366 (index 0 unused).
using DayRecordFieldList = std::array<int16_t, 20>;
using DayRecordTable = std::array<DayRecordFieldList, kDayRecords + 1>;

// 1 to 366 for a valid date.
int DayRecordOf(const CalendarDate& d);
// The date record n (1 to 366) holds for the reference date; false when it holds none (29
// February outside the year ending at the reference date, or n out of range).
bool DateOfDayRecord(int n, const CalendarDate& reference, CalendarDate& out);
// How far ahead of today the diary takes new days (meals planned for the coming weeks).
inline constexpr long kMostDaysAhead = 31;
// The date is at most kMostDaysAhead after today.
bool WithinDaysAhead(const CalendarDate& d, const CalendarDate& today);
// The later of today and the diary's latest day within kMostDaysAhead after today.
CalendarDate DayRecordReference(const Diary& d, const CalendarDate& today);

// A total as the record stores it: rounded to the nearest whole number, halves to the even
// neighbour; 32767 above the 16-bit range and -32768 below it.
int16_t DayRecordInteger(double value);
// Fields 1 to 20 (index 0 is field 1): 1 calories, 2 the number of items, 3 the year of the
// date held, 4 the weight logged that day (0 if none), 5 to 20 carbohydrates to vitamin D. A
// day with no item and no weight is all zeros (as the file is made).
DayRecordFieldList DayRecordFields(const DayTotals& t, const CalendarDate& day);

// Writing into the requirement file at dosPath (opened in the slot and closed again). Records
// 367 to 372 are never written. The file must exist and have all 372 records.
struct DayRecordWrite {
  Status status;
  int written = 0;  // records rewritten
  bool ok() const { return status.ok(); }
};
// Rewrites day record n (1 to 366) with the fields.
DayRecordWrite WriteDayRecordFields(FileSystem& fs, int slot, std::string_view dosPath, int n,
                                    const DayRecordFieldList& fields);
// Reads records 1 to 366 once and rewrites those that disagree with the table.
DayRecordWrite SyncDayRecordFields(FileSystem& fs, int slot, std::string_view dosPath,
                                   const DayRecordTable& expected);

}  // namespace nutra
