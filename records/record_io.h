// The result of the records layer's file operations, the two record accesses they are built
// on, and the bounds rule that keeps every read within what a file holds whatever its header
// counts. The operations work on a file already open in a slot of the platform's FileSystem;
// finding and opening it (with the recovery dialogues) is the caller's.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace nutra::records {

struct FileResult {
  FileError error = FileError::kNone;
  long record = 0;  // the record the failure concerns
  bool ok() const { return error == FileError::kNone; }
  bool pastEnd() const { return error == FileError::kPastEnd; }
};

// Record n (from 1); a record not wholly in the file is kPastEnd.
FileResult ReadRecord(FileSystem& files, int slot, long record, std::string& out);
// One pwrite of the whole record (the file system pads or cuts it to the record length).
FileResult WriteRecord(FileSystem& files, int slot, long record, std::string_view bytes);

// What a header's count of records allows: `claimed` as the header holds it, `held` the whole
// records the file holds. `usable` is claimed cut to held and to `limit`, at least `least`,
// and a whole number: the last record that may be read.
struct RecordBounds {
  double claimed = 0;
  long held = 0;
  int usable = 0;
  // The count is a whole number within the file and the limit (usable == claimed).
  bool matches() const { return static_cast<double>(usable) == claimed; }
  // The count is a whole number within the file, but beyond the limit.
  bool beyondLimit(int limit) const;
};
RecordBounds BoundsOf(double claimed, long held, int limit, int least);

}  // namespace nutra::records
