// NEEDCALC, the requirements program: its start-up (banner, default questionnaire and first
// calculation, configuration check, default person) and its main menu loop.
#pragma once

#include "needcalc/needcalc_state.h"
#include "platform/platform.h"

namespace nutra {

// Runs NEEDCALC until it ends (by the hand-off, Ctrl-C or a fatal path).
void RunNeedcalc(Platform& platform);

// The program's start; never returns (it ends through the hand-off or Ctrl-C).
[[noreturn]] void StartRequirementsProgram(NeedcalcRunState& s);
// Draws the menu, reads one choice and runs it, over and over; left only through choice 7 or
// Ctrl-C.
[[noreturn]] void RequirementsMenu(NeedcalcRunState& s);

}  // namespace nutra
