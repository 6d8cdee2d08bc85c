// NEEDCALC, the requirements program: its start-up (banner, default questionnaire and first
// calculation, configuration check, default person) and its main menu loop.
#pragma once

#include "needcalc/needcalc_state.h"
#include "platform/platform.h"
#include "platform/program_end.h"

namespace nutra {

// Runs NEEDCALC until it ends: the end it returns hands over to the central menu or gives up on
// a missing file; Ctrl-C and a failure report end it from within (EndProgram).
ProgramEnd RunNeedcalc(Platform& platform);

// The program's start, then its menu; the end of the program.
ProgramEnd StartRequirementsProgram(NeedcalcRunState& s);
// Draws the menu, reads one choice and runs it, over and over; left through choice 7 (the end
// that hands over to the central menu).
ProgramEnd RequirementsMenu(NeedcalcRunState& s);

}  // namespace nutra
