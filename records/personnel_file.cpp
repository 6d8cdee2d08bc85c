/*
 * Converts persons and the count header between structs and fixed-width text, and reads and
 * appends them through the layer's record calls. Record 1 is the header, so persons begin at
 * record 2 and the header's count is itself a record number. An append reads the header under the
 * lock, writes the person after the last one counted, then writes the header back with the new
 * count.
 */
#include "records/personnel_file.h"

#include <climits>

#include "base/numbers.h"
#include "records/fixed_text.h"
#include "records/version.h"

namespace nutra::records {

Person DecodePerson(std::string_view record) {
  // Padding or cutting to 68 first keeps each substr start inside the string, where a short record
  // would otherwise throw. The line end in the last two bytes is dropped.
  std::string r = FixedWidth(record, kPersonnelRecordLength);
  return Person{r.substr(0, 25), r.substr(25, 25), r.substr(50, 8), r.substr(58, 8)};
}

std::string EncodePerson(const Person& p) {
  return FixedWidth(p.lastName, kPersonNameWidth) + FixedWidth(p.firstName, kPersonNameWidth) +
         FixedWidth(p.password, kPersonPasswordWidth) + FixedWidth(p.fileId, kPersonFileIdWidth) +
         std::string(kLineEnd);
}

PersonnelHeader DecodePersonnelHeader(std::string_view record) {
  return DecodeCountHeader(record, kPersonNameWidth, kPersonNameWidth, kPersonNameWidth);
}

std::string EncodePersonnelHeader(int lastRecord, std::string_view version) {
  return FixedWidth(NumberText(lastRecord), kPersonNameWidth) +
         FixedWidth(version, kPersonNameWidth) +
         std::string(kPersonPasswordWidth + kPersonFileIdWidth, ' ') + std::string(kLineEnd);
}

std::string PersonnelHeaderWithLast(std::string_view header, int lastRecord) {
  return HeaderWithCount(FixedWidth(header, kPersonnelRecordLength), kPersonNameWidth,
                         NumberText(lastRecord));
}

RecordBounds PersonnelBounds(double claimedLast, long recordsHeld) {
  return BoundsOf(claimedLast, recordsHeld, INT_MAX, 1);
}

std::string FileIdLetters(std::string_view lastName) {
  constexpr size_t kLetters = 4;
  return FixedWidth(lastName, kLetters);
}

std::string PersonFileId(std::string_view lastName, int recordNumber) {
  std::string digits = NumberText(recordNumber);
  // A leading blank would split the identifier: SMIT and 12 give SMIT12 and two blanks.
  if (!digits.empty() && digits[0] == ' ') digits.erase(0, 1);
  return FixedWidth(FileIdLetters(lastName) + digits, kPersonFileIdWidth);
}

Status ReadPersonnelHeader(FileSystem& files, int slot, PersonnelHeader& out, bool& headerRead) {
  return ReadCountHeader(files, slot, kPersonNameWidth, kPersonNameWidth, kPersonNameWidth, out,
                         headerRead);
}

Status ReadPerson(FileSystem& files, int slot, int record, Person& out) {
  std::string bytes;
  Status r = record < 2 ? Status::Fault(FileError::kPastEnd, record)
                        : ReadRecord(files, slot, record, bytes);
  out = r.ok() ? DecodePerson(bytes) : Person{};
  return r;
}

Status AppendPerson(FileSystem& files, int slot, int last, const Person& person) {
  ScopedFileLock lock(files, slot);
  if (lock.error() != FileError::kNone) return Status::Fault(lock.error(), 1);
  std::string header;
  Status r = ReadRecord(files, slot, 1, header);
  if (r.ok() && DecodePersonnelHeader(header).claimedLast != last)
    return Status::Fault(FileError::kChanged, 1);
  // The person goes in before the header counts it: if the second write fails, the old count still
  // stands and the next append reuses this record. With last 12, the person becomes record 13.
  if (r.ok()) r = WriteRecord(files, slot, last + 1, EncodePerson(person));
  if (r.ok()) r = WriteRecord(files, slot, 1, PersonnelHeaderWithLast(header, last + 1));
  return r;
}

PersonAdd AddPersonWith(FileSystem& files, int slot,
                        const std::function<bool(int& last, Person& person)>& prepare) {
  PersonAdd add;
  ScopedFileLock lock(files, slot);
  if (lock.error() != FileError::kNone) {
    add.result = Status::Fault(lock.error(), 1);
    return add;
  }
  int last = 0;
  Person person;
  // prepare runs with the lock held, so no program that takes the lock can add a person between
  // its check and the append. AppendPerson's own lock on this slot is the same one.
  add.prepared = prepare(last, person);
  if (add.prepared) add.result = AppendPerson(files, slot, last, person);
  return add;
}

}  // namespace nutra::records
