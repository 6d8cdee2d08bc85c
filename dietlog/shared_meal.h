// The day screen's meal for several persons (F): a dish found by name, or a meal of the day on
// screen, logged into the diaries of the persons chosen (the current person first), each with
// their own portion, each person's day with it held against their own needs and limits, all
// diaries written as one change (installation/shared_log). The screen that chooses the persons
// and portions also logs a saved meal.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dietlog/dietlog_state.h"
#include "dietlog/shared_meal_model.h"

namespace nutra {

// F on the day screen.
void LogForSeveralPersons(DietlogRunState& s);

// The current person as the day screen holds them: their diary, which the meal goes into in
// place, and the day records' reference date its store keeps.
struct CurrentDiner {
  PersonEntry entry;
  SavedRequirements saved;
  double calorieNeed = 0;  // 0: none
  std::string requirementPath;
  Diary* diary = nullptr;
  CalendarDate* reference = nullptr;
};
CurrentDiner CurrentDinerOf(DietlogRunState& s);

// What the screen changed of the run besides the diaries: the day screen's message, the current
// person's diary that could not be read again (nobody is current then), the unit last given.
struct SharedMealOutcome {
  bool stored = false;  // some diary holds the meal
  std::string message;
  bool warning = false;
  bool currentLost = false;
  std::optional<AmountUnit> lastUnit;
};
void TakeSharedMealOutcome(DietlogRunState& s, const SharedMealOutcome& o);

// The household with the items to log into `meal` of `day`: the persons of the personnel file,
// the current one first (chosen when currentChosen), every portion its default.
SharedMeal StartSharedMeal(CommonRunState& c, const CurrentDiner& current,
                           std::vector<DiaryEntry> items, const CalendarDate& day, Meal meal,
                           bool currentChosen);
// The persons and portions until Enter stores the meal or Escape gives up. A person with a
// password is asked for it once a run (passwordsGiven holds those given); today: the clock's
// day, for the day records.
SharedMealOutcome RunSharedMeal(CommonRunState& c, SharedMeal& m, const std::string& title,
                                const CalendarDate& today, std::set<std::string>& passwordsGiven);

}  // namespace nutra
