// The recommended daily allowance tables: the nutrient allowances by age bracket and sex
// (kept as the exact texts of the tables) and the standard daily calories by age and sex.
#pragma once

#include "needcalc/needcalc_state.h"

namespace nutra {

// Writes allowance entries 7 and 9 to 20 for the age (years) and sex ('M' or 'F').
void SetAllowances(NeedcalcRunState& s, double age, char sex);
// The standard daily calories for the age and sex.
int StandardCalories(double age, char sex);

}  // namespace nutra
