/*
 * Converts between diary items and the items of saved meals, and works on the saved meals file
 * once it is in memory. Saving drops what belongs to one day, and taking a meal back into the
 * diary supplies a new day and meal and scales the nutrients afresh. Look-ups by name pass over
 * deleted meals but return indexes into the full list.
 */
#include "installation/saved_meals.h"

#include "base/text.h"
#include "nutrition/food_scaling.h"

namespace nutra {

std::string SavedMealsPath(std::string_view personDir) {
  return std::string(personDir) + records::kSavedMealsFileName;
}

// The length is measured after trimming, so blanks around a name do not count towards the 30.
// `name` is set only on success.
Status SavedMealName(std::string_view typed, std::string& name) {
  while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
  const std::string t = Upper(TrimRight(typed));
  if (t.empty()) return Status::Invalid("a saved meal needs a name");
  if (t.size() > records::kSavedMealNameWidth)
    return Status::Invalid("a meal's name has at most 30 characters");
  for (char c : t)
    if (static_cast<unsigned char>(c) < 32 || c == 127)
      return Status::Invalid("a meal's name holds a control character");
  name = t;
  return Status{};
}

// The date, the meal and the eaten values are not carried over; `DiaryItemOf` supplies them again
// from its arguments and the factor.
records::SavedMealItem SavedItemOf(const DiaryEntry& e) {
  records::SavedMealItem item;
  item.categoryFile = e.categoryFile;
  item.foodRecord = e.foodRecord;
  item.foodName = e.foodName;
  item.amount = e.amount;
  item.unit = e.unit;
  item.factor = e.factor;
  item.perServing = e.perServing;
  item.unitsPerServing = e.unitsPerServing;
  item.servingCode = e.servingCode;
  return item;
}

DiaryEntry DiaryItemOf(const records::SavedMealItem& item, const CalendarDate& day, Meal meal) {
  DiaryEntry e;
  e.kind = EntryKind::kItem;
  e.date = day;
  e.meal = meal;
  e.categoryFile = item.categoryFile;
  e.foodRecord = item.foodRecord;
  e.foodName = item.foodName;
  e.amount = item.amount;
  e.unit = item.unit;
  e.factor = item.factor;
  e.perServing = item.perServing;
  e.unitsPerServing = item.unitsPerServing;
  e.servingCode = item.servingCode;
  // The nutrients start at index 2 of `perServing`, so k = 0 reads `perServing[2]`, the value
  // `SavedMealCalories` adds up.
  for (int k = 0; k < kNutrientCount; ++k)
    e.eaten[static_cast<size_t>(k)] =
        ScaledValue(e.factor, e.perServing[static_cast<size_t>(k + 2)]);
  return e;
}

// With three meals of which the second is deleted, the result is 0 and 2: positions in the file,
// not in the shortened list.
std::vector<long> LiveSavedMeals(const records::SavedMealsFile& f) {
  std::vector<long> out;
  for (long i = 0; i < f.count(); ++i)
    if (!f.meals[static_cast<size_t>(i)].deleted) out.push_back(i);
  return out;
}

long FindSavedMeal(const records::SavedMealsFile& f, std::string_view name) {
  // Only trailing blanks are removed here, so a name typed with leading blanks should pass through
  // `SavedMealName` first.
  const std::string wanted = Upper(TrimRight(name));
  for (long i : LiveSavedMeals(f))
    if (Upper(f.meals[static_cast<size_t>(i)].name) == wanted) return i;
  return -1;
}

// Each item is scaled before it is added, as in the diary; a meal without items gives 0.
double SavedMealCalories(const records::SavedMeal& m) {
  double total = 0;
  for (const records::SavedMealItem& item : m.items)
    total += ScaledValue(item.factor, item.perServing[2]);
  return total;
}

}  // namespace nutra
