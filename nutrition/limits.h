// The limits a day's intake is held against: the adult upper intake levels of the nutrient
// table (none for a nutrient without one).
#pragma once

namespace nutra {

// Whether the amount of nutrient k (0 to 16, the suite's order) is above its upper limit.
bool AboveUpperLimit(int k, double amount);

}  // namespace nutra
