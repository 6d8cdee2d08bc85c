/*
 * Wraps the file system's record calls so that a failure comes back as a Status with its record
 * number, and holds the count-header and bounds rules for files that count their records. The
 * count decoded from a header goes through BoundsOf, with the number of records held, to give the
 * last record that may be read.
 */
#include "records/record_io.h"

#include <cmath>

#include "base/numbers.h"
#include "records/fixed_text.h"
#include "records/version.h"

namespace nutra::records {

Status ReadRecord(FileSystem& files, int slot, long record, std::string& out) {
  return Status::Fault(files.Read(slot, record, out), record);
}

Status WriteRecord(FileSystem& files, int slot, long record, std::string_view bytes) {
  if (record < 1) return Status::Fault(FileError::kPastEnd, record);
  return Status::Fault(files.Write(slot, record, bytes), record);
}

Status ReadRecords(FileSystem& files, int slot, long first, long count, size_t length,
                   std::vector<std::string>& out) {
  out.clear();
  if (count < 1) return Status{};
  std::string bytes;
  FileError e = files.ReadRecords(slot, first, count, bytes);
  if (e == FileError::kPastEnd) return Status{};
  if (e != FileError::kNone) return Status::Fault(e, first);
  out.reserve(bytes.size() / length);
  // Only whole records are taken: 100 bytes at length 40 give those at 0 and 40, and the last 20
  // bytes are dropped. length must be above zero, as it divides above and steps this loop.
  for (size_t at = 0; at + length <= bytes.size(); at += length)
    out.push_back(bytes.substr(at, length));
  return Status{};
}

Status WriteRecords(FileSystem& files, int slot, long first, std::string_view bytes) {
  if (first < 1) return Status::Fault(FileError::kPastEnd, first);
  return Status::Fault(files.WriteRecords(slot, first, bytes), first);
}

bool CountHeader::compatible() const {
  return VersionMatches(version);
}

CountHeader DecodeCountHeader(std::string_view record, size_t countWidth, size_t versionOffset,
                              size_t versionWidth) {
  return CountHeader{ReadNumber(FieldAt(record, 0, countWidth)),
                     FieldAt(record, versionOffset, versionWidth)};
}

Status ReadCountHeader(FileSystem& files, int slot, size_t countWidth, size_t versionOffset,
                       size_t versionWidth, CountHeader& out, bool& headerRead) {
  std::string bytes;
  Status r = ReadRecord(files, slot, 1, bytes);
  headerRead = r.ok();
  out = headerRead ? DecodeCountHeader(bytes, countWidth, versionOffset, versionWidth)
                   : CountHeader{};
  // A file too short for a header is ok here, so callers must look at headerRead to tell it from a
  // header that counts zero.
  return r.pastEnd() ? Status{} : r;
}

std::string HeaderWithCount(std::string_view header, size_t countWidth,
                            std::string_view countText) {
  std::string out(header);
  if (out.size() < countWidth) out.resize(countWidth, ' ');
  out.replace(0, countWidth, FixedWidth(countText, countWidth));
  return out;
}

bool RecordBounds::beyondLimit(int limit) const {
  return claimed > limit && claimed <= static_cast<double>(held) && claimed == std::floor(claimed);
}

RecordBounds BoundsOf(double claimed, long held, int limit, int least) {
  double usable = claimed;
  // The negated test also catches a claimed count that is not a number, since such a comparison
  // with NaN is false; it becomes held.
  if (!(usable <= static_cast<double>(held))) usable = static_cast<double>(held);
  if (usable > limit) usable = limit;
  // Applied last, so least wins even over held: 0 held with least 1 gives usable 1.
  if (usable < least) usable = least;
  return RecordBounds{claimed, held, static_cast<int>(std::floor(usable))};
}

}  // namespace nutra::records
