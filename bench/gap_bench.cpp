#include "bench/gap_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/limits_installation.h"
#include "dietlog/gap_model.h"
#include "platform/file_system.h"

namespace nutra::bench {
namespace {

template <typename F>
double MedianMilliseconds(int runs, F&& work) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

}  // namespace

void PrintGapRankingCost(int runs) {
  FileSystem fs(LimitsInstallation());
  FoodCatalog catalog;
  LoadFoodCatalog(fs, 2, "FOOD\\", catalog);
  // Every nutrient with a need, a fifth of it eaten, the limits of the day screen (each food's
  // serving keeps them): every food is ranked for every short nutrient at once, the most work.
  NeedsAndLimits t;
  std::array<double, kNutrientCount> eaten{};
  for (int k = 0; k < kNutrientCount; ++k) {
    t.need[static_cast<size_t>(k)] = 100;
    eaten[static_cast<size_t>(k)] = 20;
  }
  t.limit[5] = 2300;
  t.limit[10] = 45;
  const std::vector<bool> before(catalog.foods.size(), true);
  size_t listed = 0;
  const double rank = MedianMilliseconds(runs, [&] {
    GapQuery q;
    q.eatenBefore = true;
    // The opening's work: the foods' values decoded from their records, then ranked.
    listed = RankGapFoods(CatalogFoodItems(catalog), t, eaten, q, before).rows.size();
  });
  const double anchor = MedianMilliseconds(runs, [&] {
    std::vector<std::string> names;
    names.reserve(catalog.foods.size());
    for (const CatalogFood& f : catalog.foods) names.push_back(f.name);
    std::sort(names.begin(), names.end());
  });
  std::printf(
      "Gap list over %zu foods (every short nutrient, %zu listed): %6.2f ms, the anchor (the "
      "names copied and sorted) %6.2f ms: ratio %.2f (medians of %d runs; goal 50 ms)\n\n",
      catalog.foods.size(), listed, rank, anchor, rank / anchor, runs);
}

}  // namespace nutra::bench
