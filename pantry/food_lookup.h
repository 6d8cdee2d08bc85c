// Looking at one food scaled to an amount (servings, ounces or grams) beside the running
// totals: main menu choice 6, and the amount screen the recipe builder uses per ingredient. The
// amount and result screens take the food, the unit and the totals; the scaling is a pure
// model of the food and the factor.
#pragma once

#include "pantry/pantry_state.h"

namespace nutra {

void LookAtFood(PantryRunState& s);
// Shows food record r of the open food file scaled to the amount the user gives and adds it to
// the running totals. slot > 0: for recipe ingredient slot (its 99 and "CANCELED" rules).
void ShowScaledFood(PantryRunState& s, int record, int slot = 0);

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
