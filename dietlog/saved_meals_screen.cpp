/*
 * Shows the installation's saved meals as a list and runs one key loop over it: each turn draws,
 * reads a key and hands the work to a function that logs, saves, changes or deletes. They all
 * share one SavedMealsScreen, whose file is the copy last read, whose live list leads from a row
 * to a record, and whose out collects what the day screen must take over. Writes go through
 * installation/saved_meals, and when one reports that another program changed the file, the file
 * is read again. A meal is changed on a copy, so the file in memory stays as it was until Enter.
 * Logging hands the items to the shared meal screen and ends this one only when that reports the
 * meal stored.
 */
#include "dietlog/saved_meals_screen.h"

#include <algorithm>
#include <cctype>

#include "base/numbers.h"
#include "common/console.h"
#include "common/line_input.h"
#include "dietlog/amount_entry.h"
#include "dietlog/day_view.h"
#include "dietlog/diary_changes.h"
#include "dietlog/dietlog_screens.h"
#include "dietlog/help_screens.h"
#include "dietlog/shared_meal.h"
#include "installation/saved_meals.h"

namespace nutra {
namespace {

using records::SavedMeal;
using records::SavedMealsFile;

constexpr int kFirstRow = 5;
constexpr int kRows = 14;  // rows 5 to 18

// The state of one run. The two references belong to the caller, so it must not outlive
// RunSavedMeals. A row is found in two steps: line counts within live, and live[line] is the index
// into file.meals. Whoever changes file must rebuild live and bring line back into range, or
// Chosen reads outside the vectors.
struct SavedMealsScreen {
  const SavedMealsInputs& in;
  std::set<std::string>& passwordsGiven;
  SharedMealOutcome out;  // what was changed of the run
  SavedMealsFile file;
  std::vector<long> live;  // the meals listed
  int line = 0;
  std::string status;
  bool warning = false;
};

std::string Path(const CommonRunState& c) {
  return SavedMealsPath(c.config.personDataDir);
}

// Words for a failed read or write, put into a longer sentence by Reload and Done. The text for
// kChanged promises a new reading, so a caller that gets this code from a write has to call Reload
// as well. The record number is given only when it is above 0.
std::string FailureText(const Status& r) {
  switch (r.code()) {
    case Status::Code::kChanged:
      return "another program changed the saved meals meanwhile (they are read again: try once "
             "more)";
    case Status::Code::kFull:
      return "the file is full (" + r.message() + ")";
    case Status::Code::kOtherVersion:
      return "the file is of another version (" + r.message() + ")";
    case Status::Code::kDamaged:
      return "the file is damaged: " + r.message() +
             (r.record() > 0 ? " (record " + std::to_string(r.record()) + ")" : "");
    default:
      return r.fault() == FileError::kDiskFull ? "the disk is full"
                                               : "it cannot be written (" + r.message() + ")";
  }
}

// Reads the file again; false (with the reason in the status) when it cannot be read.
bool Reload(CommonRunState& c, SavedMealsScreen& m) {
  const Status r = LoadSavedMeals(c.files(), kDietlogSlot, Path(c), m.file);
  // A file that could not be read lists nothing, whatever is left in m.file, so Chosen gives null
  // and the keys for change, delete and log do nothing.
  m.live = r.ok() ? LiveSavedMeals(m.file) : std::vector<long>{};
  m.line = std::clamp(m.line, 0, std::max(0, static_cast<int>(m.live.size()) - 1));
  if (r.ok()) return true;
  m.status = Path(c) + ": " + FailureText(r) + ".";
  m.warning = true;
  return false;
}

// Sets the status after a write. Callers run it before Reload, so that a failed reading replaces
// this message while a successful one leaves it standing.
void Done(SavedMealsScreen& m, const Status& r, const std::string& done) {
  m.status = r.ok() ? done : "Nothing was stored: " + FailureText(r) + ".";
  m.warning = !r.ok();
}

// The highlighted meal, or null when the list is empty. The pointer leads into m.file.meals and
// holds only until the file is read again or changed; LogMeal and DeleteMeal copy what they need
// later.
const SavedMeal* Chosen(const SavedMealsScreen& m) {
  if (m.live.empty()) return nullptr;
  return &m.file.meals[static_cast<size_t>(m.live[static_cast<size_t>(m.line)])];
}

std::string ItemsText(const SavedMeal& meal) {
  std::string t;
  for (const records::SavedMealItem& item : meal.items) {
    // AmountText takes a diary entry, so one is filled with just the amount and the unit for it.
    DiaryEntry e;
    e.amount = item.amount;
    e.unit = item.unit;
    t += (t.empty() ? "" : "; ") + item.foodName + " " + AmountText(e);
  }
  return t;
}

void Draw(CommonRunState& c, const SavedMealsScreen& m) {
  Cls(c);
  DiaryBanner(c, "SAVED MEALS");
  PrintAt(c, 2, 1,
          "Logged into a meal of " + ShownDate(c, m.in.day) + " for " +
              m.in.current.entry.firstName + " " + m.in.current.entry.lastName + " (and others)");
  PrintAt(c, 3, 1, " No  Name                            Items    kcal");
  const int n = static_cast<int>(m.live.size());
  const int first = std::clamp(m.line - (kRows - 1), 0, std::max(0, n - kRows));
  for (int i = 0; i < kRows && first + i < n; ++i) {
    const SavedMeal& meal =
        m.file.meals[static_cast<size_t>(m.live[static_cast<size_t>(first + i)])];
    // The number shown is the place in the list counted from 1, not the record's index in the
    // file.
    const std::string line = MaskedNumber(first + i + 1, "###") + "  " + Fit(meal.name, 31) +
                             MaskedNumber(static_cast<double>(meal.items.size()), "#####") +
                             MaskedNumber(SavedMealCalories(meal), "########");
    PrintAt(c, kFirstRow + i, 1, line, first + i == m.line ? kReverse : kNormal);
  }
  if (n == 0) PrintAt(c, kFirstRow, 6, "No meal is saved yet: N saves a meal of this day.");
  if (const SavedMeal* meal = Chosen(m)) PrintAt(c, 20, 1, ItemsText(*meal).substr(0, 79));
  DrawKeyRows(c, SavedMealsKeys());
}

// A name typed on row 24 after the prompt; false on Escape or an empty name.
bool AskName(CommonRunState& c, const std::string& prompt, std::string& name, SavedMealsScreen& m) {
  // Escape and an empty name return false without a message; only a name that SavedMealName
  // refuses leaves one in m.status, which Rename relies on.
  ShowStatus(c, prompt, false);
  c.lineInput.hotKeys = "";
  // The box starts one blank after the prompt: "New name:" has 9 characters, so it begins in
  // column 11 and its 30 places end in column 40.
  const std::string typed = BoxedEntry(c, 24, static_cast<int>(prompt.size()) + 2, 30);
  // The ending key is tested as well as the text, since Escape can be pressed after some letters
  // were typed.
  if (KeyCode(c.lineInput.endingKey) == code::kEscape || typed.empty()) return false;
  const Status named = SavedMealName(typed, name);
  if (named.ok()) return true;
  m.status = "Not saved: " + named.message() + ".";
  m.warning = true;
  return false;
}

// Copies a meal of the current person's day into the saved meals. The number of items is checked
// before the name is asked, so nobody types a name for a meal that cannot be saved.
void SaveMealOfDay(CommonRunState& c, SavedMealsScreen& m) {
  const SavedMealsInputs& in = m.in;
  Meal meal = DefaultMeal(*in.current.diary, in.day, in.selected, in.lastMeal);
  if (!AskMeal(c, "Save which meal of " + ShownDate(c, in.day) + "?", meal)) return;
  SavedMeal saved;
  for (const DiaryEntry& e : MealItems(*in.current.diary, in.day, meal))
    saved.items.push_back(SavedItemOf(e));
  const std::string what = std::string(MealName(meal)) + " of " + ShownDate(c, in.day);
  if (saved.items.empty() ||
      saved.items.size() > static_cast<size_t>(records::kMaxSavedMealItems)) {
    m.status = saved.items.empty()
                   ? what + " has no item to save."
                   : what + " has more than " + std::to_string(records::kMaxSavedMealItems) +
                         " items, the most a saved meal holds.";
    m.warning = true;
    return;
  }
  if (!AskName(c, "Save " + what + " as:", saved.name, m)) return;
  // The file is read again after the typing, so that the search for the same name and the index to
  // replace come from its present content.
  if (!Reload(c, m)) return;
  const long same = FindSavedMeal(m.file, saved.name);
  if (same >= 0 && !AskYes(c, saved.name + " is saved already: replace it?")) return;
  // Holds the record the meal is in: the index of the meal replaced, or for a new one what
  // AddSavedMeal puts there. The loop at the end looks for this index in live, because a place in
  // the list and a record index need not be equal.
  long at = same;
  const Status r = same >= 0 ? ReplaceSavedMeal(c.files(), kDietlogSlot, m.file, same, saved)
                             : AddSavedMeal(c.files(), kDietlogSlot, m.file, saved, at);
  Done(m, r, "Saved " + what + " as " + saved.name + ".");
  if (r.is(Status::Code::kChanged)) Reload(c, m);
  m.live = LiveSavedMeals(m.file);
  for (size_t i = 0; i < m.live.size(); ++i)
    if (m.live[i] == at) m.line = static_cast<int>(i);
}

// The screen that changes a saved meal: its keys as a table, the meal being changed.
enum class ChangeAction { kNone, kUp, kDown, kAmount, kLeaveOut, kRename, kStore, kGiveUp, kHelp };
// One key as the bottom rows show it. The table only feeds the drawing; ChangeActionOf decides
// what a key does, so a new key has to be entered in both.
struct ChangeKey {
  int row;
  ChangeAction action;
  const char* name;
  const char* words;
};
// The two arrows share one entry under kUp, so kDown has none of its own here.
constexpr ChangeKey kChangeKeys[] = {
    {22, ChangeAction::kUp, "\x18 \x19", "item"},    {22, ChangeAction::kAmount, "E", "amount"},
    {22, ChangeAction::kLeaveOut, "X", "leave out"}, {22, ChangeAction::kRename, "R", "rename"},
    {22, ChangeAction::kStore, "Enter", "store"},    {22, ChangeAction::kGiveUp, "Esc", "give up"},
    {22, ChangeAction::kHelp, "F1", "help"},
};

// Turns a key into an action, with letters in either case. Arrows and F1 are compared first
// because the switch takes keys of a single character only.
ChangeAction ChangeActionOf(const Key& k) {
  if (k == ExtendedKey(scan::kUp)) return ChangeAction::kUp;
  if (k == ExtendedKey(scan::kDown)) return ChangeAction::kDown;
  if (k == ExtendedKey(scan::kF1) || k == "?") return ChangeAction::kHelp;
  if (k.size() != 1) return ChangeAction::kNone;
  // The cast keeps a character above 127 from reaching toupper as a negative number, which it does
  // not accept. Enter and Escape pass through unchanged.
  switch (std::toupper(static_cast<unsigned char>(k[0]))) {
    case 'E':
      return ChangeAction::kAmount;
    case 'X':
      return ChangeAction::kLeaveOut;
    case 'R':
      return ChangeAction::kRename;
    case code::kEnter:
      return ChangeAction::kStore;
    case code::kEscape:
      return ChangeAction::kGiveUp;
    default:
      return ChangeAction::kNone;
  }
}

// The work on one meal. The meal is a copy, so giving up needs no undoing; index remembers which
// record the copy replaces on Enter.
struct MealChange {
  long index = 0;  // the meal's record (index into the file's meals)
  SavedMeal meal;  // as changed so far
  int item = 0;    // the item highlighted
  std::string status;
};

void DrawChange(CommonRunState& c, const CalendarDate& day, const MealChange& ch) {
  Cls(c);
  DiaryBanner(c, "CHANGE A SAVED MEAL");
  PrintAt(c, 2, 1, ch.meal.name);
  for (size_t i = 0; i < ch.meal.items.size(); ++i) {
    // The day and breakfast only fill the diary entry from which the amount and the calories are
    // taken; neither is shown or stored.
    const DiaryEntry e = DiaryItemOf(ch.meal.items[i], day, Meal::kBreakfast);
    PrintAt(c, 4 + static_cast<int>(i), 1,
            Fit(MaskedNumber(static_cast<double>(i + 1), "###") + "  " + Fit(e.foodName, 31) +
                    Fit(AmountText(e), 12) + MaskedNumber(e.eaten[0], "######") + " kcal",
                79),
            static_cast<int>(i) == ch.item ? kReverse : kNormal);
  }
  DrawKeyRows(c, kChangeKeys);
  // Shown as a warning each time, since the texts put into ch.status are refusals.
  ShowStatus(c, ch.status, true);
}

// Turns the item into a diary entry for AskAmount and back into a saved item. The unit is noted in
// the outcome at once, so it stays the last unit even when the change of the meal is given up.
void ChangeAmount(CommonRunState& c, SavedMealsScreen& m, MealChange& ch) {
  if (ch.meal.items.empty()) return;
  DiaryEntry e =
      DiaryItemOf(ch.meal.items[static_cast<size_t>(ch.item)], m.in.day, Meal::kBreakfast);
  if (!AskAmount(c, e)) return;
  m.out.lastUnit = e.unit;
  ch.meal.items[static_cast<size_t>(ch.item)] = SavedItemOf(e);
}

void LeaveOut(MealChange& ch) {
  const int n = static_cast<int>(ch.meal.items.size());
  if (n <= 1) {
    ch.status = "A saved meal keeps one item at least: D on the list deletes the meal.";
    return;
  }
  ch.meal.items.erase(ch.meal.items.begin() + ch.item);
  // Here n is still the count before the erase, so n - 2 is the last index left: taking out item 2
  // of three gives 1. Any other item leaves the highlight on the one that moved up.
  ch.item = std::min(ch.item, n - 2);
}

void Rename(CommonRunState& c, SavedMealsScreen& m, MealChange& ch) {
  std::string name;
  if (!AskName(c, "New name:", name, m)) {
    // AskName puts its refusal into the list's status. It is moved to this screen's own, or it
    // would not be seen until the list is drawn again.
    ch.status = m.status;
    m.status.clear();
    return;
  }
  const long same = FindSavedMeal(m.file, name);
  // Finding the meal's own record is no clash, so typing its present name again is accepted.
  if (same >= 0 && same != ch.index)
    ch.status = name + " is the name of another saved meal.";
  else
    ch.meal.name = name;
}

// Changes the highlighted meal until Enter stores it or Escape gives up.
void ChangeMeal(CommonRunState& c, SavedMealsScreen& m) {
  // An empty list ends here, which makes the index into live on the next line valid.
  if (Chosen(m) == nullptr) return;
  MealChange ch{m.live[static_cast<size_t>(m.line)], *Chosen(m), 0, ""};
  for (;;) {
    DrawChange(c, m.in.day, ch);
    // Cleared after drawing, so a message stays for one key and the action below can set a new
    // one.
    ch.status.clear();
    const int n = static_cast<int>(ch.meal.items.size());
    switch (ChangeActionOf(ReadKeyOrBreak(c))) {
      case ChangeAction::kUp:
        ch.item = MoveSavedMealsLine(ch.item, n, SavedMealsAction::kUp);
        break;
      case ChangeAction::kDown:
        ch.item = MoveSavedMealsLine(ch.item, n, SavedMealsAction::kDown);
        break;
      case ChangeAction::kAmount:
        ChangeAmount(c, m, ch);
        break;
      case ChangeAction::kLeaveOut:
        LeaveOut(ch);
        break;
      case ChangeAction::kRename:
        Rename(c, m, ch);
        break;
      case ChangeAction::kHelp:
        ShowHelp(c, HelpTopic::kSavedMeals);
        break;
      case ChangeAction::kGiveUp:
        m.status = "The saved meal was not changed.";
        m.warning = false;
        return;
      case ChangeAction::kStore: {
        // The screen closes whether or not the write succeeds. After kChanged the list is read
        // again and the changes made here are dropped, so the user starts over from what the file
        // now holds.
        const Status r = ReplaceSavedMeal(c.files(), kDietlogSlot, m.file, ch.index, ch.meal);
        Done(m, r, "Changed " + ch.meal.name + ".");
        if (r.is(Status::Code::kChanged)) Reload(c, m);
        return;
      }
      default:
        break;
    }
  }
}

void DeleteMeal(CommonRunState& c, SavedMealsScreen& m) {
  const SavedMeal* meal = Chosen(m);
  if (meal == nullptr) return;
  // The name is copied because the message needs it after the delete, when meal may no longer
  // point at this record.
  const std::string name = meal->name;
  if (!AskYes(c, "Delete the saved meal " + name + "?")) return;
  const Status r =
      DeleteSavedMeal(c.files(), kDietlogSlot, m.file, m.live[static_cast<size_t>(m.line)]);
  Done(m, r, "Deleted the saved meal " + name + ".");
  if (r.is(Status::Code::kChanged)) Reload(c, m);
  m.live = LiveSavedMeals(m.file);
  m.line = std::clamp(m.line, 0, std::max(0, static_cast<int>(m.live.size()) - 1));
}

// True when the meal was stored (the outcome holds the day screen's message).
bool LogMeal(CommonRunState& c, SavedMealsScreen& m) {
  const SavedMeal* chosen = Chosen(m);
  if (chosen == nullptr) return false;
  // A copy, so that the items and the title do not depend on m.file while the other screens run.
  const SavedMeal meal = *chosen;
  Meal into = m.in.lastMeal;
  if (!AskMeal(c, "Log " + meal.name + " into which meal of " + ShownDate(c, m.in.day) + "?", into))
    return false;
  std::vector<DiaryEntry> items;
  for (const records::SavedMealItem& item : meal.items)
    items.push_back(DiaryItemOf(item, m.in.day, into));
  // The last argument marks the current person from the start, with the saved amounts as that
  // person's portions.
  SharedMeal shared = StartSharedMeal(c, m.in.current, std::move(items), m.in.day, into, true);
  const SharedMealOutcome o = RunSharedMeal(c, shared, meal.name, m.in.today, m.passwordsGiven);
  // Taken before the test for a stored meal, since a portion's unit counts even when the meal is
  // given up.
  if (o.lastUnit) m.out.lastUnit = o.lastUnit;
  // Nothing else needs copying in this case: a current diary that was lost comes back with stored
  // set.
  if (!o.stored) return false;
  m.out.stored = true;
  m.out.message = o.message;
  m.out.warning = o.warning;
  m.out.currentLost = o.currentLost;
  return true;
}

}  // namespace

// The keys drawn under the list, built on the first call and kept for the program's run. Enter for
// L and ? for F1 are accepted by SavedMealsActionOf without being listed here.
const std::vector<SavedMealsKey>& SavedMealsKeys() {
  static const std::vector<SavedMealsKey> kKeys = {
      {22, SavedMealsAction::kUp, "\x18 \x19", "choose"},
      {22, SavedMealsAction::kLog, "L", "log it on this day"},
      {22, SavedMealsAction::kSave, "N", "save a meal of this day"},
      {23, SavedMealsAction::kChange, "E", "change"},
      {23, SavedMealsAction::kDelete, "D", "delete"},
      {23, SavedMealsAction::kBack, "Esc", "day screen"},
      {23, SavedMealsAction::kHelp, "F1", "help"},
  };
  return kKeys;
}

SavedMealsAction SavedMealsActionOf(const Key& k) {
  if (IsExtended(k)) {
    // The local scan does not hide the namespace of that name: before :: only namespaces, types
    // and templates are looked up.
    const int scan = static_cast<unsigned char>(k[1]);
    if (scan == scan::kUp) return SavedMealsAction::kUp;
    if (scan == scan::kDown) return SavedMealsAction::kDown;
    if (scan == scan::kF1) return SavedMealsAction::kHelp;
    return SavedMealsAction::kNone;
  }
  if (k.size() != 1) return SavedMealsAction::kNone;
  switch (std::toupper(static_cast<unsigned char>(k[0]))) {
    case 'L':
    case code::kEnter:
      return SavedMealsAction::kLog;
    case 'N':
      return SavedMealsAction::kSave;
    case 'E':
      return SavedMealsAction::kChange;
    case 'D':
      return SavedMealsAction::kDelete;
    case code::kEscape:
      return SavedMealsAction::kBack;
    case '?':
      return SavedMealsAction::kHelp;
    default:
      return SavedMealsAction::kNone;
  }
}

// Wraps at both ends: with 5 lines, up from 0 gives 4 and down from 4 gives 0. No lines give 0
// rather than -1, and an action that is no move returns the line unchanged. The items of
// ChangeMeal use it too.
int MoveSavedMealsLine(int line, int lines, SavedMealsAction a) {
  if (lines <= 0) return 0;
  if (a == SavedMealsAction::kUp) return line == 0 ? lines - 1 : line - 1;
  if (a == SavedMealsAction::kDown) return line + 1 >= lines ? 0 : line + 1;
  return line;
}

SharedMealOutcome RunSavedMeals(CommonRunState& c, const SavedMealsInputs& in,
                                std::set<std::string>& passwordsGiven) {
  SavedMealsScreen m{in, passwordsGiven};
  // The result is not needed here: a failure leaves an empty list and its reason in the status,
  // which the first drawing shows.
  Reload(c, m);
  for (;;) {
    Draw(c, m);
    ShowStatus(c, m.status, m.warning);
    m.status.clear();
    m.warning = false;
    Locate(c, 24, 80);
    const SavedMealsAction a = SavedMealsActionOf(ReadKeyOrBreak(c));
    switch (a) {
      case SavedMealsAction::kBack:
        return m.out;
      case SavedMealsAction::kLog:
        if (LogMeal(c, m)) return m.out;
        // The shared meal screen may have been open for long, so the list is read again before it
        // is shown.
        Reload(c, m);
        break;
      case SavedMealsAction::kSave:
        SaveMealOfDay(c, m);
        break;
      case SavedMealsAction::kChange:
        ChangeMeal(c, m);
        break;
      case SavedMealsAction::kDelete:
        DeleteMeal(c, m);
        break;
      case SavedMealsAction::kHelp:
        ShowHelp(c, HelpTopic::kSavedMeals);
        break;
      default:
        // Moves and unknown keys both end here; the latter leave the line where it is.
        m.line = MoveSavedMealsLine(m.line, static_cast<int>(m.live.size()), a);
    }
  }
}

void OpenSavedMeals(DietlogRunState& s) {
  // The values follow the order of the fields in SavedMealsInputs. The current person's diary and
  // reference are pointers into s, so this logs into the day screen's own diary.
  const SavedMealsInputs in{s.day, s.today, s.selected, s.lastMeal, CurrentDinerOf(s)};
  TakeSharedMealOutcome(s, RunSavedMeals(s.common, in, s.passwordsGiven));
}

}  // namespace nutra
