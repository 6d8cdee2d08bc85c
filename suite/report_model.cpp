/*
 * Works a diary digest and a history of needs into the figures of a report. BuildReport settles
 * the range first, then the weight trend, the days with an entry, the whole-range summaries, the
 * sections asked for and last the notes, which read what the earlier steps left in ReportFigures.
 * Weeks, months and the whole range all pass through FillSpan, so they are counted alike, with
 * needs and limits looked up day by day. AddUnknownNotes is a separate step that appends to
 * figures already built.
 */
#include "suite/report_model.h"

#include <algorithm>

#include "base/calendar.h"
#include "base/numbers.h"

namespace nutra::suite {
namespace {

constexpr int kWeightWindow = 7;  // the moving average of DIETLOG's weight view

// The weeks or months that hold a day of the range, each cut to the range.
std::vector<ReportSpan> SpansOf(PeriodKind kind, long firstDay, long lastDay) {
  // The period is kept whole, and only firstDay and lastDay are cut to the range. The next span
  // begins the day after the cut end, so the spans neither overlap nor leave gaps. With weeks from
  // Sunday to Saturday, a range from Wednesday to the next Tuesday gives Wednesday to Saturday,
  // then Sunday to Tuesday. A range that ends before it starts gives no span.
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

// What the figures are worked from: the digest (vitamin A in µg RAE, with its retinol, where the
// needs measure it so), the needs of each day and today.
struct Source {
  const DiaryDigest& digest;
  const NeedsHistory& needs;
  long today = 0;
};

// The limit each day's figure of the nutrient is held against: that day's own (vitamin A in µg:
// the retinol limit, which the digest's figure counts).
LimitOnDay LimitsOf(const Source& src, size_t k) {
  // The lambda keeps a reference to src, so it may be used only while that Source lives.
  return [&src, k](long day) {
    const ReportNeed& n = src.needs.On(day)[k];
    return n.limit ? n.limit : n.retinolLimit;
  };
}

// Call this once per span: values is replaced, but dayNeeds and dayLimits are appended to.
void FillSpan(const Source& src, int nutrient, ReportSpan& s) {
  const size_t k = static_cast<size_t>(nutrient);
  const int days = static_cast<int>(s.lastDay - s.firstDay + 1);
  const DayFigures figures = src.digest.FiguresPerDay(s.firstDay, days, nutrient);
  s.values.assign(figures.size(), std::nullopt);
  for (size_t i = 0; i < figures.size(); ++i)
    if (figures[i]) s.values[i] = figures[i]->amount;
  // No limit is passed, because the limit can differ from day to day. The count of days above is
  // written into the summary afterwards, from dayAbove; the order matters, since this assignment
  // replaces the whole summary.
  s.summary = Summarize(s.values, std::nullopt);
  s.dayAbove = DaysAboveLimit(figures, s.firstDay, LimitsOf(src, k));
  s.summary.daysAboveLimit =
      static_cast<int>(std::count(s.dayAbove.begin(), s.dayAbove.end(), true));
  for (long day = s.firstDay; day <= s.lastDay; ++day) {
    const ReportNeed& n = src.needs.On(day)[k];
    s.dayNeeds.push_back(n.value);
    // A limit on retinol alone is not listed here, as it does not apply to the day's total; it
    // still marks the span as limited.
    s.dayLimits.push_back(n.limit);
    s.limited = s.limited || n.limit || n.retinolLimit;
  }
  // A span that runs past today takes today's needs, not those of a day to come.
  s.need = src.needs.On(std::min(s.lastDay, src.today))[k].value;
}

ReportSpan RangeOf(const Source& src, int nutrient, long firstDay, long lastDay) {
  ReportSpan s;
  s.period = {PeriodKind::kDay, firstDay, static_cast<int>(lastDay - firstDay + 1)};
  s.firstDay = firstDay;
  s.lastDay = lastDay;
  FillSpan(src, nutrient, s);
  return s;
}

// Room above the highest bar and need, as the views leave; a limit far above every day is not
// drawn.
double ScaleTopOf(const ReportSpan& range) {
  double top = range.summary.highest;
  for (double need : range.dayNeeds) top = std::max(top, need);
  // The limit is gathered apart from top, so that one accepted limit does not widen the test for
  // the next. With a highest day of 90 and a need of 100, top is 100: a limit of 180 is within 200
  // and gives 180 * 1.05 = 189 before rounding, while a limit of 250 is passed over and gives 105.
  double limit = 0;
  for (const std::optional<double>& l : range.dayLimits)
    if (l && *l <= 2 * top) limit = std::max(limit, *l);
  return RoundScaleTop(std::max(top, limit) * 1.05);
}

NutrientSection SectionOf(const Source& src, int nutrient, long firstDay, long lastDay) {
  NutrientSection n;
  n.nutrient = nutrient;
  n.weeks = SpansOf(PeriodKind::kWeek, firstDay, lastDay);
  n.months = SpansOf(PeriodKind::kMonth, firstDay, lastDay);
  for (ReportSpan& s : n.weeks) FillSpan(src, nutrient, s);
  for (ReportSpan& s : n.months) FillSpan(src, nutrient, s);
  // The scale and the summary come from the whole range, whose days are the same ones the weeks
  // and months divide among them.
  const ReportSpan range = RangeOf(src, nutrient, firstDay, lastDay);
  n.whole = range.summary;
  n.scaleTop = ScaleTopOf(range);
  n.foods = RankContributors(src.digest.ItemsBetween(firstDay, lastDay), nutrient);
  // The size is tested first because resize would pad a shorter list with empty contributors.
  if (n.foods.size() > static_cast<size_t>(kReportTopFoods)) n.foods.resize(kReportTopFoods);
  return n;
}

WeightTrend TrendOf(const DiaryDigest& digest, long firstDay, int days) {
  WeightTrend w;
  // The six days before the range are read too, so that the average of its first day can draw on a
  // full window. For a range from day 100 the digest is asked from day 94. These extra days are
  // cut off both lists, and first, last, lowest and highest come from the range alone.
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

std::string Plain(double v) {
  std::string t = NumberText(v);
  return !t.empty() && t[0] == ' ' ? t.substr(1) : t;
}

std::string Label(int k) {
  return std::string(records::InfoOf(records::NutrientAt(k)).diaryLabel);
}

// What changed between two sets of needs: "Calories 2000 to 1800, Iron 18 to 27".
std::string NeedChanges(const ReportNeeds& before, const ReportNeeds& after) {
  std::string out;
  for (int k = 0; k < kNutrientCount; ++k) {
    const ReportNeed& b = before[static_cast<size_t>(k)];
    const ReportNeed& a = after[static_cast<size_t>(k)];
    // The texts are compared rather than the values, because a vitamin A need in the unit the
    // report does not use has a text but a value of 0. An empty result therefore means that no
    // need reads differently, though the group or reference may have changed.
    if (b.text == a.text) continue;
    out += (out.empty() ? "" : ", ") + Label(k) + " " + (b.text.empty() ? "none" : b.text) +
           " to " + (a.text.empty() ? "none" : a.text);
  }
  return out;
}

void AddChangeNotes(const NeedsHistory& needs, ReportFigures& r) {
  for (long day : needs.ChangesWithin(r.firstDay, r.lastDay)) {
    ++r.needChanges;
    // ChangesWithin leaves out a change on the first day, so the day before is still inside the
    // range and has the needs that were replaced.
    const ReportNeeds& before = needs.On(day - 1);
    const ReportNeeds& after = needs.On(day);
    const std::string changes = NeedChanges(before, after);
    r.notes.push_back("The needs changed on " + IsoDate(DateOfSerial(day)) + " (" +
                      after.reference + ", " + after.group + ")" +
                      (changes.empty() ? "" : ": " + changes) +
                      ". Each day is held against the needs in force then, and a week, a month "
                      "or the range against those of its last day.");
  }
}

void AddNotes(const DiaryDigest& digest, const NeedsHistory& history, ReportFigures& r) {
  const ReportNeeds& needs = history.On(r.needDay);
  // The logged days include those with only a weight, so the days with food are counted apart. In
  // a range of 30 days with food on 25 and only a weight on 2, the note speaks of 5 days.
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
  AddChangeNotes(history, r);
  std::string without;
  for (int k = 0; k < kNutrientCount; ++k)
    if (needs[static_cast<size_t>(k)].value <= 0)
      without += (without.empty() ? "" : ", ") + Label(k);
  if (!without.empty())
    r.notes.push_back("No need the days can be held against for " + without +
                      ": no percent is shown for them.");
  // Days measured in the other unit of vitamin A (NEEDCALC's IU against µg RAE, or back).
  int otherUnit = 0;
  for (const ReportDay& d : r.logged) {
    const ReportNeed& a = history.On(d.day)[static_cast<size_t>(records::Nutrient::kVitaminA)];
    // A text without a value is the mark ReportNeedsOf leaves on a vitamin A need in the other
    // unit. Days without food are not counted, as they have no total to measure.
    otherUnit += d.items > 0 && a.value <= 0 && !a.text.empty() ? 1 : 0;
  }
  if (otherUnit > 0)
    r.notes.push_back("Vit A: " + Plural(otherUnit, "day was", "days were") +
                      " measured against a need in " + (r.vitaminAInUg ? "IU" : "µg RAE") +
                      " (the reference chosen then); the page counts vitamin A in " +
                      (r.vitaminAInUg ? "µg RAE" : "IU") + ", so those days have no need of it.");
  if (r.weight.weighed == 0) r.notes.push_back("No weight is logged in these days.");
}

ReportDay DayOf(const Source& src, long day) {
  ReportDay d;
  d.day = day;
  d.items = static_cast<int>(src.digest.ItemsBetween(day, day).size());
  for (int k = 0; k < kNutrientCount; ++k) {
    const size_t i = static_cast<size_t>(k);
    const DayFigures figure = src.digest.FiguresPerDay(day, 1, k);
    // A day without a figure gets 0, the same as a true total of none; items tells whether food
    // was logged.
    d.totals[i] = figure[0] ? figure[0]->amount : 0;
    d.aboveLimit[i] = DaysAboveLimit(figure, day, LimitsOf(src, i))[0];
  }
  return d;
}

}  // namespace

ReportFigures BuildReport(const DiaryDigest& digest, const NeedsHistory& needs, long firstDay,
                          long lastDay, const std::vector<int>& nutrients, WeightUnit unit,
                          long today) {
  const Source src{digest, needs, today};
  ReportFigures r;
  r.firstDay = firstDay;
  // A last day before the first is raised to it, so days() is at least 1. This must come before
  // needDay and the weight trend, which both use the corrected end.
  r.lastDay = std::max(firstDay, lastDay);
  r.needDay = std::min(r.lastDay, today);
  r.vitaminAInUg = needs.vitaminAInUg();
  r.weightUnit = unit;
  r.weight = TrendOf(digest, r.firstDay, r.days());
  for (long day = r.firstDay; day <= r.lastDay; ++day) {
    ReportDay d = DayOf(src, day);
    // The weights hold one entry per day of the range, so the offset from the first day is the
    // index; the trend has to be worked out before this loop.
    d.weight = r.weight.weights[static_cast<size_t>(day - r.firstDay)];
    if (d.items > 0 || d.weight) r.logged.push_back(d);
  }
  // These summaries cover every nutrient, whether or not a section was asked for.
  for (int k = 0; k < kNutrientCount; ++k) {
    const ReportSpan range = RangeOf(src, k, r.firstDay, r.lastDay);
    r.whole[static_cast<size_t>(k)] = range.summary;
    r.wholeLimited[static_cast<size_t>(k)] = range.limited;
  }
  // Numbers outside the nutrient range are skipped. The order asked for is kept, and a number
  // given twice gives two sections.
  for (int k : nutrients)
    if (k >= 0 && k < kNutrientCount)
      r.sections.push_back(SectionOf(src, k, r.firstDay, r.lastDay));
  AddNotes(digest, needs, r);
  return r;
}

void AddUnknownNotes(const DiaryDigest& digest, const NeedsHistory& needs, ReportFigures& r) {
  constexpr int kA = static_cast<int>(records::Nutrient::kVitaminA);
  std::array<int, kNutrientCount> lacking{};
  int items = 0, estimated = 0, retinolUnknown = 0;
  for (int k = 0; k < kNutrientCount; ++k)
    for (const std::optional<DayFigure>& f : digest.FiguresPerDay(r.firstDay, r.days(), k)) {
      if (!f) continue;
      lacking[static_cast<size_t>(k)] += f->unknownItems;
      // The items are counted in the vitamin A pass alone, or each would be counted once per
      // nutrient. The sum serves as the total in the notes of all nutrients, so those are written
      // only after this loop. Days with 4, 5 and 6 items give 15, and a nutrient lacking in two of
      // them reads "2 of 15".
      if (k != kA) continue;
      items += f->items;
      estimated += f->estimatedItems;
      retinolUnknown += f->limitUnknownItems;
    }
  for (int k = 0; k < kNutrientCount; ++k)
    if (const int n = lacking[static_cast<size_t>(k)]; n > 0)
      r.notes.push_back(Label(k) + ": " + std::to_string(n) + " of " + std::to_string(items) +
                        " items lack a value the food data does not know; its totals are at "
                        "least those shown.");
  const ReportNeed& a = needs.On(r.needDay)[static_cast<size_t>(kA)];
  if (a.retinolLimit && r.vitaminAInUg && retinolUnknown > 0)
    r.notes.push_back("Vit A: its upper limit of " + Plain(*a.retinolLimit) +
                      " µg counts each day's preformed retinol alone (from the foods' "
                      "companion records; carotenes never count), and " +
                      std::to_string(retinolUnknown) + " of " + std::to_string(items) +
                      " items have no retinol figure: a day is shown above it only where the "
                      "retinol known passes it.");
  if (r.vitaminAInUg && estimated > 0)
    r.notes.push_back("Vit A: " + std::to_string(estimated) + " of " + std::to_string(items) +
                      " items are estimated from their IU at 0.2 µg RAE each (foods without "
                      "the food data's µg figures, such as those typed in PANTRY).");
}

bool LoggedDays(const Diary& diary, long& first, long& last) {
  bool any = false;
  // The first day found sets first and each later one moves last, which relies on byDay running in
  // day order. One entry that is not deleted is enough for a day to count. When there is none,
  // first and last are left untouched.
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
