// The recommended daily allowance tables: the nutrient allowances by age bracket and sex
// (kept as the exact texts of the tables) and the standard daily calories by age and sex, which
// NEEDCALC writes into every requirement file and DIETLOG reads a day's totals against.
#pragma once

#include <array>
#include <string>

namespace nutra {

// The requirement entries the nutrient tables fill: 7 and 9 to 20.
inline constexpr std::array<int, 13> kAllowanceEntries = {7,  9,  10, 11, 12, 13, 14,
                                                          15, 16, 17, 18, 19, 20};

// The table's exact text of requirement entry 7 or 9 to 20 for the age (years) and sex ('M' or
// 'F'), such as "1.2"; an empty text for the entries the tables do not fill.
std::string AllowanceText(double age, char sex, int entry);
// The standard daily calories for the age and sex.
int StandardCalories(double age, char sex);

}  // namespace nutra
