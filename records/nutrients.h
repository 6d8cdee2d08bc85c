// The seventeen nutrients a food record holds, in the order of its fields, defined once: each
// one's name and unit, the labels every screen of the suite lists it under, its column in the
// exported and imported tables (CSV heading and JSON key), what 100 % of it stands for when a
// value is typed as a percentage, and the entry of a person's requirement set that gives its
// daily requirement. (The needs and limits by age are the nutrition layer's reference intakes.)
#pragma once

#include <array>
#include <string_view>

namespace nutra::records {

enum class Nutrient : int {
  kCalories,
  kCarbohydrates,
  kFat,
  kProtein,
  kFiber,
  kSodium,
  kCalcium,
  kPhosphorus,
  kPotassium,
  kMagnesium,
  kIron,
  kVitaminB1,
  kVitaminB3,
  kVitaminA,
  kVitaminB2,
  kVitaminC,
  kVitaminD,
};
inline constexpr int kNutrientCount = 17;

struct NutrientInfo {
  std::string_view name;  // "Carbohydrates", "Vit. B1"
  std::string_view unit;  // "KCAL", "G", "MG" or "IU"
  // The food form's and the look-up's row label ("Fat ----------------------(G").
  std::string_view formLabel;
  // The food form's word for it in a message ("Phosphorous", "VIT. B1").
  std::string_view formWord;
  // The recipe store's word for it in a message ("phosphorus", "Vit. B1").
  std::string_view recipeWord;
  double percentReference;  // what 100 % stands for, in the unit
  int requirementEntry;     // the requirement set's entry (1 to 20) for its daily requirement
  std::string_view requirementKey;    // that entry's key ("CARBOHY")
  std::string_view requirementLabel;  // that entry's label on NEEDCALC's screens ("Fat (G")
  std::string_view diaryLabel;        // DIETLOG's name for it ("Carbohydrate", "Vit B1")
  std::string_view diaryShortLabel;   // DIETLOG's day screen: 10 characters at most ("Sodium mg")
  std::string_view diaryUnit;         // the unit as DIETLOG and the tables write it ("kcal", "mg")
  // DIETLOG's row label when an amount is confirmed ("Calories -----------------").
  std::string_view amountLabel;
  std::string_view column;  // the tables' column and JSON key ("calories_kcal")
};

inline constexpr std::array<NutrientInfo, kNutrientCount> kNutrients = {{
    {"Calories", "KCAL", "Calories  ''  ''  --------", "Calories", "calories", 2000, 1, "RECCAL",
     "Daily Calories     - NO Manual Change", "Calories", "Calories", "kcal",
     "Calories -----------------", "calories_kcal"},
    {"Carbohydrates", "G", "Carbohydrates ------------(G", "Carbohydrates", "carbohydrates", 300, 5,
     "CARBOHY", "Carbohydrates", "Carbohydrate", "Carbs g", "g", "Carbohydrates ------------(G",
     "carbohydrate_g"},
    {"Fat", "G", "Fat ----------------------(G", "Fat", "fat", 65, 6, "FAT", "Fat (G", "Fat",
     "Fat g", "g", "Fat ----------------------(G", "fat_g"},
    {"Protein", "G", "Protein ------------------(G", "Protein", "protein", 65, 7, "PROTEIN",
     "Protein (G", "Protein", "Protein g", "g", "Protein ------------------(G", "protein_g"},
    {"Fiber", "G", "Fiber --------------------(G", "Fiber", "fiber", 25, 8, "FIBER", "Fiber (G",
     "Fiber", "Fiber g", "g", "Fiber --------------------(G", "fiber_g"},
    {"Sodium", "MG", "Sodium ------------------(MG", "Sodium", "sodium", 2400, 9, "SODIUM",
     "Sodium (Mg", "Sodium", "Sodium mg", "mg", "Sodium ------------------(MG", "sodium_mg"},
    {"Calcium", "MG", "Calcium ----------------(MG", "Calcium", "calcium", 1000, 10, "CALCIUM",
     "Calcium (Mg", "Calcium", "Calcium mg", "mg", "Calcium ----------------(MG", "calcium_mg"},
    {"Phosphorus", "MG", "Phosphorous ------------(MG", "Phosphorous", "phosphorus", 1000, 11,
     "PHOS", "Phosphorus (Mg", "Phosphorus", "Phosph. mg", "mg", "Phosphorous ------------(MG",
     "phosphorus_mg"},
    {"Potassium", "MG", "Potassium --------------(MG", "Potassium", "potassium", 3500, 12, "POTASS",
     "Potassium (Mg", "Potassium", "Potass. mg", "mg", "Potassium --------------(MG",
     "potassium_mg"},
    {"Magnesium", "MG", "Magnesium --------------(MG", "Magnesium", "magnesium", 400, 13, "MAGNES",
     "Magnesium (Mg", "Magnesium", "Magnes. mg", "mg", "Magnesium --------------(MG",
     "magnesium_mg"},
    {"Iron", "MG", "Iron -------------------(MG", "Iron", "iron", 18, 14, "IRON", "Iron (Mg",
     "Iron", "Iron mg", "mg", "Iron -------------------(MG", "iron_mg"},
    {"Vit. B1", "MG", "VIT. B1 -Thiamine-------(MG", "VIT. B1", "Vit. B1", 1.5, 15, "VIT B1",
     "VIT B1 (Mg - Thiamine", "Vit B1", "Vit B1 mg", "mg", "VIT. B1 -Thiamine-------(MG",
     "thiamin_mg"},
    {"Vit. B3", "MG", "VIT. B3 -Niacine--------(MG", "VIT. B3", "Vit. B3", 20, 16, "VIT B3",
     "VIT B3 (Mg - Niacine", "Vit B3", "Vit B3 mg", "mg", "VIT. B3 -Niacine--------(MG",
     "niacin_mg"},
    {"Vit. A", "IU", "VIT. A -----------------(IU", "VIT. A", "Vit. A", 5000, 17, "VIT A",
     "VIT A (IU", "Vit A", "Vit A IU", "IU", "VIT. A -----------------(IU", "vitamin_a_iu"},
    {"Vit. B2", "MG", "VIT. B2 --Riboflavin----(MG", "VIT. B2", "Vit. B2", 1.7, 18, "VIT B2",
     "VIT B2 (Mg Riboflavin", "Vit B2", "Vit B2 mg", "mg", "VIT. B2 --Riboflavin----(MG",
     "riboflavin_mg"},
    {"Vit. C", "MG", "VIT. C --Ascorbic Acid--(MG", "VIT. C", "Vit. C", 60, 19, "VIT C",
     "VIT C (Mg - Ascorbic Acid", "Vit C", "Vit C mg", "mg", "VIT. C --Ascorbic Acid--(MG",
     "vitamin_c_mg"},
    {"Vit. D", "IU", "VIT. D -----------------(IU", "VIT. D", "Vit. D", 400, 20, "VIT D",
     "VIT D (IU", "Vit D", "Vit D IU", "IU", "VIT. D -----------------(IU", "vitamin_d_iu"},
}};

constexpr int NutrientIndex(Nutrient n) {
  return static_cast<int>(n);
}
constexpr Nutrient NutrientAt(int index) {
  return static_cast<Nutrient>(index);
}
constexpr const NutrientInfo& InfoOf(Nutrient n) {
  return kNutrients[static_cast<size_t>(NutrientIndex(n))];
}
// The nutrient at place k of the suite's order (0 to 16); the first one for a k outside it.
constexpr const NutrientInfo& InfoAt(int k) {
  return kNutrients[static_cast<size_t>(k < 0 || k >= kNutrientCount ? 0 : k)];
}
// The nutrient whose daily requirement is the requirement set's entry (1 to 20); false for the
// entries that are no nutrient (the body figures 2 to 4) and for numbers outside the set.
bool NutrientOfRequirementEntry(int entry, Nutrient& out);

}  // namespace nutra::records
