// The day screen's changes to the diary: add an item, change an item's amount, delete an item,
// copy a meal from another day, log the day's weight. Each asks what it needs, shows the values
// before anything is stored, hands the change to the diary store (installation/diary_store),
// and leaves a message for the day screen; bad input, a full diary, a full disk or a diary
// another program changed meanwhile change nothing.
#pragma once

#include <string>

#include "dietlog/dietlog_state.h"
#include "installation/diary_store.h"

namespace nutra {

void AddItem(DietlogRunState& s);
// Adds the food chosen elsewhere (the gap list): asks the meal, then as AddItem.
void AddFoodItem(DietlogRunState& s, const FoodItem& food);
void ChangeItem(DietlogRunState& s, long entry);
void DeleteItem(DietlogRunState& s, long entry);
void CopyMeal(DietlogRunState& s);
void LogWeight(DietlogRunState& s);

// The meal question on row 24 (B, L, D, S; Enter takes `meal`); false on Escape.
bool AskMeal(CommonRunState& c, const std::string& prompt, Meal& meal);
// The meal of item number `selected` of the day, else the meal last added to.
Meal DefaultMeal(const Diary& diary, const CalendarDate& day, int selected, Meal last);
// A short date in the form the installation settings choose.
std::string ShownDate(const CommonRunState& c, const CalendarDate& d);
// A question on row 24 answered with Y (true) or N, Enter, Escape.
bool AskYes(CommonRunState& c, const std::string& question);
// A diary another program changed under this one (an entry asked for was no longer as the
// diary's index said) read again, with a message: true when it was. When it cannot be read,
// nobody is current.
bool FollowChangedDiary(DietlogRunState& s);
// What a refused diary change tells the user; nothing was changed.
std::string RefusalText(const Status& r);

// The day screen's message after a change of the diary (`done` when all went well).
DayMessage MessageAfter(const DiaryChange& c, const std::string& done);

}  // namespace nutra
