// The seventeen nutrients a food record holds, in the order of its fields, defined once: each
// one's name and unit, the labels the suite's screens list it under, what 100 % of it stands
// for when a value is typed as a percentage, and the entry of a person's requirement set that
// gives its daily requirement.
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
};

inline constexpr std::array<NutrientInfo, kNutrientCount> kNutrients = {{
    {"Calories", "KCAL", "Calories  ''  ''  --------", "Calories", "calories", 2000, 1, "RECCAL",
     "Daily Calories     - NO Manual Change"},
    {"Carbohydrates", "G", "Carbohydrates ------------(G", "Carbohydrates", "carbohydrates", 300, 5,
     "CARBOHY", "Carbohydrates"},
    {"Fat", "G", "Fat ----------------------(G", "Fat", "fat", 65, 6, "FAT", "Fat (G"},
    {"Protein", "G", "Protein ------------------(G", "Protein", "protein", 65, 7, "PROTEIN",
     "Protein (G"},
    {"Fiber", "G", "Fiber --------------------(G", "Fiber", "fiber", 25, 8, "FIBER", "Fiber (G"},
    {"Sodium", "MG", "Sodium ------------------(MG", "Sodium", "sodium", 2400, 9, "SODIUM",
     "Sodium (Mg"},
    {"Calcium", "MG", "Calcium ----------------(MG", "Calcium", "calcium", 1000, 10, "CALCIUM",
     "Calcium (Mg"},
    {"Phosphorus", "MG", "Phosphorous ------------(MG", "Phosphorous", "phosphorus", 1000, 11,
     "PHOS", "Phosphorus (Mg"},
    {"Potassium", "MG", "Potassium --------------(MG", "Potassium", "potassium", 3500, 12, "POTASS",
     "Potassium (Mg"},
    {"Magnesium", "MG", "Magnesium --------------(MG", "Magnesium", "magnesium", 400, 13, "MAGNES",
     "Magnesium (Mg"},
    {"Iron", "MG", "Iron -------------------(MG", "Iron", "iron", 18, 14, "IRON", "Iron (Mg"},
    {"Vit. B1", "MG", "VIT. B1 -Thiamine-------(MG", "VIT. B1", "Vit. B1", 1.5, 15, "VIT B1",
     "VIT B1 (Mg - Thiamine"},
    {"Vit. B3", "MG", "VIT. B3 -Niacine--------(MG", "VIT. B3", "Vit. B3", 20, 16, "VIT B3",
     "VIT B3 (Mg - Niacine"},
    {"Vit. A", "IU", "VIT. A -----------------(IU", "VIT. A", "Vit. A", 5000, 17, "VIT A",
     "VIT A (IU"},
    {"Vit. B2", "MG", "VIT. B2 --Riboflavin----(MG", "VIT. B2", "Vit. B2", 1.7, 18, "VIT B2",
     "VIT B2 (Mg Riboflavin"},
    {"Vit. C", "MG", "VIT. C --Ascorbic Acid--(MG", "VIT. C", "Vit. C", 60, 19, "VIT C",
     "VIT C (Mg - Ascorbic Acid"},
    {"Vit. D", "IU", "VIT. D -----------------(IU", "VIT. D", "Vit. D", 400, 20, "VIT D",
     "VIT D (IU"},
}};

// Each nutrient's column name in the suite's tables (the starter table, the exports, the
// reference intakes), its unit in the name.
inline constexpr std::array<std::string_view, kNutrientCount> kNutrientColumns = {
    "calories_kcal", "carbohydrate_g", "fat_g",         "protein_g",    "fiber_g",     "sodium_mg",
    "calcium_mg",    "phosphorus_mg",  "potassium_mg",  "magnesium_mg", "iron_mg",     "thiamin_mg",
    "niacin_mg",     "vitamin_a_iu",   "riboflavin_mg", "vitamin_c_mg", "vitamin_d_iu"};

constexpr int NutrientIndex(Nutrient n) {
  return static_cast<int>(n);
}
constexpr Nutrient NutrientAt(int index) {
  return static_cast<Nutrient>(index);
}
constexpr const NutrientInfo& InfoOf(Nutrient n) {
  return kNutrients[static_cast<size_t>(NutrientIndex(n))];
}
// The nutrient whose daily requirement is the requirement set's entry (1 to 20); false for the
// entries that are no nutrient (the body figures 2 to 4) and for numbers outside the set.
bool NutrientOfRequirementEntry(int entry, Nutrient& out);

}  // namespace nutra::records
