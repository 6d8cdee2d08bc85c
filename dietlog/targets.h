// The labels, short labels with units, and units of the seventeen nutrients as the diary's
// screens and reports show them (what a day is measured against is the nutrition layer's, see
// dietlog/diary_needs).
#pragma once

namespace nutra {

struct NutrientInfo {
  const char* label;       // "Calories", "Sodium"
  const char* shortLabel;  // at most 10 characters with the unit: "Sodium mg"
  const char* unit;        // "kcal", "g", "mg", "IU"
};
const NutrientInfo& NutrientOf(int k);  // k 0 to 16, the suite's order

}  // namespace nutra
