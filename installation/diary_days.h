// The day records of a person's requirement file kept in step with the diary: the record of
// one day after a change, and every record that disagrees when the diary is opened.
#pragma once

#include <string_view>

#include "platform/file_system.h"
#include "records/day_records.h"
#include "records/diary_file.h"

namespace nutra {

// Rewrites the record of the day when the reference date's year holds that day (the file at
// dosPath is opened in the slot and closed again).
DayRecordWrite WriteDayRecord(FileSystem& fs, int slot, std::string_view dosPath, const Diary& d,
                              const CalendarDate& day, const CalendarDate& reference);
// Reads records 1 to 366 once and rewrites those that disagree with the diary.
DayRecordWrite SyncDayRecords(FileSystem& fs, int slot, std::string_view dosPath, const Diary& d,
                              const CalendarDate& reference);

}  // namespace nutra
