// DIETLOG, the suite's daily food diary: start-up (the configuration check, the person), the
// program's menu, and the way back to the central menu.
#pragma once

#include "platform/platform.h"

namespace nutra {

void RunDietlog(Platform& platform);

}  // namespace nutra
