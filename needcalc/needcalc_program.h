// NEEDCALC, the requirements program: its entry point on a given platform.
#pragma once

#include "platform/platform.h"

namespace nutra {

// Runs NEEDCALC until it ends (by the hand-off, Ctrl-C or a fatal path).
void RunNeedcalc(Platform& platform);

}  // namespace nutra
