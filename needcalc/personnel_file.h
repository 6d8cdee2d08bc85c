// NEEDCALC's use of the personnel file DIETPRS.PRS (its layout is the records layer's):
// opening and checking the file, the default person at start-up, choosing a person (with the
// password check) and adding a person with the person's requirement file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "installation/persons.h"
#include "needcalc/needcalc_state.h"
#include "needcalc/questionnaire.h"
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

// What choosing or adding a person changes: the current person, and the questionnaire's work
// (the answers, the requirement table and figures, the unsaved mark) the person's file is read
// into or made from.
struct PersonWork {
  CurrentPersonRecord& person;
  QuestionnaireWork tables;
};
PersonWork PersonWorkOf(NeedcalcRunState& s);
// The installation's default person made current (after the person's password) and the
// person's file read; ready is cleared when that file is not found. The default person's
// record, or 0 when there is none.
int FindDefaultPerson(CommonRunState& c, const PersonWork& w, bool& ready);
// Menu choice 1: a person chosen from the list made current, the file read as above.
void SelectPerson(CommonRunState& c, const PersonWork& w, bool& ready);
// Menu choice 2: the new person asked for, the questionnaire answered, the person's files made
// and the person listed; a person refused gives back the person and the tables as they were.
void AddPerson(CommonRunState& c, const PersonWork& w);
// The menu's doors.
void SelectPerson(NeedcalcRunState& s);
void AddPerson(NeedcalcRunState& s);

}  // namespace nutra
