// The need key: for the day on screen, each nutrient's need with the reference it comes from
// (the DRI's RDA or AI of the person's group, the energy equation, the person's own value,
// NEEDCALC's saved requirements) and its limit with what the limit counts, the sources cited;
// and the keys that choose the reference (today's DRI or NEEDCALC's saved requirements) and the
// life stage, kept per person in the diary settings.
#pragma once

#include "dietlog/dietlog_state.h"

namespace nutra {

// The key's screen until Escape.
void NeedsKey(DietlogRunState& s);

}  // namespace nutra
