// The hand-off to the suite's central menu: makes sure HUBMENU.EXE is there (with the
// missing-file dialogue), then ends this program and starts the central menu in its place.
#pragma once

#include "common/common_state.h"

namespace nutra {

[[noreturn]] void ReturnToCentralMenu(CommonRunState& s);

}  // namespace nutra
