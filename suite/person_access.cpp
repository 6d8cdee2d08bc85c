#include "suite/person_access.h"

#include <cctype>
#include <istream>

#include "base/cp437_text.h"
#include "base/text.h"
#include "platform/cp437.h"
#include "suite/message_text.h"

namespace nutra::suite {
namespace {

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The person the option names: a number, an identifier, "FIRST LAST"; "" for the default.
bool ChoosePerson(Installation& inst, const std::string& wanted, PersonRecord& out,
                  std::string& why) {
  std::vector<PersonRecord> persons;
  if (!ReadPersons(inst, persons, why)) return false;
  const PersonRecord* found = nullptr;
  std::string key = Upper(Utf8ToCp437(wanted).bytes);
  for (const PersonRecord& e : persons) {
    PersonName n = NameOf(e);
    bool match = wanted.empty() ? e.person.fileId == inst.config.defaultPersonId()
                 : AllDigits(wanted)
                     ? std::to_string(e.record) == wanted
                     : Upper(n.fileId) == key || Upper(n.firstName + " " + n.lastName) == key;
    if (match) found = &e;  // the last one wins, as at NEEDCALC's start
  }
  if (found) {
    out = *found;
    return true;
  }
  why = wanted.empty() ? "no person given, and the installation has no default person"
                       : "no person " + Quoted(wanted);
  why += " (see 'nutralog persons')";
  return false;
}

// A protected person's data needs the person's password or the suite's master password,
// given as the first line of standard input.
bool PasswordAccepted(const Installation& inst, const PersonRecord& p, const PersonOptions& o,
                      ToolStreams io, std::string& why) {
  if (!HasPassword(p.person.password)) return true;
  std::string who = Cp437ToUtf8(TrimRight(p.person.firstName) + " " + TrimRight(p.person.lastName));
  if (!o.passwordFromStdin) {
    why = who + "'s data is protected by a password: give it with --password-stdin";
    return false;
  }
  std::string line;
  std::getline(io.in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty()) {
    why = "no password given (--password-stdin reads it from the first line of standard input)";
    return false;
  }
  const Cp437Text typed = Utf8ToCp437(line);  // the suite's bytes, as a typed password is
  if (PasswordOpens(p.person.password, typed.ok ? typed.bytes : line, inst.config.masterPassword()))
    return true;
  why = "wrong password for " + who;
  return false;
}

}  // namespace

PersonName NameOf(const PersonRecord& e) {
  return PersonName{e.record, TrimRight(e.person.fileId), TrimRight(e.person.firstName),
                    TrimRight(e.person.lastName)};
}

// The installation opened and the person chosen and admitted.
bool OpenPerson(const PersonOptions& o, ToolStreams io, Installation& inst, PersonRecord& person,
                std::string& why) {
  return OpenInstallation(inst, why) && ChoosePerson(inst, o.person, person, why) &&
         PasswordAccepted(inst, person, o, io, why);
}

bool ReadDayRange(const std::string& from, const std::string& to, DayRange& range,
                  std::string& why) {
  // The same rule as DIETLOG's G: ISO or the month first, with the year (the tool has no
  // year of a day on screen to take).
  if (!from.empty() && !ParseDate(from, 0, range.from))
    why = "--from " + Piece(from) + " is not a date (YYYY-MM-DD or MM-DD-YYYY)";
  else if (!to.empty() && !ParseDate(to, 0, range.to))
    why = "--to " + Piece(to) + " is not a date (YYYY-MM-DD or MM-DD-YYYY)";
  else if (range.to < range.from)
    why = "--from " + from + " is after --to " + to;
  return why.empty();
}

}  // namespace nutra::suite
