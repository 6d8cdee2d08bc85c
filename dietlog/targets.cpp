#include "dietlog/targets.h"

#include "records/diary_file.h"

namespace nutra {
namespace {

constexpr NutrientInfo kNutrientInfo[kNutrients] = {
    {"Calories", "Calories", "kcal"},
    {"Carbohydrate", "Carbs g", "g"},
    {"Fat", "Fat g", "g"},
    {"Protein", "Protein g", "g"},
    {"Fiber", "Fiber g", "g"},
    {"Sodium", "Sodium mg", "mg"},
    {"Calcium", "Calcium mg", "mg"},
    {"Phosphorus", "Phosph. mg", "mg"},
    {"Potassium", "Potass. mg", "mg"},
    {"Magnesium", "Magnes. mg", "mg"},
    {"Iron", "Iron mg", "mg"},
    {"Vit B1", "Vit B1 mg", "mg"},
    {"Vit B3", "Vit B3 mg", "mg"},
    {"Vit A", "Vit A IU", "IU"},
    {"Vit B2", "Vit B2 mg", "mg"},
    {"Vit C", "Vit C mg", "mg"},
    {"Vit D", "Vit D IU", "IU"},
};

}  // namespace

const NutrientInfo& NutrientOf(int k) {
  return kNutrientInfo[k < 0 || k >= kNutrients ? 0 : k];
}

}  // namespace nutra
