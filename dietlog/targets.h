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

// The percent as the day shows it: rounded to a whole percent (39.995 is 40). The bar's cells
// (one per tenth of the requirement, at most ten) and the colour of a met requirement follow
// this shown figure, so that "40%" always stands beside four cells and "100%" beside a full,
// green bar.
int ShownPercent(double percent);
int BarCellsOfPercent(int shownPercent, int cells);
bool RequirementMet(int shownPercent);

}  // namespace nutra
