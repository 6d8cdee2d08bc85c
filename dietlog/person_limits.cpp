#include "dietlog/person_limits.h"

#include "installation/person_needs.h"
#include "records/nutrients.h"

namespace nutra {

// The limits of the person's group (today's DRI for the sex and age; the life stage is the
// diary settings', which the meal for several persons does not read: none). Only the limits that
// count a day's food totals: vitamin A's counts retinol, which these totals do not hold.
PersonLimitCheck CheckPersonLimits(const SavedRequirements& saved, const NutrientAmounts& day) {
  const nutrition::PersonNeeds needs = CurrentNeeds(saved, records::PersonSettings{});
  PersonLimitCheck c;
  c.limitsName = "upper limit for " + needs.group;
  for (int k = 0; k < kNutrientCount; ++k) {
    const nutrition::ReferenceLimit& l = needs.limit[static_cast<size_t>(k)];
    if (!l.present || l.scope != nutrition::LimitScope::kAllSources) continue;
    const double amount = day[static_cast<size_t>(k)];
    if (amount > l.value) c.over.push_back({k, l.value, amount});
  }
  return c;
}

}  // namespace nutra
