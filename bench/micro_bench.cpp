// Google Benchmark cases: the number texts, the requirement calculation, the food database at
// its limits (50 categories of 399 foods: loading, listing and paging, with the file reads they
// cost) and the headless console's throughput through whole scripted sessions.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "bench/frame_sequences.h"
#include "bench/limits_installation.h"
#include "dietlog/dietlog_program.h"
#include "dietlog/food_finder.h"
#include "needcalc/needcalc_state.h"
#include "needcalc/requirements.h"
#include "pantry/pantry_program.h"
#include "platform/ansi_frame.h"
#include "platform/ncurses_replay.h"
#include "tests/dietlog/year_diary.h"
#include "tests/support/headless.h"
#include "tests/support/installation_fixture.h"

namespace nutra::bench {
namespace {

void BM_NumberText(benchmark::State& state) {
  double v = 1726.03;
  for (auto _ : state) benchmark::DoNotOptimize(NumberText(v));
}
BENCHMARK(BM_NumberText);

void BM_ReadNumber(benchmark::State& state) {
  std::string t = " 25  0.75";
  for (auto _ : state) benchmark::DoNotOptimize(ReadNumber(t));
}
BENCHMARK(BM_ReadNumber);

void BM_MaskedNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MaskedNumber(133.456, "######.##"));
}
BENCHMARK(BM_MaskedNumber);

void BM_CalculateRequirements(benchmark::State& state) {
  test::TempDir dir;
  test::HeadlessRun run(dir.path(), "");
  NeedcalcRunState s(run.platform);
  ResetToDefaults(s.questionnaire, s.requirements);
  for (auto _ : state) CalculateRequirements(s);
}
BENCHMARK(BM_CalculateRequirements);

// Start-up, the category list paged, category 50 opened, its 399 foods listed and paged to the
// end and back, the last food chosen and looked at, then the hand-off.
void BM_PantryAtTheLimits(benchmark::State& state) {
  const std::string& dir = LimitsInstallation();
  const std::string keys = "6NNP50{ENTER}NNNNNNNNNNNNNNNNPPPP400{ENTER}1{ENTER}x8";
  long reads = 0, opens = 0;
  for (auto _ : state) {
    test::HeadlessRun run(dir, keys);
    run.Run(RunPantry);
    if (!run.result.ended) state.SkipWithError("the key script did not reach the hand-off");
    reads = run.files.reads();
    opens = run.files.opens();
  }
  state.counters["file_reads"] = static_cast<double>(reads);
  state.counters["file_opens"] = static_cast<double>(opens);
}
BENCHMARK(BM_PantryAtTheLimits)->Unit(benchmark::kMillisecond);

// The terminal frame of one key: a character typed into a form field, and a whole new screen
// of text. Each iteration builds two frames, there and back.
void BM_AnsiFrame(benchmark::State& state) {
  bool whole = state.range(0) != 0;
  Screen a, b;
  for (int r = 1; r <= 22; ++r) {
    a.Locate(r, 1);
    a.Write("Label of row " + std::to_string(r) + " ------------|    0|");
    b.Locate(r, 1);
    b.Write(whole ? "Another text on row " + std::to_string(r) + " of the next screen"
                  : a.RowText(r));
  }
  if (!whole) {
    b.Locate(5, 40);
    b.Write("1");
  }
  AnsiFrameEncoder encoder{AnsiTerminalTraits{}};
  size_t bytes = 0;
  for (auto _ : state) {
    encoder.Frame(a);
    bytes = encoder.Frame(b).size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_AnsiFrame)->Arg(0)->Arg(1);

// The frames of a recorded sequence played forward and back, one frame per key: the frame
// encoder, and ncurses' own update (doupdate, into /dev/null) on the same screens.
void CountFrames(benchmark::State& state, size_t framesPerIteration, size_t bytes) {
  state.counters["ns_per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations() * framesPerIteration) / 1e9,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["bytes_per_frame"] =
      static_cast<double>(bytes) / static_cast<double>(framesPerIteration);
}

void BM_EncoderSequence(benchmark::State& state) {
  const FrameSequence& seq = RecordedSequences()[static_cast<size_t>(state.range(0))];
  state.SetLabel(seq.name);
  std::vector<const Screen*> order = PlayOrder(seq);
  AnsiTerminalTraits traits;
  traits.sixteenColors = true;
  AnsiFrameEncoder encoder{traits};
  encoder.Frame(*order.back());
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const Screen* s : order) bytes += encoder.Frame(*s).size();
  }
  CountFrames(state, order.size(), bytes);
}
BENCHMARK(BM_EncoderSequence)->DenseRange(0, 3);

