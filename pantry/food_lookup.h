// Looking at one food scaled to an amount (servings, ounces or grams) beside the running
// totals: main menu choice 6, and the amount screen the recipe builder uses per ingredient. The
// amount and result screens take the food, the unit and the totals; the scaling is a pure
// model of the food and the factor.
#pragma once

#include "pantry/pantry_state.h"

namespace nutra {

// Main menu choice 6 over the directory and its list's page, the current food file and the
// running totals, which every look-up adds to.
void LookAtFood(CommonRunState& c, const CategoryDirectory& categories, int& firstShownCategory,
                OpenFood& food, RunningTotals& totals);
// The menu's door to it.
void LookAtFood(PantryRunState& s);
// Shows food record r of the open food file scaled to the amount the user gives in unit (the
// amount screen's S, O and G change it) and adds it to the totals. For a recipe's ingredient,
// its "CANCELED" rule: a given-up or cancelled one is skipped; one the amount screen leaves
// is given up.
void ShowScaledFood(CommonRunState& c, const OpenFood& food, AmountUnit& unit,
                    RunningTotals& totals, int record, Ingredient* ingredient = nullptr);

// The food's shown fields (ounces to Vit. D) scaled by the serving factor, and its calories per
// ounce as stored.
struct ScaledFood {
  RunningTotals values{};
  float caloriesPerOunce = 0;
};
ScaledFood ScaleFood(const Food& food, float factor);

enum class AmountResult { kAmount, kAbort };
// The amount screen: the food's standard serving sizes and the three units, the one of `unit`
// highlighted (S, O and G choose another, kept in `unit`); asks until the amount gives a
// serving factor, or A aborts.
AmountResult AskAmount(CommonRunState& c, const Food& food, AmountUnit& unit, float& factor);
// The result screen: the scaled food beside the running totals (which hold it already), and a
// key.
void ShowScaledResult(CommonRunState& c, const Food& food, const ScaledFood& scaled,
                      const RunningTotals& totals);

}  // namespace nutra
