/*
 * Works out what the day still lacks, then scores the catalogue's foods by how much of that one
 * serving supplies. RankGapFoods fills the remaining needs and the sought list first, and scores a
 * food through GapValueOf. Foods that fill nothing drop out before KeepsLimits is asked, so the
 * left-out counts cover just foods that would have helped. Vitamin A figures are looked up by the
 * food's index, so they must stand in the order of the foods.
 */
#include "dietlog/gap_model.h"

#include <algorithm>

#include "records/nutrients.h"

namespace nutra {
namespace {

constexpr int kVitaminA = static_cast<int>(records::Nutrient::kVitaminA);

// The first two places of perServing are not nutrients, so nutrient k stands at k + 2: calories, k
// = 0, at 2. The unknown bits are indexed by k itself, without that shift.
double ValueOf(const FoodItem& f, int k) {
  return f.perServing[static_cast<size_t>(k + 2)];
}

nutrition::ItemVitaminA VitaminAOfFood(const GapVitaminA& a, int n) {
  const size_t at = static_cast<size_t>(n);
  return at < a.perServing.size() ? a.perServing[at] : nutrition::ItemVitaminA{};
}

// Whether a serving keeps the retinol upper limit; none where it is not known to.
std::optional<bool> KeepsRetinolLimit(const FoodItem& f, int n, const GapVitaminA& a) {
  // With 2500 µg eaten and a limit of 3000, a bound of 400 gives 2900 and keeps it. A bound of 700
  // gives 3200: a refusal if the food's retinol is known, otherwise not known.
  const nutrition::ItemVitaminA food = VitaminAOfFood(a, n);
  std::optional<double> iu;
  if (!f.unknown.test(static_cast<size_t>(kVitaminA))) iu = ValueOf(f, kVitaminA);
  const std::optional<double> most = nutrition::RetinolAtMostUg(food, iu);
  if (most && a.retinolEatenUg + *most <= a.retinolLimitUg) return true;
  if (food.retinolUg) return false;  // its very retinol passes the limit
  return std::nullopt;               // only a bound passes it: not known to be safe
}

// Whether a serving of the food keeps every limit: counts it as left out otherwise.
bool KeepsLimits(const std::vector<FoodItem>& foods, int n, const NeedsAndLimits& t,
                 const std::array<double, kNutrientCount>& eaten, const GapVitaminA& a,
                 GapRanking& out) {
  const FoodItem& f = foods[static_cast<size_t>(n)];
  // The first limit that fails ends the check, so a food is counted once, under one nutrient, even
  // if it would pass several.
  for (int k = 0; k < kNutrientCount; ++k) {
    const size_t i = static_cast<size_t>(k);
    if (t.limit[i] <= 0) continue;
    if (f.unknown.test(i)) {
      ++out.unknownLimit;
      return false;
    }
    // Reaching the limit exactly still keeps it: with 2100 eaten and a limit of 2300, a serving of
    // 200 stays and one of 201 is left out.
    if (eaten[i] + ValueOf(f, k) > t.limit[i]) {
      ++out.overLimit;
      ++out.overLimitOf[i];
      return false;
    }
  }
  if (a.retinolLimitUg <= 0) return true;
  const std::optional<bool> keeps = KeepsRetinolLimit(f, n, a);
  if (!keeps) {
    ++out.unknownLimit;
    return false;
  }
  if (!*keeps) {
    ++out.overLimit;
    ++out.overLimitOf[static_cast<size_t>(kVitaminA)];
  }
  return *keeps;
}

bool Included(const std::vector<FoodItem>& foods, int i, const GapQuery& q,
              const std::vector<bool>& before) {
  const FoodItem& f = foods[static_cast<size_t>(i)];
  if (q.category >= 0 && f.category != q.category) return false;
  if (q.eatenBefore && (static_cast<size_t>(i) >= before.size() || !before[static_cast<size_t>(i)]))
    return false;
  return true;
}

// What the day still lacks, nutrient by nutrient, and the nutrients sought.
void Remaining(const NeedsAndLimits& targets, const std::array<double, kNutrientCount>& eaten,
               const GapQuery& query, const GapVitaminA& a, GapRanking& out) {
  out.vitaminAInMicrograms = a.inMicrograms;
  for (int k = 0; k < kNutrientCount; ++k) {
    const size_t i = static_cast<size_t>(k);
    // Need and eaten must both be in µg RAE or both in IU, or their difference would mean nothing.
    const bool micrograms = k == kVitaminA && a.inMicrograms;
    const double need = micrograms ? a.needUg : targets.need[i];
    const double had = micrograms ? a.eatenUg : eaten[i];
    if (need > had) out.remaining[i] = need - had;
    const bool chosen = query.nutrient < 0 ? IsGapNutrient(k) : k == query.nutrient;
    if (chosen && out.remaining[i] > 0) out.sought.push_back(k);
  }
}

}  // namespace

bool IsGapNutrient(int k) {
  return k > 0 && k < kNutrientCount && k != 2 && k != 5;
}

std::optional<double> GapValueOf(const std::vector<FoodItem>& foods, int n, int k,
                                 const GapVitaminA& vitaminA, bool* estimated) {
  if (estimated != nullptr) *estimated = false;
  // The food's own field is in IU, so it cannot be set against a need in µg; the companion figure
  // is used, and the unknown bit of the IU field is not consulted.
  if (k == kVitaminA && vitaminA.inMicrograms) {
    const nutrition::ItemVitaminA a = VitaminAOfFood(vitaminA, n);
    if (estimated != nullptr) *estimated = a.estimated;
    return a.raeUg;
  }
  const FoodItem& f = foods[static_cast<size_t>(n)];
  if (f.unknown.test(static_cast<size_t>(k))) return std::nullopt;
  return ValueOf(f, k);
}

GapRanking RankGapFoods(const std::vector<FoodItem>& foods, const NeedsAndLimits& targets,
                        const std::array<double, kNutrientCount>& eaten, const GapQuery& query,
                        const std::vector<bool>& eatenBefore, const GapVitaminA& vitaminA) {
  GapRanking out;
  Remaining(targets, eaten, query, vitaminA, out);
  if (out.sought.empty()) return out;
  const bool per100 = query.basis == GapBasis::kPer100Kcal;
  for (int n = 0; n < static_cast<int>(foods.size()); ++n) {
    if (!Included(foods, n, query, eatenBefore)) continue;
    const FoodItem& f = foods[static_cast<size_t>(n)];
    GapRow row{n, 0, 0, 0};
    for (int k : out.sought) {
      bool estimated = false;
      const std::optional<double> value = GapValueOf(foods, n, k, vitaminA, &estimated);
      if (!value) {
        ++row.unknownSought;  // not analysed: fills nothing we know of
        continue;
      }
      row.estimated = row.estimated || (estimated && *value > 0);
      // A nutrient counts for 1 at most, so a surplus of one cannot hide a lack of another:
      // filling 150% of one and 20% of a second gives (1 + 0.2) / 2 = 0.6. The division holds
      // because sought lists just nutrients with a remainder above 0.
      row.share += std::min(*value / out.remaining[static_cast<size_t>(k)], 1.0);
    }
    row.share /= static_cast<double>(out.sought.size());
    if (row.share <= 0) continue;
    if (!KeepsLimits(foods, n, targets, eaten, vitaminA, out)) continue;
    if (per100 && f.unknown.test(0)) {
      ++out.unknownLimit;
      continue;
    }
    // A food of no calories (water, tea) counts as 1 kcal: first, but a figure to show.
    row.score = per100 ? row.share * 100 / std::max(ValueOf(f, 0), 1.0) : row.share;
    out.rows.push_back(row);
  }
  // Equal scores go to the food with fewer calories, and after that keep the catalogue's order.
  std::stable_sort(out.rows.begin(), out.rows.end(), [&](const GapRow& a, const GapRow& b) {
    if (a.score != b.score) return a.score > b.score;
    return ValueOf(foods[static_cast<size_t>(a.food)], 0) <
           ValueOf(foods[static_cast<size_t>(b.food)], 0);
  });
  return out;
}

}  // namespace nutra
