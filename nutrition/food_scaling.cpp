#include "nutrition/food_scaling.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/numbers.h"

namespace nutra {
namespace {

// A single-precision value stands for the decimal figure it was read from and is shown as (0.29
// is held as 0.28999999).
double DecimalValue(float value) {
  return SingleAsDecimal(value);
}

// The largest whole number not above the value, allowing for the last bits of the double
// arithmetic (0.29 x 100 comes out as 28.999999999999996).
double CutToWhole(double value) {
  return std::floor(value + std::fabs(value) * 1e-12);
}

// Held in single precision; a figure beyond its range becomes the largest single value.
float ToSingle(double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (value > kMax) return std::numeric_limits<float>::max();
  if (value < -kMax) return -std::numeric_limits<float>::max();
  return static_cast<float>(value);
}

}  // namespace

AmountUnit UnitOfKey(std::string_view key) {
  if (key == "O") return AmountUnit::kOunces;
  if (key == "G") return AmountUnit::kGrams;
  return AmountUnit::kServings;
}

ServingFactor ComputeServingFactor(AmountUnit unit, float amount, float weightPerServing) {
  if (unit == AmountUnit::kServings) return {FactorStatus::kOk, amount};
  if (weightPerServing == 0) return {FactorStatus::kNoWeight, 0};
  float hundredths = 100.0f * amount / weightPerServing;
  double whole = RoundHalfEven(static_cast<double>(hundredths));
  if (!(whole >= INT16_MIN && whole <= INT16_MAX)) return {FactorStatus::kTooMany, 0};
  auto held = static_cast<int16_t>(whole);
  return {FactorStatus::kOk, static_cast<float>(held) / 100.0f};
}

float ScaledValue(float factor, float value) {
  double hundredths = 100.0 * DecimalValue(factor) * DecimalValue(value);
  return ToSingle(CutToWhole(hundredths) / 100.0);
}

float ExactScaledValue(float factor, float value) {
  return ToSingle(DecimalValue(factor) * DecimalValue(value));
}

float CaloriesPerOunce(float calories, float ounces) {
  if (ounces == 0) return 0;
  return calories / ounces;
}

float PerServingValue(float total, float servings) {
  if (servings == 0) servings = 1;
  double hundredths = DecimalValue(total) / DecimalValue(servings) * 100.0;
  return ToSingle(CutToWhole(hundredths) / 100.0);
}

MadeWeight CompleteServingWeight(std::string& ounces, std::string& grams) {
  const double gramsPerOunce = static_cast<float>(kGramsPerOunce);
  const float o = static_cast<float>(ReadNumber(ounces));
  const float g = static_cast<float>(ReadNumber(grams));
  if (o > 0 && g == 0) {
    grams = NumberTextDouble(static_cast<double>(o) * gramsPerOunce);
    return MadeWeight::kGrams;
  }
  if (o == 0 && g > 0) {
    ounces = NumberTextDouble(static_cast<double>(g) / gramsPerOunce);
    return MadeWeight::kOunces;
  }
  if (o == 0 && g == 0) {
    ounces = NumberText(1);
    return MadeWeight::kOunces;
  }
  return MadeWeight::kNone;
}

}  // namespace nutra
