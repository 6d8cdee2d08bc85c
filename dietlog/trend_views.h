// The diary views over time: a nutrient's daily totals over a week (one row per day) or a month
// (a column chart), its monthly averages over a year, the foods that brought most of it over a
// day, week, month or year, and the weights of a month with their 7-day moving average; each
// one printable. They read plain inputs (the diary digest, the person's requirements and the
// upper limits) and own only their own run state: the view shown, its date and nutrient.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "common/common_state.h"
#include "nutrition/trend_stats.h"

namespace nutra {

struct NutrientLabel {
  std::string name;  // "CALORIES", "SODIUM" ...
  std::string unit;  // "KCAL", "MG", "G", "IU", "\xE6g RAE"
  // Where the upper limit counts a part of the totals only, that part's unit ("\xE6g
  // retinol"): the days above it are counted from the part, and no limit line is drawn against
  // the totals.
  std::string partLimitUnit;
  // Where the nutrient has a range of the day's energy instead of a need: "20-35%".
  std::string energyRange;
};

// What the views show, gathered by the program for the current person.
struct TrendInputs {
  const DiaryDigest* diary = nullptr;
  std::array<NutrientLabel, kTrendNutrients> nutrients;
  NutrientAmounts requirements{};  // the person's daily requirement of each nutrient, 0: none
  // The requirements in force on a day (DaySerial), where they changed over time; without it
  // every day has `requirements`.
  std::function<NutrientAmounts(long)> requirementsOn;
  std::array<std::optional<double>, kTrendNutrients> upperLimits{};  // today's group's
  // The upper limits in force on a day (DaySerial), each day held against its own; without it
  // every day has `upperLimits`.
  std::function<std::array<std::optional<double>, kTrendNutrients>(long)> upperLimitsOn;
  WeightUnit weightShownIn = WeightUnit::kPounds;  // the digest's weights: the person's unit
  std::string person;                              // the person's name as shown
  CalendarDate today;
  DateForm dateForm = DateForm::kIso;  // the installation's form of short dates
};

enum class TrendView { kTotals, kFoods, kWeight };

// The views' run state: kept by the program between visits, so that the views open again where
// they were left.
struct TrendViewState {
  TrendView view = TrendView::kTotals;
  PeriodKind span = PeriodKind::kWeek;  // totals: week, month or year; foods: any
  CalendarDate anchor;                  // a day of the span shown
  int nutrient = 0;                     // 0 calories ... 16 Vit. D
  int foodsShownFrom = 0;               // the first food of the list on the screen
};

// The views' keys until Escape: Left/Right and PgUp/PgDn move by the span shown; K, M, Y the
// nutrient's week, month or year; D, F the top foods of the day or of the span; W the weights
// of the month; N another nutrient; T the span of today; Up/Down page the list of foods; P
// prints the view.
void RunTrendViews(CommonRunState& s, const TrendInputs& in, TrendViewState& state);

// Draws the view of the state on a new screen.
void DrawTrendView(CommonRunState& s, const TrendInputs& in, const TrendViewState& state);
// Applies a view key to the state; false when the key is not one of them.
bool ApplyTrendKey(const Key& key, const TrendInputs& in, TrendViewState& state);

}  // namespace nutra
