// PANTRY, the food database program: its entry point on a given platform.
#pragma once

#include "platform/platform.h"
#include "platform/program_end.h"

namespace nutra {

// Runs PANTRY until it ends: the end it returns hands over to the central menu or gives up on a
// missing file; Ctrl-C and a failure report end it from within (EndProgram).
ProgramEnd RunPantry(Platform& platform);

}  // namespace nutra
