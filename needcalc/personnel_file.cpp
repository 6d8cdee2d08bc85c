#include "needcalc/personnel_file.h"

#include <cmath>

#include "common/config_file.h"
#include "common/console.h"
#include "common/file_locator.h"
#include "common/line_input.h"
#include "common/numbers.h"
#include "needcalc/requirement_file.h"
#include "needcalc/requirements.h"

namespace nutra {
namespace {

constexpr int kSlot = 1;
constexpr int kNameWidth = 25;
constexpr int kPasswordWidth = 8;
constexpr int kIdWidth = 8;
constexpr int kListPause = 20;
constexpr ColorPair kRejectBar{0, 4};

constexpr const char* kNoticeTitle =
    "               [                  N O T I C E                   ]";
constexpr const char* kNoticeHeading = "                                   DISCLAIMER";
constexpr const char* kDisclaimer[20] = {
    "This suite, its programs, its data and its guides are provided as they stand,",
    "with no promise of any kind: not that the programs work correctly, and not",
    "that the figures they give are accurate in a medical sense.",
    "Nobody who made or passed on this suite accepts any liability for medical",
    "problems, for lost or damaged data, or for any other harm or loss that may",
    "follow from using it or from being unable to use it.",
    "The suggested requirements are general figures.  They may not suit your own",
    "health, age, condition or way of life, and they are no substitute for the",
    "advice of a physician or a qualified dietitian.",
    "Check every item for yourself before you act on any of it, and ask your",
    "doctor before you change your diet in any important way.",
    "Like any program, these programs can fail part way through their work and",
    "can lose or damage the data they keep.  Keep copies of your files.",
    "Should the programs or the data prove faulty, you alone bear the whole cost",
    "of any service, repair or correction that is needed.",
    "Anything offered with this suite may be changed or withdrawn at any time",
    "and without notice.",
    "By using these programs you show that you have read this notice and that",
    "you accept it in full.  If you do not accept it, do not use the programs.",
    "This notice closes by itself as soon as the new person's files are ready.",
};

std::string Fit(std::string_view text, size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string TrimRight(std::string_view text) {
  size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  return std::string(text.substr(0, n));
}

// The letter of a text answer: the answer without its leading and trailing blanks.
std::string Letter(std::string_view answer) {
  size_t a = answer.find_first_not_of(' ');
  if (a == std::string_view::npos) return "";
  size_t b = answer.find_last_not_of(' ');
  return std::string(answer.substr(a, b - a + 1));
}

bool ReadPerson(NeedcalcRunState& s, int r, std::string& record) {
  return TryReadRecord(s.common, kSlot, r, record);
}

// Fills the current person from a record: the first name without its trailing blanks and
// with one blank, so that one blank separates the two names on the menu.
void MakeCurrent(NeedcalcRunState& s, const std::string& record) {
  PersonRecord p = DecodePersonRecord(record);
  s.currentPerson.fileId = p.fileId;
  s.currentPerson.firstName = TrimRight(p.firstName) + " ";
  s.currentPerson.lastName = p.lastName;
  s.currentPerson.password = p.password;
}

// Reads the requirement file of the person just made current.
void ReadCurrentPersonFile(NeedcalcRunState& s) {
  s.currentPerson.fileId = TrimRight(s.currentPerson.fileId);
  ReadRequirements(s);
}

// The password question for a person whose stored password is not blank. The person's own
// password or the suite's master password is accepted; a blank master password opens nothing.
bool PasswordAccepted(NeedcalcRunState& s) {
  CommonRunState& c = s.common;
  const std::string blank(kPasswordWidth, ' ');
  if (s.currentPerson.password == ScramblePassword(blank)) return true;
  Cls(c);
  PrintLine(c, "Password protection implemented.  Please put in your password");
  PrintLine(c);
  c.lineInput.maxLength = kPasswordWidth;
  c.lineInput.numeric = false;
  LineInput(c);
  std::string entry = Fit(c.lineInput.text, kPasswordWidth);
  if (ScramblePassword(entry) == s.currentPerson.password) return true;
  std::string master = Fit(c.config.masterPassword, kPasswordWidth);
  if (master != blank && entry == master) return true;
  PrintLine(c);
  PrintLine(c);
  SetColor(c, kRejectBar);
  PrintLine(c, std::string(50, ' '));
  SetColor(c, kNormal);
  PrintLine(c, "Invalid Password.  Request rejected.");
  SetColor(c, kRejectBar);
  PrintLine(c, std::string(50, ' '));
  SetColor(c, kNormal);
  for (int i = 0; i < 5; ++i) {
    ShortPause(c, 200);
    Beep(c);
  }
  ShortPause(c);
  return false;
}

// What adding a person may have to give back when the person is refused: the person who was
// current, with the answers and figures as they were before the reset.
struct PersonSnapshot {
  CurrentPersonRecord person;
  std::array<QuestionRow, kQuestions + 1> questionnaire;
  std::array<RequirementEntry, kRequirementEntries + 1> requirements;
  CalculationFigures figures;
  bool unsavedChanges;
};

PersonSnapshot TakeSnapshot(const NeedcalcRunState& s) {
  return PersonSnapshot{s.currentPerson, s.questionnaire, s.requirements, s.figures,
                        s.unsavedChanges};
}

void Restore(NeedcalcRunState& s, const PersonSnapshot& p) {
  s.currentPerson = p.person;
  s.questionnaire = p.questionnaire;
  s.requirements = p.requirements;
  s.figures = p.figures;
  s.unsavedChanges = p.unsavedChanges;
}

// A refusal while adding: two empty lines, the reason in Reverse colours, a key.
void Refuse(NeedcalcRunState& s, std::string_view reason) {
  CommonRunState& c = s.common;
  c.files().Close(kSlot);
  PrintLine(c);
  PrintLine(c);
  SetColor(c, kReverse);
  PrintLine(c, reason);
  SetColor(c, kNormal);
  PressAnyKey(c);
}

void ShowNotice(NeedcalcRunState& s) {
  CommonRunState& c = s.common;
  Cls(c);
  PrintLine(c, kNoticeTitle);
  PrintLine(c, kNoticeHeading);
  for (const char* line : kDisclaimer) PrintLine(c, line);
  PrintLine(c, kNoticeTitle);
}

}  // namespace

PersonRecord DecodePersonRecord(std::string_view record) {
  std::string r = Fit(record, kPersonnelRecordLength);
  return PersonRecord{r.substr(0, 25), r.substr(25, 25), r.substr(50, 8), r.substr(58, 8)};
}

std::string EncodePersonRecord(const PersonRecord& p) {
  return Fit(p.lastName, kNameWidth) + Fit(p.firstName, kNameWidth) +
         Fit(p.password, kPasswordWidth) + Fit(p.fileId, kIdWidth) + "\r\n";
}

std::string PersonnelHeader(int lastRecord, std::string_view oldHeader) {
  return Fit(NumberText(lastRecord), kNameWidth) +
         Fit(oldHeader, kPersonnelRecordLength).substr(kNameWidth);
}

std::string PersonFileId(std::string_view lastName, int recordNumber) {
  std::string digits = NumberText(recordNumber);
  if (!digits.empty() && digits[0] == ' ') digits.erase(0, 1);
  return Fit(Fit(lastName, kNameWidth).substr(0, 4) + digits, kIdWidth);
}

void OpenPersonnelFile(NeedcalcRunState& s) {
  CommonRunState& c = s.common;
  c.files().Close(kSlot);
  s.personnelValid = false;
  s.personnelFound = false;
  const std::string& dir = c.config.personDataDir;
  bool found = FileLocator(c, dir, kPersonnelFileName, "") == FileOutcome::kDone &&
               OpenRecordFile(c, kSlot, dir, kPersonnelFileName, kPersonnelRecordLength,
                              OpenMode::kExisting, "OpenPersonnelFile") == FileOutcome::kDone;
  if (!found) {
    Cls(c);
    PrintLine(c, "Unable to open personnel file. Aborting");
    PressAnyKey(c);
    return;
  }
  s.personnelFound = true;
  std::string header;
  if (!TryReadRecord(c, kSlot, 1, header)) {
    s.lastRecord = 0;
    return;
  }
  double count = ReadNumber(header.substr(0, kNameWidth));
  // A count that is not a record of the file would make the list read, or an added person
  // overwrite, records that are not persons: such a header makes the file invalid.
  long records = c.files().RecordCount(kSlot);
  bool countOk = count >= 1 && count <= static_cast<double>(records) && count == std::floor(count);
  s.lastRecord = countOk ? static_cast<int>(count) : 0;
  if (countOk && VersionMatches(header.substr(kNameWidth, kNameWidth))) s.personnelValid = true;
}

void FindDefaultPerson(NeedcalcRunState& s) {
  CommonRunState& c = s.common;
  s.defaultPersonRecord = 0;
  OpenPersonnelFile(s);
  if (!s.personnelValid) {
    PrintLine(c, "INVALID PERSONNEL FILE");
    return;
  }
  Locate(c, 24, 1);
  Print(c, "Searching for default individual to work");
  std::string record;
  for (int r = 2; r <= s.lastRecord; ++r) {
    if (ReadPerson(s, r, record) && DecodePersonRecord(record).fileId == c.config.defaultPersonId)
      s.defaultPersonRecord = r;
  }
  if (s.defaultPersonRecord == 0) return;
  ReadPerson(s, s.defaultPersonRecord, record);
  MakeCurrent(s, record);
  ReadCurrentPersonFile(s);
}

void SelectPerson(NeedcalcRunState& s) {
  CommonRunState& c = s.common;
  c.files().Close(kSlot);
  s.unsavedChanges = false;
  s.personReady = true;
  OpenPersonnelFile(s);
  if (!s.personnelValid) {
    ConsoleLineEntry(c, "INVALID PERSONNEL FILE.Press RETURN ", false);
    return;
  }
  std::string record;
  for (;;) {
    Cls(c);
    int listed = 0;
    for (int r = 2; r <= s.lastRecord; ++r) {
      if (!ReadPerson(s, r, record)) break;
      PersonRecord p = DecodePersonRecord(record);
      PrintLine(c, PrintedNumber(r) + "  " + p.firstName + p.lastName);
      if (++listed % kListPause == 0) {
        PrintLine(c);
        YesNoKey(c);
      }
    }
    PrintLine(c);
    double n = ReadNumber(ConsoleLineEntry(c, "Who would you like to work ? <CR>", true));
    if (n == 0) {
      c.files().Close(kSlot);
      return;
    }
    if (n > s.lastRecord || n < 2) continue;
    int chosen = static_cast<int>(RoundHalfEven(n));
    if (!ReadPerson(s, chosen, record)) continue;
    Cls(c);
    // A rejected password leaves the person who was current in place.
    CurrentPersonRecord previous = s.currentPerson;
    MakeCurrent(s, record);
    if (!PasswordAccepted(s)) {
      s.currentPerson = previous;
      continue;
    }
    ReadCurrentPersonFile(s);
    return;
  }
}

void AddPerson(NeedcalcRunState& s) {
  CommonRunState& c = s.common;
  const PersonSnapshot before = TakeSnapshot(s);
  ResetToDefaults(s);

  Cls(c);
  PrintAt(c, 3, 1, "ADD A NEW PERSON TO THE FILE");
  PrintAt(c, 5, 1, "Last Name");
  std::string lastName = Fit(BoxedEntry(c, 6, 1, kNameWidth), kNameWidth);
  PrintAt(c, 8, 1, "First Name");
  std::string firstName = Fit(BoxedEntry(c, 9, 1, kNameWidth), kNameWidth);
  PrintAt(c, 11, 1, "Put in a password (8 characters max)");
  std::string password = Fit(BoxedEntry(c, 12, 1, kPasswordWidth), kPasswordWidth);

  auto refuse = [&](std::string_view reason) {
    Refuse(s, reason);
    Restore(s, before);
  };
  // The identifier names a file: its characters must all be possible in a file name.
  if (!IsFileNameSafe(lastName.substr(0, 4))) {
    refuse("The first four letters of the last name cannot be part of a file name");
    return;
  }
  OpenPersonnelFile(s);
  if (!s.personnelFound) {
    Restore(s, before);
    return;
  }
  if (!s.personnelValid) {
    refuse("INVALID PERSONNEL FILE");
    return;
  }
  if (s.lastRecord >= kLastPersonRecord) {
    refuse("The personnel file is full.  No more persons can be added");
    return;
  }
  std::string record;
  for (int r = 2; r <= s.lastRecord; ++r) {
    PersonRecord p = ReadPerson(s, r, record) ? DecodePersonRecord(record) : PersonRecord{};
    if (p.firstName == firstName && p.lastName == lastName) {
      refuse("name already in file");
      return;
    }
  }
  const int newRecord = s.lastRecord + 1;
  const std::string fileId = PersonFileId(lastName, newRecord);
  for (int r = 2; r <= s.lastRecord; ++r) {
    if (ReadPerson(s, r, record) && DecodePersonRecord(record).fileId == fileId) {
      refuse("name already in file");
      return;
    }
  }
  c.files().Close(kSlot);
  if (IsForeignRequirementFile(s, fileId)) {
    refuse("A file " + RequirementFileName(fileId) + " of another version is in the way");
    return;
  }

  s.currentPerson = CurrentPersonRecord{firstName, lastName, fileId, password};
  RunQuestionnaire(s);
  // The person's own values start from the allowances (protein to Vit. D).
  for (int i = 7; i <= kRequirementEntries; ++i)
    s.requirements[i].manual = s.requirements[i].allowance;
  if (Letter(s.questionnaire[6].answer) == "Y")
    s.requirements[9].manual = NumberText(ReadNumber(s.requirements[9].manual) - 25);

  CreateRequirementFile(s, fileId);
  ShowNotice(s);
  if (!InitRequirementFile(s, fileId)) {
    PrintLine(c, "CAN'T FIND FILE");
    PressAnyKey(c);
    Restore(s, before);
    return;
  }
  s.currentPerson.password = ScramblePassword(password);
  // The requirement file is complete before the person is listed, and the person's record is
  // written before the header counts it: a break between any two writes loses nothing.
  if (SaveRequirementsWithOutcome(s) != SaveOutcome::kSaved) {
    Restore(s, before);
    return;
  }
  OpenPersonnelFile(s);
  if (!s.personnelFound) {
    Restore(s, before);
    return;
  }
  std::string header;
  if (!s.personnelValid || s.lastRecord + 1 != newRecord || !TryReadRecord(c, kSlot, 1, header)) {
    refuse("INVALID PERSONNEL FILE");
    return;
  }
  PersonRecord p{lastName, firstName, s.currentPerson.password, fileId};
  WriteRecordOrFail(c, kSlot, newRecord, EncodePersonRecord(p), "AddPerson");
  WriteRecordOrFail(c, kSlot, 1, PersonnelHeader(newRecord, header), "AddPerson");
  s.lastRecord = newRecord;
  c.files().Close(kSlot);
}

}  // namespace nutra
