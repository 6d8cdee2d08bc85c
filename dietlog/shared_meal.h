// The day screen's meal for several persons (F): a dish found by name, or a meal of the day on
// screen, logged into the diaries of the persons chosen (the current person first), each with
// their own portion, each person's day with it held against their own needs and limits, all
// diaries written as one change (installation/shared_log). The screen that chooses the persons
// and portions also logs a saved meal.
#pragma once

#include <vector>

#include "dietlog/dietlog_state.h"
#include "dietlog/shared_meal_model.h"

namespace nutra {

// F on the day screen.
void LogForSeveralPersons(DietlogRunState& s);

// The household with the items to log into `meal` of `day`: the persons of the personnel file,
// the current one first (chosen when currentChosen), every portion its default.
SharedMeal StartSharedMeal(DietlogRunState& s, std::vector<DiaryEntry> items,
                           const CalendarDate& day, Meal meal, bool currentChosen);
// The persons and portions until Enter stores the meal (true, with the day screen's message
// set) or Escape gives up (false).
bool RunSharedMeal(DietlogRunState& s, SharedMeal& m, const std::string& title);

}  // namespace nutra
