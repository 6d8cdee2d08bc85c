// The personal data questionnaire: its 22 questions with their default answers, the reset of
// the whole questionnaire and requirement tables, and the questionnaire form (menu choice 3)
// that edits questions 1 to 9 beside the live requirement figures.
#pragma once

#include <string>
#include <string_view>

#include "needcalc/needcalc_state.h"

namespace nutra {

// The letter of a text answer: the answer without its leading and trailing blanks.
std::string AnswerLetter(std::string_view answer);

// An answer read back from a file as the form takes it: without the blanks around it, padded
// to the width of the question's default answer ("M" for "M ", "71 " for " 71  "), so that it
// is drawn as wide as a typed one and typing it full moves on to the next question. A longer
// answer is kept whole.
std::string FittedAnswer(int row, std::string_view answer);

// The requirement set reset, the 22 default questions and answers.
void ResetToDefaults(QuestionTable& questionnaire, RequirementTable& requirements);
// What the questionnaire form works on: the answers, the requirement table and figures the
// calculation fills from them, and the mark that any entry sets.
struct QuestionnaireWork {
  QuestionTable& answers;
  RequirementTable& requirements;
  CalculationFigures& figures;
  bool& unsaved;
};
// Questions 1 to 9 on the form, calculated on opening, on Ctrl-K and on Enter (the form then
// shows the answers as the calculation repaired them); the answers as left in the form go back
// into the table.
void EditQuestionnaire(CommonRunState& c, const QuestionnaireWork& work);
// Menu choice 3, also the last part of adding a person: the run's questionnaire so.
void RunQuestionnaire(NeedcalcRunState& s);

}  // namespace nutra
