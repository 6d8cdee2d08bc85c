#include "dietlog/shared_meal.h"

#include <algorithm>

#include "base/numbers.h"
#include "common/console.h"
#include "dietlog/amount_entry.h"
#include "dietlog/day_view.h"
#include "dietlog/diary_changes.h"
#include "dietlog/dietlog_screens.h"
#include "dietlog/food_finder.h"
#include "dietlog/help_screens.h"
#include "dietlog/person_choice.h"
#include "installation/person_needs.h"
#include "installation/persons.h"
#include "installation/shared_log.h"
#include "records/nutrients.h"

namespace nutra {
namespace {

constexpr int kFirstPersonRow = 6;
constexpr int kPersonRows = 13;  // rows 6 to 18
constexpr int kFirstSharedSlot = kDiarySlot + 1;
constexpr int kMostDiners = kSharedDiarySlots - kDiarySlot;

std::string Name(const PersonEntry& p) {
  return p.firstName + " " + p.lastName;
}

std::string Fit(std::string t, size_t width) {
  t.resize(width, ' ');
  return t;
}

std::string Right(const std::string& t, size_t width) {
  return t.size() >= width ? t.substr(0, width) : std::string(width - t.size(), ' ') + t;
}

// Reads the person's requirements and diary; a person who cannot be logged for keeps the
// reason in problem.
void OpenDiner(DietlogRunState& s, const SharedMeal& m, Diner& d) {
  CommonRunState& c = s.common;
  FileSystem& fs = c.files();
  d.opened = true;
  if (!FileIdIsSafe(d.entry.fileId)) {
    d.problem = "its file identifier cannot name a file";
    return;
  }
  d.requirementPath = c.config.personDataDir + RequirementFileName(d.entry);
  const Status read = ReadSavedRequirements(fs, kDietlogSlot, d.requirementPath, d.saved);
  switch (read.code()) {
    case Status::Code::kOk:
      break;
    case Status::Code::kMissing:
      d.problem = "no requirements saved yet (NEEDCALC saves them)";
      return;
    case Status::Code::kOtherVersion:
      d.problem = "the requirement file " + d.requirementPath + " is of another version";
      return;
    case Status::Code::kFileFault:
      d.problem = "the requirement file " + d.requirementPath + " cannot be read (" +
                  FileErrorWords(read.fault()) + ")";
      return;
    default:  // damaged
      d.problem = "the requirement file " + d.requirementPath + " is damaged";
      return;
  }
  d.own = std::make_unique<Diary>();
  const std::string path = c.config.personDataDir + DiaryFileName(d.entry.fileId);
  const Status r = LoadDiary(fs, kDiarySlot, path, d.entry.fileId, *d.own);
  if (!r.ok()) {
    d.problem = "the diary " + path +
                (r.is(Status::Code::kOtherVersion) ? " is of another version"
                 : r.is(Status::Code::kFileFault)  ? " cannot be read: " + r.message()
                                                   : " is damaged: " + r.message());
    d.own.reset();
    return;
  }
  d.diary = d.own.get();
  d.ownReference = DayRecordReference(*d.diary, s.today);
  d.reference = &d.ownReference;
  // The person's energy need as the diary measures that person: the needs of the requirement
  // file and the person's diary settings (reference, life stage, own values).
  records::PersonSettings settings;
  (void)records::LoadPersonSettings(
      fs, kDietlogSlot, c.config.personDataDir + records::SettingsFileName(d.entry.fileId),
      settings);
  d.calorieNeed = CurrentNeeds(d.saved, settings).need[0].value;
  SetDefaultPortions(m, d);
}

void DrawPerson(DietlogRunState& s, const SharedMeal& m, size_t i, int row) {
  CommonRunState& c = s.common;
  const Diner& d = m.diners[i];
  const bool lit = static_cast<int>(i) == m.row;
  std::string line = std::string(d.chosen ? "[X] " : "[ ] ") + MaskedNumber(d.entry.record, "###") +
                     " " + Fit(Name(d.entry), 24);
  if (d.diary != nullptr && d.problem.empty()) {
    line += Right(std::to_string(d.saved.age), 3) + "  ";
    const Portion& p = d.portions[static_cast<size_t>(m.item)];
    line += Fit(PortionText(p) + (p.lastTaken ? " (last)" : ""), 16);
    const DinerStanding st = StandingOf(m, d);
    line += Right(std::to_string(static_cast<long>(st.day[0] + 0.5)), 5) + " kcal";
    if (st.calorieNeed > 0)
      line += Right(std::to_string(static_cast<long>(st.caloriePercent + 0.5)), 4) + "%";
    PrintAt(c, row, 1, Fit(line, 79), lit ? kReverse : kNormal);
    if (!st.limits.over.empty())
      PrintAt(c, row, 70, Fit("OVER " + std::to_string(st.limits.over.size()), 9), kWarning);
    return;
  }
  PrintAt(c, row, 1, Fit(line, 79), lit ? kReverse : kNormal);
  if (!d.problem.empty()) {
    PrintAt(c, row, 34, Fit("cannot be logged for", 20), kWarning);
  } else if (HasPassword(d.entry.password)) {
    PrintAt(c, row, 34, "(password: Space asks for it)");
  }
}

// The status row: what the highlighted person's day would be.
std::string PersonStatus(const SharedMeal& m, bool& warning) {
  warning = false;
  if (m.diners.empty()) return "";
  const Diner& d = m.diners[static_cast<size_t>(m.row)];
  if (!d.problem.empty()) {
    warning = true;
    return Name(d.entry) + " cannot be logged for: " + d.problem + ".";
  }
  if (d.diary == nullptr) return Name(d.entry) + ": Space to log the meal for this person too.";
  const DinerStanding st = StandingOf(m, d);
  if (!st.limits.over.empty()) {
    warning = true;
    return LimitsText(d, st);
  }
  std::string t = Name(d.entry) + ": the day with it " +
                  std::to_string(static_cast<long>(st.day[0] + 0.5)) + " kcal";
  if (st.calorieNeed > 0) t += " of " + std::to_string(static_cast<long>(st.calorieNeed + 0.5));
  return t + "; no " + st.limits.limitsName + " passed.";
}

void DrawShared(DietlogRunState& s, const SharedMeal& m, const std::string& title) {
  CommonRunState& c = s.common;
  Cls(c);
  DiaryBanner(s, "A MEAL FOR SEVERAL PERSONS");
  PrintAt(c, 2, 1, title + " into " + MealName(m.meal) + " of " + ShownDate(s, m.day));
  const DiaryEntry& item = m.items[static_cast<size_t>(m.item)];
  PrintAt(c, 3, 1,
          "Item " + std::to_string(m.item + 1) + " of " + std::to_string(m.items.size()) + ": " +
              item.foodName + " (" + item.categoryFile + ")");
  PrintAt(c, 5, 1, "Log No. Person");
  PrintAt(c, 5, 33, "Age  Portion");
  PrintAt(c, 5, 54, "Day with it");
  PrintAt(c, 5, 70, "Limits");
  const int n = static_cast<int>(m.diners.size());
  const int first = std::clamp(m.row - (kPersonRows - 1), 0, std::max(0, n - kPersonRows));
  for (int i = 0; i < kPersonRows && first + i < n; ++i)
    DrawPerson(s, m, static_cast<size_t>(first + i), kFirstPersonRow + i);
  if (first > 0) PrintAt(c, kFirstPersonRow, 80, "\x18");
  if (first + kPersonRows < n) PrintAt(c, kFirstPersonRow + kPersonRows - 1, 80, "\x19");
  PrintAt(c, 20, 1, "(last): the portion this person took of the food the last time");
  int row = 0;
  for (const SharedKey& k : SharedKeys()) {
    if (k.row != row) {
      row = k.row;
      Locate(c, row, 1);
    } else {
      Print(c, "  ");
    }
    SetColor(c, kHotKey);
    Print(c, k.name);
    SetColor(c, kNormal);
    Print(c, std::string(" ") + k.words);
  }
}

void Toggle(DietlogRunState& s, SharedMeal& m, std::string& status, bool& warning) {
  Diner& d = m.diners[static_cast<size_t>(m.row)];
  if (d.chosen) {
    d.chosen = false;
    return;
  }
  if (!d.opened) {
    if (!PasswordGivenOnce(s, d.entry)) return;
    OpenDiner(s, m, d);
  }
  if (!d.problem.empty()) {
    status = Name(d.entry) + " cannot be logged for: " + d.problem + ".";
    warning = true;
    return;
  }
  if (ChosenDiners(m).size() >= static_cast<size_t>(kMostDiners)) {
    status = "A meal is logged for at most " + std::to_string(kMostDiners) + " persons at once.";
    warning = true;
    return;
  }
  d.chosen = true;
}

void ChangePortion(DietlogRunState& s, SharedMeal& m, std::string& status, bool& warning) {
  Diner& d = m.diners[static_cast<size_t>(m.row)];
  if (d.diary == nullptr || !d.problem.empty()) {
    status = "First choose the person with Space.";
    warning = true;
    return;
  }
  DiaryEntry e = EntryFor(m, d, static_cast<size_t>(m.item));
  if (!AskAmount(s.common, e)) return;
  s.lastUnit = e.unit;
  d.portions[static_cast<size_t>(m.item)] = Portion{e.amount, e.unit, e.factor, false};
}

std::string RefusedWhy(const SharedLogResult& r) {
  if (r.why.is(Status::Code::kFileFault) && r.why.fault() == FileError::kLocked)
    return "it is locked by another program";
  if (r.why.is(Status::Code::kFileFault) && r.why.fault() == FileError::kDiskFull)
    return "the disk is full";
  if (r.why.is(Status::Code::kChanged))
    return "another program changed it meanwhile (it is read again: try once more)";
  if (r.why.is(Status::Code::kDamaged)) return "it is damaged (" + r.why.message() + ")";
  if (r.why.is(Status::Code::kFull)) return "it is full (" + r.why.message() + ")";
  return "it cannot be written (" + r.why.message() + ")";
}

std::string NameList(const SharedMeal& m, const std::vector<size_t>& who) {
  std::string t;
  for (size_t i = 0; i < who.size(); ++i)
    t += (i == 0 ? "" : i + 1 == who.size() ? " and " : ", ") + Name(m.diners[who[i]].entry);
  return t;
}

// After the meal went into the diaries of `holding`: who went above a limit with it (their
// diaries hold it now, so their day alone), " Above the adult upper limit: TIM JONES (Sodium)."
std::string LimitsPassedText(const SharedMeal& m, const std::vector<size_t>& holding) {
  std::string over;
  for (size_t i : holding) {
    const Diner& d = m.diners[i];
    const PersonLimitCheck lim =
        CheckPersonLimits(d.saved, ComputeDayTotals(*d.diary, m.day).nutrients);
    if (lim.over.empty()) continue;
    over += (over.empty() ? " Above the " + lim.limitsName + ": " : std::string("; ")) +
            Name(d.entry) + " (";
    for (size_t j = 0; j < lim.over.size(); ++j)
      over += std::string(j == 0 ? "" : ", ") +
              std::string(records::InfoAt(lim.over[j].nutrient).diaryLabel);
    over += ")";
  }
  return over.empty() ? over : over + ".";
}

// The current person's diary could not be read again after another program changed it:
// nobody is current any more, as after any change of the day screen.
void FollowCurrent(DietlogRunState& s, const Diner& d, bool lost) {
  if (!d.current || !lost) return;
  s.person.chosen = false;
  s.diaryState = DiaryState::kRefused;
}

// Writes every chosen diary or none (installation/shared_log), each in a slot of its own.
SharedLogResult WriteChosen(DietlogRunState& s, SharedMeal& m, const std::vector<size_t>& chosen) {
  std::vector<DiaryStore> stores;
  stores.reserve(chosen.size());
  for (size_t k = 0; k < chosen.size(); ++k) {
    Diner& d = m.diners[chosen[k]];
    stores.push_back(DiaryStore{s.common.files(), kFirstSharedSlot + static_cast<int>(k),
                                kDietlogSlot, *d.diary, d.requirementPath, s.today, *d.reference});
  }
  std::vector<SharedLogTarget> targets;
  for (size_t k = 0; k < chosen.size(); ++k)
    targets.push_back({&stores[k], EntriesFor(m, m.diners[chosen[k]])});
  return LogForSeveral(targets, m.day);
}

// Stores the meal; true when some diary holds it (the day screen's message set), false with
// the status saying whose diary refused it and why when none does.
bool Store(DietlogRunState& s, SharedMeal& m, std::string& status, bool& warning) {
  const std::vector<size_t> chosen = ChosenDiners(m);
  if (chosen.empty()) {
    status = "Nobody is marked [X]: Space marks the persons to log the meal for.";
    warning = true;
    return false;
  }
  const SharedLogResult r = WriteChosen(s, m, chosen);
  std::vector<size_t> holding;
  bool dayRecordsWritten = true;
  for (size_t k = 0; k < chosen.size(); ++k) {
    if (!r.holds[k]) continue;
    holding.push_back(chosen[k]);
    dayRecordsWritten = dayRecordsWritten && r.changes[k].dayRecord.ok();
    FollowCurrent(s, m.diners[chosen[k]], r.changes[k].lost);
  }
  if (!r.ok()) {
    Diner& d = m.diners[chosen[static_cast<size_t>(r.refused)]];
    if (r.refusedLost) d.problem = "its diary cannot be read again";
    FollowCurrent(s, d, r.refusedLost);
    status = (holding.empty() ? "Nothing was stored: "
                              : "Stored only for " + NameList(m, holding) + ": ") +
             Name(d.entry) + "'s diary " + d.diary->dosPath + " refused it: " + RefusedWhy(r) + ".";
    warning = true;
    if (holding.empty() && s.person.chosen) return false;
    s.message = status;
    s.messageIsWarning = true;
    return true;
  }
  const std::string count =
      std::to_string(m.items.size()) + (m.items.size() == 1 ? " item" : " items");
  const std::string over = LimitsPassedText(m, holding);
  s.message = "Stored " + count + " in " + MealName(m.meal) + " for " + NameList(m, holding) + "." +
              over +
              (dayRecordsWritten ? "" : " A day record was not written: redone at next start.");
  s.messageIsWarning = !over.empty() || !dayRecordsWritten;
  return true;
}

}  // namespace

SharedMeal StartSharedMeal(DietlogRunState& s, std::vector<DiaryEntry> items,
                           const CalendarDate& day, Meal meal, bool currentChosen) {
  SharedMeal m;
  m.items = std::move(items);
  m.day = day;
  m.meal = meal;
  const PersonList list =
      ReadPersons(s.common.files(), kDietlogSlot, s.common.config.personDataDir);
  Diner current;
  current.entry = s.person.entry;
  current.current = true;
  current.chosen = currentChosen;
  current.opened = true;
  current.saved = s.person.saved;
  current.calorieNeed = s.person.needs.need[0].value;
  current.requirementPath = s.person.requirementPath;
  current.diary = &s.diary;
  current.reference = &s.reference;
  SetDefaultPortions(m, current);
  if (currentChosen) {
    // The amount just given is the current person's portion.
    current.portions.clear();
    for (const DiaryEntry& e : m.items) current.portions.push_back({e.amount, e.unit, e.factor});
  }
  m.diners.push_back(std::move(current));
  for (const PersonEntry& p : list.persons) {
    if (p.record == s.person.entry.record && p.fileId == s.person.entry.fileId) continue;
    Diner d;
    d.entry = p;
    m.diners.push_back(std::move(d));
  }
  return m;
}

bool RunSharedMeal(DietlogRunState& s, SharedMeal& m, const std::string& title) {
  std::string status;
  bool warning = false;
  for (;;) {
    DrawShared(s, m, title);
    if (status.empty()) status = PersonStatus(m, warning);
    ShowStatus(s, status, warning);
    status.clear();
    warning = false;
    Locate(s.common, 24, 80);
    const SharedAction a = SharedActionOf(ReadKeyOrBreak(s.common));
    switch (a) {
      case SharedAction::kGiveUp:
        s.message = "Nothing was stored.";
        s.messageIsWarning = false;
        return false;
      case SharedAction::kToggle:
        Toggle(s, m, status, warning);
        break;
      case SharedAction::kPortion:
        ChangePortion(s, m, status, warning);
        break;
      case SharedAction::kStore:
        if (Store(s, m, status, warning)) return true;
        break;
      case SharedAction::kHelp:
        ShowHelp(s.common, HelpTopic::kSharedMeal);
        break;
      default:
        ApplyMove(m, a);
    }
  }
}

void LogForSeveralPersons(DietlogRunState& s) {
  CommonRunState& c = s.common;
  ShowStatus(s, "For several persons: A a food, or this day's meal B, L, D or S (Esc gives up) ",
             false);
  Meal meal = DefaultMeal(s);
  bool food = false;
  for (;;) {
    const Key k = WaitKey(c);
    if (k == CharKey(code::kEscape)) return;
    if (k == "A") {
      food = true;
      break;
    }
    if (!IsExtended(k) && k.size() == 1 && MealOfLetter(k[0], meal)) break;
  }
  std::vector<DiaryEntry> items;
  if (food) {
    if (!AskMeal(s, "Into which meal?", meal)) return;
    FoodItem found;
    if (!FindFood(
            s, "For several persons: " + std::string(MealName(meal)) + " of " + ShownDate(s, s.day),
            found))
      return;
    DiaryEntry e = ItemOfFood(s, found);
    e.meal = meal;
    if (!AskAmount(s.common, e)) return;
    s.lastUnit = e.unit;
    items.push_back(e);
  } else {
    for (long i : EntriesOfDay(s.diary, s.day)) {
      const DiaryEntry& e = s.diary.entries[static_cast<size_t>(i)];
      if (e.kind == EntryKind::kItem && e.meal == meal) items.push_back(e);
    }
    if (items.empty()) {
      s.message = std::string(MealName(meal)) + " of this day has no item to log for others.";
      s.messageIsWarning = true;
      return;
    }
  }
  SharedMeal m = StartSharedMeal(s, std::move(items), s.day, meal, food);
  RunSharedMeal(
      s, m,
      food ? m.items[0].foodName : std::string(MealName(meal)) + " of " + s.person.entry.firstName);
}

}  // namespace nutra
