// A diary's index file <file identifier>.LDX beside the diary: the day and kind of every entry
// and the totals of every day, written for one state of the diary (its stamp, count and the
// hash of its header and last record). A base part and the changes appended behind it, each
// with its own hash, and a header, written last, that names the diary's state and how much of
// the file is valid: a kill between any two writes leaves a header that does not match the
// diary, and the reader then finds the file stale. Owns those bytes; what it holds is worked
// out by installation/diary_index.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "records/diary_entries.h"
#include "records/diary_entry.h"
#include "records/status.h"

namespace nutra {

inline constexpr const char* kDiaryIndexExtension = ".LDX";
inline constexpr int kDiaryIndexRecordLength = 64;

// The state of the diary an index was written for.
struct DiaryIndexStamp {
  FileStamp diary;
  long count = 0;
  uint64_t tail = 0;  // DiaryTailHash of the diary's header and last record
  friend bool operator==(const DiaryIndexStamp&, const DiaryIndexStamp&) = default;
};

// The index path of the diary at dosPath ("PERSONS\SMIT2.LDX" for "PERSONS\SMIT2.LOG").
std::string DiaryIndexPath(std::string_view diaryPath);
// A hash of the bytes (the diary's header record followed by its last record).
uint64_t DiaryTailHash(std::string_view bytes);

struct DiaryIndexContent {
  std::vector<int> days;         // per entry, its day (DaySerial)
  std::vector<EntryKind> kinds;  // per entry
  DayRowTable totals;
};

// Reads the index at dosPath (in the slot, closed again) when it was written for `expected`;
// false when it is missing, damaged, or written for another state of the diary.
bool ReadDiaryIndex(FileSystem& fs, int slot, std::string_view dosPath,
                    const DiaryIndexStamp& expected, DiaryIndexContent& out);

// Writes the whole index for the stamp: the header made invalid, the base, the header.
Status WriteDiaryIndex(FileSystem& fs, int slot, std::string_view dosPath,
                       const DiaryIndexStamp& stamp, const DiaryEntries& entries,
                       const DayRowTable& totals);

// Appends a change to the index when it holds the diary's state `before`: the n entries from
// firstEntry (their day and kind) and the days' totals (a day with no item and no weight
// is taken out), then the header for `after`. Not ok when the index is not at `before`
// (changed), is damaged or missing, or has grown to twice its base (full): the caller then
// writes it whole.
Status AppendDiaryIndex(FileSystem& fs, int slot, std::string_view dosPath,
                        const DiaryIndexStamp& before, const DiaryIndexStamp& after,
                        const DiaryEntries& entries, long firstEntry, long n,
                        const DayRowTable& days);

}  // namespace nutra
