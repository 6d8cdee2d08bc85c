// The standard serving sizes of common foods (a weight in grams for a usual portion), the
// guide both programs show below a food's own serving sizes on their amount screens.
#pragma once

#include "common/common_state.h"

namespace nutra {

// Writes the guide's fifteen lines from row 8, column 1 down, in the colours in force.
void PrintServingSizeGuide(CommonRunState& c);

}  // namespace nutra
