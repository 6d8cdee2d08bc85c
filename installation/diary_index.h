// A person's diary opened through its index file (records/diary_index_file) so that opening it
// costs the index, not the diary's length: entries are read when first asked for, every day's
// totals come from the index. An index that is missing, damaged or written for another state
// of the diary is never used: the diary is then read once through and the index written anew.
// Every change this program makes through the diary store or the shared log follows it.
#pragma once

#include <string_view>

#include "platform/file_system.h"
#include "records/diary_file.h"

namespace nutra {

// Opens the diary at dosPath (in the slot, closed again): as LoadDiary, but with the entries
// unread and dayTotals from the index.
Status OpenIndexedDiary(FileSystem& fs, int slot, std::string_view dosPath, std::string_view fileId,
                        Diary& out);

// After this program's write of the diary (d's last write): the days it touched brought up to
// date in d.dayTotals, and the index file brought up to the diary's new state when it was at
// the state before the write; otherwise it is left to be found stale.
void FollowDiaryIndex(FileSystem& fs, Diary& d);

}  // namespace nutra
