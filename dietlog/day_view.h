// What the day screen shows of a day, apart from how it is drawn: the day's items in meal
// order with their numbers, the rows of the item column (meal headings and items), and the
// amount texts of items and totals. Also used by the day's printed report.
#pragma once

#include <string>
#include <vector>

#include "dietlog/dietlog_state.h"

namespace nutra {

struct DayItemRow {
  bool heading = false;  // a meal's heading row
  Meal meal = Meal::kBreakfast;
  long entry = -1;      // the diary entry of an item row
  int number = 0;       // the item's number on the screen (1 on), 0 for a heading
  double calories = 0;  // the item's, or the meal's for a heading
};

// The items of a meal of a day, in the order they were logged: the meal saved, copied or
// logged for several persons.
std::vector<DiaryEntry> MealItems(const Diary& d, const CalendarDate& day, Meal meal);
// Meal headings (all four) and the items under them, items numbered 1 to n.
std::vector<DayItemRow> DayRows(const Diary& d, const CalendarDate& day);
// The diary entry of item number n (1 on), or -1.
long EntryOfItemNumber(const std::vector<DayItemRow>& rows, int n);
int ItemCount(const std::vector<DayItemRow>& rows);

// Where the day screen stands: the day shown and its item chosen (0: none).
struct DayPlace {
  CalendarDate day;
  int selected = 0;
};
// The place after an arrow or page key among the day's `items` items: Left and PgUp the day
// before, Right and PgDn the day after (the choice starts over), Up and Down the item above or
// below, round the list. The day may be one the calendar does not hold (before the year 1).
DayPlace PlaceAfterArrow(const DayPlace& at, int scan, int items);
// The place on day d (nothing chosen) when the screen may show it: a day the diary holds
// entries on, or any up to kMostDaysAhead after today (a year typed wrong, 9999 for 2026,
// would otherwise make a day no one meant); else `at` and the refusal's words.
DayPlace PlaceOnDay(const Diary& d, const DayPlace& at, const CalendarDate& day,
                    const CalendarDate& today, DateForm form, std::string& refusal);

// "8 oz", "1.5 serv", "250 g".
std::string AmountText(const DiaryEntry& e);
// A nutrient amount in 8 places: two decimals below 100, one below 10000, none above.
std::string NutrientAmountText(double v);

}  // namespace nutra
