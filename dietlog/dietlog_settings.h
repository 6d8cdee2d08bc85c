// DIETLOG's conventions for the shared routines of common/: the suite's titles, PANTRY's entry
// rules (hot keys end a numeric entry, a full number ends by itself), "Press any key" at the
// cursor, the recovery dialogues that name what the missing file is for.
#pragma once

#include "common/program_settings.h"

namespace nutra {

ProgramSettings DietlogSettings();

}  // namespace nutra
