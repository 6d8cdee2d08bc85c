// NEEDCALC's use of the personnel file DIETPRS.PRS (its layout is the records layer's):
// opening and checking the file, the default person at start-up, choosing a person (with the
// password check) and adding a person with the person's requirement file.
#pragma once

#include <string>
#include <string_view>

#include "needcalc/needcalc_state.h"
#include "records/personnel_file.h"

namespace nutra {

using records::kLastPersonRecord;
using records::kPersonnelFileName;
using records::kPersonnelRecordLength;

// Opens the file as file number 1 and checks its header: s.personnelFound, s.personnelValid
// (a compatible version whose count lies within the records the file holds) and s.lastRecord.
void OpenPersonnelFile(NeedcalcRunState& s);
void FindDefaultPerson(NeedcalcRunState& s);
void SelectPerson(NeedcalcRunState& s);  // menu choice 1
void AddPerson(NeedcalcRunState& s);     // menu choice 2

}  // namespace nutra
