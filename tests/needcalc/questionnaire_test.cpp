// The questionnaire: the reset to defaults, the answer rules with their silent repairs, and
// the questionnaire form beside the live requirement figures.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/numbers.h"
#include "tests/needcalc/needcalc_fixture.h"
#include "tests/needcalc/requirements_fixture.h"

namespace nutra::test {
namespace {

TEST(ResetToDefaultsTest, QuestionsAnswersAndRequirementSet) {
  RequirementsFixture fresh;
  RequirementsFixture f;
  f.Entry(20).manual = "400";
  f.Entry(20).allowance = "5";
  f.s.questionnaire[3].answer = "99";
  f.s.questionnaire[18].question = "CHANGED";
  f.Entry(9).manual = "7";
  ResetToDefaults(f.s.questionnaire, f.s.requirements);

  // The reset gives back every question and answer of a new person.
  for (size_t i = 1; i <= 22; ++i) {
    EXPECT_EQ(f.s.questionnaire[i].question, fresh.s.questionnaire[i].question) << i;
    EXPECT_EQ(f.s.questionnaire[i].answer, fresh.s.questionnaire[i].answer) << i;
  }
  const char* manual[] = {"0",  "0",   "0",  "0",  "0",  "0",    "0",  "0",    "500", "200",
                          "25", "250", "10", "10", "50", "2000", "10", "1000", "350"};
  for (int i = 1; i <= 19; ++i) {
    EXPECT_EQ(f.Entry(i).manual, manual[i - 1]) << i;
    EXPECT_EQ(f.Entry(i).allowance, "0") << i;
  }
  // Entry 20 keeps what it held.
  EXPECT_EQ(f.Entry(20).manual, "400");
  EXPECT_EQ(f.Entry(20).allowance, "5");
  EXPECT_EQ(f.Entry(5).key, "CARBOHY");
  EXPECT_EQ(f.Entry(20).label, "VIT D (IU");
}

// The default answers are those of a man of 68 inches, 167 pounds and 30 years with a medium
// frame, who does not exercise, in inches and pounds.
TEST(ResetToDefaultsTest, DefaultAnswersGiveTheFiguresOfTheirPerson) {
  // The figures are compared as texts, so the blank in front of " 2243" and " 151" is part of what
  // the calculation must store.
  RequirementsFixture f;
  CalculateRequirements(f.s);
  EXPECT_EQ(f.Entry(1).manual, " 2243");
  EXPECT_EQ(f.Entry(4).manual, " 151");
  EXPECT_EQ(f.s.figures.sex, 'M');
  EXPECT_EQ(f.s.figures.frame, 'M');
  EXPECT_EQ(f.s.figures.heightInches, 68);
  EXPECT_EQ(f.s.figures.weightPounds, 167);
  EXPECT_EQ(f.s.figures.age, 30);
  EXPECT_FALSE(f.s.figures.metric);
  // Nothing needed a repair.
  RequirementsFixture fresh;
  // A repair writes its replacement into the answer itself, so equality with an uncalculated
  // fixture proves that no default breaks a rule.
  for (size_t i = 1; i <= 22; ++i)
    EXPECT_EQ(f.s.questionnaire[i].answer, fresh.s.questionnaire[i].answer) << i;
}

struct RepairCase {
  const char* name;
  std::vector<std::pair<int, const char*>> answers;  // rows set before the calculation
  int row;
  // Compared character for character, blanks included: " 67" and "67" are different results here.
  const char* expected;
};

// Limits are tested from both sides: a weight of 40 is replaced by "150" while 41 stays, and an
// age of 140 stays while 141 becomes " 30". The limits for height depend on rows 1 and 9: with
// metric units 165 is too short for a man but stays for a woman. A height above the range does not
// go to the upper limit but to the same minimum as one below it, so a man of 200 inches ends at "
// 67".
const RepairCase kRepairs[] = {
    {"UnitsXBecomesN", {{9, "X"}}, 9, "N"},
    {"UnitsBlankStays", {{9, " "}}, 9, " "},
    {"SexBlankBecomesM", {{1, " "}}, 1, "M"},
    {"SexXBecomesM", {{1, "X"}}, 1, "M"},
    {"SexReadBackAsTwoCharactersStays", {{1, "F "}}, 1, "F "},
    {"FrameXBecomesM", {{2, "X"}}, 2, "M"},
    {"FrameLargeReadBackStays", {{2, "L "}}, 2, "L "},
    {"FrameBlankStays", {{2, " "}}, 2, " "},
    {"ManTooTallEndsAtHisMinimum", {{3, "200"}}, 3, " 67"},
    {"ManTooShort", {{3, "60 "}}, 3, " 67"},
    {"ManHeightWithoutNumber", {{3, "   "}}, 3, " 67"},
    {"ManAtMostStays", {{3, "167"}}, 3, "167"},
    {"WomanTooShort", {{1, "F"}, {3, "57"}}, 3, " 58"},
    {"WomanTooTallEndsAtHerMinimum", {{1, "F"}, {3, "200"}}, 3, " 58"},
    {"WomanAtLeastStays", {{1, "F"}, {3, "58"}}, 3, "58"},
    {"MetricManTooShort", {{9, "Y"}, {3, "165"}}, 3, "170"},
    {"MetricWomanSameHeightStays", {{9, "Y"}, {1, "F"}, {3, "165"}}, 3, "165"},
    {"MetricWomanTooTall", {{9, "Y"}, {1, "F"}, {3, "320"}}, 3, "147"},
    {"MetricManTooTall", {{9, "Y"}, {3, "320"}}, 3, "170"},
    {"MetricManAtMostStays", {{9, "Y"}, {3, "300"}}, 3, "300"},
    {"MetricWomanTooShort", {{9, "Y"}, {1, "F"}, {3, "100"}}, 3, "147"},
    {"WeightTooLow", {{4, "30"}}, 4, "150"},
    {"WeightFortyIsTooLow", {{4, "40"}}, 4, "150"},
    {"WeightFortyOneStays", {{4, "41"}}, 4, "41"},
    {"WeightSixHundredIsTooHigh", {{4, "600"}}, 4, "150"},
    {"MetricWeightTooHigh", {{9, "Y"}, {3, "180"}, {4, "300"}}, 4, " 68"},
    {"MetricWeightTooLow", {{9, "Y"}, {3, "180"}, {4, "18"}}, 4, " 68"},
    {"MetricWeightNineteenStays", {{9, "Y"}, {3, "180"}, {4, "19"}}, 4, "19"},
    {"AgeZero", {{5, "0"}}, 5, " 30"},
    {"AgeNegative", {{5, "-5"}}, 5, " 30"},
    {"Age141", {{5, "141"}}, 5, " 30"},
    {"AgeWithoutNumber", {{5, "   "}}, 5, " 30"},
    {"Age140Stays", {{5, "140"}}, 5, "140"},
    {"AgeHalfYearStays", {{5, "0.5"}}, 5, "0.5"},
    {"ExerciseXGrowsToTwoPlaces", {{7, "X"}}, 7, " N"},
    {"ExerciseBlankStays", {{7, " "}}, 7, " "},
    {"ExerciseYesStays", {{7, "Y "}}, 7, "Y "},
};

class AnswerRepairTest : public testing::TestWithParam<RepairCase> {};

// The second calculation checks that each replacement is itself a valid answer. If it were not,
// the answers would change again with every calculation.
TEST_P(AnswerRepairTest, ReplacesOnlyBrokenAnswers) {
  const RepairCase& c = GetParam();
  RequirementsFixture f;
  // Rows that a case does not list keep their defaults. The metric weight cases therefore also set
  // the height to 180, because the default of 68 is meant in inches.
  for (auto [row, text] : c.answers) f.Answer(row) = text;
  CalculateRequirements(f.s);
  EXPECT_EQ(f.Answer(c.row), c.expected);
  // A second calculation finds nothing more to repair.
  CalculateRequirements(f.s);
  EXPECT_EQ(f.Answer(c.row), c.expected);
}

// The case name becomes part of the test name. GoogleTest accepts only letters, digits and
// underscores there and wants each name once, so a new row in the table must keep to that.
INSTANTIATE_TEST_SUITE_P(Rules, AnswerRepairTest, testing::ValuesIn(kRepairs),
                         [](const auto& p) { return std::string(p.param.name); });

// Answers can be wider than their one letter, with the blank before or behind it. The calculation
// must find the letter in both, so " Y" in row 7 still gives the activity factor 1.5.
TEST(AnswerLetterTest, TwoCharacterAnswersKeepTheirMeaning) {
  RequirementsFixture f;
  f.Answer(1) = "F ";
  f.Answer(2) = "L ";
  f.Answer(7) = " Y";
  f.Answer(9) = "N ";
  CalculateRequirements(f.s);
  EXPECT_EQ(f.s.figures.sex, 'F');
  EXPECT_EQ(f.s.figures.frame, 'L');
  EXPECT_EQ(f.s.figures.activityFactor, 1.5f);
  EXPECT_FALSE(f.s.figures.metric);
  EXPECT_EQ(AnswerLetter("  M "), "M");
  // An answer of blanks alone gives an empty text, not a blank.
  EXPECT_EQ(AnswerLetter("   "), "");
}

// Rows 1 to 9 are the nine questions; the editor starts on row 9.
constexpr const char* kToRow3 = "{UP}{UP}{UP}{UP}{UP}{UP}";

TEST(QuestionnaireFormTest, LayoutBesideTheSideColumn) {
  RequirementsFixture f;
  // No keys are scripted, so the run stops at the form's first wait for a key. That is what
  // exhausted reports, and the screen can be examined with the form still open.
  RunResult& r = f.Run(RunQuestionnaire);
  ASSERT_TRUE(r.exhausted);
  const Screen& scr = f.run.screen();
  EXPECT_EQ(f.run.Text(1, 1, 19), "Male / Female (M/F)");
  EXPECT_EQ(f.run.Text(1, 54, 3), "|M|");
  EXPECT_EQ(f.run.Text(3, 1, 27), "Your Height (cm inches):   ");
  EXPECT_EQ(f.run.Text(3, 54, 5), "|68 |");
  EXPECT_EQ(f.run.Text(4, 54, 5), "|167|");
  EXPECT_EQ(f.run.Text(7, 1, 40), "Do you exercise 3 times/week for 30min):");
  EXPECT_EQ(f.run.Text(8, 54, 4), "|30|");
  EXPECT_EQ(f.run.Text(9, 1, 23), "Use Metric System (Y/N)");
  EXPECT_EQ(f.run.Text(9, 54, 3), "|N|");
  // The questionnaire holds 22 rows but the form shows nine. The check ends at column 65 because
  // the side column starts at 66 and goes on down to row 20.
  for (int row = 10; row <= 22; ++row)
    EXPECT_EQ(f.run.Text(row, 1, 65), std::string(65, ' ')) << row;
  EXPECT_EQ(f.run.Row(23), "(^=control key)  ^K math, TAB to next line, <CR> when complete");
  // The side column: keys from column 66, the manual values under "######" from column 72.
  EXPECT_EQ(f.run.Text(1, 66, 12), "RECCAL  2243");
  EXPECT_EQ(f.run.Text(2, 66, 12), "RMRCAL  1726");
  EXPECT_EQ(f.run.Text(3, 66, 12), "100BMR   119");
  EXPECT_EQ(f.run.Text(4, 66, 12), "RECWET   151");
  EXPECT_EQ(f.run.Text(5, 66, 12), "CARBOH     0");
  EXPECT_EQ(f.run.Text(7, 66, 12), "PROTEI     0");
  EXPECT_EQ(f.run.Text(9, 66, 12), "SODIUM   500");
  EXPECT_EQ(f.run.Text(16, 66, 12), "VIT B3  2000");
  EXPECT_EQ(f.run.Text(20, 66, 12), "VIT D      0");
  // The cursor waits on row 9 with its label highlighted.
  EXPECT_EQ(scr.At(9, 1).bg, 7);
  EXPECT_EQ(scr.At(1, 1).bg, 0);
  EXPECT_EQ(scr.At(9, 55).bg, 7);
  EXPECT_EQ(scr.row(), 9);
  EXPECT_EQ(scr.col(), 55);
  // Opening the form is enough to set the flag; no key has been pressed.
  EXPECT_TRUE(f.s.unsavedChanges);
}

TEST(QuestionnaireFormTest, OpensWithTheAnswersRepairedAndTheirFigures) {
  RequirementsFixture f;
  // Both answers are set before the form opens, so the repair has to run before the first drawing.
  // The sex counts for it too: 200 becomes " 58" for a woman, where a man would get " 67".
  f.s.questionnaire[3].answer = "200";
  f.s.questionnaire[1].answer = "F";
  f.Run(RunQuestionnaire);
  EXPECT_EQ(f.run.Text(3, 54, 5), "| 58|");
  // A woman of 58 inches: the row below 60.
  EXPECT_EQ(f.run.Text(4, 66, 12), "RECWET    88");
}

TEST(QuestionnaireFormTest, CtrlKRecalculatesAndRedrawsTheSideColumn) {
  // Down on row 9, the last question, wraps to row 1, so the F lands in the sex answer.
  RequirementsFixture f("{DOWN}F{^K}");
  RunResult& r = f.Run(RunQuestionnaire);
  // The keys ran out with the form still open: Ctrl-K calculates without ending it.
  ASSERT_TRUE(r.exhausted);
  EXPECT_EQ(f.s.figures.sex, 'F');
  // Woman, medium frame, 68 inches: 136 pounds.
  EXPECT_EQ(f.run.Text(1, 66, 12), "RECCAL  1866");
  EXPECT_EQ(f.run.Text(4, 66, 12), "RECWET   136");
  EXPECT_EQ(f.Entry(1).allowance, " 2000");
}

TEST(QuestionnaireFormTest, RepairOnCtrlKShowsOnlyWhereTheEditorRepaints) {
  // Six steps up lead from row 9 to row 3, where the three digits fill the whole field over "68 ".
  RequirementsFixture f(std::string(kToRow3) + "200{^K}{ENTER}");
  f.run.console.recordFrames = true;
  RunResult& r = f.Run(RunQuestionnaire);
  ASSERT_FALSE(r.exhausted);
  const std::vector<Screen>& frames = f.run.console.frames();
  // Calling back() on an empty vector is undefined, so the test has to stop here if no frame was
  // recorded.
  ASSERT_FALSE(frames.empty());
  // At the wait for Enter the form still shows what was typed.
  EXPECT_EQ(frames.back().RowText(3).substr(53, 5), "|200|");
  // The stored answer is repaired although the form went on showing 200, so the screen alone does
  // not tell what the figures were based on.
  EXPECT_EQ(f.s.questionnaire[3].answer, " 67");
  EXPECT_EQ(f.s.figures.heightInches, 67);
}

TEST(QuestionnaireFormTest, EscapeDoesNothingAndEnterCalculatesAndEnds) {
  RequirementsFixture f("{DOWN}F{ESC}{ENTER}");
  // Row 18 has no line on the form, so its text must come through unchanged, with its trailing
  // blank.
  f.s.questionnaire[18].answer = "7 ";
  RunResult& r = f.Run(RunQuestionnaire);
  EXPECT_FALSE(r.exhausted);
  // Leaving the form must not end the program.
  EXPECT_FALSE(r.ended);
  EXPECT_EQ(f.s.questionnaire[1].answer, "F");
  EXPECT_EQ(f.s.questionnaire[2].answer, "M");
  EXPECT_EQ(f.s.questionnaire[18].answer, "7 ");
  // This is the figure Ctrl-K gives for the same answers; here Enter alone brought it about.
  EXPECT_EQ(f.Entry(1).manual, " 1866");
  EXPECT_TRUE(f.s.unsavedChanges);
}

TEST(QuestionnaireFormTest, TypedLettersAreUpperCased) {
  RequirementsFixture f("{DOWN}f{ENTER}");
  f.Run(RunQuestionnaire);
  EXPECT_EQ(f.s.questionnaire[1].answer, "F");
}

TEST(QuestionnaireProgramTest, ChoiceThreeShowsTheAnswersAsReadFromTheFile) {
  NeedcalcInstallation inst({FixturePerson{"SMITH", "ANN", "", "SMIT2"}}, "SMIT2");
  RequirementFixture req;
  req.answers[1] = "F ";
  req.answers[3] = Int16Bytes(64);
  inst.WriteRequirements("SMIT2", req);
  NeedcalcRun r(inst, "3");
  ASSERT_TRUE(r.Go().exhausted);
  // Each answer as wide as a typed one: one-letter answers one wide, numbers three.
  EXPECT_EQ(r.Text(1, 54, 4), "|F| ");
  EXPECT_EQ(r.Text(3, 54, 6), "|64 | ");
  EXPECT_EQ(r.Text(4, 54, 7), "|167|  ");
  EXPECT_EQ(r.Text(7, 54, 6), "|N|   ");
  EXPECT_EQ(r.Text(9, 54, 4), "|N| ");
  // The side column belongs to the answers: a woman of 64 inches, medium frame.
  EXPECT_EQ(r.Text(4, 66, 12), "RECWET   122");
  EXPECT_EQ(r.At(9, 1).bg, 7);

  NeedcalcRun done(inst, "3{ENTER}");
  ASSERT_TRUE(done.Go().exhausted);
  EXPECT_NE(done.Row(4).find("REQUIREMENTS DETERMINATION/MODIFICATION"), std::string::npos);
  EXPECT_EQ(done.At(14, 6).fg, 2);  // unsaved figures
}

// After reopening a person, an answer typed full moves on to the next question, as on a new
// person's form: 100 fills the height, 150 the weight, and 45 goes into the age.
TEST(QuestionnaireProgramTest, AReopenedAnswerTypedFullMovesOnToTheNextQuestion) {
  NeedcalcInstallation inst({FixturePerson{"SMITH", "ANN", "", "SMIT2"}}, "SMIT2");
  RequirementFixture req;
  req.answers[1] = "F ";
  req.answers[3] = Int16Bytes(64);
  req.answers[4] = Int16Bytes(130);
  req.answers[5] = Int16Bytes(71);
  inst.WriteRequirements("SMIT2", req);
  NeedcalcRun r(inst, "3{UP}{UP}{UP}{UP}{UP}{UP}10015045{ENTER}3");
  ASSERT_TRUE(r.Go().exhausted);
  EXPECT_EQ(r.Text(3, 54, 5), "|100|") << r.run.Dump();
  EXPECT_EQ(r.Text(4, 54, 5), "|150|");
  EXPECT_EQ(r.Text(5, 54, 5), "|45 |");
  EXPECT_EQ(r.Text(1, 54, 3), "|F|");
}

}  // namespace
}  // namespace nutra::test
