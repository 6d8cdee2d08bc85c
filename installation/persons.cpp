/*
 * Reads the personnel file into typed results, reduces them to a list with one status for display,
 * and checks passwords. ReadPersonnel keeps the outcome of each step; ReadPersons turns those
 * outcomes into a single status. Passwords are compared in their scrambled, fixed-width form, and
 * a field of blanks means that none is set.
 */
#include "installation/persons.h"

#include <string>
#include <utility>

#include "base/text.h"
#include "records/config_file.h"
#include "records/fixed_text.h"
#include "records/personnel_file.h"

namespace nutra {
namespace {

const std::string kBlank(records::kPersonPasswordWidth, ' ');

}  // namespace

PersonnelRead ReadPersonnel(FileSystem& fs, int slot, std::string_view dosPath) {
  PersonnelRead r;
  const records::RecordFile file(fs, slot, dosPath, records::kPersonnelRecordLength,
                                 OpenMode::kExisting);
  r.open = file.status();
  if (!r.opened()) return r;
  r.header = records::ReadPersonnelHeader(fs, slot, r.headerFields, r.headerRead);
  // RecordCount asks about the slot, so the file must still be open here.
  r.bounds = records::PersonnelBounds(r.headerFields.claimedLast, fs.RecordCount(slot));
  if (r.compatible()) {
    // Persons start at record 2, and usable is the last record that may be read: a value of 5
    // gives at most four persons.
    for (int n = 2; n <= r.bounds.usable; ++n) {
      PersonRecord p{n, {}};
      r.personFailure = records::ReadPerson(fs, slot, n, p.person);
      // Reading stops at the first failure; the persons before it are kept, with the reason in
      // personFailure.
      if (!r.personFailure.ok()) break;
      r.persons.push_back(std::move(p));
    }
  }
  return r;
}

PersonList ReadPersons(FileSystem& fs, int slot, std::string_view personDir) {
  const PersonnelRead read =
      ReadPersonnel(fs, slot, std::string(personDir) + records::kPersonnelFileName);
  PersonList list;
  if (!read.opened()) {
    list.status = read.open.fault() == FileError::kNotFound ? Status::Missing() : read.open;
    return list;
  }
  if (!read.header.ok() || !read.headerRead) {
    list.status = Status::Damaged("its header cannot be read", 1);
  } else if (!read.headerFields.compatible()) {
    list.status = Status::OtherVersion(read.headerFields.version, 1);
  } else {
    if (!read.bounds.matches())
      list.status = Status::Damaged("its header counts records the file does not hold", 1);
    for (const PersonRecord& p : read.persons)
      list.persons.push_back(PersonEntry{p.record, TrimRight(p.person.lastName),
                                         TrimRight(p.person.firstName), p.person.password,
                                         p.person.fileId});
    // One readable person is enough to clear a count mismatch, so the damage is reported only when
    // the list would be empty.
    if (!list.persons.empty()) list.status = Status{};
  }
  return list;
}

bool HasPassword(std::string_view storedPassword) {
  return storedPassword != records::ScramblePassword(kBlank);
}

bool PasswordOpens(std::string_view storedPassword, std::string_view typed,
                   std::string_view masterPassword) {
  if (typed.size() > records::kPersonPasswordWidth) return false;
  // Upper-casing makes the typed case irrelevant, and the fixed width makes an empty entry equal
  // to the blank field, so it opens a person without a password.
  const std::string entry = records::FixedWidth(Upper(typed), records::kPersonPasswordWidth);
  if (records::ScramblePassword(entry) == storedPassword) return true;
  const std::string master = records::FixedWidth(masterPassword, records::kPersonPasswordWidth);
  // A blank master password matches nothing; without this test an empty entry would open every
  // person when no master is set.
  return master != kBlank && entry == master;
}

}  // namespace nutra
