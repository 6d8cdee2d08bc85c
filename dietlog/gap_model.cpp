#include "dietlog/gap_model.h"

#include <algorithm>

namespace nutra {
namespace {

double ValueOf(const FoodItem& f, int k) {
  return f.perServing[static_cast<size_t>(k + 2)];
}

// Whether a serving of the food keeps every limit: counts it as left out otherwise.
bool KeepsLimits(const FoodItem& f, const NeedsAndLimits& t,
                 const std::array<double, kNutrientCount>& eaten, GapRanking& out) {
  for (int k = 0; k < kNutrientCount; ++k) {
    const size_t i = static_cast<size_t>(k);
    if (t.limit[i] <= 0) continue;
    if (f.unknown.test(i)) {
      ++out.unknownLimit;
      return false;
    }
    if (eaten[i] + ValueOf(f, k) > t.limit[i]) {
      ++out.overLimit;
      ++out.overLimitOf[i];
      return false;
    }
  }
  return true;
}

bool Included(const std::vector<FoodItem>& foods, int i, const GapQuery& q,
              const std::vector<bool>& before) {
  const FoodItem& f = foods[static_cast<size_t>(i)];
  if (q.category >= 0 && f.category != q.category) return false;
  if (q.eatenBefore && (static_cast<size_t>(i) >= before.size() || !before[static_cast<size_t>(i)]))
    return false;
  return true;
}

}  // namespace

bool IsGapNutrient(int k) {
  return k > 0 && k < kNutrientCount && k != 2 && k != 5;
}

GapRanking RankGapFoods(const std::vector<FoodItem>& foods, const NeedsAndLimits& targets,
                        const std::array<double, kNutrientCount>& eaten, const GapQuery& query,
                        const std::vector<bool>& eatenBefore) {
  GapRanking out;
  for (int k = 0; k < kNutrientCount; ++k) {
    const size_t i = static_cast<size_t>(k);
    if (targets.need[i] > eaten[i]) out.remaining[i] = targets.need[i] - eaten[i];
    const bool chosen = query.nutrient < 0 ? IsGapNutrient(k) : k == query.nutrient;
    if (chosen && out.remaining[i] > 0) out.sought.push_back(k);
  }
  if (out.sought.empty()) return out;
  const bool per100 = query.basis == GapBasis::kPer100Kcal;
  for (int n = 0; n < static_cast<int>(foods.size()); ++n) {
    if (!Included(foods, n, query, eatenBefore)) continue;
    const FoodItem& f = foods[static_cast<size_t>(n)];
    GapRow row{n, 0, 0, 0};
    for (int k : out.sought) {
      if (f.unknown.test(static_cast<size_t>(k))) {
        ++row.unknownSought;  // not analysed: fills nothing we know of
        continue;
      }
      row.share += std::min(ValueOf(f, k) / out.remaining[static_cast<size_t>(k)], 1.0);
    }
    row.share /= static_cast<double>(out.sought.size());
    if (row.share <= 0) continue;
    if (!KeepsLimits(f, targets, eaten, out)) continue;
    if (per100 && f.unknown.test(0)) {
      ++out.unknownLimit;
      continue;
    }
    // A food of no calories (water, tea) counts as 1 kcal: first, but a figure to show.
    row.score = per100 ? row.share * 100 / std::max(ValueOf(f, 0), 1.0) : row.share;
    out.rows.push_back(row);
  }
  std::stable_sort(out.rows.begin(), out.rows.end(), [&](const GapRow& a, const GapRow& b) {
    if (a.score != b.score) return a.score > b.score;
    return ValueOf(foods[static_cast<size_t>(a.food)], 0) <
           ValueOf(foods[static_cast<size_t>(b.food)], 0);
  });
  return out;
}

}  // namespace nutra
