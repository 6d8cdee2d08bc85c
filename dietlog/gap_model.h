// What fills a person's gap: the foods of the catalogue ranked by the share of what the day
// still lacks that one serving of each fills, for one nutrient or for every nutrient short of
// its need together, per serving or per 100 kcal, leaving out every food that would take a
// nutrient over its limit or is not known to keep it; vitamin A in µg RAE against the retinol
// upper limit, as on the day screen. A pure model over plain inputs; the screen is
// dietlog/gap_screen.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dietlog/needs_and_limits.h"
#include "installation/food_catalogue.h"
#include "nutrition/intake_status.h"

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

// Vitamin A as the day screen measures it: in µg RAE where the need is (the foods' companion
// figures, or the estimate from IU, as logging the food would count it), and the preformed
// retinol against its upper limit whatever the need's unit.
struct GapVitaminA {
  bool inMicrograms = false;  // false: in IU, the food field's unit, like any other nutrient
  double needUg = 0;          // 0: none
  double eatenUg = 0;         // the day's µg RAE
  double retinolLimitUg = 0;  // 0: no limit
  double retinolEatenUg = 0;  // the day's known retinol
  // One serving of each food, in the catalogue's order (VitaminAOfItem); a food beyond it has
  // no companion figures.
  std::vector<nutrition::ItemVitaminA> perServing;
};

struct GapRow {
  int food = 0;            // index into the foods ranked
  double share = 0;        // of the remaining need one serving fills, 0 to 1 (each nutrient to 1)
  double score = 0;        // what ranks it: the share, or the share per 100 kcal
  int unknownSought = 0;   // nutrients sought whose value the food lacks (they fill nothing)
  bool estimated = false;  // its vitamin A in µg RAE, sought, is the estimate from its IU
};

struct GapRanking {
  std::array<double, kNutrientCount> remaining{};  // need minus eaten, 0 when met or none
  bool vitaminAInMicrograms = false;               // vitamin A's remaining need is µg RAE
  std::vector<int> sought;                         // the nutrients ranked for
  std::vector<GapRow> rows;                        // best first
  int overLimit = 0;                               // foods left out: a serving would pass a limit
  std::array<int, kNutrientCount> overLimitOf{};   // of those, by the nutrient passed
  int unknownLimit = 0;  // foods left out: a limited nutrient (or, per 100 kcal, the calories)
                         // not analysed, so not known to be safe
};

// Ranks the foods for the day's totals `eaten`. eatenBefore[i] marks catalogue food i as one the
// diary holds (read with query.eatenBefore; may be shorter than the catalogue).
// foods: the catalogue's foods with their values, in its order (CatalogFoodItems). Vitamin A's
// need and limit come from vitaminA (targets' vitamin A need counts only in IU).
GapRanking RankGapFoods(const std::vector<FoodItem>& foods, const NeedsAndLimits& targets,
                        const std::array<double, kNutrientCount>& eaten, const GapQuery& query,
                        const std::vector<bool>& eatenBefore, const GapVitaminA& vitaminA = {});

// The amount of nutrient k one serving of food n brings in the unit the ranking seeks it in;
// none where it is not known. estimated: the figure is vitamin A's estimate from IU.
std::optional<double> GapValueOf(const std::vector<FoodItem>& foods, int n, int k,
                                 const GapVitaminA& vitaminA, bool* estimated = nullptr);

}  // namespace nutra
