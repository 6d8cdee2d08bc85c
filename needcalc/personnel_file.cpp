#include "needcalc/personnel_file.h"

#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "common/config_file.h"
#include "common/console.h"
#include "common/file_locator.h"
#include "common/line_input.h"
#include "common/password_rejection.h"
#include "installation/persons.h"
#include "needcalc/requirement_file.h"
#include "needcalc/requirements.h"
#include "records/fixed_text.h"
#include "records/nutrients.h"

namespace nutra {
namespace {

constexpr int kSlot = 1;      // the personnel file's reads, and the requirement file in turn
constexpr int kLockSlot = 3;  // the personnel file's lock while a person is added
constexpr size_t kNameWidth = records::kPersonNameWidth;
constexpr size_t kPasswordWidth = records::kPersonPasswordWidth;
constexpr int kListPause = 20;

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

using records::FixedWidth;
using records::Person;

// The letter of a text answer: the answer without its leading and trailing blanks.
std::string Letter(std::string_view answer) {
  size_t a = answer.find_first_not_of(' ');
  if (a == std::string_view::npos) return "";
  size_t b = answer.find_last_not_of(' ');
  return std::string(answer.substr(a, b - a + 1));
}

// Fills the current person from a record: the first name without its trailing blanks and
// with one blank, so that one blank separates the two names on the menu.
void MakeCurrent(CurrentPersonRecord& current, const Person& p) {
  current.fileId = p.fileId;
  current.firstName = TrimRight(p.firstName) + " ";
  current.lastName = p.lastName;
  current.password = p.password;
}

PersonRequirements RequirementsOf(const PersonWork& w) {
  return PersonRequirements{w.tables.answers, w.tables.requirements,
                            w.tables.figures.basalPerMinute};
}

// Reads the requirement file of the person just made current.
void ReadCurrentPersonFile(CommonRunState& c, const PersonWork& w, bool& ready) {
  w.person.fileId = TrimRight(w.person.fileId);
  if (!ReadRequirements(c, w.person, RequirementsOf(w))) ready = false;
}

// The password question for a person whose stored password is not blank. The person's own
// password or the suite's master password is accepted; a blank master password opens nothing.
bool PasswordAccepted(CommonRunState& c, std::string_view storedPassword) {
  if (!HasPassword(storedPassword)) return true;
  Cls(c);
  PrintLine(c, "Password protection implemented.  Please put in your password");
  PrintLine(c);
  c.lineInput.maxLength = kPasswordWidth;
  c.lineInput.numeric = false;
  c.lineInput.concealed = true;
  LineInput(c);
  c.lineInput.concealed = false;
  if (PasswordOpens(storedPassword, c.lineInput.text, c.config.masterPassword)) return true;
  PrintLine(c);
  PrintLine(c);
  ShowPasswordRejected(c, std::nullopt, kNormal);
  return false;
}

// What adding a person may have to give back when the person is refused: the person who was
// current, with the answers and figures as they were before the reset.
struct PersonSnapshot {
  CurrentPersonRecord person;
  QuestionTable questionnaire;
  RequirementTable requirements;
  CalculationFigures figures;
  bool unsavedChanges;
};

PersonSnapshot TakeSnapshot(const PersonWork& w) {
  return PersonSnapshot{w.person, w.tables.answers, w.tables.requirements, w.tables.figures,
                        w.tables.unsaved};
}

void Restore(const PersonWork& w, const PersonSnapshot& p) {
  w.person = p.person;
  w.tables.answers = p.questionnaire;
  w.tables.requirements = p.requirements;
  w.tables.figures = p.figures;
  w.tables.unsaved = p.unsavedChanges;
}

// A refusal while adding: two empty lines, the reason in Reverse colours, a key.
void Refuse(CommonRunState& c, std::string_view reason) {
  PrintLine(c);
  PrintLine(c);
  SetColor(c, kReverse);
  PrintLine(c, reason);
  SetColor(c, kNormal);
  PressAnyKey(c);
}

void ShowNotice(CommonRunState& c) {
  Cls(c);
  PrintLine(c, kNoticeTitle);
  PrintLine(c, kNoticeHeading);
  for (const char* line : kDisclaimer) PrintLine(c, line);
  PrintLine(c, kNoticeTitle);
}

// The new person's names and password as typed, blank-padded; the password is plain.
Person AskNewPerson(CommonRunState& c) {
  Cls(c);
  PrintAt(c, 3, 1, "ADD A NEW PERSON TO THE FILE");
  PrintAt(c, 5, 1, "Last Name");
  Person p;
  p.lastName = FixedWidth(BoxedEntry(c, 6, 1, kNameWidth), kNameWidth);
  PrintAt(c, 8, 1, "First Name");
  p.firstName = FixedWidth(BoxedEntry(c, 9, 1, kNameWidth), kNameWidth);
  PrintAt(c, 11, 1, "Put in a password (8 characters max)");
  c.lineInput.concealed = true;
  p.password = FixedWidth(BoxedEntry(c, 12, 1, kPasswordWidth), kPasswordWidth);
  c.lineInput.concealed = false;
  return p;
}

enum class AddCheck { kOk, kRefused, kNoFile };

// Whether the person can be added as the next record of the personnel file: kOk with the
// person's identifier set and the file's last record now, kRefused with the reason, kNoFile
// when the file was not found (the user has been told).
AddCheck CheckNewPerson(CommonRunState& c, Person& p, std::string& reason, int& lastRecord) {
  auto refuse = [&](std::string why) {
    reason = std::move(why);
    return AddCheck::kRefused;
  };
  if (TrimRight(p.lastName).empty() || TrimRight(p.firstName).empty())
    return refuse("A new person needs a last name and a first name; nobody was added");
  // The identifier names a file: its characters must all be possible in a file name.
  if (!IsFileNameSafe(records::FileIdLetters(p.lastName)))
    return refuse("The first four letters of the last name cannot be part of a file name");
  const Personnel file = ReadPersonnelFile(c);
  if (!file.found) return AddCheck::kNoFile;
  if (!file.valid) return refuse("INVALID PERSONNEL FILE");
  if (file.lastRecord >= kLastPersonRecord)
    return refuse("The personnel file is full.  No more persons can be added");
  for (const PersonRecord& listed : file.persons) {
    if (listed.person.firstName == p.firstName && listed.person.lastName == p.lastName)
      return refuse("name already in file");
  }
  lastRecord = file.lastRecord;
  p.fileId = records::PersonFileId(p.lastName, file.lastRecord + 1);
  for (const PersonRecord& listed : file.persons) {
    if (listed.person.fileId == p.fileId) return refuse("name already in file");
  }
  if (IsForeignRequirementFile(c, p.fileId))
    return refuse("A file " + RequirementFileName(p.fileId) + " of another version is in the way");
  return AddCheck::kOk;
}

// The questionnaire for the new person; false when its values cannot be stored (the user has
// been told).
bool AskRequirements(CommonRunState& c, const PersonWork& w, const Person& p) {
  w.person = CurrentPersonRecord{p.firstName, p.lastName, p.fileId, p.password};
  EditQuestionnaire(c, w.tables);
  RequirementTable& requirements = w.tables.requirements;
  // The person's own values start from the allowances (protein to Vit. D); who salts most
  // foods is allowed 25 mg less sodium.
  constexpr int kProtein = records::InfoOf(records::Nutrient::kProtein).requirementEntry;
  constexpr int kSodium = records::InfoOf(records::Nutrient::kSodium).requirementEntry;
  for (int i = kProtein; i <= kRequirementEntries; ++i)
    requirements[i].manual = requirements[i].allowance;
  if (Letter(w.tables.answers[6].answer) == "Y")
    requirements[kSodium].manual = NumberText(ReadNumber(requirements[kSodium].manual) - 25);
  return RequirementsCanBeStored(c, RequirementsOf(w));
}

// The person's requirement file, made and filled with the answers and figures. False when that
// failed (the user has been told).
bool MakeRequirementFile(CommonRunState& c, const PersonWork& w, const Person& p) {
  w.person.fileId = p.fileId;
  CreateRequirementFile(c, p.fileId);
  ShowNotice(c);
  ShowNow(c);  // the notice stands while the new file is filled
  if (!InitRequirementFile(c, p.fileId)) {
    PrintLine(c, "CAN'T FIND FILE");
    PressAnyKey(c);
    return false;
  }
  w.person.password = ScramblePassword(p.password);
  return SaveRequirementsWithOutcome(c, p.fileId, RequirementsOf(w), w.tables.unsaved) ==
         SaveOutcome::kSaved;
}

}  // namespace

const records::Person* Personnel::Find(int record) const {
  for (const PersonRecord& p : persons)
    if (p.record == record) return &p.person;
  return nullptr;
}

Personnel ReadPersonnelFile(CommonRunState& c) {
  Personnel out;
  const std::string& dir = c.config.personDataDir;
  PersonnelRead read;
  const bool found = FileLocator(c, dir, kPersonnelFileName, "") == FileOutcome::kDone &&
                     ReadUnderRecovery(
                         c,
                         [&] {
                           read = ReadPersonnel(c.files(), kSlot, dir + kPersonnelFileName);
                           return read.open.fault();
                         },
                         dir, kPersonnelFileName, "OpenPersonnelFile") == FileOutcome::kDone;
  if (!found) {
    Cls(c);
    PrintLine(c, "Unable to open personnel file. Aborting");
    PressAnyKey(c);
    return out;
  }
  out.found = true;
  const std::string path = dir + kPersonnelFileName;
  if (!read.header.ok()) FailureReport(c, read.header.fault(), FileContext{"", path, "reading", 1});
  if (!read.headerRead) return out;
  // A count that is not a record of the file would make the list read, or an added person
  // overwrite, records that are not persons: such a header makes the file invalid.
  out.lastRecord = read.bounds.matches() ? read.bounds.usable : 0;
  out.valid = read.bounds.matches() && read.headerFields.compatible();
  if (!out.valid) return out;
  const Status& failed = read.personFailure;
  if (!failed.ok() && !failed.pastEnd())
    FailureReport(c, failed.fault(), FileContext{"", path, "reading", failed.record()});
  out.persons = std::move(read.persons);
  return out;
}

PersonWork PersonWorkOf(NeedcalcRunState& s) {
  return PersonWork{s.currentPerson, QuestionnaireWork{s.questionnaire, s.requirements, s.figures,
                                                       s.unsavedChanges}};
}

int FindDefaultPerson(CommonRunState& c, const PersonWork& w, bool& ready) {
  int defaultRecord = 0;
  const Personnel file = ReadPersonnelFile(c);
  if (!file.valid) {
    PrintLine(c, "INVALID PERSONNEL FILE");
    return 0;
  }
  Locate(c, 24, 1);
  Print(c, "Searching for default individual to work");
  ShowNow(c);
  const Person* chosen = nullptr;
  for (const PersonRecord& p : file.persons) {
    if (p.person.fileId != c.config.defaultPersonId) continue;
    defaultRecord = p.record;
    chosen = &p.person;
  }
  if (chosen == nullptr) return 0;
  MakeCurrent(w.person, *chosen);
  // Being the installation's default opens no one's files without their password.
  if (!PasswordAccepted(c, w.person.password)) {
    w.person = CurrentPersonRecord{};
    return 0;
  }
  ReadCurrentPersonFile(c, w, ready);
  return defaultRecord;
}

int ChoosePerson(CommonRunState& c, const Personnel& file) {
  for (;;) {
    Cls(c);
    int listed = 0;
    for (const PersonRecord& p : file.persons) {
      PrintLine(c, PrintedNumber(p.record) + "  " + p.person.firstName + p.person.lastName);
      if (++listed % kListPause == 0) {
        PrintLine(c);
        YesNoKey(c);
      }
    }
    PrintLine(c);
    double n = ReadNumber(ConsoleLineEntry(c, "Who would you like to work ? <CR>", true));
    if (n == 0) return 0;
    if (n > file.lastRecord || n < 2) continue;
    const int chosen = static_cast<int>(RoundHalfEven(n));
    if (file.Find(chosen) != nullptr) return chosen;
  }
}

void SelectPerson(CommonRunState& c, const PersonWork& w, bool& ready) {
  w.tables.unsaved = false;
  ready = true;
  const Personnel file = ReadPersonnelFile(c);
  if (!file.valid) {
    ConsoleLineEntry(c, "INVALID PERSONNEL FILE.Press RETURN ", false);
    return;
  }
  for (;;) {
    const Person* p = file.Find(ChoosePerson(c, file));
    if (p == nullptr) return;
    Cls(c);
    // A rejected password leaves the person who was current in place.
    CurrentPersonRecord previous = w.person;
    MakeCurrent(w.person, *p);
    if (!PasswordAccepted(c, w.person.password)) {
      w.person = previous;
      continue;
    }
    ReadCurrentPersonFile(c, w, ready);
    return;
  }
}

void SelectPerson(NeedcalcRunState& s) {
  SelectPerson(s.common, PersonWorkOf(s), s.personReady);
}

namespace {

// Stores the new person whose answers were just given, under the personnel file's lock (taken
// through a handle of its own in kLockSlot, which the person is then appended through, while
// kSlot serves the personnel file's reads and the requirement file in turn): the file is
// checked again and the identifier made from the record the person gets now (another program
// may have added persons meanwhile), the requirement file is made and completed, and only then
// is the person listed, record before header. A break between any two writes loses nothing.
// False when the person was not added (the user has been told).
bool StoreNewPerson(CommonRunState& c, const PersonWork& w, Person p) {
  records::RecordFile locked =
      OpenUnderRecovery(c, kLockSlot, c.config.personDataDir, records::kPersonnelFileName,
                        records::kPersonnelRecordLength, OpenMode::kExisting, "AddPerson");
  if (!locked.open()) return false;
  std::string reason;
  AddCheck check = AddCheck::kOk;
  // No key is waited for while the lock is held, but on the failures of a file that vanished.
  const records::PersonAdd add =
      records::AddPersonWith(c.files(), locked.slot(), [&](int& last, Person& person) {
        check = CheckNewPerson(c, p, reason, last);
        if (check != AddCheck::kOk || !MakeRequirementFile(c, w, p)) return false;
        p.password = w.person.password;  // scrambled
        person = p;
        return true;
      });
  if (!add.result.ok())
    FailureReport(
        c, add.result.fault(),
        FileContext{"", c.files().SlotPath(locked.slot()), "AddPerson", add.result.record()});
  locked.Close();
  if (check == AddCheck::kRefused) Refuse(c, reason);
  return add.appended();
}

}  // namespace

void AddPerson(CommonRunState& c, const PersonWork& w) {
  const PersonSnapshot before = TakeSnapshot(w);
  ResetToDefaults(w.tables.answers, w.tables.requirements);
  Person p = AskNewPerson(c);
  std::string reason;
  int lastRecord = 0;
  AddCheck check = CheckNewPerson(c, p, reason, lastRecord);
  if (check != AddCheck::kOk) {
    if (check == AddCheck::kRefused) Refuse(c, reason);
    Restore(w, before);
    return;
  }
  if (!AskRequirements(c, w, p) || !StoreNewPerson(c, w, p)) Restore(w, before);
}

void AddPerson(NeedcalcRunState& s) {
  AddPerson(s.common, PersonWorkOf(s));
}

}  // namespace nutra
