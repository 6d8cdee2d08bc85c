// HUBMENU, the suite's central menu: it starts PANTRY and NEEDCALC from the current directory
// (each replaces the menu, and hands control back to it when the user leaves), shows and
// changes the installation settings, and returns to the system.
#pragma once

#include "platform/platform.h"

namespace nutra {

// Runs the central menu until it ends (a program started, the return to the system, Ctrl-C).
void RunHubMenu(Platform& platform);

}  // namespace nutra