void BM_NcursesSequence(benchmark::State& state) {
  const FrameSequence& seq = RecordedSequences()[static_cast<size_t>(state.range(0))];
  state.SetLabel(seq.name);
  std::vector<const Screen*> order = PlayOrder(seq);
  std::FILE* out = std::fopen("/dev/null", "w");
  std::FILE* in = std::fopen("/dev/null", "r");
  NcursesReplay replay;
  std::string why;
  if (out == nullptr || in == nullptr || !replay.Start(out, in, "xterm-256color", false, why)) {
    state.SkipWithError("ncurses cannot start on /dev/null");
  } else {
    replay.Draw(*order.back());
    for (auto _ : state) {
      double seconds = 0;
      for (const Screen* s : order) {
        replay.Fill(*s);
        auto start = std::chrono::steady_clock::now();
        replay.Update();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      }
      state.SetIterationTime(seconds);
    }
    CountFrames(state, order.size(), 0);
    replay.End();
  }
  if (out) std::fclose(out);
  if (in) std::fclose(in);
}
BENCHMARK(BM_NcursesSequence)->DenseRange(0, 3)->UseManualTime();

// Keys per second through whole sessions of the headless console: twenty looks at a food (menu
// choice 6, category 1, food 2, amount, a key to go on), then the hand-off.
void BM_HeadlessSession(benchmark::State& state) {
  test::TempDir dir;
  test::WriteStandardInstallation(dir.path());
  std::string session;
  for (int i = 0; i < 20; ++i) session += "61{ENTER}2{ENTER}{ENTER}x";
  session += "8";
  size_t keys = ParseKeys(session).size();
  for (auto _ : state) {
    test::HeadlessRun run(dir.path(), session);
    run.Run(RunPantry);
    if (!run.result.ended) state.SkipWithError("the key script did not reach the hand-off");
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * keys));
}
BENCHMARK(BM_HeadlessSession)->Unit(benchmark::kMillisecond);

// The food search at the database's limits (50 categories of 399 foods, 19,950 names): each
// longer part of a typed text searched afresh, as each key does (every name matches "F", "FO"
// ...: the worst case), and one whole text.
void BM_FoodSearchPerKey(benchmark::State& state) {
  test::HeadlessRun run(LimitsInstallation(), "");
  FileSystem& fs = run.files;
  FoodCatalog catalog;
  LoadFoodCatalog(fs, 2, "FOOD\\", catalog);
  if (catalog.foods.size() != 19950) state.SkipWithError("the catalogue is not at its limits");
  const std::string text = "FOOD 39 OF 4";
  size_t keys = 0, matches = 0;
  for (auto _ : state) {
    for (size_t n = 1; n <= text.size(); ++n) {
      matches = FindFoods(catalog, text.substr(0, n)).size();
      ++keys;
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(keys));
  state.counters["matches"] = static_cast<double>(matches);
  state.counters["per_key_us"] = benchmark::Counter(
      static_cast<double>(keys), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FoodSearchPerKey)->Unit(benchmark::kMillisecond);

void BM_FoodSearchFromScratch(benchmark::State& state) {
  test::HeadlessRun run(LimitsInstallation(), "");
  FoodCatalog catalog;
  LoadFoodCatalog(run.files, 2, "FOOD\\", catalog);
  for (auto _ : state) benchmark::DoNotOptimize(FindFoods(catalog, "OF 4 FOOD 39"));
}
BENCHMARK(BM_FoodSearchFromScratch)->Unit(benchmark::kMicrosecond);

// The catalogue at the limits read and its search built, as the finder's first opening does.
void BM_FoodCatalogLoad(benchmark::State& state) {
  test::HeadlessRun run(LimitsInstallation(), "");
  for (auto _ : state) {
    FoodCatalog catalog;
    LoadFoodCatalog(run.files, 2, "FOOD\\", catalog);
    benchmark::DoNotOptimize(catalog.foods.data());
  }
}
BENCHMARK(BM_FoodCatalogLoad)->Unit(benchmark::kMillisecond);

// The same at the limits filled with the whole USDA table's names and descriptions.
void BM_FoodCatalogLoadUsda(benchmark::State& state) {
  if (UsdaLimitsInstallation().empty()) {
    state.SkipWithError("the whole USDA table is not beside the programs");
    return;
  }
  test::HeadlessRun run(UsdaLimitsInstallation(), "");
  for (auto _ : state) {
    FoodCatalog catalog;
    LoadFoodCatalog(run.files, 2, "FOOD\\", catalog);
    benchmark::DoNotOptimize(catalog.foods.data());
  }
}
BENCHMARK(BM_FoodCatalogLoadUsda)->Unit(benchmark::kMillisecond);

// DIETLOG's start-up to the day screen with a year of entries (365 days of 20 items): the
// diary loaded, the day records checked against it, the day screen drawn.
void BM_DietlogStartupWithAYear(benchmark::State& state) {
  test::TempDir dir;
  test::WriteStandardInstallation(dir.path());
  test::WriteYearDiary(dir.path(), {2026, 12, 22});
  {
    test::HeadlessRun first(dir.path(), "");
    first.Run(RunDietlog);
  }  // day records written
  long reads = 0;
  for (auto _ : state) {
    test::HeadlessRun run(dir.path(), "");
    run.Run(RunDietlog);
    if (!run.result.exhausted) state.SkipWithError("DIETLOG did not reach the day screen");
    reads = run.files.reads();
  }
  state.counters["file_reads"] = static_cast<double>(reads);
}
BENCHMARK(BM_DietlogStartupWithAYear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nutra::bench
