#include "dietlog/needs_and_limits.h"

#include "records/nutrients.h"

namespace nutra {

NeedsAndLimits NeedsAndLimitsOf(const CurrentDiaryPerson& person) {
  return NeedsAndLimitsOf(person.needs);
}

NeedsAndLimits NeedsAndLimitsOf(const nutrition::PersonNeeds& needs) {
  NeedsAndLimits t;
  for (int k = 0; k < kNutrientCount; ++k) {
    const size_t i = static_cast<size_t>(k);
    t.need[i] = needs.need[i].value;
    // The day's totals hold vitamin A in IU, the food field's unit: a need in µg RAE is not
    // held against them here (the day screen measures it from the companion figures).
    if (k == static_cast<int>(records::Nutrient::kVitaminA) && !needs.vitaminAInIu) t.need[i] = 0;
    // Only a limit that counts every source of a food total: vitamin A's counts retinol,
    // magnesium's supplements only, niacin's the synthetic form.
    const nutrition::ReferenceLimit& l = needs.limit[i];
    if (!l.present || l.scope != nutrition::LimitScope::kAllSources) continue;
    t.limit[i] = l.value;
    t.limitName[i] = l.kind == nutrition::IntakeKind::kCdrr ? "CDRR" : "UL";
  }
  return t;
}

}  // namespace nutra
