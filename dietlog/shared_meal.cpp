/*
 * Logs one meal into the diaries of several persons. StartSharedMeal builds the list with the
 * current person first and the others unopened; RunSharedMeal then loops over draw, key and action
 * on that one SharedMeal. Space opens a person's files the first time, and Enter passes all the
 * marked diaries to LogForSeveral together. What happened comes back in a SharedMealOutcome, which
 * TakeSharedMealOutcome carries into the day screen's state. LogForSeveralPersons asks for the
 * dish or the meal first, while the saved meals screen brings its own items.
 */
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
// Marked diaries take the slots after the one used for loading, one each.
constexpr int kFirstSharedSlot = kDiarySlot + 1;
// As many persons as there are slots from kFirstSharedSlot to kSharedDiarySlots. Toggle refuses
// one more, because WriteChosen gives out slots without checking.
constexpr int kMostDiners = kSharedDiarySlots - kDiarySlot;

std::string Name(const PersonEntry& p) {
  return p.firstName + " " + p.lastName;
}

// Reads the person's requirements and diary; a person who cannot be logged for keeps the
// reason in problem.
void OpenDiner(CommonRunState& c, const CalendarDate& today, const SharedMeal& m, Diner& d) {
  FileSystem& fs = c.files();
  // Set before anything can fail, so a person is opened once only; a problem found here stays for
  // the whole run of the screen.
  d.opened = true;
  // The identifier becomes part of the file names below, so it is tested before any path is built
  // from it.
  if (!FileIdIsSafe(d.entry.fileId)) {
    d.problem = "its file identifier cannot name a file";
    return;
  }
  d.requirementPath = c.config.personDataDir + RequirementFileName(d.entry);
  // The requirements come before the diary because the limits and the energy need are worked out
  // from them; without them the person cannot be logged for.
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
    // The half-read diary is dropped and d.diary stays null, which the rest of the screen takes as
    // not ready for logging.
    d.own.reset();
    return;
  }
  // The diary lies on the heap and keeps its address when the Diner is moved, but reference points
  // into the Diner itself. Once somebody is opened, the vector of diners must therefore not grow
  // or be reordered.
  d.diary = d.own.get();
  d.ownReference = DayRecordReference(*d.diary, today);
  d.reference = &d.ownReference;
  // The person's energy need as the diary measures that person: the needs of the requirement
  // file and the person's diary settings (reference, life stage, own values).
  records::PersonSettings settings;
  (void)records::LoadPersonSettings(
      fs, kDietlogSlot, c.config.personDataDir + records::SettingsFileName(d.entry.fileId),
      settings);
  // Entry 0 is energy, the entry CurrentDinerOf takes for the current person as well.
  d.calorieNeed = CurrentNeeds(d.saved, settings).need[0].value;
  // Comes last, when the diary is loaded and its earlier entries can be looked at.
  SetDefaultPortions(m, d);
}

// Prints one person's row. The parts add up to the columns of DrawShared's heading: mark, number
// and name fill 1 to 32, the age 33 to 35, the portion 38 to 53, and the calories start at 54.
void DrawPerson(CommonRunState& c, const SharedMeal& m, size_t i, int row) {
  const Diner& d = m.diners[i];
  const bool lit = static_cast<int>(i) == m.row;
  std::string line = std::string(d.chosen ? "[X] " : "[ ] ") + MaskedNumber(d.entry.record, "###") +
                     " " + Fit(Name(d.entry), 24);
  // Both are tested because a diary that was open can get a problem later, when Store could not
  // have it read again.
  if (d.diary != nullptr && d.problem.empty()) {
    line += Right(std::to_string(d.saved.age), 3) + "  ";
    const Portion& p = d.portions[static_cast<size_t>(m.item)];
    line += Fit(PortionText(p) + (p.lastTaken ? " (last)" : ""), 16);
    const DinerStanding st = StandingOf(m, d);
    // Adding 0.5 before the cast rounds to the nearest whole number: 1849.6 becomes 1850.
    line += Right(std::to_string(static_cast<long>(st.day[0] + 0.5)), 5) + " kcal";
    // Without a known energy need there is nothing to take a percentage of, so the column stays
    // blank.
    if (st.calorieNeed > 0)
      line += Right(std::to_string(static_cast<long>(st.caloriePercent + 0.5)), 4) + "%";
    // The row is printed first and the warning over it, or the row's 79 columns would wipe out
    // what stands at column 70.
    PrintAt(c, row, 1, Fit(line, 79), lit ? kReverse : kNormal);
    if (!st.limits.over.empty())
      PrintAt(c, row, 70, Fit("OVER " + std::to_string(st.limits.over.size()), 9), kWarning);
    return;
  }
  PrintAt(c, row, 1, Fit(line, 79), lit ? kReverse : kNormal);
  if (!d.problem.empty()) {
    // Only the fact fits here; the reason appears in the status row when the person is
    // highlighted.
    PrintAt(c, row, 34, Fit("cannot be logged for", 20), kWarning);
  } else if (HasPassword(d.entry.password)) {
    PrintAt(c, row, 34, "(password: Space asks for it)");
  }
}

