/*
 * Builds the run state with a placeholder category at index 0.
 */
#include "pantry/pantry_state.h"

#include "pantry/pantry_settings.h"

namespace nutra {

PantryRunState::PantryRunState(Platform& p) : common(p, PantrySettings()) {
  categories.entries.push_back(records::Category{"no_file", "No File Open"});
}

}  // namespace nutra
