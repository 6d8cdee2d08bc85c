/*
 * Turns a day of the diary into numbered rows and texts, and works out which day and item the
 * screen goes to next. DayRows sets the item numbers, and EntryOfItemNumber leads from such a
 * number back to an index in the diary. PlaceAfterArrow moves without checking the day it reaches;
 * PlaceOnDay is the test that accepts or refuses a day. Nothing here changes the diary.
 */
#include "dietlog/day_view.h"

#include <cmath>

#include "base/numbers.h"
#include "nutrition/day_total.h"
#include "platform/keys.h"
#include "records/day_records.h"

namespace nutra {

// Returns copies, so a caller may give them another date or meal without touching the diary.
// Weight entries are passed over.
std::vector<DiaryEntry> MealItems(const Diary& d, const CalendarDate& day, Meal meal) {
  std::vector<DiaryEntry> items;
  for (long i : EntriesOfDay(d, day)) {
    const DiaryEntry& e = d.entries[static_cast<size_t>(i)];
    if (e.kind == EntryKind::kItem && e.meal == meal) items.push_back(e);
  }
  return items;
}

DayPlace PlaceAfterArrow(const DayPlace& at, int scan, int items) {
  DayPlace p = at;
  if (scan == scan::kLeft || scan == scan::kPgUp) p = {AddDays(at.day, -1), 0};
  if (scan == scan::kRight || scan == scan::kPgDn) p = {AddDays(at.day, 1), 0};
  // With nothing chosen (0), Up goes to the last item and Down to the first; among 3 items, Down
  // on 3 gives 1. An empty day leaves the choice alone.
  if (scan == scan::kUp && items > 0) p.selected = at.selected <= 1 ? items : at.selected - 1;
  if (scan == scan::kDown && items > 0) p.selected = at.selected >= items ? 1 : at.selected + 1;
  return p;
}

DayPlace PlaceOnDay(const Diary& d, const DayPlace& at, const CalendarDate& day,
                    const CalendarDate& today, DateForm form, std::string& refusal) {
  // An empty refusal tells the caller that the day was accepted.
  refusal.clear();
  if (WithinDaysAhead(day, today) || d.byDay.count(DaySerial(day)) > 0) return {day, 0};
  refusal = ShortDate(day, form) + " is more than " + std::to_string(kMostDaysAhead) +
            " days after today: not a day to log yet.";
  return at;
}

std::vector<DayItemRow> DayRows(const Diary& d, const CalendarDate& day) {
  std::vector<DayItemRow> rows;
  const DayEntryList& entries = EntriesOfDay(d, day);
  int number = 0;
  for (int m = 0; m < kMeals; ++m) {
    const Meal meal = static_cast<Meal>(m);
    rows.push_back(DayItemRow{true, meal, -1, 0, ComputeDayTotals(d, day, {meal}).nutrients[0]});
    for (long i : entries) {
      const DiaryEntry& e = d.entries[static_cast<size_t>(i)];
      if (e.kind != EntryKind::kItem || e.meal != meal) continue;
      // The count runs on through the meals: two breakfast items and one lunch item get 1, 2 and
      // 3.
      rows.push_back(DayItemRow{false, meal, i, ++number, e.eaten[0]});
    }
  }
  return rows;
}

long EntryOfItemNumber(const std::vector<DayItemRow>& rows, int n) {
  for (const DayItemRow& r : rows)
    if (!r.heading && r.number == n) return r.entry;
  return -1;
}

int ItemCount(const std::vector<DayItemRow>& rows) {
  int n = 0;
  for (const DayItemRow& r : rows) n += r.heading ? 0 : 1;
  return n;
}

std::string AmountText(const DiaryEntry& e) {
  std::string t = NumberText(e.amount);
  if (!t.empty() && t[0] == ' ') t.erase(0, 1);
  const char* unit = e.unit == AmountUnit::kOunces  ? " oz"
                     : e.unit == AmountUnit::kGrams ? " g"
                                                    : " serv";
  return t + unit;
}

std::string NutrientAmountText(double v) {
  // The size without its sign picks the mask, so -250 gets one decimal just as 250 does.
  const double a = std::fabs(v);
  if (a < 100) return MaskedNumber(v, "#####.##");
  if (a < 10000) return MaskedNumber(v, "######.#");
  return MaskedNumber(v, "########");
}

}  // namespace nutra
