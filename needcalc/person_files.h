// The person files: the personnel file DIETPRS.PRS (68-byte records: header, then one record
// per person) with the default person, the person list and adding a person; and each person's
// requirement file (372 records of 40 bytes) with its creation, reading and saving.
#pragma once

#include <string>
#include <string_view>

#include "needcalc/needcalc_state.h"

namespace nutra {

inline constexpr int kPersonnelRecordLength = 68;
inline constexpr const char* kPersonnelFileName = "DIETPRS.PRS";
inline constexpr int kRequirementRecordLength = 40;
inline constexpr int kRequirementRecords = 372;

// Personnel file.
void OpenPersonnelFile(NeedcalcRunState& s);  // sets s.personnelValid and s.lastRecord
void FindDefaultPerson(NeedcalcRunState& s);
void SelectPerson(NeedcalcRunState& s);       // menu choice 1
void AddPerson(NeedcalcRunState& s);          // menu choice 2

// Requirement file.
bool OpenRequirementFile(NeedcalcRunState& s, std::string_view fileId);
void CreateRequirementFile(NeedcalcRunState& s, std::string_view fileId);
bool InitRequirementFile(NeedcalcRunState& s, std::string_view fileId);
void ReadRequirements(NeedcalcRunState& s);
void SaveRequirements(NeedcalcRunState& s);   // menu choice 5

}  // namespace nutra
