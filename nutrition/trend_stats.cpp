/*
 * Answers day-by-day questions about what was eaten and weighed, and derives summaries, rankings
 * and chart scales from the answers. A DiaryDigest works either from items and weights handed to
 * it, sorted and totalled at construction, or straight from a diary when diary_ is set, using the
 * diary's day index where that can answer. Per-day results are lists with slot 0 for firstDay, and
 * an empty slot means nothing was logged, which the free functions keep apart from an amount of 0.
 */
#include "nutrition/trend_stats.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nutra {

DiaryDigest::DiaryDigest(std::vector<TrendItem> items, std::map<long, double> weights)
    : items_(std::move(items)), weights_(std::move(weights)) {
  // The binary searches in FiguresPerDay and ItemsBetween need day order; the stable sort keeps a
  // day's items in the order given.
  std::stable_sort(items_.begin(), items_.end(),
                   [](const TrendItem& a, const TrendItem& b) { return a.day < b.day; });
  for (const TrendItem& item : items_) {
    NutrientAmounts& total = totals_.try_emplace(item.day).first->second;
    AddToTotal(total, item.amounts);
  }
}

DiaryDigest DigestOfDiary(const Diary& diary, WeightUnit shown) {
  return DiaryDigest(diary, shown);
}

// The limit is asked for day by day, as it may change within the span: with firstDay 100, slot 2
// asks for day 102. Days without a figure or without a limit stay false, and an amount equal to
// the limit is not above it. The comparison takes limitAmount, which for converted vitamin A is
// the retinol alone.
std::vector<bool> DaysAboveLimit(const DayFigures& figures, long firstDay,
                                 const LimitOnDay& limitOn) {
  std::vector<bool> out(figures.size(), false);
  if (!limitOn) return out;
  for (size_t i = 0; i < figures.size(); ++i) {
    if (!figures[i]) continue;
    const std::optional<double> limit = limitOn(firstDay + static_cast<long>(i));
    out[i] = limit && figures[i]->limitAmount > *limit;
  }
  return out;
}

namespace {

constexpr size_t kVitaminA = static_cast<size_t>(records::Nutrient::kVitaminA);

// Leaves the limit fields to the caller, because they follow the amount in one case and the
// retinol in another.
void AddItem(DayFigure& f, const TrendItem& item, size_t k) {
  ++f.items;
  f.amount += item.amounts[k];
  if (item.unknown[k]) ++f.unknownItems;
  if (item.estimated[k]) ++f.estimatedItems;
}

}  // namespace

TrendItem DiaryDigest::ItemOf(long day, const DiaryEntry& e) const {
  TrendItem item;
  item.day = day;
  item.food = e.foodName;
  for (size_t i = 0; i < item.amounts.size(); ++i) {
    item.amounts[i] = e.eaten[i];
    item.unknown[i] = e.unknown[i];
  }
  // With companions_ set, vitamin A as eaten is replaced by its RAE figure and the retinol is kept
  // beside it. A figure that can't be had becomes 0 with its unknown flag set, so sums still work
  // and the gap is counted.
  if (companions_) {
    const nutrition::ItemVitaminA a = nutrition::VitaminAOfItem(e, companions_(e));
    item.amounts[kVitaminA] = a.raeUg.value_or(0);
    item.unknown[kVitaminA] = !a.raeUg;
    item.estimated[kVitaminA] = a.estimated;
    item.retinolUg = a.retinolUg.value_or(0);
    item.retinolUnknown = !a.retinolUg;
  }
  return item;
}

// The result tells whether the index can answer at all, not whether the day has a figure: true
// with out empty means a day without items. It reads diary_ unchecked, so callers test that first.
bool DiaryDigest::IndexedFigure(long day, int nutrient, std::optional<DayFigure>& out) const {
  const size_t k = static_cast<size_t>(nutrient);
  // Converted vitamin A has to be worked out item by item, so the index's ready total can't serve
  // for it.
  if (!diary_->indexed || (companions_ && k == kVitaminA)) return false;
  out.reset();
  const auto it = diary_->dayTotals.find(day);
  // A day can be in the index for its weight alone; with no items it must give no figure rather
  // than 0.
  if (it == diary_->dayTotals.end() || it->second.items == 0) return true;
  DayFigure& f = out.emplace();
  f.amount = f.limitAmount = it->second.nutrients[k];
  f.items = it->second.items;
  f.unknownItems = f.limitUnknownItems = it->second.unknownItems[k];
  return true;
}

