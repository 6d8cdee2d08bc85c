// The person's own foods as the diary holds them, for the food finder: each food's standing
// (how often and how lately the person logged it in the last year) and the foods logged most
// lately, which the finder offers before anything is typed.
#pragma once

#include <cstdint>
#include <vector>

#include "base/calendar.h"
#include "installation/food_catalogue.h"
#include "records/diary_file.h"

namespace nutra {

struct FoodHabits {
  std::vector<uint16_t> standing;  // per catalogue food: 0 not logged in the last year
  std::vector<int> recent;         // catalogue foods, the one logged last first
};

// A food is the catalogue's food of the same category file (case ignored) and name. At most
// recentCount foods are listed in recent.
FoodHabits ReadFoodHabits(const Diary& diary, const FoodCatalog& catalog, const CalendarDate& today,
                          size_t recentCount);

}  // namespace nutra
