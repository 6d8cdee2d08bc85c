#include "records/nutrients.h"

#include <gtest/gtest.h>

#include <set>

namespace nutra::records {
namespace {

// Each requirement entry names at most one nutrient, the body figures (entries 2 to 4) none,
// so that a diary can set a day's intake of each nutrient beside its requirement.
TEST(NutrientsTest, RequirementEntriesAreDistinctAndLeaveOutTheBodyFigures) {
  std::set<int> entries;
  for (int i = 0; i < kNutrientCount; ++i) {
    const NutrientInfo& n = InfoOf(NutrientAt(i));
    EXPECT_TRUE(entries.insert(n.requirementEntry).second) << n.name;
    Nutrient back{};
    ASSERT_TRUE(NutrientOfRequirementEntry(n.requirementEntry, back)) << n.name;
    EXPECT_EQ(back, NutrientAt(i));
  }
  Nutrient none{};
  for (int entry : {0, 2, 3, 4, 21}) EXPECT_FALSE(NutrientOfRequirementEntry(entry, none));
}

}  // namespace
}  // namespace nutra::records
