/*
 * Sets the product and program names of the run state from the given variant.
 */
#include "common/common_state.h"

namespace nutra {

CommonRunState::CommonRunState(Platform& p, Variant v) : platform(p), variant(v) {
  identity.productName = v == Variant::kPantry ? "NUTRALOG " : "NUTRALOG  ";
  identity.programName = v == Variant::kPantry ? "PANTRY" : "NEEDCALC";
}

}  // namespace nutra
