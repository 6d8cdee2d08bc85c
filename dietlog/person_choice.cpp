/*
 * Finds out whose diary is to be kept, asks for that person's password and loads their files into
 * the run. ChooseStartPerson tries the configured default person and otherwise hands over to
 * ChoosePerson, which shows the numbered list; both pass through PasswordAccepted and then
 * OpenCurrent. OpenCurrent has OpenPerson fill a separate OpenedPerson and moves it into
 * DietlogRunState only on success, so a refusal leaves the current person in place. The set of
 * file identifiers whose password was given is filled by PasswordAccepted and consulted by
 * PasswordGivenOnce.
 */
#include "dietlog/person_choice.h"

#include <algorithm>
#include <optional>
#include <set>

#include "base/numbers.h"
#include "common/console.h"
#include "common/file_locator.h"
#include "common/line_input.h"
#include "common/password_rejection.h"
#include "dietlog/diary_needs.h"
#include "dietlog/dietlog_screens.h"
#include "dietlog/help_screens.h"
#include "installation/diary_days.h"
#include "installation/diary_index.h"
#include "installation/persons.h"

namespace nutra {
namespace {

// Both the rows drawn, 5 to 19, and the step of TurnPersonPage; a larger value would soon run into
// the key line on row 21.
constexpr int kListRows = 15;

std::string Trim(std::string_view t) {
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  return std::string(t);
}

std::string FullName(const PersonEntry& p) {
  return p.firstName + " " + p.lastName;
}

// Writes the text from row, column 5, broken between words before column 80; returns the
// row after it.
int PrintWrapped(CommonRunState& c, int row, const std::string& text, ColorPair colour) {
  // From column 5, 74 characters end at column 78.
  constexpr size_t kWidth = 74;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = std::min(text.size(), at + kWidth);
    if (end < text.size()) {
      // The search includes the position just past the row, so a word that exactly fills the row
      // stays whole. A blank counts only beyond the row's start; a word longer than the row is cut
      // at the width, which keeps the loop moving.
      const size_t blank = text.rfind(' ', end);
      if (blank != std::string::npos && blank > at) end = blank;
    }
    PrintAt(c, row++, 5, text.substr(at, end - at), colour);
    // The blanks at the break are skipped, so the next row begins with a word.
    at = end;
    while (at < text.size() && text[at] == ' ') ++at;
  }
  return row;
}

// A message screen: the reason in red, what it means, then a key.
void Refuse(CommonRunState& c, const std::string& first, const std::string& second) {
  Cls(c);
  DiaryBanner(c, "DAILY FOOD DIARY");
  // The first text may take several rows, so the second is placed from the row returned, with one
  // blank row between them.
  const int row = PrintWrapped(c, 8, first, kWarning);
  Locate(c, PrintWrapped(c, row + 1, second, kNormal) + 2, 5);
  PressAnyKey(c);
}

// The list comes back after a failure too, with the reason already shown; callers must test its
// status before using the persons.
PersonList LoadPersons(CommonRunState& c) {
  // A missing file gets the suite's disk-swap dialogue first.
  FileLocator(c, c.config.personDataDir, "DIETPRS.PRS", "keep the food diary");
  PersonList list = ReadPersons(c.files(), kDietlogSlot, c.config.personDataDir);
  if (list.status.ok()) return list;
  const std::string where = c.config.personDataDir + "DIETPRS.PRS";
  Refuse(c,
         list.status.is(Status::Code::kMissing) ? "The personnel file " + where + " is not there."
         : list.status.is(Status::Code::kFileFault)
             ? "The personnel file " + where + " cannot be read (" +
                   FileErrorWords(list.status.fault()) + ")."
         : list.status.is(Status::Code::kOtherVersion)
             ? "The personnel file " + where + " is of another version."
             : "The personnel file " + where + " is damaged.",
         "Nobody can be chosen; NEEDCALC introduces the persons of the suite.");
  return list;
}

// Asks even when the person's identifier is already in `given`; PasswordGivenOnce is the way in
// that looks there first. One wrong entry ends it with false, and what happens next is left to the
// caller.
bool PasswordAccepted(CommonRunState& c, std::set<std::string>& given, const PersonEntry& p) {
  if (!HasPassword(p.password)) return true;
  std::string typed;
  // Goes round again only after F1. The flag is cleared before each entry because MaskedEntry sets
  // it but never resets it.
  for (bool help = true; help;) {
    Cls(c);
    DiaryBanner(c, "DAILY FOOD DIARY");
    PrintAt(c, 6, 5, FullName(p) + " is protected by a password.");
    PrintAt(c, 8, 5, "Please put in your password: ");
    PrintAt(c, 23, 1, "F1", kHotKey);
    Print(c, " help");
    help = false;
    typed = MaskedEntry(c, 8, 34, 8, &help);
    if (help) ShowHelp(c, HelpTopic::kPassword);
  }
  if (PasswordOpens(p.password, typed, c.config.masterPassword)) {
    given.insert(p.fileId);
    return true;
  }
  ShowPasswordRejected(c, ScreenPlace{11, 5}, kWarning);
  return false;
}

void DrawPersonPage(CommonRunState& c, const PersonList& list, int first) {
  Cls(c);
  DiaryBanner(c, "CHOOSE A PERSON");
  PrintAt(c, 3, 1, "No.  First name                Last name");
  const int n = static_cast<int>(list.persons.size());
  for (int i = 0; i < kListRows && first + i < n; ++i) {
    const PersonEntry& p = list.persons[static_cast<size_t>(first + i)];
    // The number shown is the person's record number, not the place in the list, because
    // AskPersonNumber looks up what is typed by record.
    PrintAt(c, 5 + i, 1, MaskedNumber(p.record, "###"), kHotKey);
    // Names cut to 25 characters fill columns 6 to 30 and 32 to 56, clear of each other and of the
    // password mark at 59.
    PrintAt(c, 5 + i, 6, p.firstName.substr(0, 25));
    PrintAt(c, 5 + i, 32, p.lastName.substr(0, 25));
    if (HasPassword(p.password)) PrintAt(c, 5 + i, 59, "(password)");
  }
  if (n == 0) PrintAt(c, 5, 6, "The personnel file holds nobody yet: NEEDCALC introduces persons.");
  PrintAt(c, 21, 1, "N", kHotKey);
  Print(c, " next page   ");
  SetColor(c, kHotKey);
  Print(c, "P");
  SetColor(c, kNormal);
  Print(c, " previous page   0 or Esc: keep the person as it is   ");
  SetColor(c, kHotKey);
  Print(c, "F1");
  SetColor(c, kNormal);
  Print(c, " help");
  PrintAt(c, 22, 1, "Who would you like to keep the diary for?  Number and Enter: ");
}

// The person's saved requirements; false (after the message) when there are none to use.
bool ReadPersonRequirements(CommonRunState& c, const PersonEntry& p, const std::string& reqPath,
                            SavedRequirements& saved) {
  // Runs before the read, so that a file made available through its dialogue is there to be read.
  FileLocator(c, c.config.personDataDir, RequirementFileName(p), "keep the food diary");
  const Status read = ReadSavedRequirements(c.files(), kDietlogSlot, reqPath, saved);
  // Each named failure words its own message and returns; every other status leaves the switch and
  // is reported as damage below.
  switch (read.code()) {
    case Status::Code::kOk:
      return true;
    case Status::Code::kMissing:
      Refuse(c, FullName(p) + " has no requirement file (" + reqPath + ").",
             "Save the person's requirements with NEEDCALC first; nothing was created.");
      return false;
    case Status::Code::kOtherVersion:
      Refuse(c, FullName(p) + "'s requirement file " + reqPath + " is of another version.",
             "The diary cannot be kept against it; nothing was changed.");
      return false;
    case Status::Code::kFileFault:
      Refuse(c,
             FullName(p) + "'s requirement file " + reqPath + " cannot be read (" +
                 FileErrorWords(read.fault()) + ").",
             "The diary cannot be kept against it; nothing was changed.");
      return false;
    default:  // damaged
      break;
  }
  Refuse(c, FullName(p) + "'s requirement file " + reqPath + " is damaged (too short).",
         "The diary cannot be kept against it; nothing was changed.");
  return false;
}

}  // namespace

