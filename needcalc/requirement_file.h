// NEEDCALC's use of a person's requirement file (its layout is the records layer's): how the
// answers and figures are coded into its fields, its creation for a new person, reading it
// and saving into it.
#pragma once

#include <string>
#include <string_view>

#include "needcalc/needcalc_state.h"
#include "records/record_io.h"
#include "records/requirement_file.h"

namespace nutra {

using records::DecodeInt16;
using records::EncodeInt16;
using records::IsFileNameSafe;
using records::RequirementFileName;

// The integer a number text is stored as: its value rounded to the nearest whole number,
// halves to the even neighbour. False when that integer does not fit 16 bits.
bool StoredInteger(std::string_view numberText, int& out);
bool StoredInteger(double value, int& out);

// Finds the person's requirement file (with the missing-file dialogue) and opens it as file
// number 1; the handle holds nothing when it is not there or the user gave it up.
records::RecordFile OpenRequirementFile(CommonRunState& c, std::string_view fileId);
// Creates the file (an existing one is reused) with record 1 of blanks, and closes it.
void CreateRequirementFile(CommonRunState& c, std::string_view fileId);
// Writes records 1 to 369 with zeros and the version record; false when the file is missing.
bool InitRequirementFile(CommonRunState& c, std::string_view fileId);
// True when a file of this name exists, is complete and holds another version's text: it is
// not ours to overwrite.
bool IsForeignRequirementFile(CommonRunState& c, std::string_view fileId);

// What a person's requirement file holds in memory: the questionnaire's answers, both columns
// of the requirement table and the basal rate per minute of the last calculation.
struct PersonRequirements {
  QuestionTable& answers;
  RequirementTable& requirements;
  float& basalPerMinute;
};
// Reads the person's file into the answers, both columns and the basal rate per minute. A file
// that cannot be used makes nobody current (the person's last name says why when it is damaged
// or of another version); false when it could not be found at all: the person is not ready.
bool ReadRequirements(CommonRunState& c, CurrentPersonRecord& person,
                      const PersonRequirements& into);

enum class SaveOutcome { kSaved, kFileMissing, kRefused };
// Saves into the person's file (fileId). Every value is checked before anything is written; a
// value that does not fit 16 bits refuses the save with a message naming it. The unsaved mark
// is cleared by a save and by a missing file, kept by a damaged file, set by a refused value.
SaveOutcome SaveRequirementsWithOutcome(CommonRunState& c, std::string_view fileId,
                                        const PersonRequirements& from, bool& unsaved);
// Every value can be saved; otherwise false after the same refusal as a save shows. Nothing is
// read or written.
bool RequirementsCanBeStored(CommonRunState& c, const PersonRequirements& from);
// The run's tables, as the menu's doors hand them over.
PersonRequirements RequirementsOf(NeedcalcRunState& s);
// Menu choice 5: the current person's tables saved.
void SaveRequirements(NeedcalcRunState& s);

}  // namespace nutra
