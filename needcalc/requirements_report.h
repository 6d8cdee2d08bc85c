// The screens that show and change the requirement set: the side column beside every form,
// the manual-input form (menu choice 4) and the report on the screen or the printer (menu
// choice 6). The printer is the file LPT1.TXT in the current directory.
#pragma once

#include <functional>

#include "common/form_editor.h"
#include "common/printer.h"
#include "needcalc/needcalc_state.h"

namespace nutra {

// Keys and manual values of the 20 entries at columns 66 to 79 of rows 1 to 20.
void ShowSideColumn(NeedcalcRunState& s);
inline constexpr const char* kFormInstructions =
    "(^=control key)  ^K math, TAB to next line, <CR> when complete";

// The form editor on a form beside the side column, for the questionnaire and the manual-input
// form: the form instructions below it, and any entry marks the figures unsaved. With a
// recalculation, Ctrl-K and Enter run it and the side column shows its figures; without one
// Enter ends at once and Ctrl-K does nothing.
void EditBesideSideColumn(NeedcalcRunState& s, FormTable& form,
                          const std::function<void()>& recalculate);
// Menu choice 4: the 20 manual values on the form, typed over in place; Enter ends at once.
void ManualInput(NeedcalcRunState& s);
// Menu choice 6: the report, on the printer when the answer is Y, else on the screen. A
// printer that cannot be written is reported on the screen and the program goes on.
void ShowRequirements(NeedcalcRunState& s);

}  // namespace nutra
