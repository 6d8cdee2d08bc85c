// How much of a food was eaten: the amount screen in the look of PANTRY's look-up (the food's
// standard serving sizes, S, O or G for servings, ounces or grams, the amount typed on the
// chosen row), the same scaling and rounding (a weight becomes hundredths of a serving,
// halves to even; each value is cut down to hundredths), and the screen that shows the item's
// values beside the day's totals before it is stored.
#pragma once

#include <string>

#include "dietlog/dietlog_state.h"
#include "nutrition/day_total.h"

namespace nutra {

// Sets the amount, unit, factor and eaten values of e from its perServing snapshot, starting at
// e's unit; false (with the user told why) when the user gave up.
bool AskAmount(CommonRunState& c, DiaryEntry& e);
// Fills e's eaten values from its factor and snapshot.
void ScaleEntry(DiaryEntry& e);
// A diary item of the food (meal and date set by the caller; amount still to be asked).
DiaryEntry ItemOfFood(const DietlogRunState& s, const FoodItem& food);
// The values of e beside the day's totals with e (others: the day without e, and without the
// entry e replaces), then the question; true on Y.
bool ConfirmValues(CommonRunState& c, const DiaryEntry& e, const DayTotals& others,
                   const std::string& question);

}  // namespace nutra
