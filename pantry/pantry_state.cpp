#include "pantry/pantry_state.h"

namespace nutra {

PantryRunState::PantryRunState(Platform& p) : common(p, Variant::kPantry) {
  categories.entries.push_back(records::Category{"no_file", "No File Open"});
}

}  // namespace nutra
