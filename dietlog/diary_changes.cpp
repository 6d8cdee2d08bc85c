/*
 * Carries out the user's changes to the diary of the current person, working on the shared
 * DietlogRunState. Each change asks its questions, builds or picks a DiaryEntry and passes a small
 * function to StoreChange, which sets up the DiaryStore, runs the function and turns the
 * DiaryChange into the day screen's message. Escape or a declined question returns before
 * StoreChange, so nothing has reached the store by then. Entries are addressed by their index in
 * diary.entries, while s.selected is an item number on the screen; the selection goes back to 0
 * when the diary is read again.
 */
#include "dietlog/diary_changes.h"

#include <algorithm>
#include <functional>

#include "base/numbers.h"
#include "common/console.h"
#include "common/line_input.h"
#include "dietlog/amount_entry.h"
#include "dietlog/day_view.h"
#include "dietlog/dietlog_screens.h"
#include "dietlog/food_finder.h"
#include "dietlog/food_habits.h"
#include "installation/diary_index.h"
#include "installation/diary_store.h"

namespace nutra {
namespace {

void Say(DietlogRunState& s, const std::string& text, bool warning) {
  s.message = text;
  s.messageIsWarning = warning;
}

// The meal question, the meals' names shortened to their letters when the line would not fit.
std::string MealQuestion(const std::string& prompt, Meal meal) {
  const std::string tail = std::string(" (Enter: ") + MealName(meal) + ") ";
  const std::string full = prompt + " B breakfast, L lunch, D dinner, S snacks" + tail;
  // The fixed words of the full form take 52 characters, so the names are spelled out only while
  // prompt and meal name together have at most 27.
  return full.size() <= 79 ? full : prompt + " B, L, D or S" + tail;
}

// A typed date on row 24 after the prompt; false on Escape or a date that does not exist
// (then the message says so).
bool AskDate(DietlogRunState& s, const std::string& prompt, CalendarDate& out) {
  CommonRunState& c = s.common;
  ShowStatus(s.common, prompt, false);
  const int col = static_cast<int>(prompt.size()) + 2;
  const std::string typed = BoxedEntry(c, 24, col, std::max(10, 80 - col));
  if (KeyCode(c.lineInput.endingKey) == code::kEscape) return false;
  if (typed.empty()) return true;  // the default stays
  if (!ParseDate(typed, s.day.year, out)) {
    Say(s, "There is no such date: " + typed, true);
    return false;
  }
  return true;
}

// How many of the copies the meal already holds: the same food from the same place in the
// same amount, each item of the meal matched once.
size_t ItemsAlreadyThere(const std::vector<DiaryEntry>& copies, std::vector<DiaryEntry> meal) {
  size_t there = 0;
  for (const DiaryEntry& c : copies) {
    const auto same = std::find_if(meal.begin(), meal.end(), [&](const DiaryEntry& e) {
      return e.foodName == c.foodName && e.categoryFile == c.categoryFile &&
             e.foodRecord == c.foodRecord && e.amount == c.amount && e.unit == c.unit;
    });
    if (same == meal.end()) continue;
    // The match is erased from this function's own copy of the meal, so two equal copies against
    // one such item count as 1, not 2.
    meal.erase(same);
    ++there;
  }
  return there;
}

}  // namespace

std::string ShownDate(const CommonRunState& c, const CalendarDate& d) {
  return ShortDate(d, c.config.dateForm);
}

bool AskYes(CommonRunState& c, const std::string& question) {
  ShowStatus(c, question + " (Y/N) ", false);
  for (;;) {
    Key k = WaitKey(c);
    if (k == "Y") return true;
    // Enter counts as no, so only Y lets a deletion or a second copy through; other keys leave the
    // question standing.
    if (k == "N" || k == CharKey(code::kEscape) || k == CharKey(code::kEnter)) return false;
  }
}

// Item numbers start at 1, so a selection of 0 finds no entry and the last meal is taken.
Meal DefaultMeal(const Diary& diary, const CalendarDate& day, int selected, Meal last) {
  const long entry = EntryOfItemNumber(DayRows(diary, day), selected);
  return entry >= 0 ? diary.entries[static_cast<size_t>(entry)].meal : last;
}

bool AskMeal(CommonRunState& c, const std::string& prompt, Meal& meal) {
  for (;;) {
    ShowStatus(c, MealQuestion(prompt, meal), false);
    Key k = WaitKey(c);
    if (k == CharKey(code::kEnter)) return true;
    if (k == CharKey(code::kEscape)) return false;
    if (!IsExtended(k) && k.size() == 1 && MealOfLetter(k[0], meal)) return true;
  }
}

std::string RefusalText(const Status& r) {
  switch (r.code()) {
    case Status::Code::kFull:
      return "The diary is full (" + r.message() + "); nothing was stored.";
    case Status::Code::kChanged:
      return "Not stored: " + r.message() + ". Read again: try once more.";
    case Status::Code::kFileFault:
      return r.fault() == FileError::kDiskFull
                 ? "The disk is full: nothing was stored. Make room and try again."
                 : "The diary could not be written (" + r.message() + "); nothing was stored.";
    default:
      return "The diary cannot be written (" + r.message() + "); nothing was stored.";
  }
}

// Refused (nothing changed), the diary not read again (nobody is current), the day record not
// written, read again after another program's change, or `done`.
DayMessage MessageAfter(const DiaryChange& c, const std::string& done) {
  // The order decides which news wins: a refusal, then a lost diary, then an unwritten day record,
  // and only then the rereading. A change with both an unwritten record and a reread diary reports
  // the record alone.
  if (!c.ok()) return {RefusalText(c.diary), true};
  if (c.lost)
    return {"The diary cannot be read again after the change; choose the person again.", true};
  if (!c.dayRecord.ok())
    // The change itself stands; the record is brought in line when the person is opened.
    return {std::string("Diary changed; day record not written (") +
                FileErrorWords(c.dayRecord.status.fault()) + "): redone at next start",
            true};
  if (c.readAgain)
    return {"Done. Another program had changed this day meanwhile: it is read again.", false};
  return {done, false};
}

namespace {

// Hands one change to the diary store of the current person, then follows it: the diary read
// again starts the selection over, one that cannot be read leaves nobody current; the day
// screen's message says how it went.
DiaryChange StoreChange(DietlogRunState& s, const std::function<DiaryChange(DiaryStore&)>& change,
                        const std::string& done) {
  DiaryStore store{s.common.files(),         kDiarySlot, kDietlogSlot, s.diary,
                   s.person.requirementPath, s.today,    s.reference};
  const DiaryChange c = change(store);
  if (c.readAgain && c.lost) {
    s.person.chosen = false;
    s.diaryState = DiaryState::kRefused;
  } else if (c.readAgain) {
    // The numbers on the screen may now stand for other items than before.
    s.selected = 0;
  }
  const DayMessage m = MessageAfter(c, done);
  s.message = m.text;
  s.messageIsWarning = m.warning;
  return c;
}

// The amount of the food, its values and the question, then the item stored in the meal.
void StoreFoodIn(DietlogRunState& s, Meal meal, const FoodItem& food) {
  DiaryEntry e = ItemOfFood(s.catalog, food, s.day, s.lastUnit);
  e.meal = meal;
  if (!AskAmount(s.common, e)) return;
  // The unit is kept as the next default even if the values are then declined; the meal is kept
  // only after they are confirmed.
  s.lastUnit = e.unit;
  const DayWithItem day = DayWithItemOf(s.diary, s.day, NeedsOfDay(s.person, s.day),
                                        CompanionsOf(s.common, s.vitaminA), e, -1);
  if (!ConfirmValues(s.common, e, day, "Store this item in " + std::string(MealName(meal)) + "?")) {
    Say(s, "Nothing was stored.", false);
    return;
  }
  s.lastMeal = meal;
  const DiaryChange c = StoreChange(
      s, [&](DiaryStore& store) { return AddEntries(store, e.date, {e}); },
      "Stored: " + e.foodName + ", " + AmountText(e) + ".");
  // A plain addition leaves the new entry last in the diary, but its screen number depends on its
  // meal: a third breakfast item becomes number 3 even with lunch logged before it. The search
  // through the rows finds that number. After a rereading the last entry need not be this item, so
  // the 0 set by StoreChange stays.
  if (c.ok() && !(c.readAgain && !c.lost)) {
    for (const DayItemRow& row : DayRows(s.diary, s.day))
      if (row.entry == s.diary.count() - 1) s.selected = row.number;
  }
}

}  // namespace

void AddItem(DietlogRunState& s) {
  Meal meal = DefaultMeal(s.diary, s.day, s.selected, s.lastMeal);
  if (!AskMeal(s.common, "Add to which meal?", meal)) return;
  FoodItem food;
  const std::string title =
      "Add to " + std::string(MealName(meal)) + " of " + ShownDate(s.common, s.day);
  // The catalog comes after the meal question, so Escape there skips this step; it must come
  // before FindFood and StoreFoodIn, which both use the catalog.
  EnsureCatalog(s.common, s.catalog, s.vitaminA);
  if (!FindFood(s.common, s.catalog, FoodHabitsOf(s.diary, s.catalog, s.today, s.person.chosen),
                title, food))
    return;
  StoreFoodIn(s, meal, food);
}

// Starts from a food already chosen and does not call EnsureCatalog, so s.catalog has to be ready
// beforehand: StoreFoodIn builds the entry with it.
void AddFoodItem(DietlogRunState& s, const FoodItem& food) {
  Meal meal = DefaultMeal(s.diary, s.day, s.selected, s.lastMeal);
  if (!AskMeal(s.common, "Add " + food.name + " to which meal?", meal)) return;
  StoreFoodIn(s, meal, food);
}

// `entry` must be an existing index into diary.entries, not an item number. The new amount goes
// into a copy, so leaving early keeps the diary's own entry as it was.
void ChangeItem(DietlogRunState& s, long entry) {
  DiaryEntry e = s.diary.entries[static_cast<size_t>(entry)];
  if (!AskAmount(s.common, e)) return;
  s.lastUnit = e.unit;
  // Passing `entry` leaves the old amount out of the sums: a day of 1800 calories in which an item
  // goes from 200 to 300 shows 1900, not 2100.
  const DayWithItem day = DayWithItemOf(s.diary, s.day, NeedsOfDay(s.person, s.day),
                                        CompanionsOf(s.common, s.vitaminA), e, entry);
  if (!ConfirmValues(s.common, e, day, "Store the new amount?")) {
    Say(s, "The item was not changed.", false);
    return;
  }
  StoreChange(
      s, [&](DiaryStore& store) { return ChangeEntry(store, entry, e); },
      "Changed: " + e.foodName + ", now " + AmountText(e) + ".");
}

void DeleteItem(DietlogRunState& s, long entry) {
  const DiaryEntry e = s.diary.entries[static_cast<size_t>(entry)];
  if (!AskYes(s.common, "Delete " + e.foodName + ", " + AmountText(e) + "?")) return;
  StoreChange(
      s, [&](DiaryStore& store) { return RemoveEntry(store, entry); },
      "Deleted: " + e.foodName + ".");
}

void CopyMeal(DietlogRunState& s) {
  CalendarDate from = AddDays(s.day, -1);
  if (!AskDate(s, "Copy a meal of which day? (Enter: " + ShownDate(s.common, from) + ")", from))
    return;
  Meal meal = DefaultMeal(s.diary, s.day, s.selected, s.lastMeal);
  if (!AskMeal(s.common, "Which meal of " + ShownDate(s.common, from) + "?", meal)) return;
  const std::string what = std::string(MealName(meal)) + " of " + ShownDate(s.common, from);
  std::vector<DiaryEntry> copies = MealItems(s.diary, from, meal);
  if (copies.empty()) {
    Say(s, what + " has no item to copy.", true);
    return;
  }
  Meal into = meal;
  if (!AskMeal(s.common, what + " into which meal?", into)) return;
  // The same day is allowed with another meal, and the same meal with another day; only both
  // together would copy the meal onto itself and double it.
  if (from == s.day && into == meal) {
    Say(s, "That is the meal itself: choose another day or another meal.", true);
    return;
  }
  // Only date and meal are changed here; the other fields stay as logged. ItemsAlreadyThere
  // compares neither of the two, so it works on the altered copies.
  for (DiaryEntry& copy : copies) {
    copy.date = s.day;
    copy.meal = into;
  }
  const std::string count =
      std::to_string(copies.size()) + (copies.size() == 1 ? " item" : " items");
  const std::string target = into == meal ? "this day" : std::string(MealName(into));
  const size_t there = ItemsAlreadyThere(copies, MealItems(s.diary, s.day, into));
  std::string question = "Copy the " + count + " of " + what + " to " + target + "?";
  // `copies` is not empty here, so equality means that every copy has its match. With 3 copies and
  // 1 match the question gains "(1 already there)", and with no match the plain question stays.
  if (there == copies.size())
    question = std::string(MealName(into)) + " of this day already holds " +
               (copies.size() == 1 ? "this item" : "these " + count) + ": copy again?";
  else if (there > 0)
    question = "Copy the " + count + " of " + what + " to " + target + " (" +
               std::to_string(there) + " already there)?";
  if (!AskYes(s.common, question)) return;
  StoreChange(
      s, [&](DiaryStore& store) { return AddEntries(store, s.day, copies); },
      "Copied " + count + " of " + what + (into == meal ? "" : " into " + target) + ".");
}

void LogWeight(DietlogRunState& s) {
  CommonRunState& c = s.common;
  const bool metric = s.person.saved.metric;
  const char* unit = metric ? "kilograms" : "pounds";
  const long at = WeightEntryOfDay(s.diary, s.day);
  const std::string prompt = std::string("Weight this day in ") + unit + " (0 removes it):";
  ShowStatus(s.common, prompt, false);
  Locate(c, 24, static_cast<int>(prompt.size()) + 2);
  c.lineInput.numeric = true;
  c.lineInput.maxLength = 5;
  c.lineInput.endWhenFull = false;
  c.lineInput.hotKeys = "";
  LineInput(c);
  const std::string entry = c.lineInput.text;
  // An empty entry is not a zero: Enter alone leaves a stored weight in place, and removing it
  // takes a typed 0.
  if (KeyCode(c.lineInput.endingKey) == code::kEscape || entry.empty()) return;
  const double w = ReadNumber(entry);
  const double low = metric ? 10 : 20, high = metric ? 450 : 1000;
  // Zero is let past the limits because it stands for removal; 5 kilograms is refused, while 10
  // and 450 are both accepted.
  if (c.lineInput.badNumber || (w != 0 && (w < low || w > high))) {
    Say(s,
        "A weight is from " + NumberText(low).substr(1) + " to " + NumberText(high).substr(1) +
            " " + unit + "; nothing was stored.",
        true);
    return;
  }
  DiaryEntry e;
  e.kind = EntryKind::kWeight;
  e.date = s.day;
  e.weight = w;
  e.weightUnit = metric ? WeightUnit::kKilograms : WeightUnit::kPounds;
  if (w == 0 && at < 0) {
    Say(s, "This day has no weight to remove.", false);
    return;
  }
  // Removal without a stored weight has already returned, so RemoveEntry gets a real index. A day
  // that has a weight gets that entry replaced, unit included, instead of a second one.
  const auto change = [&](DiaryStore& store) {
    return w == 0    ? RemoveEntry(store, at)
           : at >= 0 ? ChangeEntry(store, at, e)
                     : AddEntries(store, s.day, {e});
  };
  StoreChange(s, change,
              w == 0 ? std::string("The weight of this day was removed.")
                     : "Weight " + NumberText(w).substr(1) + " " + unit + " stored.");
}

// Gives true after a failed read as well, so a caller has to look at person.chosen before going on
// with the diary.
bool FollowChangedDiary(DietlogRunState& s) {
  if (!s.person.chosen || !s.diary.entries.stale()) return false;
  // Opened into a separate object, so that s.diary is replaced only once the opening has
  // succeeded.
  Diary d;
  if (!OpenIndexedDiary(s.common.files(), kDiarySlot, s.diary.dosPath, s.diary.fileId, d).ok()) {
    s.person.chosen = false;
    s.diaryState = DiaryState::kRefused;
    return true;
  }
  s.diary = std::move(d);
  s.selected = 0;
  Say(s, "Another program has changed the diary: it is read again.", true);
  return true;
}

}  // namespace nutra
