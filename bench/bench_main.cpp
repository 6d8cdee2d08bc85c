// The measuring tool: first the bytes each scripted key costs on a real pseudo-terminal against
// the cells it changed, and the start-up cost, as a table; then the Google Benchmark cases.
//
//   nutralog-bench [PROGRAM_DIR] [benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/terminal_cost.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  using namespace nutra::bench;
  std::string programDir = nutra::ExecutableDir();
  if (argc > 1 && argv[1][0] != '-') {
    programDir = argv[1];
    --argc;
    ++argv;
  }
  const int kCursorPlacement = 8;  // "\033[rr;ccH": the cost of placing the cursor once
  std::vector<Scenario> scenarios = {
      {"PANTRY food form: cursor move", "pantry", "11{ENTER}2{ENTER}", "{DOWN}{DOWN}{RIGHT}{UP}"},
      {"PANTRY food form: typed character", "pantry", "11{ENTER}2{ENTER}{DOWN}", "1234"},
      {"PANTRY menu: Enter (unchanged redraw)", "pantry", "", "{ENTER}{ENTER}{ENTER}"},
      {"PANTRY category list: paging", "pantry", "1", "NP"},
      {"NEEDCALC questionnaire: cursor move", "needcalc", "3", "{UP}{UP}{DOWN}"},
      {"NEEDCALC questionnaire: typed character", "needcalc", "3{UP}{UP}{UP}{UP}", "1"},
      {"NEEDCALC questionnaire: Ctrl-K", "needcalc", "3{UP}{UP}{UP}{UP}1", "{^K}"},
      {"NEEDCALC menu: Enter (unchanged redraw)", "needcalc", "", "{ENTER}{ENTER}"},
  };
  std::printf("Bytes to the terminal per key (80 x 25 pseudo-terminal, TERM=xterm)\n");
  std::printf("%-42s %-7s %7s %7s %7s\n", "scenario", "key", "bytes", "cells", "ratio");
  for (const ScenarioCost& sc : MeasureTerminalCost(programDir, scenarios)) {
    for (const KeyCost& k : sc.keys) {
      double ratio = static_cast<double>(k.bytes) / static_cast<double>(k.cells + kCursorPlacement);
      std::printf("%-42s %-7s %7ld %7ld %7.2f\n", sc.name.c_str(), k.key.c_str(), k.bytes, k.cells, ratio);
    }
  }
  std::printf("(ratio: bytes / (changed cells + one cursor placement of %d bytes); goal <= 2)\n\n", kCursorPlacement);
  for (const char* program : {"pantry", "needcalc"}) {
    StartupCost c = MeasureStartup(programDir, program, 5);
    std::printf("Start-up of %-8s to its first menu: %6.2f ms CPU, first frame %ld bytes\n", program,
                c.cpuMilliseconds, c.firstFrameBytes);
  }
  std::printf("\n");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
