// The record-file handle of the records layer's file operations, the record accesses they are
// built on, and the bounds rule that keeps every read within what a file holds whatever its header
// counts. The operations work on a file already open in a slot of the platform's FileSystem;
// finding and opening it (with the recovery dialogues) is the caller's. Each write operation of
// the layer is one call that reads again what it rewrites and takes the file's advisory lock
// (FileSystem::Lock) for it, so that two programs' writes never interleave within one; a lock
// taken again through the same slot is the same lock, so a caller may hold it across several.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "records/status.h"

namespace nutra::records {

// A record file open in a slot for the length of one operation: opened when made (or taken
// over from a caller that opened the slot itself), closed (and with it any lock taken through
// the slot released) when it goes or is closed, whichever way the operation ends. A handle
// moved from holds nothing; a default-made one holds nothing either.
class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(FileSystem& files, int slot, std::string_view dosPath, int recordLength, OpenMode mode)
      : files_(&files), slot_(slot) {
    status_ = Status::Fault(files_->Open(slot_, dosPath, recordLength, mode));
  }
  // Takes over the slot the caller opened; `opened` is what that open gave (a failed open
  // leaves the handle holding nothing, with that failure).
  static RecordFile Adopt(FileSystem& files, int slot, FileError opened) {
    RecordFile f;
    f.files_ = &files;
    f.slot_ = slot;
    f.status_ = Status::Fault(opened);
    return f;
  }
  ~RecordFile() { Close(); }
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  RecordFile(RecordFile&& other) noexcept { TakeFrom(other); }
  // A handle made on the same slot has already replaced (closed) what this one held.
  RecordFile& operator=(RecordFile&& other) noexcept {
    if (this == &other) return *this;
    if (other.files_ != files_ || other.slot_ != slot_) Close();
    TakeFrom(other);
    return *this;
  }
  // Closes the file now; the handle then holds nothing.
  void Close() {
    if (open()) files_->Close(slot_);
    files_ = nullptr;
    status_ = Status::Missing();
  }
  // Ok when the file is open; else the open's fault (missing for a handle that holds nothing).
  const Status& status() const { return status_; }
  bool open() const { return files_ != nullptr && status_.ok(); }
  FileSystem& files() const { return *files_; }
  int slot() const { return slot_; }

 private:
  void TakeFrom(RecordFile& other) {
    files_ = other.files_;
    slot_ = other.slot_;
    status_ = std::move(other.status_);
    other.files_ = nullptr;
    other.status_ = Status::Missing();
  }

  FileSystem* files_ = nullptr;
  int slot_ = 0;
  Status status_ = Status::Missing();
};

// Record n (from 1); a record not wholly in the file is kPastEnd.
Status ReadRecord(FileSystem& files, int slot, long record, std::string& out);
// One pwrite of the whole record (the file system pads or cuts it to the record length).
Status WriteRecord(FileSystem& files, int slot, long record, std::string_view bytes);
// Records first to first + count - 1 of length `length` with one read: out holds each of them
// the file holds whole, in order (fewer at the file's end, none past it; that is no failure).
Status ReadRecords(FileSystem& files, int slot, long first, long count, size_t length,
                   std::vector<std::string>& out);
// Consecutive records from `first` with one pwrite: bytes holds them whole (the last is padded).
Status WriteRecords(FileSystem& files, int slot, long first, std::string_view bytes);

// The header of a file that counts its records: the count of the last record in use, as the
// header holds it (read with the number-reading rule), and the version text as stored.
struct CountHeader {
  double claimedLast = 0;
  std::string version;
  bool compatible() const;  // the version text passes the version rule
};
// The header at the start of a record: the count in [0, countWidth), the version in
// [versionOffset, versionOffset + versionWidth).
CountHeader DecodeCountHeader(std::string_view record, size_t countWidth, size_t versionOffset,
                              size_t versionWidth);
// Reads record 1 of the file in the slot as such a header (headerRead false for a file
// shorter than one record; the result is ok then).
Status ReadCountHeader(FileSystem& files, int slot, size_t countWidth, size_t versionOffset,
                       size_t versionWidth, CountHeader& out, bool& headerRead);

// The header with its count field [0, countWidth) holding the text (blank-padded or cut); the
// header is padded to at least that width, every other byte is kept.
std::string HeaderWithCount(std::string_view header, size_t countWidth, std::string_view countText);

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
