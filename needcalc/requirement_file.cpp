#include "needcalc/requirement_file.h"

#include "common/console.h"
#include "common/file_locator.h"
#include "common/numbers.h"

namespace nutra {
namespace {

constexpr int kSlot = 1;
// Answers read back as integers; every other answer is two characters.
constexpr bool IsNumericRow(int row) {
  return row == 3 || row == 4 || row == 5 || row == 8 || row == 18;
}
constexpr int kExerciseRow = 7;
constexpr int kWeightRow = 4;

std::string TrimRight(std::string_view text) {
  size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  return std::string(text.substr(0, n));
}

std::string WithoutLeadingBlanks(const std::string& text) {
  size_t i = text.find_first_not_of(' ');
  return i == std::string::npos ? std::string() : text.substr(i);
}

// A number text of a stored integer as reading gives it back: " 2243" and two blanks.
std::string IntegerText(int value) {
  return NumberText(value) + "  ";
}

bool VersionRecordIsOurs(const NeedcalcRunState& s, const std::string& record) {
  const std::string& own = s.common.settings.titles.versionText;
  return record.compare(0, 9, own, 0, 9) == 0;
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

std::string RecordOfZeros() {
  return std::string(kRequirementRecordLength, '\0');
}

void ShowRefusal(NeedcalcRunState& s, const std::string& what, const std::string& value) {
  CommonRunState& c = s.common;
  Cls(c);
  PrintLine(c, "Unable to save.  A value does not fit the requirement file:");
  PrintLine(c);
  PrintLine(c,
            "  " + what + " = " + (value.size() > 1 && value[0] == ' ' ? value.substr(1) : value));
  PrintLine(c);
  PrintLine(c, "Values must lie between -32768 and 32767.  Data not saved");
  PressAnyKey(c);
}

}  // namespace

std::string EncodeInt16(int value) {
  unsigned u = static_cast<unsigned>(value) & 0xFFFFu;
  std::string out(2, '\0');
  out[0] = static_cast<char>(u & 0xFFu);
  out[1] = static_cast<char>((u >> 8) & 0xFFu);
  return out;
}

int DecodeInt16(std::string_view twoBytes) {
  if (twoBytes.size() < 2) return 0;
  unsigned u =
      static_cast<unsigned char>(twoBytes[0]) | (static_cast<unsigned char>(twoBytes[1]) << 8);
  return u >= 0x8000u ? static_cast<int>(u) - 0x10000 : static_cast<int>(u);
}

bool StoredInteger(double value, int& out) {
  double v = RoundHalfEven(value);
  if (!(v >= -32768 && v <= 32767)) return false;
  out = static_cast<int>(v);
  return true;
}

bool StoredInteger(std::string_view numberText, int& out) {
  return StoredInteger(ReadNumber(numberText), out);
}

std::string TwoCharacters(std::string_view text) {
  std::string out(text.substr(0, 2));
  out.resize(2, ' ');
  return out;
}

std::string FieldOf(std::string_view record, int field) {
  size_t at = static_cast<size_t>(2 * (field - 1));
  if (field < 1 || field > kRequirementFields || at + 2 > record.size())
    return std::string(2, '\0');
  return std::string(record.substr(at, 2));
}

void SetField(std::string& record, int field, std::string_view twoBytes) {
  if (field < 1 || field > kRequirementFields) return;
  record.resize(kRequirementRecordLength, '\0');
  record.replace(static_cast<size_t>(2 * (field - 1)), 2, TwoCharacters(twoBytes));
}

bool IsFileNameSafe(std::string_view text) {
  for (char ch : text) {
    unsigned char u = static_cast<unsigned char>(ch);
    if (u < 32 || u == 127) return false;
    if (std::string_view("\\/:*?\"<>|").find(ch) != std::string_view::npos) return false;
  }
  return true;
}

std::string RequirementFileName(std::string_view fileId) {
  return TrimRight(fileId) + ".PRS";
}

bool OpenRequirementFile(NeedcalcRunState& s, std::string_view fileId) {
  CommonRunState& c = s.common;
  c.files().Close(kSlot);
  if (!IsFileNameSafe(fileId) || TrimRight(fileId).empty()) return false;
  std::string name = RequirementFileName(fileId);
  if (FileLocator(c, c.config.personDataDir, name, "") != FileOutcome::kDone) return false;
  return OpenRecordFile(c, kSlot, c.config.personDataDir, name, kRequirementRecordLength,
                        OpenMode::kExisting, "OpenRequirementFile") == FileOutcome::kDone;
}

void CreateRequirementFile(NeedcalcRunState& s, std::string_view fileId) {
  CommonRunState& c = s.common;
  c.files().Close(kSlot);
  if (!IsFileNameSafe(fileId) || TrimRight(fileId).empty()) return;
  if (OpenRecordFile(c, kSlot, c.config.personDataDir, RequirementFileName(fileId),
                     kRequirementRecordLength, OpenMode::kCreate,
                     "CreateRequirementFile") != FileOutcome::kDone)
    return;
  WriteRecordOrFail(c, kSlot, 1, std::string(kRequirementRecordLength, ' '),
                    "CreateRequirementFile");
  c.files().Close(kSlot);
}

bool InitRequirementFile(NeedcalcRunState& s, std::string_view fileId) {
  CommonRunState& c = s.common;
  if (!OpenRequirementFile(s, fileId)) return false;
  const std::string zeros = RecordOfZeros();
  for (int r = 1; r <= kAnswersRecord; ++r)
    WriteRecordOrFail(c, kSlot, r, zeros, "InitRequirementFile");
  std::string version = c.settings.titles.versionText;
  version.resize(kRequirementRecordLength, ' ');
  WriteRecordOrFail(c, kSlot, kVersionRecord, version, "InitRequirementFile");
  c.files().Close(kSlot);
  return true;
}

bool IsForeignRequirementFile(NeedcalcRunState& s, std::string_view fileId) {
  CommonRunState& c = s.common;
  if (!IsFileNameSafe(fileId)) return false;
  std::string name = RequirementFileName(fileId);
  if (!c.files().Exists(c.config.personDataDir + name)) return false;
  if (OpenRecordFile(c, kSlot, c.config.personDataDir, name, kRequirementRecordLength,
                     OpenMode::kExisting, "IsForeignRequirementFile") != FileOutcome::kDone)
    return false;
  std::string record;
  bool foreign = TryReadRecord(c, kSlot, kVersionRecord, record) && !VersionRecordIsOurs(s, record);
  c.files().Close(kSlot);
  return foreign;
}

void ReadRequirements(NeedcalcRunState& s) {
  CommonRunState& c = s.common;
  CurrentPersonRecord& person = s.currentPerson;
  if (!OpenRequirementFile(s, person.fileId)) {
    Cls(c);
    PrintLine(c, "Unable to find file.  Data not read ");
    s.personReady = false;
    person.firstName = kNoOneSelected;
    person.lastName = " ";
    PressAnyKey(c);
    return;
  }
  std::string version;
  if (!TryReadRecord(c, kSlot, kVersionRecord, version)) {
    // A file cut short before its version record: nothing in it can be trusted.
    person.firstName = kNoOneSelected;
    person.lastName = "  Damaged file for selected name";
    return;
  }
  if (!VersionRecordIsOurs(s, version)) {
    person.firstName = kNoOneSelected;
    person.lastName = "  Bad Version for selected name";
    return;
  }
  std::string manual, figures, allowance, answers, lastAnswers;
  TryReadRecord(c, kSlot, kManualRecord, manual);
  TryReadRecord(c, kSlot, kFiguresRecord, figures);
  TryReadRecord(c, kSlot, kAllowanceRecord, allowance);
  TryReadRecord(c, kSlot, kAnswersRecord, answers);
  TryReadRecord(c, kSlot, kLastAnswersRecord, lastAnswers);
  for (int i = 1; i <= kRequirementEntries; ++i) {
    s.requirements[i].manual = IntegerText(DecodeInt16(FieldOf(manual, i)));
    s.requirements[i].allowance = IntegerText(DecodeInt16(FieldOf(allowance, i)));
  }
  s.figures.basalPerMinute = static_cast<float>(DecodeInt16(FieldOf(figures, 4))) / 100.0f;
  for (int row = 1; row <= 20; ++row) {
    std::string field = FieldOf(answers, row);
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
    s.questionnaire[row].answer = answer;
  }
  for (int row = 21; row <= kQuestions; ++row) {
    std::string field = FieldOf(lastAnswers, row - 20);
    s.questionnaire[row].answer = field == std::string(2, '\0') ? "  " : field;
  }
  for (int row = 1; row <= kQuestions; ++row) {
    std::string a = WithoutLeadingBlanks(s.questionnaire[row].answer);
    s.questionnaire[row].answer = a.empty() ? " " : a;  // the form needs one character
  }
}

SaveOutcome SaveRequirementsWithOutcome(NeedcalcRunState& s) {
  CommonRunState& c = s.common;
  const bool markBefore = s.unsavedChanges;
  s.unsavedChanges = false;
  if (!OpenRequirementFile(s, s.currentPerson.fileId)) {
    Cls(c);
    PrintLine(c, "Unable to find file.  Data not saved");
    PressAnyKey(c);
    return SaveOutcome::kFileMissing;
  }
  // Never write into a file cut short or of another version.
  std::string version, figures;
  if (!TryReadRecord(c, kSlot, kVersionRecord, version) || !VersionRecordIsOurs(s, version) ||
      !TryReadRecord(c, kSlot, kFiguresRecord, figures)) {
    c.files().Close(kSlot);
    s.unsavedChanges = markBefore;
    Cls(c);
    PrintLine(c, "The requirement file is damaged or of another version.  Data not saved");
    PressAnyKey(c);
    return SaveOutcome::kRefused;
  }

  // Code every record first; nothing is written unless every value fits.
  std::string manual = RecordOfZeros(), allowance = RecordOfZeros();
  std::string answers = RecordOfZeros(), lastAnswers = RecordOfZeros();
  int v = 0;
  auto refuse = [&](const std::string& what, const std::string& text) {
    c.files().Close(kSlot);
    s.unsavedChanges = true;
    ShowRefusal(s, what, text);
    return SaveOutcome::kRefused;
  };
  for (int i = 1; i <= kRequirementEntries; ++i) {
    const RequirementEntry& e = s.requirements[i];
    if (!StoredInteger(e.manual, v))
      return refuse(e.key + " (manual value)", NumberText(ReadNumber(e.manual)));
    SetField(manual, i, EncodeInt16(v));
    if (!StoredInteger(e.allowance, v))
      return refuse(e.key + " (RDA value)", NumberText(ReadNumber(e.allowance)));
    SetField(allowance, i, EncodeInt16(v));
  }
  CodedAnswer coded[21];
  for (int row = 1; row <= 20; ++row) {
    coded[row] = CodeAnswer(s.questionnaire[row].answer);
    if (coded[row].number) {
      if (!StoredInteger(coded[row].value, v))
        return refuse(
            "answer " + std::to_string(row) + " (" + TrimRight(s.questionnaire[row].question) + ")",
            NumberText(coded[row].value));
      SetField(answers, row, EncodeInt16(v));
    } else {
      SetField(answers, row, coded[row].text);
    }
  }
  int weight = 0, basal = 0;
  if (!StoredInteger(s.questionnaire[kWeightRow].answer, weight))
    return refuse("answer 4 (weight)", NumberText(ReadNumber(s.questionnaire[kWeightRow].answer)));
  float basal100 = s.figures.basalPerMinute * 100.0f;
  if (!StoredInteger(static_cast<double>(basal100), basal))
    return refuse("100 * BMR", NumberText(basal100));
  SetField(figures, 3, EncodeInt16(weight));
  SetField(figures, 4, EncodeInt16(basal));
  SetField(lastAnswers, 1, TwoCharacters(s.questionnaire[21].answer));
  SetField(lastAnswers, 2, TwoCharacters(s.questionnaire[22].answer));

  WriteRecordOrFail(c, kSlot, kManualRecord, manual, "SaveRequirements");
  WriteRecordOrFail(c, kSlot, kFiguresRecord, figures, "SaveRequirements");
  WriteRecordOrFail(c, kSlot, kAllowanceRecord, allowance, "SaveRequirements");
  WriteRecordOrFail(c, kSlot, kAnswersRecord, answers, "SaveRequirements");
  WriteRecordOrFail(c, kSlot, kLastAnswersRecord, lastAnswers, "SaveRequirements");
  for (int row = 1; row <= 20; ++row) s.questionnaire[row].answer = coded[row].inMemory;
  return SaveOutcome::kSaved;
}

void SaveRequirements(NeedcalcRunState& s) {
  SaveRequirementsWithOutcome(s);
}

}  // namespace nutra