std::string MaskedEntry(CommonRunState& c, int row, int col, int width, bool* helpAsked) {
  std::string text;
  for (;;) {
    // The whole field is blanked each round, or the last star would stay on screen after a
    // backspace.
    Blanks(c, row, col, width, kReverse);
    PrintAt(c, row, col, std::string(text.size(), '*'), kReverse);
    Locate(c, row, col + static_cast<int>(text.size()));
    Key k = ReadKeyOrBreak(c);
    // Help is looked for before the key's code, since F1 would otherwise be dropped as a key
    // without a character. Without helpAsked it is ignored.
    if (helpAsked != nullptr && IsHelpKey(k, HelpKeys::kF1)) {
      *helpAsked = true;
      return "";
    }
    // An extended key counts as code 0, which matches none of the cases below.
    const int code = IsExtended(k) ? 0 : KeyCode(k);
    // Either key returns the text typed so far, and the caller is not told which one it was.
    if (code == code::kEnter || code == code::kEscape) break;
    if (code == code::kBackspace) {
      if (!text.empty()) text.pop_back();
    } else if (code > 32 && code < 127 && static_cast<int>(text.size()) < width) {
      // Letters are kept as capitals: 'a' (97) becomes 'A' (65). Blanks, control codes, codes from
      // 127 up and characters beyond the width are dropped.
      text.push_back(static_cast<char>(code >= 'a' && code <= 'z' ? code - 32 : code));
    }
  }
  return text;
}

