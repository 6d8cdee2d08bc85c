// NEEDCALC's use of the personnel file DIETPRS.PRS (its layout is the records layer's):
// opening and checking the file, the default person at start-up, choosing a person (with the
// password check) and adding a person with the person's requirement file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "installation/persons.h"
#include "needcalc/needcalc_state.h"
#include "records/personnel_file.h"

namespace nutra {

using records::kLastPersonRecord;
using records::kPersonnelFileName;
using records::kPersonnelRecordLength;

// The personnel file as NEEDCALC works with it, read once: found at all, valid (a compatible
// version whose count lies within the records the file holds), its last record and, when
// valid, its persons in record order.
struct Personnel {
  bool found = false;
  bool valid = false;
  int lastRecord = 0;
  std::vector<PersonRecord> persons;
  // Person record r, or none.
  const records::Person* Find(int record) const;
};
// Reads the personnel file (after "Unable to open personnel file. Aborting" when it is not
// found); a failed read ends the program with the failure report.
Personnel ReadPersonnelFile(CommonRunState& c);
// The persons of the file listed (a key after every 20) and the question who to work, asked
// again until the answer is 0 (0 is returned) or a person's record number (returned).
int ChoosePerson(CommonRunState& c, const Personnel& file);
void FindDefaultPerson(NeedcalcRunState& s);
void SelectPerson(NeedcalcRunState& s);  // menu choice 1
void AddPerson(NeedcalcRunState& s);     // menu choice 2

}  // namespace nutra
