// The household's week: for one person's diary and needs, the days of a week logged, and for
// each nutrient the logged days its need was met, the days it fell short and the days above
// its limit, with the weights logged that week. A pure model over the views' diary digest.
#pragma once

#include <array>
#include <optional>

#include "dietlog/needs_and_limits.h"
#include "nutrition/period.h"
#include "nutrition/trend_stats.h"

namespace nutra {

struct NutrientWeek {
  bool hasNeed = false;
  bool hasLimit = false;
  int met = 0;     // logged days at or above the need
  int short_ = 0;  // logged days below it
  int over = 0;    // logged days above the limit
};

struct PersonWeek {
  int days = 7;
  int daysLogged = 0;  // days with at least one item
  std::array<NutrientWeek, kNutrientCount> nutrients;
  std::optional<double> firstWeight;  // the week's first and last weighing, in the digest's unit
  std::optional<double> lastWeight;
  int weighings = 0;
};

PersonWeek WeekOf(const DiaryDigest& diary, const NeedsAndLimits& targets, const Period& week);

}  // namespace nutra
