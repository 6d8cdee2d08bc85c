// The requirement set's constant keys and labels and its start values: the twenty entries of a
// person's daily requirements (a RequirementTable, entries 1 to 20), and the reset that puts them
// back to the state of a new run.
#pragma once

#include "needcalc/needcalc_state.h"

namespace nutra {

// Keys, labels, "0" for both values of entries 1 to 19 (entry 20 keeps its values), then the
// manual start values of entries 9 to 19.
void ResetRequirementSet(RequirementTable& requirements);

}  // namespace nutra
