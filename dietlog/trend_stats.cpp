/*
 * Indexes a diary by day and computes the figures the diary views show. DigestOfDiary splits the
 * entries into food items and weights, the DiaryDigest constructor sorts and totals them, and its
 * queries then read spans of days from the result. Days are serial numbers, and an empty DayValue
 * means nothing was logged, which the summaries and averages skip rather than count as zero. The
 * free functions keep no state.
 */
#include "dietlog/trend_stats.h"

#include <algorithm>

namespace nutra {

DiaryDigest::DiaryDigest(std::vector<TrendItem> items, std::map<long, double> weights)
    : items_(std::move(items)), weights_(std::move(weights)) {
  // ItemsBetween searches this list by halves, so it must stay in day order; the stable sort keeps
  // a day's items in the order they came.
  std::stable_sort(items_.begin(), items_.end(),
                   [](const TrendItem& a, const TrendItem& b) { return a.day < b.day; });
  for (const TrendItem& item : items_) {
    NutrientAmounts& total = totals_.try_emplace(item.day).first->second;
    AddToTotal(total, item.amounts);
  }
}

DiaryDigest DigestOfDiary(const Diary& diary, WeightUnit shown) {
  std::vector<TrendItem> items;
  std::map<long, double> weights;
  for (const auto& [day, indexes] : diary.byDay) {
    for (long index : indexes) {
      const DiaryEntry& e = diary.entries[static_cast<size_t>(index)];
      if (e.kind == EntryKind::kWeight) {
        weights[day] = ConvertWeight(e.weight, e.weightUnit, shown);  // the day's last one holds
      } else if (e.kind == EntryKind::kItem) {
        TrendItem item{day, e.foodName, {}};
        for (size_t i = 0; i < item.amounts.size(); ++i) item.amounts[i] = e.eaten[i];
        items.push_back(std::move(item));
      }
    }
  }
  return DiaryDigest(std::move(items), std::move(weights));
}

DayValue DiaryDigest::DayTotal(long day, int nutrient) const {
  if (nutrient < 0 || nutrient >= kTrendNutrients) return std::nullopt;
  const auto it = totals_.find(day);
  if (it == totals_.end()) return std::nullopt;
  return it->second[static_cast<size_t>(nutrient)];
}

// Slot 0 is firstDay: with firstDay 100 and 7 days, a total on day 103 lands in slot 3 and one on
// day 107 is left out. Days without items stay empty, and a nutrient out of range leaves every
// slot empty.
std::vector<DayValue> DiaryDigest::PerDay(long firstDay, int days, int nutrient) const {
  std::vector<DayValue> out(static_cast<size_t>(std::max(days, 0)));
  if (nutrient < 0 || nutrient >= kTrendNutrients) return out;
  for (auto it = totals_.lower_bound(firstDay); it != totals_.end() && it->first < firstDay + days;
       ++it)
    out[static_cast<size_t>(it->first - firstDay)] = it->second[static_cast<size_t>(nutrient)];
  return out;
}

std::span<const TrendItem> DiaryDigest::ItemsBetween(long firstDay, long lastDay) const {
  const auto byDay = [](const TrendItem& item, long day) { return item.day < day; };
  const auto first = std::lower_bound(items_.begin(), items_.end(), firstDay, byDay);
  // Searching for lastDay + 1 takes in lastDay itself, and starting at first makes a reversed
  // range empty. The span points into items_, so it lasts no longer than the digest.
  const auto end = std::lower_bound(first, items_.end(), lastDay + 1, byDay);
  return {first, end};
}

std::vector<DayValue> DiaryDigest::Weights(long firstDay, int days) const {
  std::vector<DayValue> out(static_cast<size_t>(std::max(days, 0)));
  for (auto it = weights_.lower_bound(firstDay);
       it != weights_.end() && it->first < firstDay + days; ++it)
    out[static_cast<size_t>(it->first - firstDay)] = it->second;
  return out;
}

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
  // Only logged days divide the sum: 2000, nothing and 2200 average 2100, not 1400.
  if (s.daysLogged > 0) s.average = sum / s.daysLogged;
  return s;
}

// yearDays must start on January 1, since the position advances by month lengths; a shorter span
// leaves the later months empty.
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
    total += amount;
  }
  for (auto& [name, c] : byFood) {
    if (c.amount <= 0) continue;
    // Shares are fractions of 1: foods of 30 and 10 get 0.75 and 0.25.
    c.share = total > 0 ? c.amount / total : 0;
    out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const Contributor& a, const Contributor& b) {
    return a.amount > b.amount;  // the map gave them in name order
  });
  return out;
}

std::vector<DayValue> MovingAverages(std::span<const DayValue> weights, int window) {
  std::vector<DayValue> out(weights.size());
  if (window < 1) return out;
  for (size_t i = 0; i < weights.size(); ++i) {
    // The window ends on day i: with 7 days, i = 9 averages slots 3 to 9, and i = 2 only slots 0
    // to 2. The comparison comes before the subtraction because size_t would wrap below zero.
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

double ConvertWeight(double value, WeightUnit from, WeightUnit to) {
  if (from == to) return value;
  return from == WeightUnit::kPounds ? value * kKilogramsPerPound : value / kKilogramsPerPound;
}

const char* WeightUnitText(WeightUnit unit) {
  return unit == WeightUnit::kPounds ? "lbs" : "kg";
}

}  // namespace nutra
