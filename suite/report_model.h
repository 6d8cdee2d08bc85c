// The figures of the dietitian's report, worked out from a person's diary with the statistics
// DIETLOG's views use: the days of the range with their totals, each week's and month's summary
// of the nutrients asked for, the foods that brought most of them, the weights with their 7-day
// moving average, and the notes on what the diary does not tell.
#pragma once

#include <string>
#include <vector>

#include "nutrition/period.h"
#include "nutrition/trend_stats.h"
#include "suite/report_needs.h"

namespace nutra::suite {

// A week (Sunday to Saturday) or a month of the range, cut to the range's days.
struct ReportSpan {
  Period period;                   // the whole week or month
  long firstDay = 0, lastDay = 0;  // the days of it inside the range
  std::vector<DayValue> values;    // one per day firstDay..lastDay
  SpanSummary summary;             // over those days, against the upper limit
};

struct NutrientSection {
  int nutrient = 0;
  std::vector<ReportSpan> weeks, months;
  SpanSummary whole;  // the whole range
  double scaleTop = 1;
  std::vector<Contributor> foods;  // the range's foods, most first
};

struct ReportDay {
  long day = 0;
  int items = 0;
  NutrientAmounts totals{};
  DayValue weight;  // in the report's weight unit
};

struct WeightTrend {
  std::vector<DayValue> weights, averages;  // one per day of the range
  int weighed = 0;
  DayValue first, last, lowest, highest;
};

struct ReportFigures {
  long firstDay = 0, lastDay = 0;
  int days() const { return static_cast<int>(lastDay - firstDay + 1); }
  std::vector<ReportDay> logged;  // only the days with an item or a weight, in order
  std::array<SpanSummary, kNutrientCount> whole{};
  std::vector<NutrientSection> sections;  // the nutrients asked for
  WeightTrend weight;
  WeightUnit weightUnit = WeightUnit::kPounds;
  std::vector<std::string> notes;
};

inline constexpr int kReportTopFoods = 10;

// The figures over the days firstDay..lastDay (DaySerial) for the nutrients asked for (0 to 16).
ReportFigures BuildReport(const DiaryDigest& digest, const ReportNeeds& needs, long firstDay,
                          long lastDay, const std::vector<int>& nutrients, WeightUnit unit);

// Notes on the values the food data did not know: per nutrient, how many of the range's items
// lack it, so that their totals are lower bounds.
void AddUnknownNotes(const Diary& diary, ReportFigures& figures);

// The first and last day the diary holds an item or a weight; false for an empty diary.
bool LoggedDays(const Diary& diary, long& first, long& last);

}  // namespace nutra::suite
