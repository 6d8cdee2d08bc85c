// The personnel file DIETPRS.PRS: 68-byte records, a header counting the persons and holding
// the version, then one record per person. Owns the record layout, opening and checking the
// file, the default person at start-up, choosing a person (with the password check) and adding
// a person with the person's requirement file.
#pragma once

#include <string>
#include <string_view>

#include "needcalc/needcalc_state.h"

namespace nutra {

inline constexpr int kPersonnelRecordLength = 68;
inline constexpr const char* kPersonnelFileName = "DIETPRS.PRS";
// Identifiers are four characters and the record number in 8 places.
inline constexpr int kLastPersonRecord = 9999;

struct PersonRecord {
  std::string lastName;   // 25 characters
  std::string firstName;  // 25 characters
  std::string password;   // 8 characters, scrambled
  std::string fileId;     // 8 characters
};

PersonRecord DecodePersonRecord(std::string_view record);
std::string EncodePersonRecord(const PersonRecord& p);
// The header with field 1 set to the number text of lastRecord; the rest of the old header
// (version and the fields NEEDCALC does not use) is kept.
std::string PersonnelHeader(int lastRecord, std::string_view oldHeader);
// The first four characters of the 25-character last name and the digits of the record
// number, blank-padded or cut to 8 characters.
std::string PersonFileId(std::string_view lastName, int recordNumber);

// Opens the file as file number 1 and checks its header: s.personnelFound, s.personnelValid
// ("Y" for a compatible version whose count lies within the records the file holds) and
// s.lastRecord.
void OpenPersonnelFile(NeedcalcRunState& s);
void FindDefaultPerson(NeedcalcRunState& s);
void SelectPerson(NeedcalcRunState& s);  // menu choice 1
void AddPerson(NeedcalcRunState& s);     // menu choice 2

}  // namespace nutra
