/*
 * Opens a diary from its saved index or, when that does not serve, from one pass over the records,
 * and brings the index along after a write. Either way the diary ends up with the days, kinds and
 * day totals, and fetches entries through a slot of their own. Stamp, entry count and tail
 * together tie an index to one state of the diary. FollowDiaryIndex takes the written range from
 * the diary and clears it, so calling it again without a new write does nothing.
 */
#include "installation/diary_index.h"

#include <map>
#include <set>

#include "base/text.h"
#include "nutrition/day_total.h"
#include "records/diary_index_file.h"

namespace nutra {

namespace {

// Reads every entry once (a block of records a read), keeping only their days and kinds and
// each day's totals; the file stays open and locked.
Status ScanDiary(FileSystem& fs, int slot, long count, DiaryIndexContent& out) {
  DiaryRecordReader reader(fs, slot, count);
  out.days.resize(static_cast<size_t>(count));
  out.kinds.resize(static_cast<size_t>(count));
  DiaryEntry e;
  std::map<long, DayTotals> totals;
  for (long i = 0; i < count; ++i) {
    const Status r = reader.Entry(i, e);
    if (!r.ok()) return r;
    out.days[static_cast<size_t>(i)] = static_cast<int>(DaySerial(e.date));
    out.kinds[static_cast<size_t>(i)] = e.kind;
    // A deleted entry keeps its place in days and kinds, so positions stay equal to entry indexes,
    // but it adds to no totals. A day with only deleted entries gets no row.
    if (e.kind != EntryKind::kDeleted) AddToDay(totals[DaySerial(e.date)], e);
  }
  out.totals.reserve(totals.size());
  for (const auto& [day, t] : totals) out.totals[day] = RowOfTotals(t);
  return {};
}

}  // namespace

Status OpenIndexedDiary(FileSystem& fs, int slot, std::string_view dosPath, std::string_view fileId,
                        Diary& out) {
  Diary d;
  d.indexed = true;
  long count = 0;
  Status r = OpenDiaryInto(fs, slot, dosPath, fileId, d, count);
  if (!r.ok()) return r;
  if (d.exists) {
    const DiaryIndexStamp stamp{d.stamp, count, d.tail};
    const std::string indexPath = DiaryIndexPath(dosPath);
    DiaryIndexContent c;
    if (!ReadDiaryIndex(fs, kDiaryIndexSlot, indexPath, stamp, c)) {
      c = DiaryIndexContent{};
      r = ScanDiary(fs, slot, count, c);
      if (r.ok()) {
        // Copies are passed because c's vectors are moved into the diary below, this time with a
        // source for the entries. A failed index write is ignored: the next opening can scan
        // again.
        d.entries.SetUnread(c.days, c.kinds, nullptr);
        (void)WriteDiaryIndex(fs, kDiaryIndexSlot, indexPath, stamp, d.entries, c.totals);
      }
    }
    // Closed whether or not the scan succeeded, so the error return below leaves the slot free.
    fs.Close(slot);
    if (!r.ok()) return r;
    d.entries.SetUnread(std::move(c.days), std::move(c.kinds),
                        DiaryFileEntries(fs, kDiaryEntrySlot, dosPath, count));
    d.dayTotals = std::move(c.totals);
  }
  IndexDiary(d);
  out = std::move(d);
  return r;
}

void FollowDiaryIndex(FileSystem& fs, Diary& d) {
  if (d.written <= 0) return;
  std::set<long> days;
  for (long i = d.writtenFrom; i < d.writtenFrom + d.written && i < d.count(); ++i)
    days.insert(d.entries.DayOf(static_cast<size_t>(i)));
  DayRowTable rows;
  // Each touched day is summed afresh from the diary as it now stands, so a replaced or deleted
  // entry needs no subtraction.
  for (long day : days) rows[day] = RowOfTotals(ComputeDayTotals(d, DateOfSerial(day)));
  if (d.indexed)
    for (const auto& [day, t] : rows) {
      // An emptied day loses its row here, as in ScanDiary, but stays in rows, so AppendDiaryIndex
      // is still given it.
      if (t.items == 0 && !t.hasWeight)
        d.dayTotals.erase(day);
      else
        d.dayTotals[day] = t;
    }
  const long from = d.writtenFrom, n = d.written;
  // Cleared before the returns below, which is why the range is copied first.
  d.written = 0;
  if (!d.stampFollowed) return;  // another program's change between: the index is stale
  const std::string path = DiaryIndexPath(d.dosPath);
  const DiaryIndexStamp was{d.stampBefore, d.countBefore, d.tailBefore};
  const DiaryIndexStamp now{d.stamp, d.count(), d.tail};
  if (AppendDiaryIndex(fs, kDiaryIndexSlot, path, was, now, d.entries, from, n, rows).ok()) return;
  // The append did not succeed, so the whole index is written. An unindexed diary has no dayTotals
  // to take, and its rows are computed day by day.
  DayRowTable all;
  if (d.indexed)
    all = d.dayTotals;
  else
    for (const auto& [day, entries] : d.byDay)
      all[day] = RowOfTotals(ComputeDayTotals(d, DateOfSerial(day)));
  (void)WriteDiaryIndex(fs, kDiaryIndexSlot, path, now, d.entries, all);
}

}  // namespace nutra
