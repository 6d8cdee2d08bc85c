// What the gap list holds a person's day against: each nutrient's need and the limit that
// applies to it, gathered in one place from the person's requirements and the upper limits.
#pragma once

#include "dietlog/dietlog_state.h"
#include "dietlog/gap_model.h"

namespace nutra {

GapTargets GapTargetsOf(const CurrentDiaryPerson& person);

}  // namespace nutra