bool PasswordGivenOnce(CommonRunState& c, std::set<std::string>& given, const PersonEntry& p) {
  return given.count(p.fileId) > 0 || PasswordAccepted(c, given, p);
}

// Everything that can refuse the person comes first, and `out` is written only after the diary is
// open, so a false return leaves it untouched.
bool OpenPerson(CommonRunState& c, const CalendarDate& today, const PersonEntry& p,
                OpenedPerson& out) {
  FileSystem& fs = c.files();
  // Must come before the paths below, which are built from the person's identifier.
  if (!FileIdIsSafe(p.fileId)) {
    Refuse(c, FullName(p) + "'s file identifier cannot name a file.",
           "Introduce the person again with NEEDCALC.");
    return false;
  }
  const std::string reqPath = c.config.personDataDir + RequirementFileName(p);
  SavedRequirements saved;
  if (!ReadPersonRequirements(c, p, reqPath, saved)) return false;
  const std::string diaryPath = c.config.personDataDir + DiaryFileName(p.fileId);
  Diary diary;
  Status r = OpenIndexedDiary(fs, kDiarySlot, diaryPath, p.fileId, diary);
  if (!r.ok()) {
    std::string why = r.is(Status::Code::kOtherVersion)
                          ? "is of another version (" + r.message() + ")"
                          : "is damaged: " + r.message();
    // The record is named only from the second on.
    if (r.record() > 1) why += " (record " + std::to_string(r.record()) + ")";
    // Comes last because it replaces the whole wording, any record number included: a read fault
    // is not damage.
    if (r.is(Status::Code::kFileFault)) why = "cannot be read: " + r.message();
    Refuse(c, "The diary " + diaryPath + " " + why + ".",
           "It is left exactly as it is; nothing is written to it.");
    return false;
  }
  out.person.chosen = true;
  out.person.entry = p;
  out.person.saved = saved;
  out.person.requirementPath = reqPath;
  SetPersonNeeds(c, today, out.person);
  // From here on the diary lives in `out`; the reference date and the day records are worked out
  // from there, as the local one has been moved from.
  out.diary = std::move(diary);
  out.reference = DayRecordReference(out.diary, today);
  // A failure here does not stop the opening: the person is still usable, and the failure travels
  // as a warning in the message.
  const DayRecordWrite sync = SyncDayRecords(fs, kDietlogSlot, reqPath, out.diary, out.reference);
  out.message.text =
      sync.ok() ? (sync.written > 0 ? "The requirement file's day records were rewritten from the "
                                      "diary (" +
                                          std::to_string(sync.written) + " days)."
                                    : "")
                : std::string("The day records could not be written: ") +
                      FileErrorWords(sync.status.fault());
  // The text is empty when the day records already agreed with the diary.
  out.message.warning = !sync.ok();
  return true;
}

