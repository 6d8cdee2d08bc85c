// A person's food diary: the file <file identifier>.LOG in the person data directory, of
// 560-byte records ending in CR LF. Record 1 is the header (the entry count, the version text,
// the person's identifier); records 2 on hold one entry each: an item eaten (the date, the meal,
// the food's source, name, amount and unit, the food's stored values per serving and the 17
// nutrient values as eaten, a blank field for a value the food data does not know), a day's
// weight, or a deleted item. Owns that layout, loading and
// checking the file, the per-day index, and the writing operations (append, replace, delete),
// each of which re-reads under the file's lock what it changes and writes nothing when the file
// no longer holds what the caller saw.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/calendar.h"
#include "platform/file_system.h"
#include "records/diary_entries.h"
#include "records/diary_entry.h"
#include "records/status.h"

namespace nutra {

// The indexes of a day's entries (an int each: a diary holds at most kMaxDiaryEntries).
using DayEntryList = std::vector<int>;

// The diary in memory: entries[i] is record i + 2. byDay lists, per day (DaySerial), the
// indexes of its entries in record order, deleted ones left out. A diary opened through its
// index (installation/diary_index) holds its entries unread until asked for, and dayTotals
// the totals of every day from the index; a diary loaded whole holds no dayTotals.
struct Diary {
  std::string dosPath;  // the person data directory and the file name
  std::string fileId;   // the person's identifier, trailing blanks removed
  bool exists = false;  // the file is there (it is created with the first entry)
  DiaryEntries entries;
  std::map<long, DayEntryList> byDay;
  DayRowTable dayTotals;
  // The file's stamp when this program last read or wrote it, and whether its last write
  // found the file as this program knew it (no other program's change between).
  FileStamp stamp;
  bool stampFollowed = true;
  FileStamp stampBefore;  // the file's stamp just before this program's last write
  uint64_t tail = 0;      // DiaryTailHash of the file as stamped
  uint64_t tailBefore = 0;
  long countBefore = 0;  // the entries before this program's last write
  long writtenFrom = 0;  // the entries this program's last write wrote
  long written = 0;
  bool indexed = false;  // opened through its index: dayTotals holds every day's totals
  long count() const { return static_cast<long>(entries.size()); }
};

inline long DiaryRecordOfEntry(long index) {
  return index + 2;
}

// "SMIT2.LOG" for the identifier "SMIT2   ".
std::string DiaryFileName(std::string_view fileId);

// Record codings, byte for byte.
std::string EncodeDiaryHeader(long count, std::string_view fileId);
// The count and version of a header; kDamaged (with the reason) when it is not a diary header
// or the count is no whole number from 0 to kMaxDiaryEntries.
Status DecodeDiaryHeader(std::string_view record, long& count, std::string& version);
// False when an entry's text would not fit its fields (it is then not stored).
bool EncodeDiaryEntry(const DiaryEntry& e, std::string& out);
// kDamaged (with the reason) when the record is no entry.
Status DecodeDiaryEntry(std::string_view record, DiaryEntry& out);

// Opens the diary at dosPath in the slot to read it, under the file's lock (which a change
// holds only while it writes, so a reader never meets an entry half appended), and checks its
// size, header and version: count is the header's entry count. A missing file is no failure:
// exists is false and the slot closed. On a failure the slot is closed; on success it stays
// open and locked until the caller closes it (or unlocks it to read on without the lock).
Status OpenDiaryToRead(FileSystem& fs, int slot, std::string_view dosPath, bool& exists,
                       long& count);

// DiaryTailHash of the open diary's header and last entry (count entries).
uint64_t FileTailHash(FileSystem& fs, int slot, long count);

// OpenDiaryToRead into what a Diary keeps of its file: the path, the file id, whether it exists
// and, when it does, its stamp and the hash of its tail; count is its entry count.
Status OpenDiaryInto(FileSystem& fs, int slot, std::string_view dosPath, std::string_view fileId,
                     Diary& d, long& count);

// Gives up the lock OpenDiaryToRead took, the diary staying open: other programs may change it
// again while the caller reads on (a DiaryRecordReader with lockEachBlock).
void EndLockedDiaryRead(FileSystem& fs, int slot);

// Reads an open diary's entry records in blocks of records, one read a block, so that a whole
// diary costs a read per block and a look at an entry near the last one costs none. With
// lockEachBlock the file's lock is taken for each block's read alone.
class DiaryRecordReader {
 public:
  static constexpr long kBlockRecords = 256;
  // blockRecords, aligned: blocks start at multiples of it; else at the entry asked for (a
  // day's entries, asked for from its first, then come in one read).
  DiaryRecordReader(FileSystem& fs, int slot, long count, bool lockEachBlock = false,
                    long blockRecords = kBlockRecords, bool aligned = true)
      : fs_(fs),
        slot_(slot),
        count_(count),
        lockEachBlock_(lockEachBlock),
        blockRecords_(blockRecords),
        aligned_(aligned) {}
  // The 560 bytes of entry index (0 to count - 1), valid until the next call.
  Status Record(long index, std::string_view& out);
  // The same, decoded; a record that is no entry is kDamaged with its record number.
  Status Entry(long index, DiaryEntry& out);
  // Whether entry index is in the block read last (read again without the file).
  bool Holds(long index) const { return first_ >= 0 && index >= first_ && index < first_ + held_; }

