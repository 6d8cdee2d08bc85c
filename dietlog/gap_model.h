// What fills a person's gap: the foods of the catalogue ranked by the share of what the day
// still lacks that one serving of each fills, for one nutrient or for every nutrient short of
// its need together, per serving or per 100 kcal, leaving out every food that would take a
// nutrient over its limit. A pure model over plain inputs; the screen is dietlog/gap_screen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dietlog/needs_and_limits.h"
#include "installation/food_catalogue.h"

namespace nutra {

// A nutrient a food is sought for: every nutrient but calories, fat and sodium, whose advice is
// to keep them down, not to fill them.
bool IsGapNutrient(int k);

enum class GapBasis { kPerServing, kPer100Kcal };

struct GapQuery {
  int nutrient = -1;  // a gap nutrient, or -1: every gap nutrient short of its need
  GapBasis basis = GapBasis::kPerServing;
  int category = -1;         // an index into the catalogue's categories, -1: all
  bool eatenBefore = false;  // only foods the diary holds
};

struct GapRow {
  int food = 0;           // index into the foods ranked
  double share = 0;       // of the remaining need one serving fills, 0 to 1 (each nutrient to 1)
  double score = 0;       // what ranks it: the share, or the share per 100 kcal
  int unknownSought = 0;  // nutrients sought whose value the food lacks (they fill nothing)
};

struct GapRanking {
  std::array<double, kNutrientCount> remaining{};  // need minus eaten, 0 when met or none
  std::vector<int> sought;                         // the nutrients ranked for
  std::vector<GapRow> rows;                        // best first
  int overLimit = 0;                               // foods left out: a serving would pass a limit
  std::array<int, kNutrientCount> overLimitOf{};   // of those, by the nutrient passed
  int unknownLimit = 0;  // foods left out: a limited nutrient (or, per 100 kcal, the calories)
                         // not analysed, so not known to be safe
};

// Ranks the foods for the day's totals `eaten`. eatenBefore[i] marks catalogue food i as one the
// diary holds (read with query.eatenBefore; may be shorter than the catalogue).
// foods: the catalogue's foods with their values, in its order (CatalogFoodItems).
GapRanking RankGapFoods(const std::vector<FoodItem>& foods, const NeedsAndLimits& targets,
                        const std::array<double, kNutrientCount>& eaten, const GapQuery& query,
                        const std::vector<bool>& eatenBefore);

}  // namespace nutra
