/*
 * Prints a fixed table of portion weights, one string per screen line, with the blanks inside the
 * strings lining up the second food.
 */
#include "common/serving_sizes.h"

#include <array>

#include "common/console.h"

namespace nutra {
namespace {

// The size is fixed at 15: a further string does not compile, and a missing one would leave a null
// pointer for the loop to print.
constexpr std::array<const char*, 15> kServingSizeGuide = {
    "almonds 12 = 2 tbsp = 15 grams        apple 1 = 1/3 lb = 150 grams",
    "bacon  2 thick strips = 25 grams      beans  1/2 cup = 130 grams",
    "cornbread   2.25'x2.25'x0.5' = 55 grams",
    " beef 2 slices  3'x2'x 0.25' = 80 grams",
    "butter 1 tsp = 1 pat = 5 grams        cake  3'x3.5'x0.5' = 30 grams",
    "oatmeal .5 cup = 120grams             corn flakes .5 cup = 50 grams",
    "chicken breast   .5 = 100grams        chicken leg 1 = 55grams",
    "peas  .5 cup = 125 grams              chili   1 cup = 255 grams",
    "cookies  4 = 55grams                  egg white = 17grams",
    "egg yoke = 33grams                    oils .5 cup = 100grams",
    "oils  1 tbsp = 12 grams               guacamole  .5 cup = 120 grams",
    "mushrooms .5 cup = 35 grams           pies 1/6 of 9'' 160 grams",
    "pizza 1/8 of 14'' = 65 grams          popcorn 1 cup = 10 grams",
    "pork  2.5x2.5x.75 = 85grams           rice 2/3 cup = 135 grams",
    "salad dressing  1 tbsp = 15 grams     tortilla 6' diam = 30 grams",
};

}  // namespace

void PrintServingSizeGuide(CommonRunState& c) {
  // Fifteen lines from row 8 end on row 22, so row 23 stays free for the key line of the amount
  // screen.
  Locate(c, 8, 1);
  for (const char* line : kServingSizeGuide) PrintLine(c, line);
}

}  // namespace nutra
