#include "dietlog/person_limits.h"

#include "nutrition/limits.h"
#include "records/nutrients.h"

namespace nutra {

PersonLimitCheck CheckPersonLimits(const SavedRequirements& /*saved*/, const NutrientAmounts& day) {
  PersonLimitCheck c;
  c.limitsName = "adult upper limit";
  for (int k = 0; k < kNutrientCount; ++k) {
    const double amount = day[static_cast<size_t>(k)];
    if (AboveUpperLimit(k, amount)) c.over.push_back({k, records::InfoAt(k).upperLimit, amount});
  }
  return c;
}

}  // namespace nutra
