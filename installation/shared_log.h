// One meal written into several persons' diaries as one change. Every diary is opened, locked
// (each lock waited for a bounded time, so that no diary's lock is held while another is waited
// for without end) and checked before any is written; then each diary's records are written
// behind its header's count, and only then the counts, one diary after the other. A diary
// refused before the counts (locked, damaged, changed, a full disk) leaves every diary as it
// was. A kill while the counts are written leaves each diary whole: those already counted hold
// the meal, the others are as they were (records behind a count are no part of a diary).
#pragma once

#include <vector>

#include "installation/diary_store.h"

namespace nutra {

struct SharedLogTarget {
  DiaryStore* store = nullptr;  // the person's diary; store->diarySlot is its own slot
  std::vector<DiaryEntry> entries;
};

struct SharedLogResult {
  int refused = -1;  // the target whose diary refused the change, -1 when none did
  Status why;        // its reason
  // Whether the refusing diary was changed by another program and read again (lost: reading
  // it failed).
  bool refusedReadAgain = false, refusedLost = false;
  // Targets whose diary holds the meal: all of them when none refused, none when the refusal
  // came before the counts (the one way to get some: a write of a count failing part-way).
  std::vector<bool> holds;
  std::vector<DiaryChange> changes;  // per target holding the meal: its day record and so on
  bool ok() const { return refused < 0; }
};

inline constexpr int kSharedLockWaitMs = 2000;

// The targets' diaries must be held in distinct slots of one file system. day: the day the
// entries are of (each target's day record is written after).
SharedLogResult LogForSeveral(std::vector<SharedLogTarget>& targets, const CalendarDate& day,
                              int lockWaitMs = kSharedLockWaitMs);

}  // namespace nutra
