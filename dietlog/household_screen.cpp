/*
 * Shows how each person of the installation did over one week, five columns at a time, and prints
 * the same figures. OpenHouseholdWeek takes the inputs from the day screen's state, and
 * RunHouseholdWeek loops: draw, take one key, act on it. The diaries are read into members before
 * the loop; a move to another week only changes the anchor day, and WeekOf counts again from the
 * digests in memory. The files are read again only after a password is given. The set of passwords
 * given and the vitamin A cache belong to the caller and outlast the screen.
 */
#include "dietlog/household_screen.h"

#include <algorithm>
#include <cstdio>

#include "base/numbers.h"
#include "common/console.h"
#include "common/printer.h"
#include "dietlog/diary_needs.h"
#include "dietlog/dietlog_screens.h"
#include "dietlog/help_screens.h"
#include "dietlog/person_choice.h"
#include "dietlog/trend_model.h"
#include "dietlog/trend_print.h"
#include "installation/person_needs.h"
#include "records/nutrients.h"
#include "records/person_settings_file.h"

namespace nutra {
namespace {

// Five cells of 13 after the 13 of the labels make 78 columns. The digits 1 to 5 choose a column,
// so the "1-5" of the key row and the "1 to 5" of the help page have to follow a change here.
constexpr int kColumns = 5;  // persons on the screen at once
constexpr int kLabelWidth = 13;
constexpr int kCellWidth = 13;

struct HouseholdScreen {
  // Any day of the week shown, not its first; PeriodAround finds the week's bounds from it.
  CalendarDate anchor;
  // Index into the members of the person in the first column; it moves by kColumns from 0, so it
  // stays a multiple of five.
  int firstPerson = 0;
  bool done = false;
  bool reload = false;  // a password was given: read that person
  DayMessage message;   // the print's, until the next key
};

std::string FullName(const PersonEntry& p) {
  return p.firstName + " " + p.lastName;
}
std::string OneDecimal(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// "3/4/1": days met, short and over; "-" where the nutrient has no need or no limit.
std::string CellText(const NutrientWeek& n) {
  // With a need but no limit the text is like "3/4/-", the other way round "-/-/1", so each figure
  // keeps its place.
  return (n.hasNeed ? std::to_string(n.met) + "/" + std::to_string(n.short_) : "-/-") + "/" +
         (n.hasLimit ? std::to_string(n.over) : "-");
}

// "178.5 -1.5": the week's last weight and its change from the first.
std::string WeightText(const PersonWeek& w) {
  if (!w.lastWeight) return "no weight";
  std::string t = OneDecimal(*w.lastWeight);
  // A single weighing is both first and last, and has no change to show. The minus comes from the
  // number itself, so only a rise gets a sign added: 178.5 and then 180.0 gives "180.0 +1.5".
  if (w.weighings > 1) {
    const double change = *w.lastWeight - *w.firstWeight;
    t += " " + std::string(change > 0 ? "+" : "") + OneDecimal(change);
  }
  return t;
}

// A nutrient's label beside days counted: vitamin A without its unit, µg RAE for one member
// and IU for another (whose needs are NEEDCALC's).
std::string CountLabel(int k) {
  if (k == static_cast<int>(records::Nutrient::kVitaminA)) return "Vit A";
  return std::string(records::InfoAt(k).diaryShortLabel);
}

// Reads one person's files into what Draw and the report count from. A failure does not end the
// screen: it leaves a short word in problem, and the member keeps its column.
HouseholdMember ReadMember(CommonRunState& c, VitaminACompanionCache& companions,
                           const PersonEntry& p) {
  FileSystem& fs = c.files();
  HouseholdMember m;
  m.entry = p;
  // The id becomes part of file names below, so it is checked before the first path is built.
  if (!FileIdIsSafe(p.fileId)) {
    m.problem = "no files";
    return m;
  }
  CurrentDiaryPerson person;
  const Status read = ReadSavedRequirements(
      fs, kDietlogSlot, c.config.personDataDir + RequirementFileName(p), person.saved);
  // There is no return here: the diary is still read, so the weights show and the report can give
  // the days logged. A fault of the diary found later replaces this word.
  if (!read.ok()) {
    m.problem = "no needs";  // no sex and age known: nothing to hold the days against
  } else {
    // The member's own diary settings (life stage, reference, exact own values); without them
    // the needs of their sex and age.
    const std::string settingsPath = c.config.personDataDir + records::SettingsFileName(p.fileId);
    if (!records::LoadPersonSettings(fs, kDietlogSlot, settingsPath, person.settings).ok())
      person.settings = records::PersonSettings{};
    person.needs = CurrentNeeds(person.saved, person.settings);
    m.targets = NeedsAndLimitsOf(person);
  }
  m.unit = person.saved.metric ? WeightUnit::kKilograms : WeightUnit::kPounds;
  auto diary = std::make_shared<Diary>();
  const Status r =
      LoadDiary(fs, kDiarySlot, c.config.personDataDir + DiaryFileName(p.fileId), p.fileId, *diary);
  // The household's help page quotes these words, so a change here goes there too.
  if (!r.ok()) {
    // Twelve characters at most: the cell of the days logged.
    m.problem = r.is(Status::Code::kFileFault)      ? "unreadable"
                : r.is(Status::Code::kOtherVersion) ? "other format"
                                                    : "damaged";
    return m;
  }
  m.digest = DigestOfDiary(*diary, m.unit);
  m.diary = std::move(diary);
  // Vitamin A in µg RAE against a need in µg RAE, as on the day screen and in the views.
  const size_t vitaminA = static_cast<size_t>(records::Nutrient::kVitaminA);
  // The need and the digest change unit together; with only one of them changed, micrograms would
  // be held against IU. This comes after DigestOfDiary because it converts the digest in place,
  // and it needs read.ok() because the needs are worked out only then.
  if (read.ok() && !person.needs.vitaminAInIu) {
    m.targets.need[vitaminA] = person.needs.need[vitaminA].value;
    m.digest.MeasureVitaminAInMicrograms(CompanionsOf(c, companions));
  }
  return m;
}

// True for a person without a password, for one whose password was given in this run, and for the
// person whose diary is open already.
bool PasswordGiven(const HouseholdInputs& in, const std::set<std::string>& given,
                   const PersonEntry& p) {
  return !HasPassword(p.password) || given.count(p.fileId) > 0 ||
         (in.currentId && *in.currentId == p.fileId);
}

std::vector<HouseholdMember> ReadHousehold(CommonRunState& c, const HouseholdInputs& in,
                                           const std::set<std::string>& given,
                                           VitaminACompanionCache& companions) {
  std::vector<HouseholdMember> out;
  const PersonList list = ReadPersons(c.files(), kDietlogSlot, c.config.personDataDir);
  for (const PersonEntry& p : list.persons) {
    if (PasswordGiven(in, given, p)) {
      out.push_back(ReadMember(c, companions, p));
    } else {
      // A locked person still takes a place in the list, though no diary is read, so the columns
      // and their digits stay the same once the password is given.
      HouseholdMember m;
      m.entry = p;
      m.locked = true;
      out.push_back(std::move(m));
    }
  }
  return out;
}

void Draw(CommonRunState& c, const std::vector<HouseholdMember>& members,
          const HouseholdScreen& h) {
  Cls(c);
  DiaryBanner(c, "THE HOUSEHOLD'S WEEK");
  const Period week = PeriodAround(PeriodKind::kWeek, h.anchor);
  PrintAt(c, 2, 1, SpanTitle(week, c.config.dateForm));
  PrintAt(c, 2, 48, "days met/short/over the limit");
  PrintAt(c, 4, 1, "Days logged");
  // The seventeen nutrients fill rows 5 to 21, which leaves 22 for the weight and 23 for the keys.
  for (int k = 0; k < kNutrientCount; ++k) PrintAt(c, 5 + k, 1, CountLabel(k));
  PrintAt(c, 22, 1, "Weight");
  for (int i = 0; i < kColumns; ++i) {
    const int at = h.firstPerson + i;
    if (at >= static_cast<int>(members.size())) break;
    const HouseholdMember& m = members[static_cast<size_t>(at)];
    const int col = 1 + kLabelWidth + i * kCellWidth;
    PrintAt(c, 3, col, Right(std::to_string(i + 1) + " " + FullName(m.entry), kCellWidth - 1),
            kReverse);
    if (m.locked) {
      PrintAt(c, 4, col, Right("password", kCellWidth - 1), kWarning);
      continue;
    }
    const PersonWeek w = WeekOf(m.digest, m.targets, week);
    if (m.problem.empty())
      PrintAt(
          c, 4, col,
          Right(std::to_string(w.daysLogged) + " of " + std::to_string(w.days), kCellWidth - 1));
    else
      PrintAt(c, 4, col, Right(m.problem, kCellWidth - 1), kWarning);
    for (int k = 0; k < kNutrientCount; ++k) {
      const NutrientWeek& n = w.nutrients[static_cast<size_t>(k)];
      PrintAt(c, 5 + k, col, Right(CellText(n), kCellWidth - 1), n.over > 0 ? kWarning : kNormal);
    }
    PrintAt(c, 22, col, Right(WeightText(w), kCellWidth - 1));
  }
}

struct HouseholdKey {
  int row;
  const char* name;  // nullptr: another code of the key before
  const char* words;
  int code;
  bool extended;
  // nullptr for a key that is only named in the key row; ApplyKey handles it before it searches
  // the table.
  void (*apply)(CommonRunState& c, const HouseholdInputs& in, const std::vector<HouseholdMember>& m,
                HouseholdScreen& h);
};

void WeekBefore(CommonRunState&, const HouseholdInputs&, const std::vector<HouseholdMember>&,
                HouseholdScreen& h) {
  h.anchor = Moved(h.anchor, PeriodKind::kWeek, -1);
}
void WeekAfter(CommonRunState&, const HouseholdInputs&, const std::vector<HouseholdMember>&,
               HouseholdScreen& h) {
  h.anchor = Moved(h.anchor, PeriodKind::kWeek, 1);
}
void ThisWeek(CommonRunState&, const HouseholdInputs& in, const std::vector<HouseholdMember>&,
              HouseholdScreen& h) {
  h.anchor = in.today;
}
void PersonsBefore(CommonRunState&, const HouseholdInputs&, const std::vector<HouseholdMember>&,
                   HouseholdScreen& h) {
  h.firstPerson = std::max(0, h.firstPerson - kColumns);
}
void PersonsAfter(CommonRunState&, const HouseholdInputs&, const std::vector<HouseholdMember>& m,
                  HouseholdScreen& h) {
  // With 12 persons firstPerson goes 0, 5, 10 and stays there, as 15 is past the end; with 10
  // persons it stops at 5, so no page without persons opens.
  if (h.firstPerson + kColumns < static_cast<int>(m.size())) h.firstPerson += kColumns;
}
void PrintWeek(CommonRunState& c, const HouseholdInputs&, const std::vector<HouseholdMember>& m,
               HouseholdScreen& h) {
  std::string bytes;
  const Period week = PeriodAround(PeriodKind::kWeek, h.anchor);
  for (const std::string& line : HouseholdReportLines(c, m, week)) bytes += line + "\r\n";
  const FileError e = AppendToPrinter(c, bytes);  // whole or not at all
  h.message = {e == FileError::kNone
                   ? "The household's week was added to the printer file LPT1.TXT."
                   : PrinterNotReady(e),
               e != FileError::kNone};
}
void Leave(CommonRunState&, const HouseholdInputs&, const std::vector<HouseholdMember>&,
           HouseholdScreen& h) {
  h.done = true;
}

// Serves both DrawKeyRows and ApplyKey, so the keys shown and the keys obeyed come from one place.
// Letters stand as capitals, because ApplyKey turns the typed key into one.
const HouseholdKey kKeys[] = {
    {23, "\x1B \x1A", "week", scan::kLeft, true, WeekBefore},
    {23, nullptr, nullptr, scan::kRight, true, WeekAfter},
    {23, nullptr, nullptr, scan::kPgUp, true, WeekBefore},
    {23, nullptr, nullptr, scan::kPgDn, true, WeekAfter},
    {23, "T", "this week", 'T', false, ThisWeek},
    {23, "1-5", "password", 0, false, nullptr},
    {23, "\x18 \x19", "persons", scan::kUp, true, PersonsBefore},
    {23, nullptr, nullptr, scan::kDown, true, PersonsAfter},
    {23, "P", "print", 'P', false, PrintWeek},
    {23, "F1", "help", scan::kF1, true, nullptr},
    {23, "Esc", "day", code::kEscape, false, Leave},
};

// A digit gives the password of the person in that column.
void GivePassword(CommonRunState& c, std::set<std::string>& given,
                  const std::vector<HouseholdMember>& m, HouseholdScreen& h, int digit) {
  // With firstPerson at 5 the digit 2 gives 5 + 2 - 1 = 6, the index of the seventh person.
  const int at = h.firstPerson + digit - 1;
  if (digit < 1 || digit > kColumns || at >= static_cast<int>(m.size())) return;
  const HouseholdMember& member = m[static_cast<size_t>(at)];
  if (!member.locked) return;
  if (PasswordGivenOnce(c, given, member.entry)) h.reload = true;
}

void ApplyKey(CommonRunState& c, const HouseholdInputs& in, std::set<std::string>& given,
              const Key& key, const std::vector<HouseholdMember>& m, HouseholdScreen& h) {
  if (IsHelpKey(key, HelpKeys::kF1AndQuestionMark)) {
    ShowHelp(c, HelpTopic::kHousehold);
    return;
  }
  const bool extended = IsExtended(key);
  const int code = extended ? static_cast<unsigned char>(key[1]) : CapitalCode(KeyCode(key));
  if (!extended && code >= '1' && code <= '9') return GivePassword(c, given, m, h, code - '0');
  // Scan codes and characters overlap: on a PC keyboard Down is 80, which is also the letter P.
  // Without the test of extended, P would turn to the next persons, whose row stands first, and
  // not print.
  for (const HouseholdKey& k : kKeys)
    if (k.extended == extended && k.code == code && k.apply != nullptr) return k.apply(c, in, m, h);
}

void ReportPerson(const HouseholdMember& m, const Period& week, std::vector<std::string>& out) {
  out.push_back("");
  if (m.locked) {
    out.push_back(FullName(m.entry) + ": protected by a password not given, not shown");
    return;
  }
  const PersonWeek w = WeekOf(m.digest, m.targets, week);
  std::string head = FullName(m.entry) + ": " + std::to_string(w.daysLogged) + " of " +
                     std::to_string(w.days) + " days logged; ";
  head += w.lastWeight ? "weight " + WeightText(w) + " " + WeightUnitText(m.unit)
                       : std::string("no weight logged");
  // Here the problem follows the counts, where the screen shows it in their place.
  if (!m.problem.empty()) head += " (" + m.problem + ")";
  out.push_back(head);
  out.push_back("  Nutrient     Days met  short  over the limit");
  for (int k = 0; k < kNutrientCount; ++k) {
    const NutrientWeek& n = w.nutrients[static_cast<size_t>(k)];
    // The widths add up to 23, 30 and 46, the columns where the three headings above end, so the
    // figures stand flush right under them.
    out.push_back("  " + Fit(CountLabel(k), 11) +
                  Right(n.hasNeed ? std::to_string(n.met) : "-", 10) +
                  Right(n.hasNeed ? std::to_string(n.short_) : "-", 7) +
                  Right(n.hasLimit ? std::to_string(n.over) : "-", 16));
  }
}

}  // namespace

std::vector<std::string> HouseholdReportLines(const CommonRunState& c,
                                              const std::vector<HouseholdMember>& members,
                                              const Period& week) {
  std::vector<std::string> out;
  out.push_back("");
  out.push_back(std::string(14, ' ') + c.settings.titles.productName +
                c.settings.titles.versionText);
  out.push_back(std::string(7, ' ') + c.settings.titles.noticeLine);
  out.push_back("");
  out.push_back("Print Out as of " + c.platform.clock.TimeText() + "   on " +
                c.platform.clock.DateText());
  out.push_back("");
  out.push_back("THE HOUSEHOLD'S WEEK - " + SpanTitle(week, c.config.dateForm));
  for (const HouseholdMember& m : members) ReportPerson(m, week, out);
  out.push_back("\f");
  return out;
}

void RunHouseholdWeek(CommonRunState& c, const HouseholdInputs& in,
                      std::set<std::string>& passwordsGiven, VitaminACompanionCache& companions) {
  HouseholdScreen h;
  h.anchor = in.day;
  std::vector<HouseholdMember> members = ReadHousehold(c, in, passwordsGiven, companions);
  while (!h.done) {
    Draw(c, members, h);
    DrawKeyRows(c, kKeys);
    if (members.empty()) ShowStatus(c, "No person could be read from the personnel file.", true);
    if (!h.message.text.empty()) ShowStatus(c, h.message.text, h.message.warning);
    // Cleared before the key is taken, because ApplyKey may set a new message; cleared after it,
    // the result of a print would be lost unseen.
    h.message = DayMessage{};
    Locate(c, 24, 80);
    ApplyKey(c, in, passwordsGiven, ReadKeyOrBreak(c), members, h);
    if (h.reload) {
      // Reads everyone again, not just the person unlocked; the ids in passwordsGiven keep the
      // others open.
      members = ReadHousehold(c, in, passwordsGiven, companions);
      h.reload = false;
    }
  }
}

void OpenHouseholdWeek(DietlogRunState& s) {
  HouseholdInputs in{s.day, s.today, std::nullopt};
  // Without a chosen person currentId stays empty, and everyone with a password starts locked
  // unless it was given earlier in this run.
  if (s.person.chosen) in.currentId = s.person.entry.fileId;
  RunHouseholdWeek(s.common, in, s.passwordsGiven, s.vitaminA);
}

}  // namespace nutra
