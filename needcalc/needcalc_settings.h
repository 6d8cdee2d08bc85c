// NEEDCALC's conventions for the shared routines: its titles, entry rules, prompts, the wording
// of its file dialogues and the layout of its forms beside the side column.
#pragma once

#include "common/program_settings.h"

namespace nutra {

ProgramSettings NeedcalcSettings();

}  // namespace nutra
