// How much of a food was eaten: the amount screen in the look of PANTRY's look-up (the food's
// standard serving sizes, S, O or G for servings, ounces or grams, the amount typed on the
// chosen row), the same scaling and rounding (a weight becomes hundredths of a serving,
// halves to even; each value kept at full precision), and the screen that shows the item's
// values beside the day's totals before it is stored.
#pragma once

#include <string>

#include "dietlog/diary_needs.h"
#include "dietlog/dietlog_state.h"
#include "nutrition/day_total.h"

namespace nutra {

// Sets the amount, unit, factor and eaten values of e from its perServing snapshot, starting at
// e's unit; false (with the user told why) when the user gave up.
bool AskAmount(CommonRunState& c, DiaryEntry& e);
// Fills e's eaten values from its factor and snapshot.
void ScaleEntry(DiaryEntry& e);
// A diary item of the catalogue's food on the day, its amount to be asked in `unit` first (the
// meal set by the caller).
DiaryEntry ItemOfFood(const FoodCatalog& catalog, const FoodItem& food, const CalendarDate& day,
                      AmountUnit unit);
// The values of e beside the day's totals with e (DayWithItemOf: the entry e replaces left
// out) against the day's needs and limits, then the question; true on Y.
bool ConfirmValues(CommonRunState& c, const DiaryEntry& e, const DayWithItem& day,
                   const std::string& question);

}  // namespace nutra
