// DIETLOG, the suite's daily food diary: start-up (the configuration check, the person), the
// program's menu, and the way back to the central menu.
#pragma once

#include "platform/platform.h"
#include "platform/program_end.h"

namespace nutra {

// Runs DIETLOG until it ends: the end it returns hands over to the central menu or gives up on
// a missing file; Ctrl-C and a failure report end it from within (EndProgram).
ProgramEnd RunDietlog(Platform& platform);

}  // namespace nutra
