// What a diary view shows, worked out once for the screen and the printer alike: the span of
// days of the view state, its titles, the nutrient's values per day or per month with their
// summary and scale, and the number texts of amounts and percentages.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dietlog/trend_views.h"

namespace nutra {

// The span of days the state shows (a weight view always shows its month).
Period ShownPeriod(const TrendViewState& state);
// "WEEK 12-20-2026 TO 12-26-2026", "DECEMBER 2026", "YEAR 2026", "DAY 12-22-2026".
std::string SpanTitle(const Period& p);
// "SODIUM (MG)"
std::string NutrientTitle(const NutrientLabel& n);

// A nutrient's values over the span: one per day for a day, week or month, one per month (the
// average per logged day) for a year; the summary counts the days of the whole span.
struct TotalsModel {
  Period period;
  std::vector<DayValue> values;
  SpanSummary summary;
  double requirement = 0;               // in force on the span's last day (up to today)
  std::vector<double> dayRequirements;  // a day, week or month: each day's, of its time
  std::optional<double> upperLimit;
  double RequirementOfDay(size_t i) const {
    return i < dayRequirements.size() ? dayRequirements[i] : requirement;
  }
  double scaleTop = 1;                   // a round value above every value and the requirement
  std::array<SpanSummary, 12> months{};  // a year's months
};
TotalsModel BuildTotals(const TrendInputs& in, const TrendViewState& state);

struct FoodsModel {
  Period period;
  std::vector<Contributor> foods;
  double total = 0;
  int items = 0;
};
FoodsModel BuildFoods(const TrendInputs& in, const TrendViewState& state);

struct WeightModel {
  Period period;                   // the month
  std::vector<DayValue> weights;   // one per day of the month, in the person's unit
  std::vector<DayValue> averages;  // the 7-day moving average of each day up to today
  int weighed = 0;
  std::optional<double> first, last, lowest, highest;
};
WeightModel BuildWeight(const TrendInputs& in, const TrendViewState& state);

// "  1823.4": the report's mask; "  ****.*" when it does not fit.
std::string AmountText(double value);
// "  91%": the percentage in four places and the sign of the requirement; blanks when there is no
// requirement.
std::string PercentText(double value, double requirement);

}  // namespace nutra
