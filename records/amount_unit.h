// The unit an amount of a food is given in: servings, ounces or grams. PANTRY's look-up asks
// for an amount in it and the food diary stores it with every item.
#pragma once

namespace nutra {

enum class AmountUnit { kServings, kOunces, kGrams };

}  // namespace nutra