// The figure is created at the first food item, so a day holding only other kinds of entries
// returns empty.
std::optional<DayFigure> DiaryDigest::DiaryDayFigure(const DayEntryList& entries,
                                                     int nutrient) const {
  std::optional<DayFigure> figure;
  const size_t k = static_cast<size_t>(nutrient);
  const bool converted = companions_ && k == kVitaminA;
  for (long index : entries) {
    const DiaryEntry& e = diary_->entries[static_cast<size_t>(index)];
    if (e.kind != EntryKind::kItem) continue;
    DayFigure& f = figure ? *figure : figure.emplace();
    if (!converted) {  // the common case, without building the item
      ++f.items;
      f.amount += static_cast<double>(e.eaten[k]);
      if (e.unknown[k]) ++f.unknownItems;
      continue;
    }
    // The day is irrelevant here, as only the amounts and flags are read, so 0 will do.
    const TrendItem item = ItemOf(0, e);
    AddItem(f, item, k);
    f.limitAmount += item.retinolUg;
    if (item.retinolUnknown) ++f.limitUnknownItems;
  }
  // Unless vitamin A was converted, the limit is held against the same sum as the need.
  if (figure && !converted) {
    figure->limitAmount = figure->amount;
    figure->limitUnknownItems = figure->unknownItems;
  }
  return figure;
}

// The index is tried first, then the day's entries, and without a diary the totals made at
// construction.
DayValue DiaryDigest::DayTotal(long day, int nutrient) const {
  if (nutrient < 0 || nutrient >= kTrendNutrients) return std::nullopt;
  if (diary_) {
    std::optional<DayFigure> f;
    if (!IndexedFigure(day, nutrient, f)) {
      const auto it = diary_->byDay.find(day);
      if (it == diary_->byDay.end()) return std::nullopt;
      f = DiaryDayFigure(it->second, nutrient);
    }
    return f ? DayValue(f->amount) : std::nullopt;
  }
  const auto it = totals_.find(day);
  if (it == totals_.end()) return std::nullopt;
  return it->second[static_cast<size_t>(nutrient)];
}

DayFigures DiaryDigest::FiguresPerDay(long firstDay, int days, int nutrient) const {
  DayFigures out(static_cast<size_t>(std::max(days, 0)));
  if (nutrient < 0 || nutrient >= kTrendNutrients) return out;
  std::optional<DayFigure> figure;
  // This call only probes: whether the index can answer depends on the nutrient, not the day, so
  // one try at firstDay settles it for the span. Its figure is overwritten or dropped.
  if (diary_ && IndexedFigure(firstDay, nutrient, figure)) {  // the index's days of the span
    for (auto it = diary_->dayTotals.lower_bound(firstDay);
         it != diary_->dayTotals.end() && it->first < firstDay + days; ++it)
      if (IndexedFigure(it->first, nutrient, figure))
        out[static_cast<size_t>(it->first - firstDay)] = figure;
    return out;
  }
  if (diary_) {
    for (auto it = diary_->byDay.lower_bound(firstDay);
         it != diary_->byDay.end() && it->first < firstDay + days; ++it)
      out[static_cast<size_t>(it->first - firstDay)] = DiaryDayFigure(it->second, nutrient);
    return out;
  }
  const size_t k = static_cast<size_t>(nutrient);
  const auto byDay = [](const TrendItem& item, long day) { return item.day < day; };
  for (auto it = std::lower_bound(items_.begin(), items_.end(), firstDay, byDay);
       it != items_.end() && it->day < firstDay + days; ++it) {
    // Items of one day share a slot, created by the first of them.
    std::optional<DayFigure>& f = out[static_cast<size_t>(it->day - firstDay)];
    if (!f) f.emplace();
    AddItem(*f, *it, k);
    // Copied again after each item, so it ends equal to the day's full sum.
    f->limitAmount = f->amount;
    f->limitUnknownItems = f->unknownItems;
  }
  return out;
}

