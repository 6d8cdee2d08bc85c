// The measuring tool: first the bytes each scripted key costs on a real pseudo-terminal against
// the cells it changed, and the start-up cost, as a table; then the Google Benchmark cases.
//
//   nutralog-bench [PROGRAM_DIR] [--show] [--trace] [--table-only] [--term=TYPE] [benchmark flags]
//
// --show prints the headless screen each scenario starts from and what each key changed;
// --trace prints the bytes each key sent; --table-only skips the benchmark cases; --term sets
// the terminal type of the pseudo-terminal (xterm unless given).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/terminal_cost.h"
#include "platform/process.h"

namespace {

using namespace nutra::bench;

constexpr int kCursorPlacement = 8;  // "\033[rr;ccH": the cost of placing the cursor once

struct Options {
  std::string programDir = nutra::ExecutableDir();
  bool show = false, trace = false, tableOnly = false;
  std::string term = "xterm";
  std::vector<char*> benchmarkArgs;  // what Google Benchmark is given
};

Options ParseOptions(int argc, char** argv) {
  Options o;
  o.benchmarkArgs = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--show") == 0)
      o.show = true;
    else if (std::strcmp(argv[i], "--trace") == 0)
      o.trace = true;
    else if (std::strcmp(argv[i], "--table-only") == 0)
      o.tableOnly = true;
    else if (std::strncmp(argv[i], "--term=", 7) == 0)
      o.term = argv[i] + 7;
    else if (i == 1 && argv[i][0] != '-')
      o.programDir = argv[i];
    else
      o.benchmarkArgs.push_back(argv[i]);
  }
  return o;
}

std::vector<Scenario> Scenarios() {
  const Installation kLimits = Installation::kLimits;
  const Installation kStandard = Installation::kStandard;
  const std::string kFoodForm = "Ounces per serving", kQuestionnaire = "Use Metric System";
  // The questionnaire starts on its last row; the height's digits stand on row 3 from column 56.
  const std::string kToHeight = "3{UP}{UP}{UP}{UP}{UP}{UP}{RIGHT}";
  return {
      {"PANTRY food form: cursor move", "pantry", kStandard, "21{ENTER}", "{DOWN}{DOWN}{RIGHT}{UP}",
       kFoodForm},
      {"PANTRY food form: typed character", "pantry", kStandard, "21{ENTER}{DOWN}", "1234",
       kFoodForm},
      {"PANTRY menu: Enter (unchanged redraw)", "pantry", kStandard, "", "{ENTER}{ENTER}{ENTER}",
       "What do you want to do?"},
      {"PANTRY category list: paging, numbered", "pantry", kLimits, "1", "NNP",
       "Enter category number:"},
      {"PANTRY category list: paging, distinct", "pantry", Installation::kLimitsNamed, "1", "NP",
       "Enter category number:"},
      {"NEEDCALC questionnaire: cursor move", "needcalc", kStandard, "3", "{UP}{UP}{DOWN}",
       kQuestionnaire},
      // the height (row 3) overtyped with 70, then recalculated
      {"NEEDCALC questionnaire: typed character", "needcalc", kStandard, kToHeight, "7",
       kQuestionnaire},
      {"NEEDCALC questionnaire: Ctrl-K", "needcalc", kStandard, kToHeight + "70", "{^K}",
       kQuestionnaire},
      {"NEEDCALC menu: Enter (unchanged redraw)", "needcalc", kStandard, "", "{ENTER}{ENTER}",
       "Calculate Your Daily Requirements"},
      {"DIETLOG day screen, a year: next/previous day", "dietlog", Installation::kDiaryYear, "",
       "{LEFT}{LEFT}{RIGHT}", "choose an item"},
      {"DIETLOG day screen, a year: choose an item", "dietlog", Installation::kDiaryYear, "",
       "{DOWN}{DOWN}{UP}", "choose an item"},
      {"DIETLOG day screen: today (unchanged redraw)", "dietlog", kStandard, "", "TT",
       "choose an item"},
      {"DIETLOG food search: typed letters", "dietlog", kStandard, "AB", "MIL{BS}", "FIND A FOOD"},
  };
}

// Prints the bytes of every key of every scenario; false when a scenario missed its screen.
bool PrintCostTable(const Options& o, const std::vector<ScenarioCost>& costs) {
  bool allLanded = true;
  std::printf("Bytes to the terminal per key (80 x 25 pseudo-terminal, TERM=%s)\n", o.term.c_str());
  std::printf("%-42s %-7s %6s %6s %5s %6s\n", "scenario", "key", "bytes", "cells", "runs", "ratio");
  for (const ScenarioCost& sc : costs) {
    if (o.show) std::printf("---- %s: start\n%s", sc.name.c_str(), sc.setupScreen.c_str());
    if (!sc.landed) {
      allLanded = false;
      std::printf("%-42s did not reach its screen\n", sc.name.c_str());
    }
    for (size_t i = 0; i < sc.keys.size(); ++i) {
      const KeyCost& k = sc.keys[i];
      double ratio = static_cast<double>(k.bytes) / static_cast<double>(k.cells + kCursorPlacement);
      std::printf("%-42s %-7s %6ld %6ld %5ld %6.2f%s\n", sc.name.c_str(), k.key.c_str(), k.bytes,
                  k.cells, k.runs, ratio, ratio > 2.0 ? "  over" : "");
      if (o.trace) std::printf("    %s\n", Visible(k.output).c_str());
      if (o.show) std::printf("---- after %s\n%s", k.key.c_str(), sc.keyScreens[i].c_str());
    }
  }
  std::printf(
      "(ratio: bytes / (changed cells + one cursor placement of %d bytes), goal <= 2; runs: the "
      "separate\n stretches of changed cells along the rows, each needing the cursor moved to "
      "it)\n\n",
      kCursorPlacement);
  return allLanded;
}

}  // namespace

int main(int argc, char** argv) {
  Options o = ParseOptions(argc, argv);
  const bool allLanded = PrintCostTable(o, MeasureTerminalCost(o.programDir, Scenarios(), o.term));
  for (const char* program : {"pantry", "needcalc", "dietlog"}) {
    StartupCost c = MeasureStartup(o.programDir, program, 5, o.term);
    std::printf("Start-up of %-8s to its first menu: %6.2f ms CPU, first frame %ld bytes\n",
                program, c.cpuMilliseconds, c.firstFrameBytes);
  }
  StartupCost year = MeasureStartup(o.programDir, "dietlog", 5, o.term, Installation::kDiaryYear);
  std::printf(
      "Start-up of dietlog to the day screen with a year (365 x 20 items): %6.2f ms CPU, "
      "first frame %ld bytes\n",
      year.cpuMilliseconds, year.firstFrameBytes);
  std::printf("\n");
  if (!o.tableOnly) {
    int bargc = static_cast<int>(o.benchmarkArgs.size());
    benchmark::Initialize(&bargc, o.benchmarkArgs.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  return allLanded ? 0 : 1;
}
