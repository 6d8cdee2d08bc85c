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
// Whether the value is the table's allowance of entry 7 or 9 to 20 for some age and sex (or that
// allowance rounded to a whole number, as the requirement file keeps it).
bool IsAnyAllowance(int entry, double value);
// The standard daily calories for the age and sex.
int StandardCalories(double age, char sex);
// The manual value NEEDCALC starts requirement entry 1 to 20 with ("0", or the start values
// of entries 9 to 19): a saved value equal to it was not typed by the person.
std::string ManualStartText(int entry);

struct RecommendedWeight {
  float weight;     // pounds
  float frameStep;  // pounds added for a large frame, subtracted for a small one
};
// The recommended weight of a medium frame for the sex ('M' or 'F') and the whole inches.
RecommendedWeight RecommendedWeightFor(char sex, int wholeInches);
// The daily calories NEEDCALC's calculation stores for the answers (its manual entry 1): the
// recommended weight of the height and frame ('S', 'M', 'L' or blank) times 1.05 (men) or 0.97
// (women) a kilogram and hour, times 1.5 for a person who exercises, else 1.3, a whole number
// rounded down; single-precision arithmetic throughout. heightInches as the calculation holds it.
float CalculatedDailyCalories(char sex, char frame, float heightInches, bool exercises);

}  // namespace nutra