// The status row: what the highlighted person's day would be.
std::string PersonStatus(const SharedMeal& m, bool& warning) {
  // Each path leaves a definite value in warning, as RunSharedMeal passes it straight on to
  // ShowStatus. A problem comes first, then a person not opened yet, then limits passed, and the
  // plain calories last.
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

void DrawShared(CommonRunState& c, const SharedMeal& m, const std::string& title) {
  Cls(c);
  DiaryBanner(c, "A MEAL FOR SEVERAL PERSONS");
  PrintAt(c, 2, 1, title + " into " + MealName(m.meal) + " of " + ShownDate(c, m.day));
  // Needs at least one item. A meal of the day without items is turned away before this screen,
  // and a saved meal keeps one at least.
  const DiaryEntry& item = m.items[static_cast<size_t>(m.item)];
  PrintAt(c, 3, 1,
          "Item " + std::to_string(m.item + 1) + " of " + std::to_string(m.items.size()) + ": " +
              item.foodName + " (" + item.categoryFile + ")");
  PrintAt(c, 5, 1, "Log No. Person");
  PrintAt(c, 5, 33, "Age  Portion");
  PrintAt(c, 5, 54, "Day with it");
  PrintAt(c, 5, 70, "Limits");
  const int n = static_cast<int>(m.diners.size());
  // The highlighted row pulls the window along: of 20 persons with row 15, first is 3 and persons
  // 3 to 15 are shown, with arrows at both ends because 3 is above 0 and 16 is below 20.
  const int first = std::clamp(m.row - (kPersonRows - 1), 0, std::max(0, n - kPersonRows));
  for (int i = 0; i < kPersonRows && first + i < n; ++i)
    DrawPerson(c, m, static_cast<size_t>(first + i), kFirstPersonRow + i);
  // Column 80 is free for the arrows, since the persons' rows end at 79.
  if (first > 0) PrintAt(c, kFirstPersonRow, 80, "\x18");
  if (first + kPersonRows < n) PrintAt(c, kFirstPersonRow + kPersonRows - 1, 80, "\x19");
  PrintAt(c, 20, 1, "(last): the portion this person took of the food the last time");
  DrawKeyRows(c, SharedKeys());
}

// The screen's run: the meal, what it may change of the run (the passwords given) and what it
// changed (the outcome), the status row until the next key.
struct SharedScreen {
  SharedMeal& m;
  const CalendarDate& today;
  std::set<std::string>& passwordsGiven;
  SharedMealOutcome out;
  std::string status;
  bool warning = false;
};

// Marks or unmarks the highlighted person. Unmarking needs no checks; marking goes through the
// password, the opening of the files, the problem found there and the number of persons, in this
// order.
void Toggle(CommonRunState& c, SharedScreen& sc) {
  SharedMeal& m = sc.m;
  Diner& d = m.diners[static_cast<size_t>(m.row)];
  if (d.chosen) {
    d.chosen = false;
    return;
  }
  if (!d.opened) {
    // The password comes before the files are read, because the row shows the person's day as soon
    // as they are. A refusal leaves opened false, so the next Space asks again.
    if (!PasswordGivenOnce(c, sc.passwordsGiven, d.entry)) return;
    OpenDiner(c, sc.today, m, d);
  }
  if (!d.problem.empty()) {
    sc.status = Name(d.entry) + " cannot be logged for: " + d.problem + ".";
    sc.warning = true;
    return;
  }
  // This person is not marked yet, so reaching the limit already means one too many. The files
  // stay open, and the row still shows what the meal would do to the day.
  if (ChosenDiners(m).size() >= static_cast<size_t>(kMostDiners)) {
    sc.status = "A meal is logged for at most " + std::to_string(kMostDiners) + " persons at once.";
    sc.warning = true;
    return;
  }
  d.chosen = true;
}

// Changes the highlighted person's portion of the item shown, leaving the other items and persons
// alone. It needs an open diary but no mark, so a portion can be tried before the person is
// chosen.
void ChangePortion(CommonRunState& c, SharedScreen& sc) {
  SharedMeal& m = sc.m;
  Diner& d = m.diners[static_cast<size_t>(m.row)];
  if (d.diary == nullptr || !d.problem.empty()) {
    sc.status = "First choose the person with Space.";
    sc.warning = true;
    return;
  }
  DiaryEntry e = EntryFor(m, d, static_cast<size_t>(m.item));
  if (!AskAmount(c, e)) return;
  sc.out.lastUnit = e.unit;
  // The false takes away the "(last)" mark, as the amount is now one typed here. The factor is
  // stored along with the unit because the two belong together.
  d.portions[static_cast<size_t>(m.item)] = Portion{e.amount, e.unit, e.factor, false};
}

// The reason for the status row, worded to follow "refused it:". A locked file and a full disk are
// picked out of the file faults; the remaining ones fall through to the last line.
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
  // An empty text means that nobody passed a limit, and Store decides by it whether its message is
  // a warning.
  return over.empty() ? over : over + ".";
}

