/*
 * Builds the largest installation in memory, category by category, and hands it to the test
 * fixture writer in one call. LimitsInstallation keeps one such directory in a static for callers
 * that can share it, always with the numbered names.
 */
#include "bench/limits_installation.h"

#include <vector>

#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::bench {

void WriteLimitsInstallation(const std::string& dir, CategoryNames names) {
  static const char* const kKinds[] = {"FRESH", "DRIED", "FROZEN", "CANNED", "SMOKED"};
  static const char* const kFoods[] = {
      "FRUITS AND BERRIES", "GREEN VEGETABLES", "BEEF CUTS",    "OCEAN FISH", "HARD CHEESES",
      "WHOLE BREADS",       "CREAM SOUPS",      "PASTA SAUCES", "TREE NUTS",  "POULTRY"};
  std::vector<test::FixtureCategory> cats;
  for (int c = 1; c <= kLimitCategories; ++c) {
    // Five kinds times ten foods give 50 different names: category 7 takes kind 1 and food 1,
    // "DRIED GREEN VEGETABLES", and category 50 is "SMOKED POULTRY".
    std::string display = names == CategoryNames::kNumbered
                              ? "CATEGORY NUMBER " + std::to_string(c)
                              : std::string(kKinds[(c - 1) % 5]) + " " + kFoods[(c - 1) / 5];
    test::FixtureCategory cat{"CAT" + std::to_string(c), display, {}};
    for (int f = 1; f <= kLimitFoods; ++f)
      cat.foods.push_back({"FOOD " + std::to_string(f) + " OF " + std::to_string(c), 1, 28.3, 100});
    cats.push_back(cat);
  }
  test::WriteInstallation(dir, cats, {{"SMITH", "ANN"}});
}

const std::string& LimitsInstallation() {
  static test::TempDir dir;
  static bool written = false;
  if (!written) {
    WriteLimitsInstallation(dir.path());
    written = true;
  }
  return dir.path();
}

}  // namespace nutra::bench
