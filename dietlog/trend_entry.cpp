#include "dietlog/trend_entry.h"

#include <cctype>
#include <map>
#include <memory>

#include "base/text.h"
#include "dietlog/diary_needs.h"
#include "records/nutrients.h"

namespace nutra {
namespace {

WeightUnit ShownWeightUnit(const CurrentDiaryPerson& person) {
  return person.saved.metric ? WeightUnit::kKilograms : WeightUnit::kPounds;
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
  DiaryDigest digest = DigestOfDiary(s.diary, ShownWeightUnit(s.person));
  if (!s.person.needs.vitaminAInIu)
    digest.MeasureVitaminAInMicrograms(CompanionsOf(s.common, s.vitaminA));
  RunTrendViews(s.common, TrendInputsOf(s.person, digest, s.today, s.common.config.dateForm), st);
}

// A day's needs as the views measure them: vitamin A only where the day's need is in the unit
// the views show it in (µg RAE, or IU against NEEDCALC's needs).
NutrientAmounts NeedsInViewUnits(const nutrition::PersonNeeds& needs, bool vitaminAInIu) {
  NutrientAmounts out{};
  for (size_t k = 0; k < out.size(); ++k) out[k] = needs.need[k].value;
  const size_t a = static_cast<size_t>(records::Nutrient::kVitaminA);
  if (needs.vitaminAInIu != vitaminAInIu) out[a] = 0;
  return out;
}

}  // namespace

TrendInputs TrendInputsOf(const CurrentDiaryPerson& person, const DiaryDigest& digest,
                          const CalendarDate& today, DateForm dateForm) {
  TrendInputs in;
  in.diary = &digest;
  // Vitamin A in µg RAE as the day screen shows it (from the companion figures, the digest's
  // conversion), in IU where the needs are NEEDCALC's (its values are IU).
  const nutrition::PersonNeeds& needs = person.needs;
  const bool inIu = !digest.VitaminAInMicrograms();
  for (int k = 0; k < kTrendNutrients; ++k) {
    const records::NutrientInfo& info = records::InfoOf(records::NutrientAt(k));
    const size_t i = static_cast<size_t>(k);
    in.nutrients[i] = NutrientLabel{Upper(std::string(info.name)), std::string(info.unit), {}};
    // The limits of today's group where they count the totals shown; vitamin A's counts
    // preformed retinol, which the digest gives beside the µg RAE.
    in.upperLimits[i] = nutrition::LimitOfTotals(needs, k, !inIu);
    if (in.upperLimits[i] && needs.limit[i].scope == nutrition::LimitScope::kRetinolOnly)
      in.nutrients[i].partLimitUnit = "\xE6g retinol";
  }
  if (!inIu) in.nutrients[static_cast<size_t>(records::Nutrient::kVitaminA)].unit = "\xE6g RAE";
  if (const nutrition::EnergyShareRange fat = nutrition::FatRangeOf(needs); fat.present)
    in.nutrients[static_cast<size_t>(records::Nutrient::kFat)].energyRange =
        nutrition::RangeText(fat);
  in.requirements = NeedsInViewUnits(needs, inIu);
  // Each day against the needs of its time.
  in.requirementsOn = [&person, inIu](long serial) {
    return NeedsInViewUnits(NeedsOfDay(person, DateOfSerial(serial)), inIu);
  };
  // Each day against the limits of its time; the needs of a day are those of a record of the
  // settings (or today's), so each record's limits are worked out once.
  auto limitsOf =
      std::make_shared<std::map<const void*, std::array<std::optional<double>, kTrendNutrients>>>();
  in.upperLimitsOn = [&person, inIu, limitsOf](long serial) {
    const CalendarDate day = DateOfSerial(serial);
    const void* key = records::NeedsOnDay(person.settings, day);
    const std::vector<records::NeedsInForce>& history = person.settings.history;
    if (history.empty() || day >= history.back().from) key = nullptr;  // today's needs
    auto it = limitsOf->find(key);
    if (it != limitsOf->end()) return it->second;
    std::array<std::optional<double>, kTrendNutrients> limits{};
    const nutrition::PersonNeeds then = NeedsOfDay(person, day);
    for (int k = 0; k < kTrendNutrients; ++k)
      limits[static_cast<size_t>(k)] = nutrition::LimitOfTotals(then, k, !inIu);
    return limitsOf->emplace(key, limits).first->second;
  };
  in.weightShownIn = ShownWeightUnit(person);
  in.person = person.entry.firstName + " " + person.entry.lastName;
  in.today = today;
  in.dateForm = dateForm;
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
