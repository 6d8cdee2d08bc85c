// The central menu's conventions for the shared routines: its titles, the entry rules and
// prompts of the installation settings.
#pragma once

#include "common/program_settings.h"

namespace nutra {

ProgramSettings HubMenuSettings();

}  // namespace nutra
