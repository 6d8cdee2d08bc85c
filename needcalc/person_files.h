// The person files of NEEDCALC: the personnel file DIETPRS.PRS (personnel_file.h) and each
// person's requirement file (requirement_file.h). Callers include this one header for both.
#pragma once

#include "needcalc/personnel_file.h"
#include "needcalc/requirement_file.h"
