#include "needcalc/requirement_file.h"

#include <array>
#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "common/console.h"
#include "common/file_locator.h"
#include "installation/requirements.h"
#include "needcalc/questionnaire.h"
#include "nutrition/allowances.h"
#include "nutrition/person_needs.h"
#include "records/fixed_text.h"
#include "records/person_settings_file.h"

namespace nutra {
namespace {

constexpr int kSlot = 1;
using records::TwoCharacters;
// Answers read back as integers; every other answer is two characters.
constexpr bool IsNumericRow(int row) {
  return row == 3 || row == 4 || row == 5 || row == 8 || row == 18;
}
constexpr int kExerciseRow = 7;
constexpr int kWeightRow = 4;

// Ends the program with the failure report when an operation on the person's file failed.
void CheckResult(CommonRunState& c, std::string_view fileId, const Status& r,
                 std::string_view routine) {
  if (r.is(Status::Code::kFileFault))
    FailureReport(c, r.fault(),
                  FileContext{c.config.personDataDir, RequirementFileName(fileId),
                              std::string(routine), r.record()});
}

// The person's requirement file read under the recovery (the missing-file dialogue first when
// `locate`); false when it is not there or the user gave it up.
bool ReadUnderRecovery(CommonRunState& c, std::string_view fileId, bool locate,
                       RequirementFileRead& read) {
  if (!IsFileNameSafe(fileId) || TrimRight(fileId).empty()) return false;
  const std::string& dir = c.config.personDataDir;
  const std::string name = RequirementFileName(fileId);
  if (locate && FileLocator(c, dir, name, "") != FileOutcome::kDone) return false;
  return ReadUnderRecovery(
             c,
             [&] {
               read = ReadRequirementFile(c.files(), kSlot, dir + name);
               return read.open.fault();
             },
             dir, name,
             locate ? "OpenRequirementFile" : "IsForeignRequirementFile") == FileOutcome::kDone;
}

// A number text of a stored integer as reading gives it back: " 2243" and two blanks.
std::string IntegerText(int value) {
  return NumberText(value) + "  ";
}

constexpr int kSettingsSlot = 2;  // the person's diary settings (3 holds the personnel lock)

// A requirement read back as its number text, as reading a whole number gives it back: " 2243"
// and two blanks, " 1.3" and two blanks.
std::string NeedText(double value) {
  return NumberText(value) + "  ";
}

// The requirement file holds whole numbers: the own values typed with decimals ("1.3") are kept
// exactly in the person's diary settings, where DIETLOG and the export read them too. A save
// that cannot write them keeps the whole numbers (the requirement file is saved).
void SaveExactOwnValues(CommonRunState& c, std::string_view fileId,
                        const RequirementTable& requirements) {
  std::array<std::string, 21> exact;
  bool any = false;
  for (int i = 1; i <= kRequirementEntries; ++i) {
    const RequirementEntry& e = requirements[static_cast<size_t>(i)];
    const double v = ReadNumber(e.manual);
    // Whole numbers are the file's, and a copy of the allowance is read back from the table.
    if (v == std::floor(v) || v == ReadNumber(e.allowance)) continue;
    std::string text = NumberText(v);
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    exact[static_cast<size_t>(i)] = text;
    any = true;
  }
  const std::string path = c.config.personDataDir + records::SettingsFileName(fileId);
  if (!any && !c.files().Exists(path)) return;  // nothing to keep: no file is made for it
  (void)records::SaveExactValues(c.files(), kSettingsSlot, path, exact);
}

// One answer as record 369 stores it, and the answer as saving leaves it in memory.
struct CodedAnswer {
  bool number = false;
  double value = 0;      // number coding
  std::string text;      // text coding: two characters
  std::string inMemory;  // the answer after saving
};

CodedAnswer CodeAnswer(const std::string& answer) {
  CodedAnswer c;
  c.inMemory = answer;
  c.number = answer.empty() || static_cast<unsigned char>(answer[0]) <= 57;
  if (c.number) c.value = ReadNumber(answer);
  std::string rest = answer;
  if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
  // A single blank leaves nothing to code: it keeps the number coding and stays a blank.
  if (rest.empty()) return c;
  c.inMemory = rest;
  if (static_cast<unsigned char>(rest[0]) >= 58) {
    c.number = false;
    c.text = TwoCharacters(rest);
  }
  return c;
}

void ShowRefusal(CommonRunState& c, const std::string& what, const std::string& value) {
  Cls(c);
  PrintLine(c, "Unable to save.  A value does not fit the requirement file:");
  PrintLine(c);
  PrintLine(c,
            "  " + what + " = " + (value.size() > 1 && value[0] == ' ' ? value.substr(1) : value));
  PrintLine(c);
  PrintLine(c, "Values must lie between -32768 and 32767.  Data not saved");
  PressAnyKey(c);
}

// What a refused save names: the value's name and its number text.
struct Refusal {
  std::string what;
  std::string value;
};

// Codes the requirement set into the records (the figures record keeps its other fields);
// false with the first value that does not fit 16 bits.
bool CodeRequirementSet(const PersonRequirements& s, records::RequirementSet& set,
                        std::array<CodedAnswer, 21>& coded, Refusal& refusal) {
  int v = 0;
  for (int i = 1; i <= kRequirementEntries; ++i) {
    const RequirementEntry& e = s.requirements[i];
    if (!StoredInteger(e.manual, v)) {
      refusal = {e.key + " (manual value)", NumberText(ReadNumber(e.manual))};
      return false;
    }
    set.manual.SetInt(i, v);
    if (!StoredInteger(e.allowance, v)) {
      refusal = {e.key + " (RDA value)", NumberText(ReadNumber(e.allowance))};
      return false;
    }
    set.allowance.SetInt(i, v);
  }
  for (int row = 1; row <= 20; ++row) {
    coded[row] = CodeAnswer(s.answers[row].answer);
    if (!coded[row].number) {
      set.answers.SetField(row, coded[row].text);
    } else if (StoredInteger(coded[row].value, v)) {
      set.answers.SetInt(row, v);
    } else {
      refusal = {"answer " + std::to_string(row) + " (" + TrimRight(s.answers[row].question) + ")",
                 NumberText(coded[row].value)};
      return false;
    }
  }
  int weight = 0, basal = 0;
  if (!StoredInteger(s.answers[kWeightRow].answer, weight)) {
    refusal = {"answer 4 (weight)", NumberText(ReadNumber(s.answers[kWeightRow].answer))};
    return false;
  }
  float basal100 = s.basalPerMinute * 100.0f;
  if (!StoredInteger(static_cast<double>(basal100), basal)) {
    refusal = {"100 * BMR", NumberText(basal100)};
    return false;
  }
  set.figures.SetInt(records::kFiguresWeightField, weight);
  set.figures.SetInt(records::kFiguresBasalField, basal);
  set.lastAnswers.SetField(1, TwoCharacters(s.answers[21].answer));
  set.lastAnswers.SetField(2, TwoCharacters(s.answers[22].answer));
  return true;
}

}  // namespace

bool StoredInteger(double value, int& out) {
  double v = RoundHalfEven(value);
  if (!(v >= -32768 && v <= 32767)) return false;
  out = static_cast<int>(v);
  return true;
}

bool StoredInteger(std::string_view numberText, int& out) {
  return StoredInteger(ReadNumber(numberText), out);
}

records::RecordFile OpenRequirementFile(CommonRunState& c, std::string_view fileId) {
  if (!IsFileNameSafe(fileId) || TrimRight(fileId).empty()) return {};
  return LocateAndOpen(c, kSlot, c.config.personDataDir, RequirementFileName(fileId),
                       records::kRequirementRecordLength, OpenMode::kExisting, "",
                       "OpenRequirementFile");
}

void CreateRequirementFile(CommonRunState& c, std::string_view fileId) {
  if (!IsFileNameSafe(fileId) || TrimRight(fileId).empty()) return;
  // Made exclusively; a file already of that name is one that no person lists (the caller holds
  // the personnel file's lock and has checked it is of this version): a break left it unfinished.
  const std::string name = RequirementFileName(fileId);
  records::RecordFile file(c.files(), kSlot, c.config.personDataDir + name,
                           records::kRequirementRecordLength, OpenMode::kCreateNew);
  OpenMode mode = file.status().fault() == FileError::kAlreadyExists ? OpenMode::kExisting
                                                                     : OpenMode::kCreateNew;
  if (!file.open())
    file = OpenUnderRecovery(c, kSlot, c.config.personDataDir, name,
                             records::kRequirementRecordLength, mode, "CreateRequirementFile");
  if (!file.open()) return;
  CheckResult(c, fileId, records::StartRequirementFile(c.files(), file.slot()),
              "CreateRequirementFile");
}

bool InitRequirementFile(CommonRunState& c, std::string_view fileId) {
  const records::RecordFile file = OpenRequirementFile(c, fileId);
  if (!file.open()) return false;
  CheckResult(c, fileId, records::InitRequirementFile(c.files(), file.slot()),
              "InitRequirementFile");
  return true;
}

bool IsForeignRequirementFile(CommonRunState& c, std::string_view fileId) {
  if (!IsFileNameSafe(fileId)) return false;
  if (!c.files().Exists(c.config.personDataDir + RequirementFileName(fileId))) return false;
  RequirementFileRead read;
  if (!ReadUnderRecovery(c, fileId, false, read)) return false;
  if (read.version.pastEnd()) return false;
  CheckResult(c, fileId, read.version, "reading");
  return !read.versionMatches;
}

bool ReadRequirements(CommonRunState& c, CurrentPersonRecord& person, const PersonRequirements& s) {
  RequirementFileRead read;
  if (!ReadUnderRecovery(c, person.fileId, true, read)) {
    Cls(c);
    PrintLine(c, "Unable to find file.  Data not read ");
    person.firstName = kNoOneSelected;
    person.lastName = " ";
    PressAnyKey(c);
    return false;
  }
  if (read.version.pastEnd()) {
    // A file cut short before its version record: nothing in it can be trusted.
    person.firstName = kNoOneSelected;
    person.lastName = "  Damaged file for selected name";
    return true;
  }
  CheckResult(c, person.fileId, read.version, "reading");
  if (!read.versionMatches) {
    person.firstName = kNoOneSelected;
    person.lastName = "  Bad Version for selected name";
    return true;
  }
  CheckResult(c, person.fileId, read.set, "reading");
  const records::RequirementSet& set = read.values;
  // The exact own values the diary settings keep ("1.3"), the table's texts, and vitamin A and
  // D of a file written before their IU were mended, in IU.
  records::PersonSettings settings;
  (void)records::LoadPersonSettings(
      c.files(), kSettingsSlot, c.config.personDataDir + records::SettingsFileName(person.fileId),
      settings);
  const double age = DecodeInt16(set.answers.Field(5));
  const char sex = set.answers.Field(1)[0] == 'F' ? 'F' : 'M';
  for (int i = 1; i <= kRequirementEntries; ++i) {
    const std::string table = AllowanceText(age, sex, i);
    const double allowance = nutrition::SavedAllowanceValue(i, set.allowance.Int(i), table);
    s.requirements[i].allowance = NeedText(allowance);
    s.requirements[i].manual = NeedText(nutrition::SavedManualValue(
        i, set.manual.Int(i), settings.exact[static_cast<size_t>(i)], allowance));
  }
  s.basalPerMinute = static_cast<float>(set.figures.Int(records::kFiguresBasalField)) / 100.0f;
  for (int row = 1; row <= 20; ++row) {
    std::string field = set.answers.Field(row);
    std::string answer;
    // A text field that holds the integer 0 (a single-blank answer saved under the number
    // coding) reads as blanks.
    if (!IsNumericRow(row) && field == std::string(2, '\0')) field = "  ";
    if (IsNumericRow(row)) {
      answer = IntegerText(DecodeInt16(field));
    } else if (row == kExerciseRow) {
      answer = field + "  ";
    } else {
      answer = field;
    }
    s.answers[row].answer = answer;
  }
  for (int row = 21; row <= kQuestions; ++row) {
    std::string field = set.lastAnswers.Field(row - 20);
    s.answers[row].answer = field == std::string(2, '\0') ? "  " : field;
  }
  for (int row = 1; row <= kQuestions; ++row)
    s.answers[row].answer = FittedAnswer(row, s.answers[row].answer);
  return true;
}

SaveOutcome SaveRequirementsWithOutcome(CommonRunState& c, std::string_view fileId,
                                        const PersonRequirements& s, bool& unsaved) {
  const bool markBefore = unsaved;
  unsaved = false;
  records::RecordFile file = OpenRequirementFile(c, fileId);
  if (!file.open()) {
    Cls(c);
    PrintLine(c, "Unable to find file.  Data not saved");
    PressAnyKey(c);
    return SaveOutcome::kFileMissing;
  }
  // The records are read and written under the file's lock, so that two programs saving the
  // same person never leave a mixture of both saves; every value is coded first, and nothing
  // is written unless every one fits. The lock is given up before any message.
  std::array<CodedAnswer, 21> coded;
  Refusal refusal;
  const records::RequirementSetUpdate update = records::UpdateRequirementSet(
      c.files(), file.slot(),
      [&](records::RequirementSet& set) { return CodeRequirementSet(s, set, coded, refusal); });
  CheckResult(c, fileId, update.result, update.readFailed ? "reading" : "SaveRequirements");
  if (update.result.is(Status::Code::kOtherVersion)) {
    file.Close();
    unsaved = markBefore;
    Cls(c);
    PrintLine(c, "The requirement file is damaged or of another version.  Data not saved");
    PressAnyKey(c);
    return SaveOutcome::kRefused;
  }
  if (update.result.is(Status::Code::kInvalid)) {
    file.Close();
    unsaved = true;
    ShowRefusal(c, refusal.what, refusal.value);
    return SaveOutcome::kRefused;
  }
  for (int row = 1; row <= 20; ++row) s.answers[row].answer = coded[row].inMemory;
  SaveExactOwnValues(c, fileId, s.requirements);
  return SaveOutcome::kSaved;
}

bool RequirementsCanBeStored(CommonRunState& c, const PersonRequirements& s) {
  records::RequirementSet set;
  std::array<CodedAnswer, 21> coded;
  Refusal refusal;
  if (CodeRequirementSet(s, set, coded, refusal)) return true;
  ShowRefusal(c, refusal.what, refusal.value);
  return false;
}

PersonRequirements RequirementsOf(NeedcalcRunState& s) {
  return PersonRequirements{s.questionnaire, s.requirements, s.figures.basalPerMinute};
}

void SaveRequirements(NeedcalcRunState& s) {
  SaveRequirementsWithOutcome(s.common, s.currentPerson.fileId, RequirementsOf(s),
                              s.unsavedChanges);
}

}  // namespace nutra
