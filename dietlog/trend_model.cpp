#include "dietlog/trend_model.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/numbers.h"
#include "dietlog/block_chart.h"

namespace nutra {
namespace {

constexpr int kWeightWindow = 7;

std::optional<double> Limit(const TrendInputs& in, int nutrient) {
  return in.upperLimits[static_cast<size_t>(nutrient)];
}

}  // namespace

Period ShownPeriod(const TrendViewState& state) {
  if (state.view == TrendView::kWeight) return PeriodAround(PeriodKind::kMonth, state.anchor);
  if (state.view == TrendView::kTotals && state.span == PeriodKind::kDay)
    return PeriodAround(PeriodKind::kWeek, state.anchor);
  return PeriodAround(state.span, state.anchor);
}

std::string SpanTitle(const Period& p) {
  const CalendarDate first = DateOfSerial(p.firstDay);
  switch (p.kind) {
    case PeriodKind::kDay:
      return "DAY " + DateText(first);
    case PeriodKind::kWeek:
      return "WEEK " + DateText(first) + " TO " + DateText(DateOfSerial(p.lastDay()));
    case PeriodKind::kMonth:
      return std::string(MonthName(first.month)) + " " + std::to_string(first.year);
    case PeriodKind::kYear:
      return "YEAR " + std::to_string(first.year);
  }
  return {};
}

std::string NutrientTitle(const NutrientLabel& n) {
  return n.unit.empty() ? n.name : n.name + " (" + n.unit + ")";
}

TotalsModel BuildTotals(const TrendInputs& in, const TrendViewState& state) {
  TotalsModel m;
  m.period = ShownPeriod(state);
  const size_t nutrient = static_cast<size_t>(state.nutrient);
  m.requirement = in.requirements[nutrient];
  if (in.requirementsOn) {
    const long last = m.period.firstDay + m.period.days - 1;
    m.requirement = in.requirementsOn(std::min(last, DaySerial(in.today)))[nutrient];
    if (m.period.kind != PeriodKind::kYear)
      for (int i = 0; i < m.period.days; ++i)
        m.dayRequirements.push_back(in.requirementsOn(m.period.firstDay + i)[nutrient]);
  }
  m.upperLimit = Limit(in, state.nutrient);
  std::vector<DayValue> days;
  if (in.diary) days = in.diary->PerDay(m.period.firstDay, m.period.days, state.nutrient);
  days.resize(static_cast<size_t>(m.period.days));
  m.summary = Summarize(days, m.upperLimit);
  if (m.period.kind == PeriodKind::kYear) {
    const int year = DateOfSerial(m.period.firstDay).year;
    const std::array<DayValue, 12> months = MonthlyAverages(year, days);
    m.values.assign(months.begin(), months.end());
    size_t at = 0;
    for (int month = 1; month <= 12; ++month) {
      const size_t length = static_cast<size_t>(DaysInMonth(year, month));
      m.months[static_cast<size_t>(month - 1)] =
          Summarize(std::span<const DayValue>(days).subspan(at, length), m.upperLimit);
      at += length;
    }
  } else {
    m.values = std::move(days);
  }
  double top = std::max(m.requirement, 0.0);
  for (const DayValue& v : m.values)
    if (v) top = std::max(top, *v);
  m.scaleTop = RoundScaleTop(top * 1.05);  // a little room above the highest bar or line
  return m;
}

FoodsModel BuildFoods(const TrendInputs& in, const TrendViewState& state) {
  FoodsModel m;
  m.period = ShownPeriod(state);
  if (!in.diary) return m;
  const std::span<const TrendItem> items =
      in.diary->ItemsBetween(m.period.firstDay, m.period.lastDay());
  m.foods = RankContributors(items, state.nutrient);
  m.items = static_cast<int>(items.size());
  for (const Contributor& c : m.foods) m.total += c.amount;
  return m;
}

WeightModel BuildWeight(const TrendInputs& in, const TrendViewState& state) {
  WeightModel m;
  m.period = ShownPeriod(state);
  const int before = kWeightWindow - 1;
  std::vector<DayValue> span;
  if (in.diary) span = in.diary->Weights(m.period.firstDay - before, m.period.days + before);
  span.resize(static_cast<size_t>(m.period.days + before));
  const std::vector<DayValue> averages = MovingAverages(span, kWeightWindow);
  m.weights.assign(span.begin() + before, span.end());
  m.averages.assign(averages.begin() + before, averages.end());
  // The average runs on to today, or to a weighing logged ahead of it, and no further.
  long end = DaySerial(in.today);
  for (int i = 0; i < m.period.days; ++i)
    if (m.weights[static_cast<size_t>(i)]) end = std::max(end, m.period.firstDay + i);
  for (int i = 0; i < m.period.days; ++i)
    if (m.period.firstDay + i > end) m.averages[static_cast<size_t>(i)].reset();
  for (const DayValue& w : m.weights) {
    if (!w) continue;
    ++m.weighed;
    if (!m.first) m.first = *w;
    m.last = *w;
    m.lowest = m.lowest ? std::min(*m.lowest, *w) : *w;
    m.highest = m.highest ? std::max(*m.highest, *w) : *w;
  }
  return m;
}

std::string AmountText(double value) {
  return MaskedNumber(value, "######.#");
}

std::string PercentText(double value, double requirement) {
  if (!(requirement > 0)) return "    ";
  return MaskedNumber(RoundHalfEven(value / requirement * 100), "####") + "%";
}

}  // namespace nutra
