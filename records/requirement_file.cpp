/*
 * Codes a person's requirement records as two-byte fields and reads, writes and creates them in a
 * file open in a slot. RequirementRecord keeps its bytes at 40 whatever is put in, and the
 * numbered record calls check the number before they touch the file. Whole-set calls walk one
 * table of records, and UpdateRequirementSet holds the lock from the version check through the
 * last write. Locks taken inside it by the calls it makes are on the same slot and so are the same
 * lock.
 */
#include "records/requirement_file.h"

#include "base/text.h"
#include "records/fixed_text.h"
#include "records/version.h"

namespace nutra::records {
namespace {

constexpr size_t kVersionPrefix = 9;

// The set's records in the order they are written.
struct SetRecord {
  int record;
  // A pointer to member lets the read and the write of a set share one table, so a record number
  // and its member stay paired.
  RequirementRecord RequirementSet::*member;
};
constexpr SetRecord kSetRecords[] = {{kManualRecord, &RequirementSet::manual},
                                     {kFiguresRecord, &RequirementSet::figures},
                                     {kAllowanceRecord, &RequirementSet::allowance},
                                     {kAnswersRecord, &RequirementSet::answers},
                                     {kLastAnswersRecord, &RequirementSet::lastAnswers}};

bool InFile(int record) {
  return record >= 1 && record <= kRequirementRecords;
}

}  // namespace

std::string EncodeInt16(int value) {
  // Masking gives two's complement: -2 becomes 0xFFFE, stored as FE then FF. A value outside 16
  // bits keeps only its low part, so 70000 would read back as 4464.
  unsigned u = static_cast<unsigned>(value) & 0xFFFFu;
  std::string out(2, '\0');
  out[0] = static_cast<char>(u & 0xFFu);
  out[1] = static_cast<char>((u >> 8) & 0xFFu);
  return out;
}

int DecodeInt16(std::string_view twoBytes) {
  if (twoBytes.size() < 2) return 0;
  // Going through unsigned char keeps a byte of 0x80 or more from spreading its sign over the
  // other byte.
  unsigned u =
      static_cast<unsigned char>(twoBytes[0]) | (static_cast<unsigned char>(twoBytes[1]) << 8);
  // FE FF gives 65534, and less 65536 that is -2.
  return u >= 0x8000u ? static_cast<int>(u) - 0x10000 : static_cast<int>(u);
}

std::string TwoCharacters(std::string_view text) {
  return FixedWidth(text, 2);
}

RequirementRecord::RequirementRecord() : bytes_(kRequirementRecordLength, '\0') {}

RequirementRecord RequirementRecord::FromBytes(std::string_view bytes) {
  RequirementRecord r;
  // Both lengths are the smaller of the input's and 40, so the size never changes: a short input
  // leaves the zeros after it.
  r.bytes_.replace(0, std::min(bytes.size(), r.bytes_.size()), bytes.substr(0, r.bytes_.size()));
  return r;
}

std::string RequirementRecord::Field(int field) const {
  if (field < 1 || field > kRequirementFields) return std::string(2, '\0');
  return bytes_.substr(static_cast<size_t>(2 * (field - 1)), 2);
}

void RequirementRecord::SetField(int field, std::string_view twoBytes) {
  if (field < 1 || field > kRequirementFields) return;
  // TwoCharacters gives exactly two bytes, so later fields do not move: field 3 is bytes 4 and 5.
  bytes_.replace(static_cast<size_t>(2 * (field - 1)), 2, TwoCharacters(twoBytes));
}

int RequirementRecord::Int(int field) const {
  return DecodeInt16(Field(field));
}

void RequirementRecord::SetInt(int field, int value) {
  SetField(field, EncodeInt16(value));
}

bool RequirementRecord::IsZero(int field) const {
  // Compares bytes, so a field of two blanks is not zero; its Int is 8224.
  return Field(field) == std::string(2, '\0');
}

std::string RequirementVersionRecord(std::string_view version) {
  return FixedWidth(version, kRequirementRecordLength);
}

bool RequirementVersionMatches(std::string_view versionRecord) {
  return versionRecord.substr(0, kVersionPrefix) == kSuiteVersion.substr(0, kVersionPrefix);
}

std::string RequirementFileName(std::string_view fileId) {
  return TrimRight(fileId) + ".PRS";
}

Status StartRequirementFile(FileSystem& files, int slot) {
  return WriteRecord(files, slot, 1, std::string(kRequirementRecordLength, ' '));
}

Status InitRequirementFile(FileSystem& files, int slot) {
  ScopedFileLock lock(files, slot);
  if (lock.error() != FileError::kNone) return Status::Fault(lock.error(), 1);
  // The day records and the person's value records zeroed in one write, the version record in
  // another; the file is listed nowhere until the person's record is written after it.
  std::string zeros;
  for (int r = 1; r <= kAnswersRecord; ++r) zeros += RequirementRecord().bytes();
  Status w = WriteRecords(files, slot, 1, zeros);
  if (!w.ok()) return w;
  // The version record goes in last, so a new file whose zeros could not be written is refused by
  // UpdateRequirementSet.
  return WriteRecord(files, slot, kVersionRecord, RequirementVersionRecord());
}

Status ReadRequirementRecord(FileSystem& files, int slot, int record, RequirementRecord& out) {
  // Cleared first, so a failed read leaves zeros; ReadRequirementSet relies on this for records
  // past the end.
  out = RequirementRecord();
  if (!InFile(record)) return Status::Fault(FileError::kPastEnd, record);
  std::string bytes;
  Status r = ReadRecord(files, slot, record, bytes);
  if (r.ok()) out = RequirementRecord::FromBytes(bytes);
  return r;
}

Status WriteRequirementRecord(FileSystem& files, int slot, int record,
                              const RequirementRecord& rec) {
  if (!InFile(record)) return Status::Fault(FileError::kPastEnd, record);
  ScopedFileLock lock(files, slot);
  if (lock.error() != FileError::kNone) return Status::Fault(lock.error(), record);
  return WriteRecord(files, slot, record, rec.bytes());
}

Status ReadDayRecord(FileSystem& files, int slot, int day, RequirementRecord& out) {
  // Narrower than InFile, so a day number such as 367 cannot reach the person's value records.
  if (day < kFirstDayRecord || day > kLastDayRecord) {
    out = RequirementRecord();
    return Status::Fault(FileError::kPastEnd, day);
  }
  return ReadRequirementRecord(files, slot, day, out);
}

Status WriteDayRecord(FileSystem& files, int slot, int day, const RequirementRecord& rec) {
  if (day < kFirstDayRecord || day > kLastDayRecord) return Status::Fault(FileError::kPastEnd, day);
  return WriteRequirementRecord(files, slot, day, rec);
}

Status ReadRequirementSet(FileSystem& files, int slot, RequirementSet& out) {
  for (const SetRecord& item : kSetRecords) {
    Status r = ReadRequirementRecord(files, slot, item.record, out.*item.member);
    if (!r.ok() && !r.pastEnd()) return r;
  }
  return Status{};
}

Status WriteRequirementSet(FileSystem& files, int slot, const RequirementSet& set) {
  // Under the file's lock: two programs saving one person leave one save whole, not a mixture.
  ScopedFileLock lock(files, slot);
  if (lock.error() != FileError::kNone) return Status::Fault(lock.error(), 1);
  for (const SetRecord& item : kSetRecords) {
    Status r = WriteRequirementRecord(files, slot, item.record, set.*item.member);
    if (!r.ok()) return r;
  }
  return Status{};
}

RequirementSetUpdate UpdateRequirementSet(FileSystem& files, int slot,
                                          const std::function<bool(RequirementSet&)>& fill) {
  RequirementSetUpdate u;
  ScopedFileLock lock(files, slot);
  if (lock.error() != FileError::kNone) {
    u.result = Status::Fault(lock.error(), 1);
    return u;
  }
  // A record the file does not hold refuses the file; any other failure is the caller's to
  // report.
  auto read = [&](int record, RequirementRecord& out) {
    const Status r = ReadRequirementRecord(files, slot, record, out);
    // Leaves u.result ok, which is how the test below knows to report the other version; other
    // failures keep their own fault.
    if (r.pastEnd()) return false;
    u.result = r;
    u.readFailed = !r.ok();
    return r.ok();
  };
  RequirementRecord version;
  RequirementSet set;
  if (!read(kVersionRecord, version) || !RequirementVersionMatches(version.bytes()) ||
      !read(kFiguresRecord, set.figures)) {
    if (u.result.ok()) u.result = Status::OtherVersion({}, kVersionRecord);
    return u;
  }
  // Only figures is loaded; the other four records start as zeros, so whatever fill leaves unset
  // is written as zeros.
  if (!fill(set)) {
    u.result = Status::Invalid("the values do not fit the file");
    return u;
  }
  u.result = WriteRequirementSet(files, slot, set);
  return u;
}

}  // namespace nutra::records
