// Making a person current for the diary: the installation's default person at start, the
// numbered person list on request, the password question (the person's own or the master
// password, typed as "*"), and opening the person: the saved requirements, the diary, and the
// day records brought in line with the diary.
#pragma once

#include "dietlog/dietlog_state.h"

namespace nutra {

// At start: the default person when the installation names one that is in the personnel
// file, else the person list.
void ChooseStartPerson(DietlogRunState& s);
// The person list; true when a person was opened, false when 0 or Escape kept the person.
bool ChoosePerson(DietlogRunState& s);
// The person's requirements, diary and day records; false (after a message and a key) when
// the person cannot be logged for.
bool OpenPerson(DietlogRunState& s, const PersonEntry& p);
// A text typed with every character shown as "*"; Enter or Escape ends it, and F1 too when
// helpAsked is given (set then, the text empty).
std::string MaskedEntry(DietlogRunState& s, int row, int col, int width, bool* helpAsked = nullptr);

}  // namespace nutra
