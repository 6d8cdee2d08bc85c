/*
 * Turns the views' inputs and state into plain models: a nutrient's totals per day or month, a
 * ranked list of foods, or a month of weights, with the texts that go beside them. Each builder
 * asks ShownPeriod for the span first, and in the totals and weight models an index is then an
 * offset from the period's first day, or a month of a year. For totals, ReadFigures has to run
 * before FoldIntoMonths, which reads the daily marks and limit flags and then replaces them with
 * twelve monthly ones. Nothing is kept between calls: a model is worked out afresh from its
 * inputs.
 */
#include "dietlog/trend_model.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/numbers.h"
#include "dietlog/block_chart.h"
#include "nutrition/percent_of_need.h"

namespace nutra {
namespace {

// Days in a moving average. BuildWeight reads kWeightWindow - 1 = 6 days ahead of the month, so
// that the 1st can have a full window too.
constexpr int kWeightWindow = 7;

// The nutrient's upper limit in force on a day.
LimitOnDay LimitsOn(const TrendInputs& in, int nutrient) {
  const size_t k = static_cast<size_t>(nutrient);
  // The function returned holds the inputs by reference, so it must not outlive them. Without
  // limits per day, each day gets the same one.
  if (in.upperLimitsOn) return [&in, k](long day) { return in.upperLimitsOn(day)[k]; };
  return [&in, k](long) { return in.upperLimits[k]; };
}

}  // namespace

Period ShownPeriod(const TrendViewState& state) {
  if (state.view == TrendView::kWeight) return PeriodAround(PeriodKind::kMonth, state.anchor);
  // Totals have no view of a single day: a day span left in the state widens to the week around
  // the anchor.
  if (state.view == TrendView::kTotals && state.span == PeriodKind::kDay)
    return PeriodAround(PeriodKind::kWeek, state.anchor);
  return PeriodAround(state.span, state.anchor);
}

std::string SpanTitle(const Period& p, DateForm form) {
  const CalendarDate first = DateOfSerial(p.firstDay);
  switch (p.kind) {
    case PeriodKind::kDay:
      return "DAY " + ShortDate(first, form);
    case PeriodKind::kWeek:
      return "WEEK " + ShortDate(first, form) + " TO " + ShortDate(DateOfSerial(p.lastDay()), form);
    case PeriodKind::kMonth:
      return std::string(MonthName(first.month)) + " " + std::to_string(first.year);
    case PeriodKind::kYear:
      return "YEAR " + std::to_string(first.year);
  }
  // Reached only by a kind outside the cases above.
  return {};
}

std::string NutrientTitle(const NutrientLabel& n) {
  return n.unit.empty() ? n.name : n.name + " (" + n.unit + ")";
}

namespace {

// The marks and limits of each day's figure; the day values themselves.
std::vector<DayValue> ReadFigures(const TrendInputs& in, const TrendViewState& state,
                                  TotalsModel& m) {
  DayFigures figures;
  if (in.diary) figures = in.diary->FiguresPerDay(m.period.firstDay, m.period.days, state.nutrient);
  // Without a diary the vector is empty until here; now there is one figure, perhaps an empty one,
  // for each day of the span.
  figures.resize(static_cast<size_t>(m.period.days));
  std::vector<DayValue> days(figures.size());
  m.marks.assign(figures.size(), ' ');
  // Each day against its own limit, as the report counts them.
  m.aboveLimit = DaysAboveLimit(figures, m.period.firstDay, LimitsOn(in, state.nutrient));
  for (size_t i = 0; i < figures.size(); ++i) {
    // A day without a figure keeps an empty value and a blank mark, and counts neither as lacking
    // nor as estimated.
    if (!figures[i]) continue;
    const DayFigure& f = *figures[i];
    days[i] = f.amount;
    m.marks[i] = MarkOf(f.unknownItems, f.estimatedItems);
    // The two counts are independent: a day with both kinds of item adds to both, though its mark
    // shows only the lower bound.
    if (f.unknownItems > 0) ++m.daysLacking;
    if (f.estimatedItems > 0) ++m.daysEstimated;
  }
  m.summary = Summarize(days, std::nullopt);
  // Counted from the flags because the limit can change within the span.
  m.summary.daysAboveLimit =
      static_cast<int>(std::count(m.aboveLimit.begin(), m.aboveLimit.end(), true));
  return days;
}

// A year's months: their averages, their marks and summaries from the year's days.
void FoldIntoMonths(const std::vector<DayValue>& days, TotalsModel& m) {
  // Expects one entry per day of the whole year, 365 or 366. The offset at walks through them
  // month by month: January takes 0 to 30, February starts at 31. The summary of the whole span is
  // left as ReadFigures made it.
  const int year = DateOfSerial(m.period.firstDay).year;
  const std::array<DayValue, 12> months = MonthlyAverages(year, days);
  m.values.assign(months.begin(), months.end());
  std::vector<char> marks(12, ' ');
  std::vector<bool> above(12, false);
  size_t at = 0;
  for (int month = 1; month <= 12; ++month) {
    const size_t length = static_cast<size_t>(DaysInMonth(year, month));
    const size_t i = static_cast<size_t>(month - 1);
    SpanSummary& s = m.months[i];
    s = Summarize(std::span<const DayValue>(days).subspan(at, length), std::nullopt);
    int lacking = 0, estimated = 0;
    for (size_t d = at; d < at + length; ++d) {
      // These are still the days' marks, which is why the monthly ones are gathered in a separate
      // vector and moved in after the loop.
      lacking += m.marks[d] == kLowerBoundMark ? 1 : 0;
      estimated += m.marks[d] == kEstimateMark ? 1 : 0;
      s.daysAboveLimit += m.aboveLimit[d] ? 1 : 0;
    }
    // A single day with the lower bound mark gives it to the month, however many others are
    // estimated.
    marks[i] = MarkOf(lacking, estimated);
    above[i] = s.daysAboveLimit > 0;
    at += length;
  }
  m.marks = std::move(marks);
  m.aboveLimit = std::move(above);
}

}  // namespace

TotalsModel BuildTotals(const TrendInputs& in, const TrendViewState& state) {
  TotalsModel m;
  m.period = ShownPeriod(state);
  const size_t nutrient = static_cast<size_t>(state.nutrient);
  m.requirement = in.requirements[nutrient];
  if (in.requirementsOn) {
    const long last = m.period.firstDay + m.period.days - 1;
    // In a running month on the 10th this is the need of the 10th; in a past month, that of its
    // last day.
    m.requirement = in.requirementsOn(std::min(last, DaySerial(in.today)))[nutrient];
    // A year's values are months, so needs per day would not line up with them. Left empty, the
    // list makes RequirementOfDay fall back to m.requirement.
    if (m.period.kind != PeriodKind::kYear)
      for (int i = 0; i < m.period.days; ++i)
        m.dayRequirements.push_back(in.requirementsOn(m.period.firstDay + i)[nutrient]);
  }
  // The limit shown: the one in force on the span's last day (up to today), as its need.
  const long shownDay = std::min(m.period.firstDay + m.period.days - 1, DaySerial(in.today));
  m.upperLimit = LimitsOn(in, state.nutrient)(shownDay);
  // A limit that counts only part of the nutrient, such as retinol, cannot be held against the
  // totals: it is given as text but not drawn.
  if (in.nutrients[nutrient].partLimitUnit.empty()) m.drawnLimit = m.upperLimit;
  std::vector<DayValue> days = ReadFigures(in, state, m);
  if (m.period.kind == PeriodKind::kYear)
    FoldIntoMonths(days, m);
  else
    m.values = std::move(days);
  // The upper limit takes no part in the scale and may lie beyond it. With a need of 2000 and a
  // highest day of 2400, 2520 goes to RoundScaleTop.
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
  // Counted over the items and not the ranked foods, so an item whose value is unknown is counted
  // whether or not its food is in the list.
  for (const TrendItem& item : items) {
    m.unknownItems += item.unknown[static_cast<size_t>(state.nutrient)] ? 1 : 0;
    m.estimatedItems += item.estimated[static_cast<size_t>(state.nutrient)] ? 1 : 0;
  }
  return m;
}

WeightModel BuildWeight(const TrendInputs& in, const TrendViewState& state) {
  WeightModel m;
  m.period = ShownPeriod(state);
  const int before = kWeightWindow - 1;
  std::vector<DayValue> span;
  // For a month of 31 days this asks for 37: indexes 0 to 5 are the lead-in and index 6 is the
  // 1st. The lead-in only feeds the averages and is cut off below.
  if (in.diary) span = in.diary->Weights(m.period.firstDay - before, m.period.days + before);
  span.resize(static_cast<size_t>(m.period.days + before));
  const std::vector<DayValue> averages = MovingAverages(span, kWeightWindow);
  m.weights.assign(span.begin() + before, span.end());
  m.averages.assign(averages.begin() + before, averages.end());
  // The average runs on to today, or to a weighing logged ahead of it, and no further.
  long end = DaySerial(in.today);
  for (int i = 0; i < m.period.days; ++i)
    if (m.weights[static_cast<size_t>(i)]) end = std::max(end, m.period.firstDay + i);
  // With today the 10th and a weighing logged for the 12th, averages stay up to the 12th and are
  // cleared from the 13th.
  for (int i = 0; i < m.period.days; ++i)
    if (m.period.firstDay + i > end) m.averages[static_cast<size_t>(i)].reset();
  for (const DayValue& w : m.weights) {
    if (!w) continue;
    ++m.weighed;
    // The days run in date order, so the first weighing sets this once and the latest one is left
    // in m.last. A single weighing fills all four figures.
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

std::string MarkedAmountText(double value, char mark) {
  std::string t = AmountText(value);
  const size_t first = t.find_first_not_of(' ');
  // In "  1823.4" the first figure is at index 2, so the mark goes to index 1. A number that fills
  // the mask has no blank before it and comes back unmarked.
  if (mark != ' ' && first != std::string::npos && first > 0) t[first - 1] = mark;
  return t;
}

// Only whether a count is above zero matters, so callers pass items as well as days.
char MarkOf(int daysLacking, int daysEstimated) {
  return daysLacking > 0 ? kLowerBoundMark : daysEstimated > 0 ? kEstimateMark : ' ';
}

std::string MarksNote(const TotalsModel& m, const std::string& nutrientName) {
  const auto days = [](int n) { return std::to_string(n) + (n == 1 ? " day" : " days"); };
  std::string note;
  if (m.daysLacking > 0)
    note = std::string(1, kLowerBoundMark) + " some items lack " + nutrientName + " on " +
           days(m.daysLacking);
  // The separator is written only after a first part, so either part can stand alone.
  if (m.daysEstimated > 0)
    note += std::string(note.empty() ? "" : "; ") + kEstimateMark + " estimated from IU on " +
            days(m.daysEstimated);
  return note;
}

std::string MarksNote(const FoodsModel& m, const std::string& nutrientName) {
  const auto items = [](int n) { return std::to_string(n) + (n == 1 ? " item" : " items"); };
  std::string note;
  if (m.unknownItems > 0)
    note = std::string(1, kLowerBoundMark) + " " + items(m.unknownItems) +
           (m.unknownItems == 1 ? " lacks " : " lack ") + nutrientName;
  if (m.estimatedItems > 0)
    note += std::string(note.empty() ? "" : "; ") + kEstimateMark + " " + items(m.estimatedItems) +
            " estimated from IU";
  return note;
}

std::string NoNeedText(const NutrientLabel& n) {
  if (n.energyRange.empty()) return "No daily requirement set for " + n.name;
  return "No need in grams for " + n.name + ": its range is " + n.energyRange +
         " of the day's energy";
}

std::string PercentText(double value, double requirement) {
  // The negated test also catches a requirement that is not a number, and keeps zero out of the
  // division.
  if (!(requirement > 0)) return "    ";
  return MaskedNumber(ShownPercent(value / requirement * 100), "####") + "%";
}

std::string AverageText(const TotalsModel& m, const NutrientLabel& n) {
  if (m.summary.daysLogged == 0) return "No day logged";
  // One lacking day is enough to mark the average of the whole span as a lower bound.
  std::string text = "Average per logged day" +
                     MarkedAmountText(m.summary.average, MarkOf(m.daysLacking, m.daysEstimated)) +
                     " " + n.unit;
  if (m.requirement > 0) {
    const std::string percent = PercentText(m.summary.average, m.requirement);
    // Up to three figures, the mask's own leading blank parts the percent from the unit; "1250%"
    // has none.
    if (percent.front() != ' ') text += ' ';
    text += percent + " of the need";
  }
  return text;
}

}  // namespace nutra
