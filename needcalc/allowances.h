// The recommended daily allowance tables: the nutrient allowances by age bracket and sex
// (kept as the exact texts of the tables) and the standard daily calories by age and sex.
#pragma once

#include <string>

#include "needcalc/needcalc_state.h"

namespace nutra {

// Writes allowance entries 7 and 9 to 20 for the age (years) and sex ('M' or 'F').
void SetAllowances(NeedcalcRunState& s, double age, char sex);
// The table's exact text of requirement entry 7 or 9 to 20 for the age and sex ("1.2"); an
// empty text for the entries the tables do not fill.
std::string AllowanceText(double age, char sex, int entry);
// The standard daily calories for the age and sex.
int StandardCalories(double age, char sex);

}  // namespace nutra
