/*
 * Finds the nutrient of a requirement entry by scanning the table, leaving out untouched without a
 * match.
 */
#include "records/nutrients.h"

namespace nutra::records {

bool NutrientOfRequirementEntry(int entry, Nutrient& out) {
  for (int i = 0; i < kNutrientCount; ++i) {
    if (kNutrients[static_cast<size_t>(i)].requirementEntry == entry) {
      out = NutrientAt(i);
      return true;
    }
  }
  return false;
}

}  // namespace nutra::records