// The current person's diary could not be read again after another program changed it:
// nobody is current any more, as after any change of the day screen.
void FollowCurrent(SharedMealOutcome& out, const Diner& d, bool lost) {
  // Only ever sets the flag, so a later person in Store's loop cannot clear it.
  if (d.current && lost) out.currentLost = true;
}

// Writes every chosen diary or none (installation/shared_log), each in a slot of its own.
SharedLogResult WriteChosen(CommonRunState& c, const CalendarDate& today, SharedMeal& m,
                            const std::vector<size_t>& chosen) {
  std::vector<DiaryStore> stores;
  stores.reserve(chosen.size());
  for (size_t k = 0; k < chosen.size(); ++k) {
    Diner& d = m.diners[chosen[k]];
    // The slot follows the place among the marked persons, not the row: the third one marked gets
    // kFirstSharedSlot + 2 even from row 30. This keeps the slots within the number Toggle allows.
    stores.push_back(DiaryStore{c.files(), kFirstSharedSlot + static_cast<int>(k), kDietlogSlot,
                                *d.diary, d.requirementPath, today, *d.reference});
  }
  // The targets keep addresses of elements in stores, so they are made in a second loop, when
  // stores no longer grows.
  std::vector<SharedLogTarget> targets;
  for (size_t k = 0; k < chosen.size(); ++k)
    targets.push_back({&stores[k], EntriesFor(m, m.diners[chosen[k]])});
  // The result counts in the order of the targets, which is that of chosen; Store uses this to get
  // from a result back to the person.
  return LogForSeveral(targets, m.day);
}

// Stores the meal; true when some diary holds it (the outcome's message set), false with the
// status saying whose diary refused it and why when none does.
bool Store(CommonRunState& c, SharedScreen& sc) {
  SharedMeal& m = sc.m;
  const std::vector<size_t> chosen = ChosenDiners(m);
  if (chosen.empty()) {
    sc.status = "Nobody is marked [X]: Space marks the persons to log the meal for.";
    sc.warning = true;
    return false;
  }
  const SharedLogResult r = WriteChosen(c, sc.today, m, chosen);
  // Collects the rows of those whose diary holds the meal, which after a refusal may be some of
  // the marked persons only. A day record that failed does not take a person out.
  std::vector<size_t> holding;
  bool dayRecordsWritten = true;
  for (size_t k = 0; k < chosen.size(); ++k) {
    if (!r.holds[k]) continue;
    holding.push_back(chosen[k]);
    dayRecordsWritten = dayRecordsWritten && r.changes[k].dayRecord.ok();
    FollowCurrent(sc.out, m.diners[chosen[k]], r.changes[k].lost);
  }
  if (!r.ok()) {
    // The refused number is a place in chosen, not a row: with rows 0 and 3 marked, refused 1
    // means the person in row 3.
    Diner& d = m.diners[chosen[static_cast<size_t>(r.refused)]];
    // From here on the row shows the person as one who cannot be logged for, and Toggle and
    // ChangePortion refuse.
    if (r.refusedLost) d.problem = "its diary cannot be read again";
    FollowCurrent(sc.out, d, r.refusedLost);
    sc.status = (holding.empty() ? "Nothing was stored: "
                                 : "Stored only for " + NameList(m, holding) + ": ") +
                Name(d.entry) + "'s diary " + d.diary->dosPath + " refused it: " + RefusedWhy(r) +
                ".";
    sc.warning = true;
    // The screen stays open for another try only when no diary took the meal. After a partial
    // store it must close, as a second Enter would log the meal twice for those who have it. It
    // closes too when the current person's diary was lost, so that the day screen learns of it.
    if (holding.empty() && !sc.out.currentLost) return false;
    sc.out.message = sc.status;
    sc.out.warning = true;
    return true;
  }
  const std::string count =
      std::to_string(m.items.size()) + (m.items.size() == 1 ? " item" : " items");
  const std::string over = LimitsPassedText(m, holding);
  sc.out.message =
      "Stored " + count + " in " + MealName(m.meal) + " for " + NameList(m, holding) + "." + over +
      (dayRecordsWritten ? "" : " A day record was not written: redone at next start.");
  // The meal is stored in either case; the warning only draws attention to a limit passed or a day
  // record still to be written.
  sc.out.warning = !over.empty() || !dayRecordsWritten;
  return true;
}

}  // namespace

