// The tables of a person's data that the tool exports: the diary's items over a range of days
// (one row per item: date, meal, food, amount and the nutrients it brought) and the person's
// requirements (one row per entry with its unit, the manual and the allowance value), as CSV
// or JSON.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "base/calendar.h"
#include "nutrition/intake_status.h"
#include "nutrition/person_needs.h"
#include "records/diary_file.h"
#include "suite/tool_output.h"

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

// The entries a diary export lists, found in one pass over the whole diary: the items of the
// days by day, meal and order of logging (deleted ones left out), and the weights of those
// days by day.
struct DiaryEntryKey {
  long day = 0;  // DaySerial
  int meal = 0;
  long index = 0;  // the entry
};
struct DiaryExportOrder {
  std::vector<DiaryEntryKey> items;
  std::vector<DiaryEntryKey> weights;
};

// Reads and checks every entry of the diary open in the slot (count entries), in blocks,
// keeping only the order of what the export lists.
Status OrderDiaryExport(FileSystem& fs, int slot, long count, const DayRange& days,
                        DiaryExportOrder& out);

// The needs in force on a day (empty: the export has none to give).
using NeedsOnDay = std::function<std::optional<nutrition::PersonNeeds>(const CalendarDate&)>;

// What an export tells beyond the diary's own figures: each day's needs in force then, as
// DIETLOG measured the day, and each item's vitamin A in µg RAE, the unit of the DRI's need
// (from its food's companion record, else estimated from its IU and marked so).
struct DiaryMeasures {
  NeedsOnDay needsOn;                     // empty: no needs
  nutrition::CompanionLookup companions;  // empty: every item's vitamin A is estimated
};

// The table of the items, or the document of the items and weights with the person's names,
// written to out as the entries are read again (a block of records at a time, each read under
// the file's lock). An entry deleted since the order was made is left out.
// The table's rows of items end with the item's vitamin A in µg RAE (vitamin_a_ug_rae,
// vitamin_a_estimated yes or no) and the day's needs (needs_reference, needs_group and
// need_<column> of each nutrient, vitamin A's as need_vitamin_a_ug_rae or, for NEEDCALC's,
// need_vitamin_a_iu; empty without one).
Status WriteDiaryCsv(FileSystem& fs, int slot, long count, const DiaryExportOrder& order,
                     TableOutput& out, const DiaryMeasures& measures = {});
// JSON gives each item's vitamin A in µg RAE and adds "days": for each day with an item, the
// needs in force then (the group, the reference and per nutrient the need, null without one,
// and its reference); vitamin A's need is keyed vitamin_a_ug_rae unless it is NEEDCALC's IU.
Status WriteDiaryJson(FileSystem& fs, int slot, long count, const PersonName& person,
                      const DiaryExportOrder& order, TableOutput& out,
                      const DiaryMeasures& measures = {});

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

}  // namespace nutra::suite
