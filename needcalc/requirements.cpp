/*
 * Empty bodies for the requirement routines: a call leaves the run state as it was, and
 * StandardCalories answers 0 for any age and sex.
 */
#include "needcalc/requirements.h"

namespace nutra {

void ResetRequirementSet(NeedcalcRunState&) {}
void ResetToDefaults(NeedcalcRunState&) {}
void LoadQuestionnaireIntoForm(NeedcalcRunState&) {}
void CalculateRequirements(NeedcalcRunState&) {}
void SetAllowances(NeedcalcRunState&, double, char) {}
int StandardCalories(double, char) { return 0; }
void RunQuestionnaire(NeedcalcRunState&) {}
void ShowSideColumn(NeedcalcRunState&) {}
void ManualInput(NeedcalcRunState&) {}
void ShowRequirements(NeedcalcRunState&) {}

}  // namespace nutra
