// What an operation of the records and installation layers came to: ok, or a code saying what
// went wrong, with the file system's fault behind it (when a file operation failed), the record
// concerned and the words for a message. The programs and the tools word their screens from it.
#pragma once

#include <string>
#include <utility>

#include "platform/file_system.h"

namespace nutra {

class Status {
 public:
  enum class Code : unsigned char {
    kOk,
    kMissing,       // the file is not there (where that is an outcome the caller words)
    kDamaged,       // wrong size, bad header, a count beyond the records, a record of no kind
    kOtherVersion,  // the header is of another version (or missing where one is needed)
    kFull,          // the file holds the most records it may
    kInvalid,       // what the caller gave cannot be stored (a name that breaks the rule)
    kChanged,       // another program changed what was to be changed: nothing was written
    kFileFault,     // an open, read or write failed: fault() says how (a full disk is 61)
  };

  Status() = default;  // ok
  static Status Ok() { return {}; }
  // A file operation's outcome: ok for kNone, kChanged for FileError::kChanged, any other
  // fault kFileFault. The message is the fault's words.
  static Status Fault(FileError fault, long record = 0) {
    if (fault == FileError::kNone) return {};
    return Status(fault == FileError::kChanged ? Code::kChanged : Code::kFileFault, fault, record,
                  FileErrorWords(fault));
  }
  // The file is not there; fault the open's (kNotFound or kPathNotFound).
  static Status Missing(FileError fault = FileError::kNotFound) {
    return Status(Code::kMissing, fault, 0, {});
  }
  static Status Damaged(std::string what, long record = 0) {
    return Status(Code::kDamaged, FileError::kNone, record, std::move(what));
  }
  static Status OtherVersion(std::string what = {}, long record = 0) {
    return Status(Code::kOtherVersion, FileError::kNone, record, std::move(what));
  }
  static Status Invalid(std::string what) {
    return Status(Code::kInvalid, FileError::kNone, 0, std::move(what));
  }
  static Status Full(std::string what = {}) {
    return Status(Code::kFull, FileError::kNone, 0, std::move(what));
  }
  // what: how the file changed (the fault's words when not said).
  static Status Changed(std::string what = {}, long record = 0) {
    if (what.empty()) what = FileErrorWords(FileError::kChanged);
    return Status(Code::kChanged, FileError::kChanged, record, std::move(what));
  }

  bool ok() const { return code_ == Code::kOk; }
  Code code() const { return code_; }
  bool is(Code c) const { return code_ == c; }
  // The file system's fault behind the status: kNone for ok, damage, versions and a full file;
  // kChanged for a change of another program.
  FileError fault() const { return fault_; }
  // A read beyond the end of the file.
  bool pastEnd() const { return fault_ == FileError::kPastEnd; }
  long record() const { return record_; }
  const std::string& message() const { return message_; }

 private:
  Status(Code code, FileError fault, long record, std::string message)
      : code_(code), fault_(fault), record_(record), message_(std::move(message)) {}

  Code code_ = Code::kOk;
  FileError fault_ = FileError::kNone;
  long record_ = 0;
  std::string message_;
};

}  // namespace nutra
