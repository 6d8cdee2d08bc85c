#include "dietlog/needs_and_limits.h"

#include "records/nutrients.h"

namespace nutra {

NeedsAndLimits NeedsAndLimitsOf(const CurrentDiaryPerson& person) {
  NeedsAndLimits t;
  for (int k = 0; k < kNutrientCount; ++k) {
    const size_t i = static_cast<size_t>(k);
    t.need[i] = person.needs.need[i].value;
    // The day screen's limits: the person's group's UL, for sodium its CDRR; 0 for none.
    const nutrition::ReferenceLimit& limit = person.needs.limit[i];
    t.limit[i] = limit.present ? limit.value : 0;
    t.limitName[i] = limit.kind == nutrition::IntakeKind::kCdrr ? "CDRR" : "UL";
  }
  return t;
}

}  // namespace nutra
