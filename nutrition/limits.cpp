/*
 * Compares an amount with the nutrient table's upper limit, where 0 means none and an amount equal
 * to the limit is not above it.
 */
#include "nutrition/limits.h"

#include "records/nutrients.h"

namespace nutra {

bool AboveUpperLimit(int k, double amount) {
  const double limit = records::InfoAt(k).upperLimit;
  return limit > 0 && amount > limit;
}

}  // namespace nutra
