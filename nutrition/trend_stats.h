// The figures the diary views show, worked out from plain inputs: a diary's items reduced to
// totals per logged day, the summary of a span (average per logged day, days logged, days above
// an upper limit), monthly averages, the foods ranked by what they brought of a nutrient, the
// moving average of logged weights, the round top of a chart's scale, and the conversion of
// weights between pounds and kilograms. DIETLOG's views and the tool's report share them.
#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "nutrition/day_total.h"
#include "nutrition/intake_status.h"
#include "nutrition/period.h"
#include "records/diary_file.h"

namespace nutra {

inline constexpr int kTrendNutrients = kNutrientCount;

// One eaten item as the views need it: its day (DaySerial), the food's name and what it brought,
// with the nutrients it lacks a value of (counted as 0 in amounts) and those only estimated.
struct TrendItem {
  long day = 0;
  std::string food;
  NutrientAmounts amounts{};
  std::bitset<kTrendNutrients> unknown;
  std::bitset<kTrendNutrients> estimated;
  double retinolUg = 0;  // vitamin A measured in µg: its preformed retinol (what its UL counts)
  bool retinolUnknown = false;
};

// A day's value of one nutrient; nothing when no item was logged that day.
using DayValue = std::optional<double>;

// A day's total of one nutrient with what it is made of: the items lacking the value (the total
// is a lower bound then) and those whose value is an estimate, and what the nutrient's upper
// limit counts of it (the total; for vitamin A in µg the preformed retinol).
struct DayFigure {
  double amount = 0;
  int items = 0;
  int unknownItems = 0;
  int estimatedItems = 0;
  double limitAmount = 0;
  int limitUnknownItems = 0;
};
using DayFigures = std::vector<std::optional<DayFigure>>;

// The diary of one person, indexed by day for the views: either built once from all items and
// weighings, or read from the loaded diary's own index by day, query by query, so that opening
// the views costs nothing and each query what its days hold. Every query reads only the days
// it asks for.
class DiaryDigest {
 public:
  DiaryDigest() = default;
  // weights: day number -> the weight logged that day, in the unit the caller shows.
  DiaryDigest(std::vector<TrendItem> items, std::map<long, double> weights);
  // The loaded diary's items (deleted ones left out) and weights, converted to the unit shown;
  // the diary must outlive the digest and not change while it is used.
  DiaryDigest(const Diary& diary, WeightUnit shown) : diary_(&diary), shown_(shown) {}

  // From now on vitamin A is measured in µg RAE (with the retinol its limit counts): each item's
  // from its food's companion record, or estimated from its IU (see VitaminAOfItem); without
  // it, in the IU of the food files. Only a digest of a loaded diary converts.
  void MeasureVitaminAInMicrograms(nutrition::CompanionLookup find) {
    companions_ = std::move(find);
  }
  bool VitaminAInMicrograms() const { return static_cast<bool>(companions_); }

  // The day's total of the nutrient, or nothing when the day has no items.
  DayValue DayTotal(long day, int nutrient) const;
  // One figure per day of the span, in order; nothing for a day without items.
  DayFigures FiguresPerDay(long firstDay, int days, int nutrient) const;
  // One value per day of the span, in order.
  std::vector<DayValue> PerDay(long firstDay, int days, int nutrient) const;
  // The items of the days firstDay to lastDay, in diary order (valid until the next call).
  std::span<const TrendItem> ItemsBetween(long firstDay, long lastDay) const;
  // One weight (or nothing) per day of the span.
  std::vector<DayValue> Weights(long firstDay, int days) const;
  // The items it holds.
  size_t items() const;

 private:
  // The figure of a day of the diary from its entries, in record order.
  std::optional<DayFigure> DiaryDayFigure(const DayEntryList& entries, int nutrient) const;
  // The figure of a day from the diary's index, when it tells it (not vitamin A in µg).
  bool IndexedFigure(long day, int nutrient, std::optional<DayFigure>& out) const;
  // The item as the views see it (vitamin A converted when asked).
  TrendItem ItemOf(long day, const DiaryEntry& e) const;

  nutrition::CompanionLookup companions_;
  const Diary* diary_ = nullptr;
  WeightUnit shown_ = WeightUnit::kPounds;
  mutable std::vector<TrendItem> span_;  // the last span of the diary's items asked for
  std::vector<TrendItem> items_;         // ordered by day, stable within a day
  std::map<long, NutrientAmounts> totals_;
  std::map<long, double> weights_;
};

// The digest of a loaded diary: its items (deleted ones left out) and its weights, converted to
// the unit shown.
DiaryDigest DigestOfDiary(const Diary& diary, WeightUnit shown);

// The upper limit in force on a day (DaySerial) that the day's figure is held against; nothing
// where none is.
using LimitOnDay = std::function<std::optional<double>(long day)>;
// For each day of the figures (the first is firstDay), whether it is above the limit in force
// on it: a day with items whose limitAmount (its total; vitamin A in µg: its retinol) passes
// that day's own limit. The amount is a lower bound where items lack it: a certain excess.
std::vector<bool> DaysAboveLimit(const DayFigures& figures, long firstDay,
                                 const LimitOnDay& limitOn);

struct SpanSummary {
  int days = 0;        // days in the span
  int daysLogged = 0;  // days with at least one item
  double average = 0;  // per logged day; 0 when none was logged
  int daysAboveLimit = 0;
  double highest = 0;  // the largest day value (0 when none)
};

// upperLimit: nothing for a nutrient without one; a day counts above it when its value is
// greater than the limit.
SpanSummary Summarize(std::span<const DayValue> perDay, std::optional<double> upperLimit);

// The average per logged day of each month of the year, from the year's day values (365 or
// 366, from 1 January); nothing for a month without a logged day.
std::array<DayValue, 12> MonthlyAverages(int year, std::span<const DayValue> yearDays);

struct Contributor {
  std::string food;
  double amount = 0;       // what the food brought of the nutrient over the span
  double share = 0;        // of the span's total, 0 to 1
  int items = 0;           // how many times it was eaten
  int unknownItems = 0;    // of those, items lacking the value (the amount is a lower bound)
  int estimatedItems = 0;  // items whose value is an estimate
};

// The foods of the items ranked by what they brought of the nutrient, largest first (equal
// amounts by name); items of the same food name are added up. Foods that brought nothing known
// are left out.
std::vector<Contributor> RankContributors(std::span<const TrendItem> items, int nutrient);

// For each day, the mean of the weights logged in the window of days that ends on it; nothing
// when none was logged in it. The first window-1 days see only the days before them that the
// input holds, so callers pass window-1 days before the first day they show.
std::vector<DayValue> MovingAverages(std::span<const DayValue> weights, int window);

// The smallest round number (1, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power of ten) at or above
// the value; 1 for a value of 0 or less.
double RoundScaleTop(double value);

inline constexpr double kKilogramsPerPound = 0.45359237;
double ConvertWeight(double value, WeightUnit from, WeightUnit to);
const char* WeightUnitText(WeightUnit unit);  // "lbs" or "kg"

}  // namespace nutra
