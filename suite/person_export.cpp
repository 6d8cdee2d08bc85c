/*
 * Lists an installation's persons and writes one person's diary or daily requirements as CSV or
 * JSON. Both exports admit the person through OpenPerson before reading that person's files, and
 * refuse an output path among the installation's data files before writing. The person's files
 * take turns in kDataSlot, so the diary is opened only after the needs have been read. The diary
 * table is written while its entries are read again, whereas the requirements are built whole in
 * memory first.
 */
#include "suite/person_export.h"

#include <cctype>
#include <cstdio>
#include <istream>
#include <ostream>

#include "base/cp437_text.h"
#include "base/text.h"
#include "installation/person_needs.h"
#include "installation/persons.h"
#include "installation/requirements.h"
#include "installation/vitamin_a_companions.h"
#include "nutrition/allowances.h"
#include "nutrition/person_needs.h"
#include "platform/cp437.h"
#include "records/fixed_text.h"
#include "records/person_settings_file.h"
#include "records/requirement_file.h"
#include "suite/message_text.h"
#include "suite/person_access.h"
#include "suite/person_tables.h"
#include "suite/tool_installation.h"
#include "suite/tool_output.h"

namespace nutra::suite {

// Asks for no password and only marks the persons who have one. An installation without persons is
// no failure: standard output stays empty and the status is kOk.
ExitStatus ListPersons(const PersonsOptions& options, ToolStreams io) {
  Installation inst(options.installation);
  std::vector<PersonRecord> persons;
  std::string why;
  if (!OpenInstallation(inst, why) || !ReadPersons(inst, persons, why))
    return Fail(io, "persons", why);
  if (persons.empty())  // said where a script reading the list does not see it
    io.err << "nutralog: persons: the installation has no persons yet (NEEDCALC's choice 2 "
              "adds them)\n";
  for (const PersonRecord& e : persons) {
    PersonName n = NameOf(e);
    // Room for any int: at most 11 characters and the closing null, 12 of the 16 bytes.
    char number[16];
    std::snprintf(number, sizeof number, "%4d", e.record);
    // The identifier is fitted to 8 while each character is still one byte; in UTF-8 an é takes
    // two. Every record with the default identifier is marked (default), though ChoosePerson takes
    // the last of them.
    io.out << number << "  " << Cp437ToUtf8(records::FixedWidth(n.fileId, 8)) << "  "
           << Cp437ToUtf8(n.firstName + " " + n.lastName)
           << (HasPassword(e.person.password) ? "  (password)" : "")
           << (e.person.fileId == inst.config.defaultPersonId() ? "  (default)" : "") << "\n";
  }
  return ExitStatus::kOk;
}

namespace {

// What the export measures the person's days with: the needs in force on each day (from the
// requirement file and the diary settings, read here, before the diary is opened in the data
// slot) and each item's vitamin A companion record (cache must outlive the result).
DiaryMeasures MeasuresOf(Installation& inst, const PersonRecord& person,
                         VitaminACompanionCache& cache) {
  SavedRequirements saved;
  const bool haveRequirements =
      ReadSavedRequirements(inst.files, kDataSlot,
                            PersonPath(inst, records::RequirementFileName(person.person.fileId)),
                            saved)
          .ok();
  records::PersonSettings settings;
  (void)records::LoadPersonSettings(
      inst.files, kDataSlot, PersonPath(inst, records::SettingsFileName(person.person.fileId)),
      settings);
  DiaryMeasures m;
  // With neither a requirement file nor a settings history, needsOn stays unset. The lambda holds
  // copies because the locals end with this function, and CurrentNeeds is worked out once, not for
  // each day.
  if (haveRequirements || !settings.history.empty())
    m.needsOn = [settings, current = CurrentNeeds(saved, settings)](
                    const CalendarDate& day) -> std::optional<nutrition::PersonNeeds> {
      return NeedsInForceOn(settings, current, day);
    };
  // A slot of its own, because companions are looked up while the diary is open in kDataSlot.
  m.companions = CompanionLookupOf(inst.files, kCompanionSlot, inst.foodDir, cache);
  return m;
}

}  // namespace

ExitStatus ExportDiary(const ExportDiaryOptions& options, ToolStreams io) {
  const char* command = "export-diary";
  DayRange range;
  std::string why;
  // Judged before anything is opened, and as a usage error; the failures further down go through
  // Fail.
  if (!ReadDayRange(options.from, options.to, range, why)) return UsageError(io, command, why);
  Installation inst(options.target.installation);
  PersonRecord person;
  if (!OpenPerson(options.person, io, inst, person, why)) return Fail(io, command, why);
  PersonName name = NameOf(person);
  // The identifier becomes part of file names, so it is checked before a path is built from it.
  if (!records::IsFileNameSafe(name.fileId))
    return Fail(io, command,
                "the identifier \"" + Cp437ToUtf8(name.fileId) + "\" cannot name a file");
  std::string path = PersonPath(inst, DiaryFileName(person.person.fileId));
  // Closes the slot before reporting, so the caller only returns the result. The fault's general
  // words stand in for an empty message.
  auto unreadable = [&](const Status& r) {
    inst.files.Close(kDataSlot);
    return Fail(io, command,
                Cp437ToUtf8(path) + " cannot be read: " +
                    (r.message().empty() ? FileErrorWords(r.fault()) : r.message()));
  };
  VitaminACompanionCache companions;
  const DiaryMeasures measures = MeasuresOf(inst, person, companions);
  // Every entry is read and checked first, under the diary's lock, so that a damaged diary
  // gives no part of a table; then the listed entries are read again as the table is written.
  bool exists = false;
  long count = 0;
  DiaryExportOrder order;
  Status r = OpenDiaryToRead(inst.files, kDataSlot, path, exists, count);
  // A person without a diary file is no error: order stays empty and the export has no entries.
  if (r.ok() && exists) r = OrderDiaryExport(inst.files, kDataSlot, count, range, order);
  if (!r.ok()) return unreadable(r);
  // The slot stays open after this, since the writers below read the entries through it again.
  EndLockedDiaryRead(inst.files, kDataSlot);
  // Has to come before out.Open(). An empty output means standard output and needs no check.
  if (!options.target.output.empty() && AmongDataFiles(inst, options.target.output)) {
    inst.files.Close(kDataSlot);
    return Fail(io, command, options.target.output + ": is among the installation's data files");
  }
  TableOutput out(io, command, options.target.output);
  if (!out.Open()) {
    inst.files.Close(kDataSlot);
    return ExitStatus::kFailure;
  }
  r = options.target.format == TableFormat::kJson
          ? WriteDiaryJson(inst.files, kDataSlot, count, name, order, out, measures)
          : WriteDiaryCsv(inst.files, kDataSlot, count, order, out, measures);
  if (!r.ok()) return unreadable(r);
  inst.files.Close(kDataSlot);
  return out.Finish();
}

ExitStatus ExportRequirements(const ExportRequirementsOptions& options, ToolStreams io) {
  const char* command = "export-requirements";
  Installation inst(options.target.installation);
  PersonRecord person;
  std::string why;
  records::RequirementSet set;
  if (!OpenPerson(options.person, io, inst, person, why) ||
      !ReadRequirements(inst, person.person.fileId, set, why))
    return Fail(io, command, why);
  // The exact own values the diary settings keep, read as NEEDCALC and DIETLOG read them.
  records::PersonSettings settings;
  (void)records::LoadPersonSettings(
      inst.files, kDataSlot, PersonPath(inst, records::SettingsFileName(person.person.fileId)),
      settings);
  const double age = records::DecodeInt16(set.answers.Field(5));
  // Anything but F, a blank included, counts as M.
  const char sex = set.answers.Field(1)[0] == 'F' ? 'F' : 'M';
  RequirementColumns columns;
  // Entries count from 1, so element 0 of the columns is left alone. The allowance is set first
  // because SavedManualValue takes it as input.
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
