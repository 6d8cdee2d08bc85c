// The figures of the dietitian's report, worked out from a person's diary with the statistics
// DIETLOG's views use: the days of the range with their totals, each week's and month's summary
// of the nutrients asked for, the foods that brought most of them, the weights with their 7-day
// moving average, and the notes on what the diary does not tell.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "nutrition/intake_status.h"
#include "nutrition/period.h"
#include "nutrition/trend_stats.h"
#include "suite/report_needs.h"

namespace nutra::suite {

// A week (Sunday to Saturday) or a month of the range, cut to the range's days. Each day is held
// against the needs of its time; the span's average against those in force on its last day (up
// to today), as DIETLOG's views measure a span.
struct ReportSpan {
  Period period;                                 // the whole week or month
  long firstDay = 0, lastDay = 0;                // the days of it inside the range
  std::vector<DayValue> values;                  // one per day firstDay..lastDay
  std::vector<double> dayNeeds;                  // the need of each of those days (0: none)
  std::vector<std::optional<double>> dayLimits;  // each day's upper limit of its total
  std::vector<bool> dayAbove;  // each day is above the limit that applies (vitamin A: retinol)
  SpanSummary summary;         // over those days, each against its own upper limit
  double need = 0;             // the span's need: in force on its last day, up to today
  bool limited = false;        // a day of it has an upper limit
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
  std::array<bool, kNutrientCount> aboveLimit{};  // against the day's own upper limit
  DayValue weight;                                // in the report's weight unit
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
  std::array<bool, kNutrientCount> wholeLimited{};  // a day of the range has an upper limit
  long needDay = 0;           // the day whose needs the range's average is held against
  int needChanges = 0;        // the needs changed so often within the range
  bool vitaminAInUg = false;  // vitamin A's totals are µg RAE (else the food files' IU)
  std::vector<NutrientSection> sections;  // the nutrients asked for
  WeightTrend weight;
  WeightUnit weightUnit = WeightUnit::kPounds;
  std::vector<std::string> notes;
};

inline constexpr int kReportTopFoods = 10;

// The figures over the days firstDay..lastDay (DaySerial) for the nutrients asked for (0 to 16),
// each day against the needs and limits in force then; today (DaySerial) caps the day of a
// span's need. The digest is DIETLOG's views' own: vitamin A in µg RAE (with its retinol) where
// it was asked to measure it so (DiaryDigest::MeasureVitaminAInMicrograms).
ReportFigures BuildReport(const DiaryDigest& digest, const NeedsHistory& needs, long firstDay,
                          long lastDay, const std::vector<int>& nutrients, WeightUnit unit,
                          long today);

// Notes on the values the food data did not know: per nutrient, how many of the range's items
// lack it, so that their totals are lower bounds (vitamin A in µg: also the items estimated from
// IU and those without a retinol figure).
void AddUnknownNotes(const DiaryDigest& digest, const NeedsHistory& needs, ReportFigures& figures);

// The first and last day the diary holds an item or a weight; false for an empty diary.
bool LoggedDays(const Diary& diary, long& first, long& last);

}  // namespace nutra::suite
