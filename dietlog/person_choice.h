// Making a person current for the diary: the installation's default person at start, the
// numbered person list on request, the password question (the person's own or the master
// password, typed as "*"), and opening the person: the saved requirements, the diary, and the
// day records brought in line with the diary.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "dietlog/dietlog_state.h"

namespace nutra {

// At start: the default person when the installation names one that is in the personnel
// file, else the person list.
void ChooseStartPerson(DietlogRunState& s);
// The person list; true when a person was opened, false when 0 or Escape kept the person.
bool ChoosePerson(DietlogRunState& s);

// A person opened for the diary: their requirements and needs, their diary, the day records'
// reference date, and the message on the day records brought in line.
struct OpenedPerson {
  CurrentDiaryPerson person;
  Diary diary;
  CalendarDate reference;
  DayMessage message;
};
// The person's requirements, diary and day records; false (after a message and a key) when
// the person cannot be logged for.
bool OpenPerson(CommonRunState& c, const CalendarDate& today, const PersonEntry& p,
                OpenedPerson& out);

// The first person of the page after N (next) or P from the page beginning at `first`.
int TurnPersonPage(int first, int persons, bool next);
// The person list's pages until a listed number is given (its person) or 0, Enter or Escape
// (none); first: the first person of the page shown, kept between calls.
std::optional<PersonEntry> AskPersonNumber(CommonRunState& c, const PersonList& list, int& first);

// True for a person without a password or whose password was given in this run (`given`
// holds their file identifiers); else asks for it (the person's own or the master password)
// and, refused, says so after a key.
bool PasswordGivenOnce(CommonRunState& c, std::set<std::string>& given, const PersonEntry& p);
// A text typed with every character shown as "*"; Enter or Escape ends it, and F1 too when
// helpAsked is given (set then, the text empty).
std::string MaskedEntry(CommonRunState& c, int row, int col, int width, bool* helpAsked = nullptr);

}  // namespace nutra
