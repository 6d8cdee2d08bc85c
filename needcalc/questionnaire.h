// The personal data questionnaire: its 22 questions with their default answers, the reset of
// the whole questionnaire and requirement tables, and the questionnaire form (menu choice 3)
// that edits questions 1 to 9 beside the live requirement figures.
#pragma once

#include <string>
#include <string_view>

#include "needcalc/needcalc_state.h"

namespace nutra {

inline constexpr const char* kFormInstructions =
    "(^=control key)  ^K math, TAB to next line, <CR> when complete";

// The letter of a text answer: the answer without its leading and trailing blanks.
std::string AnswerLetter(std::string_view answer);

// The requirement set reset, the 22 default questions and answers, the form instructions.
void ResetToDefaults(NeedcalcRunState& s);
// Copies questionnaire rows 1 to 22 into the form table (row count 22), as at start-up.
void LoadQuestionnaireIntoForm(NeedcalcRunState& s);
// Menu choice 3 (and step 10 of adding a person): questions 1 to 9 on the form, calculated on
// opening, on Ctrl-K and on Enter; the answers as left in the form go back into the table.
void RunQuestionnaire(NeedcalcRunState& s);

}  // namespace nutra
