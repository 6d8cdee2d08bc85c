/*
 * Turns an amount into a serving factor and applies such factors to a food's values, working in
 * hundredths.
 */
#include "pantry/food_scaling.h"

#include <cmath>
#include <cstdint>

#include "common/numbers.h"

namespace nutra {

ServingFactor ComputeServingFactor(int unitChoice, float amount, float weightPerServing) {
  if (unitChoice != 2 && unitChoice != 3) return {FactorStatus::kOk, amount};
  if (weightPerServing == 0) return {FactorStatus::kNoWeight, 0};
  // 2 ounces of a 3-ounce serving give 66.67, rounded to 67 and returned as 0.67.
  float hundredths = 100.0f * amount / weightPerServing;
  double whole = RoundHalfEven(static_cast<double>(hundredths));
  // Negated so that a NaN is refused as well as a value outside 16 bits.
  if (!(whole >= INT16_MIN && whole <= INT16_MAX)) return {FactorStatus::kTooMany, 0};
  auto held = static_cast<int16_t>(whole);
  return {FactorStatus::kOk, static_cast<float>(held) / 100.0f};
}

float ScaledValue(float factor, float value) {
  // 0.5 x 0.25 gives 12.5 here, floored to 0.12.
  double product = 100.0 * static_cast<double>(factor) * static_cast<double>(value);
  return static_cast<float>(std::floor(product) / 100.0);
}

float CaloriesPerOunce(float calories, float ounces) {
  if (ounces == 0) return 0;
  return calories / ounces;
}

float PerServingValue(float total, float servings) {
  if (servings == 0) servings = 1;
  float share = total / servings;
  float hundredths = share * 100.0f;
  return std::floor(hundredths) / 100.0f;
}

}  // namespace nutra
