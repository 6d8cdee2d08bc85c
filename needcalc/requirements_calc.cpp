/*
 * Works out requirement figures from the questionnaire's answers, writing replacements for
 * unacceptable answers back into the caller's table. Units and sex are settled first because the
 * height limits depend on both. Height, sex and frame then give the recommended weight, from which
 * the basal rates follow, while age and sex select the allowances. Results go into both columns of
 * the requirement table and into the working figures.
 */
#include "needcalc/requirements_calc.h"

#include <cmath>
#include <string>

#include "base/numbers.h"
#include "common/console.h"
#include "needcalc/questionnaire.h"
#include "nutrition/allowances.h"

namespace nutra {
namespace {

constexpr float kCentimetresPerInch = 2.537314f;  // the divisor the figures were made with
constexpr float kPoundsPerKilogram = 2.2046f;

// The questions whose answers the calculation reads.
constexpr int kSexRow = 1;
constexpr int kFrameRow = 2;
constexpr int kHeightRow = 3;
constexpr int kWeightRow = 4;
constexpr int kAgeRow = 5;
constexpr int kActivityRow = 7;
constexpr int kUnitsRow = 9;

float Value(const std::string& text) {
  return static_cast<float>(ReadNumber(text));
}
float WholePart(float v) {
  return std::floor(v);
}

// Replaces a text answer whose letter is not among the accepted ones.
std::string RepairLetter(std::string& answer, std::initializer_list<const char*> accepted,
                         const char* replacement) {
  std::string letter = AnswerLetter(answer);
  for (const char* a : accepted)
    if (letter == a) return letter;
  answer = replacement;
  return AnswerLetter(answer);
}

// These limits must agree with the replacements in ApplyHeightRule, or the loop that repeats the
// rule until this passes would never end.
bool HeightPasses(float v, bool metric, bool man) {
  if (metric) return v >= (man ? 170.0f : 147.0f) && v <= 300.0f;
  return v >= (man ? 67.0f : 58.0f) && v <= 167.0f;
}

// One pass of the height rule; each test reads the answer as the test before left it.
void ApplyHeightRule(std::string& height, bool metric, bool man) {
  if (metric) {
    if (man && Value(height) < 170) height = "170";
    // For a man this needs a second pass: 310 becomes 70 here, after his lower limit was tested,
    // and the next pass raises it to 170. A woman's 70 becomes 147 in the same pass.
    if (Value(height) > 300) height = " 70";
    if (!man && Value(height) < 147) height = "147";
  } else {
    if (Value(height) > 167) height = " 50";
    if (man && Value(height) < 67) height = " 67";
    if (!man && Value(height) < 58) height = " 58";
  }
}

}  // namespace

// Reads the answers as they stand, repairing nothing; any units answer other than Y counts as not
// metric.
BodyMeasures AnsweredBodyMeasures(const QuestionTable& answers) {
  auto answer = [&answers](int row) -> const std::string& {
    return answers[static_cast<size_t>(row)].answer;
  };
  return BodyMeasures{Value(answer(kWeightRow)), Value(answer(kHeightRow)),
                      AnswerLetter(answer(kUnitsRow)) == "Y"};
}

void SetAllowances(RequirementTable& requirements, double age, char sex) {
  for (int entry : kAllowanceEntries)
    requirements[static_cast<size_t>(entry)].allowance = AllowanceText(age, sex, entry);
}

void CalculateRequirements(CommonRunState& c, QuestionTable& answers,
                           RequirementTable& requirements, CalculationFigures& f) {
  StatusLine(c, "Calculating");
  CalculateFromAnswers(answers, requirements, f);
  Blanks(c, 24, 1, 79);
}

void CalculateRequirements(NeedcalcRunState& s) {
  CalculateRequirements(s.common, s.questionnaire, s.requirements, s.figures);
}

void CalculateFromAnswers(QuestionTable& answers, RequirementTable& requirements,
                          CalculationFigures& f) {
  auto answer = [&answers](int row) -> std::string& {
    return answers[static_cast<size_t>(row)].answer;
  };
  f.metric = RepairLetter(answer(kUnitsRow), {"Y", "N", ""}, "N") == "Y";
  // A blank is not accepted for sex, unlike units, frame and activity, so it becomes M before the
  // first letter is taken.
  f.sex = RepairLetter(answer(kSexRow), {"M", "F"}, "M")[0];
  std::string frame = RepairLetter(answer(kFrameRow), {"S", "M", "L", ""}, "M");
  f.frame = frame.empty() ? ' ' : frame[0];
  const bool man = f.sex == 'M';

  std::string& height = answer(kHeightRow);
  while (!HeightPasses(Value(height), f.metric, man)) ApplyHeightRule(height, f.metric, man);
  f.heightInches = Value(height);
  if (f.metric) f.heightInches = f.heightInches / kCentimetresPerInch;

  RecommendedWeight rw = RecommendedWeightFor(f.sex, static_cast<int>(WholePart(f.heightInches)));
  f.recommendedWeight = rw.weight;
  f.frameStep = rw.frameStep;
  if (f.frame == 'L') f.recommendedWeight = f.recommendedWeight + f.frameStep;
  if (f.frame == 'S') f.recommendedWeight = f.recommendedWeight - f.frameStep;

  std::string& age = answer(kAgeRow);
  // Zero is replaced, while 140 itself is kept.
  if (!(Value(age) > 0 && Value(age) <= 140)) age = " 30";
  f.age = Value(age);
  SetAllowances(requirements, f.age, f.sex);
  float standardCalories = static_cast<float>(StandardCalories(f.age, f.sex));

  std::string& weight = answer(kWeightRow);
  // A replaced weight is read and converted again: 18 kg is 39.7 pounds, so it becomes 68 kg,
  // about 149.9 pounds, and passes. Both limits are exclusive.
  for (;;) {
    f.weightPounds = Value(weight);
    if (f.metric) f.weightPounds = f.weightPounds * kPoundsPerKilogram;
    if (f.weightPounds > 40 && f.weightPounds < 600) break;
    weight = f.metric ? " 68" : "150";
  }

  bool active = RepairLetter(answer(kActivityRow), {"Y", "N", ""}, " N") == "Y";
  f.activityFactor = active ? 1.5f : 1.3f;
  f.sexFactor = man ? 1.05f : 0.97f;
  f.basalPerHour = f.recommendedWeight * f.sexFactor / kPoundsPerKilogram;
  f.basalPerDay = f.basalPerHour * 24;
  // Recomputes the weight and factors from its own constants, so a change to the factors above
  // must be made there too.
  float dailyCalories = CalculatedDailyCalories(f.sex, f.frame, f.heightInches, active);

  auto manual = [&requirements](int i) -> std::string& {
    return requirements[static_cast<size_t>(i)].manual;
  };
  manual(1) = NumberText(WholePart(dailyCalories));
  requirements[1].allowance = NumberText(WholePart(standardCalories));
  manual(2) = NumberText(WholePart(f.basalPerDay));
  manual(4) = NumberText(f.metric ? WholePart(f.recommendedWeight / kPoundsPerKilogram)
                                  : f.recommendedWeight);
  // Divides the unrounded daily rate by the minutes in a day. A man of 70 inches and medium frame
  // has 159 pounds, 1817.47 a day and 1.262 a minute, so entry 2 holds 1817 and entry 3 holds 126.
  f.basalPerMinute = f.basalPerDay / 1440;
  manual(3) = NumberText(WholePart(100 * f.basalPerMinute));
}

}  // namespace nutra
