#include "dietlog/needs_and_limits.h"

#include "records/nutrients.h"

namespace nutra {

NeedsAndLimits NeedsAndLimitsOf(const CurrentDiaryPerson& person) {
  const nutrition::PersonNeeds& p = person.needs;
  NeedsAndLimits t;
  for (int k = 0; k < kNutrientCount; ++k) {
    const size_t i = static_cast<size_t>(k);
    // The totals here are the food files' units: vitamin A in IU is held against an IU need
    // only (NEEDCALC's), never against the DRI's µg RAE.
    const bool vitaminA = k == static_cast<int>(records::Nutrient::kVitaminA);
    t.need[i] = vitaminA && !p.vitaminAInIu ? 0 : p.need[i].value;
    // The limits of the person's group that count food totals (not retinol's, supplements').
    const nutrition::ReferenceLimit& l = p.limit[i];
    if (l.present && l.scope == nutrition::LimitScope::kAllSources) {
      t.limit[i] = l.value;
      t.limitName[i] = l.kind == nutrition::IntakeKind::kCdrr ? "CDRR" : "UL";
    }
  }
  return t;
}

}  // namespace nutra
