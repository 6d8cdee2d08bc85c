// What a person's day is held against, nutrient by nutrient: the need and the limit that applies
// to it, gathered in this one place from the person's needs (the nutrition layer's: today's DRI
// for the group, own values, NEEDCALC's on request) for the gap list and the household's week.
#pragma once

#include <array>
#include <string>

#include "dietlog/dietlog_state.h"

namespace nutra {

// The suite's order, 0 calories to 16 Vit D.
struct NeedsAndLimits {
  std::array<double, kNutrientCount> need{};          // 0: no need
  std::array<double, kNutrientCount> limit{};         // 0: no limit
  std::array<std::string, kNutrientCount> limitName;  // "UL", "CDRR"
};

NeedsAndLimits NeedsAndLimitsOf(const nutrition::PersonNeeds& needs);
// Today's.
NeedsAndLimits NeedsAndLimitsOf(const CurrentDiaryPerson& person);

}  // namespace nutra