std::vector<DayValue> DiaryDigest::PerDay(long firstDay, int days, int nutrient) const {
  std::vector<DayValue> out(static_cast<size_t>(std::max(days, 0)));
  if (nutrient < 0 || nutrient >= kTrendNutrients) return out;
  if (diary_) {
    const DayFigures figures = FiguresPerDay(firstDay, days, nutrient);
    for (size_t i = 0; i < figures.size(); ++i)
      if (figures[i]) out[i] = figures[i]->amount;
    return out;
  }
  for (auto it = totals_.lower_bound(firstDay); it != totals_.end() && it->first < firstDay + days;
       ++it)
    out[static_cast<size_t>(it->first - firstDay)] = it->second[static_cast<size_t>(nutrient)];
  return out;
}

// lastDay is included, unlike the spans given as a number of days. With a diary the items are
// built into span_, which the next call refills, so use the returned span before asking again.
std::span<const TrendItem> DiaryDigest::ItemsBetween(long firstDay, long lastDay) const {
  if (diary_) {
    span_.clear();
    for (auto it = diary_->byDay.lower_bound(firstDay);
         it != diary_->byDay.end() && it->first <= lastDay; ++it)
      for (long index : it->second) {
        const DiaryEntry& e = diary_->entries[static_cast<size_t>(index)];
        if (e.kind == EntryKind::kItem) span_.push_back(ItemOf(it->first, e));
      }
    return span_;
  }
  const auto byDay = [](const TrendItem& item, long day) { return item.day < day; };
  const auto first = std::lower_bound(items_.begin(), items_.end(), firstDay, byDay);
  // Searching for lastDay + 1 finds the end just past lastDay's items; starting at first gives an
  // empty span when lastDay lies before firstDay.
  const auto end = std::lower_bound(first, items_.end(), lastDay + 1, byDay);
  return {first, end};
}

// Weights from a diary are converted to the shown unit, whether read from its index or its
// entries.
std::vector<DayValue> DiaryDigest::Weights(long firstDay, int days) const {
  std::vector<DayValue> out(static_cast<size_t>(std::max(days, 0)));
  if (diary_ && diary_->indexed) {
    for (auto it = diary_->dayTotals.lower_bound(firstDay);
         it != diary_->dayTotals.end() && it->first < firstDay + days; ++it)
      if (it->second.hasWeight)
        out[static_cast<size_t>(it->first - firstDay)] =
            ConvertWeight(it->second.weight, it->second.weightUnit, shown_);
    return out;
  }
  if (diary_) {
    for (auto it = diary_->byDay.lower_bound(firstDay);
         it != diary_->byDay.end() && it->first < firstDay + days; ++it)
      for (long index : it->second) {  // the day's last weight holds
        const DiaryEntry& e = diary_->entries[static_cast<size_t>(index)];
        if (e.kind == EntryKind::kWeight)
          out[static_cast<size_t>(it->first - firstDay)] =
              ConvertWeight(e.weight, e.weightUnit, shown_);
      }
    return out;
  }
  // Weights handed in at construction are returned as they are, without conversion.
  for (auto it = weights_.lower_bound(firstDay);
       it != weights_.end() && it->first < firstDay + days; ++it)
    out[static_cast<size_t>(it->first - firstDay)] = it->second;
  return out;
}

size_t DiaryDigest::items() const {
  if (!diary_) return items_.size();
  size_t n = 0;
  for (const auto& [day, entries] : diary_->byDay)
    for (long index : entries)
      if (diary_->entries.KindOf(static_cast<size_t>(index)) == EntryKind::kItem) ++n;
  return n;
}

