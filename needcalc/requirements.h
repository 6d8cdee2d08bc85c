// The person's requirements in memory: the requirement set (keys, labels, start values), the
// questionnaire with its answer rules, the calculation with its recommended weight table, the
// allowance tables, and the screens that edit and show them (questionnaire form, side column,
// manual input, the report on the screen or the printer).
#pragma once

#include <string>

#include "needcalc/needcalc_state.h"

namespace nutra {

// Keys, labels, "0" for both values of entries 1 to 19 (entry 20 keeps its values), then the
// manual start values of entries 9 to 19.
void ResetRequirementSet(NeedcalcRunState& s);
// The requirement set reset, the 22 default questions and answers, the form instructions.
void ResetToDefaults(NeedcalcRunState& s);
// Copies questionnaire rows 1 to 22 into the form table (row count 22), as at start-up.
void LoadQuestionnaireIntoForm(NeedcalcRunState& s);
// Checks and repairs the answers in form rows 1-5, 7 and 9, and fills entries 1 to 4 of the
// manual column, entry 1 and 7 to 20 of the allowance column and the working figures.
void CalculateRequirements(NeedcalcRunState& s);
void SetAllowances(NeedcalcRunState& s, double age, char sex);
int StandardCalories(double age, char sex);
// Menu choice 3 (and step 10 of adding a person).
void RunQuestionnaire(NeedcalcRunState& s);
void ShowSideColumn(NeedcalcRunState& s);
// Menu choice 4.
void ManualInput(NeedcalcRunState& s);
// Menu choice 6.
void ShowRequirements(NeedcalcRunState& s);

}  // namespace nutra
