// The serving of a whole-table food from USDA's household measures: which measure is the
// serving, its serving type code and units, by one stated rule.
#pragma once

#include <string>
#include <string_view>

#include "suite/usda_release.h"

namespace nutra::suite {

struct UsdaServing {
  std::string text;  // the measure as USDA writes it ("1 cup, chopped"), for the README and tests
  double grams = 0;
  double units = 0;  // units per serving
  int code = 0;      // the serving type code, 1 to 23
};

// The first household measure USDA lists for the food, passing over a whole package, box,
// container or pound when another follows; 1 oz (28.35 g) for a food without measures.
UsdaServing ServingOfUsdaFood(const UsdaFood& food, std::string_view categoryFile);

// The serving type code and units of a measure ("cup" 2, "tbsp" 19, "oz" 8, "slice" 13 ...).
void ServingCodeOfMeasure(const UsdaMeasure& m, std::string_view categoryFile, int& code,
                          double& units);

}  // namespace nutra::suite
