/*
 * Works out a day's energy need in kilocalories from a person's figures. BodyOfAnswers turns
 * questionnaire answers into kilograms, metres and an activity level; EstimatedEnergyRequirement
 * checks such figures, takes the equation for the age and sex from BeforeLifeStage, then adds the
 * supplement for the life stage and rounds once at the end.
 */
#include "nutrition/energy.h"

#include <cmath>

namespace nutra::nutrition {
namespace {

constexpr double kPoundsPerKilogram = 2.20462;
constexpr double kMetresPerInch = 0.0254;

// The physical activity coefficients of each equation, sedentary to very active.
constexpr double kBoysPa[4] = {1.00, 1.13, 1.26, 1.42};
constexpr double kGirlsPa[4] = {1.00, 1.16, 1.31, 1.56};
constexpr double kMenPa[4] = {1.00, 1.11, 1.25, 1.48};
constexpr double kWomenPa[4] = {1.00, 1.12, 1.27, 1.45};

double BeforeLifeStage(const BodyFigures& b) {
  const double age = b.ageYears, kg = b.weightKg, m = b.heightM;
  // The level indexes the four-value tables, so they must keep the order of ActivityLevel.
  const int level = static_cast<int>(b.activity);
  const bool male = b.sex == Sex::kMale;
  if (age < 3) {
    // Infants and toddlers: total energy expenditure and the energy of growth.
    const double growth = age < 0.25 ? 175 : age < 0.5 ? 56 : age < 1 ? 22 : 20;
    // A child of 1 year and 10 kg gets 89 x 10 - 100 + 20 = 810 kcal; sex, height and activity
    // play no part below 3 years.
    return 89 * kg - 100 + growth;
  }
  if (age < 19) {
    const double growth = age < 9 ? 20 : 25;
    if (male) return 88.5 - 61.9 * age + kBoysPa[level] * (26.7 * kg + 903 * m) + growth;
    return 135.3 - 30.8 * age + kGirlsPa[level] * (10.0 * kg + 934 * m) + growth;
  }
  if (male) return 662 - 9.53 * age + kMenPa[level] * (15.91 * kg + 539.6 * m);
  return 354 - 6.91 * age + kWomenPa[level] * (9.36 * kg + 726 * m);
}

}  // namespace

ActivityLevel ActivityOfExerciseAnswer(bool exercises) {
  return exercises ? ActivityLevel::kLowActive : ActivityLevel::kSedentary;
}

std::string_view ActivityName(ActivityLevel a) {
  switch (a) {
    case ActivityLevel::kSedentary:
      return "sedentary";
    case ActivityLevel::kLowActive:
      return "low active";
    case ActivityLevel::kActive:
      return "active";
    case ActivityLevel::kVeryActive:
      return "very active";
  }
  return "";
}

double EstimatedEnergyRequirement(const BodyFigures& b) {
  // The comparisons are negated so that a NaN fails them too and gives 0.
  if (!(b.weightKg > 0) || !(b.heightM > 0) || !(b.ageYears >= 0)) return 0;
  double kcal = BeforeLifeStage(b);
  // The stage is ignored for males and below 9 years.
  const bool woman = b.sex == Sex::kFemale && b.ageYears >= 9;
  if (woman && b.stage == LifeStage::kPregnant) kcal += 340;
  if (woman && b.stage == LifeStage::kLactating) kcal += 330;
  // A very low weight can bring the infant equation below zero: 0.5 kg at 1 year gives -35.5,
  // returned as 0.
  return kcal > 0 ? std::round(kcal) : 0;
}

BodyFigures BodyOfAnswers(Sex sex, double age, double weight, double height, bool metric,
                          bool exercises, LifeStage stage) {
  BodyFigures b;
  b.sex = sex;
  b.ageYears = age;
  b.weightKg = metric ? weight : weight / kPoundsPerKilogram;
  b.heightM = metric ? height / 100 : height * kMetresPerInch;
  b.activity = ActivityOfExerciseAnswer(exercises);
  b.stage = stage;
  return b;
}

}  // namespace nutra::nutrition