// The average is over logged days only: 2000, none, 1000 gives 3 days, 2 logged and an average of
// 1500.
SpanSummary Summarize(std::span<const DayValue> perDay, std::optional<double> upperLimit) {
  SpanSummary s;
  s.days = static_cast<int>(perDay.size());
  double sum = 0;
  for (const DayValue& v : perDay) {
    if (!v) continue;
    ++s.daysLogged;
    sum += *v;
    s.highest = std::max(s.highest, *v);
    if (upperLimit && *v > *upperLimit) ++s.daysAboveLimit;
  }
  if (s.daysLogged > 0) s.average = sum / s.daysLogged;
  return s;
}

// yearDays must start on 1 January, as months are cut off by length. A part year works: 40 days
// give January 31 and February the remaining 9, and later months stay empty.
std::array<DayValue, 12> MonthlyAverages(int year, std::span<const DayValue> yearDays) {
  std::array<DayValue, 12> out{};
  size_t at = 0;
  for (int m = 1; m <= 12; ++m) {
    const size_t length = static_cast<size_t>(DaysInMonth(year, m));
    if (at >= yearDays.size()) break;
    const SpanSummary s =
        Summarize(yearDays.subspan(at, std::min(length, yearDays.size() - at)), std::nullopt);
    if (s.daysLogged > 0) out[static_cast<size_t>(m - 1)] = s.average;
    at += length;
  }
  return out;
}

// Items are gathered by food name, and each share is a fraction of the total: amounts of 30 and 10
// give 0.75 and 0.25.
std::vector<Contributor> RankContributors(std::span<const TrendItem> items, int nutrient) {
  std::vector<Contributor> out;
  if (nutrient < 0 || nutrient >= kTrendNutrients) return out;
  std::map<std::string, Contributor> byFood;
  double total = 0;
  for (const TrendItem& item : items) {
    const double amount = item.amounts[static_cast<size_t>(nutrient)];
    Contributor& c = byFood[item.food];
    c.food = item.food;
    c.amount += amount;
    ++c.items;
    if (item.unknown[static_cast<size_t>(nutrient)]) ++c.unknownItems;
    if (item.estimated[static_cast<size_t>(nutrient)]) ++c.estimatedItems;
    total += amount;
  }
  for (auto& [name, c] : byFood) {
    // Leaves out foods that brought nothing, even if their amounts were merely unknown.
    if (c.amount <= 0) continue;
    c.share = total > 0 ? c.amount / total : 0;
    out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const Contributor& a, const Contributor& b) {
    return a.amount > b.amount;  // the map gave them in name order
  });
  return out;
}

// The window counts days, not weighings, and ends at the day itself. With a window of 3, the
// weights 80, none, 82 give 80, 80, 81; a day gets no average only if its whole window is empty.
std::vector<DayValue> MovingAverages(std::span<const DayValue> weights, int window) {
  std::vector<DayValue> out(weights.size());
  if (window < 1) return out;
  for (size_t i = 0; i < weights.size(); ++i) {
    // Compared before subtracting, since an unsigned index would wrap below 0 on the first days.
    const size_t first =
        i + 1 >= static_cast<size_t>(window) ? i + 1 - static_cast<size_t>(window) : 0;
    double sum = 0;
    int count = 0;
    for (size_t j = first; j <= i; ++j) {
      if (!weights[j]) continue;
      sum += *weights[j];
      ++count;
    }
    if (count > 0) out[i] = sum / count;
  }
  return out;
}

// Finds the smallest round step at or above the value: 2300 has power 1000, and 2.5 is the first
// step to reach it, giving 2500.
double RoundScaleTop(double value) {
  // Written as a negation so that NaN is caught too, along with 0 and negatives.
  if (!(value > 0) || !std::isfinite(value)) return 1;
  static constexpr std::array<double, 10> kSteps{1, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10};
  double power = std::pow(10.0, std::floor(std::log10(value)));
  for (double step : kSteps)
    if (step * power >= value * (1 - 1e-12)) return step * power;
  return 10 * power;
}

double ConvertWeight(double value, WeightUnit from, WeightUnit to) {
  if (from == to) return value;
  return from == WeightUnit::kPounds ? value * kKilogramsPerPound : value / kKilogramsPerPound;
}

const char* WeightUnitText(WeightUnit unit) {
  return unit == WeightUnit::kPounds ? "lbs" : "kg";
}

}  // namespace nutra
