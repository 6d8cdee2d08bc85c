// The upper limits a person's day is held against when a meal is logged for several persons:
// which nutrients the day's totals take above that person's limits. The one place the meal for
// several persons asks about limits, so that the limits by age and sex replace the adult ones
// here alone.
#pragma once

#include <string>
#include <vector>

#include "installation/requirements.h"
#include "nutrition/day_total.h"

namespace nutra {

struct LimitPassed {
  int nutrient = 0;   // 0 to 16, the suite's order
  double limit = 0;   // the limit passed
  double amount = 0;  // the day's total
};

struct PersonLimitCheck {
  std::string limitsName;  // whose limits they are: "adult upper limit"
  std::vector<LimitPassed> over;
};

PersonLimitCheck CheckPersonLimits(const SavedRequirements& saved, const NutrientAmounts& day);

}  // namespace nutra
