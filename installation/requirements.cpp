/*
 * Reads a requirement file in two layers. The first opens it, counts its records, checks the
 * version record and only then reads the requirement records, keeping a status for each step. The
 * second turns those statuses into one result and the stored text answers into typed values. The
 * file name and the check of an identifier stand apart from the reading.
 */
#include "installation/requirements.h"

#include "base/text.h"
#include "records/file_names.h"

namespace nutra {

RequirementFileRead ReadRequirementFile(FileSystem& fs, int slot, std::string_view dosPath) {
  RequirementFileRead r;
  const records::RecordFile file(fs, slot, dosPath, records::kRequirementRecordLength,
                                 OpenMode::kExisting);
  r.open = file.status();
  if (!r.opened()) return r;
  r.records = fs.RecordCount(slot);
  records::RequirementRecord version;
  r.version = records::ReadRequirementRecord(fs, slot, records::kVersionRecord, version);
  // The version bytes are compared only after a good read. On a mismatch the set is never read, so
  // `set` and `values` keep their initial state and must not be relied on.
  r.versionMatches = r.version.ok() && records::RequirementVersionMatches(version.bytes());
  if (r.versionMatches) r.set = records::ReadRequirementSet(fs, slot, r.values);
  return r;
}

Status ReadSavedRequirements(FileSystem& fs, int slot, std::string_view dosPath,
                             SavedRequirements& out) {
  const RequirementFileRead read = ReadRequirementFile(fs, slot, dosPath);
  if (read.open.fault() == FileError::kNotFound) return Status::Missing();
  if (!read.opened()) return read.open;
  // The record count is judged before the version, so a file cut short counts as damaged whatever
  // version it carries.
  if (read.records < records::kRequirementRecords || !read.version.ok())
    return Status::Damaged("it does not hold all its records");
  // This has to come before the check of `read.set`, which says nothing when the version did not
  // match.
  if (!read.versionMatches) return Status::OtherVersion({}, records::kVersionRecord);
  if (!read.set.ok()) return Status::Damaged("its requirement records cannot be read");
  const records::RequirementSet& set = read.values;
  // Filled aside and copied to `out` only at the end, so a failure leaves the caller's values
  // untouched.
  SavedRequirements r;
  for (int i = 1; i <= records::kRequirementFields; ++i) {
    r.manual[static_cast<size_t>(i)] = set.manual.Int(i);
    r.allowance[static_cast<size_t>(i)] = set.allowance.Int(i);
  }
  // Answers: 1 the sex (two characters), 5 the age, 9 the metric answer.
  r.sex = Upper(set.answers.Field(1).substr(0, 1)) == "F" ? 'F' : 'M';
  r.age = set.answers.Int(5);
  // Only the first character counts, in either case: "yes" gives true, while "N", a blank or an
  // empty answer gives false.
  r.metric = Upper(set.answers.Field(9).substr(0, 1)) == "Y";
  // 2 the frame, 3 the height, 4 the weight, 6 the salt and 7 the exercise answer.
  const std::string frame = Upper(set.answers.Field(2).substr(0, 1));
  // Any letter but S, M or L becomes a blank, so callers must expect four values.
  r.frame = frame == "S" || frame == "L" || frame == "M" ? frame[0] : ' ';
  r.height = set.answers.Int(3);
  r.weight = set.answers.Int(4);
  r.saltsFood = Upper(set.answers.Field(6).substr(0, 1)) == "Y";
  r.exercises = Upper(set.answers.Field(7).substr(0, 1)) == "Y";
  out = r;
  return Status{};
}

std::string RequirementFileName(const PersonEntry& p) {
  return records::RequirementFileName(p.fileId);
}

bool FileIdIsSafe(std::string_view fileId) {
  // Stored identifiers are padded with blanks, so "SMIT2   " is judged as "SMIT2"; one of blanks
  // alone is refused.
  return !TrimRight(fileId).empty() && records::IsFileNameSafe(TrimRight(fileId));
}

}  // namespace nutra
