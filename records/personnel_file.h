// The personnel file DIETPRS.PRS: 68-byte records, a header holding the last record in use
// (25 bytes) and the version (25), then one record per person: last name (25), first name
// (25), the scrambled password (8) and the file identifier of the person's requirement file
// (8), each closed by carriage return and line feed. Owns the layout, the header rules, the
// identifiers and reading and appending persons.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "records/record_io.h"
#include "records/version.h"

namespace nutra::records {

inline constexpr int kPersonnelRecordLength = 68;
inline constexpr const char* kPersonnelFileName = "DIETPRS.PRS";
inline constexpr size_t kPersonNameWidth = 25;
inline constexpr size_t kPersonPasswordWidth = 8;
inline constexpr size_t kPersonFileIdWidth = 8;
// Identifiers hold four characters and the record number in 8 places.
inline constexpr int kLastPersonRecord = 9999;

struct Person {
  std::string lastName;   // 25 characters as stored
  std::string firstName;  // 25
  std::string password;   // 8, scrambled
  std::string fileId;     // 8
};
Person DecodePerson(std::string_view record);
std::string EncodePerson(const Person& p);

// The last record in use and the version, 25 characters as stored.
using PersonnelHeader = CountHeader;
PersonnelHeader DecodePersonnelHeader(std::string_view record);
// A personnel file's header: the last record, a version text (a new file: the suite's), blanks.
std::string EncodePersonnelHeader(int lastRecord, std::string_view version = kSuiteVersion);
// The stored header with its count set to lastRecord; the version and the rest are kept.
std::string PersonnelHeaderWithLast(std::string_view header, int lastRecord);
// The persons a header's count lets be read: records 2 to bounds.usable. bounds.matches() is
// false for a count that is no record of the file.
RecordBounds PersonnelBounds(double claimedLast, long recordsHeld);

// The first four characters of the 25-character last name and the digits of the record
// number, blank-padded or cut to 8 characters.
std::string PersonFileId(std::string_view lastName, int recordNumber);
// The part of the identifier taken from the last name (its first four characters, blank-padded).
std::string FileIdLetters(std::string_view lastName);

// Reads the header of the personnel file open in the slot (headerRead false for an empty file).
Status ReadPersonnelHeader(FileSystem& files, int slot, PersonnelHeader& out, bool& headerRead);
// Person record n (2 to the last); a record not wholly in the file is kPastEnd.
Status ReadPerson(FileSystem& files, int slot, int record, Person& out);
// Writes the person as record last + 1, then the header counting it (read again first; every
// other byte of it is kept), under the file's lock. When the header no longer counts last
// (another program added or changed a person) nothing is written and the result is kChanged:
// the person's identifier (made from the record number) is then made again from the new last.
Status AppendPerson(FileSystem& files, int slot, int last, const Person& person);
// Adding a person with their requirement file, under one hold of the personnel file's lock:
// prepare checks the file again, sets the last record in use and the person to add (their
// identifier made from the record they get) and makes their requirement file; only when it
// says so is the person appended (AppendPerson).
struct PersonAdd {
  Status result;          // a failure of the lock or of the append
  bool prepared = false;  // prepare said so
  bool appended() const { return prepared && result.ok(); }
};
PersonAdd AddPersonWith(FileSystem& files, int slot,
                        const std::function<bool(int& last, Person& person)>& prepare);

}  // namespace nutra::records
