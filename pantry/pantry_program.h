// PANTRY, the food database program: its entry point on a given platform.
#pragma once

#include "platform/platform.h"

namespace nutra {

// Runs PANTRY until it ends (by the hand-off, Ctrl-C or a fatal path).
void RunPantry(Platform& platform);

}  // namespace nutra
