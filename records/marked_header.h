// The header the suite's own files of entries open with (the diary, the saved meals): the count
// of the records in use, the version, an owner field and the file's mark; and the checks of that
// header when such a file is opened to be read or changed, with the words of what is wrong.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "records/status.h"

namespace nutra::records {

// One such file's kind: its record length, its mark, the most records it counts and the words
// its messages use.
struct MarkedFileFormat {
  int recordLength = 0;
  std::string_view mark;  // stored from offset 53
  long maxCount = 0;
  std::string_view notWhole;      // a header that is not a whole record
  std::string_view notMarked;     // a header without the mark
  std::string_view countWord;     // "its header's <entry> count is not a number from 0 to N"
  std::string_view recordsWord;   // "its header counts 3 <entries>, it holds 2"
  std::string_view fileWords;     // "<the diary file> is no longer there", "... is empty now"
  std::string_view contentWords;  // "another program has changed <the diary>"
};

// Whole number texts only: blanks around the digits, nothing else, at most max.
bool WholeNumberText(std::string_view text, long max, long& out);

// A blank record of the format's length ending in CR LF.
std::string BlankMarkedRecord(const MarkedFileFormat& f);
// The header: the count (30 characters), the suite's version (14 from 31), the owner (8 from
// 45) and the mark.
std::string EncodeMarkedHeader(const MarkedFileFormat& f, long count, std::string_view owner);
// The count and version of a header; kDamaged with the reason when it is not the format's
// header or the count is no whole number from 0 to the most.
Status DecodeMarkedHeader(const MarkedFileFormat& f, std::string_view record, long& count,
                          std::string& version);

// The file open in the slot, to be read: its size a whole number of records and, when it holds
// any, its header the format's, of this version, counting no more records than it holds.
// count: the header's (0 for an empty file).
Status CheckMarkedFileToRead(const MarkedFileFormat& f, FileSystem& fs, int slot, long& count);

// The file just opened in the slot for a change (openFault: how the open went; existed: the
// caller read it before): takes its lock (within lockWaitMs, or as long as it is held for -1)
// and checks under it that the header still counts `expected`. The caller closes the slot.
Status LockMarkedFileForChange(const MarkedFileFormat& f, FileSystem& fs, int slot,
                               FileError openFault, bool existed, long expected, int lockWaitMs);

}  // namespace nutra::records
