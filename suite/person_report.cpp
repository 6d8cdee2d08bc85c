#include "suite/person_report.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "installation/vitamin_a_companions.h"
#include "platform/cp437.h"
#include "suite/message_text.h"
#include "suite/person_access.h"
#include "suite/report_html.h"
#include "suite/tool_output.h"

namespace nutra::suite {
namespace {

constexpr const char* kCommand = "report";

// Letters and digits only, small: "Vit B1", "vit_b1" and "VIT-B1" are alike.
std::string Key(std::string_view name) {
  std::string out;
  for (char c : name)
    if (std::isalnum(static_cast<unsigned char>(c)))
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool ReadNutrients(const std::vector<std::string>& names, std::vector<int>& out, std::string& why) {
  for (const std::string& name : names) {
    int k = 0;
    if (!NutrientOfName(name, k)) {
      why = "no nutrient " + Quoted(name) +
            " (a column of the tables, such as calories_kcal, "
            "sodium_mg or vitamin_c_mg, or its name without the unit)";
      return false;
    }
    if (std::find(out.begin(), out.end(), k) == out.end()) out.push_back(k);
  }
  if (out.empty()) out.push_back(0);  // calories
  return true;
}

CalendarDate Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// The person's saved needs; a person NEEDCALC has not yet worked out is measured against none.
bool ReadNeeds(Installation& inst, const PersonRecord& person, SavedRequirements& saved,
               std::string& why) {
  records::RequirementSet set;
  if (!ReadRequirements(inst, person.person.fileId, set, why)) return false;
  const std::string path = PersonPath(inst, records::RequirementFileName(person.person.fileId));
  if (ReadSavedRequirements(inst.files, kDataSlot, path, saved).ok()) return true;
  why = Cp437ToUtf8(path) + " cannot be read";
  return false;
}

bool ReadDiary(Installation& inst, const PersonRecord& person, Diary& diary, std::string& why) {
  const std::string path = PersonPath(inst, DiaryFileName(person.person.fileId));
  const Status r = LoadDiary(inst.files, kDataSlot, path, NameOf(person).fileId, diary);
  if (r.ok()) return true;
  why = Cp437ToUtf8(path) +
        " cannot be read: " + (r.message().empty() ? FileErrorWords(r.fault()) : r.message());
  return false;
}

// The range asked, its open ends taken from the days the diary holds.
void DaysOfReport(const ReportOptions& o, const DayRange& range, const Diary& diary, long& first,
                  long& last) {
  long logFirst = 0, logLast = 0;
  const bool any = LoggedDays(diary, logFirst, logLast);
  const long today = DaySerial(Today());
  first = !o.from.empty() ? DaySerial(range.from) : any ? logFirst : today;
  last = !o.to.empty() ? DaySerial(range.to) : any ? std::max(logLast, first) : first;
  if (o.to.empty() && last < first) last = first;
}

}  // namespace

bool NutrientOfName(std::string_view name, int& nutrient) {
  const std::string key = Key(name);
  if (key.empty()) return false;
  for (int k = 0; k < kNutrientCount; ++k) {
    const records::NutrientInfo& info = records::InfoOf(records::NutrientAt(k));
    const std::string column(info.column);
    const std::string stem = column.substr(0, column.rfind('_'));
    if (key == Key(column) || key == Key(stem) || key == Key(info.diaryLabel) ||
        key == Key(info.name)) {
      nutrient = k;
      return true;
    }
  }
  return false;
}

ExitStatus WriteReport(const ReportOptions& options, ToolStreams io) {
  DayRange range;
  std::vector<int> nutrients;
  std::string why;
  if (!ReadDayRange(options.from, options.to, range, why) ||
      !ReadNutrients(options.nutrients, nutrients, why))
    return UsageError(io, kCommand, why);
  Installation inst(options.target.installation);
  PersonRecord person;
  if (!OpenPerson(options.person, io, inst, person, why)) return Fail(io, kCommand, why);
  const PersonName name = NameOf(person);
  if (!records::IsFileNameSafe(name.fileId))
    return Fail(io, kCommand,
                "the identifier \"" + Cp437ToUtf8(name.fileId) + "\" cannot name a file");
  SavedRequirements saved;
  Diary diary;
  if (!ReadNeeds(inst, person, saved, why) || !ReadDiary(inst, person, diary, why))
    return Fail(io, kCommand, why);
  ReportPage page;
  page.person = {Cp437ToUtf8(name.firstName + " " + name.lastName), Cp437ToUtf8(name.fileId),
                 name.number, saved.sex, saved.age};
  // The diary settings (life stage, reference, exact own values) as DIETLOG reads them; without
  // them the needs of the requirement file and the person's group.
  records::PersonSettings settings;
  if (!records::LoadPersonSettings(inst.files, kDataSlot,
                                   PersonPath(inst, records::SettingsFileName(name.fileId)),
                                   settings)
           .ok())
    settings = records::PersonSettings{};
  long first = 0, last = 0;
  DaysOfReport(options, range, diary, first, last);
  const long today = DaySerial(Today());
  // Each day against the needs of its time; vitamin A in µg RAE from the foods' companion
  // records where the needs at the range's end measure it so, as DIETLOG's day screen does.
  const NeedsHistory needs(saved, settings, std::min(std::max(first, last), today));
  page.needs = needs.On(std::min(std::max(first, last), today));
  const WeightUnit unit = saved.metric ? WeightUnit::kKilograms : WeightUnit::kPounds;
  // The views' digest of the diary, measuring vitamin A as they do.
  VitaminACompanionCache cache;
  DiaryDigest digest = DigestOfDiary(diary, unit);
  if (needs.vitaminAInUg())
    digest.MeasureVitaminAInMicrograms(
        CompanionLookupOf(inst.files, kCompanionSlot, inst.foodDir, cache));
  page.figures = BuildReport(digest, needs, first, last, nutrients, unit, today);
  AddUnknownNotes(digest, needs, page.figures);
  page.made = Today();
  if (!options.target.output.empty() && AmongDataFiles(inst, options.target.output))
    return Fail(io, kCommand, options.target.output + ": is among the installation's data files");
  return WriteOutput(io, kCommand, options.target.output, ReportHtml(page));
}

}  // namespace nutra::suite
