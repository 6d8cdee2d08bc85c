// The gap list of the day screen: the foods that would best fill what the person still lacks on
// the day shown (dietlog/gap_model), with keys to choose the nutrient, per serving or per
// 100 kcal, a category and the foods eaten before; Enter logs the chosen food.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dietlog/dietlog_state.h"
#include "dietlog/gap_model.h"
#include "dietlog/needs_and_limits.h"

namespace nutra {

// Marks each catalogue food the diary holds an item of (same category file and name).
std::vector<bool> FoodsEatenBefore(const FoodCatalog& catalog, const Diary& diary);

// What the list ranks and shows: the catalogue, the person's needs and limits, what the day
// holds already, which foods the diary holds (eatenBefore, per catalogue food), the day and
// the person's name.
struct GapInputs {
  const FoodCatalog* catalog = nullptr;
  NeedsAndLimits targets;
  std::array<double, kNutrientCount> eaten{};
  std::vector<bool> eatenBefore;
  CalendarDate day;
  std::string person;
  // The day holds a food with synthetic niacin: the note on what niacin's limit counts.
  std::string niacinNote, niacinShortNote;
  GapVitaminA vitaminA;  // the day's and the foods' in µg RAE, and the retinol limit
};
// The list until Escape (none) or Enter on a food (that food, to be logged).
std::optional<FoodItem> RunGapList(CommonRunState& c, const GapInputs& in);
// L on the day screen: the gap of the day on screen; a food chosen is logged as A logs it.
void OpenGapList(DietlogRunState& s);

}  // namespace nutra
