// A person's requirement file (<identifier>.PRS in the person data directory): 372 records of
// 40 bytes, each twenty 2-byte fields. Records 1 to 366 are the day records of the suite's
// other programs, 367 the person's own (manual) values, 368 the working figures, 369 and 370
// the questionnaire's answers, 371 the allowances, 372 the version text. A field holds a
// signed 16-bit integer (low byte first) or two characters. Owns the layout, the version rule
// of this file, the file name of an identifier and the file's read and write operations.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "records/file_names.h"
#include "records/record_io.h"
#include "records/version.h"

namespace nutra::records {

inline constexpr int kRequirementRecordLength = 40;
inline constexpr int kRequirementRecords = 372;
inline constexpr int kRequirementFields = 20;
inline constexpr int kFirstDayRecord = 1;
inline constexpr int kLastDayRecord = 366;
inline constexpr int kManualRecord = 367;
inline constexpr int kFiguresRecord = 368;
inline constexpr int kAnswersRecord = 369;
inline constexpr int kLastAnswersRecord = 370;
inline constexpr int kAllowanceRecord = 371;
inline constexpr int kVersionRecord = 372;
// The working figures' fields in record 368.
inline constexpr int kFiguresWeightField = 3;
inline constexpr int kFiguresBasalField = 4;  // 100 x the basal rate per minute

// Field codings.
std::string EncodeInt16(int value);                // value in -32768..32767, low byte first
int DecodeInt16(std::string_view twoBytes);        // signed; 0 for fewer than two bytes
std::string TwoCharacters(std::string_view text);  // the first two, blank-padded

// One 40-byte record; a new one holds zeros. Fields are numbered 1 to 20; a field number
// outside them reads as zeros and is not written.
class RequirementRecord {
 public:
  RequirementRecord();
  // A record as read (cut or zero-padded to 40 bytes).
  static RequirementRecord FromBytes(std::string_view bytes);
  const std::string& bytes() const { return bytes_; }

  std::string Field(int field) const;  // the two bytes
  void SetField(int field, std::string_view twoBytes);
  int Int(int field) const;
  void SetInt(int field, int value);
  bool IsZero(int field) const;  // both bytes 0

 private:
  std::string bytes_;
};

// The version record: a version text (a new file's: the suite's), blank-padded.
std::string RequirementVersionRecord(std::string_view version = kSuiteVersion);
// The version record is this suite's: its first 9 characters are those of the version text.
bool RequirementVersionMatches(std::string_view versionRecord);

// The identifier without its trailing blanks, and ".PRS".
std::string RequirementFileName(std::string_view fileId);

// The operations on a requirement file open in a slot.
// A new file's first record (blanks), written when the file is created.
Status StartRequirementFile(FileSystem& files, int slot);
// Records 1 to 369 with zeros, in order, then the version record.
Status InitRequirementFile(FileSystem& files, int slot);
// Reads record n (1 to 372); a record not wholly in the file is kPastEnd, a number outside
// the file's records too.
Status ReadRequirementRecord(FileSystem& files, int slot, int record, RequirementRecord& out);
// Writes record n (1 to 372); a number outside the file's records is kPastEnd.
Status WriteRequirementRecord(FileSystem& files, int slot, int record,
                              const RequirementRecord& rec);
// A day record (1 to 366), as the diary keeps them.
Status ReadDayRecord(FileSystem& files, int slot, int day, RequirementRecord& out);
Status WriteDayRecord(FileSystem& files, int slot, int day, const RequirementRecord& rec);

// The records NEEDCALC keeps of a person.
struct RequirementSet {
  RequirementRecord manual;       // 367
  RequirementRecord figures;      // 368
  RequirementRecord answers;      // 369
  RequirementRecord lastAnswers;  // 370
  RequirementRecord allowance;    // 371
};
// Reads the five records; a record not in the file reads as zeros.
Status ReadRequirementSet(FileSystem& files, int slot, RequirementSet& out);
// Writes them in the order 367, 368, 371, 369, 370, under the file's lock.
Status WriteRequirementSet(FileSystem& files, int slot, const RequirementSet& set);

// Saving a person's requirements, under one hold of the file's lock: the version record and
// record 368 are read first (a file cut short or of another version is never written:
// kOtherVersion), then fill codes the new values into the set (record 368 as read in it; false:
// nothing is written, kInvalid), then the set is written.
struct RequirementSetUpdate {
  Status result;            // those, or a fault of the lock, a read or the write
  bool readFailed = false;  // the fault was a read
};
RequirementSetUpdate UpdateRequirementSet(FileSystem& files, int slot,
                                          const std::function<bool(RequirementSet&)>& fill);

}  // namespace nutra::records
