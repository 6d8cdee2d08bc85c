// The day screen's saved meals (S): the installation's saved meals listed with their items and
// calories; L logs the chosen one into a meal of the day on screen for one person or several
// (the screen of a meal for several persons, its portions changeable before storing), N saves
// a meal of the day under a name, E changes a meal (its name, an item's amount, an item left
// out), D deletes one. The keys are a table; the list's moves are a pure model.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "dietlog/dietlog_state.h"
#include "dietlog/shared_meal.h"
#include "platform/keys.h"

namespace nutra {

enum class SavedMealsAction { kNone, kUp, kDown, kLog, kSave, kChange, kDelete, kBack, kHelp };
struct SavedMealsKey {
  int row;
  SavedMealsAction action;
  const char* name;
  const char* words;
};
const std::vector<SavedMealsKey>& SavedMealsKeys();
SavedMealsAction SavedMealsActionOf(const Key& k);
// The highlighted line after a move among `lines` lines.
int MoveSavedMealsLine(int line, int lines, SavedMealsAction a);

// What the screen logs into and saves from: the day on screen, its item chosen there and the
// meal last added to (the meal of the item, else the last one, is proposed to save; the last
// one to log into), the current person (their diary, which a saved meal logged goes into with
// the others').
struct SavedMealsInputs {
  CalendarDate day;
  CalendarDate today;
  int selected = 0;
  Meal lastMeal = Meal::kBreakfast;
  CurrentDiner current;
};
// The screen until Escape or a saved meal logged (the outcome's message for the day screen);
// a password given joins passwordsGiven.
SharedMealOutcome RunSavedMeals(CommonRunState& c, const SavedMealsInputs& in,
                                std::set<std::string>& passwordsGiven);
// S on the day screen.
void OpenSavedMeals(DietlogRunState& s);

}  // namespace nutra
