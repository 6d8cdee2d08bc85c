// The requirements calculation: repairs the questionnaire answers that break their rules and
// turns them into the daily calories, the resting and basal rates and the recommended weight,
// with the allowance column (the recommended weight table and the calories formula are the
// records layer's allowances, which DIETLOG reads too).
#pragma once

#include "needcalc/needcalc_state.h"
#include "nutrition/allowances.h"

namespace nutra {

// Writes allowance entries 7 and 9 to 20 for the age (years) and sex ('M' or 'F'): the texts of
// the allowance tables.
void SetAllowances(RequirementTable& requirements, double age, char sex);

// Checks and repairs the answers 1-5, 7 and 9, and fills entries 1 to 4 of the manual column,
// entry 1 and 7 to 20 of the allowance column and the working figures. All arithmetic is in
// single precision; a whole part is the value rounded down. Shows nothing.
void CalculateFromAnswers(QuestionTable& answers, RequirementTable& requirements,
                          CalculationFigures& f);
// The same with "Calculating" on the status line meanwhile; and so over the run's tables.
void CalculateRequirements(CommonRunState& c, QuestionTable& answers,
                           RequirementTable& requirements, CalculationFigures& f);
void CalculateRequirements(NeedcalcRunState& s);

struct BodyMeasures {
  float weight;  // pounds, or kilograms when metric
  float height;  // inches, or centimetres when metric
  bool metric;
};
// The weight and height of the questionnaire's answers (the current person's, once a person is
// chosen) as the person gave them, in the units the person answers in.
BodyMeasures AnsweredBodyMeasures(const QuestionTable& answers);

}  // namespace nutra
