// HUBMENU, the suite's central menu: its entry point on a given platform.
#pragma once

#include "platform/platform.h"

namespace nutra {

void RunHubMenu(Platform& platform);

}  // namespace nutra
