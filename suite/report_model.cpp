#include "suite/report_model.h"

#include <algorithm>

#include "base/calendar.h"

namespace nutra::suite {
namespace {

constexpr int kWeightWindow = 7;  // the moving average of DIETLOG's weight view

// The weeks or months that hold a day of the range, each cut to the range.
std::vector<ReportSpan> SpansOf(PeriodKind kind, long firstDay, long lastDay) {
  std::vector<ReportSpan> out;
  for (long day = firstDay; day <= lastDay;) {
    ReportSpan s;
    s.period = PeriodAround(kind, DateOfSerial(day));
    s.firstDay = day;
    s.lastDay = std::min(lastDay, s.period.lastDay());
    out.push_back(s);
    day = s.lastDay + 1;
  }
  return out;
}

void FillSpans(const DiaryDigest& digest, int nutrient, std::optional<double> limit,
               std::vector<ReportSpan>& spans) {
  for (ReportSpan& s : spans) {
    s.values = digest.PerDay(s.firstDay, static_cast<int>(s.lastDay - s.firstDay + 1), nutrient);
    s.summary = Summarize(s.values, limit);
  }
}

NutrientSection SectionOf(const DiaryDigest& digest, const ReportNeed& need, int nutrient,
                          long firstDay, long lastDay) {
  NutrientSection n;
  n.nutrient = nutrient;
  n.weeks = SpansOf(PeriodKind::kWeek, firstDay, lastDay);
  n.months = SpansOf(PeriodKind::kMonth, firstDay, lastDay);
  FillSpans(digest, nutrient, need.limit, n.weeks);
  FillSpans(digest, nutrient, need.limit, n.months);
  const std::vector<DayValue> all =
      digest.PerDay(firstDay, static_cast<int>(lastDay - firstDay + 1), nutrient);
  n.whole = Summarize(all, need.limit);
  // Room above the highest bar, as the views leave; a limit far above every day is not drawn.
  double top = std::max(n.whole.highest, need.value);
  if (need.limit && *need.limit <= 2 * top) top = std::max(top, *need.limit);
  n.scaleTop = RoundScaleTop(top * 1.05);
  n.foods = RankContributors(digest.ItemsBetween(firstDay, lastDay), nutrient);
  if (n.foods.size() > static_cast<size_t>(kReportTopFoods)) n.foods.resize(kReportTopFoods);
  return n;
}

WeightTrend TrendOf(const DiaryDigest& digest, long firstDay, int days) {
  WeightTrend w;
  const int before = kWeightWindow - 1;
  std::vector<DayValue> span = digest.Weights(firstDay - before, days + before);
  const std::vector<DayValue> averages = MovingAverages(span, kWeightWindow);
  w.weights.assign(span.begin() + before, span.end());
  w.averages.assign(averages.begin() + before, averages.end());
  for (const DayValue& v : w.weights) {
    if (!v) continue;
    ++w.weighed;
    if (!w.first) w.first = v;
    w.last = v;
    w.lowest = std::min(w.lowest.value_or(*v), *v);
    w.highest = std::max(w.highest.value_or(*v), *v);
  }
  return w;
}

std::string Plural(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

void AddNotes(const DiaryDigest& digest, const ReportNeeds& needs, ReportFigures& r) {
  int daysWithItems = 0;
  for (const ReportDay& d : r.logged) daysWithItems += d.items > 0 ? 1 : 0;
  if (daysWithItems < r.days())
    r.notes.push_back(Plural(r.days() - daysWithItems, "day", "days") + " of " +
                      std::to_string(r.days()) +
                      " have no food logged: every average is per logged day, as DIETLOG's "
                      "views count, and a day without food is not counted as a day of none.");
  int empty = 0;
  for (const TrendItem& item : digest.ItemsBetween(r.firstDay, r.lastDay))
    if (std::all_of(item.amounts.begin(), item.amounts.end(), [](double v) { return v == 0; }))
      ++empty;
  if (empty > 0)
    r.notes.push_back(Plural(empty, "item brings", "items bring") +
                      " no nutrient value at all (a food kept without its figures): the "
                      "totals of their days are too low by what they held.");
  std::string without;
  for (int k = 0; k < kNutrientCount; ++k)
    if (needs[static_cast<size_t>(k)].value <= 0)
      without += (without.empty() ? "" : ", ") +
                 std::string(records::InfoOf(records::NutrientAt(k)).diaryLabel);
  if (!without.empty())
    r.notes.push_back("No need the days can be held against for " + without +
                      ": no percent is shown for them.");
  const ReportNeed& a = needs[static_cast<size_t>(records::Nutrient::kVitaminA)];
  if (a.value <= 0 && !a.text.empty())
    r.notes.push_back("Vit A: the need is " + a.text +
                      ", the diary's totals are in IU, so no percent of it is shown.");
  if (r.weight.weighed == 0) r.notes.push_back("No weight is logged in these days.");
}

}  // namespace

ReportFigures BuildReport(const DiaryDigest& digest, const ReportNeeds& needs, long firstDay,
                          long lastDay, const std::vector<int>& nutrients, WeightUnit unit) {
  ReportFigures r;
  r.firstDay = firstDay;
  r.lastDay = std::max(firstDay, lastDay);
  r.weightUnit = unit;
  r.weight = TrendOf(digest, r.firstDay, r.days());
  for (long day = r.firstDay; day <= r.lastDay; ++day) {
    ReportDay d;
    d.day = day;
    d.items = static_cast<int>(digest.ItemsBetween(day, day).size());
    d.weight = r.weight.weights[static_cast<size_t>(day - r.firstDay)];
    if (d.items == 0 && !d.weight) continue;
    for (int k = 0; k < kNutrientCount; ++k)
      d.totals[static_cast<size_t>(k)] = digest.DayTotal(day, k).value_or(0);
    r.logged.push_back(d);
  }
  for (int k = 0; k < kNutrientCount; ++k)
    r.whole[static_cast<size_t>(k)] =
        Summarize(digest.PerDay(r.firstDay, r.days(), k), needs[static_cast<size_t>(k)].limit);
  for (int k : nutrients)
    if (k >= 0 && k < kNutrientCount)
      r.sections.push_back(
          SectionOf(digest, needs[static_cast<size_t>(k)], k, r.firstDay, r.lastDay));
  AddNotes(digest, needs, r);
  return r;
}

void AddUnknownNotes(const Diary& diary, ReportFigures& r) {
  std::array<int, kNutrientCount> lacking{};
  int items = 0;
  for (auto it = diary.byDay.lower_bound(r.firstDay);
       it != diary.byDay.end() && it->first <= r.lastDay; ++it)
    for (long i : it->second) {
      const DiaryEntry& e = diary.entries[static_cast<size_t>(i)];
      if (e.kind != EntryKind::kItem) continue;
      ++items;
      for (size_t k = 0; k < lacking.size(); ++k) lacking[k] += e.unknown[k] ? 1 : 0;
    }
  for (int k = 0; k < kNutrientCount; ++k)
    if (const int n = lacking[static_cast<size_t>(k)]; n > 0)
      r.notes.push_back(std::string(records::InfoOf(records::NutrientAt(k)).diaryLabel) + ": " +
                        std::to_string(n) + " of " + std::to_string(items) + " items lack a " +
                        "value the food data does not know; its totals are at least those shown.");
}

bool LoggedDays(const Diary& diary, long& first, long& last) {
  bool any = false;
  for (const auto& [day, indexes] : diary.byDay) {
    for (long i : indexes) {
      const EntryKind kind = diary.entries[static_cast<size_t>(i)].kind;
      if (kind == EntryKind::kDeleted) continue;
      if (!any) first = day;
      last = day;
      any = true;
      break;
    }
  }
  return any;
}

}  // namespace nutra::suite