// Gathers what the day screen holds of its person. The diary and the reference are handed over as
// addresses within s, so a meal stored for this person is in the day screen's diary without
// reading it again.
CurrentDiner CurrentDinerOf(DietlogRunState& s) {
  return CurrentDiner{s.person.entry,           s.person.saved, s.person.needs.need[0].value,
                      s.person.requirementPath, &s.diary,       &s.reference};
}

void TakeSharedMealOutcome(DietlogRunState& s, const SharedMealOutcome& o) {
  // Taken only when a unit was chosen, so leaving without changing an amount keeps the former one.
  if (o.lastUnit) s.lastUnit = *o.lastUnit;
  if (o.currentLost) {
    s.person.chosen = false;
    s.diaryState = DiaryState::kRefused;
  }
  // The message replaces the day screen's former one even when nothing was stored.
  s.message = o.message;
  s.messageIsWarning = o.warning;
}

// Builds the meal and its list of persons. The items are moved in first, because the default
// portions are worked out from them. The current person leads the list, so there is a valid row 0
// even when no other person is found.
SharedMeal StartSharedMeal(CommonRunState& c, const CurrentDiner& now,
                           std::vector<DiaryEntry> items, const CalendarDate& day, Meal meal,
                           bool currentChosen) {
  SharedMeal m;
  m.items = std::move(items);
  m.day = day;
  m.meal = meal;
  const PersonList list = ReadPersons(c.files(), kDietlogSlot, c.config.personDataDir);
  Diner current;
  current.entry = now.entry;
  current.current = true;
  current.chosen = currentChosen;
  // The diary is already in memory, so Space on this person neither asks for a password nor reads
  // files.
  current.opened = true;
  current.saved = now.saved;
  current.calorieNeed = now.calorieNeed;
  current.requirementPath = now.requirementPath;
  current.diary = now.diary;
  current.reference = now.reference;
  SetDefaultPortions(m, current);
  if (currentChosen) {
    // The amount just given is the current person's portion.
    current.portions.clear();
    // One portion for each item in the same order, since portions are looked up by the item's
    // index.
    for (const DiaryEntry& e : m.items) current.portions.push_back({e.amount, e.unit, e.factor});
  }
  m.diners.push_back(std::move(current));
  for (const PersonEntry& p : list.persons) {
    // The current person is in the list already. Number and file identifier must both agree, so an
    // entry that shares only one of them is still shown.
    if (p.record == now.entry.record && p.fileId == now.entry.fileId) continue;
    Diner d;
    d.entry = p;
    // Others are added unopened, and their diaries are read only when Space chooses them. The list
    // is complete before that, as the pointer set in OpenDiner requires.
    m.diners.push_back(std::move(d));
  }
  return m;
}

