#include "dietlog/trend_entry.h"

#include <cctype>

#include "base/text.h"
#include "dietlog/diary_needs.h"
#include "records/nutrients.h"

namespace nutra {
namespace {

WeightUnit ShownWeightUnit(const DietlogRunState& s) {
  return s.person.saved.metric ? WeightUnit::kKilograms : WeightUnit::kPounds;
}

void Open(DietlogRunState& s, std::optional<TrendView> view, PeriodKind span) {
  if (!s.person.chosen) {
    s.message = "No one is selected: choose the person first (menu choice 2).";
    s.messageIsWarning = true;
    return;
  }
  TrendViewState& st = s.trendViews;
  st.anchor = s.day;
  st.foodsShownFrom = 0;
  if (view) {
    st.view = *view;
    st.span = span;
  }
  const DiaryDigest digest = DigestOfDiary(s.diary, ShownWeightUnit(s));
  RunTrendViews(s.common, TrendInputsOf(s, digest), st);
}

}  // namespace

TrendInputs TrendInputsOf(const DietlogRunState& s, const DiaryDigest& digest) {
  TrendInputs in;
  in.diary = &digest;
  for (int k = 0; k < kTrendNutrients; ++k) {
    const records::NutrientInfo& info = records::InfoOf(records::NutrientAt(k));
    const size_t i = static_cast<size_t>(k);
    in.nutrients[i] = NutrientLabel{Upper(std::string(info.name)), std::string(info.unit)};
    // Today's needs and the limits that count food totals, as the day screen holds them; the
    // views show vitamin A in IU, the unit of the food files' totals, against an IU need only.
    const nutrition::PersonNeeds& needs = s.person.needs;
    const bool vitaminA = k == static_cast<int>(records::Nutrient::kVitaminA);
    in.requirements[i] = vitaminA && !needs.vitaminAInIu ? 0 : needs.need[i].value;
    const nutrition::ReferenceLimit& limit = needs.limit[i];
    if (limit.present && limit.scope == nutrition::LimitScope::kAllSources)
      in.upperLimits[i] = limit.value;
  }
  // Each day against the needs of its time.
  in.requirementsOn = [&person = s.person](long serial) {
    const nutrition::PersonNeeds needs = NeedsOfDay(person, DateOfSerial(serial));
    NutrientAmounts out{};
    for (size_t k = 0; k < out.size(); ++k)
      out[k] = k == static_cast<size_t>(records::Nutrient::kVitaminA) && !needs.vitaminAInIu
                   ? 0
                   : needs.need[k].value;
    return out;
  };
  in.weightShownIn = ShownWeightUnit(s);
  in.person = s.person.entry.firstName + " " + s.person.entry.lastName;
  in.today = s.today;
  in.dateForm = s.common.config.dateForm;
  return in;
}

void OpenTrendViews(DietlogRunState& s) {
  Open(s, std::nullopt, PeriodKind::kWeek);
}
void OpenWeekView(DietlogRunState& s) {
  Open(s, TrendView::kTotals, PeriodKind::kWeek);
}
void OpenMonthView(DietlogRunState& s) {
  Open(s, TrendView::kTotals, PeriodKind::kMonth);
}
void OpenYearView(DietlogRunState& s) {
  Open(s, TrendView::kTotals, PeriodKind::kYear);
}
void OpenTopFoods(DietlogRunState& s) {
  Open(s, TrendView::kFoods, PeriodKind::kWeek);
}
void OpenWeightView(DietlogRunState& s) {
  Open(s, TrendView::kWeight, PeriodKind::kMonth);
}

}  // namespace nutra