namespace {

// The person opened becomes the current one, on today's page of the diary.
bool OpenCurrent(DietlogRunState& s, const PersonEntry& p) {
  // Filled apart from the run state, so a person who cannot be opened changes nothing in `s`.
  OpenedPerson opened;
  if (!OpenPerson(s.common, s.today, p, opened)) return false;
  s.person = std::move(opened.person);
  s.diary = std::move(opened.diary);
  s.diaryState = DiaryState::kUsable;
  // The day and the selected line belonged to the previous person's diary, so both start afresh.
  s.day = s.today;
  s.selected = 0;
  s.reference = opened.reference;
  s.message = opened.message.text;
  s.messageIsWarning = opened.message.warning;
  return true;
}

}  // namespace

// With 40 persons the pages begin at 0, 15 and 30. N at 30 stays there, as 45 is past the end, and
// P on the first page stays at 0.
int TurnPersonPage(int first, int persons, bool next) {
  if (next) return first + kListRows < persons ? first + kListRows : first;
  return first >= kListRows ? first - kListRows : 0;
}

std::optional<PersonEntry> AskPersonNumber(CommonRunState& c, const PersonList& list, int& first) {
  const int n = static_cast<int>(list.persons.size());
  for (;;) {
    DrawPersonPage(c, list, first);
    // The input settings belong to the whole run and not to this question, so they are set again
    // before each entry.
    c.lineInput.numeric = true;
    c.lineInput.maxLength = 4;
    c.lineInput.hotKeys = "NP?";
    c.lineInput.endWhenFull = false;
    c.lineInput.helpKeyEnds = true;
    LineInput(c);
    const std::string entry = c.lineInput.text;
    if (entry == "?" || IsHelpKey(c.lineInput.endingKey, HelpKeys::kF1)) {
      ShowHelp(c, HelpTopic::kPersons);
      continue;
    }
    if (entry == "N" || entry == "P") {
      first = TurnPersonPage(first, n, entry == "N");
      continue;
    }
    // Tested before the number is read, so digits typed before Escape choose nobody.
    if (KeyCode(c.lineInput.endingKey) == code::kEscape) return std::nullopt;
    const double v = ReadNumber(entry);
    if (entry.empty() || v == 0) return std::nullopt;
    // A person is known by the record number NEEDCALC and the tool also show.
    const int number = static_cast<int>(v);
    // A fraction is asked for again instead of being rounded to somebody: 2.5 becomes 2, which
    // differs.
    if (v != number) continue;
    const auto found = std::find_if(list.persons.begin(), list.persons.end(),
                                    [&](const PersonEntry& p) { return p.record == number; });
    // A number that no person has brings the same page back.
    if (found != list.persons.end()) return *found;
  }
}

// Each way of failing, from no default set to a refused password or an unusable diary, ends in the
// person list.
void ChooseStartPerson(DietlogRunState& s) {
  const std::string wanted = s.common.config.defaultPersonId;
  if (Trim(wanted).empty()) {
    ChoosePerson(s);
    return;
  }
  // Read without a message of its own: when nobody matches, ChoosePerson reads the file again and
  // reports what is wrong with it.
  PersonList list = ReadPersons(s.common.files(), kDietlogSlot, s.common.config.personDataDir);
  const PersonEntry* found = nullptr;
  for (const PersonEntry& p : list.persons)
    if (Trim(p.fileId) == Trim(wanted)) found = &p;  // the last one wins, as in NEEDCALC
  if (found == nullptr) {
    ChoosePerson(s);
    return;
  }
  // Copied out of the list, to which `found` only points.
  PersonEntry p = *found;
  if (PasswordAccepted(s.common, s.passwordsGiven, p) && OpenCurrent(s, p)) return;
  ChoosePerson(s);
}

// False also when the personnel file cannot be used, in which case LoadPersons has already said
// why.
bool ChoosePerson(DietlogRunState& s) {
  const PersonList list = LoadPersons(s.common);
  if (!list.status.ok()) return false;
  // Kept outside the loop, so that a refused password or a failed opening returns to the page the
  // person was picked from.
  int first = 0;
  for (;;) {
    const std::optional<PersonEntry> p = AskPersonNumber(s.common, list, first);
    if (!p) return false;
    if (!PasswordAccepted(s.common, s.passwordsGiven, *p)) continue;
    if (OpenCurrent(s, *p)) return true;
  }
}

}  // namespace nutra
