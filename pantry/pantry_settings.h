// PANTRY's conventions for the shared routines: its titles, entry rules, prompts, the wording of
// its file dialogues and the layout of the food form.
#pragma once

#include "common/program_settings.h"

namespace nutra {

ProgramSettings PantrySettings();

}  // namespace nutra
