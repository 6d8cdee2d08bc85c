// The installation's saved meals as the programs and the tool use them: where the file is, the
// rule of a meal's name, a meal's items made from diary items and back (each item scaled from
// its serving's values as the diary scales it), finding a meal by name, and a meal's calories.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/diary_file.h"
#include "records/saved_meal_file.h"

namespace nutra {

// "PERSONS\MEALS.DAT" for the person data directory "PERSONS\".
std::string SavedMealsPath(std::string_view personDir);

// The name as stored (capitals, blanks at the ends taken off); kInvalid with the reason when it
// is empty, longer than 30 characters or holds a character that is not printable.
Status SavedMealName(std::string_view typed, std::string& name);

records::SavedMealItem SavedItemOf(const DiaryEntry& e);
// The diary item of a saved item, of the day and meal, its values as eaten scaled.
DiaryEntry DiaryItemOf(const records::SavedMealItem& item, const CalendarDate& day, Meal meal);

// The meals not deleted, in record order (indexes into f.meals).
std::vector<long> LiveSavedMeals(const records::SavedMealsFile& f);
// The live meal of that name (case ignored), or -1.
long FindSavedMeal(const records::SavedMealsFile& f, std::string_view name);
double SavedMealCalories(const records::SavedMeal& m);

}  // namespace nutra
