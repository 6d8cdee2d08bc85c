#include "suite/person_export.h"

#include <cctype>
#include <cstdio>
#include <istream>
#include <ostream>

#include "base/cp437_text.h"
#include "base/text.h"
#include "installation/persons.h"
#include "nutrition/allowances.h"
#include "nutrition/person_needs.h"
#include "platform/cp437.h"
#include "records/fixed_text.h"
#include "records/person_settings_file.h"
#include "records/requirement_file.h"
#include "suite/message_text.h"
#include "suite/person_tables.h"
#include "suite/tool_installation.h"
#include "suite/tool_output.h"

namespace nutra::suite {
namespace {

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

PersonName NameOf(const PersonRecord& e) {
  return PersonName{e.record, TrimRight(e.person.fileId), TrimRight(e.person.firstName),
                    TrimRight(e.person.lastName)};
}

// The person the option names: a number, an identifier, "FIRST LAST"; "" for the default.
bool ChoosePerson(ToolInstallation& inst, const std::string& wanted, PersonRecord& out,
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
bool PasswordAccepted(const ToolInstallation& inst, const PersonRecord& p, const PersonOptions& o,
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

// The installation opened and the person chosen and admitted.
bool OpenPerson(const PersonOptions& o, ToolStreams io, ToolInstallation& inst,
                PersonRecord& person, std::string& why) {
  return OpenInstallation(inst, why) && ChoosePerson(inst, o.person, person, why) &&
         PasswordAccepted(inst, person, o, io, why);
}

bool ReadRange(const ExportDiaryOptions& o, DayRange& range, std::string& why) {
  if (!o.from.empty() && !ParseIsoDate(o.from, range.from))
    why = "--from " + Piece(o.from) + " is not a date YYYY-MM-DD";
  else if (!o.to.empty() && !ParseIsoDate(o.to, range.to))
    why = "--to " + Piece(o.to) + " is not a date YYYY-MM-DD";
  else if (range.to < range.from)
    why = "--from " + o.from + " is after --to " + o.to;
  return why.empty();
}

}  // namespace

ExitStatus ListPersons(const PersonsOptions& options, ToolStreams io) {
  ToolInstallation inst(options.installation);
  std::vector<PersonRecord> persons;
  std::string why;
  if (!OpenInstallation(inst, why) || !ReadPersons(inst, persons, why))
    return Fail(io, "persons", why);
  if (persons.empty())  // said where a script reading the list does not see it
    io.err << "nutralog: persons: the installation has no persons yet (NEEDCALC's choice 2 "
              "adds them)\n";
  for (const PersonRecord& e : persons) {
    PersonName n = NameOf(e);
    char number[16];
    std::snprintf(number, sizeof number, "%4d", e.record);
    io.out << number << "  " << Cp437ToUtf8(records::FixedWidth(n.fileId, 8)) << "  "
           << Cp437ToUtf8(n.firstName + " " + n.lastName)
           << (HasPassword(e.person.password) ? "  (password)" : "")
           << (e.person.fileId == inst.config.defaultPersonId() ? "  (default)" : "") << "\n";
  }
  return ExitStatus::kOk;
}

ExitStatus ExportDiary(const ExportDiaryOptions& options, ToolStreams io) {
  const char* command = "export-diary";
  DayRange range;
  std::string why;
  if (!ReadRange(options, range, why)) return UsageError(io, command, why);
  ToolInstallation inst(options.target.installation);
  PersonRecord person;
  if (!OpenPerson(options.person, io, inst, person, why)) return Fail(io, command, why);
  PersonName name = NameOf(person);
  if (!records::IsFileNameSafe(name.fileId))
    return Fail(io, command,
                "the identifier \"" + Cp437ToUtf8(name.fileId) + "\" cannot name a file");
  Diary diary;
  std::string path = PersonPath(inst, DiaryFileName(person.person.fileId));
  DiaryResult r = LoadDiary(inst.files, kDataSlot, path, name.fileId, diary);
  if (!r.ok())
    return Fail(io, command,
                Cp437ToUtf8(path) +
                    " cannot be read: " + (r.detail.empty() ? FileErrorWords(r.error) : r.detail));
  std::string data = options.target.format == TableFormat::kJson ? DiaryJson(name, diary, range)
                                                                 : DiaryCsv(diary, range);
  if (!options.target.output.empty() && AmongDataFiles(inst, options.target.output))
    return Fail(io, command, options.target.output + ": is among the installation's data files");
  return WriteOutput(io, command, options.target.output, data);
}

ExitStatus ExportRequirements(const ExportRequirementsOptions& options, ToolStreams io) {
  const char* command = "export-requirements";
  ToolInstallation inst(options.target.installation);
  PersonRecord person;
  std::string why;
  records::RequirementSet set;
  if (!OpenPerson(options.person, io, inst, person, why) ||
      !ReadRequirements(inst, person.person.fileId, set, why))
    return Fail(io, command, why);
  // The exact own values the diary settings keep, read as NEEDCALC and DIETLOG read them.
  records::PersonSettings settings;
  (void)records::LoadPersonSettings(
      inst.files, kDataSlot, inst.personDir + records::SettingsFileName(person.person.fileId),
      settings);
  const double age = records::DecodeInt16(set.answers.Field(5));
  const char sex = set.answers.Field(1)[0] == 'F' ? 'F' : 'M';
  RequirementColumns columns;
  for (int i = 1; i <= kRequirementRows; ++i) {
    const size_t at = static_cast<size_t>(i);
    columns.allowance[at] =
        nutrition::SavedAllowanceValue(i, set.allowance.Int(i), AllowanceText(age, sex, i));
    columns.manual[at] = nutrition::SavedManualValue(i, set.manual.Int(i), settings.exact[at],
                                                     columns.allowance[at]);
  }
  // The questionnaire's ninth answer says whether the person answers in metric units.
  columns.metric = set.answers.Field(9)[0] == 'Y';
  std::string data = options.target.format == TableFormat::kJson
                         ? RequirementsJson(NameOf(person), columns)
                         : RequirementsCsv(columns);
  if (!options.target.output.empty() && AmongDataFiles(inst, options.target.output))
    return Fail(io, command, options.target.output + ": is among the installation's data files");
  return WriteOutput(io, command, options.target.output, data);
}

}  // namespace nutra::suite
