// The arithmetic of a food scaled to an amount: the serving factor of an amount given in
// servings, ounces or grams, the cut-down scaling of one stored value, calories per ounce, and
// the division of a recipe's totals down to one serving, a serving's weight completed from the
// one given. Pure functions, no screen, no files.
#pragma once

#include <string>
#include <string_view>

#include "records/amount_unit.h"

namespace nutra {

// The unit of a key S, O or G (any other: servings).
AmountUnit UnitOfKey(std::string_view key);

enum class FactorStatus {
  kOk,
  kNoWeight,  // the food's ounces (or grams) per serving is 0 for the unit chosen
  kTooMany,   // more than 16 bits of hundredths: beyond 327.67 servings either way
};

struct ServingFactor {
  FactorStatus status = FactorStatus::kOk;
  float factor = 0;  // the amount in servings of the food
};

// In servings the factor is the amount itself. For a weight the amount becomes a whole number
// of hundredths of a serving (halves to the even neighbour) held in 16 bits. weightPerServing
// is the food's ounces or grams per serving, as the unit is.
ServingFactor ComputeServingFactor(AmountUnit unit, float amount, float weightPerServing);

// The largest whole number of hundredths not above factor x value; the product is formed in
// double precision, from the decimal figures the single-precision inputs stand for, so that the
// cut works on what the user sees (factor 0.12 x 100 is 12.00, 1 x 0.29 is 0.29).
float ScaledValue(float factor, float value);

// The same product at full single precision, without the cut: what the diary keeps of an
// item, so that a day's total is rounded once, for display (15 items of 0.112 add up to 1.68).
float ExactScaledValue(float factor, float value);

// Calories divided by ounces in single precision; 0 when there are no ounces.
float CaloriesPerOunce(float calories, float ounces);

inline constexpr double kGramsPerOunce = 28.3498;

enum class MadeWeight { kNone, kOunces, kGrams };

// A serving's weight completed from the one given, as a food is stored: ounces worked out from
// grams when they are 0 and the grams are not, grams from ounces the other way, and 1 ounce when
// both are 0. The text made (unfitted, in the double form) replaces the one it works out; which
// one that is comes back.
MadeWeight CompleteServingWeight(std::string& ounces, std::string& grams);

// One serving's share of a recipe total, cut down to hundredths in the same way.
float PerServingValue(float total, float servings);

}  // namespace nutra
