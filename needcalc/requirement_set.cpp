#include "needcalc/requirement_set.h"

namespace nutra {
namespace {

struct EntryText {
  const char* key;
  const char* label;
};

// Entries 1 to 20: the calories, the three body figures, then the nutrients in the order of
// the food records.
constexpr EntryText kEntries[kRequirementEntries] = {
    {"RECCAL", "Daily Calories     - NO Manual Change"},
    {"RMRCAL", "RMR Calories       - NO Manual Change"},
    {"100BMR", "100 * BMR          - NO Manual Change"},
    {"RECWET", "Recommended Weight - No Manual Change"},
    {"CARBOHY", "Carbohydrates"},
    {"FAT", "Fat (G"},
    {"PROTEIN", "Protein (G"},
    {"FIBER", "Fiber (G"},
    {"SODIUM", "Sodium (Mg"},
    {"CALCIUM", "Calcium (Mg"},
    {"PHOS", "Phosphorus (Mg"},
    {"POTASS", "Potassium (Mg"},
    {"MAGNES", "Magnesium (Mg"},
    {"IRON", "Iron (Mg"},
    {"VIT B1", "VIT B1 (Mg - Thiamine"},
    {"VIT B3", "VIT B3 (Mg - Niacine"},
    {"VIT A", "VIT A (IU"},
    {"VIT B2", "VIT B2 (Mg Riboflavin"},
    {"VIT C", "VIT C (Mg - Ascorbic Acid"},
    {"VIT D", "VIT D (IU"},
};

// Manual start values of entries 9 to 19.
constexpr const char* kManualStart[] = {"500", "200",  "25", "250",  "10", "10",
                                        "50",  "2000", "10", "1000", "350"};

}  // namespace

void ResetRequirementSet(NeedcalcRunState& s) {
  for (int i = 1; i <= kRequirementEntries; ++i) {
    RequirementEntry& e = s.requirements[static_cast<size_t>(i)];
    e.key = kEntries[i - 1].key;
    e.label = kEntries[i - 1].label;
    if (i <= 19) {
      e.manual = "0";
      e.allowance = "0";
    }
  }
  for (int i = 9; i <= 19; ++i) s.requirements[static_cast<size_t>(i)].manual = kManualStart[i - 9];
}

}  // namespace nutra
