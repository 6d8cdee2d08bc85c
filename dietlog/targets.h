// What a day is measured against: the seventeen nutrient requirements of the current person
// (the person's own values, else the recommended allowance, with the allowance table's exact
// text where the stored integer is that allowance rounded).
#pragma once

#include <array>
#include <string>

#include "dietlog/dietlog_state.h"
#include "nutrition/limits.h"
#include "records/nutrients.h"

namespace nutra {

// The requirement entry (1 to 20) nutrient k stands for.
int RequirementEntryOf(int k);

// Fills person.targets from person.saved.
void SetTargets(CurrentDiaryPerson& person);

// Percent of the target (0 when there is none).
double PercentOfTarget(const NutrientTarget& t, double amount);

}  // namespace nutra
