// A person's diary and the day records of their requirement file, changed together: each
// change (add items, replace or delete an entry) writes the diary, checks that the day's records
// in the file still hold what this program read, reads the diary again when another program
// changed it meanwhile, and writes the day's record (all of them when the year they hold moved)
// as one call. The caller words the outcome.
#pragma once

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "records/day_records.h"
#include "records/diary_file.h"

namespace nutra {

// The diary of the current person as a program holds it, and where its day records go.
struct DiaryStore {
  FileSystem& files;
  int diarySlot;
  int requirementSlot;
  Diary& diary;
  std::string requirementPath;  // the person's requirement file (DOS path)
  CalendarDate today;
  CalendarDate& reference;  // the day records' reference date (see records/day_records.h)
};

struct DiaryChange {
  Status diary;  // the diary write; when not ok nothing was changed
  // The diary was read again: another program had changed it (a refused change, or one that
  // went through beside another program's change of the same day).
  bool readAgain = false;
  // Reading it again failed: the diary is as before the call and is no longer current.
  bool lost = false;
  DayRecordWrite dayRecord;
  bool ok() const { return diary.ok(); }
};

// Appends the entries (an item, a copied meal, a day's first weight) of `day`.
DiaryChange AddEntries(DiaryStore& store, const CalendarDate& day,
                       const std::vector<DiaryEntry>& entries);
// Rewrites entry index (a changed amount, a changed weight).
DiaryChange ChangeEntry(DiaryStore& store, long index, const DiaryEntry& entry);
// What follows a diary write of `day` (also one made by installation/shared_log): the diary
// read again where another program changed it meanwhile, then the day's record (all of them
// when the year they hold moved).
DiaryChange CompleteChange(DiaryStore& store, Status written, const CalendarDate& day);
// Marks entry index deleted.
DiaryChange RemoveEntry(DiaryStore& store, long index);

}  // namespace nutra
