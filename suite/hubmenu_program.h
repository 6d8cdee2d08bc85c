// HUBMENU, the suite's central menu: it starts PANTRY and NEEDCALC from the current directory
// (each replaces the menu, and hands control back to it when the user leaves), shows and
// changes the installation settings, and returns to the system.
#pragma once

#include "platform/platform.h"
#include "platform/program_end.h"

namespace nutra {

// Runs the central menu until it ends: the end it returns starts a program or goes back to the
// system; Ctrl-C and a failure report end it from within (EndProgram).
ProgramEnd RunHubMenu(Platform& platform);

}  // namespace nutra
