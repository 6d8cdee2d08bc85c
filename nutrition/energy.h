// The estimated energy requirement (EER) of the Food and Nutrition Board (Dietary Reference
// Intakes for Energy, IOM 2005): kilocalories a day from sex, age, weight, height and the level
// of physical activity, for infants, children, adults and in pregnancy and lactation.
#pragma once

#include "nutrition/reference_intakes.h"

namespace nutra::nutrition {

// The four levels of the equations. NEEDCALC's question "Do you exercise 3 times/week for
// 30min" maps No to sedentary and Yes to low active: an hour and a half of exercise a week is
// below the daily hour of moderate activity of "active".
enum class ActivityLevel { kSedentary, kLowActive, kActive, kVeryActive };
ActivityLevel ActivityOfExerciseAnswer(bool exercises);
std::string_view ActivityName(ActivityLevel a);  // "sedentary" "low active" ...

struct BodyFigures {
  Sex sex = Sex::kMale;
  double ageYears = 30;
  double weightKg = 70;
  double heightM = 1.75;
  ActivityLevel activity = ActivityLevel::kSedentary;
  LifeStage stage = LifeStage::kNone;
};

// kcal a day, rounded to the whole kilocalorie. Pregnancy adds the second trimester's 340 kcal
// and lactation the first half year's 330 kcal (the diary does not know the trimester or the
// child's age; the key says so). 0 when the figures are no body (weight or height not above 0).
double EstimatedEnergyRequirement(const BodyFigures& b);

// NEEDCALC's answers in its units: pounds and inches, or kilograms and centimetres.
BodyFigures BodyOfAnswers(Sex sex, double age, double weight, double height, bool metric,
                          bool exercises, LifeStage stage);

}  // namespace nutra::nutrition
