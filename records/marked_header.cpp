/*
 * Builds and checks the fixed-width first record of a counted file. Encoding lays texts over a
 * blank record; decoding reads the same offsets back and refuses a wrong length, mark or count, in
 * that order. A reader compares the count with the records held, while a changer takes the lock
 * first and compares it with the count the caller expects. Both test the file size before reading
 * the header, since an empty file has none.
 */
#include "records/marked_header.h"

#include "base/numbers.h"
#include "base/text.h"
#include "records/version.h"

namespace nutra::records {
namespace {

// The count fills offsets 0 to 29 and offset 30 stays blank; from 31 the fields abut: 31 + 14 =
// 45, 45 + 8 = 53.
constexpr size_t kCountWidth = 30;
constexpr size_t kVersionAt = 31, kVersionWidth = 14;
constexpr size_t kOwnerAt = 45, kOwnerWidth = 8;
constexpr size_t kMarkAt = 53;

// Cuts or pads to exactly width, so the record keeps its length; the range must lie inside the
// record.
void Put(std::string& rec, size_t at, std::string_view text, size_t width) {
  std::string f(text.substr(0, width));
  f.resize(width, ' ');
  rec.replace(at, width, f);
}

// The header of the file open in the slot, which holds at least one record.
Status ReadHeader(const MarkedFileFormat& f, FileSystem& fs, int slot, long& count) {
  std::string header, version;
  const FileError e = fs.Read(slot, 1, header);
  if (e != FileError::kNone) return Status::Fault(e, 1);
  Status s = DecodeMarkedHeader(f, header, count, version);
  if (!s.ok()) return s;
  if (!VersionMatches(version)) return Status::OtherVersion(version, 1);
  return s;
}

Status NotWholeRecords() {
  return Status::Damaged("its size is not a whole number of records");
}

}  // namespace

bool WholeNumberText(std::string_view t, long max, long& out) {
  long v = 0;
  bool digits = false;
  size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
    digits = true;
    v = v * 10 + (t[i] - '0');
    // Testing after each digit ends a long run early: with max 500, "5012" fails at 501 and out
    // keeps its old value.
    if (v > max) return false;
  }
  while (i < t.size() && t[i] == ' ') ++i;
  // Refuses blank text and anything after the number: "12 3" stops at index 3 of 4.
  if (!digits || i != t.size()) return false;
  out = v;
  return true;
}

std::string BlankMarkedRecord(const MarkedFileFormat& f) {
  std::string r(static_cast<size_t>(f.recordLength), ' ');
  r[r.size() - 2] = '\r';
  r[r.size() - 1] = '\n';
  return r;
}

std::string EncodeMarkedHeader(const MarkedFileFormat& f, long count, std::string_view owner) {
  std::string r = BlankMarkedRecord(f);
  Put(r, 0, NumberText(static_cast<double>(count)), kCountWidth);
  Put(r, kVersionAt, kSuiteVersion, kVersionWidth);
  Put(r, kOwnerAt, owner, kOwnerWidth);
  Put(r, kMarkAt, f.mark, f.mark.size());
  return r;
}

Status DecodeMarkedHeader(const MarkedFileFormat& f, std::string_view rec, long& count,
                          std::string& version) {
  // The length is tested first because substr throws when its start lies past the end.
  if (rec.size() != static_cast<size_t>(f.recordLength))
    return Status::Damaged(std::string(f.notWhole), 1);
  if (rec.substr(kMarkAt, f.mark.size()) != f.mark)
    return Status::Damaged(std::string(f.notMarked), 1);
  if (!WholeNumberText(rec.substr(0, kCountWidth), f.maxCount, count))
    return Status::Damaged("its header's " + std::string(f.countWord) +
                               " count is not a number from 0 to " + std::to_string(f.maxCount),
                           1);
  version = TrimRight(rec.substr(kVersionAt, kVersionWidth));
  return Status{};
}

Status CheckMarkedFileToRead(const MarkedFileFormat& f, FileSystem& fs, int slot, long& count) {
  count = 0;
  const long long bytes = fs.ByteSize(slot);
  if (bytes % f.recordLength != 0) return NotWholeRecords();
  if (bytes == 0) return Status{};
  Status s = ReadHeader(f, fs, slot, count);
  // Record 1 is the header, so a file of 3 records can back a count of at most 2.
  if (s.ok() && count > fs.RecordCount(slot) - 1)
    s = Status::Damaged("its header counts " + std::to_string(count) + " " +
                            std::string(f.recordsWord) + ", it holds " +
                            std::to_string(fs.RecordCount(slot) - 1),
                        1);
  if (!s.ok()) count = 0;
  return s;
}

Status LockMarkedFileForChange(const MarkedFileFormat& f, FileSystem& fs, int slot,
                               FileError openFault, bool existed, long expected, int lockWaitMs) {
  // A missing file counts as changed only if the caller had read it before; otherwise the open's
  // own fault is returned.
  if (openFault == FileError::kNotFound && existed)
    return Status::Changed(std::string(f.fileWords) + " is no longer there");
  if (openFault != FileError::kNone) return Status::Fault(openFault);
  const FileError e = lockWaitMs < 0 ? fs.Lock(slot) : fs.LockWithin(slot, lockWaitMs);
  if (e != FileError::kNone) return Status::Fault(e);
  // Size and header are examined only after the lock is taken, and the lock is still held on
  // return for the caller's change.
  if (fs.ByteSize(slot) == 0) {
    if (expected == 0) return Status{};
    return Status::Changed(std::string(f.fileWords) + " is empty now");
  }
  if (fs.ByteSize(slot) % f.recordLength != 0) return NotWholeRecords();
  long count = 0;
  Status s = ReadHeader(f, fs, slot, count);
  if (s.ok() && count != expected)
    return Status::Changed("another program has changed " + std::string(f.contentWords));
  return s;
}

}  // namespace nutra::records
