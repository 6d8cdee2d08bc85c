#include "pantry/pantry_state.h"

namespace nutra {

PantryRunState::PantryRunState(Platform& p) : common(p, Variant::kPantry) {
  categories.entries.push_back(CategoryEntry{"no_file", "No File Open"});
}

}  // namespace nutra
