/*
 * Moves the questionnaire's answers between the shared table and an editable form, and keeps the
 * requirement figures in step with them. EditQuestionnaire calculates once, builds the form from
 * the table and hands the editor a callback that recalculates from what has been typed. Each
 * recalculation goes form to table, calculation, table to form, so both hold the same answers
 * afterwards. The text helpers trim and pad answers to the widths set by the default answers.
 */
#include "needcalc/questionnaire.h"

#include "needcalc/requirement_set.h"
#include "needcalc/requirements_calc.h"
#include "needcalc/requirements_report.h"

namespace nutra {
namespace {

struct Question {
  const char* text;
  const char* defaultAnswer;
};

// Rows 1 to 22. Only rows 1 to 9 are ever shown; the rest are kept and stored.
constexpr Question kQuestionTable[kQuestions] = {
    {"Male / Female (M/F)", "M"},
    {"Your Frame Size (S-M-L)", "M"},
    {"Your Height (cm inches):   ", "68 "},
    {"Your Weight ( kg pounds):   ", "167"},
    {"Enter Your Age:  ", "30 "},
    {"Do you put salt on most foods:", "Y"},
    {"Do you exercise 3 times/week for 30min):", "N"},
    {"Not Used ", "30"},
    {"Use Metric System (Y/N)", "N"},
    {"How many times per week do you eat fruits & vegetables:", "Y"},
    {"Do you catch colds frequently:", "N"},
    {"Do you become tense easily:", "N"},
    {"Do you have very dry skin:", "N"},
    {"Do you eat processed foods every day:", "Y"},
    {"Do you have a poor appetite:", "N"},
    {"Do you live in a large city:", "Y"},
    {"Do you get frequent stomach aches:", "N"},
    {"How many times per week do you eat canned foods:", "3 "},
    {"Do you have difficulty seeing in dim light:", "N"},
    {"Do you get headaches frequently:", "N"},
    {"Do your muscles become sore for no apparent reason:", "N"},
    {"How many drinks of alcohol per day:", "03"},
};

// Rows 10 to 22 never enter the form, so editing leaves their stored answers as they were.
constexpr int kShownQuestions = 9;

FormTable QuestionForm(const QuestionTable& answers) {
  FormTable form;
  for (int i = 1; i <= kShownQuestions; ++i) {
    const QuestionRow& q = answers[static_cast<size_t>(i)];
    // Rows go in by question order because TakeAnswers later pairs form[i] with answers[i].
    form.rows.push_back(FormRow{q.question, q.answer});
  }
  return form;
}

void TakeAnswers(QuestionTable& answers, const FormTable& form) {
  for (int i = 1; i <= kShownQuestions; ++i) answers[static_cast<size_t>(i)].answer = form[i].value;
}

// The calculation on the answers typed so far; the form goes on with the repaired answers.
void RecalculateFromForm(CommonRunState& c, const QuestionnaireWork& w, FormTable& form) {
  // The typed answers must reach the table first, since the calculation reads and repairs the
  // table, not the form.
  TakeAnswers(w.answers, form);
  CalculateRequirements(c, w.answers, w.requirements, w.figures);
  for (int i = 1; i <= kShownQuestions; ++i)
    form[i].value = w.answers[static_cast<size_t>(i)].answer;
}

}  // namespace

std::string AnswerLetter(std::string_view answer) {
  size_t first = answer.find_first_not_of(' ');
  // An empty or all-blank answer gives an empty string.
  if (first == std::string_view::npos) return "";
  size_t last = answer.find_last_not_of(' ');
  return std::string(answer.substr(first, last - first + 1));
}

std::string FittedAnswer(int row, std::string_view answer) {
  std::string a = AnswerLetter(answer);
  // The default's trailing blanks count: row 3 has "68 ", so width 3, and "71" becomes "71 ". The
  // row must be 1 to 22, as the default table starts at 0.
  const size_t width = std::string_view(kQuestionTable[row - 1].defaultAnswer).size();
  if (a.size() < width) a.append(width - a.size(), ' ');
  return a;
}

void ResetToDefaults(QuestionTable& questionnaire, RequirementTable& requirements) {
  ResetRequirementSet(requirements);
  for (int i = 1; i <= kQuestions; ++i) {
    QuestionRow& q = questionnaire[static_cast<size_t>(i)];
    q.question = kQuestionTable[i - 1].text;
    q.answer = kQuestionTable[i - 1].defaultAnswer;
  }
}

void EditQuestionnaire(CommonRunState& c, const QuestionnaireWork& w) {
  // Calculating before the form is built lets it open with answers already repaired.
  CalculateRequirements(c, w.answers, w.requirements, w.figures);
  FormTable form = QuestionForm(w.answers);
  EditBesideSideColumn(c, w.requirements, w.unsaved, form,
                       [&c, &w, &form] { RecalculateFromForm(c, w, form); });
  // Picks up entries typed since the last recalculation, which the callback has not copied.
  TakeAnswers(w.answers, form);
}

void RunQuestionnaire(NeedcalcRunState& s) {
  EditQuestionnaire(
      s.common, QuestionnaireWork{s.questionnaire, s.requirements, s.figures, s.unsavedChanges});
}

}  // namespace nutra
