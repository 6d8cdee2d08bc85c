/*
 * Turns saved requirement values, answers and settings into the inputs of the nutrition layer's
 * needs calculation, and picks which needs apply to a day. CurrentNeeds joins the body figures
 * with the saved values; NeedsInForceOn chooses between its result and the kept history.
 */
#include "installation/person_needs.h"

#include "nutrition/allowances.h"

namespace nutra {
namespace {

// 170 cm comes to about 67.0 inches with this divisor, against 66.9 with 2.54, so another value
// would shift the calculated calories.
constexpr float kCentimetresPerInch = 2.537314f;  // NEEDCALC's divisor

// NEEDCALC's saved values as the needs use them (exact own values, the table's exact
// allowances, vitamin A and D in IU), and what its calculation gives for the answers.
nutrition::NeedcalcSaved SavedOf(const SavedRequirements& r, const records::PersonSettings& set) {
  nutrition::NeedcalcSaved n;
  // Elements are numbered from 1 to 20; element 0 is not filled.
  for (int e = 1; e <= 20; ++e) {
    const size_t i = static_cast<size_t>(e);
    const std::string table = AllowanceText(r.age, r.sex, e);
    n.allowance[i] = nutrition::SavedAllowanceValue(e, r.allowance[i], table);
    // Needs n.allowance[i], so the allowance is worked out first.
    n.manual[i] = nutrition::SavedManualValue(e, r.manual[i], set.exact[i], n.allowance[i]);
  }
  const float inches =
      r.metric ? static_cast<float>(r.height) / kCentimetresPerInch : static_cast<float>(r.height);
  n.calculatedCalories = CalculatedDailyCalories(r.sex, r.frame, inches, r.exercises);
  n.saltsFood = r.saltsFood;
  return n;
}

nutrition::BodyFigures BodyOf(const SavedRequirements& r, char stage) {
  // Any letter other than F counts as male.
  return nutrition::BodyOfAnswers(r.sex == 'F' ? nutrition::Sex::kFemale : nutrition::Sex::kMale,
                                  r.age, r.weight, r.height, r.metric, r.exercises,
                                  nutrition::LifeStageOfLetter(stage));
}

}  // namespace

nutrition::PersonNeeds CurrentNeeds(const SavedRequirements& saved,
                                    const records::PersonSettings& settings) {
  return nutrition::NeedsFor(BodyOf(saved, settings.stage), SavedOf(saved, settings),
                             nutrition::ChoiceOfLetter(settings.choice));
}

nutrition::PersonNeeds NeedsInForceOn(const records::PersonSettings& settings,
                                      const nutrition::PersonNeeds& current,
                                      const CalendarDate& day) {
  // The empty test must come first, as back() needs an element. With a last record from 1 March, 1
  // March itself already gets current and 28 February goes to the history.
  if (settings.history.empty() || day >= settings.history.back().from) return current;
  return nutrition::NeedsOfRecord(*records::NeedsOnDay(settings, day));
}

}  // namespace nutra
