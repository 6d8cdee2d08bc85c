// The persons of the household as every program and the tool read and admit them: the
// personnel file read once into a typed result (what was found, how far it could be read, the
// persons), DIETLOG's list of persons made from it, whether a person is protected by a
// password, and the one rule of which typed password opens a protected person.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "records/personnel_file.h"
#include "records/record_io.h"

namespace nutra {

// One person of the personnel file as stored.
struct PersonRecord {
  int record = 0;  // the record number, as NEEDCALC and the tool list it
  records::Person person;
};

// The personnel file as read: each step that could fail, then every person its header's count
// lets be read, in record order, up to the first record that could not be read.
struct PersonnelRead {
  Status open;              // the file could not be opened (nothing else read)
  Status header;            // reading the header
  bool headerRead = false;  // false for an empty file
  records::PersonnelHeader headerFields;
  records::RecordBounds bounds;
  std::vector<PersonRecord> persons;
  Status personFailure;  // the read that ended the list early (ok when none)
  bool opened() const { return open.ok(); }
  // The header was read and is of this version.
  bool compatible() const { return header.ok() && headerRead && headerFields.compatible(); }
};
// Reads the personnel file at dosPath (opened in the slot and closed again).
PersonnelRead ReadPersonnel(FileSystem& fs, int slot, std::string_view dosPath);

// A person as DIETLOG lists and opens them.
struct PersonEntry {
  int record = 0;         // the person's record number in the personnel file
  std::string lastName;   // trailing blanks removed
  std::string firstName;  // trailing blanks removed
  std::string password;   // 8 characters, scrambled as stored
  std::string fileId;     // 8 characters as stored
};

struct PersonList {
  // kMissing (no personnel file), a fault (it could not be opened), kDamaged, kOtherVersion.
  Status status;
  std::vector<PersonEntry> persons;
};
// The persons of the person directory's personnel file. A damaged count still lists the persons
// that can be read (the list is then ok when it holds any).
PersonList ReadPersons(FileSystem& fs, int slot, std::string_view personDir);

// The person's stored (scrambled) password is not all blanks.
bool HasPassword(std::string_view storedPassword);
// The person's own password or the suite's master password (unless that is blank) opens the
// person. Typed letters count in any case; a text longer than a password opens nothing.
bool PasswordOpens(std::string_view storedPassword, std::string_view typed,
                   std::string_view masterPassword);

}  // namespace nutra
