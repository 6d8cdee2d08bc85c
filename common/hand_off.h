// The hand-off to the suite's central menu: makes sure HUBMENU.EXE is there (with the
// missing-file dialogue), then gives the end of this program that starts the central menu in
// its place.
#pragma once

#include "common/common_state.h"
#include "platform/program_end.h"

namespace nutra {

// The program's end that hands over to the central menu (its files closed), or, when the menu
// stays missing, the end that gives up after saying so. The program loop returns it.
[[nodiscard]] ProgramEnd ReturnToCentralMenu(CommonRunState& s);

}  // namespace nutra
