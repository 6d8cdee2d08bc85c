#include "dietlog/needs_and_limits.h"

#include "records/nutrients.h"

namespace nutra {

NeedsAndLimits NeedsAndLimitsOf(const CurrentDiaryPerson& person) {
  NeedsAndLimits t;
  for (int k = 0; k < kNutrientCount; ++k) {
    const size_t i = static_cast<size_t>(k);
    t.need[i] = person.targets[i].value;
    // The day screen's limits: the adult UL, for sodium its CDRR.
    t.limit[i] = records::InfoAt(k).upperLimit;
    t.limitName[i] = k == 5 ? "CDRR" : "UL";
  }
  return t;
}

}  // namespace nutra