SharedMealOutcome RunSharedMeal(CommonRunState& c, SharedMeal& m, const std::string& title,
                                const CalendarDate& today, std::set<std::string>& passwordsGiven) {
  SharedScreen sc{m, today, passwordsGiven, {}, "", false};
  for (;;) {
    DrawShared(c, m, title);
    // A message left by the last key goes before the highlighted person's standing and is cleared
    // after it was shown, so the standing returns with the next key.
    if (sc.status.empty()) sc.status = PersonStatus(m, sc.warning);
    ShowStatus(c, sc.status, sc.warning);
    sc.status.clear();
    sc.warning = false;
    Locate(c, 24, 80);
    const SharedAction a = SharedActionOf(ReadKeyOrBreak(c));
    switch (a) {
      case SharedAction::kGiveUp:
        // The outcome may still carry a unit from a changed portion; stored is left unset, which
        // tells LogMeal to go back to its list.
        sc.out.message = "Nothing was stored.";
        sc.out.warning = false;
        return sc.out;
      case SharedAction::kToggle:
        Toggle(c, sc);
        break;
      case SharedAction::kPortion:
        ChangePortion(c, sc);
        break;
      case SharedAction::kStore:
        if (Store(c, sc)) {
          sc.out.stored = true;
          return sc.out;
        }
        break;
      case SharedAction::kHelp:
        ShowHelp(c, HelpTopic::kSharedMeal);
        break;
      default:
        // The moves among persons and items, and also keys without a meaning here.
        ApplyMove(m, a);
    }
  }
}

namespace {

// F's question: A for a dish, or the letter of a meal of the day (`meal` set); false on Escape.
bool AskWhatToShare(CommonRunState& c, Meal& meal, bool& food) {
  ShowStatus(c, "For several persons: A a food, or this day's meal B, L, D or S (Esc gives up) ",
             false);
  for (;;) {
    // Waits until a key fits. For A the meal is left as it came and serves as the proposal of the
    // next question; food is only ever set to true, so the caller has to start it as false.
    const Key k = WaitKey(c);
    if (k == CharKey(code::kEscape)) return false;
    if (k == "A") {
      food = true;
      return true;
    }
    if (!IsExtended(k) && k.size() == 1 && MealOfLetter(k[0], meal)) return true;
  }
}

// The dish: the food found in the catalogue and the amount of it, in `meal` of `day`; false
// when the user gave up.
bool AskDish(CommonRunState& c, const FoodCatalog& catalog, FoodHabits habits,
             const CalendarDate& day, Meal meal, AmountUnit unit, DiaryEntry& dish) {
  FoodItem found;
  if (!FindFood(c, catalog, std::move(habits),
                "For several persons: " + std::string(MealName(meal)) + " of " + ShownDate(c, day),
                found))
    return false;
  dish = ItemOfFood(catalog, found, day, unit);
  // The meal is set after ItemOfFood, which is not told it. When AskAmount is given up, dish is
  // already partly filled and must not be used.
  dish.meal = meal;
  return AskAmount(c, dish);
}

}  // namespace

// Starts a shared meal from the day screen, with a new dish or with a meal already in the current
// person's diary. Giving up a question returns without touching the day screen's message.
void LogForSeveralPersons(DietlogRunState& s) {
  CommonRunState& c = s.common;
  Meal meal = DefaultMeal(s.diary, s.day, s.selected, s.lastMeal);
  bool food = false;
  if (!AskWhatToShare(c, meal, food)) return;
  std::vector<DiaryEntry> items;
  if (food) {
    if (!AskMeal(c, "Into which meal?", meal)) return;
    // The catalogue has to be ready before the habits are worked out from it and the food is
    // looked for.
    EnsureCatalog(c, s.catalog, s.vitaminA);
    DiaryEntry dish;
    if (!AskDish(c, s.catalog, FoodHabitsOf(s.diary, s.catalog, s.today, s.person.chosen), s.day,
                 meal, s.lastUnit, dish))
      return;
    // Kept as soon as the amount is given, even if the meal for several persons is then given up.
    s.lastUnit = dish.unit;
    items.push_back(dish);
  } else {
    items = MealItems(s.diary, s.day, meal);
    if (items.empty()) {
      s.message = std::string(MealName(meal)) + " of this day has no item to log for others.";
      s.messageIsWarning = true;
      return;
    }
  }
  // The last argument marks the current person for a new dish only. A meal of the day is in that
  // person's diary already, and a mark would log it there a second time.
  SharedMeal m = StartSharedMeal(c, CurrentDinerOf(s), std::move(items), s.day, meal, food);
  // The name is read from m, because items was moved into it and may be empty now.
  const std::string title =
      food ? m.items[0].foodName : std::string(MealName(meal)) + " of " + s.person.entry.firstName;
  TakeSharedMealOutcome(s, RunSharedMeal(c, m, title, s.today, s.passwordsGiven));
}

}  // namespace nutra