 private:
  FileSystem& fs_;
  int slot_;
  long count_;
  bool lockEachBlock_;
  long blockRecords_;
  bool aligned_;
  std::string block_;
  long first_ = -1;  // the entry index of the block's first record
  long held_ = 0;    // the entries the block holds
};

// Loads the diary from dosPath into out (opened in the slot and closed again). A missing file
// is an empty diary (exists false). Every record is read once, a block of records at a time.
Status LoadDiary(FileSystem& fs, int slot, std::string_view dosPath, std::string_view fileId,
                 Diary& out);
// The entries of the diary file at dosPath (count of them), each read when first asked for;
// the file is opened in the slot for each block of records read and closed again.
std::shared_ptr<DiaryEntrySource> DiaryFileEntries(FileSystem& fs, int slot,
                                                   std::string_view dosPath, long count);
// Rebuilds byDay from the entries.
void IndexDiary(Diary& d);
// The indexes of the day's entries (items and weight) in record order; empty when none.
const DayEntryList& EntriesOfDay(const Diary& d, const CalendarDate& day);
// The index of the day's weight entry, or -1.
long WeightEntryOfDay(const Diary& d, const CalendarDate& day);
// The latest day with an entry, or false when the diary holds none.
bool LatestDiaryDay(const Diary& d, CalendarDate& out);
// Whether the records of the day's entries in the file (opened in the slot and closed again)
// still hold what d holds. A change another program made in place (a changed amount, a deleted
// item, a weight) leaves the count alone, so a change of this program after it goes through;
// false then, and when the file cannot be read.
bool DayMatchesFile(FileSystem& fs, int slot, const Diary& d, const CalendarDate& day);

// Writing. Each one opens the file in the slot, takes the file's lock, re-reads under it the
// header (and the record it changes) and writes only when they hold what d holds; the slot is
// closed afterwards, which releases the lock. On
// success d is updated; on any failure d and the file are as they were (a record written
// behind the count before a failure is not part of the diary).
//
// Appends the entries (an item, a copied meal, a day's first weight): their records first,
// the header's count after. Creates the file when d.exists is false.
Status AppendEntries(FileSystem& fs, int slot, Diary& d, const std::vector<DiaryEntry>& add);

// The same append in its three steps, for a change of several diaries at once that opens and
// locks every diary before it writes any (installation/shared_log). The slot stays open, and
// the lock held, until the caller closes it.
//
// Opens the diary, takes its lock within lockWaitMs (a fault kLocked when another program
// keeps it) and checks under it that it still holds what d holds; the entries are
// checked first (room for them, values that fit), before the file is opened.
Status OpenDiaryForAppend(FileSystem& fs, int slot, Diary& d, const std::vector<DiaryEntry>& add,
                          int lockWaitMs);
// Writes the entries' records behind the header's count (and the header of a new file, which
// counts none): they are not yet part of the diary, and a kill here loses nothing of it.
Status WriteBehindCount(FileSystem& fs, int slot, const Diary& d,
                        const std::vector<DiaryEntry>& add);
// Writes the header that counts them: one write; on success d holds them too.
Status CountAppended(FileSystem& fs, int slot, Diary& d, const std::vector<DiaryEntry>& add);

// Rewrites entry index in place (a changed amount, a changed weight): one write.
Status ReplaceEntry(FileSystem& fs, int slot, Diary& d, long index, const DiaryEntry& e);
// Marks entry index deleted in place: one write; no other record moves.
Status DeleteEntry(FileSystem& fs, int slot, Diary& d, long index);

}  // namespace nutra
