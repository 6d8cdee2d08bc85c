// The requirement calculation on complete sets of answers: the energy figures, the
// recommended weight and the standard calories.
#include <gtest/gtest.h>

#include "tests/needcalc/requirements_fixture.h"

namespace nutra::test {
namespace {

struct CalculationCase {
  const char* name;
  // Answers of rows 1, 2, 3, 4, 5, 7 and 9.
  const char* sex;
  const char* frame;
  const char* height;
  const char* weight;
  const char* age;
  const char* exercise;
  const char* metric;
  // Manual entries 1 to 4 and allowance entry 1.
  const char* calories;
  // Calories per day, cut to a whole number: 1726.0272 shows as 1726.
  const char* restingRate;
  // Hundredths of a calorie per minute, cut and not rounded: 1726.0272 / 1440 is 1.1986, which
  // shows as 119.
  const char* basalRate;
  // In kilograms when the metric answer is Y, again cut: 173 pounds / 2.2046 is 78.47, which shows
  // as 78.
  const char* recommendedWeight;
  const char* standardCalories;
  float weightInPounds;  // the recommended weight before any metric conversion
  float heightInches;
};

// The weight row is chosen by the height cut to whole inches. 170 cm / 2.537314 comes to just
// under 67, so it takes the row of 66 inches (142 pounds), while 171 cm gives 67.39 and the row of
// 67 (147 pounds).
const CalculationCase kCases[] = {
    {"Defaults", "M", "M", "68 ", "167", "30 ", "N", "N", " 2243", " 1726", " 119", " 151", " 2700",
     151, 68},
    {"GivenWeightChangesNothing", "M", "M", "68 ", "300", "30 ", "N", "N", " 2243", " 1726", " 119",
     " 151", " 2700", 151, 68},
    {"WomanSmallFrame64Inches", "F", "S", "64", "130", "45", "Y", "N", " 1774", " 1182", " 82",
     " 112", " 2000", 112, 64},
    {"MetricManLargeFrame180cm", "M", "L", "180", "80", "60", "Y", "Y", " 2966", " 1977", " 137",
     " 78", " 2400", 173, 180 / 2.537314f},
    {"Woman58InchesGetsTheRowBelow60", "F", "M", "58", "120", "16", "N", "N", " 1208", " 929",
     " 64", " 88", " 2100", 88, 58},
    {"Man80InchesFollowsTheRuleAbove76", "M", "M", "80", "167", "30", "N", "N", " 2942", " 2263",
     " 157", " 198", " 2700", 198, 80},
    {"MetricMan170cmIsJustBelow67Inches", "M", "M", "170", "80", "30", "N", "Y", " 2110", " 1623",
     " 112", " 64", " 2700", 142, 170 / 2.537314f},
    {"MetricMan171cmGetsRow67", "M", "M", "171", "80", "30", "N", "Y", " 2184", " 1680", " 116",
     " 66", " 2700", 147, 171 / 2.537314f},
};

class CalculationTest : public testing::TestWithParam<CalculationCase> {};

TEST_P(CalculationTest, GivesTheFiguresOfTheAnswers) {
  const CalculationCase& c = GetParam();
  RequirementsFixture f;
  // Answers 6 and 8 are not set here and keep what the fixture gave them.
  f.Answer(1) = c.sex;
  f.Answer(2) = c.frame;
  f.Answer(3) = c.height;
  f.Answer(4) = c.weight;
  f.Answer(5) = c.age;
  f.Answer(7) = c.exercise;
  f.Answer(9) = c.metric;
  CalculateRequirements(f.s);

  EXPECT_EQ(f.Entry(1).manual, c.calories);
  EXPECT_EQ(f.Entry(2).manual, c.restingRate);
  EXPECT_EQ(f.Entry(3).manual, c.basalRate);
  EXPECT_EQ(f.Entry(4).manual, c.recommendedWeight);
  EXPECT_EQ(f.Entry(1).allowance, c.standardCalories);
  EXPECT_EQ(f.s.figures.recommendedWeight, c.weightInPounds);
  // Compared exactly, so the expected metric heights must be divided in single precision too, by
  // 2.537314f.
  EXPECT_EQ(f.s.figures.heightInches, c.heightInches);
  // Valid answers stay as they were typed.
  EXPECT_EQ(f.Answer(3), c.height);
  EXPECT_EQ(f.Answer(4), c.weight);
  // The status line is cleared afterwards.
  EXPECT_EQ(f.run.Row(24), "");
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Examples, CalculationTest, testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(CalculationFiguresTest, DefaultsKeepTheWorkingFiguresInSinglePrecision) {
  RequirementsFixture f;
  CalculateRequirements(f.s);
  const CalculationFigures& w = f.s.figures;
  EXPECT_FALSE(w.metric);
  EXPECT_EQ(w.sex, 'M');
  EXPECT_EQ(w.frame, 'M');
  EXPECT_EQ(w.frameStep, 14);
  EXPECT_EQ(w.weightPounds, 167);
  EXPECT_EQ(w.age, 30);
  // The rate follows the recommended weight, not the one typed in: 151 / 2.2046 * 1.05 gives
  // 71.9178, and 24 hours of it 1726.027. These figures stay uncut, unlike the texts of the
  // entries, and are compared with a small tolerance for rounding.
  EXPECT_FLOAT_EQ(w.basalPerHour, 71.9178f);
  EXPECT_FLOAT_EQ(w.basalPerDay, 1726.0272f);
  EXPECT_FLOAT_EQ(w.basalPerMinute, 1726.0272f / 1440);
}

// Exercise raises the daily calories of the same person and leaves the resting rates alone.
TEST(CalculationFiguresTest, ExerciseRaisesOnlyTheDailyCalories) {
  // The daily calories are the resting rate times 1.3 without exercise and 1.5 with it: 1726.0272
  // gives 2243.8 and 2589.04, both cut. A blank answer counts as N. The first pair is spelled out
  // because the bare braces after it take their type from it.
  for (auto [exercise, calories] : {std::pair{"N", " 2243"}, {"Y", " 2589"}, {" ", " 2243"}}) {
    RequirementsFixture f;
    f.Answer(7) = exercise;
    CalculateRequirements(f.s);
    EXPECT_EQ(f.Entry(1).manual, calories) << exercise;
    EXPECT_EQ(f.Entry(2).manual, " 1726") << exercise;
    EXPECT_EQ(f.Entry(3).manual, " 119") << exercise;
  }
}

TEST(CalculationFiguresTest, MetricWeightIsKeptInPounds) {
  RequirementsFixture f;
  f.Answer(3) = "180";
  f.Answer(4) = "80";
  f.Answer(9) = "Y";
  CalculateRequirements(f.s);
  EXPECT_TRUE(f.s.figures.metric);
  EXPECT_EQ(f.s.figures.weightPounds, 80 * 2.2046f);
}

struct WeightRow {
  char sex;
  int inches;
  float weight;
  float frameStep;
};

// The table's ends and the rules beside them.
const WeightRow kWeightRows[] = {
    {'F', 40, 88, 7},   {'F', 59, 88, 7},   {'F', 60, 109, 9},  {'F', 63, 119, 10},
    {'F', 69, 140, 11}, {'F', 71, 148, 11}, {'F', 72, 152, 12}, {'F', 76, 168, 12},
    {'F', 90, 224, 12}, {'M', 59, 100, 10}, {'M', 60, 115, 11}, {'M', 66, 142, 11},
    {'M', 67, 147, 12}, {'M', 68, 151, 14}, {'M', 71, 164, 15}, {'M', 75, 180, 16},
    {'M', 76, 182, 16}, {'M', 77, 186, 16}, {'M', 80, 198, 16}, {'M', 167, 546, 16},
};

TEST(RecommendedWeightTest, TableAndRules) {
  for (const WeightRow& r : kWeightRows) {
    // The function knows nothing of the frame: it returns the medium weight and the step, and the
    // calculation applies the step afterwards.
    RecommendedWeight w = RecommendedWeightFor(r.sex, r.inches);
    EXPECT_EQ(w.weight, r.weight) << r.sex << " " << r.inches;
    EXPECT_EQ(w.frameStep, r.frameStep) << r.sex << " " << r.inches;
  }
}

TEST(RecommendedWeightTest, FrameAddsOrSubtractsTheStep) {
  // The default man of 68 inches has 151 pounds and a step of 14, hence 165 for a large frame and
  // 137 for a small one. A blank frame counts as medium.
  for (auto [frame, expected] :
       {std::pair{"L", " 165"}, {"S", " 137"}, {"M", " 151"}, {" ", " 151"}}) {
    RequirementsFixture f;
    f.Answer(2) = frame;
    CalculateRequirements(f.s);
    EXPECT_EQ(f.Entry(4).manual, expected) << frame;
  }
}

}  // namespace
}  // namespace nutra::test
