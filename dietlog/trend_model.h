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
std::string SpanTitle(const Period& p, DateForm form);
// "SODIUM (MG)"
std::string NutrientTitle(const NutrientLabel& n);

inline constexpr char kLowerBoundMark = '\xF2';  // "≥"
inline constexpr char kEstimateMark = '~';

// A nutrient's values over the span: one per day for a day, week or month, one per month (the
// average per logged day) for a year; the summary counts the days of the whole span.
struct TotalsModel {
  Period period;
  std::vector<DayValue> values;
  // Beside each value: ' ', or the mark of what it is made of: kLowerBoundMark where items lack
  // the value (the total is a lower bound), kEstimateMark where part of it is an estimate.
  std::vector<char> marks;
  std::vector<bool> aboveLimit;  // a day (or a month with a day) above the upper limit
  int daysLacking = 0;           // logged days with items lacking the value
  int daysEstimated = 0;         // logged days with items whose value is an estimate
  SpanSummary summary;
  double requirement = 0;               // in force on the span's last day (up to today)
  std::vector<double> dayRequirements;  // a day, week or month: each day's, of its time
  std::optional<double> upperLimit;
  std::optional<double> drawnLimit;  // the upper limit where it is held against the totals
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
  int unknownItems = 0;    // items lacking the value: the total is a lower bound
  int estimatedItems = 0;  // items whose value is an estimate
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
// The same with the mark (' ' for none) in the blank before its first figure: " \xF21823.4".
std::string MarkedAmountText(double value, char mark);
// The mark of a span's figure: the lower bound where any day of it lacks values, else the
// estimate where any is estimated, else ' '.
char MarkOf(int daysLacking, int daysEstimated);
// What the marks of a span mean ("" without any): "\xF2 some items lack VIT. A on 1 day; ~
// estimated from IU on 2 days".
std::string MarksNote(const TotalsModel& m, const std::string& nutrientName);
// The same for a list of foods: "\xF2 1 item lacks VIT. A; ~ 2 items estimated from IU".
std::string MarksNote(const FoodsModel& m, const std::string& nutrientName);
// The line of a span without a need: "No daily requirement set for FAT", or where the
// nutrient has a range of energy instead, "No need in grams for FAT: its range is 20-35% of the
// day's energy".
std::string NoNeedText(const NutrientLabel& n);
// A span's average line: "Average per logged day  1800.0 KCAL  80% of the need", or "No day
// logged". A percent of four figures keeps a blank before it.
std::string AverageText(const TotalsModel& m, const NutrientLabel& n);
// "  91%": the percentage in four places and the sign of the requirement; blanks when there is no
// requirement.
std::string PercentText(double value, double requirement);

}  // namespace nutra
