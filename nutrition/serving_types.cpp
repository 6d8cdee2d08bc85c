/*
 * Names a serving type by using its code directly as the index into a fixed table.
 */
#include "nutrition/serving_types.h"

#include <array>

namespace nutra {
namespace {

// The position is the code that foods store, so reordering would rename them; slot 0 is a filler.
constexpr std::array<const char*, 24> kServingTypes = {
    "",
    "Average",
    "Cup",
    "Cut 2 in x 2 in x 1/4 in",
    "Fruit",
    "Link",
    "Medium",
    "Order",
    "Ounces",
    "Pat",
    "Pie",
    "Piece",
    "Serving",
    "Slice",
    "Slice 1/12 of cake",
    "Slice 1/16 of cake",
    "Slice 1/17 of cake",
    "Slice 1/9 of cake",
    "Teaspoon",
    "Tablespoon",
    "Glass",
    "Bottle/Can",
    "Shots",
    "Wine Glass",
};
// The highest code, one less than the table's size.
constexpr int kServingTypeCount = 23;

}  // namespace

std::string ServingTypeName(int code) {
  if (code < 1 || code > kServingTypeCount) return "";
  return kServingTypes[static_cast<size_t>(code)];
}

}  // namespace nutra
