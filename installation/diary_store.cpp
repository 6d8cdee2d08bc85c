#include "installation/diary_store.h"

#include <utility>

#include "installation/diary_days.h"
#include "installation/diary_index.h"

namespace nutra {
namespace {

// The diary as another program left it; false when it cannot be read now.
bool ReadAgain(DiaryStore& store) {
  Diary d;
  const Status r =
      store.diary.indexed
          ? OpenIndexedDiary(store.files, store.diarySlot, store.diary.dosPath, store.diary.fileId,
                             d)
          : LoadDiary(store.files, store.diarySlot, store.diary.dosPath, store.diary.fileId, d);
  if (!r.ok()) return false;
  store.diary = std::move(d);
  return true;
}

}  // namespace

// After the diary took (or refused) a change of `day`: the diary read again where another
// program changed it, then the day's record. A day later than the reference moves the year the
// day records hold, so then all of them are brought in line.
DiaryChange CompleteChange(DiaryStore& store, Status written, const CalendarDate& day) {
  DiaryChange c;
  c.diary = std::move(written);
  if (!c.diary.ok()) {
    if (c.diary.is(Status::Code::kChanged)) {
      c.readAgain = true;
      c.lost = !ReadAgain(store);
    }
    return c;
  }
  FollowDiaryIndex(store.files, store.diary);
  if (!DayMatchesFile(store.files, store.diarySlot, store.diary, day)) {
    c.readAgain = true;
    if (!ReadAgain(store)) {
      c.lost = true;
      return c;
    }
  }
  const CalendarDate reference = DayRecordReference(store.diary, store.today);
  if (!(reference == store.reference)) {
    store.reference = reference;
    c.dayRecord = SyncDayRecords(store.files, store.requirementSlot, store.requirementPath,
                                 store.diary, store.reference);
  } else {
    c.dayRecord = WriteDayRecord(store.files, store.requirementSlot, store.requirementPath,
                                 store.diary, day, store.reference);
  }
  return c;
}

DiaryChange AddEntries(DiaryStore& store, const CalendarDate& day,
                       const std::vector<DiaryEntry>& entries) {
  return CompleteChange(store, AppendEntries(store.files, store.diarySlot, store.diary, entries),
                        day);
}

DiaryChange ChangeEntry(DiaryStore& store, long index, const DiaryEntry& entry) {
  return CompleteChange(
      store, ReplaceEntry(store.files, store.diarySlot, store.diary, index, entry), entry.date);
}

DiaryChange RemoveEntry(DiaryStore& store, long index) {
  const bool held = index >= 0 && index < store.diary.count();
  const CalendarDate day =
      held ? store.diary.entries[static_cast<size_t>(index)].date : store.today;
  return CompleteChange(store, DeleteEntry(store.files, store.diarySlot, store.diary, index), day);
}

}  // namespace nutra
