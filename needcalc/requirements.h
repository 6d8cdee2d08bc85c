// The person's requirements in memory and on screen, gathered for the rest of the program:
// the requirement set, the questionnaire, the calculation, the allowance tables and the
// screens that edit and show the figures (side column, manual input, report).
#pragma once

#include "needcalc/questionnaire.h"
#include "needcalc/requirement_set.h"
#include "needcalc/requirements_calc.h"
#include "needcalc/requirements_report.h"
#include "nutrition/allowances.h"
