// Google Benchmark cases for the diary views: a year of entries (365 days of 20 items, each
// food one of 150 names) made into the views' digest, drawn as the month view, and ranked as
// the top foods of a month and of the year; each case includes building the digest, as the
// views do when they open.
#include <benchmark/benchmark.h>

#include <string>

#include "common/common_state.h"
#include "dietlog/dietlog_settings.h"
#include "dietlog/trend_views.h"
#include "tests/support/headless.h"

namespace nutra::bench {
namespace {

Diary YearOfEntries() {
  Diary d;
  const CalendarDate first{2026, 1, 1};
  for (int day = 0; day < 365; ++day) {
    for (int i = 0; i < 20; ++i) {
      DiaryEntry e;
      e.date = AddDays(first, day);
      e.foodName = "FOOD NUMBER " + std::to_string((day * 7 + i * 13) % 150);
      for (int k = 0; k < kNutrientCount; ++k)
        e.eaten[static_cast<size_t>(k)] = float(10 + (day + i + k) % 90);
      d.entries.push_back(std::move(e));
    }
    DiaryEntry w;
    w.kind = EntryKind::kWeight;
    w.date = AddDays(first, day);
    w.weight = 170 + day % 9;
    d.entries.push_back(w);
  }
  IndexDiary(d);
  return d;
}

void DrawViewOfAYear(benchmark::State& state, TrendView view, PeriodKind span) {
  const Diary diary = YearOfEntries();
  test::TempDir dir;
  test::HeadlessRun run(dir.path(), "");
  CommonRunState s(run.platform, DietlogSettings());
  TrendViewState st;
  st.view = view;
  st.span = span;
  st.anchor = {2026, 12, 15};
  st.nutrient = 5;
  for (auto _ : state) {
    const DiaryDigest digest = DigestOfDiary(diary, WeightUnit::kPounds);
    TrendInputs in;
    in.diary = &digest;
    in.requirements[5] = 500;
    in.upperLimits[5] = 2300;
    DrawTrendView(s, in, st);
    benchmark::DoNotOptimize(s.screen().At(10, 10));
  }
}

void BM_TrendMonthViewOfAYear(benchmark::State& state) {
  DrawViewOfAYear(state, TrendView::kTotals, PeriodKind::kMonth);
}
BENCHMARK(BM_TrendMonthViewOfAYear)->Unit(benchmark::kMillisecond);

void BM_TrendTopFoodsOfAMonth(benchmark::State& state) {
  DrawViewOfAYear(state, TrendView::kFoods, PeriodKind::kMonth);
}
BENCHMARK(BM_TrendTopFoodsOfAMonth)->Unit(benchmark::kMillisecond);

void BM_TrendTopFoodsOfAYear(benchmark::State& state) {
  DrawViewOfAYear(state, TrendView::kFoods, PeriodKind::kYear);
}
BENCHMARK(BM_TrendTopFoodsOfAYear)->Unit(benchmark::kMillisecond);

void BM_TrendYearViewOfAYear(benchmark::State& state) {
  DrawViewOfAYear(state, TrendView::kTotals, PeriodKind::kYear);
}
BENCHMARK(BM_TrendYearViewOfAYear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nutra::bench
